// A save whose answer never came (the time limit, a body cut short, the connection dropped
// after sending) has an unknown outcome: the service may have stored it. Such a save is never
// called failed and never sent again by itself; this guard runs the save's check instead:
// reload what would show the record, and look for one that was not there before the send.
//
//     SaveCheck check;
//     check.before = [..]() -> QCoro::Task<std::optional<QStringList>> { ... ids listed now };
//     check.find = [..](std::optional<QStringList> before)
//         -> QCoro::Task<SaveCheck::Finding> { ... };
//     std::function<QCoro::Task<ApiResult>()> send = [..] { return ControllerRequest::post(..); };
//     auto saving = SaveGuard::run(key, check, send);
//     const SaveGuard::Result saved = co_await std::move(saving);
//     switch (saved.outcome) {
//     case SaveGuard::Outcome::Answered:     ... the answer as it came (saved.answer)
//     case SaveGuard::Outcome::Confirmed:    ... the save's own success
//     case SaveGuard::Outcome::NotStored:    ... SaveGuard::kNotStored, the form as typed
//     case SaveGuard::Outcome::Unconfirmed:  ... SaveGuard::kUnconfirmed, nothing sent again
//     }
//
// While a save is unconfirmed the guard keeps its key for the account's session: the next save
// with that key, on any screen, first runs the check again. Found: success, nothing sent.
// Nothing found: the save is sent once. No check possible: unconfirmed again, nothing sent.
#pragma once

#include "corvane/api/api_result.h"
#include "corvane/api/status_reading.h"
#include "platform/json/json.h"

#include <QString>
#include <QStringList>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

namespace corvane {

// How a save tells whether the service stored it.
struct SaveCheck {
    enum class Found { Yes, No, CannotTell };

    // What a look for the record gives: whether it is stored and, when the check lists it,
    // the stored record's id.
    struct Finding {
        Finding(Found how = Found::CannotTell, QString recordId = QString())
            : found(how)
            , id(std::move(recordId)) {}
        Found found;
        QString id;
    };

    // What is listed before the send (record ids); nothing when the list cannot be read. May
    // be empty for a save whose record is told by its key alone (a customer by mobile).
    std::function<QCoro::Task<std::optional<QStringList>>()> before;
    // Looks for the record among what is listed now; `before` is what was listed before the
    // send (empty without a `before` reading, nothing when that reading failed). Without what
    // was listed before, an older record cannot be told from the new one: No only when no
    // record of the kind is listed, else CannotTell.
    std::function<QCoro::Task<Finding>(std::optional<QStringList> before)> find;
    // The save's success test. An HTTP 200 answer whose "status" it neither accepts nor reads
    // as refused (readStatus: absent, null, "1" where the number is wanted) is unreadable:
    // the outcome is unknown, and checked as for an answer that never came. Empty: "status"
    // is the number 1.
    SuccessTest accepted;

    // The check of a record the service lists: `endpoint` is read with `body` before the send
    // and again after it; the rows (under "data", else under `otherRowsKey`) that `matches`
    // accepts are of the record's kind. Found when one is listed whose "id" was not before.
    // Only an accepted list (HTTP 200, "status" 1, its rows a list) proves presence or
    // absence; any other answer, or none, cannot tell.
    [[nodiscard]] static SaveCheck
    listed(QString endpoint, platform::json::JsonObject body,
           std::function<bool(const platform::json::JsonObject& row)> matches,
           QString otherRowsKey = QString());
};

class SaveGuard final {
public:
    SaveGuard() = delete;

    enum class Outcome {
        Answered,    // the service answered, accepted or refused: the save's own reading decides
        Confirmed,   // no (readable) answer, but the check found the record: its own success
        NotStored,   // no answer, and the check found nothing: nothing was stored
        Unconfirmed, // no answer and no check possible: it may have been stored
    };
    struct Result {
        Outcome outcome = Outcome::Answered;
        // The answer (Answered), else the failed request's result.
        ApiResult answer;
        // Confirmed: the id of the stored record, when the check lists it.
        QString id;
    };

    static const QString kNotStored;   // "The save did not go through. You can send it again."
    static const QString kUnconfirmed; // "We could not confirm the save. Check the list ..."

    // Sends the save through `send` and judges its outcome as above; with `key` unconfirmed,
    // runs the check first. An answer that belongs to an ended account comes back Answered
    // and owner-gone, as the request path gives it.
    static QCoro::Task<Result> run(QString key, SaveCheck check,
                                   std::function<QCoro::Task<ApiResult>()> send);

    // Looks again for the save of `key` while it is unconfirmed, and sends nothing: Yes (with
    // the stored record's id when the check lists it) and No forget the key; CannotTell keeps
    // it. A key that is not unconfirmed gives No: no earlier send of it can have been stored.
    // A save that sends something else once its record is found (a draft, which is then
    // updated) looks with this before it runs.
    static QCoro::Task<SaveCheck::Finding> confirm(QString key, SaveCheck check);

    // The request of `result` left but no whole answer came back (ApiException::
    // outcomeUnknown): a write may have been carried out. Reads treat it like any failure.
    // (An answer whose status cannot be read is unknown too, for a save through run.)
    [[nodiscard]] static bool outcomeUnknown(const ApiResult& result);

    // What a save's failed request shows: kUnconfirmed when its outcome is unknown, never
    // `otherwise`, a failure the user would answer by saving again.
    [[nodiscard]] static QString failureText(const ApiResult& result, const QString& otherwise);

    // Whether the save of `key` is unconfirmed in this account's session.
    [[nodiscard]] static bool isUnconfirmed(const QString& key);
    // Forgets every unconfirmed save (tests; an ended account's keys go by themselves).
    static void reset();
};

} // namespace corvane
