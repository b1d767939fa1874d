// The customer booking form's rules: which flow a business's core business and category give,
// the checks before a save (first failure, its toast and its marks), the two resets, and the
// base-class calls of the job sheet screens reaching the customer's versions.
#include "support/test_registry.h"

#include "booking_fixture.h"

#include "corvane/utils/form_validation_ux.h"

#include <QTest>

using bookingtest::Booking;
using corvane::UserJobSheetController;

namespace {

// Returns the name of the first flow whose test holds, asked in the order garage, product,
// service. If two of the tests held for one form, the earlier name would hide the later, so a row
// in flows_data proves its own flow but not that the others are off. "none" means that all three
// said no.
QString flowOf(const UserJobSheetController& c) {
    if (c.isCoreBusinessGarageFlow())
        return QStringLiteral("garage");
    if (c.isCoreBusinessProductFlow())
        return QStringLiteral("product");
    if (c.isCoreBusinessServiceOnlyFlow())
        return QStringLiteral("service");
    return QStringLiteral("none");
}

// Every mark the booking form shows, "name=0/1" joined by spaces, for the marks that are on.
QString marksOn(UserJobSheetController& c) {
    // The order here is the order in the joined string, so the expected marks in validation_data
    // must follow it: a chosen vehicle with a blank meter reading gives "vehicleSuccess
    // meterReadingError", never the reverse. Marks missing from this table, such as
    // meterReadingSuccess and the complaint marks, are not checked by the rows. A new entry goes
    // into each row that turns it on.
    const std::pair<const char*, bool> marks[] = {
        {"vehicleError", c.vehicleError.get()},
        {"vehicleSuccess", c.vehicleSuccess.get()},
        {"meterReadingError", c.meterReadingError.get()},
        {"productNameError", c.productNameError().get()},
        {"productNameSuccess", c.productNameSuccess().get()},
        {"serviceNameError", c.serviceNameError.get()},
        {"serviceNameSuccess", c.serviceNameSuccess.get()},
        {"garageError", c.garageError.get()},
        {"garageSuccess", c.garageSuccess.get()},
    };
    QStringList on;
    for (const auto& [name, value] : marks) {
        if (value)
            on << QString::fromLatin1(name);
    }
    return on.join(QLatin1Char(' '));
}

} // namespace

