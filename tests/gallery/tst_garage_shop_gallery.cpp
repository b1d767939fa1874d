// Renders the public business page and the marketplace product page to PNG files under
// gallery/ beside this test program, for people to look at: a customer's view with reviews, a
// salesman's view, the page without a record, a product and a service. Every focus stop of each
// page has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/garage_shop_detail/profile_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/garage_shop_detail/garage_shop_profile_page.h"
#include "corvane/widget/screen/garage_shop_detail/shop_detail_page.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using corvane::GarageShopProfilePage;
using corvane::ShopDetailPage;
using gallerytest::galleryPath;

namespace {

// Each case builds a role's environment, then a Shot whose window holds a navigator, pushes one
// page and saves a grab of the window as a PNG. The environment is declared before the Shot, so it
// outlives the window and its pages. Shot::save resizes and drains events before it runs the focus
// check, because that check skips widgets that are not visible yet. A failed QVERIFY inside a
// helper returns only from that helper, so the picture can still be written while the test counts
// as failed.
void checkShopFocusStops(QWidget* root, const QString& page) {
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        // TabFocus is one bit of the policy: StrongFocus contains it and is checked, ClickFocus
        // does not and is passed over. A widget with a focus proxy hands its focus on, so it is no
        // stop of its own.
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisible())
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(info != nullptr);
        // Trimming makes a name of blanks count as missing. The three-argument arg() fills all
        // places in one pass, so a percent sign in an object name cannot disturb the message.
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: %1 \"%2\" in %3")
                                .arg(QString::fromLatin1(widget->metaObject()->className()),
                                     widget->objectName(), page)));
    }
}

// One window with its navigator, built anew for each case so that no page carries over. routes()
// is static because it runs while app is still being initialised.
struct Shot {
    logouttest::AppWindow app{routes()};

    // Serves the cases that push by name; the product and service cases push their own builder and
    // do not need an entry here.
    static QList<platform::nav::RouteEntry> routes() {
        platform::nav::RouteEntry page;
        page.name = QStringLiteral("/garageShopProfile");
        page.page = [](const platform::nav::RouteSettings&) { return new GarageShopProfilePage(); };
        return {page};
    }

    void save(const QString& name) {
        // The grab holds only what fits in the window, so this height decides how much of a long
        // page the picture shows.
        app.window.resize(460, 1500);
        logouttest::drainEvents();
        QWidget* page = app.navigator.currentPage();
        QVERIFY(page);
        checkShopFocusStops(page, name);
        QVERIFY(app.window.grab().save(galleryPath(name)));
    }
};

// Adds two reviews to the base record. The first has userId 5, the number customerView gives its
// environment, and the second has 9, so the page gets one review with the viewer's number and one
// with another.
boost::json::object withCustomerReviews() {
    boost::json::object record = profiletest::starMotors();
    boost::json::array reviews;
    reviews.push_back(boost::json::object{{"id", 901},
                                          {"userId", 5},
                                          {"user_name", "Meera"},
                                          {"rating", 4},
                                          {"time_ago", "3 days ago"},
                                          {"message", "Quick work on the brakes."}});
    reviews.push_back(boost::json::object{{"id", 902},
                                          {"userId", 9},
                                          {"user_name", "Arjun"},
                                          {"rating", 5},
                                          {"time_ago", "1 week ago"},
                                          {"message", "Fair price and on time."}});
    // Assignment by key replaces reviews the base record may already hold, rather than adding to
    // them.
    record["garage_reviews"] = std::move(reviews);
    record["review_add_by_check"] = "1";
    return record;
}

} // namespace

class GarageShopGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void customerView() {
        profiletest::Environment env(QStringLiteral("customer"), 5);
        Shot shot;
        shot.app.navigator.pushNamed(
            QStringLiteral("/garageShopProfile"),
            QVariantMap{{QStringLiteral("garage"),
                         QVariant::fromValue(profiletest::garageOf(withCustomerReviews()))}});
        shot.save(QStringLiteral("business_page_customer"));
    }

    // Passes a tabIndex of 2 besides the record, which customerView leaves out, and uses the
    // record without the two added reviews.
    void salesmanView() {
        profiletest::Environment env(QStringLiteral("salesman"), 3);
        Shot shot;
        shot.app.navigator.pushNamed(
            QStringLiteral("/garageShopProfile"),
            QVariantMap{{QStringLiteral("garage"),
                         QVariant::fromValue(profiletest::garageOf(profiletest::starMotors()))},
                        {QStringLiteral("tabIndex"), 2}});
        shot.save(QStringLiteral("business_page_salesman"));
    }

    void emptyPage() {
        profiletest::Environment env;
        Shot shot;
        // No argument map is passed, which is what makes this the page without a record.
        shot.app.navigator.pushNamed(QStringLiteral("/garageShopProfile"));
        shot.app.window.resize(460, 600);
        logouttest::drainEvents();
        QVERIFY(shot.app.window.grab().save(galleryPath(QStringLiteral("business_page_empty"))));
    }

    void product() {
        profiletest::Environment env(QStringLiteral("garage"), 7);
        Shot shot;
        // The JSON mixes real numbers (mrp 1250.75) with numbers in strings (selling_price
        // "999.5", stock_quantity "12"), so fromJson has to read both forms.
        const auto record =
            ShopDetailPage::Product::fromJson(platform::json::parseJsonObject(QByteArray(
                R"json({"id":77,"profile_id":40,"category_id":3,"name":"Ceramic brake pads (front pair)",
            "brand_manufacturer":"Bosch","product_type_name":"Spare part","sku_item_code_barcode":"BP-1042",
            "mrp":1250.75,"selling_price":"999.5","stock_quantity":"12","gst_tax":"18",
            "unit_of_measure":"Pair","hsn_code":"8708","min_stock_qty":"4","manufacturing_year":2024,
            "distance_km":"3.2","prod_des":"Low-dust ceramic pads for everyday city driving. Quiet on the brakes, long life, and gentle on discs; fits most hatchbacks and compact sedans.",
            "product_specification":[{"key":"Fits","value":"Swift, Baleno"},{"key":"Material","value":"Ceramic"}],
            "similar_product_sku":["BP-1043","BP-1050"],"is_cart":0,"is_wishlist":1})json")));
        // The builder captures the record by value, so it does not depend on the local variable
        // when the navigator calls it.
        shot.app.navigator.push(
            [record](const platform::nav::RouteSettings&) {
                return new ShopDetailPage(record, false);
            },
            QStringLiteral("ShopDetailPage"));
        shot.save(QStringLiteral("product_page"));
    }

    void service() {
        profiletest::Environment env(QStringLiteral("garage"), 7);
        Shot shot;
        // Only id, owner, name, code and description are given, so the page is drawn with no
        // price, stock, brand or specification in its record.
        const auto record = ShopDetailPage::Product::fromJson(platform::json::parseJsonObject(
            QByteArray(R"json({"id":12,"profile_id":40,"name":"Full car wash",
            "hsn_code":"9987","prod_des":"Foam wash, vacuum and tyre polish."})json")));
        shot.app.navigator.push(
            [record](const platform::nav::RouteSettings&) {
                // The flag is true here and false in product(); both cases use the same page
                // class.
                return new ShopDetailPage(record, true);
            },
            QStringLiteral("ShopDetailPage"));
        shot.save(QStringLiteral("service_page"));
    }
};

VELKORA_TEST(GarageShopGalleryTest)
#include "tst_garage_shop_gallery.moc"
