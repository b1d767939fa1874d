/*
 * Drives the payment edit dialog as a user would, with clicks and keys, and checks what reaches
 * its save action and what its task finally returns. A test sets up a Fixture, a SaveLog and
 * DialogArgs, and DialogRunner opens the dialog and hands back an Opened that is filled in when
 * the dialog closes. The SaveLog shows what was sent and decides whether the save succeeds, fails
 * or waits; the Opened shows whether the dialog ended and with which result. The runner or task
 * list must live as long as the dialog, and the date and time pickers are found as the top modal,
 * so each step is settled before the next lookup.
 */
#include "support/test_registry.h"

#include "payment_dialog_support.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/widget/app_button.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/border_text_field_choice.h"
#include "corvane/widget/custom_date_time_picker.h"
#include "corvane/widget/date_calendar_dialog.h"
#include "corvane/widget/dropdown_popup.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/payment/cash_bank_account_dropdown.h"
#include "corvane/widget_dates/picker_test_support.h"
#include "platform/ui/modal_layer.h"
#include "platform/ui/time_picker_dialog.h"

#include <QAbstractAnimation>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

using paytest::DialogArgs;
using paytest::DialogRunner;
using paytest::Fixture;
using paytest::PaymentEditResult;
using paytest::SaveLog;

namespace {

// Needs a live dialog, so it must not be called after a save that closed it. The turns afterwards
// let the save run and, if it succeeds, let the dialog close and be deleted.
void clickUpdate(paytest::Opened& opened) {
    QTest::mouseClick(opened.dialog->updateButton(), Qt::LeftButton);
    paytest::settle();
}

// True only while the shake is still running, so it has to be asked soon after the click that was
// refused.
bool shaking(const paytest::Opened& opened) {
    return opened.dialog->updateShake()->animation()->state() == QAbstractAnimation::Running;
}

// Sends real key presses, so the field's typing rules apply to each character. The recorded amount
// is selected and deleted first; otherwise the new text would be added to it.
void typeAmount(paytest::Opened& opened, const QString& text) {
    auto* edit = opened.dialog->amountField()->editor();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class PaymentEditDialogTest : public QObject {
    Q_OBJECT
private slots:
    // The 12-hour clock is easiest to get wrong at its ends: 00:00 is 12:00 AM and 12:00 is 12:00
    // PM, while 14:07 becomes 02:07 PM.
    void dateText_data() {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        QTest::newRow("midnight") << QTime(0, 0) << "05-03-2025 12:00 AM";
        QTest::newRow("11") << QTime(11, 59) << "05-03-2025 11:59 AM";
        QTest::newRow("noon") << QTime(12, 0) << "05-03-2025 12:00 PM";
        QTest::newRow("14:07") << QTime(14, 7) << "05-03-2025 02:07 PM";
        QTest::newRow("23") << QTime(23, 5) << "05-03-2025 11:05 PM";
    }
    void dateText() {
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(PaymentEditResult::formatDateTime(QDateTime(QDate(2025, 3, 5), time)), text);
        // An absent date gives an empty text, not a placeholder or the current time.
        QCOMPARE(PaymentEditResult::formatDateTime(std::nullopt), QString());
    }

    // The dialog starts at the payment's recorded date; without a readable one it starts
    // empty and asks for a date.
    void recordedDate_data() {
        QTest::addColumn<QString>("recorded");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("sent");
        // The field shows a comma between date and time, but the text that is sent has none.
        QTest::newRow("as sent") << "05-03-2024 02:07 PM"
                                 << "05-03-2024, 02:07 PM"
                                 << "05-03-2024 02:07 PM";
        QTest::newRow("stored date-time") << "2024-03-05 00:30:00"
                                          << "05-03-2024, 12:30 AM"
                                          << "05-03-2024 12:30 AM";
        // A date without a time counts as midnight, so it is shown and sent as 12:00 AM.
        QTest::newRow("stored date") << "2024-03-05"
                                     << "05-03-2024, 12:00 AM"
                                     << "05-03-2024 12:00 AM";
        QTest::newRow("missing") << ""
                                 << ""
                                 << "";
        QTest::newRow("unreadable") << "yesterday"
                                    << ""
                                    << "";
        // The text has the right form but names no real day. It must be treated as unreadable and
        // not rolled over to 2 March.
        QTest::newRow("impossible day") << "2024-02-31"
                                        << ""
                                        << "";
    }
    void recordedDate() {
        QFETCH(QString, recorded);
        QFETCH(QString, shown);
        QFETCH(QString, sent);
        Fixture f;
        DialogRunner runner;
        auto log = std::make_shared<SaveLog>();
        DialogArgs args;
        args.date = recorded;
        auto opened = runner.open(f, args, log);
        QVERIFY(opened->dialog);
        QCOMPARE(opened->dialog->dateField()->text(), shown);
        clickUpdate(*opened);
        // An empty sent text marks the rows without a usable date. The first click must then send
        // nothing, shake the button and mark the date field.
        if (sent.isEmpty()) {
            QVERIFY(log->calls.isEmpty());
            QVERIFY(shaking(*opened));
            QVERIFY(opened->dialog->dateField()->isError());
            // A picked date lets it save.
            auto* date = opened->dialog->dateField();
            // One call runs both pickers, the calendar first and the time after a day is clicked.
            // The returned task is kept in a variable while they are driven, and each picker is
            // looked up only after its own settle().
            auto picking = date->showDateTimePicker();
            paytest::settle();
            auto* calendar =
                qobject_cast<corvane::DateCalendarDialog*>(f.w.overlays->topModalContent());
            QVERIFY(calendar);
            // Only a day is clicked, so the March 2024 expected below is the month the calendar
            // opens on. It is the same for the "2024-02-31" row, which shows that the unreadable
            // text does not steer it.
            QVERIFY(datetest::clickDay(calendar->calendar(), 7));
            paytest::settle();
            auto* time =
                qobject_cast<platform::ui::TimePickerDialog*>(f.w.overlays->topModalContent());
            QVERIFY(time);
            time->timeEdit()->setTime(QTime(9, 15));
            QTest::mouseClick(time->okButton(), Qt::LeftButton);
            paytest::settle();
            clickUpdate(*opened);
            // A count of 1 covers both clicks, so it also confirms that the refused one never
            // reached the save action.
            QCOMPARE(log->calls.size(), 1);
            QCOMPARE(log->calls.first().paymentDate, QStringLiteral("07-03-2024 09:15 AM"));
        } else {
            QCOMPARE(log->calls.size(), 1);
            QCOMPARE(log->calls.first().paymentDate, sent);
        }
        QTRY_VERIFY(opened->done);
        QVERIFY(opened->result);
    }

    void validation_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("account");
        QTest::addColumn<bool>("saved");
        // A discount needs no account, so an empty one does not stop it, while the next row shows
        // the same input refused for a payment.
        QTest::newRow("discount without an account") << "Edit Discount Payment"
                                                     << "12.50"
                                                     << "" << true;
        QTest::newRow("payment without an account") << "Edit Received Payment"
                                                    << "12.50"
                                                    << "" << false;
        QTest::newRow("0") << "Edit Received Payment"
                           << "0"
                           << "HDFC" << false;
        // The amount is judged by its value, so "0.00" is refused just like "0".
        QTest::newRow("0.00") << "Edit Advance Payment"
                              << "0.00"
                              << "HDFC" << false;
        QTest::newRow("empty") << "Edit Received Payment"
                               << ""
                               << "HDFC" << false;
        QTest::newRow("12.50") << "Edit Received Payment"
                               << "12.50"
                               << "HDFC" << true;
        // An empty account is allowed for a discount, so the zero amount alone is what refuses
        // this row.
        QTest::newRow("discount 0") << "Edit Discount"
                                    << "0"
                                    << "" << false;
    }
    void validation() {
        QFETCH(QString, title);
        QFETCH(QString, amount);
        QFETCH(QString, account);
        QFETCH(bool, saved);
        Fixture f;
        DialogRunner runner;
        auto log = std::make_shared<SaveLog>();
        DialogArgs args;
        args.title = title;
        args.amount = amount;
        args.account = account;
        auto opened = runner.open(f, args, log);
        QVERIFY(opened->dialog);
        // The mode follows from the title text: "Edit Discount Payment" and "Edit Discount" both
        // turn it on, and the other titles do not.
        const bool discount = title.contains(QLatin1String("Discount"));
        QCOMPARE(opened->dialog->isDiscountMode(), discount);
        QCOMPARE(opened->dialog->amountField()->editor()->accessibleName().contains(
                     discount ? QStringLiteral("Discount") : QStringLiteral("Amount")),
                 true);
        // The account field is checked before any click, so an empty account is marked as soon as
        // the dialog opens. That holds for a discount too, where the mark does not stop the save.
        QCOMPARE(opened->dialog->accountField()->field()->hasError(), account.isEmpty());
        clickUpdate(*opened);
        QCOMPARE(log->calls.size(), saved ? 1 : 0);
        if (saved) {
            QTRY_VERIFY(opened->done);
            QVERIFY(opened->result);
            // The amount comes back as the text it was, "12.50" and not 12.5.
            QCOMPARE(opened->result->amount, amount);
            QCOMPARE(opened->result->paymentBy, account);
        } else {
            // A refused click must leave the dialog open and idle: the shake runs, the task has
            // not ended and the button never changes to its busy text.
            QVERIFY(shaking(*opened));
            QVERIFY(!opened->done);
            QCOMPARE(opened->dialog->updateButton()->text(), QStringLiteral("Update"));
        }
    }

    // Only an amount can be typed: digits, one point, two decimals, ten digits before it.
    void amountTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        // A refused key is dropped by itself and typing goes on, so the 5 after the letter is
        // still taken.
        QTest::newRow("letter") << "12a5"
                                << "125";
        QTest::newRow("third decimal") << "12.505"
                                       << "12.50";
        // The second point is dropped and the 3 then becomes the second decimal, which gives 1.23.
        QTest::newRow("second point") << "1.2.3"
                                      << "1.23";
        QTest::newRow("minus") << "-5"
                               << "5";
        // Ten digits may stand before the point, so the eleventh, the final 1, is dropped.
        QTest::newRow("eleven digits") << "12345678901"
                                       << "1234567890";
    }
    void amountTyping() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Fixture f;
        DialogRunner runner;
        auto opened = runner.open(f, DialogArgs(), std::make_shared<SaveLog>());
        typeAmount(*opened, typed);
        QCOMPARE(opened->dialog->amountField()->text(), shown);
    }

    void recordedAmountKeepsItsPaise() {
        Fixture f;
        DialogRunner runner;
        auto opened = runner.open(f, DialogArgs(), std::make_shared<SaveLog>());
        // The recorded text must not pass through a number on its way into the field, or the last
        // zero would be lost and 1250.5 shown.
        QCOMPARE(opened->dialog->amountField()->text(), QStringLiteral("1250.50"));
    }

    void accountId_data() {
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("id");
        // Only a name is given to the dialog, so two accounts called HDFC, with ids 2 and 4,
        // cannot be told apart, and the first in the list wins.
        QTest::newRow("first of two with the name") << "HDFC"
                                                    << "2";
        // An account name that is not in the list still counts as chosen, so the payment is saved,
        // but without an id.
        QTest::newRow("a name no account carries") << "Gone Bank"
                                                   << "";
    }
    void accountId() {
        QFETCH(QString, chosen);
        QFETCH(QString, id);
        Fixture f;
        DialogRunner runner;
        auto log = std::make_shared<SaveLog>();
        DialogArgs args;
        args.account = chosen;
        args.accounts = {{2, "HDFC", "hdfc", "", "Bank"}, {4, "HDFC", "hdfc2", "", "Bank"}};
        auto opened = runner.open(f, args, log);
        clickUpdate(*opened);
        QCOMPARE(log->calls.size(), 1);
        QCOMPARE(log->calls.first().accountId.value_or(QString()), id);
        // value_or() above cannot tell an absent id from an empty one; this check can, and it
        // requires the id to be absent.
        QCOMPARE(log->calls.first().accountId.has_value(), !id.isEmpty());
    }

    // Busy from the click to the save's answer: a second click sends nothing.
    void slowSaveIgnoresASecondClick() {
        Fixture f;
        DialogRunner runner;
        auto log = std::make_shared<SaveLog>();
        // The gate must be set before the click, since the save looks at it as soon as it starts.
        // Until complete() is called the save stays pending and the dialog stays busy.
        log->gate = std::make_shared<platform::async::PendingResult>();
        auto opened = runner.open(f, DialogArgs(), log);
        clickUpdate(*opened);
        QCOMPARE(opened->dialog->updateButton()->text(), QStringLiteral("Updating..."));
        QVERIFY(opened->dialog->isUpdating());
        clickUpdate(*opened);
        // The call is logged before the save waits, so a second save would already raise this to
        // 2.
        QCOMPARE(log->calls.size(), 1);
        log->gate->complete();
        paytest::settle();
        QTRY_VERIFY(opened->done);
        QVERIFY(opened->result);
        QCOMPARE(opened->result->amount, QStringLiteral("1250.50"));
        // The QPointer being null shows that the dialog was really deleted, not just hidden.
        QVERIFY(!opened->dialog);
    }

    // A refused or failing save keeps the dialog with its values, ready for another try.
    void failedSaveKeepsTheDialog_data() {
        QTest::addColumn<bool>("throws");
        QTest::newRow("answers false") << false;
        QTest::newRow("throws") << true;
    }
    void failedSaveKeepsTheDialog() {
        QFETCH(bool, throws);
        Fixture f;
        DialogRunner runner;
        auto log = std::make_shared<SaveLog>();
        // The answer is false in both rows, but in the throwing row the save never gets as far as
        // returning it.
        log->answer = false;
        log->throws = throws;
        auto opened = runner.open(f, DialogArgs(), log);
        // The typed 99.9 differs from the recorded 1250.50, so finding it after the failure shows
        // that the user's input was kept and not reset.
        typeAmount(*opened, QStringLiteral("99.9"));
        clickUpdate(*opened);
        QCOMPARE(log->calls.size(), 1);
        QVERIFY(opened->dialog);
        QVERIFY(!opened->done);
        // The busy state must end on a thrown error as well as on a false answer; otherwise the
        // second try below would be ignored.
        QVERIFY(!opened->dialog->isUpdating());
        QCOMPARE(opened->dialog->updateButton()->text(), QStringLiteral("Update"));
        QCOMPARE(opened->dialog->amountField()->text(), QStringLiteral("99.9"));
        // The same log is reused, so the open dialog's next save succeeds without opening it
        // again.
        log->throws = false;
        log->answer = true;
        clickUpdate(*opened);
        QTRY_VERIFY(opened->done);
        QCOMPARE(opened->result->amount, QStringLiteral("99.9"));
    }

    // Closing otherwise gives nothing; with a dialog open a second one gives nothing at once.
    void closingWithoutSave_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("close icon") << "close";
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("outside click") << "outside";
    }
    void closingWithoutSave() {
        QFETCH(QString, how);
        Fixture f;
        DialogRunner runner;
        auto log = std::make_shared<SaveLog>();
        auto opened = runner.open(f, DialogArgs(), log);
        QVERIFY(opened->dialog);
        // The second call ends at once without a result, and the modal count of 1 shows that it
        // neither stacked a dialog nor closed the first.
        auto second = runner.open(f, DialogArgs(), log);
        QVERIFY(second->done);
        QVERIFY(!second->result);
        QCOMPARE(f.w.overlays->modalCount(), 1);
        // The outside click lands at (3, 3), in the corner of the dialog's layer and so away from
        // its content.
        if (how == QLatin1String("close"))
            QTest::mouseClick(opened->dialog->closeButton(), Qt::LeftButton);
        else if (how == QLatin1String("cancel"))
            QTest::mouseClick(opened->dialog->cancelButton(), Qt::LeftButton);
        else
            QTest::mouseClick(f.w.overlays->topLayer(), Qt::LeftButton, {}, QPoint(3, 3));
        QTRY_VERIFY(opened->done);
        // The task must end with an empty result and no save, which is how a caller tells a closed
        // dialog from a saved one.
        QVERIFY(!opened->result);
        QVERIFY(log->calls.isEmpty());
    }

    // On open the party controller's empty list takes the given accounts; with none given
    // the lists are loaded.
    void fillsOrLoadsThePartyList_data() {
        QTest::addColumn<bool>("given");
        QTest::newRow("accounts given") << true;
        QTest::newRow("none given") << false;
    }
    void fillsOrLoadsThePartyList() {
        QFETCH(bool, given);
        Fixture f;
        // The answer is ready in both rows, so the zero requests expected with given accounts mean
        // that none was asked for.
        f.answerList({{1, "Cash", "cash", "", "Cash"}});
        DialogRunner runner;
        DialogArgs args;
        if (!given)
            args.accounts.clear();
        auto opened = runner.open(f, args, std::make_shared<SaveLog>());
        QVERIFY(opened->dialog);
        if (given) {
            // The three default accounts go into the controller's combined list, and the account
            // field offers them from there without a request.
            QCOMPARE(f.c->cashBankList.get().size(), 3);
            QCOMPARE(opened->dialog->accountField()->choices().size(), 3);
            QCOMPARE(f.listRequests(), 0);
        } else {
            // Loading everything takes three list requests, and each gets the same one-row answer,
            // so the field ends up with one choice.
            QTRY_COMPARE(f.listRequests(), 3);
            QTRY_COMPARE(opened->dialog->accountField()->choices().size(), 1);
        }
    }

    // The account form opened from the dialog shows above it; the dialog is back after.
    void accountFormShowsAboveTheDialog() {
        Fixture f;
        DialogRunner runner;
        auto opened = runner.open(f, DialogArgs(), std::make_shared<SaveLog>());
        // The layer is remembered while it is visible, so the checks below can follow that same
        // layer as it is hidden and shown again.
        auto* layer = platform::ui::ModalLayer::enclosing(opened->dialog);
        QVERIFY(layer && layer->isVisible());
        // HDFC in the default accounts has no creator, which is why the pencil is there to click.
        QTest::mouseClick(opened->dialog->accountField()->editButton(), Qt::LeftButton);
        paytest::settle();
        QCOMPARE(f.w.navigator.currentRoute(), QStringLiteral("/accountEdit"));
        QWidget* page = f.w.navigator.currentPage();
        QVERIFY(page && page->isVisible());
        // The layer is hidden while the form is open and no longer counts as the top layer, yet
        // the dialog behind it still exists.
        QVERIFY(!layer->isVisible());
        QCOMPARE(f.w.overlays->topLayer(), nullptr);
        // Back leaves the page, not the hidden dialog.
        QVERIFY(f.w.navigator.back());
        paytest::settle();
        QCOMPARE(f.w.navigator.currentRoute(), QStringLiteral("/garage"));
        // The same dialog must return with its task still pending; a new one would have lost what
        // the user had entered.
        QVERIFY(opened->dialog);
        QVERIFY(layer->isVisible());
        QCOMPARE(f.w.overlays->topLayer(), layer);
        QVERIFY(!opened->done);
    }

    // The whole flow as a user drives it, from a payment form's button.
    void editFromAPaymentForm() {
        Fixture f;
        auto log = std::make_shared<SaveLog>();
        auto opened = std::make_shared<paytest::Opened>();
        // These locals are captured by reference and used when the button is clicked, so they must
        // stay in scope until the dialog has closed. The list also keeps the task alive after the
        // click handler returns.
        std::vector<QCoro::Task<>> tasks;
        auto* form = new QWidget;
        auto* column = new QVBoxLayout(form);
        auto* button = new QPushButton(QStringLiteral("Edit payment"), form);
        column->addWidget(button);
        // The form is the connection's context object, so the handler is dropped if the form is
        // destroyed first.
        QObject::connect(button, &QPushButton::clicked, form, [&] {
            // The button is passed here, not the window, so the dialog has to find the overlay
            // from a widget deep inside a page.
            auto showing = corvane::showPaymentEditDialog(
                button, paytest::accounts(DialogArgs().accounts), QStringLiteral("500"),
                QStringLiteral("HDFC"), paytest::saver(log), QStringLiteral("Edit Advance Payment"),
                QStringLiteral("2024-02-20 10:00:00"));
            tasks.push_back(paytest::driveDialog(std::move(showing), opened));
        });
        f.w.navigator.push([form](const platform::nav::RouteSettings&) { return form; },
                           QStringLiteral("PaymentForm"));
        paytest::settle();
        QTest::mouseClick(button, Qt::LeftButton);
        paytest::settle();
        auto* dialog = qobject_cast<paytest::PaymentEditDialog*>(f.w.overlays->topModalContent());
        QVERIFY(dialog);
        QCOMPARE(dialog->titleLabel()->text(), QStringLiteral("Edit Advance Payment"));

        auto* amount = dialog->amountField()->editor();
        amount->setFocus();
        amount->selectAll();
        QTest::keyClick(amount, Qt::Key_Backspace);
        QTest::keyClicks(amount, QStringLiteral("750.25"));

        auto* account = dialog->accountField()->field();
        account->toggleDropdown();
        paytest::settle(2);
        auto* list = account->dropdownPopup()->findChild<QListView*>();
        QVERIFY(list);
        // Index 2 is the third row, SBI with id 3. The click goes to the viewport because
        // visualRect() gives viewport coordinates and that is where the view takes its mouse
        // events.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualRect(list->model()->index(2, 0)).center());
        paytest::settle();
        // Both are checked because the dialog's chosen account and the text in the field could
        // drift apart.
        QCOMPARE(dialog->selectedAccountName().value_or(QString()), QStringLiteral("SBI"));
        QCOMPARE(account->text(), QStringLiteral("SBI"));

        QTest::mouseClick(dialog->dateField()->calendarButton(), Qt::LeftButton);
        paytest::settle();
        auto* calendar =
            qobject_cast<corvane::DateCalendarDialog*>(f.w.overlays->topModalContent());
        QVERIFY(calendar);
        // The recorded date is 20 February 2024, so the calendar opens on that month and day 25
        // gives 25-02-2024.
        QVERIFY(datetest::clickDay(calendar->calendar(), 25));
        paytest::settle();
        auto* time = qobject_cast<platform::ui::TimePickerDialog*>(f.w.overlays->topModalContent());
        QVERIFY(time);
        time->timeEdit()->setTime(QTime(18, 40));
        QTest::mouseClick(time->okButton(), Qt::LeftButton);
        paytest::settle();
        // 18:40 shows as 06:40 PM, and the picked time replaces the recorded 10:00.
        QCOMPARE(dialog->dateField()->text(), QStringLiteral("25-02-2024, 06:40 PM"));

        QTest::mouseClick(dialog->updateButton(), Qt::LeftButton);
        paytest::settle();
        QCOMPARE(log->calls.size(), 1);
        const PaymentEditResult sent = log->calls.first();
        QCOMPARE(sent.amount, QStringLiteral("750.25"));
        QCOMPARE(sent.paymentBy, QStringLiteral("SBI"));
        // The id was never typed or passed in; it is looked up from the chosen name, and SBI has
        // id 3 in the given accounts.
        QCOMPARE(sent.accountId.value_or(QString()), QStringLiteral("3"));
        QCOMPARE(sent.paymentDate, QStringLiteral("25-02-2024 06:40 PM"));
        QTRY_VERIFY(opened->done);
        QVERIFY(opened->result);
        QCOMPARE(opened->result->paymentBy, QStringLiteral("SBI"));
        // No modal may be left once the dialog and both pickers have closed, or it would go on
        // covering the payment form.
        QCOMPARE(f.w.overlays->modalCount(), 0);
    }
};

VELKORA_TEST(PaymentEditDialogTest)
#include "tst_payment_edit_dialog.moc"
