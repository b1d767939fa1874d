#include "corvane/core/session.h"

#include "corvane/core/constants.h"
#include "platform/async/shared_operation.h"
#include "platform/services/preferences.h"
#include "platform/services/secure_store.h"
#include "platform/services/services.h"

#include <array>
#include <exception>
#include <memory>
#include <variant>

namespace corvane {

namespace {

struct Role {
    QLatin1String loginType;
    QLatin1String firstRoute;
};

// The six roles and their first screens, in the order navigation tests them.
constexpr std::array<Role, 6> kRoles{{
    {QLatin1String("garage_employee"), QLatin1String("/employee")},
    {QLatin1String("garage"), QLatin1String("/garage")},
    {QLatin1String("salesman"), QLatin1String("/salesmen")},
    {QLatin1String("customer"), QLatin1String("/customer")},
    {QLatin1String("shop"), QLatin1String("/shop")},
    {QLatin1String("shop_employee"), QLatin1String("/shopEmployee")},
}};

struct State {
    // The token read last and the store it came from; `generation` moves on every drop, so a
    // read that a write or removal overtook keeps nothing.
    std::optional<QString> token;
    std::weak_ptr<platform::services::SecureStore> store;
    quint64 generation = 0;
    // Reads that overlap share one; a drop starts a new one for the reads after it.
    std::shared_ptr<platform::async::SharedOperation<QString>> read =
        std::make_shared<platform::async::SharedOperation<QString>>();
    bool sessionExpired = false;
    // Moves on, and is never taken back, at every end of an account's session.
    quint64 accountSession = 0;
};

State& state() {
    static State instance;
    return instance;
}

bool sameStore(const std::weak_ptr<platform::services::SecureStore>& a,
               const std::weak_ptr<platform::services::SecureStore>& b) {
    return !a.expired() && !a.owner_before(b) && !b.owner_before(a);
}

} // namespace

std::optional<QString> Session::loginType() {
    const std::optional<QString> stored = loginTypeAsStored();
    if (!stored)
        return std::nullopt;
    return stored->trimmed().toLower();
}

std::optional<QString> Session::loginTypeAsStored() {
    return Constants::prefs().getString(Constants::kSelectedLoginType);
}

void Session::setLoginType(const QString& loginType) {
    Constants::prefs().setString(Constants::kSelectedLoginType, loginType);
}

void Session::clearLoginType() {
    Constants::prefs().remove(Constants::kSelectedLoginType);
}

QString Session::loginTypeOrEmpty() {
    try {
        return loginType().value_or(QString());
    } catch (const std::exception&) {
        return {};
    }
}

bool Session::isBusinessLoginType(const QString& loginType) {
    return loginType == QLatin1String("garage") || loginType == QLatin1String("shop") ||
           loginType == QLatin1String("garage_employee") ||
           loginType == QLatin1String("shop_employee");
}

QString Session::firstRouteFor(const QString& loginType) {
    const QString type = loginType.toLower();
    for (const Role& role : kRoles) {
        if (type == role.loginType)
            return QString(role.firstRoute);
    }
    return {};
}

qint64 Session::userId() {
    const std::optional<platform::services::PreferenceValue> stored =
        Constants::prefs().value(Constants::kUserId);
    if (!stored)
        return 0;
    if (const auto* number = std::get_if<qint64>(&*stored))
        return *number;
    if (const auto* text = std::get_if<QString>(&*stored)) {
        bool ok = false;
        const qint64 parsed = text->trimmed().toLongLong(&ok);
        return ok ? parsed : 0;
    }
    return 0;
}

void Session::setUserId(qint64 userId) {
    Constants::prefs().setInt(Constants::kUserId, userId);
    state().sessionExpired = false;
}

bool Session::isAnotherAccount(qint64 userId) {
    if (state().sessionExpired)
        return true;
    qint64 last = 0;
    try {
        last = Session::userId();
    } catch (const std::exception&) {
        // Whose data is cached cannot be told: treat it as another account's.
        return true;
    }
    return last > 0 && last != userId;
}

void Session::markSessionExpired() {
    state().sessionExpired = true;
    endAccountSession();
}

quint64 Session::accountSession() {
    return state().accountSession;
}

void Session::endAccountSession() {
    ++state().accountSession;
}

QCoro::Task<QString> Session::accessToken() {
    State& s = state();
    const auto store = platform::services::Services::instance().secureStoreHandle();
    if (s.token && sameStore(s.store, store)) {
        // A copy: the coroutine's return would move from the kept token itself.
        QString kept = *s.token;
        co_return kept;
    }
    const quint64 generation = s.generation;
    const auto read = s.read; // kept: a drop meanwhile replaces the shared one
    QCoro::Task<QString> reading = read->run([] { return Constants::readAccessToken(); });
    QString token = co_await std::move(reading);
    State& after = state();
    if (after.generation == generation && !store.expired()) {
        after.token = token;
        after.store = store;
    }
    co_return token;
}

void Session::forgetAccessToken() {
    State& s = state();
    s.token.reset();
    s.store.reset();
    ++s.generation;
    s.read = std::make_shared<platform::async::SharedOperation<QString>>();
}

void Session::reset() {
    forgetAccessToken();
    state().sessionExpired = false;
}

} // namespace corvane
