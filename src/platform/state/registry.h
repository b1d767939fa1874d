// The app-wide registry of controllers and services, keyed by (type, tag).
//
//     auto& registry = platform::state::Registry::instance();
//     auto home = registry.put<GarageEmpHomeController>(
//         [] { return std::make_shared<GarageEmpHomeController>(); });      // or an instance
//     if (registry.isRegistered<GarageEmpHomeController>())
//         registry.find<GarageEmpHomeController>()->refresh();
//     registry.remove<GarageEmpHomeController>({}, /*force=*/true);        // logout
//
// Rules:
// - The first registration of a (type, tag) fixes the instance and whether it is permanent. A
//   later put() returns that instance; its own instance or factory is not used, and no second
//   onInit runs. A put() over a lazy registration builds and returns the lazy instance.
// - A Controller is initialized (onInit, then onReady on the next turn) when its instance is
//   registered or, for lazyPut, first found; it is closed (onClose, exactly once) when removed.
// - remove() leaves a permanent registration in place unless force is true.
// - Route binding, for the navigator: while a RouteBinding from bindToRoute(id) is alive (the
//   innermost one when nested), every non-permanent instance created by put() or by a lazy
//   build is bound to id. routeRemoved(id) then removes those registrations (not forced). The
//   id should be unique per pushed page (not the route name), so that a page pushed twice and
//   popped once leaves the controllers of the page below alone. A put() that returns an
//   existing instance does not rebind it, but it notes the route being built as a user of it:
//   when the route the instance is bound to goes while a user route is still open (a page that
//   replaced the page which made the controller), the newest such route takes it over instead
//   of the instance being closed under it. A user route that goes first takes nothing over.
// - Instances are held by std::shared_ptr. Removal closes at once (onClose, and the registration
//   is gone) and drops the registry's reference on the next event-loop turn, as the navigator
//   deletes a page it discards: a controller method that removes its own registration (or
//   navigates to a route whose change removes it) keeps running on a live, closed object until
//   it returns. Any type may be registered, not only Controller subclasses.
// - Account binding, for sign-in and logout: while an account is set (setAccount), every
//   registration made by put() or lazyPut() (permanent ones too) is bound to it, unless an
//   AccountPause is open. removeAccount(account) removes those registrations by force, newest
//   first, and takes back the instances that lazy registrations made outside the account built
//   during it (their factories stay: the next find() builds afresh). So a controller that a
//   screen of the account registers goes at logout without being listed anywhere. A put() that
//   returns an existing instance does not rebind it.
// - forget() takes a registration back without closing its instance (whose owner closes it, or
//   not, itself).
// - Single-threaded: use it from the UI thread only.
#pragma once

#include "platform/state/controller.h"

#include <QString>

#include <concepts>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <typeindex>
#include <typeinfo>

namespace platform::state {

// Thrown by find() when nothing is registered, by put() for a null instance, and when a lazy
// factory asks for its own type while it is being built.
class RegistryError final : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Registry;

// Keeps a route binding open; see Registry::bindToRoute. Move-only.
class RouteBinding final {
public:
    RouteBinding() = default;
    RouteBinding(RouteBinding&& other) noexcept;
    RouteBinding& operator=(RouteBinding&& other) noexcept;
    RouteBinding(const RouteBinding&) = delete;
    RouteBinding& operator=(const RouteBinding&) = delete;
    ~RouteBinding();

    // Closes the binding early.
    void release();

private:
    friend class Registry;
    RouteBinding(Registry* registry, quint64 id)
        : registry_(registry)
        , id_(id) {}
    Registry* registry_ = nullptr;
    quint64 id_ = 0;
};

// Keeps the registrations made while it is open out of the current account (the sign-in
// screens, which run while one account hands over to the next); see Registry::pauseAccount.
// Move-only.
class AccountPause final {
public:
    AccountPause() = default;
    AccountPause(AccountPause&& other) noexcept;
    AccountPause& operator=(AccountPause&& other) noexcept;
    AccountPause(const AccountPause&) = delete;
    AccountPause& operator=(const AccountPause&) = delete;
    ~AccountPause();

    void release();

private:
    friend class Registry;
    explicit AccountPause(Registry* registry)
        : registry_(registry) {}
    Registry* registry_ = nullptr;
};

class Registry final {
public:
    Registry();
    ~Registry();
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;

    // The app-wide registry (never destroyed, so no controller outlives the application object
    // through static destruction; tests call removeAll()).
    [[nodiscard]] static Registry& instance();

    // Registers instance unless (T, tag) is registered; returns the registered instance.
    template <typename T>
    std::shared_ptr<T> put(std::shared_ptr<T> instance, const QString& tag = {},
                           bool permanent = false) {
        if (!instance)
            throw RegistryError(
                QStringLiteral("Cannot register a null %1").arg(typeName(typeid(T))).toStdString());
        return std::static_pointer_cast<T>(
            putErased(typeid(T), tag, permanent, [&instance] { return erase(instance); }));
    }

