// The bill arithmetic of a job sheet: item GST breakdowns, sums, round-off, dues and the
// round-off check, exact to the paisa. Breakdowns are compared as the JSON they are sent as;
// amounts as two-decimal texts.
#include "utils_helper_metatypes.h"

#include "support/test_registry.h"

#include "corvane/utils/helper/jobsheet_bill_calculator.h"
#include "platform/json/text_forms.h"

#include <QTest>

#include <optional>

using corvane::BillSums;
using corvane::ItemGstBreakdown;
using corvane::JobsheetBillCalculator;
using platform::number::GstRate;
using platform::number::Money;
using platform::number::Quantity;

namespace {

// Checks the arithmetic of a bill from a single line up to the amount due. Rows give amounts as
// plain numbers or texts, which become Money before the calculator sees them, and results are read
// back as texts, so a difference of one paisa fails. For breakdowns, the expected figures and the
// calculated ones run through the same rendering. The later tests feed line results into BillSums
// and the sum into the final total, the order in which a bill is built up.
Money rupees(double amount) {
    return Money::fromNumberOrZero(amount);
}

// Flattens a breakdown into one "key=value" string in the order of keyed(), so a single comparison
// covers the figures, the keys and their order, and a failure prints the whole line.
QString texts(const ItemGstBreakdown& b) {
    QStringList out;
    for (const auto& [key, value] : b.keyed())
        out << key + QLatin1Char('=') + platform::json::compactJson(value);
    return out.join(QLatin1Char(' '));
}

// Only packs the given figures and derives none of them: a row has to state taxable amount, tax
// shares and total by hand. Percentages stay plain doubles, while the amounts pass through Money.
QString expected(double taxable, double rate, double sgstPct, double cgstPct, double igstPct,
                 double sgst, double cgst, double igst, double total) {
    ItemGstBreakdown b;
    b.taxableAmount = rupees(taxable);
    b.gstTax = GstRate::fromPercent(rate);
    b.sgstPercentage = sgstPct;
    b.cgstPercentage = cgstPct;
    b.igstPercentage = igstPct;
    b.sgstAmount = rupees(sgst);
    b.cgstAmount = rupees(cgst);
    b.igstAmount = rupees(igst);
    b.totalAmount = rupees(total);
    return texts(b);
}

} // namespace

