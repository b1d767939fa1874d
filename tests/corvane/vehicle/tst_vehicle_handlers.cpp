/*
 * Drives the vehicle form's change, tap, date and validation handlers and checks the flags, texts,
 * selections and requests that follow. Each test builds its own Fixture, which supplies the
 * controller, the shared lists, the owner form, a clock moved by hand and a server with canned
 * answers. Answers are set before the handler that needs them. Typed text is sent only after the
 * clock has advanced 500 ms, and the test then spins the event loop until the reply has landed.
 * Request counts and last bodies are read after that, so a check made too early would see the
 * state before the fetch.
 */
#include "support/test_registry.h"

#include "vehicle_fixture.h"
#include "vehicle_lists.h"
#include "vehicle_records.h"

#include <QTest>

using vehicletest::Fixture;
using vehicletest::GenericVehicleController;
using vehicletest::kCustomers;
using vehicletest::kTypes;
using vehicletest::kVariants;
using vehicletest::master;

namespace {

// These names are the keys for setting answers, counting requests and reading bodies. They carry
// no leading slash, because waiting on the server needs the full path and the tests put "/api/" in
// front.
const QString kNames = QStringLiteral("vehicle_name_suggestion");
const QString kCompanies = QStringLiteral("vehicle_company_suggestion");
const QString kGroups = QStringLiteral("group_name_list");

// Fills the shared lists that the handlers choose from. The ids must agree with the suggestions
// used below: category 2, type 5, fuel 1 and gear 2 all occur in the "everything" row, so changing
// one here breaks that row.
void fillHandlerMasters(corvane::CustomListController& l) {
    l.vehicleCategoryList.assignAll(
        {master<corvane::VehicleCategoryVehicleCategory>(2, QStringLiteral("Car"))});
    l.vehicleTypeList.assignAll(
        {master<corvane::VehicleTypeVehicleType>(5, QStringLiteral("Sedan"))});
    l.fuelTypeList.assignAll({master<corvane::FuelTypeFuelType>(1, QStringLiteral("Petrol"))});
    l.gearTypeList.assignAll({master<corvane::GearTypeGearType>(2, QStringLiteral("Manual"))});
    l.vehicleColorList.assignAll(
        {master<corvane::VehicleColorVehicleColor>(3, QStringLiteral("Red"))});
    l.reminderMonthList.assignAll(
        {master<corvane::RemindermonthListReminderMonth>(6, QStringLiteral("6 Months"))});
    // Two entries, so that a kept selection can be told from a changed one. Each name holds its
    // distance with a thousands comma while the id is a small number, and the reminder rows use
    // both forms: 10000 for the name and 9 for the id.
    l.reminderKmList.assignAll(
        {master<corvane::ReminderKmListReminderKm>(9, QStringLiteral("5,000 KM")),
         master<corvane::ReminderKmListReminderKm>(10, QStringLiteral("10,000 KM"))});
}

// Builds a suggestion from JSON text so that a test row can leave a key out altogether. The text
// must be a JSON object; malformed text or another kind of value throws.
corvane::FetchVehicleNameVName nameSuggestion(const QByteArray& json) {
    return corvane::FetchVehicleNameVName::fromJson(
        boost::json::parse(json.toStdString()).as_object());
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data supplies the rows for the
// slot of the same name. A row's columns are fetched by name, so the strings in addColumn must
// match the QFETCH variables.
class VehicleHandlersTest : public QObject {
    Q_OBJECT

private slots:
    // Everything is filled in first, so each later check for an empty value shows a real change.
    // The name is then typed and blanked 300 ms apart, which tests both the clearing and the
    // restart of the delay.
    void clearingTheNameClearsWhatItBrought() {
        Fixture f;
        auto& c = f.ready();
        auto& l = f.lists();
        fillHandlerMasters(l);
        f.answer(kNames, R"({"status":1,"v_name":[]})");
        c.brandController.setText(QStringLiteral("Maruti"));
        c.variantController.setText(QStringLiteral("VXI"));
        c.chassisNumberController.setText(QStringLiteral("CH1"));
        c.purchaseDate.set(QDate(2020, 1, 1));
        l.selectedVehicleCategory.set(l.vehicleCategoryList.get().constFirst());
        l.selectedVehicleType.set(l.vehicleTypeList.get().constFirst());
        l.selectedFuelType.set(l.fuelTypeList.get().constFirst());
        l.selectedGearType.set(l.gearTypeList.get().constFirst());
        l.selectedVehicleColor.set(l.vehicleColorList.get().constFirst());
        l.fuelTypeValid.set(true);
        // Blank entries are enough here: only the emptying of the two lists is checked.
        c.brandSuggestions.add(corvane::FetchVehicleCompanyCompany{});
        l.vehicleCompanyList.add(corvane::FetchVehicleCompanyCompany{});

        c.onVehicleNameChanged(QStringLiteral("Swift"));
        QVERIFY(c.vehicleNameSuccess.get());
        f.env.clock.advance(300);
        // Two spaces count as an empty name: the error goes up, yet the typing flag stays set
        // because a request is still due.
        c.onVehicleNameChanged(QStringLiteral("  "));
        QVERIFY(c.vehicleNameError.get());
        QVERIFY(c.vehicleNameTyping.get());
        QCOMPARE(c.brandController.text(), QString());
        QCOMPARE(c.variantController.text(), QString());
        QVERIFY(c.brandSuggestions.isEmpty());
        QVERIFY(l.vehicleCompanyList.isEmpty());
        QVERIFY(!l.selectedVehicleCategory.get());
        QVERIFY(!l.selectedVehicleType.get());
        QVERIFY(!l.selectedFuelType.get());
        QVERIFY(!l.selectedGearType.get());
        QVERIFY(!l.fuelTypeValid.get());
        // Colour, chassis number and purchase date do not come from a name suggestion, so clearing
        // the name must leave them as the user set them.
        QVERIFY(l.selectedVehicleColor.get());
        QCOMPARE(c.chassisNumberController.text(), QStringLiteral("CH1"));
        QVERIFY(c.purchaseDate.get());

        // The timer restarted: nothing until 500 ms after the last change, then one request.
        f.env.clock.advance(499);
        // By now 799 ms have passed since "Swift" was typed, but only 499 since the blanking. A
        // timer that had not restarted would have fired already and shown up in the count.
        Fixture::settle();
        QCOMPARE(f.count(kNames), 0);
        f.env.clock.advance(1);
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kNames, 1));
        // Waiting for one request says nothing about a second one, so the loop is settled before
        // the exact count is taken.
        Fixture::settle();
        QCOMPARE(f.count(kNames), 1);
        // Blank text drops the search key from the body instead of sending it empty.
        QVERIFY(!f.lastBody(kNames).contains("search"));
    }

