#include "corvane/screens/register/otp_code_panel.h"

#include "corvane/screens/register/otp_code_controller.h"
#include "corvane/screens/register/sign_in_form_column.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_text_style.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_otp_input.h"
#include "corvane/widget/normal_button.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

const QColor kErrorRed = detail::argb(Shades::red500);
const QColor kValidGreen = detail::argb(Shades::emerald500);
const QColor kGreyText = detail::argb(Shades::gray500);

} // namespace

OtpCodePanel::OtpCodePanel(std::shared_ptr<OtpCodeController> codeController, const Texts& texts,
                           QWidget* parent)
    : ControllerPage(std::move(codeController), parent) {
    OtpCodeController* const controller = this->controller();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    column_ = new SignInFormColumn(this);
    layout->addWidget(column_);

    column_->addHeading(texts.icon, QStringLiteral("OTP Verification"), texts.text);
    column_->addFieldLabel(QStringLiteral("Enter OTP"));

    auto* inputRow = new QWidget;
    auto* inputLayout = new QHBoxLayout(inputRow);
    inputLayout->setContentsMargins(0, 0, 0, 0);
    codeInput_ = new CustomOtpInput(&controller->otpController, OtpCodeController::codeLength);
    codeInput_->setObjectName(QStringLiteral("otpCodeInput"));
    codeInput_->setOnChanged([this](const QString& code) { handleCodeChanged(code); });
    inputLayout->addWidget(codeInput_, 0, Qt::AlignLeft);
    inputLayout->addStretch(1);
    column_->addWidget(inputRow);
    column_->addSpacing(12);

    feedback_ = new QLabel;
    feedback_->setObjectName(QStringLiteral("otpFeedback"));
    feedback_->setFont(getAppTextStyle(kErrorRed, 500, 13).font);
    feedback_->setFixedHeight(18);
    column_->addWidget(feedback_);
    column_->addSpacing(12);

    resend_ = new QLabel;
    resend_->setObjectName(QStringLiteral("otpResend"));
    resend_->setTextFormat(Qt::RichText);
    resend_->setFont(getAppTextStyle(kGreyText, 500, 14).font);
    resend_->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    connect(resend_, &QLabel::linkActivated, this, [this](const QString&) {
        SignInSupport::dismissKeyboard();
        if (onResend_)
            onResend_();
    });
    column_->addWidget(resend_);

    column_->addFlexibleGap(gapReserve);

    verifyButton_ = new NormalButton(QStringLiteral("Verify OTP"), [this] {
        platform::async::fireAndForget(onVerifyPressed(), this);
    });
    verifyButton_->setObjectName(QStringLiteral("otpVerifyButton"));
    verifyButton_->setPadding(QMargins(0, 0, 0, 0));
    verifyButton_->setIsLoading(&controller->isLoading);
    shake_ = new ShakeWidget(verifyButton_);
    column_->addWidget(shake_);
    column_->addSpacing(20);

    changeLink_ = column_->addLinkLine(texts.changePrompt, QStringLiteral("Change"), [this] {
        SignInSupport::dismissKeyboard();
        if (onChange_)
            onChange_();
    });
    changeLink_->setObjectName(QStringLiteral("otpChangeLink"));

    // Enter anywhere in the form checks the code, as the button does; the boxes have the
    // focus whenever the screen shows.
    column_->setSubmitAction([this] { platform::async::fireAndForget(onVerifyPressed(), this); });
    column_->setInitialFocus(codeInput_);

    const auto onFeedback = [this](const auto&) { refreshFeedback(); };
    subscriptions_.push_back(controller->otpError.listen(onFeedback));
    subscriptions_.push_back(controller->otpTyping.listen(onFeedback));
    const auto onResendState = [this](const auto&) { refreshResend(); };
    subscriptions_.push_back(controller->canResend.listen(onResendState));
    subscriptions_.push_back(controller->resendCountdown.listen(onResendState));
    subscriptions_.push_back(
        controller->otpError.listen([this](const bool& error) { codeInput_->setHasError(error); }));
    codeInput_->setHasError(controller->otpError.get());
    refreshFeedback();
    refreshResend();
}

OtpCodePanel::~OtpCodePanel() = default;

void OtpCodePanel::setOnVerify(std::function<void(const QString&)> onVerify) {
    onVerify_ = std::move(onVerify);
}

void OtpCodePanel::setOnResend(std::function<void()> onResend) {
    onResend_ = std::move(onResend);
}

void OtpCodePanel::setOnChange(std::function<void()> onChange) {
    onChange_ = std::move(onChange);
}

void OtpCodePanel::handleCodeChanged(const QString& code) {
    controller()->otpTyping.set(true);
    refreshFeedback();
    if (code.size() == OtpCodeController::codeLength && onVerify_)
        onVerify_(code);
}

QCoro::Task<> OtpCodePanel::onVerifyPressed() {
    SignInSupport::dismissKeyboard();
    const platform::async::Guard alive(this);
    OtpCodeController* controller = this->controller();
    QCoro::Task<bool> validation = FormValidationUX::runValidation(
        this, shake_, std::function<bool()>([controller] { return controller->validateFields(); }));
    const bool valid = co_await std::move(validation);
    if (!valid || !alive)
        co_return;
    if (onVerify_)
        onVerify_(controller->otpController.text());
}

void OtpCodePanel::refreshFeedback() {
    const OtpCodeController* controller = this->controller();
    if (controller->otpError.get()) {
        feedback_->setText(QStringLiteral("Please enter a valid OTP"));
        feedback_->setStyleSheet(QStringLiteral("color: %1;").arg(kErrorRed.name()));
    } else if (controller->otpTyping.get() &&
               controller->otpController.text().size() == OtpCodeController::codeLength) {
        feedback_->setText(QStringLiteral("OTP looks good!"));
        feedback_->setStyleSheet(QStringLiteral("color: %1;").arg(kValidGreen.name()));
    } else {
        feedback_->clear();
    }
}

void OtpCodePanel::refreshResend() {
    const OtpCodeController* controller = this->controller();
    if (controller->canResend.get()) {
        resend_->setText(QStringLiteral("<a href=\"resend\" style=\"color: %1; font-weight: 600;"
                                        " text-decoration: none;\">Resend OTP</a>")
                             .arg(AppColors::redText.name()));
        resend_->setCursor(Qt::PointingHandCursor);
    } else {
        resend_->setText(QStringLiteral("<span style=\"color: %1;\">Resend OTP in %2s</span>")
                             .arg(kGreyText.name())
                             .arg(controller->resendCountdown.get()));
        resend_->unsetCursor();
    }
}

} // namespace corvane