class JobsheetBillCalculatorTest : public QObject {
    Q_OBJECT

private slots:
    void breakdown_data() {
        // The rate is a text because the calculator takes it as typed, with a percent sign or
        // unreadable.
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("gstOn");
        QTest::addColumn<bool>("inclusive");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<bool>("withGst");
        QTest::addColumn<bool>("igst");
        QTest::addColumn<QString>("want");

        QTest::newRow("exclusive intra-state") << "18" << true << false << "100.0" << true << false
                                               << expected(100, 18, 9, 9, 0, 9, 9, 0, 118);
        // 100 / 1.18 is 84.745..., so 84.75 is taxable and 15.25 is left as tax. Rounding 9 %
        // twice would give 7.63 + 7.63 and a total of 100.01; one share has to give up a paisa so
        // that the line still adds up to 100.
        QTest::newRow("inclusive intra-state") << "18" << true << true << "100.0" << true << false
                                               << expected(84.75, 18, 9, 9, 0, 7.62, 7.63, 0, 100);
        // With a single tax there is nothing to split, so the whole 15.25 goes to IGST.
        QTest::newRow("inclusive inter-state") << "18" << true << true << "100.0" << true << true
                                               << expected(84.75, 18, 0, 0, 18, 0, 0, 15.25, 100);
        QTest::newRow("exclusive inter-state") << "18" << true << false << "100.0" << true << true
                                               << expected(100, 18, 0, 0, 18, 0, 0, 18, 118);
        QTest::newRow("percent sign") << "18%" << true << false << "100.0" << true << false
                                      << expected(100, 18, 9, 9, 0, 9, 9, 0, 118);
        // A rate that can't be read counts as 0 % and does not reject the line.
        QTest::newRow("unreadable rate") << "abc" << true << false << "100.0" << true << false
                                         << expected(100, 0, 0, 0, 0, 0, 0, 0, 100);
        // The rate still appears in gst_tax, but the percentages and tax amounts are zero and the
        // total stays at the bare amount.
        QTest::newRow("Without GST reports the rate")
            << "18" << true << false << "100.0" << false << false
            << expected(100, 18, 0, 0, 0, 0, 0, 0, 100);
        // With GST off the inclusive flag has no effect: no tax is taken out of the 50.50, which
        // is both taxable amount and total.
        QTest::newRow("GST switched off") << "28" << false << true << "50.5" << true << false
                                          << expected(50.5, 28, 0, 0, 0, 0, 0, 0, 50.5);
        // Each share is 2.5 % of 25 paise, 0.625 paisa, and rounds to 1. The total is therefore
        // 0.27, while 5 % taken at once (1.25 paise) would have given 0.26.
        QTest::newRow("half-paisa tie goes up")
            << "5" << true << false << "0.25" << true << false
            << expected(0.25, 5, 2.5, 2.5, 0, 0.01, 0.01, 0, 0.27);
        // A half paisa goes away from zero on the exact value: 9 % of 150.50 is 13.545.
        QTest::newRow("150.50 at 18 % exclusive")
            << "18" << true << false << "150.50" << true << false
            << expected(150.5, 18, 9, 9, 0, 13.55, 13.55, 0, 177.6);
        // The full 18 % of 150.50 is exactly 27.09, so this line ends one paisa below the split
        // one, where two shares of 13.545 each round up.
        QTest::newRow("150.50 at 18 % exclusive, IGST")
            << "18" << true << false << "150.50" << true << true
            << expected(150.5, 18, 0, 0, 18, 0, 0, 27.09, 177.59);
        // 150.50 / 1.18 rounds to 127.54, and the remaining 22.96 halves evenly, so no share has
        // to be adjusted.
        QTest::newRow("150.50 at 18 % inclusive")
            << "18" << true << true << "150.50" << true << false
            << expected(127.54, 18, 9, 9, 0, 11.48, 11.48, 0, 150.5);
        // 6.25 % of 4 paise is a quarter paisa, so both shares vanish although their percentages
        // are still reported. Rounding 12.5 % as one tax would meet a tie at half a paisa.
        QTest::newRow("12.5 % rate") << "12.5" << true << false << "0.04" << true << false
                                     << expected(0.04, 12.5, 6.25, 6.25, 0, 0, 0, 0, 0.04);
        QTest::newRow("part 2 x 125.25 at 28%")
            << "28%" << true << false << "250.5" << true << false
            << expected(250.5, 28, 14, 14, 0, 35.07, 35.07, 0, 320.64);
    }
    void breakdown() {
        QFETCH(QString, rate);
        QFETCH(bool, gstOn);
        QFETCH(bool, inclusive);
        QFETCH(QString, amount);
        QFETCH(bool, withGst);
        QFETCH(bool, igst);
        QFETCH(QString, want);
        // The amount goes from text to Money without passing through a double. It is dereferenced
        // unchecked, so a row must hold a readable amount. Three of the arguments are bool: a
        // swapped pair would still compile.
        QCOMPARE(texts(JobsheetBillCalculator::itemGst(rate, gstOn, inclusive,
                                                       *Money::fromText(amount), withGst, igst)),
                 want);
    }

    // The breakdown is sent in the shapes the server reads: decimals, 13.55 and 118.0.
    void sentShapes() {
        // The literal text matters here: breakdown() renders both of its sides with texts(), so a
        // changed number format would alter them alike and go unnoticed there.
        const auto b = JobsheetBillCalculator::itemGst("18", true, false,
                                                       *Money::fromText("150.50"), true, false);
        QCOMPARE(texts(b), QStringLiteral("taxable_amount=150.5 gst_tax=18.0 sgst_percentage=9.0 "
                                          "cgst_percentage=9.0 igst_percentage=0.0 "
                                          "sgst_amount=13.55 cgst_amount=13.55 igst_amount=0.0 "
                                          "total_amount=177.6"));
    }

