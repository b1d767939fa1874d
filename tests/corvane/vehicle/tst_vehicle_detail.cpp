/*
 * Checks how the vehicle form is filled when an existing vehicle is opened, and how choosing a
 * customer fills its owner part. Most tests build a Fixture, give the fake server an answer, run
 * fetchVehicleListDetail() and then read the form controller, the owner controller and the shared
 * lists. Answers can be held back, so a test can look at the form while a request is open or let
 * two loads finish in the wrong order. While a load fills the form, the populating flags are up
 * and no validation marks may appear.
 */
#include "support/test_registry.h"

#include "vehicle_fixture.h"
#include "vehicle_lists.h"
#include "vehicle_metatypes.h"
#include "vehicle_records.h"

#include <QTest>

using vehicletest::Fixture;
using vehicletest::GenericVehicleController;
using vehicletest::kTypes;
using vehicletest::kVariants;
using vehicletest::master;

namespace {

// The shared master lists of the form: category 2, types 5 and 6, fuel 1, gear 2, colour 3,
// plate colour 1, reminder month 6, reminder KM 9 ("5,000 KM") and 10 ("10,000 KM").
void fillDetailMasters(corvane::CustomListController& l) {
    l.vehicleCategoryList.assignAll(
        {master<corvane::VehicleCategoryVehicleCategory>(2, QStringLiteral("Car"))});
    l.fuelTypeList.assignAll({master<corvane::FuelTypeFuelType>(1, QStringLiteral("Petrol"))});
    l.gearTypeList.assignAll({master<corvane::GearTypeGearType>(2, QStringLiteral("Manual"))});
    l.vehicleColorList.assignAll(
        {master<corvane::VehicleColorVehicleColor>(3, QStringLiteral("Red"))});
    l.numberPlateColorList.assignAll(
        {master<corvane::NumberPlateColorListNumberPlateColor>(1, QStringLiteral("White"))});
    l.reminderMonthList.assignAll(
        {master<corvane::RemindermonthListReminderMonth>(6, QStringLiteral("6 Months"))});
    // The ids 9 and 10 say nothing about the distance. A record carries the plain number, so 5000
    // has to be matched with the label "5,000 KM", past the comma and the unit.
    l.reminderKmList.assignAll(
        {master<corvane::ReminderKmListReminderKm>(9, QStringLiteral("5,000 KM")),
         master<corvane::ReminderKmListReminderKm>(10, QStringLiteral("10,000 KM"))});
}

// The full vehicle (id 11) with some keys replaced or removed (a null value removes).
boost::json::object recordJson(const QByteArray& changes = "{}") {
    // Each call parses a new copy of the full record, so the changes of one test never reach
    // another.
    auto object = boost::json::parse(vehicletest::kFullVehicle.toStdString()).as_object();
    const boost::json::value parsed = boost::json::parse(changes.toStdString());
    for (const auto& entry : parsed.as_object()) {
        // Since a null erases the key, a test that goes through this helper cannot send a JSON
        // null to the form. For example {"purchase_date":null,"model_year":"2019"} drops the first
        // key and sets the second.
        if (entry.value().is_null())
            object.erase(entry.key());
        else
            object[entry.key()] = entry.value();
    }
    return object;
}

// Opens that vehicle in the form: the detail load with the server answering the record.
void load(Fixture& f, GenericVehicleController& c, const QByteArray& changes = "{}") {
    // The record is wrapped as the only entry of the "vehicle" list, the shape the detail request
    // expects.
    boost::json::object answer{{"status", 1}, {"vehicle", boost::json::array{recordJson(changes)}}};
    f.answer(vehicletest::kBusinessVehicles, hometest::jsonText(answer));
    // The id asked for must be the id in the record. An answer that holds only another vehicle
    // leaves the form empty, and the tests built on this helper would then check nothing but
    // blanks.
    testsupport::runTask(c.fetchVehicleListDetail(QStringLiteral("11")));
}

// Looks at a sample of success and error marks from the form, its owner part and the shared lists.
// Marks are for what the user types, so after a load from a record none of these may be up.
bool anyMarkShown(Fixture& f) {
    auto& c = *f.c;
    // The braced list only compiles while every pointer in it has the same type, so a flag of
    // another type cannot simply be added here.
    for (const auto* flag :
         {&c.vehicleNumberSuccess, &c.vehicleNameSuccess, &c.vehicleNumberError,
          &c.purchaseDateSuccess, &c.insuranceExpirySuccess, &f.owner().mobileSuccess,
          &f.owner().birthDateSuccess, &f.lists().fuelTypeValid})
        if (flag->get())
            return true;
    return false;
}

} // namespace

