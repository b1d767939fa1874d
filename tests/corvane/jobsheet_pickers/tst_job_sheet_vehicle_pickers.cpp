// The job card screen's pickers: what a vehicle picked in the search card or chosen in the
// customer's list writes into the job card and its customer, the shop's vehicle lookup by the
// customer's mobile number, when the search card and the customer's list are there, and the
// add-vehicle form: its pre-fills and the one search for the new vehicle after a save.
#include "support/test_registry.h"

#include "corvane/jobsheet_host/jobsheet_host_fixture.h"

#include "corvane/utils/form_validation_ux.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/cards/customer/customer_selection_card.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_vehicle_pickers.h"
#include "corvane/widget/screen/jobsheet/jobsheet_vehicle_list_widget.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>

using corvane::AddVehicleFormRequest;
using corvane::GarageVehicleListData;
using corvane::JobsheetVehicleListWidget;
using corvane::JobSheetVehiclePickers;
using corvane::VehicleSelectionCard;
using jobhosttest::Host;
using jobhosttest::JobSheetFormParams;
using platform::json::toJsonString;

namespace {

// The endpoint's bare name. Queued answers, request counts and the last request are looked up by
// it, and releasing a held answer needs the full path, built as "/api/" plus this name.
const QString kVehicles = QStringLiteral("garage_shop_vehicle_list");

// Builds vehicle 5 with stray spaces around the owner's name, phone, email and place, so the tests
// can tell trimmed values from copied ones. Location, address, city and birthday are wrapped by
// toJsonString, while name, phone and email are plain strings. Without an owner only userId stays
// unset. The name and phone are still there, so a test can show that the user id decides whether
// the customer is filled.
GarageVehicleListData ownersVehicle(bool withOwner, const QString& birthday) {
    GarageVehicleListData v;
    v.id = 5;
    if (withOwner)
        v.userId = 7;
    v.vehicleNumber = QStringLiteral("MH12AB1234");
    v.username = QStringLiteral(" Asha Rao ");
    v.phoneno = QStringLiteral(" 9876500007 ");
    v.email = QStringLiteral("asha@example.in ");
    v.countryCode = QStringLiteral("+91");
    v.location = toJsonString(QStringLiteral(" Pune Camp "));
    v.address = toJsonString(QStringLiteral(" Lane 2 "));
    v.city = toJsonString(QStringLiteral("Pune "));
    if (!birthday.isEmpty())
        v.birthdayDate = toJsonString(birthday);
    return v;
}

// Precondition: the host has pushed its screen. The pointer is dereferenced here, so the callers
// in this suite call h.push() first.
JobSheetVehiclePickers& pickersOf(Host& h) {
    return *h.state().vehiclePickers();
}

// Runs the "add" shortcut of the keyboard config the screen has registered.
bool pressAddShortcut() {
    // Returns false when no config is registered or it has no add action. The callers wrap the
    // call in QVERIFY, so a missing shortcut fails the test instead of calling an empty function.
    const auto& active = corvane::WebShortcutHelper::instance().activeConfig();
    if (!active || !active->onAdd)
        return false;
    active->onAdd();
    return true;
}

// A vehicle without an id becomes -1 instead of being skipped, so it still shows up as a
// difference when the list is compared.
QList<qint64> idsOf(const QList<GarageVehicleListData>& vehicles) {
    QList<qint64> ids;
    for (const auto& v : vehicles)
        ids << v.id.value_or(-1);
    return ids;
}

// Records what the add-vehicle page was opened with and closes it with `saved`; a save
// registers the vehicle MH12AB1234 on the server.
struct FormDouble {
    // One entry for each time the form was opened, in order. The tests check the size first, which
    // also catches a form opened twice, and then read entry 0.
    QList<AddVehicleFormRequest> requests;
    bool saved = true;