    void keysInOrder() {
        QStringList keys;
        // A default breakdown is enough, since zero fields must be sent too and not left out.
        for (const auto& entry : ItemGstBreakdown{}.keyed())
            keys << entry.first;
        QCOMPARE(keys, QStringList({"taxable_amount", "gst_tax", "sgst_percentage",
                                    "cgst_percentage", "igst_percentage", "sgst_amount",
                                    "cgst_amount", "igst_amount", "total_amount"}));
    }

    void serviceQuantity_data() {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<QString>("amount");
        // The quantity applied to 33.33: one rounding at the end.
        QTest::newRow("absent") << std::optional<QString>{} << "33.33";
        QTest::newRow("two") << std::optional<QString>("2") << "66.66";
        // The blanks are ignored, and 33.33 x 1.5 = 49.995 rounds up to 50.00.
        QTest::newRow("decimal") << std::optional<QString>(" 1.5 ") << "50.00";
        // Zero, negative and unreadable quantities count as 1, like an absent one, so a service
        // never drops out of the bill or turns negative.
        QTest::newRow("zero") << std::optional<QString>("0") << "33.33";
        QTest::newRow("negative") << std::optional<QString>("-2") << "33.33";
        QTest::newRow("unreadable") << std::optional<QString>("two") << "33.33";
    }
    void serviceQuantity() {
        QFETCH(std::optional<QString>, text);
        QFETCH(QString, amount);
        const Quantity quantity = JobsheetBillCalculator::serviceQuantity(text);
        QCOMPARE(Money::fromText("33.33")->times(quantity).toFixed2(), amount);
    }

    // 0.20 + 0.70 + 3.30 + 3.30 is 7.4999... as plain doubles; as money it is 7.50.
    void sumsAreExact() {
        BillSums sums;
        for (const char* amount : {"0.20", "0.70", "3.30", "3.30"})
            sums.add(JobsheetBillCalculator::itemGst("0", false, false, *Money::fromText(amount),
                                                     true, false));
        QCOMPARE(sums.total.toFixed2(), QStringLiteral("7.50"));
        // Rounding makes a tiny error visible: 7.50 goes up to 8.00, but a sum just below it would
        // go down to 7.00 with a round-off of -0.50. The empty transport and discount add nothing.
        const auto fin = JobsheetBillCalculator::finalTotal(sums.total, {}, {}, true);
        QCOMPARE(fin.finalTotal.toFixed2(), QStringLiteral("8.00"));
        QCOMPARE(fin.roundOff.toFixed2(), QStringLiteral("0.50"));
    }

    // A large bill: the sums are the sums of the line figures the bill shows, to the paisa.
    void twoHundredLinesAddUpToTheShownLines() {
        const QStringList rates{"0", "5", "12%", "18", "28%", "12.5"};
        BillSums sums;
        qint64 shownTotal = 0;
        qint64 shownTax = 0;
        // Rate, inclusive flag and quantity all repeat within six lines, so each rate meets one
        // fixed pair: "18" comes at i % 6 == 3, exclusive and with 1.5. The cycles of 7 and 5 vary
        // GST on/off and IGST against that.
        for (int i = 0; i < 200; ++i) {
            // Unit prices run from 99.99 to 2760.62 in uneven steps, so many lines need rounding.
            const Money unit = Money::fromPaise(9999 + i * 1337);
            const Quantity quantity = *Quantity::fromText(i % 3 == 0 ? "1.5" : "2");
            const auto line =
                JobsheetBillCalculator::itemGst(rates[i % rates.size()], i % 7 != 0, i % 2 == 0,
                                                unit.times(quantity), true, i % 5 == 0);
            sums.add(line);
            // The figure is read back from its two-decimal text, so a fraction of a paisa kept
            // inside a line would be lost here but not in sums, and the totals would part.
            shownTotal += Money::fromText(line.totalAmount.toFixed2())->paise();
            shownTax += Money::fromText(line.cgstAmount.toFixed2())->paise() +
                        Money::fromText(line.sgstAmount.toFixed2())->paise() +
                        Money::fromText(line.igstAmount.toFixed2())->paise();
            // Holds for inclusive lines as well, where the tax shares have to fill the gap between
            // taxable amount and total exactly.
            QCOMPARE(line.totalAmount,
                     line.taxableAmount + line.cgstAmount + line.sgstAmount + line.igstAmount);
        }
        QCOMPARE(sums.total.paise(), shownTotal);
        QCOMPARE((sums.cgst + sums.sgst + sums.igst).paise(), shownTax);
        // Follows from the same identity on every line; it would break if add() rounded a sum or
        // skipped a field.
        QCOMPARE(sums.total, sums.taxable + sums.cgst + sums.sgst + sums.igst);
    }