    // Same, but factory() (returning std::shared_ptr<T>) runs only when (T, tag) is not
    // registered yet.
    template <typename T, typename Factory>
    requires std::is_invocable_r_v<std::shared_ptr<T>, Factory&> std::shared_ptr<T>
    put(Factory&& factory, const QString& tag = {}, bool permanent = false) {
        return std::static_pointer_cast<T>(putErased(typeid(T), tag, permanent, [&factory] {
            std::shared_ptr<T> made = factory();
            if (!made)
                throw RegistryError(QStringLiteral("The factory of %1 returned null")
                                        .arg(typeName(typeid(T)))
                                        .toStdString());
            return erase(made);
        }));
    }

    // Registers a factory that builds the instance on the first find(). Does nothing when
    // (T, tag) is registered. With fenix, a non-forced remove() drops only the instance: the
    // factory stays and the next find() builds a new one.
    template <typename T>
    void lazyPut(std::function<std::shared_ptr<T>()> factory, const QString& tag = {},
                 bool fenix = false) {
        lazyPutErased(typeid(T), tag, fenix, [factory = std::move(factory)] {
            std::shared_ptr<T> made = factory ? factory() : nullptr;
            if (!made)
                throw RegistryError(QStringLiteral("The lazy factory of %1 returned null")
                                        .arg(typeName(typeid(T)))
                                        .toStdString());
            return erase(made);
        });
    }

    // The registered instance (built now when registered lazily); throws RegistryError when
    // (T, tag) is not registered.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> find(const QString& tag = {}) {
        return std::static_pointer_cast<T>(findErased(typeid(T), tag, true));
    }
    // The same, but null when (T, tag) is not registered.
    template <typename T>
    [[nodiscard]] std::shared_ptr<T> tryFind(const QString& tag = {}) {
        return std::static_pointer_cast<T>(findErased(typeid(T), tag, false));
    }
    // True for a registered instance and for a lazy registration not built yet.
    template <typename T>
    [[nodiscard]] bool isRegistered(const QString& tag = {}) const {
        return isRegisteredErased(typeid(T), tag);
    }

    // Removes the registration and closes the instance (onClose once) now; the registry's
    // reference goes on the next event-loop turn. A permanent one is removed only with force.
    // Returns whether a registration (or fenix instance) was removed.
    template <typename T>
    bool remove(const QString& tag = {}, bool force = false) {
        return removeErased(typeid(T), tag, force);
    }

    // Removes the registration of (T, tag), permanent or not, when it holds `instance`, without
    // closing the instance: for an instance whose life another object owns (a part that a
    // controller registered for itself, which the holders of that controller keep using).
    // Returns whether it was removed.
    template <typename T>
    bool forget(const std::shared_ptr<T>& instance, const QString& tag = {}) {
        return forgetErased(typeid(T), tag, instance.get());
    }

    // Removes every registration, permanent ones too, closing instances newest first (their
    // references go on the next turn, as with remove), and forgets the current account.
    void removeAll();
    // Number of registrations (lazy ones included).
    [[nodiscard]] int size() const;

    // Route binding (see the rules above). Bindings nest; the innermost open one is used.
    [[nodiscard]] RouteBinding bindToRoute(const QString& routeId);
    // Removes the non-permanent registrations bound to routeId (as remove() without force).
    void routeRemoved(const QString& routeId);
    // The route id new instances are bound to now; empty when none.
    [[nodiscard]] QString currentRoute() const;

    // Account binding (see the rules above). The account new registrations are bound to;
    // empty for none.
    void setAccount(const QString& account);
    [[nodiscard]] QString account() const;
    // Registrations made while the pause is open are bound to no account.
    [[nodiscard]] AccountPause pauseAccount();
    // Removes every registration bound to `account` by force and takes back the lazy
    // instances built during it; gives how many went. The current account stays as it is.
    // Nothing happens for an empty account.
    int removeAccount(const QString& account);
    // Number of registrations bound to `account`, and lazy instances built during it.
    [[nodiscard]] int accountSize(const QString& account) const;
    // The account the registration of (T, tag) is bound to; empty when none or unregistered.
    template <typename T>
    [[nodiscard]] QString accountOf(const QString& tag = {}) const {
        return accountOfErased(typeid(T), tag);
    }

private:
    friend class RouteBinding;
    friend class AccountPause;

    struct Erased {
        std::shared_ptr<void> instance;
        Controller* controller = nullptr;
    };
    using ErasedFactory = std::function<Erased()>;

    template <typename T>
    static Erased erase(const std::shared_ptr<T>& instance) {
        Erased erased{instance, nullptr};
        if constexpr (std::is_base_of_v<Controller, T>)
            erased.controller = instance.get();
        return erased;
    }

    static QString typeName(std::type_index type);
    std::shared_ptr<void> putErased(std::type_index type, const QString& tag, bool permanent,
                                    const std::function<Erased()>& make);
    void lazyPutErased(std::type_index type, const QString& tag, bool fenix, ErasedFactory make);
    std::shared_ptr<void> findErased(std::type_index type, const QString& tag, bool required);
    [[nodiscard]] bool isRegisteredErased(std::type_index type, const QString& tag) const;
    bool removeErased(std::type_index type, const QString& tag, bool force);
    bool forgetErased(std::type_index type, const QString& tag, const void* instance);
    void releaseBinding(quint64 id);
    void releasePause();
    [[nodiscard]] QString accountOfErased(std::type_index type, const QString& tag) const;

    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace platform::state
