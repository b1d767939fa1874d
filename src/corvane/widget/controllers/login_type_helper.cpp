#include "corvane/widget/controllers/login_type_helper.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "platform/async/guard.h"
#include "platform/async/shared_operation.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/rx.h"

#include <QHash>
#include <QPointer>
#include <QWidget>

#include <array>
#include <exception>
#include <memory>

namespace corvane {

namespace {

using LoginTypeLoad = platform::async::SharedOperation<std::optional<LoginTypeEntity>>;

// The login-type request running per endpoint. An entry stays once made; it is idle between
// requests, and a call joins it only while it runs.
QHash<QString, std::shared_ptr<LoginTypeLoad>>& pendingRequests() {
    static QHash<QString, std::shared_ptr<LoginTypeLoad>> loads;
    return loads;
}

// Moves on with every change of the server's login type; a request remembers it when sent.
quint64& loginTypeChanges() {
    static quint64 changes = 0;
    return changes;
}

bool storedLoginTypeIs(QLatin1String type) {
    try {
        return Session::loginType() == QString(type);
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error checking login type: ") +
                     ControllerRequest::errorText(std::current_exception()));
        return false;
    }
}

} // namespace

QString LoginTypeHelper::firstRouteFor(const QString& loginType) {
    return Session::firstRouteFor(loginType);
}

std::optional<QString> LoginTypeHelper::getLoginType() {
    try {
        return Session::loginType();
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error getting login type: ") +
                     ControllerRequest::errorText(std::current_exception()));
        return std::nullopt;
    }
}

bool LoginTypeHelper::isCustomer() {
    return storedLoginTypeIs(QLatin1String("customer"));
}

bool LoginTypeHelper::isSalesman() {
    return storedLoginTypeIs(QLatin1String("salesman"));
}

QCoro::Task<std::optional<LoginTypeEntity>>
LoginTypeHelper::fetchLoginType(bool navigate, QString endpoint,
                                LoginTypeFetched onLoginTypeFetched) {
    std::shared_ptr<LoginTypeLoad>& slot = pendingRequests()[endpoint];
    if (!slot)
        slot = std::make_shared<LoginTypeLoad>();
    const std::shared_ptr<LoginTypeLoad> load = slot; // the hash may rehash meanwhile

    if (load->isRunning()) {
        AppLogger::d(QStringLiteral("Collapsing duplicate concurrent call to fetchLoginType for "
                                    "endpoint: ") +
                     endpoint);
        // Joins the request in flight; the factory is not used while it runs.
        LoginTypeLoad::Factory unused = [endpoint] {
            return requestLoginType(false, endpoint, {});
        };
        auto joined = load->run(std::move(unused));
        std::optional<LoginTypeEntity> result = co_await std::move(joined);
        if (result && onLoginTypeFetched) {
            try {
                auto callback = onLoginTypeFetched(*result);
                co_await std::move(callback);
            } catch (const std::exception& error) {
                AppLogger::e(QStringLiteral("Error fetching Login Type: ") +
                             ControllerRequest::errorText(std::current_exception()));
            }
        }
        co_return result;
    }

    LoginTypeLoad::Factory request = [navigate, endpoint, onLoginTypeFetched] {
        return requestLoginType(navigate, endpoint, onLoginTypeFetched);
    };
    auto started = load->run(std::move(request));
    co_return co_await std::move(started);
}

void LoginTypeHelper::loginTypeChanged() {
    ++loginTypeChanges();
    // The requests on their way keep their loads (their callers hold them); the next call
    // starts a new one.
    pendingRequests().clear();
}