    void finalTotal_data() {
        QTest::addColumn<double>("totalWithTax");
        QTest::addColumn<double>("transportation");
        QTest::addColumn<double>("discount");
        QTest::addColumn<bool>("roundOff");
        QTest::addColumn<QString>("wantFinal");
        QTest::addColumn<QString>("wantRoundOff");
        // The round-off is the final total minus the exact one: 1235.00 - 1234.56 = 0.44. It is
        // negative when the bill goes down.
        QTest::newRow("1234.56 ready") << 1234.56 << 0.0 << 0.0 << true << "1235.00"
                                       << "0.44";
        QTest::newRow("1234.50 ready") << 1234.50 << 0.0 << 0.0 << true << "1235.00"
                                       << "0.50";
        QTest::newRow("1234.49 ready") << 1234.49 << 0.0 << 0.0 << true << "1234.00"
                                       << "-0.49";
        QTest::newRow("1234.56 created") << 1234.56 << 0.0 << 0.0 << false << "1234.56"
                                         << "0.00";
        QTest::newRow("1234.49 created") << 1234.49 << 0.0 << 0.0 << false << "1234.49"
                                         << "0.00";
        // Transport is added and discount taken off even when the items come to nothing: 0 + 80 -
        // 25.50.
        QTest::newRow("nothing picked") << 0.0 << 80.0 << 25.5 << false << "54.50"
                                        << "0.00";
        // Rounding comes last: 1205.64 + 80 - 25.50 = 1260.14, then 1260.00. Rounding the items
        // first would end at 1260.50.
        QTest::newRow("transport and discount ready")
            << 1205.64 << 80.0 << 25.5 << true << "1260.00"
            << "-0.14";
        QTest::newRow("transport and discount created")
            << 1205.64 << 80.0 << 25.5 << false << "1260.14"
            << "0.00";
        // A discount above the bill is not cut off at zero: -2.50 stays negative and rounds to
        // -3.00.
        QTest::newRow("negative bill halves away from zero") << 0.0 << 0.0 << 2.5 << true << "-3.00"
                                                             << "-0.50";
    }
    void finalTotal() {
        QFETCH(double, totalWithTax);
        QFETCH(double, transportation);
        QFETCH(double, discount);
        QFETCH(bool, roundOff);
        QFETCH(QString, wantFinal);
        QFETCH(QString, wantRoundOff);
        const auto fin = JobsheetBillCalculator::finalTotal(
            rupees(totalWithTax), rupees(transportation), rupees(discount), roundOff);
        QCOMPARE(fin.finalTotal.toFixed2(), wantFinal);
        QCOMPARE(fin.roundOff.toFixed2(), wantRoundOff);
    }

