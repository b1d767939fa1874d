// The marketplace product page: its text helpers (prices as exact money, stock, GST chip), what
// a product and a service record show, the description fold, the quantity, and the wishlist and
// cart toggles against the API double.
#include "support/test_registry.h"

#include "profile_fixture.h"

#include "corvane/widget/custom_network_image.h"
#include "corvane/widget/quantity_selector_widget.h"
#include "corvane/widget/screen/garage_shop_detail/shop_detail_page.h"
#include "corvane/widget/shop_bottom_action_bar_widget.h"
#include "support/run_task.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using corvane::ExpandableDescription;
using corvane::ShopBottomActionBarWidget;
using corvane::ShopDetailPage;
using profiletest::Environment;
using testsupport::FakeAnswer;

namespace {

// Each path serves both ways on the API double: a test sets the canned answer for it, then reads
// back which requests arrived there. Both uses must share one spelling, or a check such as "no
// request was sent" would pass for the wrong path.
const QString kWishlist = QStringLiteral("/api/wishlist_add_remove");
const QString kCart = QStringLiteral("/api/cart_add_remove");

// Runs test JSON through the page's own record reader, so a test can send a value as a number, as
// text, as the word "null" or not at all, and cover the reading as well as the display.
ShopDetailPage::Product productOf(const QByteArray& json) {
    return ShopDetailPage::Product::fromJson(platform::json::parseJsonObject(json));
}

// Brake pads: id 77 of shop 40, priced, in stock, with a GST of 18.
QByteArray brakePads() {
    // The value types are mixed on purpose for the tests below: `mrp` is a number while
    // `selling_price` is text, and `min_stock_qty` is the word "null". There is no year or unit
    // key. Both toggles start at 0, so the first cart or wishlist action is an add.
    return R"json({"id":77,"profile_id":40,"category_id":3,"name":"Brake pads",
        "brand_manufacturer":"Bosch","product_type_name":"Spare","sku_item_code_barcode":"BP-1",
        "mrp":1250,"selling_price":"99.5","stock_quantity":"12 pcs","gst_tax":"18",
        "hsn_code":"8708","min_stock_qty":"null","distance_km":"3.2",
        "product_specification":[{"key":"Fits","value":"Swift"}],
        "similar_product_sku":["BP-2","BP-3"],"is_cart":0,"is_wishlist":0})json";
}

// The page of `record`, pushed on the window's navigator as the lists push it.
ShopDetailPage* open(logouttest::AppWindow& app, const ShopDetailPage::Product& record,
                     bool isService = false) {
    // The builder captures the record by value, because callers pass a temporary that is gone once
    // their statement ends.
    app.navigator.push(
        [record, isService](const platform::nav::RouteSettings&) {
            return new ShopDetailPage(record, isService);
        },
        QStringLiteral("ShopDetailPage"));
    // The cast gives null when the navigator's current page is of another type. Events are drained
    // before returning, so callers look at the page after its first round of queued work.
    auto* page = qobject_cast<ShopDetailPage*>(app.navigator.currentPage());
    logouttest::drainEvents();
    return page;
}

QString labelText(QWidget* root, const QString& name) {
    auto* label = root->findChild<QLabel*>(name);
    return label ? label->text() : QStringLiteral("<none>");
}

// Looks up in two steps, the box first and then the label inside it, because label names repeat:
// the minimum stock, distance and year boxes each hold a label called "value".
QString cellValue(QWidget* root, const QString& cell, const QString& value) {
    QWidget* box = root->findChild<QWidget*>(cell);
    return box ? labelText(box, value) : QStringLiteral("<none>");
}

} // namespace

