// The due payment card: its generic card values and billing block, the form shown only while
// the list has it open (with the validation flags), the date texts, and the submit: its check,
// the values handed on and the guard against a second submit while one runs.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"
#include "jobsheet_fixture.h"

#include "corvane/utils/shake_widget.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/cards/payment/due_payment_card.h"
#include "corvane/widget/cards/payment/due_payment_card_config.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/rx.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include <qcoro/qcorosignal.h>

#include <memory>

using corvane::DuePaymentCard;
using corvane::DuePaymentFormArgs;
using jobsheettest::Job;

namespace {

using DuePaymentConfig = corvane::DuePaymentCardConfig<Job>;

// One call of the submit callback with the values exactly as the card passed them, so submit() can
// compare each against what was typed.
struct Payment {
    QString id;
    QString amount;
    QString method;
    QString date;
    // Stays unset when the discount field holds only blanks: "  " arrives as no value, while " 50
    // " arrives as "50".
    std::optional<QString> discount;
};

} // namespace

// Opened by the test to let a slow payment finish.
class PaymentGate : public QObject {
    Q_OBJECT
signals:
    // Emitted by hand in oneSubmitAtATime(). The coroutine in config() that awaits it stays
    // suspended until then, which keeps the card's submit busy for as long as the test needs.
    void opened();
};

// The list's side of the form: which form is open, the fields and choices.
class DuePaymentCardTest : public QObject {
    Q_OBJECT
private:
    // Declared before the window, so even without cleanup() the cards would be destroyed before
    // the environment they were made in.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<QWidget> window;
    // Id of the card whose form is open, empty for none. Every card of a test reads this one
    // value, so at most one form can be open at a time.
    platform::state::Rx<QString> openId;
    corvane::TextEditingController amount;
    corvane::TextEditingController discount;
    platform::state::Rx<QString> method;
    platform::state::Rx<std::optional<QDateTime>> date;
    platform::state::Rx<QString> dateText;
    // The list's busy flag, separate from the card's own isSubmitBusy(). The submit callback below
    // never sets it; only a test does, to see that it blocks a submit on its own.
    platform::state::Rx<bool> submitting{false};
    QList<Payment> payments;
    // Gets one entry each time a form is built, so the last entry belongs to the form drawn most
    // recently.
    QList<DuePaymentFormArgs> formArgs;
    // Null lets a payment finish at once. When set, the object must stay alive until the waiting
    // payment has resumed.
    PaymentGate* gate = nullptr;

