// A change of one list row that the user sees at once (a status, a cart or wishlist flag): the
// row changes before the request goes, the answer is judged by the action's own success test,
// and a refusal or failure puts that row back (the undo finds it again by id) and shows the
// action's toast. Of several changes of one row in flight, a failure undoes only while its own
// change is the newest: it never takes back a newer change.
//
//     StatusAction::Action action;
//     action.call = ApiCall::post(QStringLiteral("garage_shop_jobcard_status_update"), body);
//     action.change = StatusAction::Change{jobId, [&] { setStatus(jobId, status); },
//                                          [&, previous] { setStatus(jobId, previous); }};
//     action.accepted = [](const JsonObject& answer) { return isStatusOne(answer); };
//     action.texts = {.logPrefix = ..., .refusal = ..., .httpError = ..., .failure = ...};
//     auto running = jobStatus_.run(std::move(action));
//     const StatusResult done = co_await std::move(running);
//
// An action without a change (the row changes only once accepted) runs the same way.
#pragma once

#include "corvane/api/controller_request.h"
#include "platform/async/request_generation.h"
#include "platform/json/json.h"
#include "platform/state/rx_list.h"

#include <QHash>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <utility>

class QObject;

namespace corvane {

struct StatusResult;

class StatusAction final {
public:
    enum class Outcome {
        Accepted,
        Refused,   // HTTP 200 that the success test refused
        HttpError, // another HTTP status
        Failed,    // no answer, an unreadable one, or the accepted handler failed
        OwnerGone, // the owner went away meanwhile: touch nothing of it
    };

    // The toasts and the log line of an action; an empty text shows no toast.
    struct Texts {
        // A failure is logged at error level after this text.
        QString logPrefix{};
        // A refusal shows the answer's message, else this text (no toast when both are empty).
        QString refusal{};
        // The refusal's message is "message" alone; otherwise "message", else "msg".
        bool plainMessage = false;
        QString httpError{};
        QString failure{};
    };

    // The change shown at once, and how to take it back.
    struct Change {
        qint64 rowId = 0;
        std::function<void()> apply{};
        std::function<void()> undo{};
    };

    struct Action {
        ApiCall call{};
        std::optional<Change> change{};
        // The success test of an HTTP 200 answer, by name.
        std::function<bool(const platform::json::JsonObject& answer)> accepted{};
        // Runs at once on an accepted answer (reading its model); a throw counts as a failure.
        std::function<void(const ApiResult& result)> onAccepted{};
        Texts texts{};
    };

    // `owner` holds the rows: once it is gone nothing is touched.
    explicit StatusAction(const QObject* owner)
        : owner_(owner) {}
    StatusAction(const StatusAction&) = delete;
    StatusAction& operator=(const StatusAction&) = delete;

    QCoro::Task<StatusResult> run(Action action);

    // Changes the row with `id` through `mutate` and writes it back, so the list notifies;
    // false when no row has that id.
    template <typename T, typename F>
    static bool updateRow(platform::state::RxList<T>& list, qint64 id, F&& mutate) {
        for (qsizetype index = 0; index < list.size(); ++index) {
            if (list.at(index).id == id) {
                T row = list.at(index);
                mutate(row);
                list.setAt(index, std::move(row));
                return true;
            }
        }
        return false;
    }

private:
    [[nodiscard]] Outcome judge(const Action& action, const ApiResult& result) const;

    const QObject* owner_;
    platform::async::RequestGeneration changes_;
    // The newest change of each row in flight.
    QHash<qint64, platform::async::RequestGeneration::Ticket> newest_;
};

struct StatusResult {
    StatusAction::Outcome outcome = StatusAction::Outcome::Failed;
    ApiResult result{};
    [[nodiscard]] bool accepted() const { return outcome == StatusAction::Outcome::Accepted; }
};

} // namespace corvane