    // The request columns also serve as expectations for other state. companyRequests tells
    // whether fuel and gear should be chosen, so a row with a fuel type but no company would need
    // a column of its own.
    void nameSuggestionPicked_data() {
        QTest::addColumn<QByteArray>("suggestion");
        QTest::addColumn<QString>("brand");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qint64>("category"); // -1: none
        QTest::addColumn<qint64>("type");     // -1: none
        QTest::addColumn<int>("companyRequests");
        QTest::addColumn<int>("typeRequests");
        QTest::addColumn<int>("variantRequests");
        QTest::addColumn<QByteArray>("variantBody");
        // Each fetch is driven by another part of the suggestion: the company by its name, the
        // types by category 2, and the variants by type 5 with the variant's name as the search
        // text.
        QTest::newRow("everything")
            << QByteArray(
                   R"({"id":1,"v_name":"Swift","v_company":{"id":1,"name":"Maruti"},"v_variant":{"id":2,"name":"VXI"},"v_category":{"id":2,"name":"Car"},"v_type":{"id":5,"name":"Sedan"},"fuel_type":{"id":1,"name":"Petrol"},"gear_type":{"id":2,"name":"Manual"}})")
            << "Maruti"
            << "VXI" << qint64(2) << qint64(5) << 1 << 1 << 1
            << QByteArray(R"({"vehicle_type_id":"5","search":"VXI"})");
        // The type is chosen although no category came with it. No type list is fetched, and the
        // variants are asked for by type alone, without a search key.
        QTest::newRow("type without category, no company or variant")
            << QByteArray(R"({"id":1,"v_name":"Swift","v_type":{"id":5,"name":"Sedan"}})") << ""
            << "" << qint64(-1) << qint64(5) << 0 << 0 << 1
            << QByteArray(R"({"vehicle_type_id":"5"})");
        QTest::newRow("name only") << QByteArray(R"({"id":1,"v_name":"Swift"})") << ""
                                   << "" << qint64(-1) << qint64(-1) << 0 << 0 << 0 << QByteArray();
        // The category alone is enough to fetch its types, but none of them is chosen, so no
        // variant request follows.
        QTest::newRow("category without type")
            << QByteArray(R"({"id":1,"v_name":"Swift","v_category":{"id":2}})") << ""
            << "" << qint64(2) << qint64(-1) << 0 << 1 << 0 << QByteArray();
    }
    // Checks the tap in two stages: first what is set before the event loop runs again, then what
    // the fetches bring. The selected type is checked only in the second stage.
    void nameSuggestionPicked() {
        QFETCH(QByteArray, suggestion);
        QFETCH(QString, brand);
        QFETCH(QString, variant);
        QFETCH(qint64, category);
        QFETCH(qint64, type);
        QFETCH(int, companyRequests);
        QFETCH(int, typeRequests);
        QFETCH(int, variantRequests);
        QFETCH(QByteArray, variantBody);
        Fixture f;
        auto& c = f.ready();
        auto& l = f.lists();
        fillHandlerMasters(l);
        l.vehicleNameList.add(corvane::FetchVehicleNameVName{});
        f.answer(kCompanies, R"({"status":1,"company":[{"name":"Maruti"}]})");
        f.answer(kTypes, vehicletest::kTypesOfCategory2);
        f.answer(kVariants, vehicletest::kVariantsOfType5);
        c.onVehicleNameSuggestionTap(nameSuggestion(suggestion));

        // At once: texts, flags, category, fuel and gear.
        QCOMPARE(c.vehicleNameController.text(), QStringLiteral("Swift"));
        QVERIFY(c.vehicleNameSuccess.get());
        QVERIFY(l.vehicleNameList.isEmpty());
        QCOMPARE(c.brandController.text(), brand);
        QCOMPARE(c.brandSuccess.get(), !brand.isEmpty());
        QCOMPARE(c.variantController.text(), variant);
        QCOMPARE(c.variantSuccess.get(), !variant.isEmpty());
        const auto chosenCategory = l.selectedVehicleCategory.get();
        // No selection and a selection without an id both read as -1, which is the mark the rows
        // use for none.
        QCOMPARE(chosenCategory ? chosenCategory->id.value_or(-1) : qint64(-1), category);
        QCOMPARE(l.vehicleCategoryValid.get(), category != -1);
        QCOMPARE(l.selectedFuelType.get().has_value(), companyRequests == 1);
        QCOMPARE(l.gearTypeValid.get(), companyRequests == 1);

        // Later: the fetches and what they bring.
        const int expected = companyRequests + typeRequests + variantRequests;
        // A request is counted before its answer has been applied, so the loading flags must drop
        // as well. For "name only" the expected total is 0 and the condition can hold at once; the
        // settle afterwards gives a stray request time to appear.
        QVERIFY(hometest::spinUntil([&] {
            return f.count(kCompanies) + f.count(kTypes) + f.count(kVariants) >= expected &&
                   !l.isVehicleVariantLoading.get() && !l.isVehicleTypeLoading.get() &&
                   !l.isVehicleCompanyLoading.get();
        }));
        Fixture::settle();
        QCOMPARE(f.count(kCompanies), companyRequests);
        QCOMPARE(f.count(kTypes), typeRequests);
        QCOMPARE(f.count(kVariants), variantRequests);
        // The body is read only where a request is expected, since the other rows have none to
        // compare.
        if (typeRequests)
            QCOMPARE(hometest::jsonText(f.lastBody(kTypes)),
                     QByteArray(R"({"vehicle_categorie_id":"2"})"));
        if (variantRequests)
            QCOMPARE(hometest::jsonText(f.lastBody(kVariants)), variantBody);
        const auto chosenType = l.selectedVehicleType.get();
        QCOMPARE(chosenType ? chosenType->id.value_or(-1) : qint64(-1), type);
        // The canned company answer holds one entry and the variant answer two, so the request
        // counts give the list sizes: one variant request means 2 suggestions, none means 0.
        QCOMPARE(c.brandSuggestions.size(), companyRequests);
        QCOMPARE(c.variantSuggestions.size(), variantRequests * 2);
    }

