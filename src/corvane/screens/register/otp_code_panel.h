// The body both code screens show (phone and e-mail): the badge and text, the four code boxes,
// the feedback line ("Please enter a valid OTP" / "OTP looks good!"), the resend line with its
// countdown, the "Verify OTP" button and the line that goes back to change the number or
// address. A fourth character starts the check at once, without the button.
#pragma once

#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <vector>

class QLabel;

namespace corvane {

class CustomOtpInput;
class NormalButton;
class OtpCodeController;
class ShakeWidget;
class SignInFormColumn;

class OtpCodePanel final : public platform::ui::ControllerPage<OtpCodeController> {
    Q_OBJECT
public:
    static constexpr int gapReserve = 520;

    struct Texts {
        QString icon;         // Material icon of the badge
        QString text;         // under the title
        QString changePrompt; // "Wrong number? "
    };

    OtpCodePanel(std::shared_ptr<OtpCodeController> controller, const Texts& texts,
                 QWidget* parent = nullptr);
    ~OtpCodePanel() override;

    // The check of the code (typed fourth character, or the button after its validation).
    void setOnVerify(std::function<void(const QString& code)> onVerify);
    void setOnResend(std::function<void()> onResend);
    void setOnChange(std::function<void()> onChange);

    // What "Verify OTP" does.
    QCoro::Task<> onVerifyPressed();

    [[nodiscard]] CustomOtpInput* codeInput() const { return codeInput_; }
    [[nodiscard]] QLabel* feedbackLabel() const { return feedback_; }
    [[nodiscard]] QLabel* resendLabel() const { return resend_; }
    [[nodiscard]] NormalButton* verifyButton() const { return verifyButton_; }
    [[nodiscard]] QLabel* changeLink() const { return changeLink_; }
    [[nodiscard]] SignInFormColumn* column() const { return column_; }

private:
    void handleCodeChanged(const QString& code);
    void refreshFeedback();
    void refreshResend();

    std::function<void(const QString&)> onVerify_;
    std::function<void()> onResend_;
    std::function<void()> onChange_;
    SignInFormColumn* column_ = nullptr;
    CustomOtpInput* codeInput_ = nullptr;
    QLabel* feedback_ = nullptr;
    QLabel* resend_ = nullptr;
    NormalButton* verifyButton_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QLabel* changeLink_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
