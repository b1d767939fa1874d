#include "corvane/screens/register/login_otp_controller.h"

#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/resend_mobile_otp_entity.h"
#include "corvane/models/entity/verify_phone_otp_entity.h"
#include "corvane/screens/register/sign_in_request.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/site_settings_helper.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/json/json.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"

#include <QWidget>

#include <stdexcept>

namespace corvane {

namespace {

using platform::json::toJsonString;

// Where a verified user goes next.
struct NextStep {
    enum class Kind { None, Push, ReplaceAll };
    Kind kind = Kind::None;
    QString route;
};

NextStep nextStepFor(qint64 registerStep, const std::optional<QString>& loginType) {
    if (registerStep == 1)
        return {NextStep::Kind::Push, QStringLiteral("/garageemail")};
    if (registerStep == 2)
        return {NextStep::Kind::Push, QStringLiteral("/selection")};
    const QString type = loginType.value_or(QString());
    const QString route = SignInSupport::firstRouteForLoginType(type);
    if (!route.isEmpty())
        return {NextStep::Kind::ReplaceAll, route};
    if (!type.trimmed().isEmpty())
        AppLogger::e(QStringLiteral("No navigation defined for loginType '%1'").arg(type));
    else
        AppLogger::e(QStringLiteral("Invalid registerStep or loginType."));
    return {};
}

void go(const NextStep& next) {
    switch (next.kind) {
    case NextStep::Kind::Push:
        platform::async::fireAndForget(AppNavigation::toNamed(next.route));
        break;
    case NextStep::Kind::ReplaceAll:
        if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
            navigator->replaceAllNamed(next.route);
        break;
    case NextStep::Kind::None:
        break;
    }
}

} // namespace

LoginOtpController::LoginOtpController() = default;
LoginOtpController::~LoginOtpController() = default;

QCoro::Task<> LoginOtpController::verifyPhoneOtp(QString mobile, QString countryCode, QString otp,
                                                 QString userId) {
    // One check at a time: the fourth digit, the button and an SMS fill may all ask.
    if (isLoading.get())
        co_return;
    if (!validateFields())
        co_return;
    isLoading.set(true);
    const platform::async::Guard alive(this);
    QCoro::Task<std::optional<QString>> deviceToken = SignInSupport::deviceToken();
    const std::optional<QString> token = co_await std::move(deviceToken);
    if (!alive)
        co_return;
    if (!token)
        AppLogger::d(
            QStringLiteral("FCM token fetch failed during OTP verify: no token from this device"));
    QString referralCode;
    try {
        referralCode = Constants::prefs().getString(Constants::kReferralCode).value_or(QString());
    } catch (...) {
        SignInRequest::showFailure(SignInScreen());
        isLoading.set(false);
        co_return;
    }

    SignInCall call;
    call.endpoint = QStringLiteral("verifyphone");
    call.body["phoneno"] = toJsonString(mobile);
    call.body["countryCode"] = toJsonString(countryCode);
    call.body["otp"] = toJsonString(otp);
    call.body["user_id"] = toJsonString(userId);
    call.body["fcm_token"] = toJsonString(token.value_or(QString()));
    if (!referralCode.isEmpty())
        call.body["referral_code"] = toJsonString(referralCode);
    call.refusal = QStringLiteral("Verification failed.");
    // The session is stored before success is shown: when the credential store refuses the
    // token, no success is shown and the referral code is kept for the next try.
    call.announceSuccess = false;
    call.judge = [](const platform::json::JsonObject& answer) {
        const VerifyPhoneOtpEntity entity = VerifyPhoneOtpEntity::fromJson(answer);
        const qint64 step = entity.registerStep.value_or(0);
        const bool accepted = entity.status == 1 && step >= 1 && step <= 4;
        // Without the user record there is no session to store: fail before anything is
        // shown or the referral code is used up.
        if (accepted && !entity.userData)
            throw std::runtime_error("The verification answer has no user_data");
        return SignInVerdict{accepted, entity.message};
    };
    auto sending = SignInRequest::send(this, std::move(call));
    const SignInOutcome outcome = co_await std::move(sending);
    if (outcome.ownerGone)
        co_return;

    NextStep next;
    if (outcome.accepted) {
        try {
            const VerifyPhoneOtpEntity entity = VerifyPhoneOtpEntity::fromJson(*outcome.accepted);
            const VerifyPhoneOtpUserData& user = *entity.userData;
            QCoro::Task<> save =
                saveAccessToken(user.userToken, user.id, user.verifySms, user.verifyEmail,
                                user.categoryId, entity.loginType, user.countryCode);
            co_await std::move(save);
            if (!alive)
                co_return;
            const QString message = SignInSupport::trimmedOr(entity.message, QString());
            if (!message.isEmpty())
                ModernToast::showSuccess(message);
            if (!referralCode.isEmpty())
                Constants::prefs().remove(Constants::kReferralCode);
            QCoro::Task<> settings = SiteSettingsHelper::refresh();
            co_await std::move(settings);
            if (!alive)
                co_return;
            clearAllFields();
            resetTypingStates();
            resetErrorStates();
            next = nextStepFor(entity.registerStep.value_or(0), entity.loginType);
        } catch (...) {
            if (!alive)
                co_return;
            SignInRequest::showFailure(SignInScreen());
        }
    }
    isLoading.set(false);
    go(next);
}

QCoro::Task<> LoginOtpController::resendOtp(QWidget* context, QString mobile, QString countryCode,
                                            QString userId) {
    SignInCall call;
    call.endpoint = QStringLiteral("step1_resendotp");
    call.body["phoneno"] = toJsonString(mobile);
    call.body["countryCode"] = toJsonString(countryCode);
    call.body["user_id"] = toJsonString(userId);
    call.screen = SignInScreen(context);
    call.refusal = QStringLiteral("Failed to resend OTP.");
    call.judge = &SignInRequest::statusOneOf<ResendMobileOtpEntity>;
    auto resending = resendCode(std::move(call));
    co_await std::move(resending);
}

QCoro::Task<> LoginOtpController::saveAccessToken(
    std::optional<QString> token, std::optional<qint64> userId, std::optional<qint64> verifySms,
    std::optional<qint64> verifyEmail, std::optional<qint64> categoryId,
    std::optional<QString> loginType, std::optional<QString> countryCode) {
    QCoro::Task<> write = Constants::writeAccessToken(token.value_or(QString()));
    co_await std::move(write);
    SignInSupport::startAccount(userId.value_or(0));
    auto& prefs = Constants::prefs();
    prefs.setBool(Constants::kIsLoggedIn, true);
    prefs.setInt(Constants::kVerifySms, verifySms.value_or(0));
    prefs.setInt(Constants::kVerifyEmail, verifyEmail.value_or(0));
    prefs.setInt(Constants::kSelectedCategoryId, categoryId.value_or(0));
    const QString code = countryCode.value_or(QString());
    if (!code.isEmpty())
        prefs.setString(Constants::kCountryCode, code);
    Session::setLoginType(SignInSupport::normalizedLoginType(loginType.value_or(QString())));
}

} // namespace corvane
