// The e-mail code step of sign-up: "verifyemail" checks the code, stores the user's details and
// always goes on to the business type selection; "step2_resendotp" sends a new code.
#pragma once

#include "corvane/screens/register/otp_code_controller.h"

#include <QString>

#include <qcoro/qcorotask.h>

class QWidget;

namespace corvane {

class EmailOtpController final : public OtpCodeController {
    Q_OBJECT
public:
    EmailOtpController();
    ~EmailOtpController() override;

    // Checks the entered code for the name and address as they were typed. Does nothing while
    // a check is already running. Nothing is shown or stored when `context` is gone by the time
    // the answer comes (null: the navigator's current screen).
    QCoro::Task<> verifyEmailOtp(QWidget* context, QString username, QString email);
    QCoro::Task<> resendOtpEmail(QString username, QString email);
    // Writes username, country_code (also when empty), phone_number, email and verify_email, in
    // this order.
    void saveUserData(const QString& countryCode, const QString& email, const QString& phoneNumber,
                      const QString& username, qint64 verifyEmail);
};

} // namespace corvane
