// The state both code screens share (phone and e-mail): the entered code with its error and
// typing flags, the busy flag of the check, and the 30-second resend countdown (1-second ticks;
// the resend link comes back on the tick after the count reached 0).
#pragma once

#include "corvane/screens/register/sign_in_request.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/timer.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

namespace corvane {

class OtpCodeController : public platform::state::Controller {
    Q_OBJECT
public:
    static constexpr int codeLength = 4;
    static constexpr int resendSeconds = 30;
    static constexpr int tickMs = 1000;

    OtpCodeController();
    ~OtpCodeController() override;

    TextEditingController otpController;
    platform::state::Rx<bool> otpError{false};
    // The code has been changed at least once.
    platform::state::Rx<bool> otpTyping{false};
    // The check request is running.
    platform::state::Rx<bool> isLoading{false};
    // The resend link is shown.
    platform::state::Rx<bool> canResend{true};
    platform::state::Rx<int> resendCountdown{0};

    // Starts (or restarts) the countdown at 30 seconds.
    void startResendOtpTimer();
    [[nodiscard]] bool isCountdownRunning() const { return resendTimer_.isActive(); }

    // Takes the keyboard focus away; valid when the trimmed code has exactly 4 characters; sets
    // otpError to the opposite.
    bool validateFields();

    // Clears the code, both flags, stops the countdown and shows the resend link.
    void clearAllFields();
    void resetErrorStates();
    void resetTypingStates();

protected:
    void onInit() override;
    void onClose() override;

    // Asks for a new code (the keyboard goes away first); an accepted answer restarts the
    // countdown. The resend link stays usable meanwhile: no busy flag.
    QCoro::Task<> resendCode(SignInCall call);

private:
    void tick();

    platform::async::Timer resendTimer_;
};

} // namespace corvane
