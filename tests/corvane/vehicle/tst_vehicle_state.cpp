/*
 * Drives a registered vehicle controller without any widgets and reads back the observables its
 * listeners, workers and loads change. A test builds a Fixture, obtains the controller, writes
 * into text controllers or flags, and compares the result at once or after running a task. Most
 * tests use ready(), which waits until the registration types have been answered; a test that must
 * catch the load midway uses make(). Answers have to be queued before either call, because the
 * controller's init hook already sends the request. The Fixture empties the registry when it goes,
 * so controller state does not pass from one test to the next.
 */
#include "support/test_registry.h"

#include "vehicle_fixture.h"
#include "vehicle_metatypes.h"

#include "corvane/utils/logout_cleanup.h"

#include <QTest>

using vehicletest::Fixture;
using vehicletest::GenericVehicleController;

namespace {

// Borrowed pointers to one form field's text and its three flags. They point into the controller
// and are valid only while it lives.
struct FieldFlags {
    corvane::TextEditingController* text;
    GenericVehicleController::Flag* error;
    GenericVehicleController::Flag* typing;
    GenericVehicleController::Flag* success;
};

// Maps a row's field name to the members behind it, so one test body can serve seven fields.
FieldFlags fieldOf(GenericVehicleController& c, const QString& name) {
    if (name == QStringLiteral("number"))
        return {&c.vehicleNumberController, &c.vehicleNumberError, &c.vehicleNumberTyping,
                &c.vehicleNumberSuccess};
    if (name == QStringLiteral("name"))
        return {&c.vehicleNameController, &c.vehicleNameError, &c.vehicleNameTyping,
                &c.vehicleNameSuccess};
    if (name == QStringLiteral("brand"))
        return {&c.brandController, &c.brandError, &c.brandTyping, &c.brandSuccess};
    if (name == QStringLiteral("variant"))
        return {&c.variantController, &c.variantError, &c.variantTyping, &c.variantSuccess};
    if (name == QStringLiteral("chassis"))
        return {&c.chassisNumberController, &c.chassisNumberError, &c.chassisNumberTyping,
                &c.chassisNumberSuccess};
    if (name == QStringLiteral("engine"))
        return {&c.engineNumberController, &c.engineNumberError, &c.engineNumberTyping,
                &c.engineNumberSuccess};
    // Reached by "policy" and by any name not matched above, so a misspelt row name would test the
    // policy number.
    return {&c.policyNumberController, &c.policyNumberError, &c.policyNumberTyping,
            &c.policyNumberSuccess};
}

// The state a reset decides, as one comparable text.
QString stateOf(Fixture& f) {
    // The text has 39 entries in a fixed order: 1 to 15 are texts, 16 to 31 flags, 32 to 39 the
    // mixed rest. When a comparison fails, the position of the differing entry tells the member. A
    // member that is not listed here is not covered by the tests that compare states.
    auto& c = *f.c;
    auto& o = f.owner();
    auto& l = f.lists();
    QStringList out;
    for (const auto* text :
         {&c.vehicleNumberController, &c.vehicleNameController, &c.brandController,
          &c.variantController, &c.chassisNumberController, &c.engineNumberController,
          &c.policyNumberController, &c.groupNameController, &o.mobile, &o.ownerName, &o.email,
          &o.locationController, &o.addressController, &o.gstController, &o.pincodeController})
        out << text->text();
    // Flags are written as 0 or 1.
    for (const auto* flag :
         {&c.vehicleNumberError, &c.vehicleNameError, &c.vehicleNumberSuccess, &c.brandSuccess,
          &c.vehicleNameTyping, &c.isEditMode, &c.isOwnerEditable, &c.isLoading,
          &c.groupNameSuccess, &c.registrationTypeSuccess, &c.identitySectionExpanded,
          &o.mobileError, &o.locationSuccess, &o.identityExpanded, &l.vehicleCategoryValid,
          &l.fuelTypeError})
        out << QString::number(flag->get());
    // An absent id is written as -1. Dates and the fuel type count only as present or absent and
    // lists only by their size, so swapping one date for another would not show.
    out << QString::number(c.selectedGroupId.get().value_or(-1))
        << QString::number(c.selectedRegistrationTypeId.get().value_or(-1))
        << QString::number(c.purchaseDate.get().has_value())
        << QString::number(c.vehicleList.size()) << QString::number(l.vehicleList.size())
        << QString::number(c.customerSuggestions.size()) << QString::number(c.showValidation.get())
        << QString::number(l.selectedFuelType.get().has_value());
    return out.join(QLatin1Char('|'));
}

// Moves the form away from its reset state in many places at once. Several values are the opposite
// of what a reset must leave, such as edit mode on, owner not editable and validation shown;
// without that a reset that does nothing could pass.
void fill(Fixture& f) {
    auto& c = *f.c;
    c.vehicleNumberController.setText(QStringLiteral("MH12AB1234"));
    c.vehicleNameController.setText(QStringLiteral("Swift"));
    c.brandController.setText(QStringLiteral("Maruti"));
    c.purchaseDate.set(QDate(2020, 1, 2));
    f.owner().mobile.setText(QStringLiteral("9876543210"));
    f.owner().ownerName.setText(QStringLiteral("Asha"));
    f.owner().locationController.setText(QStringLiteral("Pune"));
    c.isEditMode.set(true);
    c.isOwnerEditable.set(false);
    c.identitySectionExpanded.set(true);
    // Empty records are enough in both lists, since stateOf() looks at the sizes alone.
    c.customerSuggestions.add(corvane::CustomerListData{});
    c.vehicleList.add(corvane::GarageVehicleListData{});
    corvane::FuelTypeFuelType fuel;
    fuel.id = 2;
    // A chosen fuel type and its error flag are set together so that stateOf() has both to record.
    f.lists().selectedFuelType.set(fuel);
    f.lists().fuelTypeError.set(true);
    c.showValidation.set(true);
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot of the same name ending in _data exists,
// it is called first and the test runs once for every row it adds.
class VehicleStateTest : public QObject {
    Q_OBJECT

private slots:
    // Three rules are covered: the vehicle number needs three characters, the vehicle name needs
    // something other than blanks, and the other five fields are optional.
    void fieldListeners_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("error");
        QTest::addColumn<bool>("success");
        // "AB" has two characters and is an error; "AB1" in the next row has three and is the
        // shortest valid number here.
        QTest::newRow("number of 2") << "number"
                                     << "AB" << true << false;
        QTest::newRow("number of 3") << "number"
                                     << "AB1" << false << true;
        // Six characters as typed, but two once the blanks around them are gone, so the length is
        // judged on the trimmed text.
        QTest::newRow("number of 2 with blanks") << "number"
                                                 << "  AB  " << true << false;
        QTest::newRow("number emptied") << "number"
                                        << "" << true << false;
        QTest::newRow("name") << "name"
                              << "Swift" << false << true;
        // Not empty as typed, yet three blanks count as no name.
        QTest::newRow("name of blanks") << "name"
                                        << "   " << true << false;
        QTest::newRow("name emptied") << "name"
                                      << "" << true << false;
        // Optional fields never show an error. Text gives success, and emptying takes the success
        // away again.
        for (const char* field : {"brand", "variant", "chassis", "engine", "policy"}) {
            // The field name goes into the row name, which keeps the ten rows of this loop apart
            // in the test log.
            QTest::addRow("%s typed", field) << field << "X" << false << true;
            QTest::addRow("%s emptied", field) << field << "" << false << false;
        }
    }
    void fieldListeners() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, error);
        QFETCH(bool, success);
        Fixture f;
        auto& c = f.ready();
        const FieldFlags flags = fieldOf(c, field);
        // Something else first, so that emptying is a change.
        flags.text->setText(QStringLiteral("something"));
        // The flags are read straight after this call, so the listener has to do its work inside
        // setText().
        flags.text->setText(text);
        QCOMPARE(flags.error->get(), error);
        QCOMPARE(flags.success->get(), success);
        // Expected in all rows: emptying a field counts as typing too.
        QVERIFY(flags.typing->get());
    }

    // While isPopulating is set, texts come from loaded data and not from the user, so the field
    // flags must stay as they were.
    void listenersSilentWhilePopulating() {
        Fixture f;
        auto& c = f.ready();
        c.isPopulating.set(true);
        // Two characters would raise the error if the listener were not silent, as the "number of
        // 2" row shows.
        c.vehicleNumberController.setText(QStringLiteral("AB"));
        c.brandController.setText(QStringLiteral("Maruti"));
        f.owner().mobile.setText(QStringLiteral(" 9876543210 "));
        QVERIFY(!c.vehicleNumberError.get());
        QVERIFY(!c.vehicleNumberTyping.get());
        QVERIFY(!c.brandSuccess.get());
        QCOMPARE(c.mobileText.get(), QString());
        // The mobile is the exception: mobileText stays empty, but the trimmed number is still
        // remembered in lastMobileText.
        QCOMPARE(c.lastMobileText, QStringLiteral("9876543210"));
    }

    // An emptied mobile means that no owner is chosen, so everything derived from the owner has to
    // go, in this controller and in the two it works with.
    void clearingTheMobileDropsTheOwner() {
        Fixture f;
        auto& c = f.ready();
        // The number is set before the owner is picked, so that the later clear() is a real change
        // and the pick is not followed by another mobile change.
        f.owner().mobile.setText(QStringLiteral("9876543210"));
        const auto owner = vehicletest::customerFromJson(
            R"({"id":5,"phoneno":"9876543210","location":"Pune","address":"MG Road","city":"Pune","birthday_date":"1990-01-02"})");
        c.onCustomerSelected(owner);
        c.customerSuggestions.assignAll({owner});
        // Both vehicle lists get an entry, the controller's own and the one of the list
        // controller, because clearing must empty both.
        c.vehicleList.add(corvane::GarageVehicleListData{});
        f.lists().vehicleList.add(corvane::GarageVehicleListData{});
        // Proves that picking the owner filled the place and the birthday. Without this the checks
        // for empty values below would mean nothing.
        QCOMPARE(f.owner().locationController.text(), QStringLiteral("Pune"));
        QVERIFY(f.owner().birthDate.get().has_value());

        // No turn of the event loop follows before the checks, so the whole drop has to happen
        // within this call.
        f.owner().mobile.clear();
        QCOMPARE(c.mobileText.get(), QString());
        QVERIFY(!c.selectedCustomer.get());
        QVERIFY(!f.owner().selectedCustomer.get());
        QVERIFY(c.customerSuggestions.isEmpty());
        QVERIFY(c.vehicleList.isEmpty());
        QVERIFY(f.lists().vehicleList.isEmpty());
        // The owner-fill worker cleared the place and the dates.
        QCOMPARE(f.owner().locationController.text(), QString());
        QCOMPARE(f.owner().addressController.text(), QString());
        QCOMPARE(f.owner().city.get(), QString());
        QVERIFY(!f.owner().birthDate.get());
        QVERIFY(!f.owner().locationSuccess.get());
    }

    // Listeners compare the trimmed number with the last one. The text differs here but the number
    // does not, so the owner and the suggestions must survive.
    void blanksAroundTheSameMobileChangeOnlyTheMobileText() {
        Fixture f;
        auto& c = f.ready();
        f.owner().mobile.setText(QStringLiteral("9876543210"));
        const auto owner = vehicletest::customerFromJson(R"({"id":5,"phoneno":"9876543210"})");
        c.onCustomerSelected(owner);
        c.customerSuggestions.assignAll({owner});
        f.owner().mobile.setText(QStringLiteral("  9876543210 "));
        QCOMPARE(c.mobileText.get(), QStringLiteral("9876543210"));
        QVERIFY(c.selectedCustomer.get());
        QCOMPARE(c.customerSuggestions.size(), 1);
    }

    // The default is the unregistered type, found by name. The expected id is the position in the
    // list counted from 1, because the test numbers the names that way.
    void defaultRegistrationType_data() {
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qint64>("expected"); // -1: none
        // The match is second in the list, hence id 2.
        QTest::newRow("upper case")
            << QStringList{"REGISTERED-REGULAR", "UNREGISTERED-CONSUMER"} << qint64(2);
        // Lower case and a blank in place of the hyphen must match as well.
        QTest::newRow("any case, blank") << QStringList{"unregistered consumer"} << qint64(1);
        QTest::newRow("bare") << QStringList{"Composition", "Unregistered"} << qint64(2);
        // "REGISTERED" is contained in "UNREGISTERED" but not the other way round, so a registered
        // type must not be taken for the default.
        QTest::newRow("only registered") << QStringList{"REGISTERED-REGULAR"} << qint64(-1);
        QTest::newRow("empty list") << QStringList{} << qint64(-1);
    }
    void defaultRegistrationType() {
        QFETCH(QStringList, names);
        QFETCH(qint64, expected);
        Fixture f;
        // A refused answer leaves the controller without types and without a choice. With the
        // usual answer id 1 would already be selected, and a list without a match could not be
        // seen to select nothing.
        auto& c = f.ready(R"({"status":0})");
        QList<corvane::AccountMasterData> list;
        for (int i = 0; i < names.size(); ++i)
            list.append(vehicletest::group(i + 1, names.at(i)));
        c.applyDefaultRegistrationType(list);
        QCOMPARE(c.selectedRegistrationTypeId.get().value_or(-1), expected);
        // The success flag follows the selection, so it stays down when nothing matched.
        QCOMPARE(c.registrationTypeSuccess.get(), expected != -1);
    }

    // The order of choice is a group named Customer, then the group with id 1, then none.
    void defaultGroup_data() {
        QTest::addColumn<QList<qint64>>("ids");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<qint64>("expected"); // -1: none
        QTest::addColumn<QString>("text");
        // Suppliers has id 1 and comes first, yet the name wins and 12 is chosen. The text keeps
        // the spelling of the list.
        QTest::newRow("customer in any case")
            << QList<qint64>{1, 12} << QStringList{"Suppliers", "CUSTOMER"} << qint64(12)
            << "CUSTOMER";
        // No name matches, so id 1 is taken although it is second and is called Cash.
        QTest::newRow("no customer, id 1")
            << QList<qint64>{4, 1} << QStringList{"Bank", "Cash"} << qint64(1) << "Cash";
        QTest::newRow("neither") << QList<qint64>{4, 5} << QStringList{"Bank", "Cash"} << qint64(-1)
                                 << "";
    }
    void defaultGroup() {
        QFETCH(QList<qint64>, ids);
        QFETCH(QStringList, names);
        QFETCH(qint64, expected);
        QFETCH(QString, text);
        Fixture f;
        auto& c = f.ready();
        QList<corvane::AccountMasterData> groups;
        // Ids and names are paired by index, so a row needs as many names as ids.
        for (int i = 0; i < ids.size(); ++i)
            groups.append(vehicletest::group(ids.at(i), names.at(i)));
        // The worker on the shared list applies the default.
        f.lists().groupNameList.assignAll(groups);
        QCOMPARE(c.selectedGroupId.get().value_or(-1), expected);
        QCOMPARE(c.groupNameController.text(), text);
        // Stays false when no group matched, as the "neither" row checks.
        QCOMPARE(c.defaultGroupApplied, expected != -1);
        QCOMPARE(c.groupNameSuccess.get(), expected != -1);
    }

    // Walks one controller through three groups in turn. Each step relies on the state the one
    // before it left.
    void salesGroupHidesTheTypeAndCustomerBringsItBack() {
        Fixture f;
        auto& c = f.ready();
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        // Customer (12) is the default by name, although Suppliers has id 1. The registration type
        // 1 comes from the answer ready() waited for.
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(12));
        QCOMPARE(c.selectedRegistrationTypeId.get(), std::optional<qint64>(1));

        // Group 7 is Sales Account, where the tax type takes the place of the registration type
        // and the chosen type is dropped.
        c.updateVisibilityFlags(7);
        QVERIFY(c.hideRegistrationType.get());
        QVERIFY(c.showTaxType.get());
        QVERIFY(!c.selectedRegistrationTypeId.get());
        // The loaded list does contain the default type, but while the field is hidden applying it
        // must select nothing.
        c.applyDefaultRegistrationType(c.registrationTypes.get());
        QVERIFY(!c.selectedRegistrationTypeId.get());

        // Back on Customer the default is chosen again from the types already loaded, with no call
        // to apply it from the test.
        c.updateVisibilityFlags(12);
        QVERIFY(!c.hideRegistrationType.get());
        QVERIFY(!c.showTaxType.get());
        QCOMPARE(c.selectedRegistrationTypeId.get(), std::optional<qint64>(1));
        QVERIFY(c.registrationTypeSuccess.get());

        // An unknown group clears the type and stops.
        c.updateVisibilityFlags(99);
        QVERIFY(!c.selectedRegistrationTypeId.get());
    }

    // Each row gives a birthday as the server may send it and the date the form must show, or none
    // if it cannot be read.
    void parseRobustDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("asNumber");
        QTest::addColumn<std::optional<QDate>>("expected");
        const std::optional<QDate> fifthMarch = QDate(2024, 3, 5);
        const std::optional<QDate> none;
        QTest::newRow("iso date") << "2024-03-05" << false << fifthMarch;
        QTest::newRow("iso with time") << "2024-03-05 10:15:00" << false << fifthMarch;
        QTest::newRow("iso utc") << "2024-03-05T10:15:00.000Z" << false << fifthMarch;
        // The date is taken as written. 23:30 at +05:30 is 18:00 UTC, still 5 March, but
        // converting to a zone east of +06:00 would give 6 March.
        QTest::newRow("iso with zone") << "2024-03-05T23:30:00+05:30" << false << fifthMarch;
        // The day comes first: this is 5 March and not 3 May.
        QTest::newRow("d-m-y") << "05-03-2024" << false << fifthMarch;
        QTest::newRow("d/m/y") << "05/03/2024" << false << fifthMarch;
        QTest::newRow("y/m/d") << "2024/03/05" << false << fifthMarch;
        QTest::newRow("blanks around") << "  05-03-2024 " << false << fifthMarch;
        // A year alone becomes its first day.
        QTest::newRow("year") << "2024" << false << std::optional<QDate>(QDate(2024, 1, 1));
        QTest::newRow("year as number")
            << "2019" << true << std::optional<QDate>(QDate(2019, 1, 1));
        // Four digits are not enough to be a year: 1900 and 2100 are both refused, while 2019 and
        // 2024 pass.
        QTest::newRow("1900") << "1900" << false << none;
        QTest::newRow("2100") << "2100" << false << none;
        // An impossible day gives no date; it must not roll over into March.
        QTest::newRow("31 February") << "31-02-2024" << false << none;
        QTest::newRow("letters") << "abc" << false << none;
        QTest::newRow("empty") << "" << false << none;
    }
    void parseRobustDate() {
        QFETCH(QString, text);
        QFETCH(bool, asNumber);
        QFETCH(std::optional<QDate>, expected);
        // The birthday of a picked owner, sent as text or as a number; absent or null after.
        Fixture f;
        auto& c = f.ready();
        // Builds the JSON token: 2019 stays bare as a number, while text gets quotes.
        const QByteArray value = asNumber ? text.toUtf8() : "\"" + text.toUtf8() + "\"";
        c.onCustomerSelected(
            vehicletest::customerFromJson("{\"id\":5,\"birthday_date\":" + value + "}"));
        QCOMPARE(f.owner().birthDate.get(), expected);
        // After a row with a valid date this shows that the next owner's missing birthday clears
        // the old one and does not leave it standing.
        c.onCustomerSelected(vehicletest::customerFromJson(R"({"id":6})"));
        QCOMPARE(f.owner().birthDate.get(), std::optional<QDate>());
        c.onCustomerSelected(vehicletest::customerFromJson(R"({"id":7,"birthday_date":null})"));
        QCOMPARE(f.owner().birthDate.get(), std::optional<QDate>());
    }

    // A second reset starts from the result of the first. A value that the first pass left over,
    // or that a reset toggles, would make the two states differ.
    void resetFormTwiceGivesTheSameState() {
        Fixture f;
        auto& c = f.ready();
        // The groups must be loaded before the reset, since the default group can only come back
        // from a list that holds it.
        f.lists().groupNameList.assignAll(vehicletest::standardGroups());
        fill(f);
        c.resetForm();
        const QString once = stateOf(f);
        c.resetForm();
        QCOMPARE(stateOf(f), once);
        // The form is empty, in add mode, with the default group and registration type back.
        QCOMPARE(c.vehicleNumberController.text(), QString());
        QCOMPARE(f.owner().mobile.text(), QString());
        QVERIFY(!c.isEditMode.get());
        QVERIFY(c.isOwnerEditable.get());
        QVERIFY(!f.lists().selectedFuelType.get());
        QCOMPARE(c.selectedGroupId.get(), std::optional<qint64>(12));
        QCOMPARE(c.selectedRegistrationTypeId.get(), std::optional<qint64>(1));
        QVERIFY(!c.showValidation.get());
    }

    void closedControllerIgnoresResets() {
        Fixture f;
        auto& c = f.ready();
        fill(f);
        c.close();
        // Taken after close(), so whatever closing itself changes does not count as an effect of
        // the resets.
        const QString before = stateOf(f);
        c.resetForm();
        c.resetAllFormFields();
        c.resetCustomerFields();
        QCOMPARE(stateOf(f), before);
        // The listeners are gone too.
        c.vehicleNumberController.setText(QStringLiteral("A"));
        // One character is too short and would raise the error if a listener still ran. The flag
        // was down before, because fill() had set a number of ten characters.
        QVERIFY(!c.vehicleNumberError.get());
    }

    // With true, the errors of the two required fields, number and name, survive while brand loses
    // its own. With false, these two are cleared as well.
    void skipRequiredFieldErrorsKeepsThem() {
        Fixture f;
        auto& c = f.ready();
        c.vehicleNumberError.set(true);
        c.vehicleNameError.set(true);
        c.brandError.set(true);
        c.resetAllFormFields(true);
        QVERIFY(c.vehicleNumberError.get());
        QVERIFY(c.vehicleNameError.get());
        QVERIFY(!c.brandError.get());
        c.resetAllFormFields(false);
        QVERIFY(!c.vehicleNumberError.get());
        QVERIFY(!c.vehicleNameError.get());
    }

    void refusedRegistrationTypesAreAskedForAgain() {
        Fixture f;
        // Queued for one request only, so the load started by the init hook is refused and the
        // next one gets the usual answer that ready() installs.
        f.env.server.queueAnswer(QStringLiteral("/api/") + vehicletest::kRegistrationTypes,
                                 testsupport::FakeAnswer::json(R"({"status":0})"));
        auto& c = f.ready();
        QVERIFY(c.registrationTypes.isEmpty());
        QVERIFY(!c.selectedRegistrationTypeId.get());
        testsupport::runTask(c.fetchRegistrationTypeList());
        // One refused load and one repeat. The fetch inside ready() joined the first load and adds
        // no request of its own.
        QCOMPARE(f.count(vehicletest::kRegistrationTypes), 2);
        QCOMPARE(c.registrationTypes.size(), 2);
        QCOMPARE(c.selectedRegistrationTypeId.get(), std::optional<qint64>(1));
        QCOMPARE(f.lastBody(vehicletest::kRegistrationTypes).size(), std::size_t(0));
    }

    void failedRegistrationTypeAnswersChangeNothing_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<QByteArray>("body");
        // The body is a good one, so the HTTP status alone has to cause the refusal.
        QTest::newRow("http 500") << 500 << QByteArray(vehicletest::kTypesAnswer);
        // Here HTTP is fine, but the status is the text "1" where the number 1 is needed.
        QTest::newRow("status text 1")
            << 200 << QByteArray(R"({"status":"1","data":[{"id":1,"name":"Unregistered"}]})");
    }
    void failedRegistrationTypeAnswersChangeNothing() {
        QFETCH(int, httpStatus);
        QFETCH(QByteArray, body);
        Fixture f;
        f.answer(vehicletest::kRegistrationTypes, body, httpStatus);
        // The empty argument keeps the answer set above; the default one would replace it with a
        // good answer.
        auto& c = f.ready({});
        QVERIFY(c.registrationTypes.isEmpty());
        QVERIFY(!c.selectedRegistrationTypeId.get());
    }

    void concurrentRegistrationTypeLoadsShareOneRequest() {
        Fixture f;
        // The answer is held back so that the load is still open when the other calls arrive.
        f.queueHeld(vehicletest::kRegistrationTypes, vehicletest::kTypesAnswer);
        // ready() cannot be used here: it would wait for an answer that is released only further
        // down.
        auto& c = f.make({});
        auto first = c.fetchRegistrationTypeList();
        auto second = c.fetchRegistrationTypeList();
        // The request has to reach the server first, otherwise there is nothing to release.
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(first));
        testsupport::runTask(std::move(second));
        // Three loads shared this request: the one from the init hook and the two above.
        QCOMPARE(f.count(vehicletest::kRegistrationTypes), 1);
        QCOMPARE(c.selectedRegistrationTypeId.get(), std::optional<qint64>(1));
    }

    // The getter turns the number into text in a fresh observable. The one fetched at 4 keeps "4"
    // after the source moves to 5, so callers have to fetch it again to see a change.
    void gradeIdGetterIsACopy() {
        Fixture f;
        auto& c = f.ready();
        f.owner().customerGradeId.set(4);
        const auto grade = c.customerGradeId();
        f.owner().customerGradeId.set(5);
        QCOMPARE(grade->get(), QStringLiteral("4"));
        QCOMPARE(c.customerGradeId()->get(), QStringLiteral("5"));
    }

    void logoutRemovesTheController() {
        Fixture f;
        f.ready();
        auto& registry = platform::state::Registry::instance();
        QVERIFY(registry.isRegistered<GenericVehicleController>());
        corvane::LogoutCleanup::run(registry);
        QVERIFY(!registry.isRegistered<GenericVehicleController>());
        // The fixture's own shared pointer keeps the controller alive after its removal, so its
        // closed state can still be read.
        QVERIFY(f.c->isClosed());
    }

    void worksUnderATag() {
        Fixture f;
        // make() is not used here, so the answer has to be installed by hand before the controller
        // is registered.
        f.answer(vehicletest::kRegistrationTypes, vehicletest::kTypesAnswer);
        auto shop = platform::state::Registry::instance().put<GenericVehicleController>(
            [] { return std::make_shared<GenericVehicleController>(); }, QStringLiteral("shop"));
        testsupport::runTask(shop->fetchRegistrationTypeList());
        QCOMPARE(shop->selectedRegistrationTypeId.get(), std::optional<qint64>(1));
        // Two characters raise the error, which shows that the listeners are attached under a tag
        // too.
        shop->vehicleNumberController.setText(QStringLiteral("AB"));
        QVERIFY(shop->vehicleNumberError.get());
    }
};

VELKORA_TEST(VehicleStateTest)

#include "tst_vehicle_state.moc"
