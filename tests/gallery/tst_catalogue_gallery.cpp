// Renders the catalogue screens to gallery/catalogue_*.png beside this test program, for people
// to check the looks: the manage screen on each tab, the marketplace tab and its empty state,
// an empty cart and the wishlist.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/catalogue_manage/catalogue_rows.h"
#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"
#include "corvane/shop_screen/shop_rows.h"

#include "corvane/core/constants.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/productservice/generic/generic_product_service_list.h"
#include "corvane/widget/screen/productservice/ui/shop_product_service_list.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QTest>

using corvane::GenericShopScreen;
using corvane::PagedListView;
using corvane::ShopProductServiceList;
using corvane::ShopScreenType;

namespace {

// The screens run inside an application window with a navigator and a fake API. Before each test
// init builds both and registers four routes; the test then sets its answers, pushes a route,
// waits for the page and its list, and saves a picture of the whole window. Answers have to be set
// before the page asks for them, or it would load something else. The save helper uses QVERIFY,
// which on failure leaves the helper and marks the test as failed.
QString cataloguePath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("catalogue_") + name);
}

// This is a run of JSON members without braces and without a comma at either end. Callers put
// their own members in front and supply the comma, as in "is_wishlist":true, followed by this
// text.
const QByteArray kForSale = "\"is_sell_product\":\"Yes\",\"mrp\":120,"
                            "\"unit_of_measure\":\"Piece\",\"gst_tax\":\"18\","
                            "\"brand_manufacturer\":\"Bosch\"";

} // namespace

class CatalogueGalleryTest : public QObject {
    Q_OBJECT
private:
    // Members are destroyed in reverse order, so the window declared below goes before the
    // environment that its pages use. cleanup keeps to the same order.
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // Gives null while the current page is of another type or there is none. The tests poll it
    // after a push until the expected page has arrived.
    template <typename T>
    T* page() const {
        return qobject_cast<T*>(app->navigator.currentPage());
    }
    // Anything but the spinner counts as settled, including an empty list, so tests that expect
    // rows also compare the row count. The wait ends with false after qWaitFor's default limit of
    // five seconds.
    bool settled(PagedListView* body) {
        return QTest::qWaitFor([body] { return body->shown() != PagedListView::Shown::Spinner; });
    }
    void save(const QString& name) {
        logouttest::drainEvents();
        QVERIFY(app->window.grab().save(cataloguePath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        env = std::make_unique<hometest::ApiEnvironment>();
        // The login type is stored before the window and its pages exist, so they find it from the
        // start.
        env->fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                          QStringLiteral("shop"));
        platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, QString(), true);
        QList<platform::nav::RouteEntry> routes;
        // The page builder is stored, not called: a page is made when its route is pushed. The
        // list of routes is captured by reference, so each call adds to the same list.
        const auto add = [&routes](const char* name, platform::nav::PageBuilder page) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = std::move(page);
            routes.append(route);
        };
        add("/productManage", [](const platform::nav::RouteSettings&) {
            return new ShopProductServiceList(true, ShopProductServiceList::kManageTitle, true);
        });
        add("/marketplace", [](const platform::nav::RouteSettings&) {
            return new ShopProductServiceList(false, QStringLiteral("Marketplace"), false);
        });
        add("/cart", [](const platform::nav::RouteSettings&) {
            // Cart and wishlist share one screen class, and the ShopScreenType value tells it
            // which of the two to be.
            return new GenericShopScreen(QStringLiteral("My Cart"), true, ShopScreenType::cart);
        });
        add("/wishlist", [](const platform::nav::RouteSettings&) {
            return new GenericShopScreen(QStringLiteral("My Wishlist"), true,
                                         ShopScreenType::wishlist);
        });
        // The window receives the route list here, so the routes have to be added before this
        // line.
        app = std::make_unique<logouttest::AppWindow>(routes);
        app->window.resize(420, 760);
        // The root page goes in first, so that each test pushes its screen on top of an existing
        // page.
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/")));
    }
    void cleanup() {
        // The window and its pages are destroyed while the API environment still exists. In the
        // other order a closing page could reach for services that are gone.
        app.reset();
        env.reset();
    }

    void manageTabs() {
        // Both answers are set up front, because the same page shows products first and services
        // after the tab change.
        env->answer(QStringLiteral("product_list"),
                    cataloguetest::products(3, 1, "\"owner_tag\":\"Own\"," + kForSale));
        env->answer(QStringLiteral("service_list"), cataloguetest::services(3, 11));
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/productManage")));
        QTRY_VERIFY(page<ShopProductServiceList>());
        auto* manage = page<ShopProductServiceList>();
        // QTRY_COMPARE needs the same type on both sides, and size() returns qsizetype, hence the
        // cast of the plain 3.
        QTRY_COMPARE(manage->productList()->visibleRows().size(), qsizetype(3));
        QVERIFY(settled(manage->productList()->body()));
        save(QStringLiteral("manage_products"));
        // Tabs are counted from 0, so 1 is the second one. The service rows are awaited after the
        // tap, since the picture would otherwise show a list still loading.
        manage->tabBar()->tap(1);
        QTRY_COMPARE(manage->serviceList()->visibleRows().size(), qsizetype(3));
        save(QStringLiteral("manage_services"));
    }

    void marketplace_data() {
        QTest::addColumn<int>("rows");
        QTest::newRow("marketplace") << 3;
        // With 0 rows the later count check holds even before the answer arrives, so in this case
        // the wait for the spinner to go is what matters.
        QTest::newRow("marketplace_empty") << 0;
    }
    void marketplace() {
        QFETCH(int, rows);
        env->answer(QStringLiteral("garage_customer_shop_product_list"),
                    cataloguetest::products(rows, 21, "\"owner_tag\":\"Other\"," + kForSale));
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/marketplace")));
        QTRY_VERIFY(page<ShopProductServiceList>());
        // The test starts the first fetch itself and does not count on the page doing so when it
        // opens.
        page<ShopProductServiceList>()->triggerInitialFetch();
        QVERIFY(settled(page<ShopProductServiceList>()->productList()->body()));
        QTRY_COMPARE(page<ShopProductServiceList>()->productList()->visibleRows().size(),
                     qsizetype(rows));
        save(QString::fromLatin1(QTest::currentDataTag()));
    }

    void emptyCart() {
        // The answer holds no items, so the list leaves its spinner for the empty state and there
        // is no row count to wait for.
        env->answer(QStringLiteral("cart_product_list"), shoptest::kEmpty);
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/cart")));
        QTRY_VERIFY(page<GenericShopScreen>());
        QVERIFY(settled(page<GenericShopScreen>()->body()));
        save(QStringLiteral("cart_empty"));
    }

    void wishlist() {
        env->answer(QStringLiteral("wishlist_product_list"),
                    shoptest::itemsAnswer(3, 1, "\"is_wishlist\":true," + kForSale));
        QVERIFY(app->navigator.pushNamed(QStringLiteral("/wishlist")));
        QTRY_VERIFY(page<GenericShopScreen>());
        QVERIFY(settled(page<GenericShopScreen>()->body()));
        save(QStringLiteral("wishlist"));
    }
};

VELKORA_TEST(CatalogueGalleryTest)
#include "tst_catalogue_gallery.moc"