    void install(Host& h) {
        // The lambda keeps pointers to this double and to the host, so both must outlive the last
        // opening of the form. There is no co_await in the body: the request is recorded and the
        // result returned without a wait in between.
        pickersOf(h).openForm = [this, &h](AddVehicleFormRequest request) -> QCoro::Task<bool> {
            requests << request;
            // The new answer is in place before the coroutine returns, so the search that follows
            // a save finds vehicle 31 and not the empty list the tests set up earlier. A cancelled
            // form leaves the server's answer as it was.
            if (saved)
                h.answer(kVehicles, R"({"status":1,"vehicle":[{"id":31,"user_id":7,)"
                                    R"("vehicle_number":"MH12AB1234"}]})");
            co_return saved;
        };
    }
};

} // namespace

// Each test builds its own Host and pushes the screen with it, then acts on the pickers, the
// controller or the widgets and lets the event loop settle before comparing. The functions ending
// in _data supply the rows for the test of the same name.
class JobSheetVehiclePickersTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls this before every test function and data row. The flag is reached through a
    // static accessor and not through a Host, so a value set by one test would otherwise still be
    // there in the next.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    // The rows vary two things on their own: whether the vehicle has a user id and how the
    // birthday is written. "1990-05-17" and "17-05-1990" must give the same date, while the form
    // with slashes gives none.
    void aSearchCardPickFillsVehicleAndOwner_data() {
        QTest::addColumn<bool>("withOwner");
        QTest::addColumn<QString>("birthday");
        QTest::addColumn<QDate>("birthDate");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("mobile");
        QTest::newRow("owner, ISO birthday")
            << true << "1990-05-17" << QDate(1990, 5, 17) << "Asha Rao"
            << "9876500007";
        QTest::newRow("owner, day first")
            << true << "17-05-1990" << QDate(1990, 5, 17) << "Asha Rao"
            << "9876500007";
        // QDate() is an invalid date. The test derives the expected success mark from isValid(),
        // so this row also demands that the birth date is not marked as good.
        QTest::newRow("owner, slashes: left empty") << true << "17/05/1990" << QDate() << "Asha Rao"
                                                    << "9876500007";
        // The vehicle still carries a name and a phone number here, yet the name typed before
        // stays and the mobile stays empty.
        QTest::newRow("no owner: place and dates only")
            << false << "1990-05-17" << QDate(1990, 5, 17) << "Typed"
            << "";
    }
    void aSearchCardPickFillsVehicleAndOwner() {
        QFETCH(bool, withOwner);
        QFETCH(QString, birthday);
        QFETCH(QDate, birthDate);
        QFETCH(QString, name);
        QFETCH(QString, mobile);
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        corvane::GenericJobsheetController& c = *h.c;
        corvane::CustomerSelectionController& customer = *c.customerSelectionController;
        // A name typed beforehand separates the outcomes: "Asha Rao" means that the pick wrote the
        // owner, "Typed" that it left the customer alone.
        c.ownerName().setText(QStringLiteral("Typed"));
        // One blank job is put in first, so the empty list expected at the end can only come from
        // the pick.
        c.jobListDetail.assignAll({corvane::GenericJobsheetController::JobCard{}});

        // The handler is a task, so it is run to its end first. settle() then lets the queued
        // updates reach the screen.
        testsupport::runTask(
            pickersOf(h).onSearchCardVehicleSelected(ownersVehicle(withOwner, birthday)));
        jobhosttest::settle();

        // The pick is held in two places, the screen's pickedVehicle and the controller's
        // selectedVehicle. Both must name vehicle 5, or the list and the job card would show
        // different vehicles.
        QCOMPARE(h.screen->pickedVehicle.get()->id, std::optional<qint64>(5));
        QCOMPARE(c.selectedVehicle().get()->id, std::optional<qint64>(5));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        QCOMPARE(c.ownerName().text(), name);
        QCOMPARE(c.mobile().text(), mobile);
        QCOMPARE(customer.ownerNameSuccess.get(), withOwner);
        // These checks read through selectedCustomer, which is expected to be filled only when the
        // vehicle has an owner, so the row without one skips them.
        if (withOwner) {
            QVERIFY(!customer.ownerNameError.get());
            QCOMPARE(c.email().text(), QStringLiteral("asha@example.in"));
            QCOMPARE(c.selectedCustomer.get()->id, std::optional<qint64>(7));
            QCOMPARE(c.selectedCustomer.get()->username, std::optional<QString>("Asha Rao"));
            // The customer is also kept by the customer controller, apart from the job card
            // controller's own selectedCustomer. The phone number must have lost its spaces there
            // too.
            QCOMPARE(customer.selectedCustomer.get()->phoneno,
                     std::optional<QString>("9876500007"));
        }
        // Outside the owner branch on purpose: place and birth date are written with or without a
        // user id. " Pune Camp " went in as a JSON string and has to come out unwrapped and
        // trimmed.
        QCOMPARE(customer.locationController.text(), QStringLiteral("Pune Camp"));
        QVERIFY(customer.locationSuccess.get());
        QCOMPARE(customer.addressController.text(), QStringLiteral("Lane 2"));
        QCOMPARE(customer.city.get(), QStringLiteral("Pune"));
        // An unset birth date is turned into an invalid QDate, so the row with slashes compares
        // invalid with invalid.
        QCOMPARE(customer.birthDate.get().value_or(QDate()), birthDate);
        QCOMPARE(customer.birthDateSuccess.get(), birthDate.isValid());
        QVERIFY(c.jobListDetail.isEmpty());
    }

    // The counterpart of the search card pick: the vehicle has an owner with id 7, but choosing it
    // in the list writes the vehicle, place and birth date only. The typed name, the empty mobile
    // and the one job already entered must survive.
    void aListChoiceKeepsTheCustomer() {
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        corvane::GenericJobsheetController& c = *h.c;
        c.ownerName().setText(QStringLiteral("Typed"));
        c.jobListDetail.assignAll({corvane::GenericJobsheetController::JobCard{}});
        // This handler is called directly, not through runTask as the search card's is, so
        // settle() alone brings its effects to an end.
        pickersOf(h).onListVehicleSelected(ownersVehicle(true, QStringLiteral("1990-05-17")));
        jobhosttest::settle();
        QCOMPARE(c.selectedVehicle().get()->id, std::optional<qint64>(5));
        QCOMPARE(h.screen->pickedVehicle.get()->id, std::optional<qint64>(5));
        QCOMPARE(c.ownerName().text(), QStringLiteral("Typed"));
        QCOMPARE(c.mobile().text(), QString());
        QCOMPARE(c.jobListDetail.size(), 1);
        QCOMPARE(c.customerSelectionController->locationController.text(),
                 QStringLiteral("Pune Camp"));
        QCOMPARE(c.customerSelectionController->birthDate.get(), QDate(1990, 5, 17));
    }

    // "requests" is the expected number of lookups sent for the typed mobile number, and it also
    // decides whether the checks on the result run.
    void aShopFindsTheCustomersVehiclesByMobile_data() {
        QTest::addColumn<QString>("business");
        QTest::addColumn<int>("requests");
        QTest::newRow("tyre shop") << "TYRE SHOP" << 1;
        QTest::newRow("outside the garage flow") << "SALON" << 0;
    }
    void aShopFindsTheCustomersVehiclesByMobile() {
        QFETCH(QString, business);
        QFETCH(int, requests);
        Host h(QStringLiteral("shop"));
        h.push();
        corvane::GenericJobsheetController& c = *h.c;
        // Set before the fetch because the core business decides whether the lookup goes out: with
        // "TYRE SHOP" one request is expected, with "SALON" none.
        c.coreBusiness.set(business);
        jobhosttest::settle();
        // Shop logins get the customer card.
        QVERIFY(h.screen->findChild<corvane::CustomerSelectionCard*>());
        h.answer(kVehicles, R"({"status":1,"vehicle":[{"id":4,"vehicle_number":"KA01"}]})");
        int loadingTurns = 0;
        // Adding a bool to the counter raises it by 1 for a change to true and by 0 for a change
        // to false. A total of 0 therefore means that the lookup never turned the loading state
        // on.
        auto watch = c.isLoading.listen([&loadingTurns](const bool& on) { loadingTurns += on; });
        c.mobileSearchText.set(QStringLiteral("9876543210"));
        // The argument "12" differs from mobileSearchText on purpose. The request must carry
        // "9876543210", which shows that the lookup reads the controller's text and not what it
        // was handed.
        testsupport::runTask(pickersOf(h).onFetchVehicleList(QStringLiteral("12")));
        QCOMPARE(h.count(kVehicles), requests);
        QCOMPARE(loadingTurns, 0);
        if (requests > 0) {
            QCOMPARE(hometest::textOf(h.last(kVehicles), "search"), QStringLiteral("9876543210"));
            QCOMPARE(idsOf(c.vehicleList.get()), QList<qint64>{4});
            // The number cleared: no customer, no vehicles.
            c.selectedVehicle().set(c.vehicleList.get().constFirst());
            c.mobileSearchText.set(QString());
            // With no number the vehicles and the selection are dropped locally: the request count
            // checked at the end is the same as before the call.
            testsupport::runTask(pickersOf(h).onFetchVehicleList(QString()));
            QVERIFY(c.vehicleList.isEmpty());
            QVERIFY(!c.selectedVehicle().get());
            QCOMPARE(h.count(kVehicles), requests);
        }
    }

    void aRebuiltCustomerCardKeepsWhatWasTyped() {
        Host h(QStringLiteral("shop"));
        h.push();
        // A QPointer turns null when its widget is deleted. That lets the test prove below that
        // the first card is really gone, without touching a dangling pointer.
        QPointer<corvane::CustomerSelectionCard> first =
            h.screen->findChild<corvane::CustomerSelectionCard*>();
        QVERIFY(first);
        h.c->ownerName().setText(QStringLiteral("Asha"));
        // Changing this flag is what makes the screen replace the customer card. The name survives
        // because its text belongs to the controller and not to the card.
        h.c->shouldDisableFields.set(true);
        jobhosttest::settle();
        auto* second = h.screen->findChild<corvane::CustomerSelectionCard*>();
        QVERIFY(second);
        QVERIFY(!first);
        QCOMPARE(h.c->ownerName().text(), QStringLiteral("Asha"));
    }

    // For a garage login, either the section flag or a known core business is enough to bring the
    // card. It is missing only in the row where both are absent.
    void theSearchCardIsThere_data() {
        QTest::addColumn<QString>("login");
        QTest::addColumn<bool>("vehicleSection");
        QTest::addColumn<QString>("business");
        QTest::addColumn<bool>("card");
        QTest::newRow("garage, section off, business unknown") << "garage" << false << "" << false;
        QTest::newRow("garage, section off, business known")
            << "garage" << false << "GARAGE" << true;
        QTest::newRow("garage, section on") << "garage" << true << "" << true;
    }
    void theSearchCardIsThere() {
        QFETCH(QString, login);
        QFETCH(bool, vehicleSection);
        QFETCH(QString, business);
        QFETCH(bool, card);
        Host h(login);
        JobSheetFormParams p;
        p.showVehicleSection = vehicleSection;
        h.push(p);
        // The business is set after the screen was pushed, so the screen has to add the card in
        // response to the change.
        h.c->coreBusiness.set(business);
        jobhosttest::settle();
        QCOMPARE(h.screen->findChild<VehicleSelectionCard*>() != nullptr, card);
    }

    // "rows" holds the vehicle numbers expected on screen, in order. Finding vehicles is not
    // enough for a new job card: the list waits for a pick, and then shows both vehicles, not just
    // the picked one.
    void theCustomersListIsShown_data() {
        QTest::addColumn<bool>("editMode");
        QTest::addColumn<bool>("picked");
        QTest::addColumn<bool>("found");
        QTest::addColumn<QStringList>("rows");
        QTest::newRow("new, found, none picked: hidden") << false << false << true << QStringList{};
        QTest::newRow("new, found, one picked")
            << false << true << true << QStringList{"GJ01", "GJ02"};
        QTest::newRow("edit, nothing found: the job card's vehicle alone")
            << true << true << false << QStringList{"GJ09"};
    }
    void theCustomersListIsShown() {
        QFETCH(bool, editMode);
        QFETCH(bool, picked);
        QFETCH(bool, found);
        QFETCH(QStringList, rows);
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        corvane::GenericJobsheetController& c = *h.c;
        const auto one = jobsheettest::vehicle(1, 7, QStringLiteral("GJ01"));
        if (found)
            c.vehicleList.assignAll({one, jobsheettest::vehicle(2, 7, QStringLiteral("GJ02"))});
        // The two modes start from different state. Editing takes the vehicle from the
        // controller's selectedVehicle, here GJ09 with vehicleList left empty, while a new job
        // card uses the screen's pickedVehicle.
        if (editMode) {
            c.isEditMode.set(true);
            c.selectedVehicle().set(jobsheettest::vehicle(9, 7, QStringLiteral("GJ09")));
        } else if (picked) {
            h.screen->pickedVehicle.set(one);
        }
        jobhosttest::settle();
        auto* list = h.screen->findChild<JobsheetVehicleListWidget*>();
        QStringList shown;
        // Without a list widget "shown" stays empty, which is what the hidden row expects.
        if (list) {
            for (QWidget* row : list->rows())
                shown << row->accessibleName();
        }
        QCOMPARE(shown, rows);
    }

    // "number" is the pre-fill the form should get and "searchesAfter" the requests expected once
    // it has closed. Typed letters and digits are upper-cased into a vehicle number; digits alone
    // are not taken as one, so even a save starts no search.
    void addNewVehicleFromTheSearchCard_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QString>("number");
        QTest::addColumn<int>("searchesAfter");
        QTest::newRow("letters, saved: one silent search")
            << "mh12ab1234" << true << "MH12AB1234" << 1;
        QTest::newRow("letters, closed without saving: no search")
            << "mh12ab1234" << false << "MH12AB1234" << 0;
        QTest::newRow("digits only: no number, no search") << "9876543" << true << "<none>" << 0;
    }
    void addNewVehicleFromTheSearchCard() {
        QFETCH(QString, typed);
        QFETCH(bool, saved);
        QFETCH(QString, number);
        QFETCH(int, searchesAfter);
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        FormDouble form;
        form.saved = saved;
        form.install(h);
        // An empty result is needed for the search card to offer its row for adding a new vehicle.
        h.answer(kVehicles, R"({"status":1,"vehicle":[]})");
        auto* card = h.screen->findChild<VehicleSelectionCard*>();
        QVERIFY(card);
        QTest::keyClicks(card->searchField()->editor(), typed);
        // One search per keystroke from the third character on.
        const int typedSearches = int(typed.size()) - 2;
        // The count alone would be reached when the last request arrives, before its answer is
        // shown. Waiting for the add row and for isSearching to end makes sure that no search of
        // the typing is left to be counted later.
        QVERIFY(hometest::spinUntil([&] {
            return h.count(kVehicles) == typedSearches && card->addNewVehicleRow() != nullptr &&
                   !card->isSearching.get();
        }));
        // Taken after the typing has come to rest, so the differences below count only what the
        // form's closing sets off.
        const int before = h.count(kVehicles);
        int loadingTurns = 0;
        auto watch = h.c->isLoading.listen([&loadingTurns](const bool& on) { loadingTurns += on; });
        static_cast<QPushButton*>(card->addNewVehicleRow())->click();
        jobhosttest::settle(12);
        QCOMPARE(form.requests.size(), 1);
        QCOMPARE(form.requests.at(0).options.preFilledVehicleNumber.value_or("<none>"), number);
        // Nothing typed for the customer: the form asks for the owner.
        QVERIFY(form.requests.at(0).showOwner);
        if (searchesAfter > 0) {
            // This wait ends as soon as the expected search has filled the list. The settling and
            // the exact count after it would then catch a second, unwanted search.
            QVERIFY(hometest::spinUntil([&] {
                return h.count(kVehicles) - before == searchesAfter && !h.c->vehicleList.isEmpty();
            }));
        }
        jobhosttest::settle(12);
        QCOMPARE(h.count(kVehicles) - before, searchesAfter);
        // The search after a save runs in the background: the loading state must not turn on even
        // once.
        QCOMPARE(loadingTurns, 0);
        QVERIFY(!h.c->isEditMode.get());
        if (searchesAfter > 0) {
            // The search asks for the pre-filled "MH12AB1234", not for the lower-case text that
            // was typed.
            QCOMPARE(hometest::textOf(h.last(kVehicles), "search"), number);
            QCOMPARE(idsOf(h.c->vehicleList.get()), QList<qint64>{31});
        }
    }

    // The add-vehicle form opened from the job card leaves the card as it is: closed without a
    // save, the card is back as the user left it (number, meter reading, customer, services);
    // after a save the saved vehicle is picked into it with its owner.
    void addVehicleKeepsTheCard_data() {
        // Both ways of opening the form are crossed with both ways of closing it, since the two
        // must leave the job card in the same state.
        QTest::addColumn<bool>("byShortcut");
        QTest::addColumn<bool>("saved");
        QTest::newRow("search card, cancelled") << false << false;
        QTest::newRow("search card, saved") << false << true;
        QTest::newRow("add shortcut, cancelled") << true << false;
        QTest::newRow("add shortcut, saved") << true << true;
    }
    void addVehicleKeepsTheCard() {
        QFETCH(bool, byShortcut);
        QFETCH(bool, saved);
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        corvane::GenericJobsheetController& c = *h.c;
        FormDouble form;
        form.saved = saved;
        form.install(h);
        h.answer(kVehicles, R"({"status":1,"vehicle":[]})");
        auto* card = h.screen->findChild<VehicleSelectionCard*>();
        QVERIFY(card);
        QTest::keyClicks(card->searchField()->editor(), QStringLiteral("mh12ab1234"));
        QVERIFY(hometest::spinUntil(
            [&] { return card->addNewVehicleRow() != nullptr && !card->isSearching.get(); }));
        c.meterReadingController.setText(QStringLiteral("10005"));
        c.mobile().setText(QStringLiteral("9876500007"));
        // One service is enough to tell the outcomes apart after a cancel: 1 means that the items
        // were kept, 0 that the card was treated as having a new vehicle.
        h.addService(10, QStringLiteral("500"));
        jobhosttest::settle();

        if (byShortcut)
            QVERIFY(pressAddShortcut());
        else
            static_cast<QPushButton*>(card->addNewVehicleRow())->click();
        jobhosttest::settle(12);
        QCOMPARE(form.requests.size(), 1);
        QCOMPARE(form.requests.at(0).options.preFilledVehicleNumber,
                 std::optional<QString>("MH12AB1234"));
        if (saved) {
            // The pick after a save goes on after the form has closed, so the test waits for both
            // places that hold the vehicle and for loading to end before it compares.
            QVERIFY(hometest::spinUntil([&] {
                return h.screen->pickedVehicle.get() && c.selectedVehicle().get() &&
                       !c.isLoading.get();
            }));
            QCOMPARE(h.screen->pickedVehicle.get()->id, std::optional<qint64>(31));
            QCOMPARE(c.selectedVehicle().get()->id, std::optional<qint64>(31));
            // Reading the id of a missing customer would be undefined, so that case becomes
            // nullopt and shows up as a plain mismatch with 7.
            QCOMPARE(c.selectedCustomer.get() ? c.selectedCustomer.get()->id : std::nullopt,
                     std::optional<qint64>(7));
            QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        } else {
            // After a cancel there is no change to wait for. A round trip to the server and
            // another settling give a wrongly sent request time to take effect before the test
            // checks that nothing was picked.
            QVERIFY(h.env.server.roundTrip());
            jobhosttest::settle(12);
            QVERIFY(!h.screen->pickedVehicle.get());
            QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
            // A new vehicle starts its own items (the controller's rule); a cancelled form
            // changes no vehicle, so the items stay.
            QCOMPARE(c.serviceSelectionController->selectedServices.size(), 1);
        }
        // Checked for both endings. The saved vehicle comes with a user id but no phone number, so
        // even after a save the mobile must be the one typed before.
        QCOMPARE(c.meterReadingController.text(), QStringLiteral("10005"));
        QCOMPARE(c.mobile().text(), QStringLiteral("9876500007"));
    }

    // A pick waits for the owner's vehicles before it fills the job card. That wait may end
    // long after the user emptied the search: a new search overtakes it at once, the client's
    // time limit ends it, or its answer comes late. Meanwhile the user may have picked again and
    // gone on with the job card: the overtaken pick then changes nothing, neither the vehicle
    // nor what was typed and ticked for the newer one.
    void aLatePickNeverUndoesWhatCameAfter_data() {
        // "vehicle" is the id expected at the end, with 0 for none; the final compares map a
        // missing selection to 0 as well.
        QTest::addColumn<QString>("ending");
        QTest::addColumn<QString>("pickedAgain");
        QTest::addColumn<qint64>("vehicle");
        QTest::newRow("a new search, the same vehicle picked again") << "new search"
                                                                     << "MH12AB1234" << 5LL;
        QTest::newRow("a new search, another vehicle picked") << "new search"
                                                              << "MH12CD5678" << 6LL;
        QTest::newRow("the time limit, the search left empty") << "time limit"
                                                               << "" << 0LL;
        QTest::newRow("a late answer, the search left empty") << "late answer"
                                                              << "" << 0LL;
    }
    void aLatePickNeverUndoesWhatCameAfter() {
        QFETCH(QString, ending);
        QFETCH(QString, pickedAgain);
        QFETCH(qint64, vehicle);
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        corvane::GenericJobsheetController& c = *h.c;
        // Both vehicles match the typed "mh12" but have different ids and owners, so one search
        // offers both and a second pick can be told from the first.
        h.answer(kVehicles, R"({"status":1,"vehicle":[)"
                            R"({"id":5,"user_id":7,"vehicle_number":"MH12AB1234",)"
                            R"("username":"Asha Rao","phoneno":"9876500007"},)"
                            R"({"id":6,"user_id":8,"vehicle_number":"MH12CD5678",)"
                            R"("username":"Ravi Kale","phoneno":"9876500008"}]})");
        auto* card = h.screen->findChild<VehicleSelectionCard*>();
        QVERIFY(card);
        QLineEdit* editor = card->searchField()->editor();
        // Types a part of the number and clicks the row of `number` once it shows, running
        // `beforeClick` just before the click.
        const auto pick = [&](const QString& number,
                              const std::function<void()>& beforeClick = {}) {
            QTest::keyClicks(editor, QStringLiteral("mh12"));
            QWidget* row = nullptr;
            // A matching row is not enough: the click also waits for isSearching to end, so that
            // it lands on the result of the finished search.
            const bool shown = hometest::spinUntil([&] {
                for (QWidget* each : card->resultRows())
                    if (each->accessibleName() == number)
                        row = each;
                return row != nullptr && !card->isSearching.get();
            });
            if (shown) {
                if (beforeClick)
                    beforeClick();
                static_cast<QPushButton*>(row)->click();
            }
            // The result is returned for the caller to check, because QVERIFY contains a bare
            // return and cannot be used in a lambda that returns bool.
            return shown;
        };
        // The first pick's list of the owner's vehicles is held back. It is queued once the
        // search's rows show: the searches of the typing ask the same endpoint, and one of them
        // (whichever reached the server first) would otherwise take the held answer.
        QVERIFY(pick(QStringLiteral("MH12AB1234"), [&h] {
            h.queueHeld(kVehicles, R"({"status":1,"vehicle":[{"id":5,"user_id":7,)"
                                   R"("vehicle_number":"MH12AB1234","phoneno":"9876500007"}]})");
        }));
        // The first pick must really be waiting on the server before the search is emptied.
        // Otherwise the test could pass without a pick ever having been overtaken.
        QVERIFY(h.env.server.waitForHeld(1));
        // The user empties the search, and picks again or leaves it empty.
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Delete);
        jobhosttest::settle(12);
        if (!pickedAgain.isEmpty()) {
            // The held answer was taken by the first pick, so this search and this pick get the
            // ordinary two-vehicle answer and can finish while the first is still waiting.
            QVERIFY(pick(pickedAgain));
            QVERIFY(hometest::spinUntil([&] {
                return c.selectedVehicle().get() && c.selectedVehicle().get()->id == vehicle &&
                       !c.isLoading.get();
            }));
        }
        // Entered after the newer pick has finished. If the overtaken pick were still applied, it
        // would start the job card anew and these two entries would show it.
        c.meterReadingController.setText(QStringLiteral("10005"));
        h.addService(10, QStringLiteral("500"));

        // The ending "new search" needs no step here, because the typing of the second pick has
        // already overtaken the first.
        if (ending == QLatin1String("time limit")) {
            // The client's time limit runs on the app's clock.
            h.env.clock.advance(31'000);
        } else if (ending == QLatin1String("late answer")) {
            QVERIFY(h.env.server.releaseHeld(QStringLiteral("/api/") + kVehicles));
            QVERIFY(h.env.server.roundTrip());
        }
        jobhosttest::settle(12);

        const auto& selected = c.selectedVehicle().get();
        QCOMPARE(selected ? selected->id.value_or(0) : 0, vehicle);
        const auto& picked = h.screen->pickedVehicle.get();
        QCOMPARE(picked ? picked->id.value_or(0) : 0, vehicle);
        // The number field must show the newer pick, or be empty in the rows where nothing was
        // picked again, for which pickedAgain is empty.
        QCOMPARE(c.vehicleNumberController.text(), pickedAgain);
        QCOMPARE(c.meterReadingController.text(), QStringLiteral("10005"));
        QCOMPARE(c.serviceSelectionController->selectedServices.size(), 1);
    }

    // With a vehicle picked from the customer's list, the add form takes phone, name, email and
    // country code from that vehicle's owner. As the owner is known, showOwner must be false,
    // unlike when the search card opens the form with no customer.
    void theAddShortcutTakesTheListedOwner() {
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        FormDouble form;
        form.saved = false;
        form.install(h);
        auto listed = jobsheettest::vehicle(1, 7, QStringLiteral("GJ01"));
        listed.email = QStringLiteral("owner@example.in");
        listed.countryCode = QStringLiteral("+971");
        h.c->vehicleList.assignAll({listed, jobsheettest::vehicle(2, 8, QStringLiteral("GJ02"))});
        h.screen->pickedVehicle.set(listed);
        jobhosttest::settle();
        QVERIFY(pressAddShortcut());
        jobhosttest::settle(12);
        QCOMPARE(form.requests.size(), 1);
        const corvane::VehicleFormOptions& o = form.requests.at(0).options;
        QCOMPARE(o.preFilledCustomerPhone, listed.phoneno);
        QCOMPARE(o.preFilledCustomerName, listed.username);
        QCOMPARE(o.preFilledCustomerEmail, std::optional<QString>("owner@example.in"));
        QCOMPARE(o.preFilledCountryCode, std::optional<QString>("+971"));
        QVERIFY(!form.requests.at(0).showOwner);
        // Closed without a save: the job card keeps its vehicle.
        QCOMPARE(h.screen->pickedVehicle.get()->id, listed.id);
    }

    // Nothing is listed or picked here, so the pre-fills come from the job card's own fields. The
    // number typed as " KA01AB1 " arrives trimmed, and the email is nullopt, not an empty text.
    void theAddShortcutFallsBackToTypedCustomer() {
        Host h;
        JobSheetFormParams p;
        p.showVehicleSection = true;
        h.push(p);
        FormDouble form;
        form.saved = false;
        form.install(h);
        h.c->vehicleNumberController.setText(QStringLiteral(" KA01AB1 "));
        h.c->mobile().setText(QStringLiteral("9876543210"));
        jobhosttest::settle();
        QVERIFY(pressAddShortcut());
        jobhosttest::settle(12);
        QCOMPARE(form.requests.size(), 1);
        const corvane::VehicleFormOptions& o = form.requests.at(0).options;
        QCOMPARE(o.preFilledVehicleNumber, std::optional<QString>("KA01AB1"));
        QCOMPARE(o.preFilledCustomerPhone, std::optional<QString>("9876543210"));
        QCOMPARE(o.preFilledCustomerEmail, std::nullopt);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is declared in a .cpp file.
VELKORA_TEST(JobSheetVehiclePickersTest)
#include "tst_job_sheet_vehicle_pickers.moc"
