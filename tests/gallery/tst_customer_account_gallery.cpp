// Renders the customer's own screens to gallery/customer_account_*.png beside this test program,
// for people to look at (nothing is compared): the "My Account" menu of a user who came from a
// garage, with the "Settings" group open and the switch back entry, and the header of a customer
// without a photo; the vehicle list with vehicles and empty; the favourites with a one-picture
// and a carousel card, and empty; the delivery report with a preset, a vehicle row and a product
// row. Every control drawn carries an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/customer_account/customer_fixture.h"
#include "corvane/customer_account/order_answers.h"
#include "corvane/screens_more/user_more_fixture.h"

#include "corvane/screens/user/favourites/controller/user_faviourite_controller.h"
#include "corvane/screens/user/favourites/user_faviourite.h"
#include "corvane/screens/user/user_home/order_report/controller/order_report_controller.h"
#include "corvane/screens/user/user_home/order_report/order.h"
#include "corvane/screens/user/vehicle/customer_vehicle_list.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/more/profile_header_widget.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QScrollBar>

using gallerytest::galleryPath;
using gallerytest::unnamedControlsWithin;
using usermoretest::Account;

namespace {

// The two vehicles differ on purpose in what they carry: the first has a reminder, a user name and
// a phone number, the second has none of these keys. The list is thus drawn with optional fields
// both present and absent. The ids are strings here, not numbers.
const QByteArray kTwoVehicles =
    R"({"status":1,"vehicle":[{"id":"31","vehicle_number":"GJ01 KL 4455","vehicle_name":"Swift",)"
    R"("company_brand":"Maruti","vehicle_variant":"VXi","fuel_type_name":"Petrol",)"
    R"("reminder_month_name":"6 Months","username":"Meera","phoneno":"9000000005"},)"
    R"({"id":"32","vehicle_number":"GJ05 MN 7781","vehicle_name":"Activa",)"
    R"("company_brand":"Honda","vehicle_variant":"6G","fuel_type_name":"Petrol"}]})";

// The first business has one picture and two reviews. The second has four pictures, which gives
// the carousel card, along with no reviews, an empty category and "business_location" where the
// first has "business_address".
const QByteArray kFavourites =
    R"({"status":1,"garage":[{"id":41,"business_name":"Shree Auto Works","is_favourite":"1",)"
    R"("distance_km":"2.4 km","vehicle_repair_count":"18","category_name":"Car garage",)"
    R"("sub_category_name":"Tyres","business_address":"MG Road, Pune",)"
    R"("business_image":[{"image_url":""}],"garage_reviews":[{"rating":4},{"rating":5}]},)"
    R"({"id":42,"business_name":"Sai Laundry","is_favourite":"1","distance_km":"5 km",)"
    R"("category_name":"","business_location":"Baner",)"
    R"("business_image":[{"image_url":""},{"image_url":""},{"image_url":""},)"
    R"({"image_url":""}],"garage_reviews":[]}]})";

// Moves the fake clock on until `done` holds (the list's first search waits 500 ms).
bool driveUntil(customertest::CustomerWindow& f, const std::function<bool()>& done) {
    // The condition is tested before the clock moves, so no fake time passes once it holds. With
    // 100 ms per turn, the 500 ms delay is over after five turns. The result is that of spinUntil,
    // false when the condition never came true.
    return customertest::account::spinUntil([&] {
        if (done())
            return true;
        f.env.clock.advance(100);
        return false;
    });
}

} // namespace

