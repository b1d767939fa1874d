/*
 * Drives the vehicle form's controller against a fake server and checks what it sends, what it
 * tells the user and what state it leaves behind. The helpers at the top fill the form, either
 * minimally, completely or for one named validation case, and the tests then run form checks,
 * registrations, updates, deletions and owner searches on it. Controller calls return tasks that
 * testsupport::runTask finishes; tests about overlapping work hold the server's answer back, act
 * while it is pending, then release it and run the tasks. Results are read from the recorded
 * requests, the window's toast and the controller's observable fields.
 */
#include "support/lost_answer_rows.h"
#include "support/test_registry.h"

#include "vehicle_fixture.h"
#include "vehicle_lists.h"

#include "corvane/api/save_guard.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/config/app_config.h"
#include "support/refused_port.h"

#include <QTest>

using vehicletest::Fixture;
using vehicletest::GenericVehicleController;
using vehicletest::kCustomers;
using vehicletest::master;

namespace {

// Endpoint names without the "/api/" prefix. The fixture helpers take them as they are, while
// calls made directly on f.env.server need the prefix put in front.
const QString kRegister = QStringLiteral("vehicle_registration");
const QString kUpdate = QStringLiteral("vehicle_reg_update");
const QString kDelete = QStringLiteral("garage_vehicle_delete");

// Sets only the id, phone number and a name made from the id, so owner(5, ...) is called "Owner
// 5". Matching in these tests therefore rests on the id and the phone number.
corvane::CustomerListData owner(qint64 id, const QString& phone) {
    corvane::CustomerListData one;
    one.id = id;
    one.phoneno = phone;
    one.username = QStringLiteral("Owner %1").arg(id);
    return one;
}

// The smallest form that passes: a vehicle number and name, no owner.
void fillVehicle(GenericVehicleController& c) {
    c.vehicleNumberController.setText(QStringLiteral("MH12AB1234"));
    c.vehicleNameController.setText(QStringLiteral("Swift"));
}

// A form with every field the body carries.
void fillEverything(Fixture& f) {
    // Several texts carry stray spaces on purpose, and kFullBody records which of them survive.
    // The mobile " 9876543210" stays as typed under mobile_number but is trimmed under
    // business_phoneno; the owner name keeps its trailing space, while the address loses both of
    // its own.
    auto& c = *f.c;
    auto& o = f.owner();
    auto& l = f.lists();
    // Runs to its end before any field is set, so the country behind the "+91" codes in the
    // expected body is there.
    testsupport::runTask(c.ensureIndiaCountry());
    o.mobile.setText(QStringLiteral(" 9876543210"));
    o.mobilephone2.setText(QStringLiteral("9123456780 "));
    o.ownerName.setText(QStringLiteral("Asha Rao "));
    o.email.setText(QStringLiteral("asha@mail.com"));
    c.vehicleNumberController.setText(QStringLiteral("MH12AB1234"));
    // The body is expected to hold just "Sedan": the part from the dash on, and the space before
    // it, are not sent as the name.
    c.vehicleNameController.setText(QStringLiteral("Sedan - LX"));
    c.brandController.setText(QStringLiteral("Maruti"));
    c.variantController.setText(QStringLiteral("VXI"));
    // For the choices from here to the plate colour the body carries the id as a string, not the
    // label: category 2, "Car", becomes "2".
    l.selectedVehicleCategory.set(master<corvane::VehicleCategoryVehicleCategory>(2, "Car"));
    l.selectedVehicleType.set(master<corvane::VehicleTypeVehicleType>(5, "Sedan"));
    l.selectedFuelType.set(master<corvane::FuelTypeFuelType>(1, "Petrol"));
    l.selectedGearType.set(master<corvane::GearTypeGearType>(2, "Manual"));
    l.selectedVehicleColor.set(master<corvane::VehicleColorVehicleColor>(3, "Red"));
    l.selectedNumberPlateColor.set(
        master<corvane::NumberPlateColorListNumberPlateColor>(1, "White"));
    c.chassisNumberController.setText(QStringLiteral("CH1"));
    c.engineNumberController.setText(QStringLiteral("EN1"));
    c.purchaseDate.set(QDate(2024, 3, 5));
    c.policyNumberController.setText(QStringLiteral("POL9"));
    c.insuranceExpiryDate.set(QDate(2025, 3, 31));
    c.pucExpiryDate.set(QDate(2025, 4, 30));
    // The odd one out among the choices: the body takes the kilometres from the label, so "10,000
    // KM" with id 10 is sent as "10000". The reminder month below goes by its id, "6".
    l.selectedReminderKm.set(master<corvane::ReminderKmListReminderKm>(10, "10,000 KM"));
    l.selectedReminderMonth.set(master<corvane::RemindermonthListReminderMonth>(6, "6 Months"));
    o.addressController.setText(QStringLiteral(" MG Road "));
    o.locationController.setText(QStringLiteral("Pune"));
    // City, state and country are set through their observable values here, whereas applyCase
    // types them into the text controllers.
    o.city.set(QStringLiteral("Pune"));
    o.state.set(QStringLiteral("Maharashtra"));
    o.country.set(QStringLiteral("India"));
    o.latitude.set(QStringLiteral("18.5"));
    o.longitude.set(QStringLiteral("73.8"));
    o.pincodeController.setText(QStringLiteral("411001"));
    o.birthDate.set(QDate(1990, 1, 2));
    o.anniversaryDate.set(QDate(2015, 5, 20));
    o.companyNameController.setText(QStringLiteral("Rao Traders"));
    o.panController.setText(QStringLiteral("ABCDE1234F"));
    o.aadhaarController.setText(QStringLiteral("123456789012"));
    o.gstController.setText(QStringLiteral("27ABCDE1234F1Z5"));
    o.customerGradeId.set(4);
    // Group 12 is also the one that nextVehicleOfTheSameOwner gets back as the default, so this
    // line alone does not prove that a chosen group is sent.
    c.selectedGroupId.set(12);
    c.selectedRegistrationTypeId.set(1);
    c.taxType.set(QStringLiteral("GST"));
}

// Compared as one text, so key order and spacing count as well as values. Every value is a string,
// ids included. The purchase, insurance and PUC dates carry a midnight time, while birthday and
// anniversary are plain dates. The unused third phone stays in as an empty string, because this is
// the body before empty texts are dropped for sending.
const QByteArray kFullBody =
    R"({"vehicle_id":"11","customer_id":"40","countryCode":"+91","mobile_number":" 9876543210",)"
    R"("business_countrycode":"+91","business_phoneno":"9876543210",)"
    R"("business_countrycode2":"+91","business_phoneno2":"9123456780",)"
    R"("business_countrycode3":"+91","business_phoneno3":"","name":"Asha Rao ",)"
    R"("email":"asha@mail.com","vehicle_number":"MH12AB1234","vehicle_name":"Sedan",)"
    R"("company_brand":"Maruti","vehicle_variant":"VXI","vehicle_category":"2","vehicle_type":"5",)"
    R"("fuel_type":"1","gear_type":"2","vehicle_color":"3","number_plate_color_id":"1",)"
    R"("chassis_no":"CH1","engine_no":"EN1","purchase_date":"2024-03-05T00:00:00.000",)"
    R"("policy_no":"POL9","insurance_expiry_date":"2025-03-31T00:00:00.000",)"
    R"("puc_expiry_date":"2025-04-30T00:00:00.000","reminder_km":"10000","reminder_month_id":"6",)"
    R"("address":"MG Road","location":"Pune","city":"Pune","state":"Maharashtra",)"
    R"("country":"India","latitude":"18.5","longitude":"73.8","pin_code":"411001",)"
    R"("birthday_date":"1990-01-02","anniversary_date":"2015-05-20",)"
    R"("company_name":"Rao Traders","pan_number":"ABCDE1234F","aadhar_number":"123456789012",)"
    R"("gst_number":"27ABCDE1234F1Z5","customer_grade_id":"4","customer_group":"12",)"
    R"("registration_type_id":"1","tax_type":"GST"})";

// One case of the form check, applied to a form holding a vehicle number and name.
void applyCase(Fixture& f, const QString& name) {
    // A name that matches no branch leaves the form as it was. The "empty owner" rows rely on
    // that, but a misspelt name would also pass through here silently and test the plain form.
    // Cases add to what is already filled in, so validationMarks can apply several in a row.
    auto& c = *f.c;
    auto& o = f.owner();
    // Gives an owner that passes by itself, so a case can then spoil one single field and be sure
    // which check answers.
    const auto withOwner = [&] {
        o.mobile.setText(QStringLiteral("9876543210"));
        o.ownerName.setText(QStringLiteral("Asha Rao"));
    };
    if (name == QLatin1String("listed owners, none picked")) {
        withOwner();
        // Owner 5 has exactly the typed mobile, yet with two owners listed nobody is picked
        // automatically. When a customer is required, the check must fail here.
        c.customerSuggestions.assignAll({owner(5, "9876543210"), owner(6, "9876543211")});
    } else if (name == QLatin1String("one listed owner ending with the mobile")) {
        withOwner();
        // With a single listed owner whose number ends with the mobile, the check picks that owner
        // itself and passes.
        c.customerSuggestions.assignAll({owner(5, "9876543210")});
    } else if (name == QLatin1String("listed owner with another number")) {
        withOwner();
        c.customerSuggestions.assignAll({owner(5, "9000000000")});
    } else if (name == QLatin1String("mobile too short")) {
        withOwner();
        o.mobile.setText(QStringLiteral("98765"));
    } else if (name == QLatin1String("owner name of 2")) {
        withOwner();
        o.ownerName.setText(QStringLiteral("As"));
    } else if (name == QLatin1String("number of 2")) {
        c.vehicleNumberController.setText(QStringLiteral("AB"));
    } else if (name == QLatin1String("number of 3")) {
        c.vehicleNumberController.setText(QStringLiteral("AB1"));
    } else if (name == QLatin1String("no vehicle name")) {
        // A single space rather than an empty text, so the check has to treat a blank name as
        // missing.
        c.vehicleNameController.setText(QStringLiteral(" "));
    } else if (name == QLatin1String("e-mail")) {
        o.email.setText(QStringLiteral("asha@mail"));
    } else if (name == QLatin1String("pincode of 5")) {
        o.pincodeController.setText(QStringLiteral("41100"));
    } else if (name == QLatin1String("pincode with a letter")) {
        o.pincodeController.setText(QStringLiteral("41100a"));
    } else if (name == QLatin1String("phone 2")) {
        o.mobilephone2.setText(QStringLiteral("12345"));
    } else if (name == QLatin1String("phone 3")) {
        o.mobilephone3.setText(QStringLiteral("12345"));
    } else if (name == QLatin1String("GSTIN without PAN")) {
        // Everything else that goes with a GSTIN is filled in, which leaves the PAN as the one
        // thing missing.
        o.gstController.setText(QStringLiteral("27ABCDE1234F1Z5"));
        o.stateController.setText(QStringLiteral("Maharashtra"));
        o.cityController.setText(QStringLiteral("Pune"));
        o.countryController.setText(QStringLiteral("India"));
        o.pincodeController.setText(QStringLiteral("411001"));
        o.companyNameController.setText(QStringLiteral("Rao Traders"));
    } else if (name == QLatin1String("PAN malformed")) {
        o.panController.setText(QStringLiteral("ABCDE12345"));
    } else if (name == QLatin1String("aadhaar of 11")) {
        o.aadhaarController.setText(QStringLiteral("12345678901"));
    } else if (name == QLatin1String("aadhaar with a letter")) {
        o.aadhaarController.setText(QStringLiteral("12345678901a"));
    } else if (name == QLatin1String("no registration type")) {
        c.selectedRegistrationTypeId.set(std::nullopt);
    } else if (name == QLatin1String("sales account without type")) {
        // The group list is filled before the tap, as it would be on screen. The case does not
        // touch the registration type itself; whatever changes in the form comes from the tap.
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        c.onGroupNameSuggestionTap(vehicletest::group(7, QStringLiteral("Sales Account")));
    } else if (name == QLatin1String("type 3 without company")) {
        c.selectedRegistrationTypeId.set(3);
        // The company check has to hold even while the identity section is hidden. The address is
        // complete here, so what is missing is the company name and the GSTIN.
        o.hideIdentitySection.set(true);
        o.cityController.setText(QStringLiteral("Pune"));
        o.stateController.setText(QStringLiteral("Maharashtra"));
        o.countryController.setText(QStringLiteral("India"));
        o.pincodeController.setText(QStringLiteral("411001"));
    } else if (name == QLatin1String("type 3 without GSTIN")) {
        // Only the company name is given. The address is missing along with the GSTIN, and the
        // same combined message covers all of it.
        c.selectedRegistrationTypeId.set(3);
        o.companyNameController.setText(QStringLiteral("Rao Traders"));
    }
}

} // namespace