// Qt Test runs each private slot as a test, and a slot `x` runs once per row of `x_data`. Tests
// that open a page build the environment before the window, so the window is destroyed first.
class ShopDetailPageTest : public QObject {
    Q_OBJECT
private slots:
    void formatPrice_data() {
        QTest::addColumn<std::optional<QString>>("text");
        // The expected text leaves out the rupee sign; the test adds it, or expects a dash when
        // the text is empty. The plain literals in the rows are stored as QString, which matches
        // this column's type.
        QTest::addColumn<QString>("shown");
        QTest::newRow("whole") << std::optional<QString>("1250") << "1250";
        QTest::newRow("paise kept") << std::optional<QString>("1250.75") << "1250.75";
        // Decimals appear only when there are paise, and then always as two digits: 1250 stays
        // "1250", while 99.5 becomes "99.50".
        QTest::newRow("two decimals") << std::optional<QString>("99.5") << "99.50";
        // An exact tie between 150.50 and 150.51. Rounding half to even would give 150.50, and a
        // binary double cannot hold 150.505 exactly, so this row pins both the rounding rule and
        // the decimal arithmetic.
        QTest::newRow("half paisa away from zero") << std::optional<QString>("150.505") << "150.51";
        // A price of zero counts as no price, so the cell shows a dash and not "₹0".
        QTest::newRow("zero") << std::optional<QString>("0") << "";
        QTest::newRow("rupee sign and blank") << std::optional<QString>("\u20B9 100") << "100";
        QTest::newRow("null") << std::optional<QString>("null") << "";
        QTest::newRow("absent") << std::optional<QString>() << "";
        QTest::newRow("no digits") << std::optional<QString>("abc") << "";
    }
    // The selling price cell of a product sent with `text` as its price ("" shows a dash).
    void formatPrice() {
        QFETCH(std::optional<QString>, text);
        QFETCH(QString, shown);
        // For the "absent" row the key is left out of the record altogether, which is a different
        // input from the text "null" in the row before it.
        QJsonObject record;
        if (text)
            record.insert(QStringLiteral("selling_price"), *text);
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        ShopDetailPage* page =
            open(app, productOf(QJsonDocument(record).toJson(QJsonDocument::Compact)));
        QVERIFY(page);
        QCOMPARE(cellValue(page, "sellingPriceCell", "sellingPriceValue"),
                 shown.isEmpty() ? QStringLiteral("\u2014") : QStringLiteral("\u20B9") + shown);
    }

    void stockCount_data() {
        QTest::addColumn<std::optional<QString>>("text");
        QTest::addColumn<qint64>("count");
        QTest::newRow("with a unit") << std::optional<QString>("12 pcs") << qint64(12);
        // Cutting matters here: rounding 0.5 up would give 1 and turn a product without a whole
        // piece into one in stock.
        QTest::newRow("a fraction is cut") << std::optional<QString>("0.5") << qint64(0);
        QTest::newRow("absent") << std::optional<QString>() << qint64(0);
        QTest::newRow("unreadable") << std::optional<QString>("many") << qint64(0);
    }
    void stockCount() {
        QFETCH(std::optional<QString>, text);
        QFETCH(qint64, count);
        QCOMPARE(ShopDetailPage::stockCount(text), count);
    }

    void gstChip_data() {
        QTest::addColumn<std::optional<QString>>("tax");
        QTest::addColumn<QString>("chip");
        QTest::newRow("18") << std::optional<QString>("18") << "GST 18%";
        // The tax may arrive with its own percent sign; the chip must not end in "%%".
        QTest::newRow("18%") << std::optional<QString>("18%") << "GST 18%";
        // Zero and absent both give an empty text, which means no chip. `priceCellsOfOtherRecords`
        // checks the same rule on the page, where the chip widget must not exist.
        QTest::newRow("0") << std::optional<QString>("0") << "";
        QTest::newRow("absent") << std::optional<QString>() << "";
    }
    void gstChip() {
        QFETCH(std::optional<QString>, tax);
        QFETCH(QString, chip);
        QCOMPARE(ShopDetailPage::gstChipText(tax), chip);
    }