// The tests share one pattern: set the answer, open the screen, wait on the controller's state and
// not on a fixed time, then save. The answer must come before the page is pushed, because the
// screens load their data on their own once opened.
class CustomerAccountGalleryTest : public QObject {
    Q_OBJECT
private:
    static void save(QWidget& window, const QString& name) {
        // processEvents alone does not carry out deleteLater calls made outside a running event
        // loop, so these deletions are sent by hand. Without that, widgets already replaced could
        // still turn up in the name check or the picture. Several rounds are run because handling
        // one event may post others.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        const QStringList unnamed = unnamedControlsWithin(&window);
        QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(QStringLiteral(", "))));
        QVERIFY(window.grab().save(galleryPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // Runs after a failed test as well, so a lock left by one test does not reach the next.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void menuWithSettingsOpenAndSwitchBack() {
        Account f("customer", "garage");
        // The picture holds just what fits in the window, so the height has to take in the whole
        // menu with its group open.
        f.window.resize(520, 1900);
        QVERIFY(f.loaded());
        // The last entry is the "Settings" group. Its open state sits behind a pointer, so setting
        // it through this list can reach the menu on screen, which a plain bool in a copied item
        // could not. If another entry is put last, this line opens the wrong one.
        f.menu()->buildMenuItems(QStringLiteral("customer")).last().isExpanded->set(true);
        f.settle();
        QVERIFY(f.modeCard());
        save(f.window, QStringLiteral("customer_account_menu"));
    }

    void vehicleList_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("vehicles") << kTwoVehicles << "customer_account_vehicles";
        // The QByteArray must be spelled out. Qt Test stores a bare string literal as a QString,
        // which would not match the type of the "answer" column.
        QTest::newRow("empty") << QByteArray(R"({"status":1,"vehicle":[]})")
                               << "customer_account_vehicles_empty";
    }
    void vehicleList() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        customertest::CustomerWindow f(QStringLiteral("/customervechiclelist"),
                                       [] { return new corvane::CustomerVehicleList(); });
        f.env.answer(QStringLiteral("customer_vehicle_list"), answer);
        f.window.resize(520, 760);
        f.navigator.pushNamed(QStringLiteral("/customervechiclelist"));
        f.settle();
        auto* page = f.current<corvane::CustomerVehicleList>();
        QVERIFY(page);
        const auto& vehicles = page->home()->vehicles;
        // First waits for the delayed search to start, moving the clock. hasFetched is accepted
        // too, since an answer may arrive so fast that loading is never seen as true. The second
        // wait leaves the clock alone and needs just the answer.
        QVERIFY(driveUntil(f, [&] { return vehicles.loading.get() || vehicles.hasFetched.get(); }));
        QVERIFY(customertest::account::spinUntil([&] { return vehicles.hasFetched.get(); }));
        f.settle();
        save(f.window, name);
    }

    void favourites_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("name");
        QTest::newRow("cards") << kFavourites << "customer_account_favourites";
        QTest::newRow("empty") << QByteArray(R"({"status":1,"garage":[]})")
                               << "customer_account_favourites_empty";
    }
    void favourites() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, name);
        customertest::CustomerWindow f(QStringLiteral("/userFavourites"),
                                       [] { return new corvane::UserFaviourite(); });
        f.env.answer(QStringLiteral("customer_favourite_garage_list"), answer);
        f.window.resize(520, 900);
        f.navigator.pushNamed(QStringLiteral("/userFavourites"));
        f.settle();
        auto* page = f.current<corvane::UserFaviourite>();
        QVERIFY(page);
        // The request count is part of the condition so that a page which has not asked yet cannot
        // pass for one that has finished loading.
        QVERIFY(customertest::account::spinUntil([&] {
            return f.requests("customer_favourite_garage_list") >= 1 &&
                   !page->controller()->isLoadingFavourites.get();
        }));
        f.settle();
        save(f.window, name);
    }

    void orderReport() {
        customertest::CustomerWindow f(QStringLiteral("/orderTab"),
                                       [] { return new corvane::Order(); });
        f.env.answer(QStringLiteral("customer_garage_delivery_report"), ordertest::kTwoOrders);
        f.window.resize(520, 900);
        f.navigator.pushNamed(QStringLiteral("/orderTab"));
        f.settle();
        auto* order = f.current<corvane::Order>();
        QVERIFY(order);
        auto& c = *order->controller();
        // The first load must be over before the filter is applied, or the request count checked
        // below could not tell the two loads apart.
        QVERIFY(customertest::account::spinUntil(
            [&] { return c.orderList.size() == 2 && !c.isLoading.get(); }));
        c.setPresetLast7Days();
        // Keeps the returned object alive until the end of the test instead of letting it go at
        // the end of the statement.
        auto applying = c.applyDateFilter();
        Q_UNUSED(applying);
        // Exactly two requests are expected, one from opening the screen and one from the filter.
        // A third would make this wait fail.
        QVERIFY(customertest::account::spinUntil([&] {
            return f.requests("customer_garage_delivery_report") == 2 && !c.isLoading.get();
        }));
        // The data being there does not mean that the cards are. Index 1 is the second of the two
        // orders, so both rows exist once it is found.
        QVERIFY(customertest::account::spinUntil([&] { return order->cardAt(1) != nullptr; }));
        f.settle();
        save(f.window, QStringLiteral("customer_account_order_report"));
    }

    // The account is made without the second argument used in the menu test, so this is a plain
    // customer. The header is looked up to make sure that the picture really contains it.
    void headerWithoutPhoto() {
        Account f("customer");
        f.window.resize(520, 700);
        QVERIFY(f.loaded());
        auto* header = f.screen()->findChild<corvane::ProfileHeaderWidget*>();
        QVERIFY(header);
        save(f.window, QStringLiteral("customer_account_header"));
    }
};

VELKORA_TEST(CustomerAccountGalleryTest)
#include "tst_customer_account_gallery.moc"