    // Variants are looked up by vehicle type, so typing without one only drops the old suggestions
    // and marks the field as filled. Even 1000 ms, twice the usual delay, brings no request. Once
    // a type is selected, the same handler fetches, and " VX " is sent trimmed as "VX".
    void variantTypedBeforeATypeFetchesNothing() {
        Fixture f;
        auto& c = f.ready();
        c.variantSuggestions.add(corvane::VehicleVariantVVariant{});
        c.onVehicleVariantChanged(QStringLiteral("VX"));
        QVERIFY(c.variantSuggestions.isEmpty());
        QVERIFY(c.variantSuccess.get());
        f.env.clock.advance(1000);
        Fixture::settle();
        QCOMPARE(f.count(kVariants), 0);

        f.answer(kVariants, vehicletest::kVariantsOfType5);
        f.lists().selectedVehicleType.set(master<corvane::VehicleTypeVehicleType>(5, "Sedan"));
        c.onVehicleVariantChanged(QStringLiteral(" VX "));
        f.env.clock.advance(500);
        QVERIFY(hometest::spinUntil([&] { return c.variantSuggestions.size() == 2; }));
        QCOMPARE(hometest::jsonText(f.lastBody(kVariants)),
                 QByteArray(R"({"vehicle_type_id":"5","search":"VX"})"));
    }