// Qt Test runs each private slot as a test and feeds it the rows of the slot with the same name
// plus "_data". Every test builds its own Fixture, so controller and server state do not carry
// over; SaveGuard is reset separately because its state is not part of the fixture. As the
// Q_OBJECT class sits in a .cpp file, the .moc include at the end is needed for it to link.
class VehicleSaveTest : public QObject {
    Q_OBJECT

private slots:
    void validateFields_data() {
        // This is the case handed to applyCase, kept apart from the row's label because one case
        // can serve two rows: "listed owners, none picked" fails when a customer is required and
        // passes when not.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("requireCustomer");
        QTest::addColumn<bool>("valid");
        // An empty message means that no toast may appear. One ending in ": " is compared as a
        // prefix, any other must match in full.
        QTest::addColumn<QString>("message");
        const QString regular = QStringLiteral(
            "Company/Party, City, State, Country, Pincode and GST are compulsory for "
            "REGISTERED-REGULAR");
        // An untouched owner part is fine as long as no customer is required. Once a mobile or
        // name is entered it has to be valid, as the short mobile and two-letter name rows show
        // with the same flag off.
        QTest::newRow("empty owner") << "empty owner" << false << true << "";
        QTest::newRow("empty owner, required")
            << "empty owner" << true << false
            << "Please enter a valid mobile number (at least 10 digits)";
        QTest::newRow("listed owners, none picked") << "listed owners, none picked" << true << false
                                                    << "Please select a customer from the list";
        QTest::newRow("listed owners, not required")
            << "listed owners, none picked" << false << true << "";
        QTest::newRow("one listed owner ending with the mobile")
            << "one listed owner ending with the mobile" << true << true << "";
        QTest::newRow("listed owner with another number")
            << "listed owner with another number" << true << false
            << "Please select a customer from the list";
        QTest::newRow("mobile too short")
            << "mobile too short" << false << false
            << "Please enter a valid mobile number (at least 10 digits)";
        QTest::newRow("owner name of 2") << "owner name of 2" << false << false
                                         << "Please enter owner name (at least 3 characters)";
        QTest::newRow("number of 2")
            << "number of 2" << false << false << "Please enter a valid Vehicle Number";
        // The lower bound of the number check: "AB" is refused one row up, "AB1" passes.
        QTest::newRow("number of 3") << "number of 3" << false << true << "";
        QTest::newRow("no vehicle name")
            << "no vehicle name" << false << false << "Please enter Vehicle Name";
        QTest::newRow("e-mail") << "e-mail" << false << false
                                << "Please enter a valid email address";
        QTest::newRow("pincode of 5")
            << "pincode of 5" << false << false << "Please enter a valid 6-digit Pincode";
        QTest::newRow("pincode with a letter")
            << "pincode with a letter" << false << false << "Please enter a valid 6-digit Pincode";
        // The text after the prefix comes from the phone check and is left open here.
        QTest::newRow("phone 2") << "phone 2" << false << false << "Phone 2: ";
        QTest::newRow("phone 3") << "phone 3" << false << false << "Phone 3: ";
        // The one failing row without a toast. The refusal shows only in the PAN field's error
        // mark, which validationMarks looks at.
        QTest::newRow("GSTIN without PAN") << "GSTIN without PAN" << false << false << "";
        QTest::newRow("PAN malformed")
            << "PAN malformed" << false << false << "Please enter a valid PAN Number";
        QTest::newRow("aadhaar of 11")
            << "aadhaar of 11" << false << false << "Please enter a valid 12-digit Aadhar Number";
        QTest::newRow("aadhaar with a letter") << "aadhaar with a letter" << false << false
                                               << "Please enter a valid 12-digit Aadhar Number";
        QTest::newRow("no registration type")
            << "no registration type" << false << false << "Please select Registration Type";
        // Valid although no registration type is asked for: the sales account group lifts the rule
        // that the row above enforces.
        QTest::newRow("sales account without type")
            << "sales account without type" << false << true << "";
        QTest::newRow("type 3 without company")
            << "type 3 without company" << false << false << regular;
        QTest::newRow("type 3 without GSTIN")
            << "type 3 without GSTIN" << false << false << regular;
    }
    void validateFields() {
        QFETCH(QString, name);
        QFETCH(bool, requireCustomer);
        QFETCH(bool, valid);
        QFETCH(QString, message);
        Fixture f;
        auto& c = f.ready();
        testsupport::runTask(c.ensureIndiaCountry());
        // The minimal form comes first, since several cases overwrite one of its two fields to
        // break it.
        fillVehicle(c);
        applyCase(f, name);
        QCOMPARE(c.validateFields(requireCustomer), valid);
        // Marks are switched on and typing counts as finished after every check, passed or failed.
        QVERIFY(c.showValidation.get());
        QVERIFY(!c.vehicleNumberTyping.get());
        const QString toast = f.window->toast();
        // Prefix rows go through QVERIFY2 so that a failure prints the real toast, which QCOMPARE
        // would do by itself.
        if (message.endsWith(QLatin1String(": ")))
            QVERIFY2(toast.startsWith(message), qPrintable(toast));
        else
            QCOMPARE(toast, message);
    }

