/*
 * Runs one action from the immediate row change through the request to its verdict. run() applies
 * the change, awaits the answer and lets judge() pick the outcome, show the toast and call the
 * accepted handler; run() then undoes the change if needed. newest_ links overlapping runs on the
 * same row.
 */
#include "corvane/utils/status_action.h"

#include "corvane/utils/modern_toast.h"

namespace corvane {

namespace {

void toastError(const QString& text) {
    if (!text.isEmpty())
        ModernToast::showError(text);
}

} // namespace

QCoro::Task<StatusResult> StatusAction::run(Action action) {
    platform::async::RequestGeneration::Ticket ticket = 0;
    if (action.change) {
        ticket = changes_.next();
        newest_.insert(action.change->rowId, ticket);
        if (action.change->apply)
            action.change->apply();
    }
    auto sending = ControllerRequest::send(owner_, std::move(action.call));
    StatusResult done;
    done.result = co_await std::move(sending);
    // Tested before newest_, the toasts or the undo are used, since those must not run once the
    // owner is gone.
    if (done.result.ownerGone()) {
        done.outcome = Outcome::OwnerGone;
        co_return done;
    }
    done.outcome = judge(action, done.result);
    if (action.change) {
        const qint64 row = action.change->rowId;
        // If tickets 4 and 5 are in flight for one row and 4 fails, newest_ holds 5, so nothing is
        // undone and the entry stays for 5.
        const bool newest = newest_.value(row) == ticket;
        if (newest)
            newest_.remove(row);
        if (!done.accepted() && newest && action.change->undo)
            action.change->undo();
    }
    co_return done;
}

StatusAction::Outcome StatusAction::judge(const Action& action, const ApiResult& result) const {
    const Texts& texts = action.texts;
    if (result.failed()) {
        ControllerRequest::logFailure(result, texts.logPrefix);
        toastError(texts.failure);
        return Outcome::Failed;
    }
    if (!result.isHttpOk()) {
        toastError(texts.httpError);
        return Outcome::HttpError;
    }
    // A throw from the success test or from onAccepted ends as Failed, which makes run() undo the
    // change.
    try {
        if (action.accepted && !action.accepted(result.object())) {
            toastError(texts.plainMessage ? result.plainMessageOr(texts.refusal)
                                          : result.messageOr(texts.refusal));
            return Outcome::Refused;
        }
        if (action.onAccepted)
            action.onAccepted(result);
        return Outcome::Accepted;
    } catch (...) {
        ControllerRequest::logCaught(texts.logPrefix);
        toastError(texts.failure);
    }
    return Outcome::Failed;
}

} // namespace corvane