    // The flags change as soon as the text does, while the trimmed search waits for the delay. The
    // second suggestion is tapped, so taking the first by mistake would show in the brand text.
    void brandTypedAndPicked() {
        Fixture f;
        auto& c = f.ready();
        f.answer(kCompanies, R"({"status":1,"company":[{"name":"Maruti"},{"name":"Mahindra"}]})");
        c.brandError.set(true);
        c.onVehicleBrandChanged(QStringLiteral(" Ma "));
        QVERIFY(!c.brandError.get());
        QVERIFY(c.brandSuccess.get());
        f.env.clock.advance(500);
        QVERIFY(hometest::spinUntil([&] { return c.brandSuggestions.size() == 2; }));
        QCOMPARE(hometest::jsonText(f.lastBody(kCompanies)), QByteArray(R"({"search":"Ma"})"));
        c.onVehicleBrandSuggestionTap(c.brandSuggestions.get().at(1));
        QCOMPARE(c.brandController.text(), QStringLiteral("Mahindra"));
        QVERIFY(c.brandSuggestions.isEmpty());
    }

    // Picking a date replaces the field's error with success and also turns off the form-wide
    // showValidation. A pick without a date leaves the success flag down.
    void datesPicked() {
        Fixture f;
        auto& c = f.ready();
        c.showValidation.set(true);
        c.purchaseDateError.set(true);
        c.onPurchaseDateSelected(QDate(2024, 3, 5));
        QVERIFY(c.purchaseDateSuccess.get());
        QVERIFY(!c.purchaseDateError.get());
        QVERIFY(!c.showValidation.get());
        c.onInsuranceExpiryDateSelected(std::nullopt);
        QVERIFY(!c.insuranceExpirySuccess.get());
        c.onPucExpiryDateSelected(QDate(2025, 1, 1));
        QCOMPARE(c.pucExpiryDate.get(), std::optional<QDate>(QDate(2025, 1, 1)));
    }

    void groupTypedClearedAndPicked() {
        Fixture f;
        auto& c = f.ready();
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        f.answer(kGroups, R"({"status":1,"data":[{"id":7,"name":"Sales Account"}]})");
        // Unlike brand and variant, the group text is sent as typed: the trailing space of "Sal "
        // stays in the search.
        c.onGroupNameChanged(QStringLiteral("Sal "));
        f.env.clock.advance(500);
        QVERIFY(hometest::spinUntil([&] { return c.groupSuggestions.size() == 1; }));
        QCOMPARE(hometest::jsonText(f.lastBody(kGroups)), QByteArray(R"({"search":"Sal "})"));

        // The tap has to set id, text and tax type visibility together, because the clearing below
        // must undo the id and the visibility.
        c.onGroupNameSuggestionTap(c.groupSuggestions.get().constFirst());
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(7));
        QCOMPARE(c.groupNameController.text(), QStringLiteral("Sales Account"));
        QVERIFY(c.groupSuggestions.isEmpty());
        QVERIFY(c.showTaxType.get());