// Each test builds its own Booking and works on the controller that make() returns, with the
// business lists reached through shared() and the message through window.toast(). Qt Test pairs a
// slot with the one of the same name ending in _data and runs it once per row, so form state does
// not pass from row to row. The submitAttempted flag is the exception, as it lives outside the
// fixture.
class BookingRulesTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls init() before each test function and each data row. The flag is reached
    // through a static accessor and outlives a Booking, and a failed QVERIFY returns early from a
    // test, so a value of true could otherwise leak into the next one and change what
    // resetAllFormFields() does.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void flows_data() {
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<QString>("categoryName");
        QTest::addColumn<QString>("flow");
        // With neither a core business nor a category the form is in the garage flow. Other tests
        // lean on this: the garage rows of validation_data leave the core business unset, and
        // resets() expects the cleared form to land here.
        QTest::newRow("empty form") << ""
                                    << ""
                                    << "garage";
        // Several names end in "SHOP & SERVICE" yet part ways: this one is service, the two CCTV
        // ones and the bare phrase are product, and the bicycle one is none. A rule that looked
        // only at the ending could not satisfy all five rows.
        QTest::newRow("electric shop and service") << "ELECTRIC SHOP & SERVICE"
                                                   << ""
                                                   << "service";
        QTest::newRow("computer cctv") << "COMPUTER CCTV SHOP & SERVICE"
                                       << ""
                                       << "product";
        QTest::newRow("other shop and service with cctv") << "HD CCTV SHOP & SERVICE"
                                                          << ""
                                                          << "product";
        QTest::newRow("plain shop and service") << "SHOP & SERVICE"
                                                << ""
                                                << "product";
        QTest::newRow("shop and service of another trade") << "BICYCLE SHOP & SERVICE"
                                                           << ""
                                                           << "none";
        // Surrounding spaces and letter case must not matter, since the same trade is written
        // "TYRE SHOP" elsewhere in these tests.
        QTest::newRow("tyre shop, spaced and lower case") << " tyre shop "
                                                          << ""
                                                          << "garage";
        QTest::newRow("core business naming a garage") << "Two wheeler garage"
                                                       << ""
                                                       << "garage";
        QTest::newRow("category Car garage") << ""
                                             << "Car garage"
                                             << "garage";
        // HOME APPLIANCES alone gives product, as the next row shows, so here the category has to
        // win over the core business.
        QTest::newRow("garage category before a product core business") << "HOME APPLIANCES"
                                                                        << "Car garage"
                                                                        << "garage";
        QTest::newRow("home appliances") << "HOME APPLIANCES"
                                         << ""
                                         << "product";
        // The known name sits inside a longer one, so comparing the whole string for equality
        // would miss it.
        QTest::newRow("solar service inside a longer name") << "ROOFTOP SOLAR SERVICE"
                                                            << ""
                                                            << "product";
        QTest::newRow("deep cleaning") << "DEEP CLEANING SERVICE"
                                       << ""
                                       << "service";
        QTest::newRow("a trade in no set") << "BAKERY"
                                           << ""
                                           << "none";
        // The core business is empty as in the first row, but a category is now chosen and does
        // not name a garage. That is enough to leave the garage default, so the default needs both
        // to be missing.
        QTest::newRow("a category without garage") << ""
                                                   << "Bakery"
                                                   << "none";
    }
    void flows() {
        QFETCH(QString, coreBusiness);
        QFETCH(QString, categoryName);
        QFETCH(QString, flow);
        Booking f;
        auto& c = f.make();
        c.coreBusiness.set(coreBusiness);
        // An empty name means that no category is chosen at all, not that one with a blank name
        // is. Otherwise the wanted category is second in the list with id 8, behind a Bakery with
        // id 3, so a lookup that took the first entry or used the id as an index would fail the
        // "Car garage" rows.
        if (!categoryName.isEmpty()) {
            f.shared().businessCategoryList.assignAll(
                {bookingtest::category(3, QStringLiteral("Bakery")),
                 bookingtest::category(8, categoryName)});
            c.selectedCategoryId = 8;
        }
        QCOMPARE(flowOf(c), flow);
    }

    // Each row fills the form, then gives the toast and the marks expected. There is no column for
    // the result: an empty toast stands for a save that may go ahead.
    void validation_data() {
        QTest::addColumn<bool>("appointment");
        QTest::addColumn<QString>("coreBusiness");
        QTest::addColumn<bool>("vehicle");
        QTest::addColumn<QString>("meter");
        // "", "typed" or "picked".
        QTest::addColumn<QString>("product");
        QTest::addColumn<int>("serviceId");
        QTest::addColumn<bool>("servicesListed");
        QTest::addColumn<bool>("garage");
        QTest::addColumn<QString>("draft");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("marks");

        // Left unset because the empty form already falls into the garage flow, which also keeps
        // these rows free of any category.
        const QString garageFlow;
        const QString product = QStringLiteral("HOME APPLIANCES");
        const QString serviceOnly = QStringLiteral("DEEP CLEANING SERVICE");
        // A draft is given, so the garage is the one appointment item missing. The vehicle is
        // missing too and the core business gives the garage flow, yet no vehicleError is
        // expected: appointment mode has its own checks.
        QTest::newRow("appointment without garage") << true << garageFlow << false << ""
                                                    << "" << 0 << false << false << "12"
                                                    << "Please select a Garage/Shop"
                                                    << "garageError";
        // The garage passes before the draft fails, and its success mark stays on. The missing
        // draft shows only in the toast, as marksOn() has no entry for it.
        QTest::newRow("appointment without draft") << true << garageFlow << false << ""
                                                   << "" << 0 << false << true << ""
                                                   << "Please select a Draft Job Card"
                                                   << "garageSuccess";
        // Garage and draft are all an appointment needs. The vehicle and the meter reading are
        // both empty and the save still passes.
        QTest::newRow("appointment with garage and draft, no vehicle")
            << true << garageFlow << false << ""
            << "" << 0 << false << true << "12"
            << ""
            << "garageSuccess";
        // The meter reading is filled in, so the toast can come only from the vehicle.
        QTest::newRow("garage flow without vehicle") << false << garageFlow << false << "120"
                                                     << "" << 0 << false << false << ""
                                                     << "Please search and select a vehicle first."
                                                     << "vehicleError";
        // Two spaces count as no reading, so testing the raw text for emptiness would let this row
        // through. The vehicle check ran first and leaves its success mark behind.
        QTest::newRow("garage flow with blank meter reading") << false << garageFlow << true << "  "
                                                              << "" << 0 << false << false << ""
                                                              << "Please enter meter reading"
                                                              << "vehicleSuccess meterReadingError";
        QTest::newRow("garage flow complete") << false << garageFlow << true << "120"
                                              << "" << 0 << false << false << ""
                                              << ""
                                              << "vehicleSuccess";
        // Services are listed and none is chosen, which fails in the product and service-only
        // flows. Here it passes and leaves no service mark.
        QTest::newRow("garage flow does not ask for a service")
            << false << QStringLiteral("TYRE SHOP") << true << "120"
            << "" << 0 << true << false << ""
            << ""
            << "vehicleSuccess";
        QTest::newRow("product flow without product") << false << product << false << ""
                                                      << "" << 0 << false << false << ""
                                                      << "Please enter or select product name"
                                                      << "productNameError";
        // A typed name is enough without a pick from the suggestions. With no services listed
        // there is nothing to choose, so the service check neither fails nor sets a mark.
        QTest::newRow("product flow with a typed name, no services listed")
            << false << product << false << ""
            << "typed" << 0 << false << false << ""
            << ""
            << "productNameSuccess";
        // The listed service is what makes a choice compulsory. The product has already passed, so
        // its success mark stands next to the service error.
        QTest::newRow("product flow with a pick, service missing")
            << false << product << false << ""
            << "picked" << 0 << true << false << ""
            << "Please select at least one service"
            << "productNameSuccess serviceNameError";
        QTest::newRow("product flow with a pick and a service")
            << false << product << false << ""
            << "picked" << 5 << true << false << ""
            << ""
            << "productNameSuccess serviceNameSuccess";
        // Same form as the next row but for the list: without services it passes with no mark at
        // all, with one listed it fails.
        QTest::newRow("service-only without services listed") << false << serviceOnly << false << ""
                                                              << "" << 0 << false << false << ""
                                                              << ""
                                                              << "";
        QTest::newRow("service-only with services, none chosen")
            << false << serviceOnly << false << ""
            << "" << 0 << true << false << ""
            << "Please select at least one service"
            << "serviceNameError";
        QTest::newRow("service-only with a service") << false << serviceOnly << false << ""
                                                     << "" << 5 << true << false << ""
                                                     << ""
                                                     << "serviceNameSuccess";
        // A business in no flow has no required item. Even a listed service that is not chosen
        // does not stop the save.
        QTest::newRow("no flow passes with nothing")
            << false << QStringLiteral("BAKERY") << false << ""
            << "" << 0 << true << false << ""
            << ""
            << "";
    }
    void validation() {
        QFETCH(bool, appointment);
        QFETCH(QString, coreBusiness);
        QFETCH(bool, vehicle);
        QFETCH(QString, meter);
        QFETCH(QString, product);
        QFETCH(int, serviceId);
        QFETCH(bool, servicesListed);
        QFETCH(bool, garage);
        QFETCH(QString, draft);
        QFETCH(QString, toast);
        QFETCH(QString, marks);
        Booking f;
        auto& c = f.make();
        c.isAppointmentMode.set(appointment);
        c.coreBusiness.set(coreBusiness);
        if (vehicle)
            c.selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c.meterReadingController.setText(meter);
        // "typed" fills only the text field and "picked" sets only the selected product, so the
        // rows show that either one alone satisfies the name check.
        if (product == QLatin1String("typed"))
            c.productNameController().setText(QStringLiteral("Fridge"));
        if (product == QLatin1String("picked"))
            c.selectedProduct().set(bookingtest::product(4, QStringLiteral("Fridge")));
        // Zero means no service chosen. A chosen one goes into draftServiceId alone, with
        // selectedServiceIds left empty, and its id 5 matches the service listed below.
        if (serviceId > 0)
            c.draftServiceId = serviceId;
        if (servicesListed)
            f.shared().businessServiceList.assignAll(
                {bookingtest::service(5, QStringLiteral("Repair"))});
        // Set directly instead of through selectGarage(), which turns garageSuccess on by itself.
        // The mark compared below therefore comes from validateFields().
        if (garage)
            c.selectedGarage.set(bookingtest::garage(2, QStringLiteral("Demo Garage")));
        if (!draft.isEmpty())
            c.selectedDraftJobId.set(draft);

        // The call must come before the comparisons under it, since it is what shows the toast and
        // sets the marks.
        QCOMPARE(c.validateFields(), toast.isEmpty());
        QCOMPARE(f.window.toast(), toast);
        QCOMPARE(marksOn(c), marks);
        // Checked for passing and failing rows alike: the flag records that validation has run,
        // not how it ended.
        QVERIFY(c.isValidationTriggered.get());
    }

    void initialValidationShowsNoToast() {
        Booking f;
        auto& c = f.make();
        // A lone space is a blank reading, as in validation(). The form is otherwise untouched, so
        // it is in the garage flow with no vehicle and no complaint.
        c.meterReadingController.setText(QStringLiteral(" "));
        c.triggerInitialValidation();
        QVERIFY(c.isValidationTriggered.get());
        // Where validateFields() stops at the first failure, this call goes on: vehicle, meter
        // reading and complaint are all marked after a single run.
        QVERIFY(c.vehicleError.get());
        QVERIFY(c.meterReadingError.get());
        QVERIFY(c.complaintError.get());
        QCOMPARE(f.window.toast(), QString());

        // Outside the garage flow the meter reading keeps its marks.
        corvane::ComplainListComplaints complaint;
        // One selected complaint is enough to turn the complaint error from the first run into a
        // success. That check still runs in the product flow set below, unlike the meter
        // reading's, whose error is left over from the first run.
        complaint.id = 4;
        c.serviceSelectionController->selectedComplaints.add(complaint);
        c.coreBusiness.set(QStringLiteral("HOME APPLIANCES"));
        c.triggerInitialValidation();
        QVERIFY(c.meterReadingError.get());
        QVERIFY(!c.complaintError.get());
        QVERIFY(c.complaintSuccess.get());
    }

    // Both resets share one test body. The single column picks the function, and later serves as
    // the expected value for the items on which the two differ.
    void resets_data() {
        QTest::addColumn<bool>("all");
        QTest::newRow("resetForm") << false;
        QTest::newRow("resetAllFormFields") << true;
    }
    void resets() {
        QFETCH(bool, all);
        Booking f;
        auto& c = f.make();
        auto& lists = f.shared();
        // Ids 1, 9 and 5 in these lists are the ones chosen further down, so the form starts from
        // a consistent selection.
        lists.businessCategoryList.assignAll({bookingtest::category(1, QStringLiteral("Garage")),
                                              bookingtest::category(2, QStringLiteral("Shop")),
                                              bookingtest::category(3, QStringLiteral("Other"))});
        lists.businessSubCategoryList.assignAll(
            {bookingtest::subCategory(9, QStringLiteral("TYRE SHOP"))});
        lists.businessServiceList.assignAll({bookingtest::service(5, QStringLiteral("Fitting"))});
        corvane::RemindermonthListReminderMonth month;
        month.id = 3;
        lists.selectedReminderMonth.set(month);
        corvane::ReminderKmListReminderKm km;
        km.id = 4;
        lists.selectedReminderKm.set(km);
        // One error flag and one valid flag are raised, so the full reset has to clear both kinds,
        // and resetForm() has to leave both alone.
        lists.reminderMonthError.set(true);
        lists.reminderKmValid.set(true);

        // Every item the resets touch, filled.
        c.selectedVehicle().set(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c.vehicleList.add(jobsheettest::vehicle(1, 7, QStringLiteral("GJ01AB1234")));
        c.loadedDraftJobs.add(corvane::CustomerDraftJobCardListJobsheetList{});
        c.serviceSelectionController->selectedComplaints.add(corvane::ComplainListComplaints{});
        c.vehicleNumberController.setText(QStringLiteral("GJ01"));
        c.meterReadingController.setText(QStringLiteral("1200"));
        c.fuelKmController.setText(QStringLiteral("40"));
        c.fuelLevel.set(60);
        // Both fuel locks are on in a new form. They are opened here so that finding them closed
        // afterwards proves the reset did it.
        c.isFuelLevelLocked.set(false);
        c.isFuelKmLocked.set(false);
        // Going through selectGarage() also turns garageSuccess on. Nothing else in this test sets
        // that mark, and the last block expects it to survive resetForm().
        c.selectGarage(bookingtest::garage(2, QStringLiteral("Demo Garage")));
        c.garageSearchController.setText(QStringLiteral("dem"));
        c.garagePage.set(2);
        c.selectProduct(bookingtest::product(4, QStringLiteral("Fridge"), QStringLiteral("LG")));
        c.productSuggestions().add(bookingtest::product(5, QStringLiteral("Fan")));
        c.brandSuggestions.add(corvane::ProductBrand{});
        c.vehicleNumberTyping.set(true);
        c.isTypingProductName().set(true);
        c.fuelKmTyping.set(true);
        // Error and success are raised together for the same field, so that each flag is shown to
        // be cleared in its own right and not merely because its opposite is set.
        c.vehicleError.set(true);
        c.meterReadingError.set(true);
        c.complaintError.set(true);
        c.fuelKmError.set(true);
        c.vehicleSuccess.set(true);
        c.meterReadingSuccess.set(true);
        c.complaintSuccess.set(true);
        c.fuelKmSuccess.set(true);
        c.isEditMode.set(true);
        c.isLoading.set(true);
        c.insurance.set(QStringLiteral("Yes"));
        c.selectedCategoryId = 1;
        c.selectedSubCategoryId = 9;
        c.draftServiceId = 5;
        c.selectedServiceIds.add(5);
        c.natureOfBusinessController.setText(QStringLiteral("Garage"));
        c.coreBusinessController.setText(QStringLiteral("TYRE SHOP"));
        c.serviceNameController.setText(QStringLiteral("Fitting"));
        c.coreBusiness.set(QStringLiteral("TYRE SHOP"));
        // One flag per entry of the matching list: three categories, one sub-category, one
        // service. Keep the lengths equal if the lists above change.
        c.categorySelectionList.assignAll({true, false, true});
        c.subCategorySelectionList.assignAll({true});
        c.serviceSelectionList.assignAll({true});
        for (auto* mark :
             {&c.natureOfBusinessError, &c.coreBusinessError, &c.serviceNameError,
              &c.natureOfBusinessSuccess, &c.coreBusinessSuccess, &c.serviceNameSuccess})
            mark->set(true);
        c.isValidationTriggered.set(true);

        // Everything from here to the last block must hold after either reset, so an item that
        // only one of them clears belongs in that block.
        if (all)
            c.resetAllFormFields();
        else
            c.resetForm();

        // Vehicle, lists and the typed fields.
        QVERIFY(!c.selectedVehicle().get());
        QVERIFY(c.vehicleList.isEmpty());
        QVERIFY(c.loadedDraftJobs.isEmpty());
        QVERIFY(c.serviceSelectionController->selectedComplaints.isEmpty());
        QCOMPARE(c.vehicleNumberController.text(), QString());
        QCOMPARE(c.meterReadingController.text(), QString());
        QCOMPARE(c.fuelKmController.text(), QString());
        QCOMPARE(c.fuelLevel.get(), 0);
        QVERIFY(c.isFuelLevelLocked.get());
        QVERIFY(c.isFuelKmLocked.get());
        // The business.
        QVERIFY(!c.selectedGarage.get());
        QCOMPARE(c.garageNameController.text(), QString());
        QCOMPARE(c.garageSearchController.text(), QString());
        QCOMPARE(c.garagePage.get(), 0);
        QVERIFY(!c.garageError.get());
        // Product.
        QCOMPARE(c.productNameController().text(), QString());
        QCOMPARE(c.productBrandController().text(), QString());
        QVERIFY(!c.selectedProduct().get());
        QVERIFY(c.productSuggestions().isEmpty());
        QVERIFY(c.brandSuggestions.isEmpty());
        QVERIFY(!c.productNameSuccess().get());
        QVERIFY(!c.productBrandSuccess().get());
        // Typing, marks, mode.
        QVERIFY(!c.vehicleNumberTyping.get());
        QVERIFY(!c.isTypingProductName().get());
        QVERIFY(!c.fuelKmTyping.get());
        QVERIFY(!c.vehicleError.get());
        QVERIFY(!c.meterReadingError.get());
        QVERIFY(!c.complaintError.get());
        QVERIFY(!c.vehicleSuccess.get());
        QVERIFY(!c.meterReadingSuccess.get());
        QVERIFY(!c.complaintSuccess.get());
        QVERIFY(!c.isEditMode.get());
        QCOMPARE(c.insurance.get(), QString());
        // The business's category, sub-category and service.
        QVERIFY(!c.selectedCategoryId);
        QVERIFY(!c.selectedSubCategoryId);
        QVERIFY(!c.draftServiceId);
        QVERIFY(c.selectedServiceIds.isEmpty());
        QCOMPARE(c.natureOfBusinessController.text(), QString());
        QCOMPARE(c.coreBusinessController.text(), QString());
        QCOMPARE(c.serviceNameController.text(), QString());
        QCOMPARE(c.coreBusiness.get(), QString());
        QVERIFY(lists.businessSubCategoryList.isEmpty());
        QVERIFY(lists.businessServiceList.isEmpty());
        // The categories stay loaded while the sub-categories and services, which were filled for
        // the old choice, are emptied. The category flags therefore keep their length of three
        // with each turned off, and the other two flag lists become empty.
        QCOMPARE(lists.businessCategoryList.size(), qsizetype(3));
        QCOMPARE(c.categorySelectionList.get(), QList<bool>({false, false, false}));
        QVERIFY(c.subCategorySelectionList.isEmpty());
        QVERIFY(c.serviceSelectionList.isEmpty());
        for (auto* mark :
             {&c.natureOfBusinessError, &c.coreBusinessError, &c.serviceNameError,
              &c.natureOfBusinessSuccess, &c.coreBusinessSuccess, &c.serviceNameSuccess})
            QVERIFY(!mark->get());
        // Follows from the clearing above: with no core business and no category the form is back
        // to the garage default, although it began this test as a TYRE SHOP.
        QVERIFY(c.isCoreBusinessGarageFlow());

        // What only the full reset clears.
        QCOMPARE(lists.selectedReminderMonth.get().has_value(), !all);
        QCOMPARE(lists.selectedReminderKm.get().has_value(), !all);
        QCOMPARE(lists.reminderMonthError.get(), !all);
        QCOMPARE(lists.reminderKmValid.get(), !all);
        QCOMPARE(c.isLoading.get(), !all);
        QCOMPARE(c.fuelKmError.get(), !all);
        QCOMPARE(c.fuelKmSuccess.get(), !all);
        QCOMPARE(c.garageSuccess.get(), !all);
        // The full reset clears this only while submitAttempted is false, which init() has
        // arranged. The next test covers the other case.
        QCOMPARE(c.isValidationTriggered.get(), !all);
    }

    // The same reset is run twice with only submitAttempted changed in between. While it is true
    // the validation flag survives, and once it is false the flag goes, so the flag must still be
    // on when the second call starts.
    void fullResetKeepsValidationShownWhileAFailedSubmitIs() {
        Booking f;
        auto& c = f.make();
        c.isValidationTriggered.set(true);
        corvane::FormValidationUX::submitAttempted().set(true);
        c.resetAllFormFields();
        QVERIFY(c.isValidationTriggered.get());
        corvane::FormValidationUX::submitAttempted().set(false);
        c.resetAllFormFields();
        QVERIFY(!c.isValidationTriggered.get());
    }

    void baseClassCallsReachTheCustomerVersions() {
        Booking f;
        auto& c = f.make();
        // Calls through this reference compile against the base class, so they reach the
        // customer's code only where the functions are virtual and overridden. An override that
        // lost its match with the base signature would show up here.
        corvane::GenericJobsheetController& base = c;
        c.isAppointmentMode.set(true);
        QVERIFY(!base.validateFields());
        QCOMPARE(f.window.toast(), QStringLiteral("Please select a Garage/Shop"));
        // These compare addresses, not contents: both names must lead to the same object, or a
        // screen written for the base class would fill a field that the booking form never reads.
        // The base's brand name is the customer's product brand.
        QCOMPARE(&base.brandNameController(), &c.productBrandController());
        QCOMPARE(&base.productNameController(), &c.productNameController());
        QCOMPARE(&base.productSuggestions(), &c.productSuggestions());
        QCOMPARE(&base.vehicleSearchStatus(), &c.vehicleSearchStatus());

        c.selectGarage(bookingtest::garage(2, QStringLiteral("Demo Garage")));
        // A value other than zero gives the reset something to undo. The lock checked below is
        // already on in a new form, so the level going from 30 to 0 is the stronger sign that the
        // reset ran.
        c.fuelLevel.set(30);
        base.resetForm();
        QCOMPARE(c.garageNameController.text(), QString());
        QVERIFY(c.isFuelLevelLocked.get());
        QCOMPARE(c.fuelLevel.get(), 0);
    }

    // Nothing is called after make(), so this pins the starting state itself, the same one that
    // both resets return to.
    void fuelIsLockedFromTheStart() {
        Booking f;
        auto& c = f.make();
        QVERIFY(c.isFuelLevelLocked.get());
        QVERIFY(c.isFuelKmLocked.get());
    }
};

// The .moc include after this line has to stay: the Q_OBJECT class is defined in a .cpp file, so
// its generated meta-object code must be compiled as part of it.
VELKORA_TEST(BookingRulesTest)
#include "tst_booking_rules.moc"
