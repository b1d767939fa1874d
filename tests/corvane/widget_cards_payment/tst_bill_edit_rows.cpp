/*
 * Drives the round-off, discount and transportation edit rows one at a time, without the card or a
 * window fixture. A row and its test share one FakeBillSource: typed text passes through the row
 * into the source, and the source's amounts and errors come back as the row's text and message.
 * Results are read straight after the keystrokes, so the rows have to react at once and not in a
 * later turn. Bill amounts must be in the source before typing, because limits and suggestions are
 * worked out from them.
 */
#include "support/test_registry.h"

#include "fake_bill_source.h"

#include "corvane/widget/cards/payment/bill_edit_line.h"
#include "corvane/widget/cards/payment/discount_edit_row.h"
#include "corvane/widget/cards/payment/round_off_edit_row.h"
#include "corvane/widget/cards/payment/transport_edit_row.h"
#include "corvane/widget/formatted_line_edit.h"

#include <QTest>

using billtest::FakeBillSource;
using corvane::DiscountEditRow;
using corvane::RoundOffEditRow;
using corvane::TransportEditRow;

namespace {

// Replaces the content as a user would. On an empty field the Backspace changes nothing, which the
// keystroke counts in discount and transport rely on.
void typeInto(corvane::FormattedLineEdit* edit, const QString& text) {
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

// Sources are job sheets unless built with true, which makes a voucher. The kind decides where the
// base amount comes from and which of the two recompute counters goes up.
class BillEditRowsTest : public QObject {
    Q_OBJECT
private slots:
    // Job sheet base G = items total with tax + transportation − discounts.
    void roundOff_data() {
        // The suggestion is the distance to the nearest whole rupee, and the final total is the
        // base plus what was typed, whether it matches or not. For 250.75 the nearest is 251, so
        // 0.25 passes silently; -0.75 also gives a whole 250.00 but still brings up +0.25.
        QTest::addColumn<double>("withTax");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<double>("finalTotal");
        QTest::newRow("250.75 +0.25") << 250.75 << "0.25"
                                      << "" << true << 251.0;
        QTest::newRow("250.75 -0.75") << 250.75 << "-0.75"
                                      << "Suggested: +0.25" << true << 250.0;
        // 99.40 lies nearer to 99 than to 100, so -0.40 is suggested even though the typed 0.6
        // reaches a whole 100.00.
        QTest::newRow("99.40 0.6") << 99.40 << "0.6"
                                   << "Suggested: -0.40" << true << 100.0;
        QTest::newRow("100.30 -0.3") << 100.30 << "-0.3"
                                     << "" << true << 100.0;
        // Exactly half goes up to 101, hence +0.50. The typed 0.2 leaves 100.70, which is not
        // whole but is applied all the same.
        QTest::newRow("100.50 0.2 (half away from zero)") << 100.50 << "0.2"
                                                          << "Suggested: +0.50" << true << 100.70;
        // An empty field switches the round-off flag off and returns the final total to the base,
        // with no suggestion.
        QTest::newRow("emptied") << 99.40 << ""
                                 << "" << false << 99.40;
    }
    void roundOff() {
        QFETCH(double, withTax);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, flag);
        QFETCH(double, finalTotal);
        auto source = std::make_shared<FakeBillSource>();
        source->withTax.set(billtest::money(withTax));
        // A starting value that no case expects: if it were left in the sum, the emptied case
        // would end at 99.51 and not 99.40.
        source->roundOff.set(billtest::money(0.11));
        RoundOffEditRow row(source);
        row.setTotal(billtest::money(withTax));
        row.show();
        // Typing an empty text would send no key at all, so this case types a 1 and deletes it,
        // making the last edit the one that empties the field.
        typeInto(row.line()->editor(), typed.isEmpty() ? QStringLiteral("1") : typed);
        if (typed.isEmpty())
            QTest::keyClick(row.line()->editor(), Qt::Key_Backspace);
        QCOMPARE(row.line()->message(), message);
        QCOMPARE(row.line()->isAlert(), !message.isEmpty());
        QCOMPARE(source->roundOffOn.get(), flag);
        QCOMPARE(source->finalTotal.get(), billtest::money(finalTotal));
    }

    // Text that is not a number counts as 0 (it reaches the field only from code).
    void roundOffTextThatIsNotANumber() {
        auto source = std::make_shared<FakeBillSource>();
        source->withTax.set(billtest::money(99.40));
        RoundOffEditRow row(source);
        row.text().setText(QStringLiteral("abc"));
        // Called by hand because the text was set from code. Although 99.40 is not whole, a value
        // counted as 0 brings no suggestion.
        row.applyRoundOff();
        QCOMPARE(row.line()->message(), QString());
        QVERIFY(!source->roundOffOn.get());
        QCOMPARE(source->finalTotal.get(), billtest::money(99.40));
    }

    // The base counts the typed transportation and the discounts, recorded ones included; a
    // voucher's base is its total, which holds them already.
    void roundOffBase() {
        auto source = std::make_shared<FakeBillSource>();
        source->withTax.set(billtest::money(1000.0));
        source->transport.setText(QStringLiteral("50.25"));
        source->discount.setText(QStringLiteral("10"));
        // The base is 1000.00 + 50.25 - 10.00 - 20.50 = 1019.75; the second recorded discount has
        // no amount and counts as 0.
        source->discounts.assignAll(
            {billtest::discountPayment(1, 20.5), billtest::discountPayment(2, {})});
        RoundOffEditRow row(source);
        QCOMPARE(row.base(), billtest::money(1019.75));
        auto voucher = std::make_shared<FakeBillSource>(true);
        // 101975 paise are 1019.75 rupees. Adding the typed transportation of 50 again would give
        // 1069.75.
        voucher->voucherTotal.set(platform::number::Money::fromPaise(101975));
        voucher->transport.setText(QStringLiteral("50"));
        RoundOffEditRow voucherRow(voucher);
        QCOMPARE(voucherRow.base(), billtest::money(1019.75));
    }

    void roundOffHiddenWithoutABill() {
        auto source = std::make_shared<FakeBillSource>();
        RoundOffEditRow row(source);
        row.setTotal(billtest::money(0));
        QVERIFY(row.isHidden());
        row.setTotal(billtest::money(-5));
        QVERIFY(row.isHidden());
        // A positive total brings the row back without a call to show, so setTotal controls
        // visibility in both directions.
        row.setTotal(billtest::money(10));
        QVERIFY(!row.isHidden());
    }

    // The field follows the controller's recomputed round-off, but never the user's typing.
    void roundOffFollowsTheController() {
        auto source = std::make_shared<FakeBillSource>();
        source->withTax.set(billtest::money(99.56));
        source->roundOff.set(billtest::money(0.25));
        RoundOffEditRow row(source);
        row.setTotal(billtest::money(99.56));
        row.show();
        QCOMPARE(row.text().text(), QStringLiteral("0.25"));
        source->roundOff.set(billtest::money(0.44));
        QCOMPARE(row.text().text(), QStringLiteral("0.44"));
        // Zero is shown as an empty field, not as 0.00.
        source->roundOff.set(billtest::money(0.0));
        QCOMPARE(row.text().text(), QString());
        // A half-typed number such as -0. counts as zero, so amount and flag stay as they are. The
        // text must still not be cleared the way a zero from the controller is, or no negative
        // fraction could be typed.
        typeInto(row.line()->editor(), QStringLiteral("-0."));
        QCOMPARE(row.text().text(), QStringLiteral("-0."));
        QCOMPARE(source->roundOff.get(), billtest::money(0.0));
        QVERIFY(!source->roundOffOn.get());
        // A recompute while the user types leaves the text alone.
        source->roundOff.set(billtest::money(0.44));
        QCOMPARE(row.text().text(), QStringLiteral("-0."));
    }

    // The row's own message first, else the controller's save message.
    void roundOffMessagePrecedence() {
        auto source = std::make_shared<FakeBillSource>();
        source->withTax.set(billtest::money(99.40));
        RoundOffEditRow row(source);
        // The error appears without any edit in the row, so the row listens to the source.
        source->roundOffError.set(
            QStringLiteral("Round off must be within ±0.99. Suggested: -0.40"));
        QCOMPARE(row.line()->message(), source->roundOffError.get());
        QVERIFY(row.line()->isAlert());
        row.text().setText(QStringLiteral("0.6"));
        row.applyRoundOff();
        // The controller's error is still set at this point; the row's own suggestion merely takes
        // its place.
        QCOMPARE(row.line()->message(), QStringLiteral("Suggested: -0.40"));
    }

    void discount_data() {
        QTest::addColumn<bool>("voucher");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("job sheet above the limit") << false << "1500"
                                                   << "Max discount: ₹1234.50";
        // The limit is inclusive: a discount equal to the whole bill is accepted.
        QTest::newRow("job sheet at the limit") << false << "1234.5"
                                                << "";
        QTest::newRow("voucher above the limit") << true << "1300"
                                                 << "Max discount: ₹1234.50";
        QTest::newRow("voucher below") << true << "12"
                                       << "";
    }
    void discount() {
        QFETCH(bool, voucher);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        auto source = std::make_shared<FakeBillSource>(voucher);
        // Both amounts are set to 1234.50 (123450 paise), so job sheet and voucher share one
        // expected limit although they read it from different fields.
        source->withTax.set(billtest::money(1234.5));
        source->voucherTotal.set(platform::number::Money::fromPaise(123450));
        DiscountEditRow row(source);
        row.show();
        typeInto(row.line()->editor(), typed);
        QCOMPARE(row.line()->message(), message);
        // A discount above the limit is reported but not cut down to it.
        QCOMPARE(source->discount.text(), typed); // kept as typed
        if (voucher) {
            // One recompute per keystroke.
            QCOMPARE(source->calculations, typed.size());
            QCOMPARE(source->recalculations, 0);
            QVERIFY(source->receiveOrPending.get().isEmpty());
        } else {
            // Typing 1234.5 takes six keys and so six recomputes. A job sheet also marks the
            // amount as received, which a voucher leaves empty.
            QCOMPARE(source->recalculations, typed.size());
            QCOMPARE(source->receiveOrPending.get(), QStringLiteral("received"));
        }
    }

    // A controller's discount error shows until the row has its own message.
    void discountMessagePrecedence() {
        auto source = std::make_shared<FakeBillSource>();
        source->withTax.set(billtest::money(100));
        DiscountEditRow row(source);
        row.show();
        source->discountError.set(QStringLiteral("Discount cannot exceed the bill"));
        QCOMPARE(row.line()->message(), QStringLiteral("Discount cannot exceed the bill"));
        typeInto(row.line()->editor(), QStringLiteral("150"));
        QCOMPARE(row.line()->message(), QStringLiteral("Max discount: ₹100.00"));
        // 50 is within the limit of 100, so the row's own message goes and the controller's error,
        // still set, shows again.
        typeInto(row.line()->editor(), QStringLiteral("50"));
        QCOMPARE(row.line()->message(), QStringLiteral("Discount cannot exceed the bill"));
        source->discountError.set(QString());
        QCOMPARE(row.line()->message(), QString());
        // A voucher has no discount error of its own.
        auto voucher = std::make_shared<FakeBillSource>(true);
        voucher->discountError.set(QStringLiteral("x"));
        DiscountEditRow voucherRow(voucher);
        QCOMPARE(voucherRow.line()->message(), QString());
    }

    // A negative amount that reaches the field is marked and still recomputed with; a minus
    // cannot be typed.
    void transport() {
        auto source = std::make_shared<FakeBillSource>();
        TransportEditRow row(source);
        row.show();
        // Setting the text from code does not recompute by itself: the count of 1 below comes from
        // applyTransport.
        source->transport.setText(QStringLiteral("-5"));
        row.applyTransport();
        QCOMPARE(row.line()->message(), QStringLiteral("Invalid amount"));
        QCOMPARE(source->recalculations, 1);
        // The minus, the third decimal and the letter are refused one by one as they are typed,
        // which leaves 7.25, and the earlier message disappears.
        typeInto(row.line()->editor(), QStringLiteral("-7.255a"));
        QCOMPARE(source->transport.text(), QStringLiteral("7.25"));
        QCOMPARE(row.line()->message(), QString());
        source->transportError.set(QStringLiteral("Invalid transportation amount"));
        QCOMPARE(row.line()->message(), QStringLiteral("Invalid transportation amount"));

        auto voucher = std::make_shared<FakeBillSource>(true);
        TransportEditRow voucherRow(voucher);
        voucherRow.show();
        typeInto(voucherRow.line()->editor(), QStringLiteral("12"));
        // Two keys, two recomputes, counted on the voucher's own counter while the job sheet's
        // stays at 0.
        QCOMPARE(voucher->calculations, 2);
        QCOMPARE(voucher->recalculations, 0);
    }
};

VELKORA_TEST(BillEditRowsTest)
#include "tst_bill_edit_rows.moc"
