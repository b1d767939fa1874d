#include "corvane/screens/register/email_otp_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/models/entity/email_resend_otp_entity.h"
#include "corvane/models/entity/email_verified_entity.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/constants.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

#include <QPointer>
#include <QWidget>

namespace corvane {

namespace {

using platform::json::toJsonString;

QWidget* currentScreen() {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    return navigator != nullptr ? navigator->currentPage() : nullptr;
}

} // namespace

EmailOtpController::EmailOtpController() = default;
EmailOtpController::~EmailOtpController() = default;

QCoro::Task<> EmailOtpController::verifyEmailOtp(QWidget* context, QString username,
                                                 QString email) {
    // One check at a time: the fourth digit and the button may both ask.
    if (isLoading.get())
        co_return;
    if (!validateFields())
        co_return;
    isLoading.set(true);
    const platform::async::Guard alive(this);
    const bool hasContext = context != nullptr;
    const QPointer<QWidget> screen(context);
    const auto mounted = [&] { return !hasContext || !screen.isNull(); };
    const QString otp = otpController.text();
    bool toSelection = false;
    try {
        const std::optional<qint64> userId = Constants::prefs().getInt(Constants::kUserId);
        const HeaderMap headers = co_await buildHeaders();
        if (!alive)
            co_return;
        boost::json::object body;
        if (userId)
            body["user_id"] = *userId;
        body["username"] = toJsonString(username);
        body["email"] = toJsonString(email);
        body["otp"] = toJsonString(otp);
        ApiHelper::RequestOptions options;
        options.body = std::move(body);
        options.headers = headers;
        const ApiResponse answer = co_await ApiHelper::request(
            QStringLiteral("POST"), SignInSupport::apiUrl(QStringLiteral("verifyemail")), options);
        if (!alive)
            co_return;
        if (!mounted()) {
            isLoading.set(false);
            co_return;
        }
        if (answer.statusCode == 200) {
            const EmailVerifiedEntity entity =
                EmailVerifiedEntity::fromJson(platform::json::parseJsonObject(answer.bodyBytes));
            if (entity.status == 1) {
                const QString message = SignInSupport::trimmedOr(entity.message, QString());
                if (!message.isEmpty())
                    ModernToast::showSuccess(message, screen);
                if (entity.registerStep == 2) {
                    Constants::prefs().remove(Constants::kSelectedLoginType);
                    Constants::prefs().remove(Constants::kSelectedCategoryId);
                    AppLogger::d(QStringLiteral(
                        "Email verified with register_step=2, cleared login_type and categoryId"));
                }
                const EmailVerifiedUser user = entity.user.value_or(EmailVerifiedUser{});
                saveUserData(user.countryCode.value_or(QString()), email,
                             user.phoneno.value_or(QString()), username,
                             user.verifyEmail.value_or(0));
                clearAllFields();
                resetTypingStates();
                resetErrorStates();
                toSelection = true;
            } else {
                ModernToast::showError(SignInSupport::trimmedOr(
                                           entity.message, QStringLiteral("Verification failed.")),
                                       screen);
            }
        } else {
            ModernToast::showError(QStringLiteral("Server error: %1").arg(answer.statusCode),
                                   screen);
        }
    } catch (...) {
        if (!alive)
            co_return;
        AppLogger::e(QStringLiteral("Error: ") +
                     SignInSupport::errorText(std::current_exception()));
        ModernToast::showError(QStringLiteral("An error occurred. Please try again."), screen);
    }
    isLoading.set(false);
    if (toSelection) {
        if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
            navigator->replaceAllNamed(QStringLiteral("/selection"));
    }
}

QCoro::Task<> EmailOtpController::resendOtpEmail(QString username, QString email) {
    SignInSupport::dismissKeyboard();
    const platform::async::Guard alive(this);
    const QPointer<QWidget> screen(currentScreen());
    const bool hasScreen = !screen.isNull();
    const auto mounted = [&] { return !hasScreen || !screen.isNull(); };
    try {
        const std::optional<qint64> userId = Constants::prefs().getInt(Constants::kUserId);
        const HeaderMap headers = co_await buildHeaders();
        if (!alive)
            co_return;
        boost::json::object body;
        body["user_id"] = toJsonString(userId ? QString::number(*userId) : QString());
        body["username"] = toJsonString(username);
        body["email"] = toJsonString(email);
        ApiHelper::RequestOptions options;
        options.body = std::move(body);
        options.headers = headers;
        const ApiResponse answer = co_await ApiHelper::request(
            QStringLiteral("POST"), SignInSupport::apiUrl(QStringLiteral("step2_resendotp")),
            options);
        if (!alive || !mounted())
            co_return;
        if (answer.statusCode == 200) {
            const EmailResendOtpEntity entity =
                EmailResendOtpEntity::fromJson(platform::json::parseJsonObject(answer.bodyBytes));
            if (entity.status == 1) {
                const QString message = SignInSupport::trimmedOr(entity.message, QString());
                if (!message.isEmpty())
                    ModernToast::showSuccess(message, screen);
                startResendOtpTimer();
            } else {
                ModernToast::showError(SignInSupport::trimmedOr(
                                           entity.message, QStringLiteral("Failed to resend OTP.")),
                                       screen);
            }
        } else {
            ModernToast::showError(QStringLiteral("Server error: %1").arg(answer.statusCode),
                                   screen);
        }
    } catch (...) {
        if (!alive || !mounted())
            co_return;
        AppLogger::e(QStringLiteral("Error: ") +
                     SignInSupport::errorText(std::current_exception()));
        ModernToast::showError(QStringLiteral("An error occurred. Please try again."), screen);
    }
}

void EmailOtpController::saveUserData(const QString& countryCode, const QString& email,
                                      const QString& phoneNumber, const QString& username,
                                      qint64 verifyEmail) {
    auto& prefs = Constants::prefs();
    prefs.setString(Constants::kUsername, username);
    prefs.setString(Constants::kCountryCode, countryCode);
    prefs.setString(Constants::kPhoneNumber, phoneNumber);
    prefs.setString(Constants::kEmail, email);
    prefs.setInt(Constants::kVerifyEmail, verifyEmail);
}

} // namespace corvane
