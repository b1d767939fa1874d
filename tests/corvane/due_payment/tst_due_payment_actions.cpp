// The payment actions of the due payments screen against the API double: what recording a
// payment sends for each account, amount, discount and date, what each answer does to the form
// (closed and reloaded, or kept as typed with the reason), one request per double press; editing
// each kind of recorded payment from the dialog that starts at its recorded date; deleting after
// the confirmation.
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/logout/app_window_fixture.h"
#include "due_payment_fixture.h"

#include "corvane/api/save_guard.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/payment/payment_edit_dialog.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/due_payment/controllers/generic_due_payment_controller.h"
#include "corvane/widget/screen/due_payment/generic/due_payment_actions.h"
#include "platform/config/app_config.h"

#include <QPushButton>
#include <QTest>

using corvane::DuePaymentActions;
using corvane::DuePaymentKind;
using corvane::GenericDuePaymentController;
using corvane::RecordedPayment;
using testsupport::FakeAnswer;

namespace {

// Sets only the id, name and group of an account row and leaves the other fields at their
// defaults. The group decides what is expected as payment_by: "Cash-in-hand" gives "Cash", "Bank
// Accounts" gives "Bank", and "Capital" gives the account's own name.
corvane::CustomerListData account(qint64 id, const char* name, const char* group) {
    corvane::CustomerListData row;
    row.id = id;
    row.username = QString::fromUtf8(name);
    row.groupName = QString::fromUtf8(group);
    return row;
}

// The ids 5, 6, 7 and 9 appear again as expected account_id and discount_account_id values in the
// tests below, so change them together. Without the discount account, discount_account_id is
// expected to be missing from the request.
QList<corvane::CustomerListData> accounts(bool withDiscount) {
    QList<corvane::CustomerListData> rows{account(5, "Counter Cash", "Cash-in-hand"),
                                          account(6, "HDFC Current", "Bank Accounts"),
                                          account(7, "Owner Wallet", "Capital")};
    if (withDiscount)
        rows.append(account(9, "Discount", "Indirect Expenses"));
    return rows;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, so each row starts with new
// controllers, a new fixture and a loaded list. The tests judge an action by its effects: the
// requests recorded, the toast, the form state and the refresh counter.
class DuePaymentActionsTest : public QObject {
    Q_OBJECT
private:
    // Holds the API double and the window that the controllers work against, so it is created
    // first and released after them.
    std::unique_ptr<duetest::Fixture> f;
    std::shared_ptr<corvane::GenericCustomerController> customers;
    std::shared_ptr<GenericDuePaymentController> due;
    // Raised by the onSuccessRefresh callback that init() hands to the controller. It is a plain
    // member, so it has to be set back to 0 for each row.
    int successRefreshes = 0;

    // Builds a new object on every call over the same two controllers. Two presses in a test
    // therefore share nothing through the action object itself, and isSubmitting is read from the
    // shared controller.
    DuePaymentActions actions() const { return DuePaymentActions(due, customers); }
    // Counts from the creation of the fixture, so the load made in init() is included. Tests take
    // a count before the action and compare the difference.
    [[nodiscard]] int listRequests() const { return int(f->listRequests().size()); }
    void releaseDialogLock() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            f->env.clock.advance(corvane::AppDialogHelper::releaseDelayMs + 1);
        }
    }
    // qobject_cast gives null both when there is no top dialog and when it is of another type. The
    // result can therefore be polled with QTRY_VERIFY to wait for a dialog to open as well as to
    // close.
    template <typename T>
    T* topDialog() const {
        return qobject_cast<T*>(f->window.overlays->topModalContent());
    }

private slots:
    void init() {
        f = std::make_unique<duetest::Fixture>();
        // The lock is reached through a static call and does not belong to the fixture, so a new
        // fixture does not renew it. It is reset here and again in cleanup().
        corvane::AppDialogHelper::resetLock();
        f->window.window.resize(900, 700);
        f->window.window.show();
        customers = std::make_shared<corvane::GenericCustomerController>();
        // The accounts are put straight into the list, so no test here has to prepare an answer
        // for the customer list.
        customers->cashBankList.assignAll(accounts(true));
        // Starts with two job sheets. The tests later answer the list with job 2 alone, so a size
        // of 1 after an action shows that the list was really loaded again and replaced.
        f->env.answer(duetest::kList, duetest::pageOf({1, 2}));
        QVERIFY(testsupport::runTask(f->lists->fetchDuePaymentList(1, QString(), false)));
        successRefreshes = 0;
        due = platform::state::Registry::instance().put<GenericDuePaymentController>([this] {
            corvane::DuePaymentCallbacks callbacks;
            // The task has nothing to wait for, and QCoro tasks start when called, so the counter
            // is already raised when the call returns.
            callbacks.onSuccessRefresh = [this]() -> QCoro::Task<> {
                ++successRefreshes;
                co_return;
            };
            return std::make_shared<GenericDuePaymentController>(callbacks);
        });
    }
    // Releases in the reverse order of init(): the controllers go first, while the environment and
    // the window still exist, and the fixture follows.
    void cleanup() {
        due.reset();
        customers.reset();
        f.reset();
        corvane::AppDialogHelper::resetLock();
    }

