// Which role is signed in: the login type stored under "selectedLoginType", its refresh from
// the server, the registration step, and the move to a role's first screen. No operation
// throws: failures are logged and give nothing (or false).
//
//     const auto type = co_await LoginTypeHelper::fetchLoginType(true);   // refresh and move
//     if (LoginTypeHelper::isCustomer()) ...
#pragma once

#include "corvane/models/entity/login_type_entity.h"
#include "corvane/models/entity/step_counter_entity.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

class QObject;
class QWidget;

namespace platform::nav {
class Navigator;
}
namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class LoginTypeHelper final {
public:
    LoginTypeHelper() = delete;

    static constexpr QLatin1String kLoginTypeEndpoint{"user_login_type"};
    static constexpr QLatin1String kStepEndpoint{"user_registration_step"};

    // Optional callbacks, each awaited. The context of the dialog callbacks is the page shown
    // by the current navigator.
    using LoginTypeFetched = std::function<QCoro::Task<>(LoginTypeEntity entity)>;
    using StepFetched = std::function<QCoro::Task<>(StepCounterEntity entity, int step)>;
    using ShowCustomDialog = std::function<QCoro::Task<>(QWidget* context, int step)>;
    using DialogShouldClose = std::function<QCoro::Task<>(QWidget* context)>;

    struct StepCallbacks {
        StepFetched onStepFetched;
        // Called for a step of 3 or less (the profile is not complete).
        ShowCustomDialog showCustomDialog;
        // Called for a step of 4 or more (the profile is complete).
        DialogShouldClose onDialogShouldClose;
    };

    // The first route of a login type (Session::firstRouteFor): compared lower-cased but not
    // trimmed; empty for any text that is not one of the six login types.
    [[nodiscard]] static QString firstRouteFor(const QString& loginType);

    // The stored login type (Session::loginType); nothing when none is stored or it cannot be
    // read.
    [[nodiscard]] static std::optional<QString> getLoginType();
    [[nodiscard]] static bool isCustomer();
    [[nodiscard]] static bool isSalesman();

    // Fetches the login type. On HTTP 200 a present "login_type" is stored trimmed and
    // lower-cased, the callback runs, and with `navigate` the user is moved to the type's
    // first route: by the navigator that was current when the call was made, and only while
    // the route it showed then is still shown (a late answer moves no other window, and none
    // whose user has gone elsewhere meanwhile). A call for an endpoint whose request is still
    // running sends nothing and never navigates: it waits for that request and its own callback
    // runs with its answer. Nothing for another HTTP status or any failure.
    static QCoro::Task<std::optional<LoginTypeEntity>>
    fetchLoginType(bool navigate, QString endpoint = QString(kLoginTypeEndpoint),
                   LoginTypeFetched onLoginTypeFetched = {});

    // The server's login type has changed (a switch between customer and business mode): the
    // answers to requests sent before it count for nothing (they are neither stored nor moved
    // to, and their callers get nothing), and a later call sends a request of its own instead
    // of waiting for one of them.
    static void loginTypeChanged();

    // fetchLoginType with navigation, holding `loading` up while it runs and putting an answer
    // into `result`. The holders belong to `owner` (when given) and are left alone once it is
    // gone.
    static QCoro::Task<>
    fetchAndUpdateLoginType(const QObject* owner, platform::state::Rx<bool>& loading,
                            platform::state::Rx<std::optional<LoginTypeEntity>>& result,
                            QString endpoint = QString(kLoginTypeEndpoint),
                            LoginTypeFetched onLoginTypeFetched = {});

    // Fetches the registration step (default endpoint "user_registration_step"), stores it
    // under "registrationStep" (0 when absent or not a number) and runs the callbacks.
    // `loading` is held up while it runs.
    static QCoro::Task<std::optional<StepCounterEntity>>
    fetchStep(const QObject* owner, std::optional<QString> endpoint,
              platform::state::Rx<bool>& loading, StepCallbacks callbacks = {});

    // fetchStep, putting an answer into `result`.
    static QCoro::Task<>
    fetchAndUpdateStep(const QObject* owner, platform::state::Rx<bool>& loading,
                       StepCallbacks callbacks,
                       platform::state::Rx<std::optional<StepCounterEntity>>& result,
                       std::optional<QString> endpoint = std::nullopt);

    // The step number of a registration step text: 0 when absent or not a whole number.
    [[nodiscard]] static int stepNumber(const std::optional<QString>& registrationStep);

private:
    static QCoro::Task<std::optional<LoginTypeEntity>>
    requestLoginType(bool navigate, QString endpoint, LoginTypeFetched onLoginTypeFetched);
    // Moves `navigator` to the type's first route while it still shows `askedFrom`.
    static void navigateBasedOnLoginType(const LoginTypeEntity& entity,
                                         platform::nav::Navigator* navigator,
                                         const QString& askedFrom);
};

} // namespace corvane
