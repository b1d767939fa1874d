// The route "/login": the phone number step of sign-in. The user picks a country (India by
// default), types a mobile number and presses "Send OTP".
#pragma once

#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QLabel;

namespace corvane {

class BorderMobileTextField;
class LoginController;
class NormalButton;
class ShakeWidget;
class SignInFormColumn;

class Login final : public platform::ui::ControllerPage<LoginController> {
    Q_OBJECT
public:
    // Height kept for the fixed parts of the screen when sizing the flexible gap.
    static constexpr int gapReserve = 520;

    explicit Login(QWidget* parent = nullptr);
    ~Login() override;

    [[nodiscard]] BorderMobileTextField* mobileField() const { return mobileField_; }
    [[nodiscard]] NormalButton* sendButton() const { return sendButton_; }
    [[nodiscard]] QLabel* errorLabel() const { return errorLabel_; }
    [[nodiscard]] QLabel* termsLink() const { return termsLink_; }
    [[nodiscard]] SignInFormColumn* column() const { return column_; }

    // What "Send OTP" does: validates with the shake feedback, then sends "step1".
    QCoro::Task<> onSendPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refreshField();
    void refreshError();

    SignInFormColumn* column_ = nullptr;
    BorderMobileTextField* mobileField_ = nullptr;
    QLabel* errorLabel_ = nullptr;
    NormalButton* sendButton_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QLabel* termsLink_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