        // Raised beforehand, so the later check shows that emptying the text does not lower the
        // error.
        c.groupNameError.set(true);
        c.onGroupNameChanged(QString());
        QVERIFY(!c.selectedGroupId.get());
        QVERIFY(!c.groupNameSuccess.get());
        QVERIFY(c.groupNameError.get());
        QVERIFY(!c.showTaxType.get());
        f.env.clock.advance(500);
        // Two in total: one for "Sal " and one for the emptied field, which still asks the server
        // but without a search key.
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/") + kGroups, 2));
        QVERIFY(!f.lastBody(kGroups).contains("search"));
    }

    // Each row starts with the entry of id 10 selected. The value 10000 ends at id 10, whose name
    // is "10,000 KM"; 9 moves the selection to id 9; 7000 fits neither an id nor a name, so id 10
    // stays. No month is selected at the start, so the unmatched months 0 and 4 leave -1.
    void reminderDefaults_data() {
        QTest::addColumn<qint64>("km");
        QTest::addColumn<qint64>("month");
        QTest::addColumn<qint64>("expectedKm");
        QTest::addColumn<qint64>("expectedMonth");
        QTest::newRow("km by its name") << qint64(10000) << qint64(6) << qint64(10) << qint64(6);
        QTest::newRow("km by id") << qint64(9) << qint64(0) << qint64(9) << qint64(-1);
        QTest::newRow("no match keeps") << qint64(7000) << qint64(4) << qint64(10) << qint64(-1);
    }
    void reminderDefaults() {
        QFETCH(qint64, km);
        QFETCH(qint64, month);
        QFETCH(qint64, expectedKm);
        QFETCH(qint64, expectedMonth);
        Fixture f;
        auto& c = f.ready();
        auto& l = f.lists();
        fillHandlerMasters(l);
        l.selectedReminderKm.set(l.reminderKmList.get().at(1));
        corvane::ProfileSettingListProfileSetting setting;
        setting.reminderKm = km;
        setting.reminderMonthId = month;
        l.profileSetting.set(setting);
        c.populateFromSharedSettings();
        QCOMPARE(l.selectedReminderKm.get()->id.value_or(-1), expectedKm);
        const auto chosenMonth = l.selectedReminderMonth.get();
        QCOMPARE(chosenMonth ? chosenMonth->id.value_or(-1) : qint64(-1), expectedMonth);
        // The valid flag must follow the match: up for month 6, down when no entry was found.
        QCOMPARE(l.reminderMonthValid.get(), expectedMonth != -1);
        l.profileSetting.set(std::nullopt);
    }

    // The same controller goes through three states in order, and each step relies on the flags
    // the one before left behind. Type 3 raises the six owner errors while those fields are empty,
    // and type 1 lowers them again.
    void registrationDependentFields() {
        Fixture f;
        auto& c = f.ready();
        auto& o = f.owner();
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        c.selectedRegistrationTypeId.set(3);
        c.validateRegistrationDependentFields();
        for (const auto* flag : {&o.companyNameError, &o.cityError, &o.stateError, &o.countryError,
                                 &o.pincodeError, &o.gstError})
            QVERIFY(flag->get());
        QVERIFY(c.registrationTypeSuccess.get());

        c.selectedRegistrationTypeId.set(1);
        c.validateRegistrationDependentFields();
        for (const auto* flag : {&o.companyNameError, &o.cityError, &o.stateError, &o.countryError,
                                 &o.pincodeError, &o.gstError})
            QVERIFY(!flag->get());

        // A tax group: the picker's own flags only.
        c.updateVisibilityFlags(7);
        // Type 3 raised the errors earlier, but after the switch to group 7 it must leave them
        // alone. They are down from the step with type 1, so an error raised here would be
        // noticed.
        c.selectedRegistrationTypeId.set(3);
        c.registrationTypeSuccess.set(true);
        c.validateRegistrationDependentFields();
        QVERIFY(!o.companyNameError.get());
        QVERIFY(c.registrationTypeSuccess.get());
    }

    // The search task returns whether an owner was found. An empty query returns false and drops
    // old suggestions without asking the server.
    void ownerSearch() {
        Fixture f;
        auto& c = f.ready();
        c.customerSuggestions.add(corvane::CustomerListData{});
        QVERIFY(!testsupport::runTask(c.searchCustomerList(QString())));
        QVERIFY(c.customerSuggestions.isEmpty());
        QCOMPARE(f.count(kCustomers), 0);

        // The second customer has only an id and must still be listed. The first one becomes the
        // selection, and its name is copied to the owner form.
        f.answer(
            kCustomers,
            R"({"status":1,"data":[{"id":5,"phoneno":"9876543210","username":"Asha"},{"id":6}]})");
        QVERIFY(testsupport::runTask(c.searchCustomerList(QStringLiteral("9876543210"))));
        QCOMPARE(c.customerSuggestions.size(), 2);
        QCOMPARE(c.selectedCustomer.get()->id, std::optional<qint64>(5));
        QCOMPARE(f.owner().ownerName.text(), QStringLiteral("Asha"));
        QVERIFY(!c.isLoading.get());
        QCOMPARE(hometest::jsonText(f.lastBody(kCustomers)),
                 QByteArray(R"({"search":"9876543210","page":1})"));

        // The selection from the previous search is still in place, so an empty answer must clear
        // it both in the controller and in the owner form. The loading flag has to drop on this
        // path too.
        f.answer(kCustomers, R"({"status":1,"data":[]})");
        QVERIFY(!testsupport::runTask(c.searchCustomerList(QStringLiteral("9000000000"))));
        QVERIFY(!c.selectedCustomer.get());
        QVERIFY(!f.owner().selectedCustomer.get());
        QVERIFY(!c.isLoading.get());
    }

    // Mixes good, bad and empty fields so that one pass covers each outcome: "98765" and "AB" are
    // rejected, the owner's name is accepted, and the vehicle name left empty gets an error.
    void initialValidation() {
        Fixture f;
        auto& c = f.ready();
        testsupport::runTask(c.ensureIndiaCountry());
        f.owner().mobile.setText(QStringLiteral("98765"));
        f.owner().ownerName.setText(QStringLiteral("Asha"));
        c.vehicleNumberController.setText(QStringLiteral("AB"));
        c.brandController.setText(QStringLiteral("Maruti"));
        // A stale error on a filled field: the pass must judge the text afresh, lower the error
        // and raise success.
        c.brandError.set(true);
        c.purchaseDate.set(QDate(2020, 1, 1));
        c.triggerInitialValidation();
        QVERIFY(c.showValidation.get());
        QVERIFY(f.owner().mobileError.get());
        QVERIFY(!f.owner().ownerNameError.get());
        QVERIFY(c.vehicleNumberError.get());
        QVERIFY(c.vehicleNameError.get());
        QVERIFY(!c.brandError.get());
        QVERIFY(c.brandSuccess.get());
        QVERIFY(c.purchaseDateSuccess.get());
        QVERIFY(!f.lists().fuelTypeValid.get());
    }

    // India is only the default for an empty country. A chosen one, here with code NP, survives
    // the call, and only after it is removed does +91 appear.
    void ensureIndiaCountryNeverReplaces() {
        Fixture f;
        auto& c = f.ready();
        corvane::CountryInfo other{
            QStringLiteral("Nepal"), QStringLiteral("NP"), QStringLiteral("+977"), {}};
        f.owner().mobileCountry.set(other);
        testsupport::runTask(c.ensureIndiaCountry());
        QCOMPARE(f.owner().mobileCountry.get()->isoCode, QStringLiteral("NP"));
        f.owner().mobileCountry.set(std::nullopt);
        testsupport::runTask(c.ensureIndiaCountry());
        QCOMPARE(f.owner().mobileCountry.get()->callingCode, QStringLiteral("+91"));
    }

    void loadFormDataAsksForWhatIsMissing() {
        Fixture f;
        // Set before ready(), which makes the first request for registration types. With status 0
        // the list stays empty, so loadFormData has a reason to ask again and the count comes to
        // 2.
        f.answer(vehicletest::kRegistrationTypes, R"({"status":0})");
        auto& c = f.ready({});
        f.answer(vehicletest::kRegistrationTypes, vehicletest::kTypesAnswer);
        f.answer(
            kGroups,
            R"({"status":1,"data":[{"id":12,"name":"Customer"},{"id":7,"name":"Sales Account"}]})");
        // Only the id is known at this point. The text "Sales Account" can be filled in once the
        // groups arrive, and it must come from the entry with id 7, not from the first in the
        // answer.
        c.selectedGroupId.set(7);
        c.loadFormData();
        QVERIFY(hometest::spinUntil(
            [&] { return !c.registrationTypes.isEmpty() && !f.lists().groupNameList.isEmpty(); }));
        Fixture::settle();
        QCOMPARE(c.groupNameController.text(), QStringLiteral("Sales Account"));
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(7));
        QCOMPARE(f.count(vehicletest::kRegistrationTypes), 2);
        // With the groups already loaded, a second call must not fetch them again, so their count
        // stays at 1.
        c.loadFormData();
        Fixture::settle();
        QCOMPARE(f.count(kGroups), 1);
    }
};

VELKORA_TEST(VehicleHandlersTest)

#include "tst_vehicle_handlers.moc"
