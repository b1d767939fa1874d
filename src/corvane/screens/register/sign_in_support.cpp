/*
 * Turns caught exceptions into log and user texts, hands the app over from one account to the
 * next, and finds the push token for the code check. The hand-over clears the old account's data
 * when the session or the registry points to another account, then opens the new one and stores
 * its id. The token lookup tries the stored value first and goes on to the push service only where
 * one is available.
 */
#include "corvane/screens/register/sign_in_support.h"

#include "corvane/api/api_exception.h"
#include "corvane/api/api_result.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/notification_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "platform/config/app_config.h"
#include "platform/json/model_type_error.h"
#include "platform/services/push_messaging.h"
#include "platform/services/service_errors.h"
#include "platform/services/services.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QWidget>

namespace corvane {

const QString SignInSupport::kGenericFailure =
    QStringLiteral("An error occurred. Please try again.");
const QString SignInSupport::kKeyringUnavailable = QStringLiteral(
    "The system keyring is not available, so this computer cannot keep you signed in. Start or "
    "unlock your keyring (a Secret Service provider such as GNOME Keyring) and try again.");

QString SignInSupport::errorText(const std::exception_ptr& error) {
    return ApiResult::errorText(error);
}

QString SignInSupport::failureMessage(const std::exception_ptr& error) {
    // An exception_ptr does not tell its type, so it is rethrown and sorted by the handlers. A
    // null pointer skips the rethrow, and any type but SecureStoreError falls through to the
    // generic text.
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const platform::services::SecureStoreError&) {
        return kKeyringUnavailable;
    } catch (...) {
    }
    return kGenericFailure;
}

QString SignInSupport::trimmedOr(const std::optional<QString>& text, const QString& fallback) {
    // "  Wrong code " gives "Wrong code"; "   " and an absent text both give the fallback, which
    // is returned as it is, untrimmed.
    const QString trimmed = text.value_or(QString()).trimmed();
    return trimmed.isEmpty() ? fallback : trimmed;
}

QString SignInSupport::normalizedLoginType(const QString& loginType) {
    return loginType.trimmed().toLower();
}

QString SignInSupport::firstRouteForLoginType(const QString& loginType) {
    return Session::firstRouteFor(normalizedLoginType(loginType));
}

void SignInSupport::startAccount(qint64 userId) {
    auto& registry = platform::state::Registry::instance();
    const QString open = registry.account();
    // Either sign is enough: the session's own test, or an account still open in the registry
    // under another tag. An empty registry account does not count as a change by itself. Both are
    // asked before the new id is stored below.
    if (Session::isAnotherAccount(userId) ||
        (!open.isEmpty() && open != LogoutCleanup::accountTag(userId))) {
        AppLogger::i(QStringLiteral("Another account signs in: the previous account's data goes"));
        // Runs before openAccount and setUserId, so the clean-up meets the registry as the
        // previous account left it and cannot take what the new one registers.
        LogoutCleanup::run(registry);
    }
    // What the account's screens register from now on goes with its logout.
    LogoutCleanup::openAccount(registry, userId);
    Session::setUserId(userId);
}

void SignInSupport::dismissKeyboard() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

QCoro::Task<std::optional<QString>> SignInSupport::deviceToken() {
    try {
        Constants::loadFcmToken();
        if (!Constants::fcmToken.isEmpty())
            co_return Constants::fcmToken;
        // A desktop without a push service gives no token however often it is asked: asking
        // would only hold the check back by the waits between attempts.
        if (!platform::services::Services::instance().pushMessaging().isAvailable())
            co_return std::nullopt;
    } catch (const std::exception& error) {
        // A failure while reading the stored token or looking up the service counts as having no
        // token; it leaves only a debug line.
        AppLogger::d(QStringLiteral("FCM token fetch failed during OTP verify: ") +
                     QString::fromUtf8(error.what()));
        co_return std::nullopt;
    }
    QCoro::Task<std::optional<QString>> ensure = ensureFcmToken(5);
    co_return co_await std::move(ensure);
}

} // namespace corvane