    // The picture on the product's tile: the first address given, empty and "null" ones skipped.
    void imageUrls_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("shown"); // "": the box icon, no picture
        QTest::newRow("the first of several")
            << QByteArray(
                   R"json({"product_image":[{"image_url":"a.png"},{"image_url":" null "},)json"
                   R"json({},{"image_url":"b.png"}]})json")
            << "a.png";
        // The word "null" is padded with blanks, so it has to be trimmed before it is recognised.
        // The `{}` entry has no address key at all. Both are passed over and the third entry wins.
        QTest::newRow("empty and null ones skipped")
            << QByteArray(R"json({"product_image":[{"image_url":" null "},{},)json"
                          R"json({"image_url":"b.png"}]})json")
            << "b.png";
        QTest::newRow("none") << QByteArray("{}") << "";
    }
    void imageUrls() {
        QFETCH(QByteArray, record);
        QFETCH(QString, shown);
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        ShopDetailPage* page = open(app, productOf(record));
        QVERIFY(page);
        auto* image = page->findChild<corvane::CustomNetworkImage*>(QStringLiteral("tileImage"));
        // Without a picture there is no such widget, and the null QString used then compares equal
        // to the empty text of the "none" row.
        QCOMPARE(image ? image->url() : QString(), shown);
    }

    void aProductShowsItsFourPriceCells() {
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        ShopDetailPage* page = open(app, productOf(brakePads()));
        QVERIFY(page);
        QCOMPARE(cellValue(page, "mrpCell", "mrpValue"), QStringLiteral("\u20B91250"));
        // The comparison above leaves the test if this label is missing, so it exists by the time
        // its font is read.
        QVERIFY(page->findChild<QLabel*>("mrpValue")->font().strikeOut());
        QCOMPARE(cellValue(page, "sellingPriceCell", "sellingPriceValue"),
                 QStringLiteral("\u20B999.50"));
        QCOMPARE(labelText(page->findChild<QWidget*>("gstChip"), "value"),
                 QStringLiteral("GST 18%"));
        // The record says "12 pcs" and the cell "12 Pcs": the count is read out of the text and
        // shown with the page's own unit.
        QCOMPARE(cellValue(page, "stockCell", "stockValue"), QStringLiteral("12 Pcs"));
        QCOMPARE(cellValue(page, "stockCell", "stockState"), QStringLiteral("In Stock"));
        QCOMPARE(cellValue(page, "unitCell", "unitValue"), QStringLiteral("Piece"));
        QCOMPARE(labelText(page->findChild<QWidget*>("stockBadge"), "value"),
                 QStringLiteral("In Stock"));
        QCOMPARE(labelText(page, "brandText"), QStringLiteral("BOSCH"));
        QCOMPARE(labelText(page, "skuText"), QStringLiteral("SKU: BP-1"));
        // The record's minimum is the word "null", so the 10 is the page's fallback and not a
        // value from the data.
        QCOMPARE(cellValue(page, "minimumStockInfo", "value"), QStringLiteral("10 Pcs"));
        QCOMPARE(cellValue(page, "distanceInfo", "value"), QStringLiteral("3.2 km"));
        // With no year in the record the box is still there and shows a dash.
        QCOMPARE(cellValue(page, "yearInfo", "value"), QStringLiteral("\u2014"));
        QCOMPARE(page->findChildren<QWidget*>("similarSkuItem").size(), 2);
        QVERIFY(page->findChild<QWidget*>("specificationsCard"));
        QVERIFY(!page->findChild<QToolButton*>("shareButton")->isEnabled());
        ShopBottomActionBarWidget* bar = page->bottomBar();
        // A product gets all three controls in the bar; `aServiceWithoutPrice` checks that a
        // service keeps only the order button.
        QVERIFY(bar->selector() && bar->cartButton() && bar->orderButton());
        QCOMPARE(bar->cartButton()->text(), QStringLiteral("Add to Cart"));
    }

    // An MRP with paise keeps them; without prices and stock the cells show dashes.
    void priceCellsOfOtherRecords_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("mrp");
        QTest::addColumn<QString>("selling");
        QTest::addColumn<bool>("gst");
        QTest::addColumn<QString>("stock");
        // Each field has a value that still counts as nothing, except the MRP: selling price "0"
        // gives a dash, tax "0" gives no chip, and stock "0.5" is cut to 0 and so reads "Out of
        // Stock".
        QTest::newRow("paise")
            << QByteArray(
                   R"json({"id":1,"mrp":1250.75,"selling_price":"0","gst_tax":"0","stock_quantity":"0.5"})json")
            << "\u20B91250.75"
            << "\u2014" << false << "Out of Stock";
        QTest::newRow("nothing") << QByteArray(R"json({"id":1})json") << "\u2014"
                                 << "\u2014" << false << "Out of Stock";
    }
    void priceCellsOfOtherRecords() {
        QFETCH(QByteArray, record);
        QFETCH(QString, mrp);
        QFETCH(QString, selling);
        QFETCH(bool, gst);
        QFETCH(QString, stock);
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        ShopDetailPage* page = open(app, productOf(record));
        QCOMPARE(cellValue(page, "mrpCell", "mrpValue"), mrp);
        QCOMPARE(cellValue(page, "sellingPriceCell", "sellingPriceValue"), selling);
        QCOMPARE(page->findChild<QWidget*>("gstChip") != nullptr, gst);
        QCOMPARE(cellValue(page, "stockCell", "stockState"), stock);
    }

    void aServiceWithoutPrice() {
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        ShopDetailPage* page = open(app, productOf(R"json({"id":5,"name":"Wash"})json"), true);
        QCOMPARE(labelText(page, "servicePriceText"), QStringLiteral("Price not set"));
        QVERIFY(!page->findChild<QWidget*>("pricingBlock"));
        // The record has no stock field, which counts as 0, so the badge says "Out of Stock" for a
        // service too; the order button is there all the same.
        QCOMPARE(labelText(page->findChild<QWidget*>("stockBadge"), "value"),
                 QStringLiteral("Out of Stock"));
        QCOMPARE(labelText(page->findChild<QWidget*>("typeChip"), "value"),
                 QStringLiteral("SERVICE"));
        ShopBottomActionBarWidget* bar = page->bottomBar();
        QVERIFY(!bar->selector());
        QVERIFY(!bar->cartButton());
        QCOMPARE(bar->orderButton()->text(), QStringLiteral("Order Now"));
        // This page is pushed on top of the first one, and `open` returns the navigator's current
        // page, so the check below reads the new page.
        ShopDetailPage* priced =
            open(app, productOf(R"json({"id":6,"selling_price":"250.5"})json"), true);
        // A service shows its price as it was sent: "250.5" keeps one decimal, where a product's
        // selling price cell would pad it, as 99.5 becomes 99.50.
        QCOMPARE(labelText(priced, "servicePriceText"), QStringLiteral("\u20B9250.5"));
    }

    void descriptionLink_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<bool>("link");
        // These two rows sit on either side of the limit: 100 characters is the longest text shown
        // without a link, and one more brings it in.
        QTest::newRow("100 characters") << 100 << false;
        QTest::newRow("101 characters") << 101 << true;
    }
    void descriptionLink() {
        QFETCH(int, length);
        QFETCH(bool, link);
        ExpandableDescription description(QString(length, QLatin1Char('a')));
        QCOMPARE(description.link() != nullptr, link);
        if (!link)
            return;
        QCOMPARE(description.link()->text(), QStringLiteral("Read More"));
        // The widget stands alone here, without a page around it, so the test shows it itself
        // before clicking the link.
        description.show();
        QTest::mouseClick(description.link(), Qt::LeftButton);
        QVERIFY(description.isExpanded());
        QCOMPARE(description.link()->text(), QStringLiteral("Show Less"));
    }

    void quantityAndCart() {
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        env.server->setAnswer(kCart, FakeAnswer::json(R"({"status":1})"));
        ShopDetailPage* page = open(app, productOf(brakePads()));
        auto* minus = page->bottomBar()->selector()->minusButton();
        // The quantity must read 1 after a click on minus; the two clicks on plus then take it to
        // 3, which is also the quantity the cart request has to carry.
        QTest::mouseClick(minus, Qt::LeftButton);
        QCOMPARE(page->quantity(), 1);
        auto* plus = page->bottomBar()->selector()->plusButton();
        QTest::mouseClick(plus, Qt::LeftButton);
        QTest::mouseClick(plus, Qt::LeftButton);
        QCOMPARE(page->quantity(), 3);
        QCOMPARE(page->bottomBar()->selector()->quantityLabel()->text(), QStringLiteral("3"));
        QTest::mouseClick(page->bottomBar()->cartButton(), Qt::LeftButton);
        // A second click while the first runs is not sent.
        QTest::mouseClick(page->bottomBar()->cartButton(), Qt::LeftButton);
        QVERIFY(env.server->waitForRequestsTo(kCart, 1));
        // The answer comes back through the event loop, so this check retries until the toast
        // appears. The requests are counted only afterwards, which gives a wrongly sent second one
        // a chance to show up.
        QTRY_COMPARE(app.toastText(), QStringLiteral("Added to Cart"));
        const auto sent = env.server->requestsTo(kCart);
        QCOMPARE(sent.size(), 1);
        // Compares the whole body as text, so key order counts too. Both values must be strings,
        // although the id is the number 77 in the record.
        QCOMPARE(QString::fromStdString(boost::json::serialize(sent.first().json())),
                 QStringLiteral(R"({"product_id":"77","quantity":"3"})"));
        QCOMPARE(page->bottomBar()->cartButton()->text(), QStringLiteral("Remove from Cart"));
    }

    void heart_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("wished");
        QTest::addColumn<QString>("toast");
        QTest::newRow("accepted") << QByteArray(R"({"status":1})") << true << "Added to Wishlist";
        // The shared lists report the refusal themselves; the page adds nothing.
        QTest::newRow("refused") << QByteArray(R"({"status":0,"message":"No"})") << false << "No";
    }
    void heart() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, wished);
        QFETCH(QString, toast);
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        env.server->setAnswer(kWishlist, FakeAnswer::json(answer));
        ShopDetailPage* page = open(app, productOf(brakePads()));
        // The toggle is run to its end before going on, so the state and the toast can be compared
        // at once, without retrying.
        testsupport::runTask(page->toggleWishlist());
        QCOMPARE(page->isWishlist(), wished);
        // The button carries its own copy of the state as a property, and it must agree with the
        // page after a refusal as well.
        QCOMPARE(page->findChild<QToolButton*>("wishlistButton")->property("wished").toBool(),
                 wished);
        QCOMPARE(app.toastText(), toast);
        if (!wished)
            return;
        // The same canned answer serves this second call. It does not say whether the item was
        // added or removed, so the direction has to come from the page's current state.
        testsupport::runTask(page->toggleWishlist());
        QVERIFY(!page->isWishlist());
        QCOMPARE(app.toastText(), QStringLiteral("Removed from Wishlist"));
    }

    void aRecordWithoutIdTogglesNothing() {
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        ShopDetailPage* page = open(app, productOf(R"json({"name":"Loose bolt"})json"));
        // Calls the toggles directly and lets both finish, so the empty request lists below mean
        // that nothing was sent, not that it was still on its way.
        testsupport::runTask(page->toggleWishlist());
        testsupport::runTask(page->toggleCart());
        QVERIFY(!page->isWishlist());
        QCOMPARE(page->bottomBar()->cartButton()->text(), QStringLiteral("Add to Cart"));
        QCOMPARE(app.toastText(), QString());
        QVERIFY(env.server->requestsTo(kWishlist).isEmpty());
        QVERIFY(env.server->requestsTo(kCart).isEmpty());
    }

    // Opening starts the similar and shop product loads with the record's ids.
    void openingLoadsSimilarAndShopProducts() {
        Environment env(QStringLiteral("garage"), 7);
        logouttest::AppWindow app;
        // The returned page is not needed: opening it is enough to start both loads, and the test
        // looks only at the requests.
        open(app, productOf(brakePads()));
        QVERIFY(env.server->waitForRequestsTo(QStringLiteral("/api/similar_product_list"), 1));
        QVERIFY(env.server->waitForRequestsTo(QStringLiteral("/api/shop_under_product_list"), 1));
        const auto similar =
            env.server->requestsTo(QStringLiteral("/api/similar_product_list")).first().json();
        // The ids travel as strings although the record holds numbers. The shop id is the record's
        // `profile_id`, 40, and both requests carry it.
        QCOMPARE(similar.at("category_id").as_string(), "3");
        QCOMPARE(similar.at("shop_id").as_string(), "40");
        const auto shop =
            env.server->requestsTo(QStringLiteral("/api/shop_under_product_list")).first().json();
        QCOMPARE(shop.at("shop_id").as_string(), "40");
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this .cpp and not in a
// header; its generated code needs the full class above it.
VELKORA_TEST(ShopDetailPageTest)
#include "tst_shop_detail_page.moc"
