#include "platform/state/registry.h"

#include "platform/state/release_later.h"

#include <QCoreApplication>
#include <QHashFunctions>
#include <QMetaObject>

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#if defined(__GNUG__)
#include <cstdlib>
#include <cxxabi.h>
#endif

namespace platform::state {

namespace {

struct Key {
    std::type_index type;
    QString tag;
    bool operator==(const Key&) const = default;
};

struct KeyHash {
    std::size_t operator()(const Key& key) const noexcept {
        return key.type.hash_code() ^
               (static_cast<std::size_t>(qHash(key.tag)) * 0x9e3779b97f4a7c15ULL);
    }
};

} // namespace

// Drops the registry's reference to a removed instance on the next event-loop turn (as a page
// that leaves the navigator is deleted later), so a method of the instance that removed its
// own registration still runs on a live object until it returns. Without an event loop (no
// application object) the reference goes at once.
void releaseLater(std::shared_ptr<void> instance) {
    if (!instance)
        return;
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr)
        return;
    QMetaObject::invokeMethod(
        app, [held = std::move(instance)]() mutable { held.reset(); }, Qt::QueuedConnection);
}

struct Registry::Impl {
    struct Entry {
        std::shared_ptr<void> instance;
        Controller* controller = nullptr;
        ErasedFactory lazy; // set for lazyPut registrations
        bool permanent = false;
        bool fenix = false;
        bool building = false;
        QString routeId;      // route the instance is bound to; empty when unbound
        quint64 serial = 0;   // creation order of the instance, for removeAll
        QString account;      // account the registration is bound to; empty when unbound
        QString builtAccount; // account open when the instance was built
        // Routes other than routeId that were handed this instance by put() while they were
        // being built, oldest first: when routeId goes, the newest one still open takes it over.
        std::vector<QString> routeUsers;
    };

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::vector<std::pair<quint64, QString>> bindings; // open route bindings, innermost last
    quint64 nextBinding = 1;
    quint64 nextSerial = 1;
    QString account; // the account new registrations are bound to
    int pauses = 0;  // open AccountPause objects

    [[nodiscard]] QString currentRoute() const {
        return bindings.empty() ? QString() : bindings.back().second;
    }
    [[nodiscard]] QString currentAccount() const { return pauses > 0 ? QString() : account; }

    // Empties the registry; gives its entries newest first.
    std::vector<Entry> takeAll() {
        auto taken = std::move(entries);
        entries.clear();
        std::vector<Entry> ordered;
        ordered.reserve(taken.size());
        for (auto& [key, entry] : taken)
            ordered.push_back(std::move(entry));
        std::sort(ordered.begin(), ordered.end(),
                  [](const Entry& a, const Entry& b) { return a.serial > b.serial; });
        return ordered;
    }

    // Notes that the route being built now was handed entry's existing instance, when that
    // instance is bound to another route.
    void noteRouteUser(Entry& entry) const {
        const QString route = currentRoute();
        if (route.isEmpty() || entry.routeId.isEmpty() || entry.routeId == route)
            return;
        if (std::find(entry.routeUsers.begin(), entry.routeUsers.end(), route) ==
            entry.routeUsers.end())
            entry.routeUsers.push_back(route);
    }

    // Records a freshly created instance in entry and binds it to the open route.
    void adopt(Entry& entry, const Erased& made) {
        entry.instance = made.instance;
        entry.controller = made.controller;
        entry.serial = nextSerial++;
        entry.routeId = entry.permanent ? QString() : currentRoute();
        entry.routeUsers.clear();
        entry.builtAccount = currentAccount();
    }
};

AccountPause::AccountPause(AccountPause&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr)) {}

AccountPause& AccountPause::operator=(AccountPause&& other) noexcept {
    if (this != &other) {
        release();
        registry_ = std::exchange(other.registry_, nullptr);
    }
    return *this;
}

AccountPause::~AccountPause() {
    release();
}

void AccountPause::release() {
    if (registry_)
        registry_->releasePause();
    registry_ = nullptr;
}

RouteBinding::RouteBinding(RouteBinding&& other) noexcept
    : registry_(std::exchange(other.registry_, nullptr))
    , id_(std::exchange(other.id_, 0)) {}

