// Renders the services-and-parts card to gallery/services_parts_*.png beside this test program,
// for people to look at: the empty box, the empty box in error, and a saved job card's card
// with a complaint, an AMC-covered service and a part, its employee chip open.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/jobsheet/jobsheet_fixture.h"
#include "corvane/widget_chips/chip_test_window.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/services_parts_card.h"
#include "corvane/widget/screen/jobsheet/garage/generic/jobsheet_services_card_source.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using corvane::ServicesPartsCard;
using corvane::ServicesPartsCardOptions;
using gallerytest::settle;

namespace {

// Anything still pending is settled before adjustSize() so that the size it picks reflects the
// finished content, and again afterwards so that the new size is laid out before grab(). A failed
// QVERIFY returns from this helper only: the test is marked failed, but its caller runs on to the
// next statement.
void savePartsCard(QWidget* widget, const QString& name) {
    settle(6);
    widget->adjustSize();
    settle(6);
    const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
    QDir().mkpath(dir);
    QVERIFY(widget->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// Members are destroyed in reverse order, so the card goes first, then the window, then the
// fixture base with the controller that the card's source was built on. Keep the card declared
// last.
struct PartsCardEnv : jobsheettest::Fixture {
    chiptest::ChipWindow window{460, 700};
    std::unique_ptr<ServicesPartsCard> card;

    PartsCardEnv() {
        make(QStringLiteral("garage"));
        env.fakes.preferences->setString(corvane::Constants::kUserId, QStringLiteral("1"));
        settle(6);
    }
    // Each call builds a new card and destroys the one before it, so a reference from an earlier
    // call must not be used afterwards.
    ServicesPartsCard& open() {
        ServicesPartsCardOptions o;
        o.jobsheet = std::make_shared<corvane::JobsheetServicesCardSource>(c);
        // Up to 12 significant digits without padding zeros or grouping: 1500 gives "1500" and
        // 75.5 gives "75.5".
        o.formatAmount = [](double v) { return QString::number(v, 'g', 12); };
        // On its own, at its natural height.
        card = std::make_unique<ServicesPartsCard>(std::move(o));
        // With the width fixed, adjustSize() in savePartsCard() can change only the height, so the
        // pictures share one width.
        card->setFixedWidth(428);
        card->show();
        settle(6);
        return *card;
    }
};

} // namespace

class ServicesPartsCardGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void emptyBoxes() {
        PartsCardEnv f;
        ServicesPartsCard& card = f.open();
        savePartsCard(&card, QStringLiteral("services_parts_empty"));
        // Set while the card is already open, so the second picture also depends on the card
        // following the change by itself.
        f.c->servicesError.set(true);
        savePartsCard(&card, QStringLiteral("services_parts_empty_error"));
    }

    void cardWithOpenChip() {
        PartsCardEnv f;
        corvane::ComplainListComplaints complaint;
        complaint.id = 1;
        complaint.name = QStringLiteral("Brake noise");
        f.selection().selectedComplaints.add(complaint);
        corvane::ServiceListVehicleService service;
        service.id = 5;
        service.name = QStringLiteral("General service");
        service.price = 1500;
        service.isAmcService = QStringLiteral("1");
        f.selection().selectedServices.add(service);
        corvane::VehicleProductListVehicleProducts part;
        part.id = 6;
        part.name = QStringLiteral("Brake pad");
        part.price = 150;
        f.selection().selectedVehicleProducts.add(part);
        // The quantity is looked up by product id, so 6 has to match part.id above.
        f.selection().getVehicleProductQuantityController(6)->set(2.0);
        for (const qint64 id : {3, 5}) {
            corvane::EmployeeListData e;
            e.id = id;
            e.username = QStringLiteral("Mechanic %1").arg(id);
            f.c->selectedEmployees.add(e);
        }
        // Outer key 3 is one of the employees just added, and inner key 5 is the service's id.
        // Employee 5 exists too but gets no entry, so the two people differ for this service.
        f.c->employeeServiceCheckStatus[3][5] = 1;
        // The job card id and the selections are in place before open(), so the card is built from
        // a filled controller and not updated afterwards.
        f.c->selectedJobsheetId.set(QStringLiteral("7"));
        ServicesPartsCard& card = f.open();
        // The key is "service_" followed by the service's id, here 5; another id in the data above
        // needs another key here.
        card.toggleEditMode(QStringLiteral("service_5"));
        savePartsCard(&card, QStringLiteral("services_parts_items_chip_open"));
    }
};

VELKORA_TEST(ServicesPartsCardGalleryTest)
#include "tst_services_parts_card_gallery.moc"
