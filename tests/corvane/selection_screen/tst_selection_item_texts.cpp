// The texts of the selection rows and editors: the basic price in GST mode, the stock badge of
// a spare part and the price a picked item starts from.
#include "selection_screen_metatypes.h"

#include "corvane/selection/selection_rows.h"

#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_texts.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::SelectionItemTexts;

// Qt Test runs each test slot once for every row that its partner slot ending in _data lists. The
// column names there must match the names fetched here, and the expected results sit in the row
// beside the inputs.
class SelectionItemTextsTest : public QObject {
    Q_OBJECT
private slots:
    void basicPrice_data() {
        QTest::addColumn<bool>("withGst");
        QTest::addColumn<QString>("price");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<bool>("includesGst");
        QTest::addColumn<QString>("shown");
        // The price already holds the tax, so it is divided out: 1180 / 1.18 = 1000.00.
        QTest::newRow("with GST") << true << "1180"
                                  << "18" << true << "(Basic: ₹1000.00)";
        // The tax comes on top of this price, so the price is its own basic price and 1180 stays
        // 1180.00.
        QTest::newRow("plus GST") << true << "1180"
                                  << "18" << false << "(Basic: ₹1180.00)";
        QTest::newRow("outside GST mode") << false << "1180"
                                          << "18" << true << "";
        // The thousands comma and the decimals of the rate must not stop the parsing; the result
        // is the same as for 1180 and 18.
        QTest::newRow("separators and slab text") << true << "1,180"
                                                  << "18.00" << true << "(Basic: ₹1000.00)";
        // An empty rate counts as no tax, so 500 stays 500.00 even though the price is marked as
        // including GST.
        QTest::newRow("no rate") << true << "500"
                                 << "" << true << "(Basic: ₹500.00)";
        // A price that cannot be read gives an empty text, and so does the zero price below.
        QTest::newRow("price not a number") << true << "abc"
                                            << "18" << true << "";
        QTest::newRow("zero price") << true << "0"
                                    << "18" << false << "";
    }
    void basicPrice() {
        QFETCH(bool, withGst);
        QFETCH(QString, price);
        QFETCH(QString, rate);
        QFETCH(bool, includesGst);
        QFETCH(QString, shown);
        QCOMPARE(SelectionItemTexts::basicPriceText(withGst, price, rate, includesGst), shown);
    }

    void stockBadge_data() {
        QTest::addColumn<QString>("stock");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("inStock");
        // The fraction is cut off before the stock is judged: 0.5 becomes 0, which counts as out
        // of stock.
        QTest::newRow("half") << "0.5" << true << "0 in stock" << false;
        QTest::newRow("negative") << "-2" << true << "-2 in stock" << false;
        QTest::newRow("not a number") << "x" << true << "0 in stock" << false;
        // Only an empty stock gives no badge; an unreadable one is shown as 0.
        QTest::newRow("empty") << "" << false << "" << false;
        QTest::newRow("one") << "1" << true << "1 in stock" << true;
        QTest::newRow("cut toward zero") << "7.9" << true << "7 in stock" << true;
    }
    void stockBadge() {
        QFETCH(QString, stock);
        QFETCH(bool, shown);
        QFETCH(QString, text);
        QFETCH(bool, inStock);
        const auto badge = SelectionItemTexts::stockBadge(stock);
        QCOMPARE(badge.has_value(), shown);
        // The rows without a badge end here, since the lines below read through the optional.
        if (!badge)
            return;
        QCOMPARE(badge->text, text);
        // Both colours hang on the same condition, so text and background have to change together.
        QCOMPARE(badge->foreground, inStock ? QColor(0x16, 0x65, 0x34) : QColor(0x99, 0x1B, 0x1B));
        QCOMPARE(badge->background, inStock ? QColor(0xDC, 0xFC, 0xE7) : QColor(0xFE, 0xF2, 0xF2));
    }

    void startingPrice_data() {
        QTest::addColumn<QString>("entryType");
        QTest::addColumn<std::optional<double>>("price");
        QTest::addColumn<std::optional<double>>("purchase");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QString>("part");
        // A typed empty value is needed, because the type streamed into a row must match the type
        // of its column and a bare std::nullopt would not.
        const std::optional<double> none;
        QTest::newRow("whole") << "sale" << std::optional<double>(500.0) << none << "500"
                               << "500";
        QTest::newRow("decimal") << "sale" << std::optional<double>(499.5) << none << "499.5"
                                 << "499.5";
        QTest::newRow("none") << "sale" << none << none << ""
                              << "";
        // A price of zero is treated like a missing one, so the editor starts empty and not with
        // 0.
        QTest::newRow("zero") << "sale" << std::optional<double>(0.0) << none << ""
                              << "";
        // The entry type does not have to be the bare word "purchase"; the purchase price 250 then
        // wins over the price 500.
        QTest::newRow("purchase entry") << "Purchase Order" << std::optional<double>(500.0)
                                        << std::optional<double>(250.0) << "250"
                                        << "250";
        // A purchase entry does not fall back to the other price: 500 is there, yet the text stays
        // empty.
        QTest::newRow("purchase without purchase price")
            << "purchase" << std::optional<double>(500.0) << none << ""
            << "";
    }
    void startingPrice() {
        QFETCH(QString, entryType);
        QFETCH(std::optional<double>, price);
        QFETCH(std::optional<double>, purchase);
        QFETCH(QString, service);
        QFETCH(QString, part);
        const bool purchaseEntry = SelectionItemTexts::isPurchaseEntry(entryType);
        // A service row takes its purchase price as text and a part row takes it as a number, so
        // 250.0 is turned into "250" here and passed unchanged below.
        const auto serviceRow = selectiontest::serviceRow(
            1, price, purchase ? std::optional<QString>(QString::number(*purchase)) : std::nullopt);
        const auto partRow = selectiontest::partRow(2, price, purchase);
        QCOMPARE(SelectionItemTexts::startingPriceText(serviceRow, purchaseEntry), service);
        QCOMPARE(SelectionItemTexts::startingPriceText(partRow, purchaseEntry), part);
    }
};

VELKORA_TEST(SelectionItemTextsTest)

#include "tst_selection_item_texts.moc"
