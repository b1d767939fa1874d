// The totals card and the value formatters of the report cards: what a value shows (money with
// its paise, rounded on the decimal text, never through a double), which icon and colour a title
// takes, and the formatters' empty and own-text rules.
#include "support/test_registry.h"

#include "corvane/utils/app_colors.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_stat_card.h"
#include "platform/json/json_number.h"

#include <QLabel>
#include <QTest>

using corvane::account_report::formatCurrencyValue;
using corvane::account_report::formatEmptyString;
using corvane::account_report::ReportStatCard;
using platform::json::Json;
using platform::json::JsonNumber;

// Data rows hold the expected text or colour as literals and run without a server or a window. The
// cards are locals of the test, so nothing carries over from one row to the next.
class ReportCardsTest : public QObject {
    Q_OBJECT
private slots:
    void statCardValue_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shown"); // empty: no card
        // The grouping comma is dropped and not put back: "1,234.56" reads as 1234.56.
        QTest::newRow("grouped decimal") << "1,234.56"
                                         << "₹1234.56";
        // Paise are shown with two places or not at all: 591.2 is padded to 591.20, while 591.00
        // in the next row becomes 591.
        QTest::newRow("ledger total with ten paise") << "591.2"
                                                     << "₹591.20";
        QTest::newRow("whole written with paise") << "591.00"
                                                  << "₹591";
        QTest::newRow("negative") << "-500"
                                  << "₹-500";
        QTest::newRow("dash") << "-"
                              << "";
        QTest::newRow("empty") << ""
                               << "";
        // Text that is no number is kept and still gets the rupee sign, in contrast to a dash or
        // an empty value, which give no card.
        QTest::newRow("not a number") << "N/A"
                                      << "₹N/A";
        // A sign and blank already in the value are taken off before the number is read, so the
        // result has one sign and no gap.
        QTest::newRow("rupee sign and blank") << "₹ 12"
                                              << "₹12";
        QTest::newRow("half a rupee") << "2.50"
                                      << "₹2.50";
        QTest::newRow("negative half a rupee") << "-2.50"
                                               << "₹-2.50";
        // At this size a double cannot tell this value from 1234.995 and would round up to 1235.
        // On the decimal text the third decimal is a 4, so the result is 1234.99.
        QTest::newRow("just below half a paisa") << "1234.9949999999999999"
                                                 << "₹1234.99";
        QTest::newRow("half a paisa") << "100.005"
                                      << "₹100.01";
        // Half a paisa moves away from zero on both sides: 100.005 gives 100.01 and -100.005 gives
        // -100.01, not -100.00.
        QTest::newRow("negative half a paisa") << "-100.005"
                                               << "₹-100.01";
        QTest::newRow("small negative") << "-0.4"
                                        << "₹-0.40";
        // The value rounds to zero, and the minus goes with it: ₹0, not ₹-0. In the row above,
        // -0.4 stays non-zero and keeps its sign.
        QTest::newRow("below half a paisa under zero") << "-0.004"
                                                       << "₹0";
        // The text is no number but already starts with a rupee sign, so no second one is added.
        // The next row holds the same rule for a sign behind a minus.
        QTest::newRow("given with rupee sign") << "₹abc"
                                               << "₹abc";
        QTest::newRow("given with negative rupee sign") << "-₹x"
                                                        << "-₹x";
        // Two points make this text rather than a number, so it is shown whole and not cut to 1.2.
        QTest::newRow("two points") << "1.2.3"
                                    << "₹1.2.3";
    }
    void statCardValue() {
        QFETCH(QString, value);
        QFETCH(QString, shown);
        const std::optional<QString> text = ReportStatCard::shownValue(value);
        // "No value" from shownValue() is turned into an empty string here, which is how the table
        // marks a row without a card. The static rule and the card built from the same value are
        // then held to the same text.
        QCOMPARE(text.value_or(QString()), shown);
        ReportStatCard card(QStringLiteral("Closing"), value);
        QCOMPARE(card.valueText(), shown);
        if (shown.isEmpty()) {
            QVERIFY(card.isHidden());
            // A card without a value must take no room in its row, either by an empty size hint or
            // by a maximum width of 0.
            QCOMPARE(card.sizeHint().width() <= 0 || card.maximumWidth() == 0, true);
        } else {
            QCOMPARE(card.width(), ReportStatCard::kWidth);
            // The label is found by its object name, so that name is part of what the card has to
            // keep.
            auto* label = card.findChild<QLabel*>(QStringLiteral("reportStatValue"));
            QVERIFY(label != nullptr);
            QCOMPARE(label->text(), shown);
        }
    }

    // A new value shown in place reads as a card made with it; a card that would come or go
    // is left as it was and the caller told to build a new one.
    void statCardValueInPlace_data() {
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("next");
        QTest::addColumn<bool>("inPlace");
        QTest::addColumn<QString>("shown");
        QTest::newRow("new amount") << "100"
                                    << "1,234.56" << true << "₹1234.56";
        // "100.00" reads as ₹100 again. The result true means that the card can stay, not that its
        // text changed.
        QTest::newRow("same amount") << "100"
                                     << "100.00" << true << "₹100";
        QTest::newRow("to a text") << "100"
                                   << "N/A" << true << "₹N/A";
        // The card would have to go, so setValue() returns false and the old ₹100 stays: the
        // caller must replace the card, not merely ignore the result.
        QTest::newRow("emptied") << "100"
                                 << "" << false << "₹100";
        QTest::newRow("to a dash") << "100"
                                   << "-" << false << "₹100";
        // A card built without a value cannot start to show one. It returns false, its text stays
        // empty, and the caller has to build a new card.
        QTest::newRow("from nothing") << ""
                                      << "100" << false << "";
        // A dash and an empty value both mean no card, so nothing has to change and the result is
        // true.
        QTest::newRow("nothing to nothing") << "-"
                                            << "" << true << "";
    }
    void statCardValueInPlace() {
        QFETCH(QString, first);
        QFETCH(QString, next);
        QFETCH(bool, inPlace);
        QFETCH(QString, shown);
        ReportStatCard card(QStringLiteral("Closing"), first);
        QCOMPARE(card.setValue(next), inPlace);
        QCOMPARE(card.valueText(), shown);
        // A card built without a value may have no label. That is accepted only where the row
        // expects no text.
        if (auto* label = card.findChild<QLabel*>(QStringLiteral("reportStatValue")))
            QCOMPARE(label->text(), shown);
        else
            QVERIFY(shown.isEmpty());
    }

    void titleRules_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<QRgb>("colour");
        using corvane::Shades;
        QTest::newRow("closing amt") << "Closing Amt"
                                     << "check_circle_outline" << QRgb(0xFF3B82F6);
        QTest::newRow("total amount") << "Total Amount"
                                      << "account_balance_wallet" << QRgb(Shades::materialIndigo);
        // The title holds both "opening" and "balance". Its icon is the wallet and not the one of
        // the plain "Opening" row further down, so balance has to be tried first.
        QTest::newRow("opening balance: balance before opening")
            << "Opening Balance"
            << "account_balance_wallet" << QRgb(Shades::materialIndigo);
        // "Taxable" also contains "tax", so it must be tried before it. In the other order this
        // title would turn red like "Total Tax" in the next row.
        QTest::newRow("taxable before tax")
            << "Total Taxable"
            << "description_outlined" << QRgb(Shades::materialOrange);
        QTest::newRow("tax") << "Total Tax"
                             << "arrow_upward" << QRgb(Shades::materialRed);
        // The icon here is the outlined wallet, while "Total Amount" above takes the plain one;
        // the two names differ only by their ending.
        QTest::newRow("bill amount")
            << "Bill Amount"
            << "account_balance_wallet_outlined" << QRgb(Shades::materialIndigo);
        QTest::newRow("debit") << "Debit"
                               << "arrow_downward" << QRgb(Shades::materialRed);
        QTest::newRow("credit") << "Credit"
                                << "arrow_upward" << QRgb(Shades::materialGreen);
        QTest::newRow("opening") << "Opening"
                                 << "inventory_2_outlined" << QRgb(Shades::materialIndigo);
        QTest::newRow("inward") << "Inward Qty"
                                << "arrow_downward_rounded" << QRgb(0xFF10B981);
        QTest::newRow("outward amt") << "Outward Amt"
                                     << "arrow_upward_rounded" << QRgb(0xFFF97316);
        // Icon and colour follow separate orders: the icon stops at "balance", the colour at
        // "closing". Merging the two into one chain of conditions would break this row.
        QTest::newRow("closing balance: balance icon, closing colour")
            << "Closing Balance"
            << "account_balance_wallet" << QRgb(0xFF3B82F6);
        // A title that matches no rule still gets an icon and a colour, so a new kind of total
        // needs no entry to be shown.
        QTest::newRow("anything else") << "Vouchers"
                                       << "account_balance_wallet" << QRgb(Shades::materialBlue);
    }
    void titleRules() {
        QFETCH(QString, title);
        QFETCH(QString, icon);
        QFETCH(QRgb, colour);
        QCOMPARE(ReportStatCard::iconFor(title), icon);
        // The comparison includes alpha, the top byte of a QRgb, which is why the literal colours
        // above start with FF.
        QCOMPARE(ReportStatCard::colourFor(title).rgba(), colour);
    }

    void formatters_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("currency");
        QTest::addColumn<QString>("plain");
        QTest::newRow("none") << "none"
                              << ""
                              << "";
        QTest::newRow("blanks") << "blanks"
                                << ""
                                << "";
        // Zero is a value and not an empty one: it is shown, unlike a missing number or blank
        // text.
        QTest::newRow("zero") << "zero"
                              << "₹0"
                              << "0";
        QTest::newRow("12.5") << "decimal"
                              << "₹12.5"
                              << "12.5";
        // The formatters do not round or pad like the card: a JsonNumber made from the double
        // 1500.0 keeps its ".0", and 12.5 above stays 12.5 where the card would show 12.50.
        QTest::newRow("whole decimal") << "wholeDecimal"
                                       << "₹1500.0"
                                       << "1500.0";
        QTest::newRow("text 1500.00") << "text"
                                      << "₹1500.00"
                                      << "1500.00";
        // Blanks count only when the text consists of nothing else. " 7 " is kept as it is, and
        // the sign goes in front of the leading blank.
        QTest::newRow("text with blanks kept") << "paddedText"
                                               << "₹ 7 "
                                               << " 7 ";
        QTest::newRow("json null") << "jsonNull"
                                   << ""
                                   << "";
        QTest::newRow("json integer 7") << "jsonInteger"
                                        << "₹7"
                                        << "7";
    }
    // The kind picks a branch because the arguments differ in type (an empty optional, text, a
    // number, a JSON value), which one column of the table could not carry.
    void formatters() {
        QFETCH(QString, kind);
        QFETCH(QString, currency);
        QFETCH(QString, plain);
        // Both results start empty. A new kind needs its own branch below; without one, a row that
        // expects text fails.
        QString c;
        QString p;
        if (kind == u"none") {
            c = formatCurrencyValue(std::nullopt);
            p = formatEmptyString(std::nullopt);
        } else if (kind == u"blanks") {
            c = formatCurrencyValue(std::optional<QString>(QStringLiteral("   ")));
            p = formatEmptyString(std::optional<QString>(QStringLiteral("   ")));
        } else if (kind == u"zero") {
            c = formatCurrencyValue(std::optional<JsonNumber>(JsonNumber(0)));
            p = formatEmptyString(std::optional<JsonNumber>(JsonNumber(0)));
        } else if (kind == u"decimal") {
            c = formatCurrencyValue(std::optional<JsonNumber>(JsonNumber(12.5)));
            p = formatEmptyString(std::optional<JsonNumber>(JsonNumber(12.5)));
        } else if (kind == u"wholeDecimal") {
            c = formatCurrencyValue(std::optional<JsonNumber>(JsonNumber(1500.0)));
            p = formatEmptyString(std::optional<JsonNumber>(JsonNumber(1500.0)));
        } else if (kind == u"text") {
            c = formatCurrencyValue(std::optional<QString>(QStringLiteral("1500.00")));
            p = formatEmptyString(std::optional<QString>(QStringLiteral("1500.00")));
        } else if (kind == u"paddedText") {
            c = formatCurrencyValue(std::optional<QString>(QStringLiteral(" 7 ")));
            p = formatEmptyString(std::optional<QString>(QStringLiteral(" 7 ")));
        } else if (kind == u"jsonNull") {
            // A JSON null is given as a value, not as an empty optional, and must still read as
            // empty instead of as the word "null".
            c = formatCurrencyValue(Json(nullptr));
            p = formatEmptyString(Json(nullptr));
        } else if (kind == u"jsonInteger") {
            c = formatCurrencyValue(Json(7));
            p = formatEmptyString(Json(7));
        }
        QCOMPARE(c, currency);
        QCOMPARE(p, plain);
    }
};

VELKORA_TEST(ReportCardsTest)
#include "tst_report_cards.moc"
