// The phone code screen of sign-in, pushed by the phone number step with the user id, the
// country's calling code and the number as typed. The user enters the 4-digit code from the SMS
// (or the SMS fills it where the platform can) and is verified through "verifyphone".
#pragma once

#include "platform/ui/controller_page.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace corvane {

class LoginOtpController;
class OtpCodePanel;

class LoginOtp final : public platform::ui::ControllerPage<LoginOtpController> {
    Q_OBJECT
public:
    // The name the screen is pushed under.
    static const QString routeName;

    LoginOtp(QString userId, QString countryCode, QString mobile, QWidget* parent = nullptr);
    ~LoginOtp() override;

    [[nodiscard]] OtpCodePanel* panel() const { return panel_; }
    [[nodiscard]] const QString& userId() const { return userId_; }
    [[nodiscard]] const QString& countryCode() const { return countryCode_; }
    [[nodiscard]] const QString& mobile() const { return mobile_; }

private:
    QString userId_;
    QString countryCode_;
    QString mobile_;
    OtpCodePanel* panel_ = nullptr;
};

} // namespace corvane
