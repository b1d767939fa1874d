// Opens the payment edit dialog on the fixture's window and records what its save action is
// handed; the save can be held open, refuse or throw.
#pragma once

#include "payment_fixture.h"

#include "corvane/widget/payment/payment_edit_dialog.h"
#include "platform/async/pending_result.h"

#include <QPointer>

#include <stdexcept>

namespace paytest {

using corvane::PaymentEditDialog;
using corvane::PaymentEditResult;

// Script and record of a fake save, shared by pointer between the test and the running save, so
// the test can change its fields after the dialog is open. As set here a save succeeds at once.
struct SaveLog {
    QList<PaymentEditResult> calls;
    bool answer = true;
    bool throws = false;
    // While set and not done, the save waits for it.
    std::shared_ptr<platform::async::PendingResult> gate;
};

// The log and the result are taken by value so they live in the coroutine's frame while it waits
// on the gate. The call is logged before the wait, so a held save already counts; throws and
// answer are read after it, so a test may still change them while the save is held.
inline QCoro::Task<bool> recordSave(std::shared_ptr<SaveLog> log, PaymentEditResult result) {
    log->calls.append(result);
    if (log->gate) {
        auto waiting = platform::async::PendingResult::wait(log->gate);
        co_await std::move(waiting);
    }
    if (log->throws)
        throw std::runtime_error("save failed");
    co_return log->answer;
}

inline PaymentEditDialog::OnSave saver(const std::shared_ptr<SaveLog>& log) {
    return [log](PaymentEditResult result) { return recordSave(log, std::move(result)); };
}

struct Opened {
    bool done = false;
    std::optional<PaymentEditResult> result;
    QPointer<PaymentEditDialog> dialog;
};

inline QCoro::Task<> driveDialog(QCoro::Task<std::optional<PaymentEditResult>> task,
                                 std::shared_ptr<Opened> opened) {
    // Moving the task into this frame keeps it alive until the dialog closes. The result is stored
    // before done is set, so a test that sees done can read the result.
    const std::optional<PaymentEditResult> result = co_await std::move(task);
    opened->result = result;
    opened->done = true;
}

struct DialogArgs {
    QString title = QStringLiteral("Edit Received Payment");
    QString amount = QStringLiteral("1250.50");
    QString account = QStringLiteral("HDFC");
    QString date = QStringLiteral("05-03-2024 02:07 PM");
    QList<Row> accounts{{1, "Cash In Hand", "cash", "", "Cash"},
                        {2, "HDFC", "hdfc", "", "Bank"},
                        {3, "SBI", "sbi", "", "Bank"}};
};

// Keeps the driving tasks alive for the test's length.
struct DialogRunner {
    std::vector<QCoro::Task<>> tasks;

    std::shared_ptr<Opened> open(Fixture& f, const DialogArgs& args,
                                 const std::shared_ptr<SaveLog>& log) {
        auto opened = std::make_shared<Opened>();
        auto showing =
            corvane::showPaymentEditDialog(&f.w.window, accounts(args.accounts), args.amount,
                                           args.account, saver(log), args.title, args.date);
        tasks.push_back(driveDialog(std::move(showing), opened));
        settle();
        // If the call was turned away because a dialog is already open, this finds that earlier
        // dialog, so done and result tell the two cases apart. The QPointer turns null once the
        // dialog is deleted.
        opened->dialog = qobject_cast<PaymentEditDialog*>(f.w.overlays->topModalContent());
        return opened;
    }
};

} // namespace paytest
