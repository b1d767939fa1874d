/*
 * Shows an OtpCodePanel with the texts for the e-mail case and connects its three actions. Verify
 * and resend go to EmailOtpController with the name and address given at construction; change goes
 * one screen back.
 */
#include "corvane/screens/register/email_otp.h"

#include "corvane/screens/register/email_otp_controller.h"
#include "corvane/screens/register/otp_code_panel.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/app_navigation.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QVBoxLayout>

namespace corvane {

const QString EmailOtp::routeName = QStringLiteral("EmailOtp");

EmailOtp::EmailOtp(QString username, QString email, QWidget* parent)
    : ControllerPage(SignInSupport::signInController<EmailOtpController>(), parent)
    , username_(std::move(username))
    , email_(std::move(email)) {
    setObjectName(QStringLiteral("emailOtpScreen"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    OtpCodePanel::Texts texts;
    texts.icon = QStringLiteral("mark_email_read");
    // Reads the member, as the parameter of the constructor has been moved from by now.
    texts.text = QStringLiteral("Enter the OTP sent to\n") + email_;
    texts.changePrompt = QStringLiteral("Wrong email? ");
    panel_ = new OtpCodePanel(sharedController(), texts, this);
    layout->addWidget(panel_);

    const std::shared_ptr<EmailOtpController> controller = sharedController();
    const QString name = username_;
    const QString address = email_;
    // The code handed in is ignored, because verifyEmailOtp reads it from the controller's own
    // text. The handlers hold a share of the controller and copies of both strings, so they need
    // no member of the screen for them.
    panel_->setOnVerify([this, controller, name, address](const QString&) {
        platform::async::fireAndForget(controller->verifyEmailOtp(this, name, address));
    });
    panel_->setOnResend([controller, name, address] {
        platform::async::fireAndForget(controller->resendOtpEmail(name, address));
    });
    panel_->setOnChange([] { AppNavigation::back(); });
}

EmailOtp::~EmailOtp() = default;

} // namespace corvane