    // Runs three checks on one form without rebuilding it, so marks have to be worked out afresh
    // each time and not just added to the earlier ones.
    void validationMarks() {
        Fixture f;
        auto& c = f.ready();
        auto& o = f.owner();
        testsupport::runTask(c.ensureIndiaCountry());

        fillVehicle(c);
        applyCase(f, QStringLiteral("one listed owner ending with the mobile"));
        QVERIFY(c.validateFields(true));
        // The test never sets a customer, so id 5 can only come from the check having picked the
        // single listed owner.
        QCOMPARE(c.selectedCustomer.get()->id, std::optional<qint64>(5));
        QVERIFY(o.mobileSuccess.get());
        QVERIFY(c.vehicleNumberSuccess.get());
        QVERIFY(c.registrationTypeSuccess.get());

        applyCase(f, QStringLiteral("GSTIN without PAN"));
        QVERIFY(!c.validateFields());
        QVERIFY(o.panError.get());
        QVERIFY(!o.panSuccess.get());

        // Removes the GSTIN left by the previous case, so the next failure is about the
        // registration type's required fields.
        o.gstController.clear();
        applyCase(f, QStringLiteral("type 3 without company"));
        // The company name is still there from the GSTIN case, and the city was just filled by
        // this one. Both are emptied after applyCase, otherwise they would be put back. The state
        // stays filled, which is why its error mark must be off.
        o.companyNameController.clear();
        o.cityController.clear();
        QVERIFY(!c.validateFields());
        QVERIFY(o.companyNameError.get());
        QVERIFY(o.cityError.get());
        QVERIFY(!o.stateError.get());
        QVERIFY(c.showValidation.get());
    }