QCoro::Task<std::optional<LoginTypeEntity>>
LoginTypeHelper::requestLoginType(bool navigate, QString endpoint,
                                  LoginTypeFetched onLoginTypeFetched) {
    const QString logPrefix = QStringLiteral("Error fetching Login Type: ");
    const quint64 changesBefore = loginTypeChanges();
    // The window that asks, and the route it shows while asking (the one being built, when a
    // page's controller asks): a late answer moves that window only, and only while the route
    // is still shown.
    const QPointer<platform::nav::Navigator> asking = platform::nav::Navigator::current();
    const QString askedFrom = asking ? asking->currentRoute() : QString();
    auto sending = ControllerRequest::post(nullptr, endpoint, {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return std::nullopt;
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
        co_return std::nullopt;
    }
    if (!result.isHttpOk())
        co_return std::nullopt;
    if (loginTypeChanges() != changesBefore) {
        AppLogger::d(QStringLiteral("Dropping a login type asked for before it changed"));
        co_return std::nullopt;
    }
    try {
        // The answer's status is not looked at: the login type counts whenever it is there.
        const LoginTypeEntity entity = LoginTypeEntity::fromJson(result.object());
        if (entity.loginType) {
            Session::setLoginType(entity.loginType->trimmed().toLower());
        }
        if (onLoginTypeFetched) {
            auto callback = onLoginTypeFetched(entity);
            co_await std::move(callback);
        }
        if (navigate && asking)
            navigateBasedOnLoginType(entity, asking.data(), askedFrom);
        co_return entity;
    } catch (...) {
        ControllerRequest::logCaught(logPrefix);
    }
    co_return std::nullopt;
}

void LoginTypeHelper::navigateBasedOnLoginType(const LoginTypeEntity& entity,
                                               platform::nav::Navigator* navigator,
                                               const QString& askedFrom) {
    if (!entity.loginType)
        return;
    // Lower-cased but not trimmed: a stray blank matches no role, so nothing moves.
    const QString route = firstRouteFor(*entity.loginType);
    if (route.isEmpty() || navigator == nullptr || navigator->currentRoute() != askedFrom)
        return;
    if (navigator->currentRoute() != route)
        navigator->replaceAllNamed(route);
}

QCoro::Task<> LoginTypeHelper::fetchAndUpdateLoginType(
    const QObject* owner, platform::state::Rx<bool>& loading,
    platform::state::Rx<std::optional<LoginTypeEntity>>& result, QString endpoint,
    LoginTypeFetched onLoginTypeFetched) {
    const bool guarded = owner != nullptr;
    const platform::async::Guard alive(owner);
    loading.set(true);
    try {
        auto fetch = fetchLoginType(true, endpoint, std::move(onLoginTypeFetched));
        std::optional<LoginTypeEntity> entity = co_await std::move(fetch);
        if (entity && (!guarded || alive))
            result.set(std::move(entity));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error in fetchAndUpdateLoginType: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
    if (!guarded || alive)
        loading.set(false);
}

int LoginTypeHelper::stepNumber(const std::optional<QString>& registrationStep) {
    bool ok = false;
    const int step = registrationStep.value_or(QStringLiteral("0")).trimmed().toInt(&ok);
    return ok ? step : 0;
}

QCoro::Task<std::optional<StepCounterEntity>>
LoginTypeHelper::fetchStep(const QObject* owner, std::optional<QString> endpoint,
                           platform::state::Rx<bool>& loading, StepCallbacks callbacks) {
    const bool guarded = owner != nullptr;
    const platform::async::Guard alive(owner);
    loading.set(true);
    const QString logPrefix = QStringLiteral("Error fetching Step Counter: ");
    std::optional<StepCounterEntity> result;
    auto sending = ControllerRequest::post(nullptr, endpoint.value_or(QString(kStepEndpoint)), {});
    const ApiResult answer = co_await std::move(sending);
    if (answer.ownerGone()) {
        if (!guarded || alive)
            loading.set(false);
        co_return std::nullopt;
    }
    if (answer.failed())
        ControllerRequest::logFailure(answer, logPrefix);
    try {
        if (!answer.failed() && answer.isHttpOk()) {
            const StepCounterEntity entity = StepCounterEntity::fromJson(answer.object());
            const int step = stepNumber(entity.registrationStep);
            Constants::prefs().setInt(Constants::kRegistrationStep, step);
            if (callbacks.onStepFetched) {
                auto fetched = callbacks.onStepFetched(entity, step);
                co_await std::move(fetched);
            }
            auto* navigator = platform::nav::Navigator::current();
            QWidget* context = navigator != nullptr ? navigator->currentPage() : nullptr;
            if (context != nullptr) {
                if (step >= 4 && callbacks.onDialogShouldClose) {
                    auto close = callbacks.onDialogShouldClose(context);
                    co_await std::move(close);
                } else if (step <= 3 && callbacks.showCustomDialog) {
                    auto show = callbacks.showCustomDialog(context, step);
                    co_await std::move(show);
                }
            }
            result = entity;
        }
    } catch (...) {
        ControllerRequest::logCaught(logPrefix);
        result.reset();
    }
    if (!guarded || alive)
        loading.set(false);
    co_return result;
}

QCoro::Task<>
LoginTypeHelper::fetchAndUpdateStep(const QObject* owner, platform::state::Rx<bool>& loading,
                                    StepCallbacks callbacks,
                                    platform::state::Rx<std::optional<StepCounterEntity>>& result,
                                    std::optional<QString> endpoint) {
    const bool guarded = owner != nullptr;
    const platform::async::Guard alive(owner);
    try {
        auto fetch = fetchStep(owner, std::move(endpoint), loading, std::move(callbacks));
        std::optional<StepCounterEntity> entity = co_await std::move(fetch);
        if (entity && (!guarded || alive))
            result.set(std::move(entity));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error in fetchAndUpdateStep: ") +
                     ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace corvane
