#include "corvane/screens/register/login_controller.h"

#include "corvane/core/constants.h"
#include "corvane/models/entity/login_entity.h"
#include "corvane/screens/register/login_otp.h"
#include "corvane/screens/register/sign_in_request.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/mobile_validator.h"
#include "corvane/widget/controllers/referral_controller.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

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
    SignInSupport::startAccount(userId);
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

    const QString mobile = mobileController.text();
    const QString countryCode = callingCode();
    SignInCall call;
    call.endpoint = QStringLiteral("step1");
    call.body["phoneno"] = toJsonString(mobile);
    call.body["countryCode"] = toJsonString(countryCode);
    const QString referrer = referralController->referrerCode.get();
    if (!referrer.isEmpty())
        call.body["referral_code"] = toJsonString(referrer);
    const SignInScreen screen(context);
    call.screen = screen;
    call.refusal = QStringLiteral("Login failed.");
    call.judge = &SignInRequest::statusOneOf<LoginEntity>;
    auto sending = SignInRequest::send(this, std::move(call));
    const SignInOutcome outcome = co_await std::move(sending);
    if (outcome.ownerGone)
        co_return;
    if (outcome.accepted) {
        try {
            clearAllFields();
            resetErrorStates();
            const qint64 userId = LoginEntity::fromJson(*outcome.accepted).userId.value_or(0);
            saveAccessToken(userId);
            pushCodeScreen(QString::number(userId), countryCode, mobile);
        } catch (...) {
            SignInRequest::showFailure(screen);
        }
    }
    isLoading.set(false);
}

} // namespace corvane
