#include "corvane/screens/register/login_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/models/entity/login_entity.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/constants.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/referral_controller.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QWidget>

namespace corvane {

namespace {

using platform::json::toJsonString;

void pushCodeScreen(const QString& userId, const QString& countryCode, const QString& mobile) {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr)
        return;
    navigator->push(
        [userId, countryCode, mobile](const platform::nav::RouteSettings&) -> QWidget* {
            return new LoginOtp(userId, countryCode, mobile);
        },
        LoginOtp::routeName);
}

} // namespace

LoginController::LoginController()
    : referralController(platform::state::Registry::instance().put<ReferralController>(
          [] { return std::make_shared<ReferralController>(); })) {}
LoginController::~LoginController() = default;

void LoginController::validateMobile() {
    const ValidationResult result =
        MobileValidator::validateMobile(mobileController.text().trimmed(), selectedCountry.get());
    mobileError.set(!result.isValid);
    mobileValid.set(result.isValid);
    mobileErrorText.set(result.errorMessage.value_or(QString()));
}

void LoginController::onMobileTyped() {
    if (mobileError.get()) {
        validateMobile();
        return;
    }
    const ValidationResult result =
        MobileValidator::validateMobile(mobileController.text().trimmed(), selectedCountry.get());
    mobileValid.set(result.isValid);
}

void LoginController::onMobileFieldLeft() {
    if (!mobileController.text().trimmed().isEmpty())
        validateMobile();
}

bool LoginController::validateFields() {
    SignInSupport::dismissKeyboard();
    validateMobile();
    return !mobileError.get();
}

std::optional<int> LoginController::getExpectedMobileLength() const {
    return MobileValidator::getExpectedLength(selectedCountry.get());
}

QString LoginController::callingCode() const {
    return selectedCountry.get() ? selectedCountry.get()->callingCode : QString();
}

void LoginController::saveAccessToken(qint64 userId) {
    Constants::prefs().setInt(Constants::kUserId, userId);
    Constants::prefs().setBool(Constants::kIsLoggedIn, true);
}

void LoginController::resetErrorStates() {
    mobileError.set(false);
    mobileValid.set(false);
    mobileErrorText.set(QString());
}

void LoginController::clearAllFields() {
    resetErrorStates();
}

QCoro::Task<> LoginController::login(QWidget* context) {
    if (!validateFields())
        co_return;
    if (isLoading.get())
        co_return;
    isLoading.set(true);

    const platform::async::Guard alive(this);
    const bool hasContext = context != nullptr;
    const QPointer<QWidget> screen(context);
    const auto mounted = [&] { return !hasContext || !screen.isNull(); };

    const QString mobile = mobileController.text();
    const QString countryCode = callingCode();
    try {
        const HeaderMap headers = co_await buildHeaders();
        if (!alive)
            co_return;
        boost::json::object body;
        body["phoneno"] = toJsonString(mobile);
        body["countryCode"] = toJsonString(countryCode);
        const QString referrer = referralController->referrerCode.get();
        if (!referrer.isEmpty())
            body["referral_code"] = toJsonString(referrer);
        ApiHelper::RequestOptions options;
        options.body = std::move(body);
        options.headers = headers;
        const ApiResponse answer = co_await ApiHelper::request(
            QStringLiteral("POST"), SignInSupport::apiUrl(QStringLiteral("step1")), options);
        if (!alive)
            co_return;
        if (!mounted()) {
            isLoading.set(false);
            co_return;
        }
        if (answer.statusCode == 200) {
            const LoginEntity entity =
                LoginEntity::fromJson(platform::json::parseJsonObject(answer.bodyBytes));
            if (entity.status == 1) {
                const QString message = SignInSupport::trimmedOr(entity.message, QString());
                if (!message.isEmpty())
                    ModernToast::showSuccess(message, screen);
                clearAllFields();
                resetErrorStates();
                const qint64 userId = entity.userId.value_or(0);
                saveAccessToken(userId);
                pushCodeScreen(QString::number(userId), countryCode, mobile);
            } else {
                ModernToast::showError(
                    SignInSupport::trimmedOr(entity.message, QStringLiteral("Login failed.")),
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
        if (mounted())
            ModernToast::showError(QStringLiteral("An error occurred. Please try again."), screen);
    }
    isLoading.set(false);
}

} // namespace corvane
