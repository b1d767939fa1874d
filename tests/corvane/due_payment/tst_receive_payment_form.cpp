// The receive payment form offscreen: the summary of a job sheet (bill total, one row per
// recorded payment, pending), the remaining amount as the amount and discount are typed, the
// amounts in exact paise, the amount filter, and a picture of the form for people to look at.
#include "support/test_registry.h"

#include "due_payment_fixture.h"

#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/due_payment/generic/receive_payment_form.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/number/money.h"
#include "platform/state/rx.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QTest>

using corvane::ReceivePaymentForm;
using platform::number::Money;
using Item = corvane::ReceivePaymentForm::Item;

namespace {

// Malformed JSON, or a root that is not an object, throws here, so a mistyped literal in a test
// row stops that row instead of giving an empty item.
Item itemOf(const QByteArray& json) {
    return Item::fromJson(boost::json::parse(json.toStdString()).as_object());
}

// Keeps the order of the labels, so comparing the result with a list checks the order of the rows
// as well as their wording.
QStringList textsOf(const QList<QLabel*>& labels) {
    QStringList out;
    for (const QLabel* label : labels)
        out.append(label->text());
    return out;
}

} // namespace

// The controllers and flags live here, outside the form, and build() hands the form pointers to
// them. A test can therefore set them before the form exists and read them after it has reacted.
// They have to outlive the form, which holds because the tests keep it in a local variable.
class ReceivePaymentFormTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<duetest::Fixture> f;
    std::shared_ptr<corvane::GenericCustomerController> customers;
    corvane::TextEditingController amount;
    corvane::TextEditingController discount;
    // init() does not lower these flags. A test that raises busy has to lower it again, or the
    // next form starts out as if a save were running.
    platform::state::Rx<bool> busy{false};
    platform::state::Rx<bool> amountError{false};
    platform::state::Rx<bool> amountValid{false};
    platform::state::Rx<bool> methodError{false};
    platform::state::Rx<bool> methodValid{false};
    // Copies of the payments handed to the edit and delete callbacks, in the order of the clicks.
    // They let a test see which row a button stood for.
    QList<corvane::RecordedPayment> edited;
    QList<corvane::RecordedPayment> deleted;
    int submits = 0;

    // Builds the form from a job sheet's JSON, wired to the members above. Text already in amount
    // or discount is in place before the constructor runs, which parseAmount() and picture() rely
    // on.
    std::unique_ptr<ReceivePaymentForm> build(const QByteArray& json) {
        corvane::ReceivePaymentFormParams params;
        params.item = itemOf(json);
        // The id of the item is optional. A sheet without one gives an empty string, and the id is
        // read before params is moved into the form.
        params.args.id = params.item.id ? QString::number(*params.item.id) : QString();
        params.args.isOpen = true;
        params.args.onSubmit = [this] { ++submits; };
        params.args.amountController = &amount;
        params.args.discountController = &discount;
        params.args.isSubmitting = &busy;
        params.args.amountError = &amountError;
        params.args.amountValid = &amountValid;
        params.args.methodError = &methodError;
        params.args.methodValid = &methodValid;
        params.customers = customers;
        params.onEditPayment = [this](corvane::RecordedPayment p) { edited.append(p); };
        params.onDeletePayment = [this](corvane::RecordedPayment p) { deleted.append(p); };
        auto form = std::make_unique<ReceivePaymentForm>(std::move(params));
        // The width is fixed and the height follows from the size hint, so the rows of a sheet
        // with many payments are not squeezed.
        form->resize(420, form->sizeHint().height());
        return form;
    }