    void fullBody() {
        Fixture f;
        auto& c = f.ready();
        fillEverything(f);
        // The arguments are the customer id and then the vehicle id, the reverse of their order in
        // the body. Distinct values, 40 and 11, make a swap show up.
        QCOMPARE(hometest::jsonText(c.registrationBody(QStringLiteral("40"), QStringLiteral("11"))),
                 kFullBody);
    }

    void bodyWithoutChoices() {
        Fixture f;
        // The argument is the answer to the registration types request. With status 0 no types are
        // loaded, so no default type can slip into the body.
        auto& c = f.ready(R"({"status":0})");
        fillVehicle(c);
        // A dash with nothing after it is cut off like "Sedan - LX" is, leaving "Swift".
        c.vehicleNameController.setText(QStringLiteral("Swift-"));
        // A label without digits gives an empty reminder_km. The id 9 must not take its place.
        f.lists().selectedReminderKm.set(master<corvane::ReminderKmListReminderKm>(9, "no km"));
        const auto body = c.registrationBody(QString(), QString());
        // These four keys are left out altogether when nothing is chosen, unlike texts and dates,
        // which stay in the body as empty strings.
        for (const char* key :
             {"customer_grade_id", "customer_group", "registration_type_id", "tax_type"})
            QVERIFY2(!body.contains(key), key);
        QCOMPARE(body.at("vehicle_name").as_string(), "Swift");
        QCOMPARE(body.at("reminder_km").as_string(), "");
        QCOMPARE(body.at("purchase_date").as_string(), "");

        // Empty texts never reach the server (the country is India by default).
        f.answer(kRegister, R"({"status":1})");
        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        QCOMPARE(hometest::keysOf(f.env.requestsTo(kRegister).constLast()),
                 QStringList({"countryCode", "business_countrycode", "business_countrycode2",
                              "business_countrycode3", "vehicle_number", "vehicle_name"}));
    }