class VehicleDetailTest : public QObject {
    Q_OBJECT

private slots:
    void cachedVehicleShowsFirstThenTheServerRecordWins() {
        Fixture f;
        auto& c = f.ready();
        c.resetForm();
        // Edit mode is raised after the reset, so the reset cannot take it back.
        c.isEditMode.set(true);
        f.lists().vehicleList.assignAll({vehicletest::vehicleFromJson(
            R"({"id":8,"vehicle_number":"CACHED1","phoneno":"9876543210"})")});
        // Holding the answer keeps the request open, which is the only time the cached record can
        // be seen in the form.
        f.queueHeld(vehicletest::kBusinessVehicles, vehicletest::listAnswer(8, "SERVER2"));
        auto loading = c.fetchVehicleListDetail(QStringLiteral("8"));
        QVERIFY(f.env.server.waitForHeld(1));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("CACHED1"));
        // Both flags stay up until the server has answered, even though the cached record is
        // already showing. They keep the listeners from treating filled-in texts as typed ones.
        QVERIFY(c.isPopulating.get());
        QVERIFY(f.owner().isAutoFilling.get());
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(loading));

        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("SERVER2"));
        QCOMPARE(c.vehicleList.size(), 1);
        // The server record takes the place of the cached one in the shared list as well, so
        // opening the vehicle again would not start from "CACHED1".
        QCOMPARE(f.lists().vehicleList.get().constFirst().vehicleNumber,
                 std::optional<QString>(QStringLiteral("SERVER2")));
        QVERIFY(c.isEditMode.get());
        QVERIFY(!c.isPopulating.get());
        QVERIFY(!f.owner().isAutoFilling.get());
        QVERIFY(!anyMarkShown(f));
        QVERIFY(!c.showValidation.get());
        const auto body = f.lastBody(vehicletest::kBusinessVehicles);
        // The id goes out twice, under "vehicle_id" and "id", both times as text, while the page
        // is a number.
        QCOMPARE(hometest::jsonText(body), QByteArray(R"({"vehicle_id":"8","id":"8","page":1})"));
    }

    void listUnderDataIsReadToo() {
        Fixture f;
        auto& c = f.ready();
        // The last argument names the key that holds the list. The form accepts "data" as well as
        // the usual "vehicle".
        f.answer(vehicletest::kBusinessVehicles, vehicletest::listAnswer(8, "DATA1", "data"));
        testsupport::runTask(c.fetchVehicleListDetail(QStringLiteral("8")));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("DATA1"));
    }

    // Four ways to end up without a record. The load finishes without an exception in each of
    // them, and the form stays usable.
    void absentVehicleAndFailedRequestLeaveAnEmptyForm_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        QTest::newRow("http 500") << 500 << QByteArray(R"({"status":0})");
        // The request succeeds, but the answer holds id 9 while 8 was asked for. Taking the first
        // entry unchecked would open the wrong vehicle for editing.
        QTest::newRow("another vehicle") << 200 << vehicletest::listAnswer(9, "OTHER9");
        QTest::newRow("not json") << 200 << QByteArray("oops");
        // The JSON is valid, but there is a text where the list should be.
        QTest::newRow("list not a list") << 200 << QByteArray(R"({"vehicle":"none"})");
    }
    void absentVehicleAndFailedRequestLeaveAnEmptyForm() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        Fixture f;
        auto& c = f.ready();
        // The raw answer lets a row choose the HTTP status and send a body that is not JSON.
        f.env.server.setAnswer(QStringLiteral("/api/") + vehicletest::kBusinessVehicles,
                               testsupport::FakeAnswer::raw(body, "application/json", httpStatus));
        c.resetForm();
        c.isEditMode.set(true);
        // A mark is raised beforehand to show that a load without a result still clears the marks.
        c.vehicleNumberSuccess.set(true);
        testsupport::runTask(c.fetchVehicleListDetail(QStringLiteral("8")));
        QCOMPARE(c.vehicleNumberController.text(), QString());
        // Failing to load does not end editing: the mode set before the call is kept.
        QVERIFY(c.isEditMode.get());
        QVERIFY(c.vehicleList.isEmpty());
        QVERIFY(!anyMarkShown(f));
        QVERIFY(!c.isPopulating.get());
        QVERIFY(!f.owner().isAutoFilling.get());
    }

    void endpointFollowsTheStoredLoginType_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<QString>("endpoint");
        // "Shop_Employee" is in the list because the stored type is compared in lower case.
        for (const char* type : {"garage", "shop", "garage_employee", "Shop_Employee"})
            QTest::newRow(type) << type << vehicletest::kBusinessVehicles;
        QTest::newRow("customer") << "customer" << vehicletest::kCustomerVehicles;
        QTest::newRow("salesman") << "salesman" << vehicletest::kCustomerVehicles;
        // Without a stored login type the business endpoint is used, the same as for garage and
        // shop.
        QTest::newRow("none stored") << "" << vehicletest::kBusinessVehicles;
    }
    void endpointFollowsTheStoredLoginType() {
        QFETCH(QString, loginType);
        QFETCH(QString, endpoint);
        Fixture f;
        if (!loginType.isEmpty())
            f.login(loginType);
        f.answer(endpoint, vehicletest::listAnswer(8, "AB1"));
        auto& c = f.ready();
        testsupport::runTask(c.fetchVehicleListDetail(QStringLiteral("8")));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("AB1"));
        const auto requests = f.env.requestsTo(endpoint);
        QVERIFY(!requests.isEmpty());
        // Finding "vehicle_id" in the body shows that the last request was the one for a single
        // vehicle and not a request for the whole list.
        QVERIFY(hometest::bodyOf(requests.constLast()).contains("vehicle_id"));
        const QString other = endpoint == vehicletest::kBusinessVehicles
                                  ? vehicletest::kCustomerVehicles
                                  : vehicletest::kBusinessVehicles;
        // The other endpoint must stay untouched, so the form does not try one and fall back to
        // the other.
        QCOMPARE(f.count(other), 0);
    }

    void fullRecordFillsEveryField() {
        Fixture f;
        auto& c = f.ready();
        fillDetailMasters(f.lists());
        // Types depend on the category and variants on the type, so both are fetched during the
        // load and need answers ready before it starts.
        f.answer(kTypes, vehicletest::kTypesOfCategory2);
        f.answer(kVariants, vehicletest::kVariantsOfType5);
        load(f, c);
        auto& o = f.owner();
        auto& l = f.lists();
        QVERIFY(c.isOwnerEditable.get());
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        QCOMPARE(c.brandController.text(), QStringLiteral("Maruti"));
        QCOMPARE(c.purchaseDate.get(), std::optional<QDate>(QDate(2019, 8, 15)));
        QCOMPARE(c.engineNumberController.text(), QStringLiteral("778"));
        QCOMPARE(c.insuranceExpiryDate.get(), std::optional<QDate>(QDate(2025, 3, 31)));
        QCOMPARE(c.pucExpiryDate.get(), std::optional<QDate>(QDate(2025, 3, 31)));
        QCOMPARE(l.selectedVehicleCategory.get()->id, std::optional<qint64>(2));
        QCOMPARE(l.selectedVehicleType.get()->id, std::optional<qint64>(5));
        // The fetched variants are also offered as suggestions in the form, not just kept in the
        // shared list.
        QCOMPARE(c.variantSuggestions.size(), 2);
        QCOMPARE(l.selectedFuelType.get()->id, std::optional<qint64>(1));
        QCOMPARE(l.selectedGearType.get()->id, std::optional<qint64>(2));
        QCOMPARE(l.selectedVehicleColor.get()->id, std::optional<qint64>(3));
        QCOMPARE(l.selectedNumberPlateColor.get()->id, std::optional<qint64>(1));
        QCOMPARE(l.selectedReminderMonth.get()->id, std::optional<qint64>(6));
        // Entry 9 is the one labelled "5,000 KM", found through its label as the reminderKm() rows
        // show.
        QCOMPARE(l.selectedReminderKm.get()->id, std::optional<qint64>(9));
        QCOMPARE(o.mobile.text(), QStringLiteral("9876543210"));
        QCOMPARE(c.mobileText.get(), QStringLiteral("9876543210"));
        QCOMPARE(o.ownerName.text(), QStringLiteral("Asha Rao"));
        // The email is shown masked, with the first and last letter before the @ kept.
        QCOMPARE(o.maskedEmailController.text(), QStringLiteral("axxa@mail.com"));
        // The address is taken over as it stands, with the blanks around it.
        QCOMPARE(o.addressController.text(), QStringLiteral(" MG Road "));
        QCOMPARE(o.cityController.text(), QStringLiteral("Pune"));
        QCOMPARE(o.pincodeController.text(), QStringLiteral("411001"));
        QCOMPARE(o.birthDate.get(), std::optional<QDate>(QDate(1990, 1, 2)));
        QCOMPARE(o.mobilephone2.text(), QStringLiteral("9123456780"));
        // An extra phone row appears only when the record has a number for it, so the second is
        // visible and the third is not.
        QVERIFY(o.mobilephone2Visible.get());
        QVERIFY(!o.mobilephone3Visible.get());
        QCOMPARE(o.mobileCountry.get()->callingCode, QStringLiteral("+91"));
        QCOMPARE(o.customerGradeId.get(), qint64(4));
        // The owner in the record becomes the only customer suggestion and the selected customer
        // at once, so the form treats the vehicle as belonging to a known customer.
        QCOMPARE(c.customerSuggestions.size(), 1);
        QCOMPARE(c.selectedCustomer.get()->id, std::optional<qint64>(40));
        QVERIFY(c.isEditMode.get());
    }

    void ownerEditableFromTheAddCheck_data() {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<bool>("editable");
        QTest::newRow("1") << QByteArray(R"({"garage_vehicle_add_check":1})") << true;
        // The check also comes as text. It is trimmed and compared without regard to case, so "
        // TRUE " counts as 1.
        QTest::newRow("TRUE") << QByteArray(R"({"garage_vehicle_add_check":" TRUE "})") << true;
        QTest::newRow("0") << QByteArray(R"({"garage_vehicle_add_check":0})") << false;
        QTest::newRow("false") << QByteArray(R"({"garage_vehicle_add_check":"false"})") << false;
        // A record without the key locks the owner part, so editing has to be granted explicitly.
        QTest::newRow("absent") << QByteArray(R"({"garage_vehicle_add_check":null})") << false;
    }
    void ownerEditableFromTheAddCheck() {
        QFETCH(QByteArray, change);
        QFETCH(bool, editable);
        Fixture f;
        auto& c = f.ready();
        // Starting from the opposite value makes a load that leaves the flag alone fail in every
        // row.
        c.isOwnerEditable.set(!editable);
        load(f, c, change);
        QCOMPARE(c.isOwnerEditable.get(), editable);
    }

    void vehicleDates_data() {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<std::optional<QDate>>("purchase");
        QTest::addColumn<std::optional<QDate>>("insurance");
        // This is the date both fields hold before the load, so a row expecting it says that the
        // load left the field unchanged.
        const std::optional<QDate> kept = QDate(2000, 1, 1);
        // The day comes first: 15/08/2019 is 15 August, as 15 cannot be a month.
        QTest::newRow("purchase d/m/y")
            << QByteArray(R"({"purchase_date":"15/08/2019"})")
            << std::optional<QDate>(QDate(2019, 8, 15)) << std::optional<QDate>(QDate(2025, 3, 31));
        // With no purchase date the model year stands in as its first day, so "2019" becomes 1
        // January 2019.
        QTest::newRow("purchase absent, model year")
            << QByteArray(R"({"purchase_date":null,"model_year":"2019"})")
            << std::optional<QDate>(QDate(2019, 1, 1)) << std::optional<QDate>(QDate(2025, 3, 31));
        // A text that cannot be read as a date does not clear the field; the earlier date stays.
        QTest::newRow("unreadable texts keep the dates")
            << QByteArray(R"({"purchase_date":"soon","insurance_expiry_date":"later"})") << kept
            << kept;
        QTest::newRow("expiry d-m-y")
            << QByteArray(R"({"insurance_expiry_date":"31-03-2025"})")
            << std::optional<QDate>(QDate(2019, 8, 15)) << std::optional<QDate>(QDate(2025, 3, 31));
    }
    void vehicleDates() {
        QFETCH(QByteArray, change);
        QFETCH(std::optional<QDate>, purchase);
        QFETCH(std::optional<QDate>, insurance);
        Fixture f;
        auto& c = f.ready();
        c.purchaseDate.set(QDate(2000, 1, 1));
        c.insuranceExpiryDate.set(QDate(2000, 1, 1));
        load(f, c, change);
        QCOMPARE(c.purchaseDate.get(), purchase);
        QCOMPARE(c.insuranceExpiryDate.get(), insurance);
    }

    void reminderKm_data() {
        QTest::addColumn<QByteArray>("change");
        QTest::addColumn<qint64>("expected"); // -1: none
        QTest::newRow("5000") << QByteArray(R"({"reminder_km":5000})") << qint64(9);
        QTest::newRow("10000") << QByteArray(R"({"reminder_km":10000})") << qint64(10);
        // 7000 matches no label, so the earlier choice is cleared and not left standing for a
        // distance the vehicle does not have.
        QTest::newRow("no entry") << QByteArray(R"({"reminder_km":7000})") << qint64(-1);
        // 0 counts as no value at all, so unlike 7000 it leaves the earlier choice alone.
        QTest::newRow("0 keeps") << QByteArray(R"({"reminder_km":0})") << qint64(10);
    }
    void reminderKm() {
        QFETCH(QByteArray, change);
        QFETCH(qint64, expected);
        Fixture f;
        auto& c = f.ready();
        fillDetailMasters(f.lists());
        // Entry 10 is chosen beforehand. That makes the difference between a cleared choice (-1)
        // and a kept one (10) visible.
        f.lists().selectedReminderKm.set(f.lists().reminderKmList.get().at(1));
        load(f, c, change);
        const auto chosen = f.lists().selectedReminderKm.get();
        // No choice and a choice without an id both come out as -1.
        QCOMPARE(chosen ? chosen->id.value_or(-1) : qint64(-1), expected);
    }

    void reminderMonthByNameText() {
        Fixture f;
        auto& c = f.ready();
        fillDetailMasters(f.lists());
        // With the id removed, the entry is found through the name: "6" leads to "6 Months".
        load(f, c, R"({"reminder_month_id":null,"reminder_month_name":"6"})");
        QCOMPARE(f.lists().selectedReminderMonth.get()->id, std::optional<qint64>(6));
        // "Six" matches no entry, and the choice made by the load before it is cleared instead of
        // being carried over to this record.
        load(f, c, R"({"reminder_month_id":null,"reminder_month_name":"Six"})");
        QVERIFY(!f.lists().selectedReminderMonth.get());
    }

    // Without a phone number there is no owner to look for. The vehicle part is filled, no
    // customer is selected, and the suggestions that were there before stay as they were.
    void emptyPhoneFillsTheVehicleOnly() {
        Fixture f;
        auto& c = f.ready();
        const auto other = vehicletest::customerFromJson(R"({"id":77,"phoneno":"9000000000"})");
        c.customerSuggestions.assignAll({other});
        load(f, c, R"({"phoneno":""})");
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        QVERIFY(!c.selectedCustomer.get());
        QCOMPARE(c.customerSuggestions.size(), 1);
        QCOMPARE(c.customerSuggestions.get().constFirst().id, std::optional<qint64>(77));
        QCOMPARE(f.owner().mobile.text(), QString());
    }

    // The first four columns describe what the form holds before the load, the last two how many
    // requests the load may send. A list is reused only if it is filled and belongs to the choice
    // in the record.
    void typesAndVariantsAreFetchedOnlyWhenNeeded_data() {
        QTest::addColumn<bool>("sameCategoryChosen");
        QTest::addColumn<bool>("typesLoaded");
        QTest::addColumn<bool>("sameTypeChosen");
        QTest::addColumn<bool>("variantsLoaded");
        QTest::addColumn<int>("typeRequests");
        QTest::addColumn<int>("variantRequests");
        QTest::newRow("nothing loaded") << false << false << false << false << 1 << 1;
        // Types and variants are there, but they were not loaded for the chosen category, so both
        // are fetched again.
        QTest::newRow("another category") << false << true << false << true << 1 << 1;
        // The types can stay because the category matches. The type itself was not chosen yet, so
        // the variants cannot be trusted to belong to it and are fetched.
        QTest::newRow("same category, types there") << true << true << false << true << 0 << 1;
        QTest::newRow("same category and type, lists there")
            << true << true << true << true << 0 << 0;
        // The type matches, but an empty variant list is fetched anyway.
        QTest::newRow("same type, no variants") << true << true << true << false << 0 << 1;
    }
    void typesAndVariantsAreFetchedOnlyWhenNeeded() {
        QFETCH(bool, sameCategoryChosen);
        QFETCH(bool, typesLoaded);
        QFETCH(bool, sameTypeChosen);
        QFETCH(bool, variantsLoaded);
        QFETCH(int, typeRequests);
        QFETCH(int, variantRequests);
        Fixture f;
        auto& c = f.ready();
        auto& l = f.lists();
        fillDetailMasters(l);
        f.answer(kTypes, vehicletest::kTypesOfCategory2);
        f.answer(kVariants, vehicletest::kVariantsOfType5);
        if (typesLoaded)
            l.vehicleTypeList.assignAll({master<corvane::VehicleTypeVehicleType>(5, "Sedan")});
        // One blank variant is enough, since only whether the list has entries matters here.
        if (variantsLoaded)
            l.vehicleVariantList.assignAll({corvane::VehicleVariantVVariant{}});
        if (sameCategoryChosen)
            l.selectedVehicleCategory.set(l.vehicleCategoryList.get().constFirst());
        if (sameTypeChosen)
            l.selectedVehicleType.set(master<corvane::VehicleTypeVehicleType>(5, "Sedan"));
        load(f, c);
        QCOMPARE(f.count(kTypes), typeRequests);
        QCOMPARE(f.count(kVariants), variantRequests);
        QCOMPARE(l.selectedVehicleType.get()->id, std::optional<qint64>(5));
        // The suggestions follow the variant list whether it was just fetched or already there, so
        // skipping the request must not skip this copy.
        QCOMPARE(c.variantSuggestions.size(), l.vehicleVariantList.size());
        // The category id 2 goes out as the text "2".
        if (typeRequests == 1)
            QCOMPARE(hometest::jsonText(f.lastBody(kTypes)),
                     QByteArray(R"({"vehicle_categorie_id":"2"})"));
    }

    // A group id that is not in the list is still kept, so saving the form does not lose it, but
    // there is no name to show for it.
    void ownerGroupUnknownEmptiesTheTextAndKeepsTheId() {
        Fixture f;
        auto& c = f.ready();
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        // This is the default group the form starts with. Checking it first shows that the empty
        // text further down comes from choosing the customer.
        QCOMPARE(c.groupNameController.text(), QStringLiteral("Customer"));
        c.onCustomerSelected(vehicletest::customerFromJson(R"({"id":5,"group_name_id":99})"));
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(99));
        QCOMPARE(c.groupNameController.text(), QString());
        QVERIFY(!c.groupNameSuccess.get());
        // An unknown group clears the registration type and puts no default back.
        QVERIFY(!c.selectedRegistrationTypeId.get());
    }

    // Group 7 is the sales account and group 12 the customer group. The group decides whether the
    // registration type is hidden, whether the tax type is shown and whether a default
    // registration type is filled in.
    void ownerChoices_data() {
        QTest::addColumn<QByteArray>("customer");
        QTest::addColumn<qint64>("group");
        QTest::addColumn<qint64>("registrationType"); // -1: none
        QTest::addColumn<bool>("taxFlags");
        QTest::addColumn<QString>("taxType");
        QTest::newRow("sales account keeps its type")
            << QByteArray(R"({"group_name_id":7,"registration_type_id":3,"tax_type":"gst"})")
            << qint64(7) << qint64(3) << true << "GST";
        // The group id may come as text. A sales account without a registration type stays without
        // one, while the customer group below gets type 1. The tax type is taken from "tds" when
        // "tax_type" is missing.
        QTest::newRow("sales account without type")
            << QByteArray(R"({"group_name_id":"7","tds":"tds"})") << qint64(7) << qint64(-1) << true
            << "TDS";
        // "none" is not a tax type and gives an empty text.
        QTest::newRow("customer group, default type")
            << QByteArray(R"({"group_name_id":12,"tds":"none"})") << qint64(12) << qint64(1)
            << false << "";
        // "tax_type" is looked at first, so "tds" wins over the "gst" in the other key and is
        // stored in capitals. The tax type is set even though this group does not show it.
        QTest::newRow("tax type wins over tds")
            << QByteArray(R"({"group_name_id":12,"tax_type":"tds","tds":"gst"})") << qint64(12)
            << qint64(1) << false << "TDS";
    }
    void ownerChoices() {
        QFETCH(QByteArray, customer);
        QFETCH(qint64, group);
        QFETCH(qint64, registrationType);
        QFETCH(bool, taxFlags);
        QFETCH(QString, taxType);
        Fixture f;
        auto& c = f.ready();
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        c.onCustomerSelected(vehicletest::customerFromJson(customer));
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(group));
        QCOMPARE(c.selectedRegistrationTypeId.get().value_or(-1), registrationType);
        // Both flags share one column because they move together: the tax type takes the place of
        // the registration type.
        QCOMPARE(c.hideRegistrationType.get(), taxFlags);
        QCOMPARE(c.showTaxType.get(), taxFlags);
        QCOMPARE(c.taxType.get(), taxType);
        QVERIFY(c.defaultGroupApplied);
    }

    void ownerTextsAndMarks() {
        Fixture f;
        auto& c = f.ready();
        c.onCustomerSelected(vehicletest::customerFromJson(
            R"({"id":5,"phoneno":"9876543210","username":"Asha","email":"asha@mail.com","business_phoneno3":"9000000001","birthday_date":"1990-01-02","customer_grade_id":"x","latitude":18.5})"));
        auto& o = f.owner();
        QCOMPARE(o.selectedCustomer.get()->id, std::optional<qint64>(5));
        QCOMPARE(o.recordOwnerName.get(), QStringLiteral("Asha"));
        QCOMPARE(o.maskedEmailController.text(), QStringLiteral("axxa@mail.com"));
        // Choosing a customer raises a success mark for each field it fills, unlike loading a
        // vehicle, which must raise none. The address and the anniversary are missing from this
        // customer, so their marks stay down.
        QVERIFY(o.mobileSuccess.get());
        QVERIFY(o.emailSuccess.get());
        QVERIFY(!o.addressSuccess.get());
        QVERIFY(o.birthDateSuccess.get());
        QVERIFY(!o.anniversaryDateSuccess.get());
        QVERIFY(!o.mobilephone2Visible.get());
        // Each phone row depends on its own number, so the third can be visible while the second
        // is hidden.
        QVERIFY(o.mobilephone3Visible.get());
        // A grade that is not a number becomes 0.
        QCOMPARE(o.customerGradeId.get(), qint64(0));
        // The latitude arrives as a JSON number and is kept as text.
        QCOMPARE(o.latitude.get(), QStringLiteral("18.5"));
    }

    void loadedVehicleWithOwnerEmptiesTheTaxType() {
        Fixture f;
        auto& c = f.ready();
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        // A value is put in first so that the empty text after the load shows it was cleared and
        // not just never set.
        c.taxType.set(QStringLiteral("GST"));
        load(f, c);
        QCOMPARE(c.taxType.get(), QString());
        // The vehicle record carries no group: the form's group stays.
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(12));
        QCOMPARE(c.selectedRegistrationTypeId.get(), std::optional<qint64>(1));
    }

    void olderLoadAnsweredLastWritesNothing() {
        Fixture f;
        auto& c = f.ready();
        f.queueHeld(vehicletest::kBusinessVehicles, vehicletest::listAnswer(1, "AAA1"));
        f.queueHeld(vehicletest::kBusinessVehicles, vehicletest::listAnswer(2, "BBB2"));
        // Counts how often the populating flag goes down, because reading it at the end could not
        // show that a finished load lowered it a second time.
        int lowered = 0;
        const auto watch = c.isPopulating.listen([&lowered](const bool& on) {
            if (!on)
                ++lowered;
        });
        auto loadA = c.fetchVehicleListDetail(QStringLiteral("1"));
        QVERIFY(f.env.server.waitForHeld(1));
        // The second load starts while the first is still waiting for its answer. From here on the
        // first one is outdated, whatever it brings back.
        auto loadB = c.fetchVehicleListDetail(QStringLiteral("2"));
        QVERIFY(f.env.server.waitForHeld(2));
        // The newest answer is released first, so the loads finish in the opposite order to their
        // start.
        QVERIFY(f.env.server.releaseNewestHeld(QStringLiteral("/api/") +
                                               vehicletest::kBusinessVehicles));
        testsupport::runTask(std::move(loadB));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("BBB2"));
        QVERIFY(!c.isPopulating.get());
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(loadA));
        // The late answer for vehicle 1 must not reach the form or either list, or the user would
        // be editing a vehicle other than the one opened last.
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("BBB2"));
        QCOMPARE(c.vehicleList.get().constFirst().id, std::optional<qint64>(2));
        QCOMPARE(f.lists().vehicleList.get().constFirst().id, std::optional<qint64>(2));
        // Only the second load lowers the flag. If the outdated one did so too, it could end the
        // populating state of a load that is still running.
        QCOMPARE(lowered, 1);
    }

    void resetDuringALoadEndsItsWrites() {
        Fixture f;
        auto& c = f.ready();
        f.queueHeld(vehicletest::kBusinessVehicles, vehicletest::listAnswer(1, "AAA1"));
        auto load = c.fetchVehicleListDetail(QStringLiteral("1"));
        QVERIFY(f.env.server.waitForHeld(1));
        // The reset drops the flags at once and does not wait for the open request, which would
        // otherwise keep the form in its populating state until the server answers.
        c.resetForm();
        QVERIFY(!c.isPopulating.get());
        QVERIFY(!f.owner().isAutoFilling.get());
        // The listeners work again after the reset.
        c.vehicleNumberController.setText(QStringLiteral("AB"));
        // "AB" is no acceptable vehicle number, so the error mark proves that the listener ran on
        // typed text.
        QVERIFY(c.vehicleNumberError.get());
        // The field is emptied again so that anything the late answer wrote would show up in the
        // check below.
        c.vehicleNumberController.clear();
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(load));
        QCOMPARE(c.vehicleNumberController.text(), QString());
        QVERIFY(c.vehicleList.isEmpty());
        // The late answer must not bring edit mode back either, or the cleared form would save
        // over vehicle 1 instead of adding a new one.
        QVERIFY(!c.isEditMode.get());
        QVERIFY(!c.isPopulating.get());
    }
};

VELKORA_TEST(VehicleDetailTest)

#include "tst_vehicle_detail.moc"