    // Wires a card to this fixture in place of a real list. The callbacks capture this and the
    // fields are passed as pointers, so the fixture has to outlive each card built from the
    // result, and all cards of one test share the same amount, discount, method and date.
    DuePaymentConfig config(std::shared_ptr<const Job> record) {
        DuePaymentConfig c;
        c.item = std::move(record);
        c.getId = [](const Job& j) { return j.id; };
        c.getStatus = [](const Job& j) { return j.status; };
        c.getVehicleNumber = [](const Job& j) { return j.number; };
        c.getDueAmount = [](const Job& j) { return j.amount; };
        c.getBillingDate = [](const Job& j) { return j.billingDate; };
        c.getDueDays = [](const Job& j) { return j.dueDays; };
        c.isPaymentFormOpen = [this](QString id) { return openId.get() == id; };
        c.onTogglePaymentForm = [this](QString id) {
            // Storing one id both opens and closes: with "1" open, toggling "1" stores the empty
            // id, while toggling "2" stores "2" and thereby closes card 1 with no separate call.
            openId.set(openId.get() == id ? QString() : id);
        };
        // The new id is dropped on purpose: the callback takes no argument, so a card learns only
        // that something changed and has to get its own state from isPaymentFormOpen.
        c.watchPaymentForms = [this](std::function<void()> changed) {
            return openId.listen([changed](const QString&) { changed(); });
        };
        c.buildPaymentForm = [this](const Job&, const DuePaymentFormArgs& args) -> QWidget* {
            // Recorded before any widget is made, so a test can reach the callbacks of the newest
            // form through lastArgs().
            formArgs.append(args);
            auto* form = new QWidget;
            form->setObjectName(u"sampleForm"_qs);
            auto* layout = new QVBoxLayout(form);
            auto* field = new QLineEdit(form);
            field->setObjectName(u"amountField"_qs);
            layout->addWidget(field);
            auto* submit = new QPushButton(u"Receipt Payment"_qs);
            submit->setObjectName(u"submitButton"_qs);
            // The flag is read once, while building. A later change reaches this button only when
            // the form is built again.
            submit->setEnabled(!args.isSubmitting->get());
            // The wrapper around the button is handed back through shakeKey, which gives the card
            // access to the shake widget of the form now on screen.
            auto* shake = new corvane::ShakeWidget(submit, form);
            *args.shakeKey = shake;
            layout->addWidget(shake);
            // Copied out of args because args is only a reference for the duration of this call,
            // while the two connections below fire later.
            const auto onSubmit = args.onSubmit;
            // The form is the connection's context object, so the connection ends with the form
            // and a replaced form cannot submit through it.
            QObject::connect(submit, &QPushButton::clicked, form, [onSubmit] { onSubmit(); });
            // Enter takes the same route as a click but does not look at the button's enabled
            // state, so the guard against a second submit has to sit behind onSubmit.
            QObject::connect(field, &QLineEdit::returnPressed, form, [onSubmit] { onSubmit(); });
            return form;
        };
        // The texts are taken by value, so the coroutine frame owns them and they stay valid while
        // the payment is suspended at the gate.
        c.onSubmitPayment = [this](QString id, QString amountText, QString methodText,
                                   QString dateValue,
                                   std::optional<QString> discountText) -> QCoro::Task<> {
            // Appended before the wait, so the size of the list counts payments started, not
            // payments finished. oneSubmitAtATime() depends on this.
            payments.append({id, amountText, methodText, dateValue, discountText});
            if (gate != nullptr)
                co_await qCoro(gate, &PaymentGate::opened);
        };
        // From here on the card gets addresses of fixture members, so what a test writes into them
        // is what the card reads on submit, and choices made in the form can be read back from the
        // same members.
        c.amountController = &amount;
        c.discountController = &discount;
        c.selectedPaymentMethod = &method;
        c.selectedPaymentDate = &date;
        c.paymentDateText = &dateText;
        c.isSubmitting = &submitting;
        return c;
    }

    // A copy: an action of the form may draw the form again, which adds to the list.
    DuePaymentFormArgs lastArgs() const { return formArgs.constLast(); }

