// The customer's own vehicles on "/customervechiclelist" against the API double: the records
// converted for the shared list, the first load and its empty state, the search after a pause,
// paging while a page loads, back, and the vehicle form opened for a vehicle or a new one.
#include "customer_answers.h"
#include "customer_fixture.h"

#include "corvane/screens/user/vehicle/customer_vehicle_list.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/jobsheet/all_custom_card.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "support/test_registry.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

using corvane::CustomerVehicleList;
using customertest::CustomerWindow;
using customertest::account::spinUntil;

namespace {

const QString kVehicleListRoute = QStringLiteral("/customervechiclelist");
const QString kListPath = QStringLiteral("/api/customer_vehicle_list");

std::unique_ptr<CustomerWindow> windowWithVehicles(const QByteArray& vehicles) {
    auto f = std::make_unique<CustomerWindow>(kVehicleListRoute,
                                              [] { return new CustomerVehicleList(); });
    f->env.answer(QStringLiteral("customer_vehicle_list"), vehicles);
    return f;
}

CustomerVehicleList* openVehicleList(CustomerWindow& f) {
    f.navigator.pushNamed(kVehicleListRoute);
    f.settle();
    return f.current<CustomerVehicleList>();
}

// Runs the event loop, moving the clock on 100 ms a turn, until `done` holds.
bool driveUntil(CustomerWindow& f, const std::function<bool()>& done) {
    return spinUntil([&] {
        if (done())
            return true;
        f.env.clock.advance(100);
        return false;
    });
}

// The list's own first load goes through the search 500 ms after the page opens. The clock
// stops once the load is on its way (requests time out on the same clock).
bool firstLoadDone(CustomerWindow& f, CustomerVehicleList* page) {
    const auto& vehicles = page->home()->vehicles;
    const bool started =
        driveUntil(f, [&] { return vehicles.loading.get() || vehicles.hasFetched.get(); });
    const bool done = started && spinUntil([&] { return vehicles.hasFetched.get(); });
    f.settle();
    return done;
}

// A page of `count` vehicles.
QByteArray vehiclesPage(int first, int count) {
    QByteArray rows;
    for (int i = 0; i < count; ++i) {
        if (i)
            rows += ',';
        rows +=
            QStringLiteral(R"({"id":"%1","vehicle_number":"GJ01 AA %1"})").arg(first + i).toUtf8();
    }
    return "{\"status\":1,\"vehicle\":[" + rows + "]}";
}

} // namespace

class CustomerVehicleListTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // The records the list shows, converted through the screen.
    void conversion() {
        auto f = windowWithVehicles(customertest::kFullVehicle);
        CustomerVehicleList* page = openVehicleList(*f);
        QVERIFY(page);
        QVERIFY(firstLoadDone(*f, page));
        QVERIFY(spinUntil([&] { return page->convertedVehicles.size() == 1; }));
        const corvane::GarageVehicleListData v = page->convertedVehicles.at(0);
        QCOMPARE(v.id, std::optional<qint64>(31));
        QCOMPARE(v.userId, std::optional<qint64>(5));
        QCOMPARE(v.vehicleNumber, std::optional<QString>("GJ01 KL 4455"));
        QCOMPARE(v.vehicleModel, std::optional<QString>("VXi"));
        QCOMPARE(v.companyBrand, std::optional<QString>("Maruti"));
        QCOMPARE(v.reminderMonthName, std::optional<QString>("6 Months"));
        QCOMPARE(v.phoneno, std::optional<QString>("9000000005"));
        // Business-only fields stay empty.
        QVERIFY(!v.profileId.has_value());
        QVERIFY(!v.address.has_value());
        QVERIFY(!v.gstNumber.has_value());
        QCOMPARE(corvane::GenericVehicleList::displayName(v), QStringLiteral("GJ01 KL 4455"));

        // A bare record keeps its missing fields missing.
        f->env.answer(QStringLiteral("customer_vehicle_list"), customertest::kBareVehicle);
        auto refreshing = page->home()->fetchVehicleList(1, true);
        Q_UNUSED(refreshing);
        QVERIFY(spinUntil([&] {
            return page->convertedVehicles.size() == 1 &&
                   page->convertedVehicles.at(0).id == std::optional<qint64>(32);
        }));
        const corvane::GarageVehicleListData bare = page->convertedVehicles.at(0);
        QVERIFY(!bare.vehicleName.has_value());
        QVERIFY(!bare.vehicleModel.has_value());
        QVERIFY(!bare.userId.has_value());
    }

    void firstLoadAndEmptyState() {
        auto f = windowWithVehicles(customertest::kNoVehicle);
        CustomerVehicleList* page = openVehicleList(*f);
        QVERIFY(page);
        // The shared lists' own vehicle load (the vehicle form's) goes as the page opens; the
        // page's own load waits for its first frame on the app clock, which has not moved yet.
        QVERIFY(spinUntil([&] { return f->requests("customer_vehicle_list") >= 1; }));
        f->settle();
        const int before = f->requests("customer_vehicle_list");
        QCOMPARE(page->list()->body()->shown(), corvane::PagedListView::Shown::Spinner);
        QVERIFY(firstLoadDone(*f, page));
        const auto sent = f->env.requestsTo(QStringLiteral("customer_vehicle_list")).mid(before);
        QCOMPARE(sent.size(), 1);
        QVERIFY(!customertest::bodyHas(sent.first(), "search"));
        QCOMPARE(hometest::textOf(sent.first(), "page"), QStringLiteral("1"));
        QVERIFY(spinUntil(
            [&] { return page->list()->body()->shown() == corvane::PagedListView::Shown::Empty; }));
        QCOMPARE(page->list()->emptyText(), QStringLiteral("No vehicles found"));
    }

    // Two letters, then a third within 500 ms: one search, for the three.
    void searchAfterAPause() {
        auto f = windowWithVehicles(customertest::kBareVehicle);
        CustomerVehicleList* page = openVehicleList(*f);
        QVERIFY(firstLoadDone(*f, page));
        f->settle();
        const int before = f->requests("customer_vehicle_list");
        auto* editor = page->list()->searchField()->editor();
        QTest::keyClicks(editor, QStringLiteral("GJ"));
        f->env.clock.advance(300);
        QTest::keyClicks(editor, QStringLiteral("0"));
        f->env.clock.advance(499);
        f->settle();
        QCOMPARE(f->requests("customer_vehicle_list"), before);
        f->env.clock.advance(1);
        QVERIFY(spinUntil([&] { return f->requests("customer_vehicle_list") == before + 1; }));
        f->env.clock.advance(1000);
        f->settle();
        const auto sent = f->env.requestsTo(QStringLiteral("customer_vehicle_list"));
        QCOMPARE(sent.size(), before + 1);
        QCOMPARE(hometest::textOf(sent.last(), "search"), QStringLiteral("GJ0"));
    }

    // Near the end while the next page loads: nothing more is asked for.
    void pagingWhileAPageLoads() {
        auto f = windowWithVehicles(vehiclesPage(100, 10));
        f->window.resize(700, 500);
        CustomerVehicleList* page = openVehicleList(*f);
        QVERIFY(firstLoadDone(*f, page));
        QVERIFY(spinUntil([&] { return page->convertedVehicles.size() == 10; }));
        f->env.server.setAnswer(kListPath,
                                testsupport::FakeAnswer::json(vehiclesPage(200, 10)).heldBack());
        const int before = f->requests("customer_vehicle_list");
        QScrollBar* bar = page->list()->body()->verticalScrollBar();
        page->list()->body()->layoutNow();
        bar->setValue(bar->maximum());
        QVERIFY(f->env.server.waitForHeld(kListPath, 1));
        QCOMPARE(f->requests("customer_vehicle_list"), before + 1);
        QCOMPARE(hometest::textOf(f->env.requestsTo(QStringLiteral("customer_vehicle_list")).last(),
                                  "page"),
                 QStringLiteral("2"));
        // Still at the end, and the class's own guard: no further page while this one loads.
        bar->setValue(0);
        bar->setValue(bar->maximum());
        f->env.clock.advance(2000);
        auto more = page->home()->loadMoreVehicles();
        Q_UNUSED(more);
        f->settle();
        QCOMPARE(f->requests("customer_vehicle_list"), before + 1);
        QVERIFY(f->env.server.releaseHeld());
        QVERIFY(spinUntil([&] { return page->convertedVehicles.size() == 20; }));
    }

    // Back: page 1 again without a search, and the page closes.
    void backReloadsUnfiltered() {
        auto f = windowWithVehicles(customertest::kBareVehicle);
        CustomerVehicleList* page = openVehicleList(*f);
        QVERIFY(firstLoadDone(*f, page));
        QTest::keyClicks(page->list()->searchField()->editor(), QStringLiteral("MH"));
        f->env.clock.advance(CustomerVehicleList::kSearchDelayMs);
        QVERIFY(spinUntil([&] {
            return hometest::textOf(
                       f->env.requestsTo(QStringLiteral("customer_vehicle_list")).last(),
                       "search") == QLatin1String("MH");
        }));
        const int before = f->requests("customer_vehicle_list");
        auto* back = page->findChild<QAbstractButton*>(QStringLiteral("appBarBack"));
        QVERIFY(back);
        QTest::mouseClick(back, Qt::LeftButton);
        QVERIFY(
            spinUntil([&] { return f->navigator.currentRoute() == QLatin1String("/customer"); }));
        QVERIFY(spinUntil([&] { return f->requests("customer_vehicle_list") == before + 1; }));
        const auto last = f->env.requestsTo(QStringLiteral("customer_vehicle_list")).last();
        QVERIFY(!customertest::bodyHas(last, "search"));
        QCOMPARE(hometest::textOf(last, "page"), QStringLiteral("1"));
    }

    // A vehicle opens the form in edit mode, loading that vehicle; "Add Vehicle" an empty form.
    void openAndAdd() {
        auto f = windowWithVehicles(customertest::kFullVehicle);
        CustomerVehicleList* page = openVehicleList(*f);
        QVERIFY(firstLoadDone(*f, page));
        QVERIFY(spinUntil([&] { return page->list()->body()->cardAt(0) != nullptr; }));
        auto* card = qobject_cast<corvane::CustomerCard*>(page->list()->body()->cardAt(0));
        QVERIFY(card);
        QTest::mouseClick(card->card(), Qt::LeftButton, {}, QPoint(20, 20));
        corvane::VehicleForm* form = nullptr;
        QVERIFY(spinUntil([&] { return (form = f->current<corvane::VehicleForm>()) != nullptr; }));
        QCOMPARE(form->title(), QStringLiteral("Edit Vehicle"));
        QVERIFY(form->controller()->isEditMode.get());
        QVERIFY(spinUntil([&] {
            const auto sent = f->env.requestsTo(QStringLiteral("customer_vehicle_list"));
            return std::any_of(sent.cbegin(), sent.cend(), [](const auto& r) {
                return hometest::textOf(r, "vehicle_id") == QLatin1String("31");
            });
        }));
        f->navigator.back();
        QVERIFY(spinUntil([&] { return f->current<CustomerVehicleList>() != nullptr; }));
        page = f->current<CustomerVehicleList>();
        QTest::mouseClick(page->list()->addButton(), Qt::LeftButton);
        QVERIFY(spinUntil([&] { return (form = f->current<corvane::VehicleForm>()) != nullptr; }));
        QCOMPARE(form->title(), QStringLiteral("Add Vehicle"));
        QVERIFY(!form->controller()->isEditMode.get());
        QCOMPARE(form->controller()->vehicleNumberController.text(), QString());
    }
};

VELKORA_TEST(CustomerVehicleListTest)

#include "tst_customer_vehicle_list.moc"
