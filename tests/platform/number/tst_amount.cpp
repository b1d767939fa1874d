// Money rounding, amount parsing and the number texts, with the worked examples of the app.
#include "platform/number/amount.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>
#include <limits>

namespace number = platform::number;

// Feeds tables of worked values to the rounding, parsing and text functions of platform::number
// and compares what comes back. Qt Test runs a slot once for each row that its twin ending in
// _data adds, and QFETCH reads the cells by column name and type, so a renamed or retyped column
// has to change in both slots. The tables fix shared rules: ties go away from zero, a double is
// judged by the value it really holds, and a result that rounds to zero carries no minus sign. The
// two parsers are tied together, since parseAmount has to agree with parsePriceText on the same
// texts.
class AmountTest : public QObject {
    Q_OBJECT

private slots:
    void fixed2_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("rounded");
        // 2.675 is held as 2.67499999..., so it rounds down; 7.625 and 0.125 are exact ties.
        QTest::newRow("held below the tie") << 2.675 << "2.67" << 2.67;
        QTest::newRow("exact tie up") << 7.625 << "7.63" << 7.63;
        QTest::newRow("exact tie small") << 0.125 << "0.13" << 0.13;
        QTest::newRow("exact tie 3/8") << 0.375 << "0.38" << 0.38;
        QTest::newRow("negative tie away from zero") << -0.125 << "-0.13" << -0.13;
        QTest::newRow("negative tie 7.625") << -7.625 << "-7.63" << -7.63;
        QTest::newRow("held below 1.005") << 1.005 << "1.00" << 1.0;
        QTest::newRow("held above 99.995, carried") << 99.995 << "100.00" << 100.0;
        QTest::newRow("held above 0.615") << 0.615 << "0.61" << 0.61;
        // 9.995 is held as 9.99499999..., so it stays at 9.99 and no carry happens.
        // Money::fromNumber goes by the shortest text instead (2.675 gives 2.68 there and 2.67
        // here), so the two ways of rounding are not interchangeable.
        QTest::newRow("carry through nines") << 9.995 << "9.99" << 9.99;
        QTest::newRow("tie carrying to a new digit") << 99.875 << "99.88" << 99.88;
        QTest::newRow("one decimal") << 1250.5 << "1250.50" << 1250.5;
        QTest::newRow("whole") << 18.0 << "18.00" << 18.0;
        // The addition binds tighter than <<, so the cell holds the sum, 0.30000000000000004.
        QTest::newRow("shortest sum") << 0.1 + 0.2 << "0.30" << 0.3;
        // The value rounds to zero and the sign has to go with it: "0.00", not "-0.00".
        QTest::newRow("tiny negative") << -0.001 << "0.00" << 0.0;
        QTest::newRow("negative zero") << -0.0 << "0.00" << 0.0;
        QTest::newRow("zero") << 0.0 << "0.00" << 0.0;
        // Doubles near 1e12 lie about 0.0001 apart, so the added 0.125 is still held exactly and
        // this is a true tie.
        QTest::newRow("large tie") << 1e12 + 0.125 << "1000000000000.13" << 1000000000000.13;
        // fixed2 writes all the digits even here, while textWithoutPointZero turns the same value
        // into "1e+21".
        QTest::newRow("very large") << 1e21 << "1000000000000000000000.00" << 1e21;
    }

    void fixed2() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QFETCH(double, rounded);
        QCOMPARE(number::fixed2(value), text);
        const double result = number::roundTo2(value);
        QCOMPARE(result, rounded);
        // -0.0 == 0.0 is true, so the comparison above cannot tell them apart; the sign bit has to
        // be asked for separately.
        QVERIFY(!(result == 0.0 && std::signbit(result)));
    }

    void fixed2OfNonFinite() {
        QCOMPARE(number::fixed2(std::numeric_limits<double>::quiet_NaN()), QStringLiteral("NaN"));
        QCOMPARE(number::fixed2(-std::numeric_limits<double>::infinity()),
                 QStringLiteral("-Infinity"));
        // NaN is not equal even to itself, so the result is tested with isnan.
        QVERIFY(std::isnan(number::roundTo2(std::numeric_limits<double>::quiet_NaN())));
    }

    void fixed1_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 4.0 << "4.0";
        // 4.25 is held exactly, so this is a real tie and goes up to 4.3. Rounding half to even
        // would give 4.2.
        QTest::newRow("tie away from zero") << 4.25 << "4.3";
        QTest::newRow("tie 4.75") << 4.75 << "4.8";
        QTest::newRow("negative tie") << -0.25 << "-0.3";
        QTest::newRow("below a tie (4.35 held low)") << 4.35 << "4.3";
        QTest::newRow("carry") << 9.96 << "10.0";
        QTest::newRow("no negative zero") << -0.04 << "0.0";
        QTest::newRow("two decimals") << 3.14 << "3.1";
    }
    void fixed1() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(number::fixed1(value), text);
    }

    // Whole rupees follow the same tie rule as the decimals: 2.5 gives 3 and -2.5 gives -3, where
    // rounding half up would give -2.
    void roundToRupee_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        QTest::newRow("half up") << 2.5 << 3.0;
        QTest::newRow("negative half away") << -2.5 << -3.0;
        QTest::newRow("below half") << 1249.49 << 1249.0;
        QTest::newRow("half of a bill") << 1249.5 << 1250.0;
        QTest::newRow("whole") << 500.0 << 500.0;
        // std::round(-0.4) gives -0.0, so the sign has to be dropped as an extra step; the sign
        // bit check in roundToRupee() holds this.
        QTest::newRow("small negative gives zero") << -0.4 << 0.0;
    }

    void roundToRupee() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        const double result = number::roundToRupee(value);
        QCOMPARE(result, rounded);
        QVERIFY(!(result == 0.0 && std::signbit(result)));
    }

    void parseAmount_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("amount");
        QTest::newRow("rupee sign and grouping") << "₹ 1,250.50" << 1250.5;
        // Commas are dropped without a check of the group sizes, so 1,00,000 reads as 100000 just
        // as 1,250.50 reads as 1250.5.
        QTest::newRow("Indian grouping") << "₹1,00,000" << 100000.0;
        QTest::newRow("plain") << "450" << 450.0;
        QTest::newRow("white space") << "  12.75 \n" << 12.75;
        QTest::newRow("negative") << "-50" << -50.0;
        // A text that does not read gives 0.0, the same answer as a real zero. A caller that must
        // tell the two apart needs parsePriceText, which returns an empty optional.
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("only the sign") << "₹" << 0.0;
        QTest::newRow("letters only") << "abc" << 0.0;
        QTest::newRow("two points") << "1.2.3" << 0.0;
        QTest::newRow("minus inside") << "12-3" << 0.0;
        // Letters do not read: "Rs. 100" is no amount, never 0.1.
        QTest::newRow("Rs. prefix") << "Rs. 100" << 0.0;
    }

    void parseAmount() {
        QFETCH(QString, text);
        QFETCH(double, amount);
        QCOMPARE(number::parseAmount(text), amount);
    }

    // Every price and money text is read here; a text that is not wholly a number gives none.
    void parsePriceText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reads");
        QTest::addColumn<double>("price");
        QTest::newRow("plain") << "450" << true << 450.0;
        QTest::newRow("paise") << "99.50" << true << 99.5;
        QTest::newRow("thousands separator") << "1,250" << true << 1250.0;
        QTest::newRow("rupee sign, blanks, separator") << " ₹ 1,250.50 " << true << 1250.5;
        QTest::newRow("Indian grouping") << "₹1,00,000" << true << 100000.0;
        // Blanks are ignored between digits too, not just at the ends.
        QTest::newRow("blank inside") << "1 250" << true << 1250.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("trailing point") << "5." << true << 5.0;
        QTest::newRow("negative") << "-5" << true << -5.0;
        QTest::newRow("negative after sign") << "₹ -5" << true << -5.0;
        QTest::newRow("zero") << "0" << true << 0.0;
        // "-0" is a number and reads as zero, but without the sign; parsePriceText() checks the
        // sign bit for this row.
        QTest::newRow("negative zero") << "-0" << true << 0.0;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("only the sign") << "₹" << false << 0.0;
        QTest::newRow("only minus") << "-" << false << 0.0;
        QTest::newRow("only a point") << "." << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("trailing letters") << "12abc" << false << 0.0;
        QTest::newRow("Rs. prefix") << "Rs. 100" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        QTest::newRow("minus inside") << "12-3" << false << 0.0;
        // General number parsers such as strtod accept "1e5" and "+5". Here both are refused, so
        // handing the text straight to such a parser would break these two rows.
        QTest::newRow("exponent") << "1e5" << false << 0.0;
        QTest::newRow("plus sign") << "+5" << false << 0.0;
    }

    void parsePriceText() {
        QFETCH(QString, text);
        QFETCH(bool, reads);
        QFETCH(double, price);
        const std::optional<double> parsed = number::parsePriceText(text);
        QCOMPARE(parsed.has_value(), reads);
        if (reads) {
            QCOMPARE(*parsed, price);
            QVERIFY(!(*parsed == 0.0 && std::signbit(*parsed)));
            QCOMPARE(number::parseAmount(text), price);
        } else {
            // A refused text must come out of parseAmount as 0.0, with no partial value such as 12
            // from "12abc".
            QCOMPARE(number::parseAmount(text), 0.0);
        }
    }

    void texts_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("withoutPointZero");
        QTest::addColumn<QString>("withPointZero");
        QTest::newRow("whole") << 500.0 << "500"
                               << "500.0";
        QTest::newRow("fraction") << 500.5 << "500.5"
                                  << "500.5";
        QTest::newRow("GST rate") << 18.0 << "18"
                                  << "18.0";
        QTest::newRow("negative whole") << -12.0 << "-12"
                                        << "-12.0";
        QTest::newRow("negative zero") << -0.0 << "0"
                                       << "0.0";
        // The shortest digits that read back as the same double are written, with no rounding to
        // paise.
        QTest::newRow("shortest") << 0.1 + 0.2 << "0.30000000000000004"
                                  << "0.30000000000000004";
        // A text in exponent form gets no ".0" added, since "1e+21.0" would not be a number.
        QTest::newRow("exponent") << 1e21 << "1e+21"
                                  << "1e+21";
        QTest::newRow("small exponent") << 1e-7 << "1e-7"
                                        << "1e-7";
        // The zero in 150 belongs to the whole part; trimming trailing zeros without looking for
        // the point would leave "15".
        QTest::newRow("ending in zero") << 150.0 << "150"
                                        << "150.0";
    }

    void texts() {
        QFETCH(double, value);
        QFETCH(QString, withoutPointZero);
        QFETCH(QString, withPointZero);
        QCOMPARE(number::textWithoutPointZero(value), withoutPointZero);
        QCOMPARE(number::textWithPointZero(value), withPointZero);
    }

    // amountTextWithoutPointZero works on the text itself and never turns it into a number, so
    // digits such as the last zero of "1200.50" survive.
    void amountTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole with .0") << "1200.0"
                                       << "1200";
        QTest::newRow("zero") << "0.0"
                              << "0";
        QTest::newRow("paise kept") << "1200.50"
                                    << "1200.50";
        // ".0" occurs here but not at the end, so the text stays. Removing it anywhere would give
        // "15005".
        QTest::newRow("ends in 0.05") << "1500.05"
                                      << "1500.05";
        // The last two characters are "00", not ".0", so nothing is cut.
        QTest::newRow("two zero decimals kept") << "12.00"
                                                << "12.00";
        QTest::newRow("no fraction") << "1500"
                                     << "1500";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("only .0") << ".0"
                                 << "";
        // One ".0" is cut from the end, not repeatedly: "5.0.0" becomes "5.0", not "5".
        QTest::newRow("one .0 only") << "5.0.0"
                                     << "5.0";
    }

    void amountTexts() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(number::amountTextWithoutPointZero(text), shown);
    }
};

// The moc file is included below because a class with Q_OBJECT is declared in this source file.
VELKORA_TEST(AmountTest)
#include "tst_amount.moc"