RouteBinding& RouteBinding::operator=(RouteBinding&& other) noexcept {
    if (this != &other) {
        release();
        registry_ = std::exchange(other.registry_, nullptr);
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

RouteBinding::~RouteBinding() {
    release();
}

void RouteBinding::release() {
    if (registry_)
        registry_->releaseBinding(id_);
    registry_ = nullptr;
    id_ = 0;
}

Registry::Registry()
    : impl_(std::make_unique<Impl>()) {}

Registry::~Registry() {
    // The registry itself goes: its instances go with it, at once.
    for (auto& entry : impl_->takeAll()) {
        if (entry.controller)
            entry.controller->close();
        entry.instance.reset();
    }
}

Registry& Registry::instance() {
    // Deliberately never destroyed: controllers must not be torn down by static destruction
    // after the application object is gone.
    static auto* registry = new Registry;
    return *registry;
}

QString Registry::typeName(std::type_index type) {
#if defined(__GNUG__)
    int status = 0;
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    if (status == 0 && demangled) {
        QString name = QString::fromUtf8(demangled);
        std::free(demangled);
        return name;
    }
    std::free(demangled);
#endif
    return QString::fromUtf8(type.name());
}

std::shared_ptr<void> Registry::putErased(std::type_index type, const QString& tag, bool permanent,
                                          const std::function<Erased()>& make) {
    const Key key{type, tag};
    if (const auto it = impl_->entries.find(key); it != impl_->entries.end()) {
        if (it->second.instance) {
            impl_->noteRouteUser(it->second);
            return it->second.instance;
        }
        return findErased(type, tag, true); // a lazy registration: build it
    }

    // The factory may register other things, even this key; look again afterwards.
    const Erased made = make();
    if (const auto it = impl_->entries.find(key); it != impl_->entries.end()) {
        if (it->second.instance) {
            impl_->noteRouteUser(it->second);
            return it->second.instance;
        }
        return findErased(type, tag, true);
    }

    Impl::Entry entry;
    entry.permanent = permanent;
    entry.account = impl_->currentAccount();
    impl_->adopt(entry, made);
    impl_->entries.emplace(key, std::move(entry));
    if (made.controller)
        made.controller->initialize();
    return made.instance;
}

void Registry::lazyPutErased(std::type_index type, const QString& tag, bool fenix,
                             ErasedFactory make) {
    const Key key{type, tag};
    if (impl_->entries.contains(key))
        return;
    Impl::Entry entry;
    entry.lazy = std::move(make);
    entry.fenix = fenix;
    entry.account = impl_->currentAccount();
    impl_->entries.emplace(key, std::move(entry));
}

std::shared_ptr<void> Registry::findErased(std::type_index type, const QString& tag,
                                           bool required) {
    const Key key{type, tag};
    auto it = impl_->entries.find(key);
    if (it == impl_->entries.end()) {
        if (!required)
            return nullptr;
        const QString where =
            tag.isEmpty() ? QString() : QStringLiteral(" under tag \"%1\"").arg(tag);
        throw RegistryError(
            QStringLiteral("%1 is not registered%2; register it with put or lazyPut first")
                .arg(typeName(type), where)
                .toStdString());
    }
    if (it->second.instance)
        return it->second.instance;

    // A lazy registration: build it now.
    if (it->second.building)
        throw RegistryError(QStringLiteral("%1 was asked for while its factory is building it")
                                .arg(typeName(type))
                                .toStdString());
    it->second.building = true;
    const ErasedFactory make = it->second.lazy; // the entry may go away while the factory runs
    Erased made;
    try {
        made = make();
    } catch (...) {
        if (const auto again = impl_->entries.find(key); again != impl_->entries.end())
            again->second.building = false;
        throw;
    }

    it = impl_->entries.find(key);
    if (it == impl_->entries.end()) {
        // Removed while being built: the caller still gets a registered instance.
        it = impl_->entries.emplace(key, Impl::Entry{}).first;
        it->second.account = impl_->currentAccount();
    }
    it->second.building = false;
    impl_->adopt(it->second, made);
    if (made.controller)
        made.controller->initialize();
    return made.instance;
}

bool Registry::isRegisteredErased(std::type_index type, const QString& tag) const {
    return impl_->entries.contains(Key{type, tag});
}

bool Registry::removeErased(std::type_index type, const QString& tag, bool force) {
    const auto it = impl_->entries.find(Key{type, tag});
    if (it == impl_->entries.end())
        return false;
    auto& entry = it->second;
    if (entry.permanent && !force)
        return false;

    std::shared_ptr<void> instance = std::move(entry.instance);
    Controller* controller = entry.controller;
    if (entry.fenix && !force) {
        // The factory stays; the next find() builds a fresh instance.
        entry.instance.reset();
        entry.controller = nullptr;
        entry.routeId.clear();
        entry.routeUsers.clear();
        if (!instance)
            return false;
    } else {
        impl_->entries.erase(it);
    }
    // Closed after the registration is gone, so onClose may register a successor; released on
    // the next turn, so the caller (perhaps a method of this very instance) may finish.
    if (controller)
        controller->close();
    releaseLater(std::move(instance));
    return true;
}

bool Registry::forgetErased(std::type_index type, const QString& tag, const void* instance) {
    const auto it = impl_->entries.find(Key{type, tag});
    if (it == impl_->entries.end() || instance == nullptr || it->second.instance.get() != instance)
        return false;
    std::shared_ptr<void> held = std::move(it->second.instance);
    impl_->entries.erase(it);
    releaseLater(std::move(held));
    return true;
}

void Registry::removeAll() {
    impl_->account.clear();
    for (auto& entry : impl_->takeAll()) {
        if (entry.controller)
            entry.controller->close();
        releaseLater(std::move(entry.instance));
    }
}

int Registry::size() const {
    return static_cast<int>(impl_->entries.size());
}

RouteBinding Registry::bindToRoute(const QString& routeId) {
    const auto id = impl_->nextBinding++;
    impl_->bindings.emplace_back(id, routeId);
    return RouteBinding(this, id);
}

void Registry::releaseBinding(quint64 id) {
    std::erase_if(impl_->bindings, [id](const auto& binding) { return binding.first == id; });
}

QString Registry::currentRoute() const {
    return impl_->currentRoute();
}

void Registry::routeRemoved(const QString& routeId) {
    if (routeId.isEmpty())
        return;
    struct Bound {
        Key key;
        quint64 serial;
    };
    std::vector<Bound> bound;
    for (auto& [key, entry] : impl_->entries) {
        std::erase(entry.routeUsers, routeId);
        if (!entry.instance || entry.routeId != routeId)
            continue;
        if (!entry.routeUsers.empty()) {
            // A page still open was handed it while built (the page that replaced this one):
            // it stays that page's.
            entry.routeId = entry.routeUsers.back();
            entry.routeUsers.pop_back();
            continue;
        }
        bound.push_back({key, entry.serial});
    }
    // Newest first: a controller created later may depend on an earlier one.
    std::sort(bound.begin(), bound.end(),
              [](const Bound& a, const Bound& b) { return a.serial > b.serial; });
    for (const auto& item : bound) {
        // An earlier onClose may have replaced or removed the registration meanwhile.
        const auto it = impl_->entries.find(item.key);
        if (it == impl_->entries.end() || it->second.routeId != routeId ||
            it->second.serial != item.serial)
            continue;
        removeErased(item.key.type, item.key.tag, false);
    }
}

void Registry::setAccount(const QString& account) {
    impl_->account = account;
}

QString Registry::account() const {
    return impl_->account;
}

AccountPause Registry::pauseAccount() {
    ++impl_->pauses;
    return AccountPause(this);
}

void Registry::releasePause() {
    if (impl_->pauses > 0)
        --impl_->pauses;
}

int Registry::removeAccount(const QString& account) {
    if (account.isEmpty())
        return 0;
    struct Bound {
        Key key;
        quint64 serial;
        bool whole; // the registration goes, not only its instance
    };
    std::vector<Bound> bound;
    for (const auto& [key, entry] : impl_->entries) {
        if (entry.account == account)
            bound.push_back({key, entry.serial, true});
        else if (entry.lazy && entry.instance && entry.builtAccount == account)
            bound.push_back({key, entry.serial, false});
    }
    // Newest first, as removeAll: a controller created later may depend on an earlier one.
    std::sort(bound.begin(), bound.end(),
              [](const Bound& a, const Bound& b) { return a.serial > b.serial; });
    int removed = 0;
    for (const auto& item : bound) {
        // An earlier onClose may have replaced or removed the registration meanwhile.
        const auto it = impl_->entries.find(item.key);
        if (it == impl_->entries.end())
            continue;
        auto& entry = it->second;
        if (item.whole) {
            if (entry.account != account)
                continue;
            if (removeErased(item.key.type, item.key.tag, true))
                ++removed;
            continue;
        }
        if (!entry.instance || entry.builtAccount != account || entry.serial != item.serial)
            continue;
        // A lazy registration made outside the account: its factory stays, its instance goes.
        std::shared_ptr<void> instance = std::move(entry.instance);
        Controller* controller = entry.controller;
        entry.instance.reset();
        entry.controller = nullptr;
        entry.routeId.clear();
        entry.routeUsers.clear();
        entry.builtAccount.clear();
        if (controller)
            controller->close();
        releaseLater(std::move(instance));
        ++removed;
    }
    return removed;
}

int Registry::accountSize(const QString& account) const {
    if (account.isEmpty())
        return 0;
    int count = 0;
    for (const auto& [key, entry] : impl_->entries) {
        if (entry.account == account || (entry.instance && entry.builtAccount == account))
            ++count;
    }
    return count;
}

QString Registry::accountOfErased(std::type_index type, const QString& tag) const {
    const auto it = impl_->entries.find(Key{type, tag});
    return it == impl_->entries.end() ? QString() : it->second.account;
}

} // namespace platform::state
