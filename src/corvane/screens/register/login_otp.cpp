#include "corvane/screens/register/login_otp.h"

#include "corvane/screens/register/login_otp_controller.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/screens/register/sms_consent_helper.h"
#include "corvane/utils/app_navigation.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

const QString LoginOtp::routeName = QStringLiteral("LoginOtp");

LoginOtp::LoginOtp(QString userId, QString countryCode, QString mobile, QWidget* parent)
    : ControllerPage(SignInSupport::signInController<LoginOtpController>(), parent)
    , userId_(std::move(userId))
    , countryCode_(std::move(countryCode))
    , mobile_(std::move(mobile)) {
    setObjectName(QStringLiteral("loginOtpScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    OtpCodePanel::Texts texts;
    texts.icon = QStringLiteral("lock");
    texts.text =
        QStringLiteral("Enter the OTP sent to\n") + countryCode_ + QLatin1Char(' ') + mobile_;
    texts.changePrompt = QStringLiteral("Wrong number? ");
    panel_ = new OtpCodePanel(sharedController(), texts, this);
    layout->addWidget(panel_);

    // The controller outlives this screen when the route is gone; the tasks guard themselves.
    const std::shared_ptr<LoginOtpController> controller = sharedController();
    const QString id = userId_;
    const QString code = countryCode_;
    const QString number = mobile_;
    panel_->setOnVerify([controller, id, code, number](const QString& otp) {
        platform::async::fireAndForget(controller->verifyPhoneOtp(number, code, otp, id));
    });
    panel_->setOnResend([this, controller, id, code, number] {
        platform::async::fireAndForget(controller->resendOtp(this, number, code, id));
    });
    panel_->setOnChange([] { AppNavigation::back(); });

    // After the first frame: fill the code from the SMS where the platform can.
    QPointer<TextEditingController> otp(&controller->otpController);
    platform::async::afterNextFrame(
        this, [otp] { platform::async::fireAndForget(SmsConsentHelper::getSmsCode(otp)); });
}

LoginOtp::~LoginOtp() {
    SmsConsentHelper::cleanupSmsListeners();
}

} // namespace corvane
