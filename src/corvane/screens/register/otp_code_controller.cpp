#include "corvane/screens/register/otp_code_controller.h"

#include "corvane/screens/register/sign_in_support.h"
#include "platform/async/clock.h"

namespace corvane {

OtpCodeController::OtpCodeController() = default;

OtpCodeController::~OtpCodeController() {
    resendTimer_.cancel();
}

void OtpCodeController::onInit() {
    startResendOtpTimer();
}

void OtpCodeController::onClose() {
    resendTimer_.cancel();
}

void OtpCodeController::startResendOtpTimer() {
    canResend.set(false);
    resendCountdown.set(resendSeconds);
    resendTimer_.cancel();
    resendTimer_ = platform::async::Clock::instance().callEvery(tickMs, this, [this] { tick(); });
}

void OtpCodeController::tick() {
    if (resendCountdown.get() < 1) {
        canResend.set(true);
        resendTimer_.cancel();
        return;
    }
    resendCountdown.set(resendCountdown.get() - 1);
}

QCoro::Task<> OtpCodeController::resendCode(SignInCall call) {
    SignInSupport::dismissKeyboard();
    auto sending = SignInRequest::send(this, std::move(call));
    const SignInOutcome outcome = co_await std::move(sending);
    if (!outcome.ownerGone && outcome.accepted)
        startResendOtpTimer();
}

bool OtpCodeController::validateFields() {
    SignInSupport::dismissKeyboard();
    const bool valid = otpController.text().trimmed().size() == codeLength;
    otpError.set(!valid);
    return valid;
}

void OtpCodeController::clearAllFields() {
    otpController.clear();
    otpError.set(false);
    otpTyping.set(false);
    resendTimer_.cancel();
    resendCountdown.set(0);
    canResend.set(true);
}

void OtpCodeController::resetErrorStates() {
    otpError.set(false);
}

void OtpCodeController::resetTypingStates() {
    otpTyping.set(false);
}

} // namespace corvane