    // Adds a delivered job's card to the window, which owns it as parent, so tests must not delete
    // it. The amount is left at the fixture job's own default. Passing std::nullopt for the date
    // or the days makes that value absent, not empty.
    DuePaymentCard* showCard(const QString& id,
                             std::optional<QString> billingDate = u"01-03-2024"_qs,
                             std::optional<QString> dueDays = u"12"_qs) {
        Job record;
        record.id = id;
        record.status = u"Delivered"_qs;
        record.billingDate = std::move(billingDate);
        record.dueDays = std::move(dueDays);
        DuePaymentCard* card = corvane::makeDuePaymentCard(
            config(std::make_shared<const Job>(std::move(record))), window.get());
        // Relies on the layout that init() installs on the window; without it layout() would be
        // null here.
        window->layout()->addWidget(card);
        card->show();
        return card;
    }

private slots:
    // Qt Test uses one fixture object for all test functions and data rows and calls this before
    // each of them, so every shared value has to be put back here or it would leak into the next
    // row.
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        window = std::make_unique<QWidget>();
        new QVBoxLayout(window.get());
        window->resize(600, 1200);
        window->show();
        // No card exists yet at this point, so resetting the shared values cannot redraw a form
        // and add to formArgs.
        openId.set(QString());
        amount.clear();
        discount.clear();
        method.set(QString());
        date.set(std::nullopt);
        dateText.set(QString());
        submitting.set(false);
        payments.clear();
        formArgs.clear();
        // A failed check returns from oneSubmitAtATime() early and skips its own reset, which
        // would leave a pointer to a destroyed local gate.
        gate = nullptr;
    }
    // The window goes first because it owns the cards; they are destroyed while the environment
    // still stands.
    void cleanup() {
        window.reset();
        env.reset();
    }

    // showCard() sets no amount, so the 1500 expected here is the fixture job's default reaching
    // the generic card through getDueAmount.
    void genericValues() {
        DuePaymentCard* card = showCard(u"1"_qs);
        const auto& inputs = card->card()->inputs();
        QCOMPARE(inputs.billAmountLabel, u"Due Amount"_qs);
        QCOMPARE(inputs.getBillAmount(), std::optional<QString>(u"1500"_qs));
        QVERIFY(inputs.hideStatusBanner);
        QVERIFY(inputs.customActionButtons.isEmpty());
        QCOMPARE(card->toggleButton()->text(), u"Received Payment"_qs);
        // The button carries its state as a dynamic property; formFollowsTheList() sees the same
        // property turn true after a click.
        QCOMPARE(card->toggleButton()->property("open").toBool(), false);
    }

    // A null string in the first two columns stands for a value the job does not have. The block
    // is expected as soon as one of the two is present.
    void billingBlock_data() {
        QTest::addColumn<QString>("billingDate");
        QTest::addColumn<QString>("dueDays");
        QTest::addColumn<bool>("shown");
        QTest::newRow("both") << "01-03-2024"
                              << "12" << true;
        QTest::newRow("date only") << "01-03-2024" << QString() << true;
        QTest::newRow("days only") << QString() << "12" << true;
        QTest::newRow("neither") << QString() << QString() << false;
    }
    void billingBlock() {
        QFETCH(QString, billingDate);
        QFETCH(QString, dueDays);
        QFETCH(bool, shown);
        // Tests isNull() and not isEmpty(), since only the null string made by QString() means
        // absent; an empty but non-null text would be passed on as a value.
        const auto given = [](const QString& v) {
            return v.isNull() ? std::nullopt : std::optional<QString>(v);
        };
        DuePaymentCard* card = showCard(u"1"_qs, given(billingDate), given(dueDays));
        auto* block = card->findChild<QWidget*>(u"billingBlock"_qs);
        // With neither value the block is not created at all, so there is nothing to look up and
        // the test ends below.
        QCOMPARE(block != nullptr, shown);
        if (!shown)
            return;
        QCOMPARE(block->layout()->contentsMargins().top(), DuePaymentCard::kBillingGap);
        auto* date = block->findChild<QLabel*>(u"billingDate"_qs);
        auto* days = block->findChild<QLabel*>(u"dueDays"_qs);
        // A missing value leaves its label out of the block altogether, so the lookup gives null
        // and not a hidden or empty label.
        QCOMPARE(date != nullptr, !billingDate.isNull());
        QCOMPARE(days != nullptr, !dueDays.isNull());
        if (date)
            QVERIFY(date->text().contains(u"Billing Date: </b>01-03-2024"_qs));
        // The value sits between tags in the label's rich text, so matching it with its angle
        // brackets rules out a longer number such as 112.
        if (days)
            QVERIFY(days->text().contains(u"Due Days: "_qs) && days->text().contains(u">12<"_qs));
    }

    // The two texts follow different rules. The display text has no leading zeros and a 24-hour
    // clock, the submit text pads to two digits and uses a 12-hour clock with AM or PM: 5 March,
    // 9:07 gives "5/3/2025 9:7" and "05-03-2025 09:07 AM".
    void dateTexts_data() {
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("submit");
        QTest::newRow("morning") << QDateTime(QDate(2025, 3, 5), QTime(9, 7)) << "5/3/2025 9:7"
                                 << "05-03-2025 09:07 AM";
        // Past noon 12 is taken off the hour, so 23 becomes 11 PM in the submit text while the
        // display text keeps 23.
        QTest::newRow("23:45") << QDateTime(QDate(2025, 12, 31), QTime(23, 45))
                               << "31/12/2025 23:45"
                               << "31-12-2025 11:45 PM";
        // Hour 0 has to be written as 12 AM, never as 00.
        QTest::newRow("00:05") << QDateTime(QDate(2025, 1, 2), QTime(0, 5)) << "2/1/2025 0:5"
                               << "02-01-2025 12:05 AM";
        // The opposite edge: hour 12 stays 12 but already counts as PM.
        QTest::newRow("noon") << QDateTime(QDate(2025, 1, 2), QTime(12, 0)) << "2/1/2025 12:0"
                              << "02-01-2025 12:00 PM";
    }
    void dateTexts() {
        QFETCH(QDateTime, when);
        QFETCH(QString, display);
        QFETCH(QString, submit);
        QCOMPARE(DuePaymentCard::displayDateText(when), display);
        QCOMPARE(DuePaymentCard::submitDateText(when), submit);
        // No chosen date gives an empty text, not the current time; the "empty discount, no date"
        // row of submit() expects the same.
        QCOMPARE(DuePaymentCard::submitDateText(std::nullopt), QString());
    }

    // One story told on two cards, where every step starts from the state the previous one left:
    // open the first, choose values, switch to the second, close it from inside its form.
    void formFollowsTheList() {
        DuePaymentCard* a = showCard(u"1"_qs);
        DuePaymentCard* b = showCard(u"2"_qs);
        QVERIFY(!a->isFormShown() && !b->isFormShown());
        // The click stores the id, and the listener given out by watchPaymentForms tells both
        // cards. This happens without waiting, which is why the checks follow directly.
        QTest::mouseClick(a->toggleButton(), Qt::LeftButton);
        QCOMPARE(openId.get(), u"1"_qs);
        QVERIFY(a->isFormShown());
        QVERIFY(!b->isFormShown());
        QCOMPARE(a->toggleButton()->property("open").toBool(), true);
        QCOMPARE(b->toggleButton()->property("open").toBool(), false);
        // Nothing typed, nothing chosen: both marked.
        QVERIFY(a->amountError.get() && !a->amountValid.get());
        QVERIFY(a->methodError.get() && !a->methodValid.get());
        QVERIFY(!b->amountError.get() && !b->methodError.get());
        const DuePaymentFormArgs args = lastArgs();
        // The newest form is the first card's, so opening it did not draw one for the second card
        // afterwards.
        QCOMPARE(args.id, u"1"_qs);
        QVERIFY(args.isOpen);
        QCOMPARE(args.amountController, &amount);
        QCOMPARE(args.discountController, &discount);
        // Compares addresses: the form is given the card's own flag object, so it sees later
        // changes and not just the value at build time.
        QCOMPARE(args.amountError, &a->amountError);

        // Choices made through the form's actions redraw it with the new values.
        args.onPaymentMethodSelected(u"Cash"_qs);
        QCOMPARE(method.get(), u"Cash"_qs);
        QCOMPARE(lastArgs().selectedPaymentMethod, u"Cash"_qs);
        QVERIFY(a->methodValid.get() && !a->methodError.get());
        // Takes the arguments afresh, because choosing the method has drawn the form again and its
        // earlier arguments no longer describe what is on screen.
        lastArgs().onPaymentDateSelected(QDateTime(QDate(2025, 3, 5), QTime(9, 7)));
        QCOMPARE(dateText.get(), u"5/3/2025 9:7"_qs);
        QCOMPARE(lastArgs().paymentDateText, u"5/3/2025 9:7"_qs);

        // Opening another card's form closes this one and clears its flags.
        QTest::mouseClick(b->toggleButton(), Qt::LeftButton);
        QVERIFY(!a->isFormShown());
        QVERIFY(b->isFormShown());
        // All four flags off means "not judged", the state of a closed form. An open form has
        // either the error or the valid flag of each field set.
        QVERIFY(!a->amountError.get() && !a->amountValid.get());
        QVERIFY(!a->methodError.get() && !a->methodValid.get());
        // Closing through the form.
        lastArgs().onClose();
        QVERIFY(!b->isFormShown());
        QVERIFY(!b->amountError.get() && !b->amountValid.get() && !b->methodError.get() &&
                !b->methodValid.get());
        // isFormShown() turns false at once, but the area is hidden only later, so this check has
        // to wait.
        QTRY_VERIFY(b->formArea()->isHidden());
    }

    // Each row gives the state of the form at submit time, then the expected flags and values. An
    // invalid QDateTime stands for no chosen date, and the last two columns matter only in rows
    // that are handed on.
    void submit_data() {
        QTest::addColumn<QString>("methodText");
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("discountText");
        QTest::addColumn<QDateTime>("when");
        QTest::addColumn<bool>("amountErr");
        QTest::addColumn<bool>("methodErr");
        QTest::addColumn<bool>("handedOn");
        QTest::addColumn<QString>("dateSent");
        QTest::addColumn<QString>("discountSent"); // null: none
        QTest::newRow("neither") << ""
                                 << ""
                                 << "" << QDateTime() << true << true << false << QString()
                                 << QString();
        QTest::newRow("no method")
            << ""
            << "500"
            << "" << QDateTime() << false << true << false << QString() << QString();
        // The amount holds two blanks. It is trimmed before the check, so it counts as missing.
        QTest::newRow("no amount")
            << "UPI"
            << "  "
            << "" << QDateTime() << true << false << false << QString() << QString();
        // A valid payment with the optional parts left out: " 500 " is sent as "500", the blank
        // discount as no value and the missing date as an empty text.
        QTest::newRow("empty discount, no date")
            << "UPI"
            << " 500 "
            << "  " << QDateTime() << false << false << true << "" << QString();
        QTest::newRow("discount, 23:45") << "Cash"
                                         << "500"
                                         << " 50 " << QDateTime(QDate(2025, 12, 31), QTime(23, 45))
                                         << false << false << true << "31-12-2025 11:45 PM"
                                         << "50";
        QTest::newRow("00:05") << "Cash"
                               << "500"
                               << "" << QDateTime(QDate(2025, 1, 2), QTime(0, 5)) << false << false
                               << true << "02-01-2025 12:05 AM" << QString();
    }
    // Opens the form, fills the shared values directly and submits through the form's callback, so
    // neither the layout nor the button's enabled state plays a part.
    void submit() {
        QFETCH(QString, methodText);
        QFETCH(QString, amountText);
        QFETCH(QString, discountText);
        QFETCH(QDateTime, when);
        QFETCH(bool, amountErr);
        QFETCH(bool, methodErr);
        QFETCH(bool, handedOn);
        QFETCH(QString, dateSent);
        QFETCH(QString, discountSent);
        DuePaymentCard* card = showCard(u"7"_qs);
        QTest::mouseClick(card->toggleButton(), Qt::LeftButton);
        // Writes the value itself instead of calling onPaymentMethodSelected. Opening the form had
        // marked both fields as errors, so the flags checked below must reflect these later
        // values.
        method.set(methodText);
        amount.setText(amountText);
        discount.setText(discountText);
        date.set(when.isValid() ? std::optional<QDateTime>(when) : std::nullopt);
        lastArgs().onSubmit();
        // The payment callback is a coroutine, so the result is read only after the card reports
        // that the submit has ended.
        QTRY_VERIFY(!card->isSubmitBusy());
        QCOMPARE(card->amountError.get(), amountErr);
        QCOMPARE(card->methodError.get(), methodErr);
        // After a submit the valid flag of each field is the exact opposite of its error flag.
        QCOMPARE(card->amountValid.get(), !amountErr);
        QCOMPARE(card->methodValid.get(), !methodErr);
        QCOMPARE(payments.size(), handedOn ? 1 : 0);
        if (!handedOn)
            return;
        const Payment& sent = payments.constFirst();
        QCOMPARE(sent.id, u"7"_qs);
        QCOMPARE(sent.amount, amountText.trimmed());
        QCOMPARE(sent.method, methodText);
        QCOMPARE(sent.date, dateSent);
        QCOMPARE(sent.discount,
                 discountSent.isNull() ? std::nullopt : std::optional<QString>(discountSent));
    }

    // What a submit finds wrong, judged on the texts as typed; the pending payment is the
    // card's due amount as shown, none while unknown.
    void paymentCheck_data() {
        QTest::addColumn<QString>("amountText");
        QTest::addColumn<QString>("discountText");
        QTest::addColumn<QString>("methodText");
        QTest::addColumn<QString>("pending"); // null: unknown
        QTest::addColumn<bool>("amountFault");
        QTest::addColumn<QString>("reason");
        const QString over = u"Amount cannot be greater than the pending payment"_qs;
        // The limit is inclusive and counts amount and discount together: 950.50 + 49.50 =
        // 1000.00, just the pending sum, so nothing is wrong.
        QTest::newRow("all of the pending") << "950.50"
                                            << "49.50"
                                            << "Cash"
                                            << "1000.0" << false << QString();
        // One hundredth above the pending sum is enough to fail, so the comparison has to be exact
        // to two decimals.
        QTest::newRow("a paisa over") << "1000.01"
                                      << ""
                                      << "Cash"
                                      << "1000.0" << true << over;
        // The amount alone would fit, but 900 + 100.01 = 1000.01 goes over, and the fault is put
        // on the amount.
        QTest::newRow("the discount takes it over") << "900"
                                                    << "100.01"
                                                    << "Cash"
                                                    << "1000.0" << true << over;
        // Zero is accepted as an amount when a discount comes with it: 0 + 50 stays below 1000.
        QTest::newRow("a discount alone") << "0"
                                          << "50"
                                          << "Cash"
                                          << "1000.0" << false << QString();
        // Twenty digits do not fit a signed 64-bit integer, whose maximum has nineteen. With a
        // known pending sum this is still reported as exceeding it, not as a number too large.
        QTest::newRow("beyond any amount") << "12345678901234567890"
                                           << ""
                                           << "Cash"
                                           << "1000.0" << true << over;
        // With nothing to compare against, the same text gets its own message, so a submit without
        // a known due amount still has an upper bound.
        QTest::newRow("beyond any amount, pending unknown")
            << "12345678901234567890"
            << ""
            << "Cash" << QString() << true << "Amount is too large";
        // Just under a billion passes when the pending sum is unknown, so the bound for "too
        // large" lies above this value.
        QTest::newRow("large, pending unknown") << "999999999.99"
                                                << ""
                                                << "Cash" << QString() << false << QString();
        // The text is not empty but has no digit, so it gets the message for a missing amount.
        QTest::newRow("only a point") << "."
                                      << ""
                                      << "Cash"
                                      << "1000.0" << true << "Please enter payment amount";
        // Two things are wrong: 1200 exceeds 1000 and no method is chosen. Both are flagged, but
        // the single reason names the method, which takes precedence.
        QTest::newRow("no account first") << "1200"
                                          << ""
                                          << ""
                                          << "1000.0" << true << "Please select a payment method";
    }
    void paymentCheck() {
        QFETCH(QString, amountText);
        QFETCH(QString, discountText);
        QFETCH(QString, methodText);
        QFETCH(QString, pending);
        QFETCH(bool, amountFault);
        QFETCH(QString, reason);
        // The check is static and works on texts alone, so it needs no card, window or open form.
        const DuePaymentCard::PaymentCheck check = DuePaymentCard::checkPayment(
            amountText, discountText, methodText,
            pending.isNull() ? std::nullopt : std::optional<QString>(pending));
        QCOMPARE(check.amountFault, amountFault);
        QCOMPARE(check.methodMissing, methodText.isEmpty());
        QCOMPARE(check.reason, reason);
    }

    // Holds the first payment at the gate and tries to start others by callback, by Enter and
    // under the list's busy flag. As a payment is recorded when it starts, the list must stay at
    // one entry until the guard is released.
    void oneSubmitAtATime() {
        PaymentGate slow;
        gate = &slow;
        DuePaymentCard* card = showCard(u"7"_qs);
        QTest::mouseClick(card->toggleButton(), Qt::LeftButton);
        method.set(u"Cash"_qs);
        amount.setText(u"500"_qs);
        // The form has unfolded.
        QTRY_VERIFY(card->formArea()->height() > 50);
        // Looked up only now, since every redraw of the form makes new widgets and an older
        // pointer might no longer be valid.
        auto* submit = card->formContent()->findChild<QPushButton*>(u"submitButton"_qs);
        QTest::mouseClick(submit, Qt::LeftButton);
        QTRY_COMPARE(payments.size(), 1);
        QVERIFY(card->isSubmitBusy());
        // A second click and Enter while the payment runs.
        lastArgs().onSubmit();
        // Fetched from the current content for the same reason: the form may have been drawn again
        // when the submit began.
        auto* field = card->formContent()->findChild<QLineEdit*>(u"amountField"_qs);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        // Gives a wrongly started second payment the chance to run and show up in the count.
        QCoreApplication::processEvents();
        QCOMPARE(payments.size(), 1);
        emit slow.opened();
        QTRY_VERIFY(!card->isSubmitBusy());
        // The list's own busy flag blocks as well.
        submitting.set(true);
        lastArgs().onSubmit();
        QCoreApplication::processEvents();
        QCOMPARE(payments.size(), 1);
        submitting.set(false);
        // Without the gate the next payment ends by itself. That the count then reaches two shows
        // that both guards let go again, and not merely that they block.
        gate = nullptr;
        lastArgs().onSubmit();
        QTRY_COMPARE(payments.size(), 2);
    }
};

VELKORA_TEST(DuePaymentCardTest)

#include "tst_due_payment_card.moc"
