// Exact money: texts and numbers to paise, rates to hundredths of a percent, shares rounded
// once a half paisa away from zero, and the text forms the app shows and sends.
#include "platform/json/text_forms.h"
#include "platform/number/money.h"
#include "platform/number/money_allocation.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

using platform::number::GstRate;
using platform::number::Money;
using platform::number::Quantity;

// Checks the money types, which count whole paise in integers, from reading a text or number
// through arithmetic to the texts written out. Texts become Money, GstRate or Quantity through
// parsers that return an empty optional on failure; the amounts are then multiplied, split or
// shared, and compared as paise or as two-decimal text. Products and splits are rounded once, from
// the exact value, and a half goes away from zero. The declaration here lets an optional paise
// count be a column of the data tables, where an empty one means that the input must be refused.
Q_DECLARE_METATYPE(std::optional<qint64>)

class MoneyTest : public QObject {
    Q_OBJECT

private slots:
    void fromText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("paise");
        // A cell must have exactly the type of its column, so a bare integer would not do; the
        // lambda wraps it in the optional.
        const auto is = [](qint64 p) { return std::optional<qint64>(p); };
        QTest::newRow("two decimals") << "150.50" << is(15050);
        QTest::newRow("rupee sign and separators") << "₹1,250.50" << is(125050);
        QTest::newRow("rupee sign and blank") << "₹ 1,250.50" << is(125050);
        QTest::newRow("one decimal") << "0.1" << is(10);
        QTest::newRow("whole") << "500" << is(50000);
        QTest::newRow("leading point") << ".5" << is(50);
        QTest::newRow("trailing point") << "5." << is(500);
        QTest::newRow("half paisa up") << "100.005" << is(10001);
        // The whole text decides in one rounding. Going by way of 100.005 first would wrongly end
        // at 10001 paise.
        QTest::newRow("below half paisa") << "100.0049999" << is(10000);
        QTest::newRow("negative half paisa away from zero") << "-0.005" << is(-1);
        QTest::newRow("negative zero") << "-0.00" << is(0);
        // The decimal text is an exact tie and carries to 10.00, although the double 9.995 is held
        // below it and number::fixed2 gives "9.99".
        QTest::newRow("carry into rupees") << "9.995" << is(1000);
        // The limit itself is allowed: 10^13 rupees are 10^15 paise. One paisa more, in the next
        // row, is refused rather than cut down to the limit.
        QTest::newRow("ten to the thirteenth") << "10000000000000" << is(Money::kMaxPaise);
        QTest::newRow("beyond ten to the thirteenth")
            << "10000000000000.01" << std::optional<qint64>{};
        QTest::newRow("far beyond") << "-99999999999999999999999999" << std::optional<qint64>{};
        QTest::newRow("empty") << "" << std::optional<qint64>{};
        QTest::newRow("sign alone") << "-" << std::optional<qint64>{};
        QTest::newRow("letters") << "12abc" << std::optional<qint64>{};
        QTest::newRow("Rs.") << "Rs. 100" << std::optional<qint64>{};
        QTest::newRow("two points") << "1.2.3" << std::optional<qint64>{};
        QTest::newRow("inner sign") << "1-2" << std::optional<qint64>{};
        QTest::newRow("exponent") << "1e3" << std::optional<qint64>{};
    }
    void fromText() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, paise);
        const std::optional<Money> money = Money::fromText(text);
        // QCOMPARE leaves the slot on a mismatch, so the dereference below is reached only when
        // money holds a value.
        QCOMPARE(money.has_value(), paise.has_value());
        if (paise)
            QCOMPARE(money->paise(), *paise);
        // The OrZero form turns every refused text into zero, so a caller cannot see from it that
        // the reading failed.
        QCOMPARE(Money::fromTextOrZero(text).paise(), paise.value_or(0));
    }

    void fromNumber_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<std::optional<qint64>>("paise");
        const auto is = [](qint64 p) { return std::optional<qint64>(p); };
        QTest::newRow("0.1 is ten paise") << 0.1 << is(10);
        QTest::newRow("150.5") << 150.5 << is(15050);
        // 2.675 is held as 2.67499999...; its shortest text "2.675" decides.
        QTest::newRow("held below the tie") << 2.675 << is(268);
        // The double lies just under 13.545, yet 1355 paise are expected, because its shortest
        // text "13.545" is a tie.
        QTest::newRow("13.545 held below") << 13.545 << is(1355);
        // The shortest text is "0.30000000000000004"; the excess lies far below half a paisa and
        // disappears in the rounding, leaving 30.
        QTest::newRow("sum of doubles") << 0.1 + 0.2 << is(30);
        QTest::newRow("negative") << -250.75 << is(-25075);
        // The shortest text of this value has an exponent, a form that fromText refuses ("1e3"),
        // yet the number must read as zero and not as a failure.
        QTest::newRow("tiny") << 1e-9 << is(0);
        // 1e21 rupees are beyond kMaxPaise, so the result is empty; infinity and NaN are refused
        // in the same way.
        QTest::newRow("too large") << 1e21 << std::optional<qint64>{};
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity()
                                  << std::optional<qint64>{};
        QTest::newRow("NaN") << std::numeric_limits<double>::quiet_NaN() << std::optional<qint64>{};
    }
    void fromNumber() {
        QFETCH(double, value);
        QFETCH(std::optional<qint64>, paise);
        const std::optional<Money> money = Money::fromNumber(value);
        QCOMPARE(money.has_value(), paise.has_value());
        if (paise)
            QCOMPARE(money->paise(), *paise);
    }

    void sumsAreExact() {
        QCOMPARE(*Money::fromText("0.1") + *Money::fromText("0.2"), *Money::fromText("0.30"));
        // A default Money is zero, so it can start a sum.
        Money sum;
        // 0.01 has no exact double, and adding it a thousand times as doubles drifts away from 10.
        // Here it becomes one paisa before the addition, so the sum is exactly 1000 paise.
        for (int i = 0; i < 1000; ++i)
            sum += Money::fromNumberOrZero(0.01);
        QCOMPARE(sum, Money::rupees(10));
        // 500 - 501 leaves -1 paisa. The whole rupee part is then 0, which has no sign of its own,
        // so the text has to take its minus from the full amount.
        QCOMPARE((Money::rupees(5) - Money::fromPaise(501)).toFixed2(), QStringLiteral("-0.01"));
        QCOMPARE((-Money::fromPaise(0)).toFixed2(), QStringLiteral("0.00"));
        QVERIFY(Money::fromPaise(-1) < Money{});
        QCOMPARE(Money::fromPaise(-3).atLeastZero(), Money{});
    }

    void rates_data() {
        QTest::addColumn<QString>("text");
        // Rates are held as hundredths of a percent, so 18 % is 1800 and 12.5 % is 1250; quarter
        // percents stay integers too.
        QTest::addColumn<std::optional<qint64>>("hundredths");
        const auto is = [](qint64 h) { return std::optional<qint64>(h); };
        QTest::newRow("18") << "18" << is(1800);
        QTest::newRow("18%") << "18%" << is(1800);
        QTest::newRow("18.0") << "18.0" << is(1800);
        // Blanks are dropped both around the number and before the percent sign.
        QTest::newRow("blank and sign") << " 12.5 % " << is(1250);
        QTest::newRow("quarter") << "0.25" << is(25);
        QTest::newRow("empty") << "" << std::optional<qint64>{};
        QTest::newRow("letters") << "abc" << std::optional<qint64>{};
        QTest::newRow("named") << "GST 18" << std::optional<qint64>{};
    }
    void rates() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, hundredths);
        const auto rate = GstRate::fromText(text);
        QCOMPARE(rate.has_value(), hundredths.has_value());
        if (hundredths)
            QCOMPARE(rate->hundredths(), *hundredths);
        // This does not use the row; it ties the number form to the text form, 12.5 giving 1250 in
        // both.
        QCOMPARE(GstRate::fromPercent(12.5).hundredths(), qint64(1250));
    }

    void shares_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("percent");
        QTest::addColumn<QString>("halfPercent");
        // 9 % of 150.50 is 13.545, a tie that becomes 13.55. The half share is 6.7725 and becomes
        // 6.77; halving the rounded 13.55 would give 6.775 and so 6.78. halfPercent must therefore
        // start from the amount again.
        QTest::newRow("9 % of 150.50") << "150.50"
                                       << "9"
                                       << "13.55"
                                       << "6.77";
        // Two halves need not add up to the whole: 13.545 becomes 13.55, and twice that is 27.10
        // against 27.09.
        QTest::newRow("18 % of 150.50, halves") << "150.50"
                                                << "18"
                                                << "27.09"
                                                << "13.55";
        QTest::newRow("18 % of 99.99") << "99.99"
                                       << "18"
                                       << "18.00"
                                       << "9.00";
        // The exact share is 0.005, a tie that gives one paisa, while its half, 0.0025, gives
        // none.
        QTest::newRow("12.5 % of 0.04") << "0.04"
                                        << "12.5"
                                        << "0.01"
                                        << "0.00";
        QTest::newRow("negative amount away from zero") << "-150.50"
                                                        << "9"
                                                        << "-13.55"
                                                        << "-6.77";
        QTest::newRow("zero rate") << "150.50"
                                   << "0"
                                   << "0.00"
                                   << "0.00";
    }
    void shares() {
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, percent);
        QFETCH(QString, halfPercent);
        const Money money = *Money::fromText(amount);
        const GstRate gst = *GstRate::fromText(rate);
        QCOMPARE(money.percent(gst).toFixed2(), percent);
        QCOMPARE(money.halfPercent(gst).toFixed2(), halfPercent);
    }

    // 100 including 18 %: taxable 84.75, tax 15.25, CGST 7.63 (half rounded away), SGST 7.62.
    // One amount shared among weights: shares rounded down, the paise left to the largest
    // remainders (ties in order); the shares add up exactly and each is within a paisa of its
    // exact share.
    void allocation_data() {
        QTest::addColumn<QString>("total");
        QTest::addColumn<QStringList>("weights");
        QTest::addColumn<QStringList>("shares");
        // 20000 paise over three equal weights give 6666 each, rounded down, which leaves two
        // paise. The remainders are equal, so the first two in order get them.
        QTest::newRow("three equal")
            << "200" << QStringList{"100", "100", "100"} << QStringList{"66.67", "66.67", "66.66"};
        QTest::newRow("seven equal")
            << "60" << QStringList(7, "10")
            << QStringList{"8.58", "8.57", "8.57", "8.57", "8.57", "8.57", "8.57"};
        // The exact shares are 6666.67 and 13333.33 paise. Rounding down leaves one paisa, and it
        // goes to the first weight for its larger remainder, not for its place.
        QTest::newRow("the largest remainder first")
            << "200" << QStringList{"100", "200"} << QStringList{"66.67", "133.33"};
        QTest::newRow("exact proportions")
            << "900" << QStringList{"600", "400"} << QStringList{"540.00", "360.00"};
        QTest::newRow("a zero weight gets nothing")
            << "10" << QStringList{"0", "3", "0"} << QStringList{"0.00", "10.00", "0.00"};
        QTest::newRow("nothing to share")
            << "0" << QStringList{"5", "5"} << QStringList{"0.00", "0.00"};
        // No weights give an empty result and no error, although there are 10 rupees to share.
        QTest::newRow("no weights") << "10" << QStringList{} << QStringList{};
        // With all weights zero there is no proportion to follow, so each share is zero and the
        // total is not handed out.
        QTest::newRow("all weights zero")
            << "10" << QStringList{"0", "0"} << QStringList{"0.00", "0.00"};
    }
    void allocation() {
        QFETCH(QString, total);
        QFETCH(QStringList, weights);
        QFETCH(QStringList, shares);
        std::vector<Money> w;
        for (const QString& weight : weights)
            w.push_back(*Money::fromText(weight));
        const std::vector<Money> got = platform::number::allocate(*Money::fromText(total), w);
        // The sizes are compared before the loop, which uses one index for both lists.
        QCOMPARE(qsizetype(got.size()), shares.size());
        Money sum;
        Money weightSum;
        for (const Money weight : w)
            weightSum += weight;
        for (std::size_t i = 0; i < got.size(); ++i) {
            QCOMPARE(got[i], *Money::fromText(shares.at(qsizetype(i))));
            sum += got[i];
            // The weight sum is the divisor below, so rows with no weights or with zero weights
            // skip this check.
            if (weightSum.isPositive()) {
                // Within a paisa of the exact share.
                const double exact = double(Money::fromText(total)->paise()) *
                                     double(w[i].paise()) / double(weightSum.paise());
                // Less than one whole paisa, not half of one: rounding down and then adding a
                // leftover paisa can move a share further than ordinary rounding would.
                QVERIFY(std::abs(double(got[i].paise()) - exact) < 1.0);
            }
        }
        // The shares must add up to the total exactly, but not when there is no positive weight to
        // carry it.
        if (weightSum.isPositive())
            QCOMPARE(sum, *Money::fromText(total));
    }

    void inclusiveSplit() {
        const Money total = Money::rupees(100);
        // 10000 paise divided by 1.18 are 8474.58, rounded to 8475. The tax is then taken as the
        // difference and not computed from the rate, so taxable and tax always add up to the
        // total.
        const Money taxable = total.inclusiveTaxable(*GstRate::fromText("18"));
        const Money tax = total - taxable;
        // Half of 1525 paise is 762.5 and goes up to 763. The other part is the tax minus this
        // one, 762; calling half() for both would give 1526.
        const Money cgst = tax.half();
        QCOMPARE(taxable.toFixed2(), QStringLiteral("84.75"));
        QCOMPARE(cgst.toFixed2(), QStringLiteral("7.63"));
        QCOMPARE((tax - cgst).toFixed2(), QStringLiteral("7.62"));
        // One paisa divided by 1.18 is 0.85 and rounds back to 1, so the whole amount is taxable
        // and no tax is left.
        QCOMPARE(Money::fromPaise(1).inclusiveTaxable(*GstRate::fromText("18")).paise(), qint64(1));
    }

    void quantities_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("product");
        QTest::newRow("whole") << "150.50"
                               << "2"
                               << "301.00";
        // 33.33 times 1.5 is 49.995, a tie that rounds to 50.00. The quantity itself is not
        // rounded first.
        QTest::newRow("one and a half, rounded once") << "33.33"
                                                      << "1.5"
                                                      << "50.00";
        // A quantity keeps its third decimal; cut to two, 0.33 would give 3.30.
        QTest::newRow("blank around") << "10.00"
                                      << " 0.333 "
                                      << "3.33";
        QTest::newRow("negative quantity") << "10.00"
                                           << "-2"
                                           << "-20.00";
        QTest::newRow("trailing zeros") << "10.01"
                                        << "3.000"
                                        << "30.03";
    }
    void quantities() {
        QFETCH(QString, amount);
        QFETCH(QString, quantity);
        QFETCH(QString, product);
        const auto q = Quantity::fromText(quantity);
        QVERIFY(q);
        QCOMPARE(Money::fromText(amount)->times(*q).toFixed2(), product);
        QVERIFY(!Quantity::fromText(QStringLiteral("two")));
        // The quantity is kept as an integer of its decimal digits, 11 for 1.1, so the inexact
        // double never enters a product.
        QCOMPARE(Quantity::fromNumber(1.1)->units, qint64(11));
    }

    void rupees_data() {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("whole");
        QTest::newRow("up") << "1234.56"
                            << "1235.00";
        QTest::newRow("half up") << "1234.50"
                                 << "1235.00";
        QTest::newRow("down") << "1234.49"
                              << "1234.00";
        QTest::newRow("negative half away") << "-2.50"
                                            << "-3.00";
        // -0.30 rounds to zero and shows no minus sign.
        QTest::newRow("small negative") << "-0.30"
                                        << "0.00";
    }
    void rupees() {
        QFETCH(QString, amount);
        QFETCH(QString, whole);
        QCOMPARE(Money::fromText(amount)->roundedToRupee().toFixed2(), whole);
    }

    void textForms_data() {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("fixed2");
        QTest::addColumn<QString>("withoutPointZero");
        QTest::addColumn<QString>("withPointZero");
        QTest::addColumn<QString>("wholeRupees");
        QTest::addColumn<QString>("json");
        // The cast is needed because a plain 0 would be an int, which does not match the qint64
        // column.
        QTest::newRow("zero") << qint64(0) << "0.00"
                              << "0"
                              << "0.0"
                              << "0"
                              << "0.0";
        QTest::newRow("whole") << qint64(50000) << "500.00"
                               << "500"
                               << "500.0"
                               << "500"
                               << "500.0";
        // Whole rupees follow the tie rule as well: 500.50 shows as 501, and -250.50 in the last
        // row as -251.
        QTest::newRow("one decimal") << qint64(50050) << "500.50"
                                     << "500.5"
                                     << "500.5"
                                     << "501"
                                     << "500.5";
        QTest::newRow("two decimals") << qint64(50005) << "500.05"
                                      << "500.05"
                                      << "500.05"
                                      << "500"
                                      << "500.05";
        QTest::newRow("GST half") << qint64(1355) << "13.55"
                                  << "13.55"
                                  << "13.55"
                                  << "14"
                                  << "13.55";
        QTest::newRow("one paisa below zero") << qint64(-1) << "-0.01"
                                              << "-0.01"
                                              << "-0.01"
                                              << "0"
                                              << "-0.01";
        QTest::newRow("negative") << qint64(-25050) << "-250.50"
                                  << "-250.5"
                                  << "-250.5"
                                  << "-251"
                                  << "-250.5";
    }
    void textForms() {
        QFETCH(qint64, paise);
        QFETCH(QString, fixed2);
        QFETCH(QString, withoutPointZero);
        QFETCH(QString, withPointZero);
        QFETCH(QString, wholeRupees);
        QFETCH(QString, json);
        const Money money = Money::fromPaise(paise);
        QCOMPARE(money.toFixed2(), fixed2);
        QCOMPARE(money.toTextWithoutPointZero(), withoutPointZero);
        // toJsonText writes 500 rupees as "500", while the number from toJsonNumber comes out as
        // "500.0" below. The two JSON forms differ for whole amounts and cannot replace each
        // other.
        QCOMPARE(money.toJsonText(), withoutPointZero);
        QCOMPARE(money.toTextWithPointZero(), withPointZero);
        QCOMPARE(money.toWholeRupeeText(), wholeRupees);
        QCOMPARE(platform::json::compactJson(money.toJsonNumber()), json);
        // What is shown reads back as the same amount.
        QCOMPARE(Money::fromText(fixed2)->paise(), paise);
    }

    // Totals and summary cards: whole rupees bare, paise always as two digits.
    void amountText_data() {
        QTest::addColumn<qint64>("paise");
        QTest::addColumn<QString>("text");
        QTest::newRow("zero") << qint64(0) << "0";
        QTest::newRow("whole") << qint64(50000) << "500";
        // This is where toAmountText parts from toTextWithoutPointZero, which drops the last zero,
        // as in "500.5" for 50050 paise.
        QTest::newRow("ten paise keep their zero") << qint64(39120) << "391.20";
        QTest::newRow("five paise") << qint64(50005) << "500.05";
        QTest::newRow("one paisa below zero") << qint64(-1) << "-0.01";
        QTest::newRow("negative whole") << qint64(-50000) << "-500";
        QTest::newRow("negative with paise") << qint64(-25050) << "-250.50";
        // One paisa below the limit fills all thirteen rupee digits and both decimals, so a detour
        // through a rounded form would show here.
        QTest::newRow("largest amount") << Money::kMaxPaise - 1 << "9999999999999.99";
    }
    void amountText() {
        QFETCH(qint64, paise);
        QFETCH(QString, text);
        const Money money = Money::fromPaise(paise);
        QCOMPARE(money.toAmountText(), text);
        // Reading the shown text back must give the same paise, so neither the bare rupee form nor
        // the sign may lose anything.
        QCOMPARE(Money::fromText(text)->paise(), paise);
    }
};

VELKORA_TEST(MoneyTest)
#include "tst_money.moc"
