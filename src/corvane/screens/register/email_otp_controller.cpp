/*
 * Has the server check the entered code or send a new one. verifyEmailOtp keeps isLoading up for
 * the request and the storing of its answer; an accepted answer is parsed and saved to the
 * preferences, and then "/selection" replaces the whole screen stack. resendOtpEmail only prepares
 * its call and leaves the sending to resendCode. Both read the stored user id first and stop with
 * a failure message if that throws.
 */
#include "corvane/screens/register/email_otp_controller.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/email_resend_otp_entity.h"
#include "corvane/models/entity/email_verified_entity.h"
#include "corvane/screens/register/sign_in_request.h"
#include "corvane/screens/register/sign_in_support.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

#include <QWidget>

namespace corvane {

namespace {

using platform::json::toJsonString;

} // namespace

EmailOtpController::EmailOtpController() = default;
EmailOtpController::~EmailOtpController() = default;

// Both strings are taken by value, so the coroutine owns them across the wait whatever becomes of
// the caller's.
QCoro::Task<> EmailOtpController::verifyEmailOtp(QWidget* context, QString username,
                                                 QString email) {
    // One check at a time: the fourth digit and the button may both ask.
    if (isLoading.get())
        co_return;
    if (!validateFields())
        co_return;
    isLoading.set(true);
    const SignInScreen screen(context);
    std::optional<qint64> userId;
    try {
        if (const qint64 stored = Session::userId(); stored > 0)
            userId = stored;
    } catch (...) {
        SignInRequest::showFailure(screen);
        isLoading.set(false);
        co_return;
    }
    SignInCall call;
    call.endpoint = QStringLiteral("verifyemail");
    // Here the id goes as a number and is left out when there is none: a stored 42 goes as 42,
    // while 0 or less leaves the key out. The resend call sends text instead, empty when there is
    // no id.
    if (userId)
        call.body["user_id"] = *userId;
    call.body["username"] = toJsonString(username);
    call.body["email"] = toJsonString(email);
    call.body["otp"] = toJsonString(otpController.text());
    call.screen = screen;
    call.refusal = QStringLiteral("Verification failed.");
    call.judge = &SignInRequest::statusOneOf<EmailVerifiedEntity>;
    auto sending = SignInRequest::send(this, std::move(call));
    const SignInOutcome outcome = co_await std::move(sending);
    // isLoading belongs to this controller, so it is left alone once the owner is gone.
    if (outcome.ownerGone)
        co_return;
    bool toSelection = false;
    if (outcome.accepted) {
        // Reading the answer or storing it may throw. The failure is then shown, toSelection stays
        // false and the user remains on the code screen.
        try {
            const EmailVerifiedEntity entity = EmailVerifiedEntity::fromJson(*outcome.accepted);
            // Only step 2 drops the login type and the category stored earlier; with another step
            // they stay as they are.
            if (entity.registerStep == 2) {
                Session::clearLoginType();
                Constants::prefs().remove(Constants::kSelectedCategoryId);
                AppLogger::d(QStringLiteral(
                    "Email verified with register_step=2, cleared login_type and categoryId"));
            }
            // An accepted answer without a user is no failure: country code and phone number are
            // stored empty and verify_email as 0. The name and the address come from the call's
            // arguments, not from the answer.
            const EmailVerifiedUser user = entity.user.value_or(EmailVerifiedUser{});
            saveUserData(user.countryCode.value_or(QString()), email,
                         user.phoneno.value_or(QString()), username, user.verifyEmail.value_or(0));
            clearAllFields();
            resetTypingStates();
            resetErrorStates();
            toSelection = true;
        } catch (...) {
            SignInRequest::showFailure(screen);
        }
    }
    isLoading.set(false);
    // Replacing the stack can take the screen and this controller with it, so it waits until
    // isLoading is lowered and no member is used after it.
    if (toSelection) {
        if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
            navigator->replaceAllNamed(QStringLiteral("/selection"));
    }
}

QCoro::Task<> EmailOtpController::resendOtpEmail(QString username, QString email) {
    SignInCall call;
    std::optional<qint64> userId;
    try {
        if (const qint64 stored = Session::userId(); stored > 0)
            userId = stored;
    } catch (...) {
        // isLoading has not been raised by this method, so there is nothing to lower before
        // leaving.
        SignInRequest::showFailure(SignInScreen::current());
        co_return;
    }
    call.endpoint = QStringLiteral("step2_resendotp");
    call.body["user_id"] = toJsonString(userId ? QString::number(*userId) : QString());
    call.body["username"] = toJsonString(username);
    call.body["email"] = toJsonString(email);
    call.screen = SignInScreen::current();
    call.refusal = QStringLiteral("Failed to resend OTP.");
    call.judge = &SignInRequest::statusOneOf<EmailResendOtpEntity>;
    auto resending = resendCode(std::move(call));
    co_await std::move(resending);
}

void EmailOtpController::saveUserData(const QString& countryCode, const QString& email,
                                      const QString& phoneNumber, const QString& username,
                                      qint64 verifyEmail) {
    // All five keys are written each time, even with an empty text or 0, so no value of an earlier
    // sign-up lingers among them.
    auto& prefs = Constants::prefs();
    prefs.setString(Constants::kUsername, username);
    prefs.setString(Constants::kCountryCode, countryCode);
    prefs.setString(Constants::kPhoneNumber, phoneNumber);
    prefs.setString(Constants::kEmail, email);
    prefs.setInt(Constants::kVerifyEmail, verifyEmail);
}

} // namespace corvane
