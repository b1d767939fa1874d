// The route "/garageemail": the e-mail step of sign-up. The user gives a user name and an
// e-mail address and presses "Send OTP" to receive a code by e-mail.
#pragma once

#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QLabel;

namespace corvane {

class BorderTextField;
class EmailController;
class NormalButton;
class ShakeWidget;
class SignInFormColumn;

class Email final : public platform::ui::ControllerPage<EmailController> {
    Q_OBJECT
public:
    static constexpr int gapReserve = 555;

    explicit Email(QWidget* parent = nullptr);
    ~Email() override;

    [[nodiscard]] BorderTextField* usernameField() const { return usernameField_; }
    [[nodiscard]] BorderTextField* emailField() const { return emailField_; }
    [[nodiscard]] NormalButton* sendButton() const { return sendButton_; }
    [[nodiscard]] QLabel* backLink() const { return backLink_; }
    [[nodiscard]] SignInFormColumn* column() const { return column_; }

    // What "Send OTP" does: validates with the shake feedback, then sends "step2".
    QCoro::Task<> onSendPressed();
    // "Back to login": back when there is a screen below, else "/login" alone.
    static void backToLogin();

private:
    void refreshFields();

    SignInFormColumn* column_ = nullptr;
    BorderTextField* usernameField_ = nullptr;
    BorderTextField* emailField_ = nullptr;
    NormalButton* sendButton_ = nullptr;
    ShakeWidget* shake_ = nullptr;
    QLabel* backLink_ = nullptr;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
