#include "corvane/widget/controllers/logout_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/models/entity/logout_entity.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <exception>
#include <memory>
#include <optional>

namespace corvane {

namespace {

using BusyFlag = std::shared_ptr<platform::state::Rx<bool>>;

const QString kLoginRoute = QStringLiteral("/login");

// The confirm action: the dialog closes first, so a failed logout leaves the user where they
// were; the busy flag is cleared on every path.
QCoro::Task<> confirmLogout(QPointer<LogoutController> controller, BusyFlag busy) {
    busy->set(true);
    AppNavigation::back();
    try {
        co_await platform::async::delay(LogoutController::closeDelayMs);
        if (controller) {
            co_await controller->logoutUser();
        }
    } catch (...) {
        busy->set(false);
        throw;
    }
    busy->set(false);
}

// The local end of the session: the account's controllers, the session keys, then "/login"
// in place of the whole stack. Touches no controller member: the screen that owns the
// controller goes away with the navigation.
QCoro::Task<> endLocalSession() {
    LogoutCleanup::run(platform::state::Registry::instance());
    try {
        co_await Constants::clearLogoutKeys();
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error clearing session keys on logout"),
                     QString::fromUtf8(error.what()));
        // Without the flag and the login type the app opens at "/login" next time, even when
        // the secure store could not be reached.
        try {
            auto& store = Constants::prefs();
            store.setBool(Constants::kIsLoggedIn, false);
            store.remove(Constants::kSelectedLoginType);
        } catch (const std::exception& inner) {
            AppLogger::e(QStringLiteral("Error clearing the sign-in flag on logout"),
                         QString::fromUtf8(inner.what()));
        }
    }
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    // A request that went out beside the logout may have been answered "not authorised" once
    // the server had ended the session: that expiry has opened the sign-in screen already, and
    // opening it again would take away what the user has begun there.
    if (navigator != nullptr) {
        const QString route = navigator->currentRoute();
        if (route.left(route.indexOf(QLatin1Char('?'))) == kLoginRoute)
            co_return;
    }
    if (navigator == nullptr || navigator->replaceAllNamed(kLoginRoute) == nullptr) {
        AppLogger::e(QStringLiteral("Could not open the sign-in screen after logout"));
    }
}

} // namespace

const QString LogoutController::kServerNotTold =
    QStringLiteral("Logged out on this device, but the server could not be told");

LogoutController::LogoutController(QObject* parent)
    : platform::state::Controller(parent) {}

LogoutController::~LogoutController() = default;

void LogoutController::showLogoutDialog() {
    const BusyFlag busy = std::make_shared<platform::state::Rx<bool>>(false);
    const QPointer<LogoutController> self(this);

    CustomLogoutDialog::Params params;
    params.title = QStringLiteral("Log Out");
    params.message = QStringLiteral(
        "Are you sure you want to log out of your account? You'll need to log in again.");
    params.icon = QStringLiteral("logout");
    params.color = detail::argb(Shades::materialRed);
    params.confirmText = QStringLiteral("Log Out");
    params.cancelText = QStringLiteral("Cancel");
    params.showCancel = true;
    params.confirmLoading = busy;
    params.onConfirm = [self, busy] {
        if (busy->get()) {
            return;
        }
        platform::async::fireAndForget(confirmLogout(self, busy), self.data());
    };
    auto* dialog = new CustomLogoutDialog(std::move(params));
    platform::async::fireAndForget(AppDialogHelper::getDialog(dialog, false, this), this);
}

QCoro::Task<> LogoutController::logoutUser() {
    const QPointer<LogoutController> self(this);
    isLoading.set(true);
    // The error toast of this logout, if any.
    std::optional<QString> toast;
    auto sending = ControllerRequest::post(nullptr, QStringLiteral("logout"), {});
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone()) {
        // The session ended meanwhile (an expiry): the local end still runs, nothing is said.
        AppLogger::i(QStringLiteral("Logout answered after the session had ended"));
    } else if (result.failed()) {
        AppLogger::e(QStringLiteral("Error during logout"), result.failure());
        toast = kServerNotTold + QStringLiteral(": ") + result.failure();
    } else if (!result.isHttpOk()) {
        AppLogger::e(
            QStringLiteral("Logout answered with HTTP status %1").arg(result.httpStatus()));
        toast = kServerNotTold + QStringLiteral(" (HTTP %1)").arg(result.httpStatus());
    } else {
        try {
            const LogoutEntity answer = LogoutEntity::fromJson(result.object());
            if (answer.status.value_or(0) != 1) {
                const QString message = answer.message.value_or(QString());
                toast = message.isEmpty() ? QStringLiteral("Unknown error") : message;
            }
        } catch (const std::exception& error) {
            const QString text = QString::fromUtf8(error.what());
            AppLogger::e(QStringLiteral("Error during logout"), text);
            toast = kServerNotTold + QStringLiteral(": ") + text;
        }
    }

    co_await endLocalSession();
    if (toast.has_value()) {
        ModernToast::showError(*toast);
    }
    if (self) {
        self->isLoading.set(false);
    }
}

} // namespace corvane
