// Renders the vehicle registration screen to PNG files under gallery/ beside this test program,
// for people to look at: a new vehicle with the owner block and every section open, and a
// loaded vehicle with the owner's vehicle list.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/vehicle_form/vehicle_form_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/vehicle/widgets/vehicle_list_widget.h"

#include <QApplication>
#include <QDir>
#include <QRadioButton>
#include <QTest>

using gallerytest::galleryDir;
using vehformtest::VehicleForm;
using vehformtest::VehicleFormOptions;

namespace {

// Settles first so that the grab shows the finished layout. As QVERIFY sits in a helper, a failed
// save marks the test failed but returns only to the caller.
void saveVehicleForm(QWidget* widget, const QString& name) {
    vehformtest::settle();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

const QByteArray kCategories =
    R"({"status":1,"vehicle_category":[{"id":1,"name":"FOUR WHEELER"},{"id":2,"name":"TWO WHEELER"}]})";
const QByteArray kFuel =
    R"({"status":1,"fuel_type":[{"id":1,"name":"PETROL"},{"id":2,"name":"DIESEL"},{"id":3,"name":"CNG"}]})";
const QByteArray kGear =
    R"({"status":1,"gear_type":[{"id":1,"name":"MANUAL"},{"id":2,"name":"AUTOMATIC"}]})";
const QByteArray kColors =
    R"({"status":1,"vehicle_color":[{"id":1,"name":"WHITE"},{"id":2,"name":"RED"},{"id":3,"name":"SILVER"}]})";
const QByteArray kPlates =
    R"({"status":1,"number_plate_color":[{"id":1,"name":"WHITE"},{"id":2,"name":"YELLOW"}]})";
const QByteArray kMonths =
    R"({"status":1,"reminder_month":[{"id":1,"name":"3 Months"},{"id":2,"name":"6 Months"}]})";
const QByteArray kKm =
    R"({"status":1,"reminder_km":[{"id":1,"name":"5,000 KM"},{"id":2,"name":"10,000 KM"}]})";

// The constructor registers a reply for each choice list, and open() then pushes the form and
// waits for it. A test that needs more replies must add them between the two, as the owner
// vehicles test does.
struct GalleryHost : vehformtest::Host {
    // Becomes null by itself when the form is deleted, so a test cannot be left holding a dangling
    // pointer.
    QPointer<VehicleForm> screen;

    GalleryHost() {
        // grab() paints the form at its current size, and content scrolled out of view would be
        // absent from the picture; the great height leaves room for the open sections.
        window->window.resize(600, 2400);
        ready();
        answer(QStringLiteral("vehicle_categorylist"), kCategories);
        answer(QStringLiteral("fuel_typelist"), kFuel);
        answer(QStringLiteral("gear_typelist"), kGear);
        answer(QStringLiteral("vehicle_colorlist"), kColors);
        answer(QStringLiteral("number_plate_color_list"), kPlates);
        answer(QStringLiteral("reminder_month_list"), kMonths);
        answer(QStringLiteral("reminder_km_list"), kKm);
    }
    void open(VehicleFormOptions options = {}) {
        // The form gets a share of the host's own controller, so a test can set or read the form's
        // state through f.c.
        const std::shared_ptr<corvane::GenericVehicleController> controller = c;
        push(
            [this, controller, options] {
                screen = new VehicleForm(controller, corvane::CountryInitializer{}, true, QString(),
                                         options);
                return screen.data();
            },
            QStringLiteral("VehicleForm"));
        // The pointer is tested first because it stays null until the builder has run. If five
        // seconds pass, QVERIFY leaves only open(), and the test carries on with the failure
        // recorded.
        QVERIFY(QTest::qWaitFor([this] { return screen && screen->isOpened(); }, 5000));
        vehformtest::settle();
    }
};

} // namespace

class VehicleFormGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // The flag is reached through a static call and so outlives each form. Clearing it before
    // every test keeps one test's submit attempt from affecting the next one's picture.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void addScreenWithOwnerBlock() {
        GalleryHost f;
        f.open();
        f.c->identitySectionExpanded.set(true);
        f.type(QStringLiteral("vehicleNumberField"), QStringLiteral("mh12ab1234"));
        saveVehicleForm(f.screen, QStringLiteral("vehicle_form_add_owner"));
    }

    void editScreenWithOwnerVehicles() {
        GalleryHost f;
        // The replies hang together by value: phone 9876543210 finds customer 40, and both
        // vehicles carry user_id 40 and that same phone. Change one and the others must follow.
        f.answer(QStringLiteral("customer_list"),
                 R"({"status":1,"data":[{"id":40,"phoneno":"9876543210","username":"Asha Rao"}]})");
        // Vehicle 11 refers to the choice lists by id: fuel type 1 is PETROL, gear type 1 is
        // MANUAL and colour "1", sent as a string, is WHITE. Vehicle 12 leaves these out.
        f.answer(QStringLiteral("garage_shop_vehicle_list"),
                 R"({"status":1,"vehicle":[{"id":11,"user_id":40,"vehicle_number":"MH12AB1234",)"
                 R"("vehicle_name":"SWIFT","company_brand":"MARUTI","vehicle_variant":"VXI",)"
                 R"("fuel_type":1,"gear_type":1,"vehicle_color":"1","phoneno":"9876543210",)"
                 R"("username":"Asha Rao"},{"id":12,"user_id":40,"vehicle_number":"MH14CD777",)"
                 R"("vehicle_name":"ACTIVA","company_brand":"HONDA","phoneno":"9876543210"}]})");
        VehicleFormOptions o;
        // The test types no phone number itself, so this option is what leads the form to the
        // owner and the vehicle list.
        o.preFilledCustomerPhone = QStringLiteral("9876543210");
        f.open(o);
        QVERIFY(QTest::qWaitFor([&f] { return f.lists().vehicleList.size() == 2; }, 5000));
        vehformtest::settle();
        auto* list = f.find<corvane::VehicleListWidget>(QStringLiteral("VehicleListWidget"));
        QVERIFY(list);
        // The first row is vehicle 11, the SWIFT that the next wait looks for; reordering the
        // reply would make that wait time out.
        QTest::mouseClick(list->findChildren<QWidget*>(QStringLiteral("vehicleRow"))
                              .first()
                              ->findChild<QRadioButton*>(),
                          Qt::LeftButton);
        // The name is awaited before the loading flag. Right after the click the flag may still be
        // false because loading has not begun, so waiting on it alone could pass too early.
        QVERIFY(QTest::qWaitFor(
            [&f] { return f.c->vehicleNameController.text() == QLatin1String("SWIFT"); }, 5000));
        QVERIFY(QTest::qWaitFor([&f] { return !f.c->isLoading.get(); }, 5000));
        saveVehicleForm(f.screen, QStringLiteral("vehicle_form_edit_owner_vehicles"));
    }
};

VELKORA_TEST(VehicleFormGalleryTest)
#include "tst_vehicle_form_gallery.moc"
