/*
 * Runs one SMS code request at a time as a race between a retriever coroutine, a timer and an
 * outside cancel. All three end in the same shared request object, whose completion wakes
 * getSmsCode; that then reads which of them won and fills the input or logs the reason. A new
 * request takes the single current slot and marks the older one abandoned, so the older one ends
 * without touching its input. The widget layer reaches the helper through hooks installed during
 * static initialization.
 */
#include "corvane/screens/register/sms_consent_helper.h"

#include "corvane/core/app_logger.h"
#include "corvane/widget/sms_code_autofill.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/completion.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/service_errors.h"

#include <exception>
#include <memory>

namespace corvane {

namespace {

// The forms below the sign-in screens (the partner screen) ask for SMS codes through the
// widget layer's hook; this helper answers them.
const bool kInstalledAsAutofill = [] {
    // The constant exists so that this initializer runs. The hooks only call the helper later, so
    // no request state is touched here.
    SmsCodeAutofill::install(
        [](QPointer<TextEditingController> input) {
            return SmsConsentHelper::getSmsCode(std::move(input));
        },
        [] { SmsConsentHelper::cleanupSmsListeners(); });
    return true;
}();

} // namespace

namespace {

using platform::async::detail::Completion;

// One consent request racing its time limit.
struct PendingRequest {
    // Completed once, by whichever comes first. The retriever and the timer look at isDone before
    // they write, so a late one cannot change the result, error or timedOut of a request already
    // decided.
    std::shared_ptr<Completion> done = std::make_shared<Completion>();
    std::optional<SmsConsentResult> result;
    std::exception_ptr error;
    bool timedOut = false;
    bool abandoned = false;

    void finish() {
        if (!done->isDone())
            done->complete();
    }
};

SmsConsentHelper::Retriever& retriever() {
    // A function-local static is built on first use, so it does not depend on the order in which
    // files are initialized.
    static SmsConsentHelper::Retriever instance;
    return instance;
}

std::shared_ptr<PendingRequest>& current() {
    static std::shared_ptr<PendingRequest> request;
    return request;
}

QCoro::Task<SmsConsentResult> unavailableRetriever() {
    throw platform::services::ServiceUnavailableError(QStringLiteral("SMS code autofill"));
    // Never reached, but its presence makes this a coroutine: the exception above is kept in the
    // task and comes out where the task is awaited.
    co_return SmsConsentResult{};
}

QCoro::Task<> runRetriever(std::shared_ptr<PendingRequest> request,
                           SmsConsentHelper::Retriever ask) {
    try {
        // `ask` is this coroutine's own copy, so a setRetriever call during the wait does not
        // destroy the callable that is still running.
        QCoro::Task<SmsConsentResult> pending = ask ? ask() : unavailableRetriever();
        SmsConsentResult result = co_await std::move(pending);
        if (!request->done->isDone())
            request->result = std::move(result);
    } catch (...) {
        if (!request->done->isDone())
            request->error = std::current_exception();
    }
    // Reached after success and failure alike; without it the waiter would sleep until the time
    // limit.
    request->finish();
}

class SmsTimeout final : public std::runtime_error {
public:
    SmsTimeout()
        : std::runtime_error("SMS retrieval timed out") {}
};

} // namespace

QCoro::Task<> SmsConsentHelper::getSmsCode(QPointer<TextEditingController> controller) {
    // A newer request replaces one still waiting.
    if (current())
        current()->abandoned = true;
    auto request = std::make_shared<PendingRequest>();
    current() = request;

    platform::async::Timer limit =
        platform::async::Clock::instance().callAfter(timeoutMs, nullptr, [request] {
            if (request->done->isDone())
                return;
            request->timedOut = true;
            request->finish();
        });
    platform::async::fireAndForget(runRetriever(request, retriever()));
    co_await Completion::wait(request->done);
    limit.cancel();
    // An older request that wakes after being replaced must leave its successor in the slot, or
    // isListening and cleanupSmsListeners would lose sight of it.
    if (current() == request)
        current().reset();
    // Must come before the result is read: cleanupSmsListeners finishes a request that may have
    // neither result nor error.
    if (request->abandoned)
        co_return;

    try {
        if (request->timedOut) {
            AppLogger::e(QStringLiteral("SMS Retrieval Timeout after 45 seconds"));
            throw SmsTimeout();
        }
        if (request->error)
            std::rethrow_exception(request->error);
        // Holds a value here: a finished request that is neither abandoned nor timed out and has
        // no error was ended by runRetriever with a result.
        const SmsConsentResult& result = *request->result;
        switch (result.outcome) {
        case SmsConsentResult::Outcome::Received:
            if (!result.code || result.code->isEmpty()) {
                AppLogger::w(QStringLiteral("SMS received but code not extracted."));
            } else {
                AppLogger::d(QStringLiteral("SMS User Consent succeeded; code filled in."));
                // The input may have been destroyed during the wait; the QPointer is then null and
                // the code is dropped.
                if (controller)
                    controller->setValue(TextEditingValue{*result.code, -1, -1, TextRange{}});
            }
            break;
        case SmsConsentResult::Outcome::Cancelled:
            AppLogger::d(QStringLiteral("User Consent was canceled by the user."));
            break;
        case SmsConsentResult::Outcome::Failed:
            AppLogger::w(QStringLiteral("User Consent failed: ") + result.detail);
            break;
        }
    } catch (const SmsTimeout& timeout) {
        AppLogger::e(QStringLiteral("SMS Consent Timeout: ") + QString::fromUtf8(timeout.what()));
    } catch (const std::exception& error) {
        AppLogger::e(QStringLiteral("Error occurred while getting SMS code: ") +
                     QString::fromUtf8(error.what()));
    } catch (...) {
        AppLogger::e(QStringLiteral("Error occurred while getting SMS code: unknown error"));
    }
}

void SmsConsentHelper::cleanupSmsListeners() {
    if (const std::shared_ptr<PendingRequest> request = current()) {
        current().reset();
        request->abandoned = true;
        request->finish();
    }
}

void SmsConsentHelper::setRetriever(Retriever ask) {
    retriever() = std::move(ask);
}

bool SmsConsentHelper::isListening() {
    return current() != nullptr;
}

} // namespace corvane