    // Six kinds of answer for both ways of saving make twelve rows. The "saved" column stands for
    // the whole success path: the form is emptied and edit mode ends.
    void saveOutcomes_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("saved");
        for (const bool edit : {false, true}) {
            const char* kind = edit ? "update" : "register";
            // Used when the server sends no message of its own; failures build on it, for example
            // "Vehicle Registered failed".
            const QString base = edit ? QStringLiteral("Vehicle Registered Updated")
                                      : QStringLiteral("Vehicle Registered");
            QTest::addRow("%s: accepted with message", kind)
                << edit << 200 << QByteArray(R"({"status":1,"message":"Vehicle saved"})")
                << "Vehicle saved" << true;
            QTest::addRow("%s: accepted", kind)
                << edit << 200 << QByteArray(R"({"status":1})") << base << true;
            QTest::addRow("%s: refused with message", kind)
                << edit << 200 << QByteArray(R"({"status":0,"message":"Duplicate number"})")
                << "Duplicate number" << false;
            QTest::addRow("%s: refused", kind) << edit << 200 << QByteArray(R"({"status":0})")
                                               << base + QStringLiteral(" failed") << false;
            // On an HTTP error the body's "boom" is ignored and the toast ends with the status
            // text instead.
            QTest::addRow("%s: http 500", kind)
                << edit << 500 << QByteArray(R"({"status":0,"message":"boom"})")
                << base + QStringLiteral(" failed: Internal Server Error") << false;
            // Only the start of the toast is fixed, because the rest depends on the parser's error
            // text.
            QTest::addRow("%s: not json", kind)
                << edit << 200 << QByteArray("<html>") << "An error occurred: " << false;
        }
    }
    void saveOutcomes() {
        QFETCH(bool, edit);
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(bool, saved);
        Fixture f;
        auto& c = f.ready();
        fillVehicle(c);
        // Set by hand, so that the later check can tell whether a successful update switches it
        // off.
        c.isEditMode.set(edit);
        const QString endpoint = edit ? kUpdate : kRegister;
        f.env.server.setAnswer(
            QStringLiteral("/api/") + endpoint,
            testsupport::FakeAnswer::raw(answer, "application/json", httpStatus));
        // Declared before the listener that writes to it, so it is destroyed after it.
        QList<bool> busy;
        const auto watch = c.isLoading.listen([&busy](const bool& on) { busy.append(on); });
        // The two calls take the ids in opposite order: the update wants vehicle then customer,
        // the registration customer then vehicle. Both must give the same body, vehicle 11 and
        // customer 40.
        if (edit)
            testsupport::runTask(
                c.editVehicleRegistration(QStringLiteral("11"), QStringLiteral("40")));
        else
            testsupport::runTask(c.vehicleRegistration(QStringLiteral("40"), QStringLiteral("11")));
        QCOMPARE(f.count(endpoint), 1);
        const auto body = f.lastBody(endpoint);
        QCOMPARE(body.at("vehicle_id").as_string(), "11");
        QCOMPARE(body.at("customer_id").as_string(), "40");
        QVERIFY2(f.window->toast().startsWith(toast), qPrintable(f.window->toast()));
        // The typed number is gone exactly when the save succeeded; after any refusal the user can
        // correct and press again.
        QCOMPARE(c.vehicleNumberController.text().isEmpty(), saved);
        QCOMPARE(c.isEditMode.get(), edit && !saved);
        QVERIFY(!c.isLoading.get());
        // The busy state goes on once and off once, without flickering between the steps of a
        // save.
        QCOMPARE(busy, QList<bool>({true, false}));
    }

    // A registration whose answer never came is not called failed: the vehicle list is asked
    // for the number before and after. Found (a vehicle of it not listed before): the save's
    // own success. Nothing: the form keeps what was typed and the next press sends once more.
    // No check possible: the next press checks again and sends nothing (saves sent 1, 2, 1).
    void aLostRegistrationIsChecked_data() { testsupport::addLostAnswerRows(); }
    void aLostRegistrationIsChecked() {
        QFETCH(QString, fault);
        QFETCH(QString, check);
        // The guard keeps its state outside the controller, so it would carry over from row to
        // row. Resetting at the start also covers rows that left the function before the reset at
        // the end.
        corvane::SaveGuard::reset();
        Fixture f;
        auto& c = f.ready();
        fillVehicle(c);
        const QString path = QStringLiteral("/api/") + kRegister;
        const auto saved = testsupport::FakeAnswer::json(R"({"status":1,"message":"Saved"})");
        // The queued answer is used up by the first registration; the standing one set next serves
        // later ones. So a second request, if sent, succeeds with "Saved".
        f.env.server.queueAnswer(path, fault == QLatin1String("cut body") ? saved.cutShortInstead()
                                                                          : saved.droppedInstead());
        f.env.server.setAnswer(path, saved);
        const QString list = QStringLiteral("/api/") + vehicletest::kBusinessVehicles;
        // The listed number has one digit more than the typed one, MH12AB12345 against MH12AB1234.
        // It must not pass for a match, so the comparison has to cover the whole number.
        const QByteArray before =
            R"({"status":1,"data":[{"id":3,"vehicle_number":"MH12AB12345"}]})";
        // Queued, so it answers only the question asked before the save. What is set below answers
        // those that follow.
        f.env.server.queueAnswer(list, testsupport::FakeAnswer::json(before));
        // The new entry is written "mh 12 ab 1234", which equals the typed MH12AB1234 once case
        // and spaces are ignored. Id 3 was listed before and proves nothing.
        if (check == QLatin1String("found"))
            f.answer(vehicletest::kBusinessVehicles,
                     R"({"status":1,"data":[{"id":9,"vehicle_number":"mh 12 ab 1234"},)"
                     R"({"id":3,"vehicle_number":"MH12AB12345"}]})");
        else if (check == QLatin1String("nothing"))
            f.answer(vehicletest::kBusinessVehicles, before);
        else
            f.env.server.setAnswer(
                list, testsupport::FakeAnswer::raw("<html>down</html>", "text/html", 500));
        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        QCOMPARE(f.count(kRegister), 1);
        if (check == QLatin1String("found")) {
            // The default success text, not the server's "Saved", since that message was lost with
            // the answer.
            QCOMPARE(f.window->toast(), QStringLiteral("Vehicle Registered"));
            QCOMPARE(c.vehicleNumberController.text(), QString());
            return;
        }
        QCOMPARE(f.window->toast(), check == QLatin1String("nothing")
                                        ? corvane::SaveGuard::kNotStored
                                        : corvane::SaveGuard::kUnconfirmed);
        // Both remaining outcomes keep the form, otherwise the second press would have nothing to
        // send.
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        QVERIFY(!c.isLoading.get());

        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        // After "nothing" the vehicle is known not to be stored, so sending again cannot create it
        // twice: count 2. While the check keeps failing, the count stays 1.
        QCOMPARE(f.count(kRegister), check == QLatin1String("nothing") ? 2 : 1);
        if (check == QLatin1String("nothing")) {
            QCOMPARE(f.window->toast(), QStringLiteral("Saved"));
        } else {
            QCOMPARE(f.window->toast(), corvane::SaveGuard::kUnconfirmed);
            QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        }
        corvane::SaveGuard::reset();
    }

    // A connection refused outright is reported as a plain error, not as an unconfirmed save,
    // because the request never reached a server.
    void refusedConnection() {
        Fixture f;
        auto& c = f.ready();
        fillVehicle(c);
        testsupport::RefusedPort port;
        // Put in place after f.ready(), which still needs the fake server for its own requests. It
        // is declared after the port, so the addresses are restored before the port object goes
        // away.
        const platform::config::AppConfig::ScopedOverride refused{port.baseUrl(), port.baseUrl()};
        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        QVERIFY2(f.window->toast().startsWith(QStringLiteral("An error occurred: ")),
                 qPrintable(f.window->toast()));
        QCOMPARE(c.vehicleNumberController.text(), QStringLiteral("MH12AB1234"));
        QVERIFY(!c.isLoading.get());
    }

    void failedCheckSendsNothing() {
        Fixture f;
        auto& c = f.ready();
        // The form is still empty. No owner is fine here, so the vehicle number is the first thing
        // the check complains about.
        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        QCOMPARE(f.count(kRegister), 0);
        QVERIFY(!c.isLoading.get());
        QCOMPARE(f.window->toast(), QStringLiteral("Please enter a valid Vehicle Number"));
        // The guard is down again: the next press is checked again.
        fillVehicle(c);
        f.answer(kRegister, R"({"status":1})");
        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        QCOMPARE(f.count(kRegister), 1);
    }

    void homeRefreshFailingAfterSuccessChangesNothing() {
        Fixture f;
        auto& c = f.ready();
        // Puts a home controller in the registry, so that a successful save has a home screen to
        // refresh.
        auto home = platform::state::Registry::instance().put<corvane::GarageEmpHomeController>(
            [] { return std::make_shared<corvane::GarageEmpHomeController>(); });
        fillVehicle(c);
        f.answer(kRegister, R"({"status":1,"message":"Vehicle saved"})");
        // The same endpoint also serves the look at the vehicle list around a save. Its failure
        // must neither stop the registration nor replace its toast, and this is why the count
        // below is only a lower bound.
        f.answer(vehicletest::kBusinessVehicles, R"({"status":0})", 500);
        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        QVERIFY(f.count(vehicletest::kBusinessVehicles) >= 1);
        QCOMPARE(f.window->toast(), QStringLiteral("Vehicle saved"));
        QCOMPARE(c.vehicleNumberController.text(), QString());
        QVERIFY(!c.isLoading.get());
    }

    void doubleSaveSendsOnce() {
        Fixture f;
        auto& c = f.ready();
        fillVehicle(c);
        // Holding the answer keeps the first save pending while the other two calls are made; with
        // an immediate answer they might count as new presses.
        f.queueHeld(kRegister, R"({"status":1})");
        auto first = c.vehicleRegistration(QString(), QString());
        auto second = c.vehicleRegistration(QString(), QString());
        // Register and update share one guard, so an update started during a registration is
        // dropped as well.
        auto third = c.editVehicleRegistration(QString(), QString());
        // The request arrives before any runTask call, so the test relies on tasks starting when
        // they are called.
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(c.isLoading.get());
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(first));
        // The dropped calls still return tasks that must come to an end, not wait forever.
        testsupport::runTask(std::move(second));
        testsupport::runTask(std::move(third));
        QCOMPARE(f.count(kRegister), 1);
        QCOMPARE(f.count(kUpdate), 0);
        QVERIFY(!c.isLoading.get());
    }

    void registrationTypesLoadedAtSave_data() {
        QTest::addColumn<bool>("answeredAtSave");
        QTest::newRow("answered at save") << true;
        QTest::newRow("failing twice") << false;
    }
    void registrationTypesLoadedAtSave() {
        // A list of types that failed to load is asked for again at save time. If that fails too,
        // the save goes ahead without a type instead of being blocked.
        QFETCH(bool, answeredAtSave);
        Fixture f;
        auto& c = f.ready(R"({"status":0})");
        QVERIFY(c.registrationTypes.isEmpty());
        if (answeredAtSave)
            f.answer(vehicletest::kRegistrationTypes, vehicletest::kTypesAnswer);
        fillVehicle(c);
        f.answer(kRegister, R"({"status":1})");
        testsupport::runTask(c.vehicleRegistration(QString(), QString()));
        // One request while the form got ready and one from the save.
        QCOMPARE(f.count(vehicletest::kRegistrationTypes), 2);
        QCOMPARE(f.count(kRegister), 1);
        const auto body = f.lastBody(kRegister);
        if (answeredAtSave)
            QCOMPARE(body.at("registration_type_id").as_string(), "1");
        else
            QVERIFY(!body.contains("registration_type_id"));
    }

    void deleteOutcomes_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("reloads");
        QTest::newRow("accepted with message")
            << 200 << QByteArray(R"({"status":1,"message":"Gone"})") << "Gone" << true;
        QTest::newRow("accepted") << 200 << QByteArray(R"({"status":1})")
                                  << "Vehicle deleted successfully" << true;
        QTest::newRow("refused") << 200 << QByteArray(R"({"status":0})")
                                 << "Something went wrong. Please try again." << false;
        // The body claims status 1, but the HTTP error decides and nothing is reloaded.
        QTest::newRow("http 500") << 500 << QByteArray(R"({"status":1})")
                                  << "Failed to delete vehicle" << false;
        QTest::newRow("not json") << 200 << QByteArray("<html>")
                                  << "An error occurred while deleting the vehicle" << false;
    }
    void deleteOutcomes() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, answer);
        QFETCH(QString, toast);
        QFETCH(bool, reloads);
        Fixture f;
        auto& c = f.ready();
        // Gives the reload an owner to ask for: after a successful deletion the list is requested
        // with customer_id "40".
        f.owner().selectedCustomer.set(owner(40, "9876543210"));
        f.env.server.setAnswer(
            QStringLiteral("/api/") + kDelete,
            testsupport::FakeAnswer::raw(answer, "application/json", httpStatus));
        f.answer(vehicletest::kBusinessVehicles, R"({"status":1,"vehicle":[]})");
        testsupport::runTask(c.deleteVehicle(nullptr, QStringLiteral("11")));
        // The whole body is compared, so the deletion sends the vehicle id and nothing else.
        QCOMPARE(hometest::jsonText(f.lastBody(kDelete)), QByteArray(R"({"vehicle_id":"11"})"));
        QCOMPARE(f.window->toast(), toast);
        QCOMPARE(f.count(vehicletest::kBusinessVehicles), reloads ? 1 : 0);
        if (reloads)
            QCOMPARE(f.lastBody(vehicletest::kBusinessVehicles).at("customer_id").as_string(),
                     "40");
        QVERIFY(!c.isLoading.get());
    }

    // With no customer picked the reload falls back to the typed mobile as a search text, and
    // without a mobile there is no reload at all, since there is no owner to ask about.
    void deleteReloadsByMobileOrNothing() {
        Fixture f;
        auto& c = f.ready();
        f.answer(kDelete, R"({"status":1})");
        f.answer(vehicletest::kBusinessVehicles, R"({"status":1,"vehicle":[]})");
        testsupport::runTask(c.deleteVehicle(nullptr, QStringLiteral("11")));
        QCOMPARE(f.count(vehicletest::kBusinessVehicles), 0);

        f.owner().mobile.setText(QStringLiteral("9876543210"));
        testsupport::runTask(c.deleteVehicle(nullptr, QStringLiteral("12")));
        QCOMPARE(f.count(vehicletest::kBusinessVehicles), 1);
        const auto body = f.lastBody(vehicletest::kBusinessVehicles);
        QCOMPARE(body.at("search").as_string(), "9876543210");
        QVERIFY(!body.contains("customer_id"));
    }

    void doubleDeleteSendsOnce() {
        Fixture f;
        auto& c = f.ready();
        // A refusal is enough here, as only the number of requests matters and no reload gets in
        // the way.
        f.queueHeld(kDelete, R"({"status":0})");
        auto first = c.deleteVehicle(nullptr, QStringLiteral("11"));
        auto second = c.deleteVehicle(nullptr, QStringLiteral("11"));
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        QCOMPARE(f.count(kDelete), 1);
    }

    // The screen that asked may close while the deletion runs: its answer is still handled.
    void deleteOutlivesTheScreenThatAsked() {
        Fixture f;
        auto& c = f.ready();
        f.queueHeld(kDelete, R"({"status":1,"message":"Vehicle deleted successfully"})");
        // Allocated by hand because it has to die in the middle of the test, between the request's
        // arrival and its answer.
        auto* screen = new QWidget;
        auto deleting = c.deleteVehicle(screen, QStringLiteral("11"));
        QVERIFY(f.env.server.waitForHeld(1));
        // From here on the pointer passed to deleteVehicle is dangling, so the code that handles
        // the answer may not use it unchecked.
        delete screen;
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(deleting));
        QVERIFY(!c.isLoading.get());
    }

    // A late owner answer is dropped when the asker no longer wants it.
    void ownerSearchDroppedWhenNoLongerWanted() {
        Fixture f;
        auto& c = f.ready();
        f.queueHeld(kCustomers, R"({"status":1,"data":[{"id":40,"phoneno":"9876543210"}]})");
        // Captured by reference, so it must live until the task has ended. It turns false only
        // once the request is under way, which means the controller has to ask again after the
        // answer and not just before sending.
        bool wanted = true;
        auto searching =
            c.searchCustomerList(QStringLiteral("9876543210"), [&wanted] { return wanted; });
        QVERIFY(f.env.server.waitForHeld(1));
        wanted = false;
        QVERIFY(f.env.server.releaseHeld());
        // False tells the caller that the search was dropped; the late owner must show up neither
        // as selection nor as suggestion.
        QVERIFY(!testsupport::runTask(std::move(searching)));
        QVERIFY(!c.selectedCustomer.get().has_value());
        QVERIFY(c.customerSuggestions.get().isEmpty());
        QVERIFY(!c.isLoading.get());
    }

    // Two pieces of work share one isLoading value. If the search simply cleared it on ending, the
    // form would look idle while the save was still running.
    void busyUntilSaveAndOwnerSearchBothEnd() {
        Fixture f;
        auto& c = f.ready();
        fillVehicle(c);
        f.queueHeld(kRegister, R"({"status":0})");
        f.queueHeld(kCustomers, R"({"status":1,"data":[]})");
        auto saving = c.vehicleRegistration(QString(), QString());
        QVERIFY(f.env.server.waitForHeld(1));
        auto searching = c.searchCustomerList(QStringLiteral("98765"));
        // The number counts all held requests, so 2 means that the save and the search are waiting
        // together.
        QVERIFY(f.env.server.waitForHeld(2));
        // Releases the search alone by its path; the later call without a path lets the save go.
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/") + kCustomers));
        testsupport::runTask(std::move(searching));
        QVERIFY(c.isLoading.get());
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(saving));
        QVERIFY(!c.isLoading.get());
    }

    void nextVehicleOfTheSameOwner() {
        Fixture f;
        auto& c = f.ready();
        auto& l = f.lists();
        l.groupNameList.assignAll(vehicletest::standardGroups());
        fillEverything(f);
        // Group 7 instead of the default 12, so that a kept group can be told from one that was
        // set back to the default.
        c.selectedGroupId.set(7);
        c.isOwnerEditable.set(false);
        c.vehicleNumberError.set(true);
        // Both flags start as true so that their different fates show: the fuel type's is cleared
        // with its selection, while the reminder's stays true although the chosen kilometres are
        // gone.
        l.reminderKmValid.set(true);
        l.fuelTypeValid.set(true);
        c.resetFormAddNewVehicle();
        QCOMPARE(f.owner().mobile.text(), QStringLiteral(" 9876543210"));
        QCOMPARE(f.owner().ownerName.text(), QStringLiteral("Asha Rao "));
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(7));
        QCOMPARE(c.selectedRegistrationTypeId.get(), std::optional<qint64>(1));
        QCOMPARE(c.vehicleNumberController.text(), QString());
        QVERIFY(!c.purchaseDate.get());
        QVERIFY(!l.selectedFuelType.get());
        QVERIFY(!l.selectedReminderKm.get());
        QVERIFY(!l.fuelTypeValid.get());
        QVERIFY(l.reminderKmValid.get());
        QVERIFY(!c.vehicleNumberError.get());
        QVERIFY(c.isOwnerEditable.get());

        // Without a group, the default one comes back.
        c.selectedGroupId.set(std::nullopt);
        c.groupNameController.clear();
        c.defaultGroupApplied = false;
        c.resetFormAddNewVehicle();
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(12));
    }
};

VELKORA_TEST(VehicleSaveTest)

#include "tst_vehicle_save.moc"
