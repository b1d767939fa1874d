// Renders the job card's vehicle pickers to gallery/vehicle_pickers_*.png beside this test
// program, for people to look at: the search card with three results, the customer's vehicles
// with one chosen, and a garage job card with a picked vehicle and its owner's vehicles.
#include "support/test_registry.h"

#include "corvane/jobsheet_host/jobsheet_host_fixture.h"
#include "corvane/jobsheet_pickers/card_host.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_vehicle_pickers.h"
#include "corvane/widget/screen/jobsheet/jobsheet_vehicle_list_widget.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using pickertest::CardHost;

namespace {

// Fills the pickers with fixed vehicles in three ways: through a search answer for typed text,
// through observable values handed to the widget, and through the controller of a hosted job card.
// The tests check that the expected rows or widget exist before they take a picture. They end in
// savePicker(), which lets pending work settle, creates the folder if needed and grabs the given
// widget, so a frame or screen has to be shown and sized before the call.
void savePicker(QWidget* widget, const QString& name) {
    pickertest::settle();
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Extends pickertest::car() with a brand, a name and the fixed model VXI. The argument order
// differs between the two: here the owner comes before the phone, while car() takes the phone
// before the owner. Both are strings, so a swap would compile.
corvane::GarageVehicleListData described(qint64 id, const QString& number, const QString& brand,
                                         const QString& name, const QString& owner,
                                         const QString& phone) {
    auto v = pickertest::car(id, number, phone, owner);
    v.companyBrand = brand;
    v.vehicleName = name;
    v.vehicleModel = QStringLiteral("VXI");
    return v;
}

} // namespace

class VehiclePickersGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void searchCardWithThreeResults() {
        // Declared before the frame, so that the frame and the card it owns are destroyed while
        // the host behind the card's parameters still exists.
        CardHost host;
        // The answer is stored under the exact text typed below, so the two have to change
        // together. The second vehicle has no phone and the third has an empty number and no
        // brand, which puts incomplete rows in the picture too.
        host.answers.insert(
            QStringLiteral("MH1"),
            {{described(1, QStringLiteral("MH12AB1234"), QStringLiteral("Maruti"),
                        QStringLiteral("Swift"), QStringLiteral("Asha Rao"),
                        QStringLiteral("9876500001")),
              described(2, QStringLiteral("MH14CD5678"), QStringLiteral("Honda"),
                        QStringLiteral("City"), QStringLiteral("Ravi Kumar"), QString()),
              pickertest::car(3, QString(), QStringLiteral("9876500003"))},
             1});
        QWidget frame;
        frame.setObjectName(QStringLiteral("galleryFrame"));
        // The selector names the frame by its object name, which keeps the background off the
        // child widgets. A plain background rule would be inherited by the card.
        frame.setStyleSheet(QStringLiteral("#galleryFrame { background: #F7F6F2; }"));
        auto* card = new corvane::VehicleSelectionCard(host.params(), &frame);
        card->setGeometry(16, 16, 440, 300);
        // Leaves 16 px around the card: 440 + 2 × 16 = 472 wide and 300 + 2 × 16 = 332 high.
        frame.resize(472, 332);
        frame.show();
        pickertest::settle();
        QTest::keyClicks(card->searchField()->editor(), QStringLiteral("MH1"));
        pickertest::settle();
        QCOMPARE(card->resultRows().size(), 3);
        // The height the card wants is known only once the results are in, so card and frame are
        // sized again here. With a hint of 400 the frame becomes 432 high.
        card->resize(440, card->sizeHint().height());
        frame.resize(472, card->height() + 32);
        savePicker(&frame, QStringLiteral("vehicle_pickers_search_results"));
    }

    void customerVehiclesWithOneSelected() {
        // The widget gets the addresses of these two values, so they are declared before the frame
        // and outlive the list inside it.
        platform::state::RxList<corvane::GarageVehicleListData> vehicles;
        platform::state::Rx<std::optional<corvane::GarageVehicleListData>> selected;
        vehicles.assignAll({described(1, QStringLiteral("MH12AB1234"), QStringLiteral("Maruti"),
                                      QStringLiteral("Swift"), {}, {}),
                            described(2, QStringLiteral("MH14CD5678"), QStringLiteral("Honda"),
                                      QStringLiteral("City"), {}, {})});
        // Index 1 is the second vehicle, the Honda City.
        selected.set(vehicles.get().at(1));
        corvane::JobsheetVehicleListParams p;
        p.vehicles = &vehicles;
        p.selectedVehicle = &selected;
        QWidget frame;
        frame.setObjectName(QStringLiteral("galleryFrame"));
        frame.setStyleSheet(QStringLiteral("#galleryFrame { background: #F7F6F2; }"));
        auto* list = new corvane::JobsheetVehicleListWidget(std::move(p), &frame);
        list->setGeometry(16, 0, 440, 260);
        frame.resize(472, 270);
        frame.show();
        pickertest::settle();
        QCOMPARE(list->rows().size(), 2);
        savePicker(&frame, QStringLiteral("vehicle_pickers_customer_vehicles"));
    }

    void garageJobCardWithPickedVehicle() {
        jobhosttest::Host h;
        jobhosttest::JobSheetFormParams p;
        // Set before the push, so that the form is built with its vehicle section.
        p.showVehicleSection = true;
        h.push(p);
        h.screen->resize(600, 1100);
        auto picked = described(1, QStringLiteral("MH12AB1234"), QStringLiteral("Maruti"),
                                QStringLiteral("Swift"), QStringLiteral("Asha Rao"),
                                QStringLiteral("9876500001"));
        picked.userId = 7;
        picked.location = platform::json::toJsonString(QStringLiteral("Pune Camp"));
        // Shares the owner's name and phone with the picked vehicle, so that the two read as one
        // customer's cars.
        auto second = described(2, QStringLiteral("MH14CD5678"), QStringLiteral("Honda"),
                                QStringLiteral("City"), QStringLiteral("Asha Rao"),
                                QStringLiteral("9876500001"));
        // The list is filled before the pick is handled, so the picked vehicle is already among
        // the owner's vehicles by then.
        h.c->vehicleList.assignAll({picked, second});
        testsupport::runTask(h.state().vehiclePickers()->onSearchCardVehicleSelected(picked));
        // What the search card sets on a pick.
        h.c->vehicleError.set(false);
        h.c->vehicleSuccess.set(true);
        pickertest::settle(12);
        // Without this check a job card lacking the vehicle list would still be saved as a good
        // picture.
        QVERIFY(h.screen->findChild<corvane::JobsheetVehicleListWidget*>());
        savePicker(h.screen, QStringLiteral("vehicle_pickers_garage_job_card"));
    }
};

VELKORA_TEST(VehiclePickersGalleryTest)
#include "tst_vehicle_pickers_gallery.moc"
