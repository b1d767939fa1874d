// The e-mail code screen of sign-up, pushed by the e-mail step with the user name and the
// address as typed. The 4-digit code from the e-mail is checked through "verifyemail".
#pragma once

#include "platform/ui/controller_page.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvane {

class EmailOtpController;
class OtpCodePanel;

class EmailOtp final : public platform::ui::ControllerPage<EmailOtpController> {
    Q_OBJECT
public:
    // The name the screen is pushed under.
    static const QString routeName;

    EmailOtp(QString username, QString email, QWidget* parent = nullptr);
    ~EmailOtp() override;

    [[nodiscard]] OtpCodePanel* panel() const { return panel_; }
    [[nodiscard]] const QString& username() const { return username_; }
    [[nodiscard]] const QString& email() const { return email_; }

private:
    QString username_;
    QString email_;
    OtpCodePanel* panel_ = nullptr;
};

} // namespace corvane
