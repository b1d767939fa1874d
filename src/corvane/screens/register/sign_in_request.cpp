/*
 * Posts one sign-in step and passes its answer through a fixed order of checks: owner gone,
 * request failed, screen gone, HTTP status, then the step's own judge. A check that stops the
 * answer returns an outcome without an accepted object, so the caller can go by that field alone
 * once it knows its owner is still there. An exception from the judge ends in the same
 * log-and-toast helper as a failed request.
 */
#include "corvane/screens/register/sign_in_request.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/screens/register/sign_in_support.h"
#include "corvane/utils/modern_toast.h"
#include "platform/nav/navigator.h"

namespace corvane {

namespace {

void logAndShow(const QString& errorText, const SignInScreen& screen,
                const QString& shown = SignInSupport::kGenericFailure) {
    AppLogger::e(QStringLiteral("Error: ") + errorText);
    if (!screen.isGone())
        ModernToast::showError(shown, screen.widget());
}

} // namespace

SignInScreen SignInScreen::current() {
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    return SignInScreen(navigator != nullptr ? navigator->currentPage() : nullptr);
}

// The call is taken by value, so its screen, judge and texts live in the coroutine frame across
// the wait; only the body is moved out, before the first suspension.
QCoro::Task<SignInOutcome> SignInRequest::send(const QObject* owner, SignInCall call) {
    auto sending = ControllerRequest::post(owner, call.endpoint, std::move(call.body));
    const ApiResult result = co_await std::move(sending);
    SignInOutcome outcome;
    if (result.ownerGone()) {
        outcome.ownerGone = true;
        co_return outcome;
    }
    // Comes before the screen check, so a failure is logged even when the screen has gone; only
    // its toast is dropped.
    if (result.failed()) {
        logAndShow(result.failureLog(), call.screen);
        co_return outcome;
    }
    if (call.screen.isGone())
        co_return outcome;
    if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Server error: %1").arg(result.httpStatus()),
                               call.screen.widget());
        co_return outcome;
    }
    try {
        const SignInVerdict verdict = call.judge(result.object());
        if (!verdict.accepted) {
            ModernToast::showError(SignInSupport::trimmedOr(verdict.message, call.refusal),
                                   call.screen.widget());
            co_return outcome;
        }
        const QString message = SignInSupport::trimmedOr(verdict.message, QString());
        if (call.announceSuccess && !message.isEmpty())
            ModernToast::showSuccess(message, call.screen.widget());
        // Set last: if the judge or a toast throws, the outcome keeps no accepted answer.
        outcome.accepted = result.object();
    } catch (...) {
        showFailure(call.screen);
    }
    co_return outcome;
}

void SignInRequest::showFailure(const SignInScreen& screen) {
    // Outside a catch handler this is null, and failureMessage then gives the generic text.
    const std::exception_ptr error = std::current_exception();
    logAndShow(SignInSupport::errorText(error), screen, SignInSupport::failureMessage(error));
}

} // namespace corvane
