// The phone code step of sign-in: "verifyphone" checks the code, stores the session and sends
// the user on by the registration step the server reports; "step1_resendotp" sends a new code.
#pragma once

#include "corvane/screens/register/otp_code_controller.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class LoginOtpController final : public OtpCodeController {
    Q_OBJECT
public:
    LoginOtpController();
    ~LoginOtpController() override;

    // Checks the code. Does nothing while a check is already running, so the fourth digit,
    // the button and an SMS fill never send the same code twice.
    QCoro::Task<> verifyPhoneOtp(QString mobile, QString countryCode, QString otp, QString userId);
    // Asks for a new code; a success restarts the countdown. Nothing is shown when `context`
    // is gone by the time the answer comes (null: the navigator's current screen).
    QCoro::Task<> resendOtp(QWidget* context, QString mobile, QString countryCode, QString userId);
    // Writes the session in this order: the token (secure store), user_id, is_logged_in,
    // verify_sms, verify_email, selectedCategoryId, country_code (when not empty) and
    // selectedLoginType (trimmed, lower case). Absent numbers are stored as 0.
    QCoro::Task<> saveAccessToken(std::optional<QString> token, std::optional<qint64> userId,
                                  std::optional<qint64> verifySms,
                                  std::optional<qint64> verifyEmail,
                                  std::optional<qint64> categoryId,
                                  std::optional<QString> loginType,
                                  std::optional<QString> countryCode);
};

} // namespace corvane