    // ---- Recording a payment ----

    void addPayment_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("accountName");
        QTest::addColumn<QString>("dateText");
        QTest::addColumn<QString>("discount");
        QTest::addColumn<bool>("discountAccount");
        QTest::addColumn<QByteArray>("answer");
        // The HTTP status of the fake answer. A negative value selects the refused connection
        // instead, where no answer is set up at all.
        QTest::addColumn<int>("status");
        // What is sent ("-" for a key left out).
        QTest::addColumn<QString>("paymentAmount");
        QTest::addColumn<QString>("paymentBy");
        QTest::addColumn<QString>("accountId");
        QTest::addColumn<QString>("paymentDate");
        QTest::addColumn<QString>("discountAccountId");
        // What follows.
        QTest::addColumn<QString>("toast");
        // Decides all the outcomes together: true expects a hidden form, cleared fields, one list
        // reload and one success refresh; false expects the form and its text unchanged and
        // neither of the two.
        QTest::addColumn<bool>("closed");

        // The status arrives as the text "1" and must count as success just like the number. The
        // discount account's id 9 is expected even though no discount was typed, while
        // discount_amount must be absent.
        QTest::newRow("cash group, accepted as text")
            << "250.50"
            << "Counter Cash"
            << "05-03-2025 02:07 PM"
            << "" << true << QByteArray(R"({"status":"1","message":"Payment saved"})") << 200
            << "250.50"
            << "Cash"
            << "5"
            << "05-03-2025 02:07 PM"
            << "9"
            << "Payment saved" << true;
        // Success is told by "success" instead of "status", and with no message in the answer the
        // toast falls back to the default text.
        QTest::newRow("bank group, success flag, no message")
            << "1200"
            << "HDFC Current"
            << "05-03-2025 12:05 AM"
            << "100" << true << QByteArray(R"({"success":1})") << 200 << "1200"
            << "Bank"
            << "6"
            << "05-03-2025 12:05 AM"
            << "9"
            << "Payment added successfully" << true;
        // "Capital" is neither a cash nor a bank group, so the account name goes out as
        // payment_by. The empty date and the missing discount account must both leave their keys
        // out, not send them empty.
        QTest::newRow("other group, no discount account, no date")
            << "10"
            << "Owner Wallet"
            << ""
            << "" << false << QByteArray(R"({"status":1})") << 200 << "10"
            << "Owner Wallet"
            << "7"
            << ""
            << "-"
            << "Payment added successfully" << true;
        // A payment of 0 is allowed when there is a discount: payment_amount is left out and
        // discount_amount is sent as "50".
        QTest::newRow("discount alone: amount 0 left out")
            << "0"
            << "Counter Cash"
            << "05-03-2025 02:07 PM"
            << "50" << true << QByteArray(R"({"status":1})") << 200 << "-"
            << "Cash"
            << "5"
            << "05-03-2025 02:07 PM"
            << "9"
            << "Payment added successfully" << true;
        // With no "message" in the refusal, the toast takes its text from "msg".
        QTest::newRow("refused with msg")
            << "250"
            << "Counter Cash"
            << "05-03-2025 02:07 PM"
            << "" << true << QByteArray(R"({"status":0,"msg":"x"})") << 200 << "250"
            << "Cash"
            << "5"
            << "05-03-2025 02:07 PM"
            << "9"
            << "x" << false;
        // When both texts are present, "message" wins over "msg".
        QTest::newRow("refused with message")
            << "250"
            << "Counter Cash"
            << "05-03-2025 02:07 PM"
            << "" << true << QByteArray(R"({"status":0,"message":"Amount too large","msg":"y"})")
            << 200 << "250"
            << "Cash"
            << "5"
            << "05-03-2025 02:07 PM"
            << "9"
            << "Amount too large" << false;
        // The body's "boom" must not reach the user; a failed HTTP status shows the general text.
        // The request did arrive, so its fields are still checked.
        QTest::newRow("HTTP 500") << "250"
                                  << "Counter Cash"
                                  << "05-03-2025 02:07 PM"
                                  << "" << true << QByteArray(R"({"message":"boom"})") << 500
                                  << "250"
                                  << "Cash"
                                  << "5"
                                  << "05-03-2025 02:07 PM"
                                  << "9"
                                  << "Failed to add payment" << false;
        // Nothing reaches the API double in this row, so the columns for the sent fields are empty
        // and are not looked at.
        QTest::newRow("refused connection") << "250"
                                            << "Counter Cash"
                                            << "05-03-2025 02:07 PM"
                                            << "" << true << QByteArray() << -1 << ""
                                            << ""
                                            << ""
                                            << ""
                                            << ""
                                            << "Failed to add payment" << false;
    }
    void addPayment() {
        QFETCH(QString, amount);
        QFETCH(QString, accountName);
        QFETCH(QString, dateText);
        QFETCH(QString, discount);
        QFETCH(bool, discountAccount);
        QFETCH(QByteArray, answer);
        QFETCH(int, status);
        QFETCH(QString, paymentAmount);
        QFETCH(QString, paymentBy);
        QFETCH(QString, accountId);
        QFETCH(QString, paymentDate);
        QFETCH(QString, discountAccountId);
        QFETCH(QString, toast);
        QFETCH(bool, closed);
        // Replaces the accounts from init(), which include the discount account, so that a row can
        // run without it.
        customers->cashBankList.assignAll(accounts(discountAccount));
        due->toggleFormVisibility(u"1"_qs);
        // addPayment() gets its values as arguments, yet the form's own fields are filled too:
        // only then can the checks tell a cleared form from one that kept its text.
        due->amountController.setText(amount);
        due->discountController.setText(discount);
        due->selectedPaymentMethod.set(accountName);
        const int listsBefore = listRequests();
        // Both objects are declared outside the branch because they must last until the task has
        // finished. The override comes second and so is destroyed first, before the port whose
        // address it uses.
        std::unique_ptr<testsupport::RefusedPort> refused;
        std::unique_ptr<platform::config::AppConfig::ScopedOverride> api;
        if (status < 0) {
            refused = std::make_unique<testsupport::RefusedPort>();
            api = std::make_unique<platform::config::AppConfig::ScopedOverride>(refused->baseUrl(),
                                                                                refused->baseUrl());
        } else {
            f->env.answer(duetest::kAdd, answer, status);
        }
        f->env.answer(duetest::kList, duetest::pageOf({2}));
        // The task's result is not used. An empty discount column becomes nullopt, meaning no
        // discount was given, rather than an empty text.
        testsupport::runTask(actions().addPayment(
            u"1"_qs, amount, accountName, dateText,
            discount.isEmpty() ? std::nullopt : std::optional<QString>(discount)));
        // Ends the address override as soon as the task is done. In rows that did not set one,
        // this does nothing.
        api.reset();

        QCOMPARE(f->window.toast(), toast);
        QVERIFY(!due->isSubmitting.get());
        QCOMPARE(due->isFormVisible(u"1"_qs), !closed);
        QCOMPARE(listRequests() - listsBefore, closed ? 1 : 0);
        QCOMPARE(successRefreshes, closed ? 1 : 0);
        if (closed) {
            QCOMPARE(due->amountController.text(), QString());
            QCOMPARE(due->selectedPaymentMethod.get(), QString());
            QCOMPARE(due->duePaymentList.size(), 1);
        } else {
            // The form keeps what was typed.
            QCOMPARE(due->amountController.text(), amount);
            QCOMPARE(due->discountController.text(), discount);
            QCOMPARE(due->selectedPaymentMethod.get(), accountName);
        }
        if (status < 0)
            return;
        const auto sent = f->env.requestsTo(duetest::kAdd);
        QCOMPARE(sent.size(), 1);
        const QStringList keys = hometest::keysOf(sent.at(0));
        // Both "-" and an empty expectation mean that the key must be absent. A failing check
        // returns from the lambda only, so the remaining fields are still compared and one run can
        // report several wrong ones.
        const auto check = [&](const char* key, const QString& expected) {
            if (expected == u"-"_qs || expected.isEmpty())
                QVERIFY2(!keys.contains(QString::fromLatin1(key)), key);
            else
                QCOMPARE(hometest::textOf(sent.at(0), key), expected);
        };
        QCOMPARE(hometest::textOf(sent.at(0), "jobsheet_id"), u"1"_qs);
        QCOMPARE(hometest::textOf(sent.at(0), "payment_type"), u"Received Payment"_qs);
        check("payment_amount", paymentAmount);
        check("payment_by", paymentBy);
        check("account_id", accountId);
        check("payment_date", paymentDate);
        check("discount_account_id", discountAccountId);
        check("discount_amount", discount);
    }

    void doublePressRecordsOnce() {
        due->toggleFormVisibility(u"1"_qs);
        // Holding the answer back keeps the first payment under way while the second press is
        // made. With an immediate answer the two could simply follow one another and both be sent.
        f->env.server.setAnswer(u"/api/"_qs + duetest::kAdd,
                                FakeAnswer::json(R"({"status":1})").heldBack());
        auto first = actions().addPayment(u"1"_qs, u"100"_qs, u"Counter Cash"_qs,
                                          u"05-03-2025 02:07 PM"_qs, std::nullopt);
        // Works without running the event loop because the task runs at once up to its first wait;
        // the flag has to be set before that point for the second press to see it.
        QVERIFY(due->isSubmitting.get());
        auto second = actions().addPayment(u"1"_qs, u"100"_qs, u"Counter Cash"_qs,
                                           u"05-03-2025 02:07 PM"_qs, std::nullopt);
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(f->env.server.releaseHeld());
        testsupport::runTask(std::move(first));
        // The second task must finish as well, so that a request it might still send is counted by
        // the next check.
        testsupport::runTask(std::move(second));
        QCOMPARE(f->env.requestsTo(duetest::kAdd).size(), 1);
        QVERIFY(!due->isSubmitting.get());
    }

    // A payment whose answer never came is not called failed: the job card's received
    // payments are read before and after. Found (a new one of the amount): the payment's own
    // success. Nothing: the form keeps what was typed and the next press sends once more. No
    // check possible: the next press checks again and sends nothing (payments sent 1, 2, 1).
    void aLostPaymentIsChecked_data() {
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("toast");
        // Two ways of losing the answer times three results of the check give six rows. Each fault
        // must lead to the same three outcomes.
        for (const char* fault : {"cut body", "dropped connection"}) {
            QTest::addRow("%s, found", fault) << fault << "found"
                                              << "Payment added successfully";
            QTest::addRow("%s, nothing", fault)
                << fault << "nothing"
                << "The payment was not recorded. You can add it again.";
            QTest::addRow("%s, failing", fault)
                << fault << "failing"
                << "We could not confirm that the payment was recorded. Check the job card's "
                   "payments before adding it again.";
        }
    }
    void aLostPaymentIsChecked() {
        QFETCH(QString, fault);
        QFETCH(QString, check);
        QFETCH(QString, toast);
        // The guard is reset by a static call and not by init(). This first reset is needed even
        // with the one at the end, because the "found" rows return early and never get there.
        corvane::SaveGuard::reset();
        due->toggleFormVisibility(u"1"_qs);
        due->amountController.setText(u"250"_qs);
        due->selectedPaymentMethod.set(u"Counter Cash"_qs);
        const QString path = u"/api/"_qs + duetest::kAdd;
        const FakeAnswer saved = FakeAnswer::json(R"({"status":1,"message":"Recorded"})");
        // The queued answer serves the first payment request only; the one set below it serves
        // later requests. A second payment that is really sent therefore succeeds with "Recorded".
        f->env.server.queueAnswer(path, fault == u"cut body"_qs ? saved.cutShortInstead()
                                                                : saved.droppedInstead());
        f->env.server.setAnswer(path, saved);
        const QString card = u"/api/garage_shop_jobcard_list"_qs;
        // The card already holds a payment of 250, so a matching amount alone proves nothing. Only
        // a payment that was not there before, id 8 in the "found" answer, counts as the lost one.
        // The amounts also differ in form: the text "250.00" and the number 250.
        const QByteArray before =
            R"({"status":1,"data":[{"id":1,"jobsheet_received_payments":[{"id":4,"payment_amount":"250.00"}]}]})";
        // Serves the reading made before the payment is sent. The answer set next serves the
        // reading after it and those of the second press.
        f->env.server.queueAnswer(card, FakeAnswer::json(before));
        if (check == u"found"_qs)
            f->env.answer(
                u"garage_shop_jobcard_list"_qs,
                R"({"status":1,"data":[{"id":1,"jobsheet_received_payments":[{"id":4,"payment_amount":"250.00"},{"id":8,"payment_amount":250}]}]})");
        else if (check == u"nothing"_qs)
            f->env.answer(u"garage_shop_jobcard_list"_qs, before);
        else
            f->env.server.setAnswer(card, FakeAnswer::raw("<html>down</html>", "text/html", 500));
        f->env.answer(duetest::kList, duetest::pageOf({2}));
        // Both presses pass exactly the same values, so the second is a repeat of the payment
        // whose fate was in question.
        const auto press = [this] {
            return actions().addPayment(u"1"_qs, u"250"_qs, u"Counter Cash"_qs,
                                        u"05-03-2025 02:07 PM"_qs, std::nullopt);
        };
        testsupport::runTask(press());
        QCOMPARE(f->env.requestsTo(duetest::kAdd).size(), 1);
        QCOMPARE(f->window.toast(), toast);
        QVERIFY(!due->isSubmitting.get());
        const bool found = check == u"found"_qs;
        QCOMPARE(due->isFormVisible(u"1"_qs), !found);
        QCOMPARE(successRefreshes, found ? 1 : 0);
        if (found)
            return;
        QCOMPARE(due->amountController.text(), u"250"_qs);

        // After "nothing" this press sends the payment again, two in all, and the form closes.
        // After "failing" the card still cannot be read, so the count stays at 1 and the same
        // toast and form remain.
        testsupport::runTask(press());
        const bool nothing = check == u"nothing"_qs;
        QCOMPARE(f->env.requestsTo(duetest::kAdd).size(), nothing ? 2 : 1);
        QCOMPARE(f->window.toast(), nothing ? u"Recorded"_qs : toast);
        QCOMPARE(due->isFormVisible(u"1"_qs), !nothing);
        corvane::SaveGuard::reset();
    }

    // A payment whose answer comes after the user signed out and another garage signed in
    // belongs to the ended account: no toast on the next account's screens and no request
    // (list reload, home refresh) under its session.
    void anAnswerAfterSignOutChangesNothing() {
        due->toggleFormVisibility(u"1"_qs);
        f->env.server.setAnswer(
            u"/api/"_qs + duetest::kAdd,
            FakeAnswer::json(R"({"status":1,"message":"Payment added successfully"})").heldBack());
        f->env.answer(duetest::kList, duetest::pageOf({2}));
        auto adding = actions().addPayment(u"1"_qs, u"100"_qs, u"Counter Cash"_qs,
                                           u"05-03-2025 02:07 PM"_qs, std::nullopt);
        QVERIFY(f->env.server.waitForHeld(1));
        auto& registry = platform::state::Registry::instance();
        // The account changes while the payment still waits for its held answer: first the cleanup
        // of the old session, then the opening of account 2. The answer is released only after
        // both.
        corvane::LogoutCleanup::run(registry);
        corvane::LogoutCleanup::openAccount(registry, 2);
        // Taken after the change of account, so that requests made by the sign-out itself are not
        // charged to the late answer.
        const int before = int(f->env.server.requests().size());
        const QString toast = f->window.toast();

        QVERIFY(f->env.server.releaseHeld());
        testsupport::runTask(std::move(adding));
        // Comes before the count so that a request wrongly sent after the answer has had the
        // chance to arrive; without it the comparison could pass too early.
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(int(f->env.server.requests().size()), before);
        QCOMPARE(f->window.toast(), toast);
        QCOMPARE(successRefreshes, 0);
        // The registry is shared by the whole process, so account 2 would otherwise stay set for
        // the tests that follow.
        registry.setAccount({});
    }

    void dateTextReadBack_data() {
        QTest::addColumn<QString>("text");
        // An invalid QDateTime stands for "no date read".
        QTest::addColumn<QDateTime>("read");
        const QDateTime now = hometest::fixedNow();
        QTest::newRow("afternoon") << "05-03-2025 02:07 PM" << QDateTime({2025, 3, 5}, {14, 7});
        // Twelve is the special hour: 12:30 PM stays 12:30 and 12:05 AM becomes 00:05, whereas
        // 02:07 PM becomes 14:07 by adding 12.
        QTest::newRow("noon") << "05-03-2025 12:30 PM" << QDateTime({2025, 3, 5}, {12, 30});
        QTest::newRow("midnight") << "05-03-2025 12:05 AM" << QDateTime({2025, 3, 5}, {0, 5});
        QTest::newRow("no period") << "05-03-2025 09:15" << QDateTime({2025, 3, 5}, {9, 15});
        QTest::newRow("lower-case pm") << "05-03-2025 01:00 pm" << QDateTime({2025, 3, 5}, {13, 0});
        QTest::newRow("one part") << "05-03-2025" << QDateTime();
        // Two kinds of bad text are told apart. A text of the wrong shape gives no date, while one
        // of the right shape with an unreadable number, as in the next row, gives the time passed
        // in as now.
        QTest::newRow("other shape") << "2025/03/05 10:00" << QDateTime();
        QTest::newRow("not a number") << "05-xx-2025 02:07 PM" << now;
    }
    void dateTextReadBack() {
        QFETCH(QString, text);
        QFETCH(QDateTime, read);
        const auto parsed = DuePaymentActions::parsePaymentDate(text, hometest::fixedNow());
        QCOMPARE(parsed.value_or(QDateTime()), read);
    }

    // ---- Editing ----

    void edit_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("paymentType");
        QTest::addColumn<bool>("sendsDiscount");
        // Only an edited advance payment also calls the success refresh; the other two kinds
        // reload the due list alone.
        QTest::addColumn<int>("successRefreshed");
        QTest::newRow("advance") << int(DuePaymentKind::Advance) << "Edit Advance Payment"
                                 << "Advance Payment" << false << 1;
        QTest::newRow("received") << int(DuePaymentKind::Received) << "Edit Received Payment"
                                  << "Received Payment" << false << 0;
        QTest::newRow("discount") << int(DuePaymentKind::Discount) << "Edit Discount"
                                  << "Discount Payment" << true << 0;
    }
    void edit() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, paymentType);
        QFETCH(bool, sendsDiscount);
        QFETCH(int, successRefreshed);
        RecordedPayment payment;
        payment.kind = DuePaymentKind(kind);
        payment.id = u"44"_qs;
        // An account name, from which the update must find account_id 5 in the customers' list.
        payment.paymentBy = u"Counter Cash"_qs;
        payment.amount = 250.5;
        payment.paymentDate = u"05-03-2025 02:07 PM"_qs;
        // The task goes on for as long as the dialog is open, so it is kept and only run to its
        // end after the accepted update.
        auto editing = actions().editPayment(&f->window.window, u"1"_qs, payment);
        QTRY_VERIFY(topDialog<corvane::PaymentEditDialog>() != nullptr);
        corvane::PaymentEditDialog* dialog = topDialog<corvane::PaymentEditDialog>();
        QCOMPARE(dialog->titleLabel()->text(), title);
        // The dialog starts at the recorded date, not at now.
        QCOMPARE(dialog->selectedDateTime(), std::optional(QDateTime({2025, 3, 5}, {14, 7})));
        QCOMPARE(dialog->currentResult().amount, u"250.5"_qs);

        // A refusal keeps the dialog open and reloads nothing.
        const int listsBefore = listRequests();
        f->env.answer(duetest::kUpdate, R"({"status":0,"message":"Locked"})");
        // This update() returns a task that sends the change; it is not the repaint call of
        // QWidget.
        testsupport::runTask(dialog->update());
        QCOMPARE(topDialog<corvane::PaymentEditDialog>(), dialog);
        QCOMPARE(listRequests(), listsBefore);
        QVERIFY(!due->isSubmitting.get());

        f->env.answer(duetest::kUpdate, R"({"status":1,"message":"Updated"})");
        f->env.answer(duetest::kList, duetest::pageOf({2}));
        testsupport::runTask(dialog->update());
        testsupport::runTask(std::move(editing));
        QTRY_VERIFY(topDialog<corvane::PaymentEditDialog>() == nullptr);
        // Two updates were sent by now, the refused one and the accepted one; the last is the one
        // to check.
        const auto sent = f->env.requestsTo(duetest::kUpdate).constLast();
        QCOMPARE(hometest::textOf(sent, "jobsheet_id"), u"1"_qs);
        QCOMPARE(hometest::textOf(sent, "payment_id"), u"44"_qs);
        QCOMPARE(hometest::textOf(sent, "payment_type"), paymentType);
        QCOMPARE(hometest::textOf(sent, "payment_amount"), u"250.5"_qs);
        QCOMPARE(hometest::textOf(sent, "payment_date"), u"05-03-2025 02:07 PM"_qs);
        QCOMPARE(hometest::textOf(sent, "account_id"), u"5"_qs);
        // A discount of 250.5 is sent under both payment_amount and discount_amount. For the other
        // kinds discount_amount reads as empty.
        QCOMPARE(hometest::textOf(sent, "discount_amount"),
                 sendsDiscount ? u"250.5"_qs : QString());
        QCOMPARE(listRequests(), listsBefore + 1);
        QCOMPARE(due->duePaymentList.size(), 1);
        QCOMPARE(successRefreshes, successRefreshed);
        QVERIFY(!due->isSubmitting.get());
    }

    // ---- Deleting ----

    void remove_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("reloaded");
        QTest::newRow("payment deleted")
            << int(DuePaymentKind::Received) << "Delete Payment"
            << "Are you sure you want to delete this payment?"
            << QByteArray(R"({"status":1,"message":"Deleted"})") << true;
        QTest::newRow("discount refused")
            << int(DuePaymentKind::Discount) << "Delete Discount"
            << "Are you sure you want to delete this discount?"
            << QByteArray(R"({"status":0,"message":"Not allowed"})") << false;
    }
    void remove() {
        QFETCH(int, kind);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QByteArray, answer);
        QFETCH(bool, reloaded);
        // Only the kind and the id are filled in: the kind selects the wording of the question and
        // the id goes into the request.
        RecordedPayment payment;
        payment.kind = DuePaymentKind(kind);
        payment.id = u"45"_qs;
        auto asking = actions().deletePayment(u"1"_qs, payment);
        QTRY_VERIFY(topDialog<corvane::CustomLogoutDialog>() != nullptr);
        corvane::CustomLogoutDialog* dialog = topDialog<corvane::CustomLogoutDialog>();
        // Gathers the text of every label, so the test does not depend on which label holds the
        // title and which the message.
        const QStringList texts = [dialog] {
            QStringList out;
            for (const QLabel* label : dialog->findChildren<QLabel*>())
                out.append(label->text());
            return out;
        }();
        QVERIFY(texts.contains(title));
        QVERIFY(texts.contains(message));
        // Not dismissed by a tap outside.
        QWidget* outside = f->window.window.childAt(QPoint(4, 4));
        QVERIFY(outside != nullptr);
        // The point (4, 4) is in window coordinates and the click needs those of the widget found
        // there, hence the mapping.
        QTest::mouseClick(outside, Qt::LeftButton, {},
                          outside->mapFrom(&f->window.window, QPoint(4, 4)));
        logouttest::drainEvents();
        QCOMPARE(topDialog<corvane::CustomLogoutDialog>(), dialog);

        const int listsBefore = listRequests();
        // The answer is held so that the busy state of the confirm button can be seen between the
        // click and the answer.
        f->env.server.setAnswer(u"/api/"_qs + duetest::kDelete,
                                FakeAnswer::json(answer).heldBack());
        f->env.answer(duetest::kList, duetest::pageOf({2}));
        dialog->confirmButton()->click();
        QVERIFY(f->env.server.waitForHeld(1));
        QVERIFY(dialog->isConfirmBusy());
        QVERIFY(f->env.server.releaseHeld());
        testsupport::runTask(std::move(asking));
        // The dialog closes in both rows, also when the deletion is refused. This differs from
        // editing, where a refusal keeps the dialog open.
        QTRY_VERIFY(topDialog<corvane::CustomLogoutDialog>() == nullptr);
        const auto sent = f->env.requestsTo(duetest::kDelete);
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hometest::textOf(sent.at(0), "jobsheet_id"), u"1"_qs);
        QCOMPARE(hometest::textOf(sent.at(0), "payment_id"), u"45"_qs);
        QCOMPARE(listRequests() - listsBefore, reloaded ? 1 : 0);
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a .cpp file needs
// its generated code in the same translation unit.
VELKORA_TEST(DuePaymentActionsTest)
#include "tst_due_payment_actions.moc"