private slots:
    // Runs before every test function and every data row. The text controllers are members that
    // last for the whole run, so without the clearing an amount typed in one row would be
    // subtracted in the next one.
    void init() {
        f = std::make_unique<duetest::Fixture>();
        customers = std::make_shared<corvane::GenericCustomerController>();
        amount.clear();
        discount.clear();
        edited.clear();
        deleted.clear();
        submits = 0;
    }
    // Releases in the reverse order of init(): the customer controller goes while the fixture it
    // was made under still stands.
    void cleanup() {
        customers.reset();
        f.reset();
    }

    // The bill total is the due amount plus every recorded payment, discounts included, while
    // pending is the due amount alone. In the second row 400.50 + 100 + 250.25 + 49.25 + 50 gives
    // 850. Rows are numbered afresh within each kind, and the payer's brackets are left out when
    // the name is empty or missing.
    void summary_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("billTotal");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("pending");
        QTest::newRow("no payments") << QByteArray(R"({"id":1,"due_amount":1500})") << "1500"
                                     << QStringList{} << QStringList{} << "1500";
        QTest::newRow("one of each, with and without payer")
            << QByteArray(R"({"id":2,"due_amount":"400.50",
                 "jobsheet_advance_payments":[{"id":11,"payment_by":"Cash","payment_amount":100}],
                 "jobsheet_received_payments":[{"id":12,"payment_by":"","payment_amount":"250.25"},
                                               {"id":13,"payment_amount":49.25}],
                 "jobsheet_discount_payments":[{"id":14,"payment_by":"Discount","payment_amount":"50"}]})")
            << "850"
            << QStringList{u"Advance 1 (Cash)"_qs, u"Received 1"_qs, u"Received 2"_qs,
                           u"Discount 1 (Discount)"_qs}
            << QStringList{u"100"_qs, u"250.25"_qs, u"49.25"_qs, u"50"_qs} << "400.5";
        // A due amount that is absent counts as zero, so the total is still known: 0 + 75. This
        // differs from a due amount that is present but unreadable, which shows "--" below.
        QTest::newRow("missing due amount")
            << QByteArray(R"({"id":3,"jobsheet_advance_payments":[{"id":21,"payment_amount":75}]})")
            << "75" << QStringList{u"Advance 1"_qs} << QStringList{u"75"_qs} << "0";
        // Guards against adding in binary floating point, where 0.1 + 0.2 + 0.3 comes to slightly
        // more than 0.6. In paise the sum is 10 + 20 + 30 = 60. One payment is a JSON text and the
        // other a JSON number, and both have to read alike.
        QTest::newRow("tenths add up exactly")
            << QByteArray(R"({"id":4,"due_amount":"0.3",
                 "jobsheet_advance_payments":[{"id":31,"payment_amount":"0.1"}],
                 "jobsheet_received_payments":[{"id":32,"payment_amount":0.2}]})")
            << "0.6" << QStringList{u"Advance 1"_qs, u"Received 1"_qs}
            << QStringList{u"0.1"_qs, u"0.2"_qs} << "0.3";
        // A due amount that does not read as money is unknown, and so is the total it is in.
        QTest::newRow("due amount beyond any amount")
            << QByteArray(R"({"id":6,"due_amount":123456789012345678901234567890,
                 "jobsheet_advance_payments":[{"id":51,"payment_amount":75}]})")
            << "--" << QStringList{u"Advance 1"_qs} << QStringList{u"75"_qs} << "--";
        QTest::newRow("due amount as a text that is no number")
            << QByteArray(R"({"id":7,"due_amount":"NaN"})") << "--" << QStringList{}
            << QStringList{} << "--";
        QTest::newRow("minus zero is zero") << QByteArray(R"({"id":8,"due_amount":-0})") << "0"
                                            << QStringList{} << QStringList{} << "0";
        // 10.005 is 1000.5 paise, which becomes 1001. The total is summed from the rounded amount,
        // so the row and the total agree on 10.01.
        QTest::newRow("half paisa rounds away from zero")
            << QByteArray(R"({"id":5,"due_amount":0,
                 "jobsheet_received_payments":[{"id":41,"payment_amount":"10.005"}]})")
            << "10.01" << QStringList{u"Received 1"_qs} << QStringList{u"10.01"_qs} << "0";
    }
    void summary() {
        QFETCH(QByteArray, json);
        QFETCH(QString, billTotal);
        QFETCH(QStringList, labels);
        QFETCH(QStringList, amounts);
        QFETCH(QString, pending);
        const auto form = build(json);
        QCOMPARE(form->billTotalLabel()->text(), billTotal);
        QCOMPARE(textsOf(form->rowLabels()), labels);
        QCOMPARE(textsOf(form->rowAmounts()), amounts);
        QCOMPARE(form->pendingLabel()->text(), pending);
        // Every payment row carries its own pair of buttons, so a sheet without payments has none.
        QCOMPARE(form->editButtons().size(), labels.size());
        QCOMPARE(form->deleteButtons().size(), labels.size());
    }

    // With the due amount unknown what is left is unknown too, whatever is typed.
    void unreadableDueLeavesTheRemainingUnknown() {
        // The escape puts a null character between the digits. The text must not be cut there and
        // read as 12, so the due amount counts as unreadable.
        const auto form = build(R"({"id":1,"due_amount":"12\u00003"})");
        form->show();
        QCOMPARE(form->remainingLabel()->text(), u"--"_qs);
        QTest::keyClicks(form->amountField()->editor(), u"250"_qs);
        QCOMPARE(form->remainingLabel()->text(), u"--"_qs);
    }

    // The buttons are listed in row order, advances before discounts, so index 0 is the cash
    // advance and index 1 the discount. Editing one and deleting the other shows a mixed-up index
    // in the recorded id and kind.
    void rowIconsNameTheirPayment() {
        const auto form = build(R"({"id":2,"due_amount":10,
            "jobsheet_advance_payments":[{"id":11,"payment_by":"Cash","payment_amount":100,
                                          "payment_date":"05-03-2025 02:07 PM"}],
            "jobsheet_discount_payments":[{"id":14,"payment_amount":5}]})");
        QCOMPARE(form->editButtons().at(0)->accessibleName(), u"Edit Advance 1 (Cash)"_qs);
        QCOMPARE(form->deleteButtons().at(1)->accessibleName(), u"Delete Discount 1"_qs);
        // Reachable by the keyboard.
        QVERIFY(form->editButtons().at(0)->focusPolicy() & Qt::TabFocus);
        form->editButtons().at(0)->click();
        form->deleteButtons().at(1)->click();
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited.at(0).id, u"11"_qs);
        QCOMPARE(edited.at(0).paymentDate, u"05-03-2025 02:07 PM"_qs);
        QCOMPARE(int(edited.at(0).kind), int(corvane::DuePaymentKind::Advance));
        QCOMPARE(deleted.size(), 1);
        QCOMPARE(int(deleted.at(0).kind), int(corvane::DuePaymentKind::Discount));
    }

    // Remaining is due minus amount minus discount: 1000 - 250.5 - 100 = 649.5. Paying more than
    // is due gives a negative figure rather than stopping at zero, and an empty field counts as
    // nothing.
    void remainingAfterPayment_data() {
        QTest::addColumn<QString>("typedAmount");
        QTest::addColumn<QString>("typedDiscount");
        QTest::addColumn<QString>("remaining");
        QTest::newRow("amount and discount") << "250.5"
                                             << "100"
                                             << "649.5";
        QTest::newRow("more than due") << "1200"
                                       << ""
                                       << "-200";
        QTest::newRow("nothing typed") << ""
                                       << ""
                                       << "1000";
        QTest::newRow("paise kept") << "0.1"
                                    << "0.2"
                                    << "999.7";
    }
    void remainingAfterPayment() {
        QFETCH(QString, typedAmount);
        QFETCH(QString, typedDiscount);
        QFETCH(QString, remaining);
        const auto form = build(R"({"id":1,"due_amount":1000})");
        form->show();
        QCOMPARE(form->remainingLabel()->text(), u"1000"_qs);
        QTest::keyClicks(form->amountField()->editor(), typedAmount);
        QTest::keyClicks(form->discountField()->editor(), typedDiscount);
        QCOMPARE(form->remainingLabel()->text(), remaining);
        QCOMPARE(amount.text(), typedAmount);
        // The amount's flags follow what is typed.
        if (!typedAmount.isEmpty()) {
            QVERIFY(!amountError.get());
            QVERIFY(amountValid.get());
            // Emptying the field turns both flags round: the error goes up and the valid mark goes
            // down. The row with no typed amount skips this, since nothing would change in the
            // field.
            form->amountField()->editor()->selectAll();
            QTest::keyClick(form->amountField()->editor(), Qt::Key_Backspace);
            QVERIFY(amountError.get());
            QVERIFY(!amountValid.get());
        }
    }

    // The filter keeps the leading part that still reads as an amount with at most two decimals
    // and drops everything after it. So "45x6" becomes "45" and not "456", and "1..2" stops after
    // its first point.
    void amountFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("third decimal") << "12.345"
                                       << "12.34";
        QTest::newRow("second point") << "1..2"
                                      << "1.";
        QTest::newRow("letters") << "abc"
                                 << "";
        QTest::newRow("leading point") << ".5"
                                       << ".5";
        QTest::newRow("letters after digits") << "45x6"
                                              << "45";
    }
    void amountFilter() {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        QCOMPARE(corvane::LeadingAmountInputFormatter::kept(typed), kept);
        // Pasted whole into the field.
        const auto form = build(R"({"id":1,"due_amount":1000})");
        form->show();
        form->amountField()->editor()->setFocus();
        // insert() hands the text over in one piece, as a paste does, where key clicks would pass
        // it on character by character.
        form->amountField()->editor()->insert(typed);
        QCOMPARE(amount.text(), kept);
    }

    // Trailing zeros go, and the point goes with them when nothing follows it: 1250 paise read
    // 12.5, 150000 read 1500. The zero in 12.05 stays because a digit follows it.
    void formatCurrency_data() {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << qint64(150000) << "1500";
        QTest::newRow("negative whole") << qint64(-20000) << "-200";
        QTest::newRow("one decimal") << qint64(1250) << "12.5";
        QTest::newRow("two decimals") << qint64(1205) << "12.05";
        QTest::newRow("negative paise") << qint64(-5) << "-0.05";
    }
    // The pending amount of a bill due `paise`.
    void formatCurrency() {
        QFETCH(qint64, paise);
        QFETCH(QString, text);
        // The paise travel to the form as a text with two decimals, for example -5 as "-0.05". Two
        // decimals are enough to bring back the same paise.
        const QString due = QString::number(double(paise) / 100.0, 'f', 2);
        const auto form = build("{\"id\":1,\"due_amount\":\"" + due.toLatin1() + "\"}");
        QCOMPARE(form->pendingLabel()->text(), text);
    }

    // Blank text and text that is no number count as zero here, so the whole 1000 remains. An
    // unreadable typed amount is thus treated differently from an unreadable due amount, which
    // makes the result unknown.
    void parseAmount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("paise");
        QTest::newRow("blank") << "  " << qint64(0);
        QTest::newRow("no number") << "abc" << qint64(0);
        QTest::newRow("trimmed") << " 250.5 " << qint64(25050);
        QTest::newRow("half paisa") << "10.005" << qint64(1001);
    }
    // The amount held in the shared field when the form opens, read off a due of 1000.
    void parseAmount() {
        QFETCH(QString, text);
        QFETCH(qint64, paise);
        amount.setText(text);
        const auto form = build(R"({"id":1,"due_amount":1000})");
        // The parsed amount is not read directly but worked out of the remaining label: for "
        // 250.5 " that is 100000 - 25050 = 74950 paise, shown as 749.5.
        QCOMPARE(form->remainingLabel()->text(),
                 Money::fromPaise(100000 - paise).toTextWithoutPointZero());
    }

    void submitIsBusyWhileRecording() {
        const auto form = build(R"({"id":1,"due_amount":1000})");
        form->show();
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QCOMPARE(submits, 1);
        // The submit callback of this test just counts, so the test raises busy itself, as the
        // owner of the form would on starting to record. The second click must then leave the
        // count at 1.
        busy.set(true);
        QTest::mouseClick(form->submitButton(), Qt::LeftButton);
        QCOMPARE(submits, 1);
        busy.set(false);
    }

    // Writes the picture to a "snapshots" folder beside the test program. It is not compared with
    // a stored one; the test fails if it cannot be saved or if the remaining amount is wrong.
    void picture() {
        // Typed before the card built the form again (a choice changed).
        amount.setText(u"250.5"_qs);
        discount.setText(u"50"_qs);
        const auto form = build(R"({"id":9,"due_amount":"649.50",
            "jobsheet_advance_payments":[{"id":11,"payment_by":"Cash","payment_amount":500}],
            "jobsheet_received_payments":[{"id":12,"payment_by":"HDFC Bank","payment_amount":"250.50"}],
            "jobsheet_discount_payments":[{"id":14,"payment_by":"Discount","payment_amount":100}]})");
        form->resize(460, form->sizeHint().height());
        form->show();
        // Lets pending layout and show events run first, so the picture has the settled form.
        QCoreApplication::processEvents();
        const QString dir = QCoreApplication::applicationDirPath() + u"/snapshots"_qs;
        QDir().mkpath(dir);
        QVERIFY(form->grab().save(dir + u"/receive_payment_form.png"_qs));
        // 649.50 - 250.5 - 50 = 349. The texts were set before the form was built, so this also
        // shows that a rebuilt form counts what was typed earlier.
        QCOMPARE(form->remainingLabel()->text(), u"349"_qs);
    }
};

// The moc include that follows is needed because a class with Q_OBJECT is declared in a .cpp file.
VELKORA_TEST(ReceivePaymentFormTest)
#include "tst_receive_payment_form.moc"