    void dues_data() {
        QTest::addColumn<double>("finalTotal");
        QTest::addColumn<double>("paidEarlier");
        QTest::addColumn<double>("entered");
        QTest::addColumn<bool>("withDetails");
        QTest::addColumn<QString>("wantDue");
        QTest::addColumn<QString>("wantBefore");
        // With details the earlier 500 counts, leaving 500 before this payment. The 600 entered
        // overshoots that, and the due stops at zero instead of becoming -100.
        QTest::newRow("edit mode overpaid") << 1000.0 << 500.0 << 600.0 << true << "0.00"
                                            << "500.00";
        // Without details the earlier payment is ignored: 1000 - 250.25 = 749.75, and the due
        // before payment is the full 1000.
        QTest::newRow("new job sheet") << 1000.0 << 500.0 << 250.25 << false << "749.75"
                                       << "1000.00";
        // The due itself stops at zero, but without details the amount before payment is passed on
        // as it is, even below zero.
        QTest::newRow("new job sheet below zero") << -20.0 << 0.0 << 0.0 << false << "0.00"
                                                  << "-20.00";
        // With details the amount before payment is held at zero too: 100 - 150 gives 0.00.
        QTest::newRow("edit mode paid earlier beyond final")
            << 100.0 << 150.0 << 0.0 << true << "0.00"
            << "0.00";
        // 30 - 10 - 20 paise is exactly zero, which 0.3 - 0.1 - 0.2 in doubles is not.
        QTest::newRow("paise left over") << 0.3 << 0.1 << 0.2 << true << "0.00"
                                         << "0.20";
    }
    void dues() {
        QFETCH(double, finalTotal);
        QFETCH(double, paidEarlier);
        QFETCH(double, entered);
        QFETCH(bool, withDetails);
        QFETCH(QString, wantDue);
        QFETCH(QString, wantBefore);
        const Money due = JobsheetBillCalculator::due(rupees(finalTotal), rupees(paidEarlier),
                                                      rupees(entered), withDetails);
        QCOMPARE(due.toFixed2(), wantDue);
        QCOMPARE(JobsheetBillCalculator::dueBeforeCurrentPayment(rupees(finalTotal),
                                                                 rupees(paidEarlier), withDetails)
                     .toFixed2(),
                 wantBefore);
    }

    void roundOffCheck_data() {
        QTest::addColumn<double>("bill");
        QTest::addColumn<double>("roundOff");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<QString>("errorText");
        QTest::addColumn<QString>("toast");
        QTest::newRow("suggested") << 1234.56 << 0.44 << true << ""
                                   << "";
        // Only sign and range are checked, so 0.60 passes although 0.44 is the suggestion.
        QTest::newRow("other positive") << 1234.56 << 0.60 << true << ""
                                        << "";
        QTest::newRow("zero always passes") << 1234.56 << 0.0 << true << ""
                                            << "";
        // -0.56 would also give a whole 1234.00, but a decimal part of 0.56 calls for rounding up,
        // so the sign is refused.
        QTest::newRow("negative above half")
            << 1234.56 << -0.56 << false
            << "Round off should be positive when decimal ≥ 0.50. Suggested: +0.44"
            << "Round off should be positive. Suggested: +0.44";
        QTest::newRow("positive below half")
            << 1234.49 << 0.51 << false
            << "Round off should be negative when decimal < 0.50. Suggested: -0.49"
            << "Round off should be negative. Suggested: -0.49";
        // The sign is right here and only the size fails. The toast leaves out the suggestion that
        // the error text carries.
        QTest::newRow("beyond 0.99")
            << 1234.56 << 1.20 << false << "Round off must be within ±0.99. Suggested: +0.44"
            << "Round off must be within ±0.99";
        // The decimal part is measured from the next lower rupee: -0.30 lies 0.70 above -1, so it
        // counts as 0.50 or more and the suggestion is +0.30, up to zero.
        QTest::newRow("negative bill remainder")
            << -0.3 << -0.2 << false
            << "Round off should be positive when decimal ≥ 0.50. Suggested: +0.30"
            << "Round off should be positive. Suggested: +0.30";
        // A whole bill has a decimal part of 0, which is below 0.50, so a negative round-off is
        // allowed.
        QTest::newRow("whole bill negative round-off") << 100.0 << -0.5 << true << ""
                                                       << "";
    }
    void roundOffCheck() {
        QFETCH(double, bill);
        QFETCH(double, roundOff);
        QFETCH(bool, ok);
        QFETCH(QString, errorText);
        QFETCH(QString, toast);
        const auto check = JobsheetBillCalculator::checkRoundOff(rupees(bill), rupees(roundOff));
        QCOMPARE(check.ok, ok);
        QCOMPARE(check.errorText, errorText);
        QCOMPARE(check.toast, toast);
    }
};

VELKORA_TEST(JobsheetBillCalculatorTest)
#include "tst_jobsheet_bill_calculator.moc"
