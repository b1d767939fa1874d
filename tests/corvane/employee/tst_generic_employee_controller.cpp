// The employee form's controller: the permission selection and what it sends, the loads of the
// job titles, the permission groups and one employee, the checks of the form, and the save.
#include "support/test_registry.h"

#include "employee_fixture.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/async/pending_result.h"
#include "support/log_capture.h"
#include "support/refused_port.h"

#include <QTemporaryDir>

using namespace employeetest;
using corvane::EmployeeListData;
using corvane::EmployeeListDataPermission;
using corvane::EmployeePermissionListPermissionList;
using corvane::EmployeePermissionListPermissionListPermissionType;
using hometest::spinUntil;
using testsupport::FakeAnswer;
using testsupport::RecordedRequest;

namespace {

using Type = EmployeePermissionListPermissionListPermissionType;

// Both parts are optional, so a row can build a type that lacks its id or its name. The controller
// treats the two gaps differently: a type without an id drops out of the ids it sends, one without
// a name drops out of the names it shows.
Type type(std::optional<qint64> id, std::optional<QString> name) {
    Type made;
    made.id = id;
    made.name = std::move(name);
    return made;
}

// The types are moved in and their order is kept, because the tests address a type by its position
// in this list and not by its id.
EmployeePermissionListPermissionList group(std::optional<qint64> id, std::optional<QString> name,
                                           QList<Type> types) {
    EmployeePermissionListPermissionList made;
    made.id = id;
    made.name = std::move(name);
    made.permissionType = std::move(types);
    return made;
}

// Group 0 "Job Card" (a type with a null id, one without a name), group 1 without types,
// group 2 without a name, group 3 without an id.
QList<EmployeePermissionListPermissionList> catalogue() {
    // Positions matter here: "t0.3" in a step means the type with id 104, which has no name, and
    // "t0.2" means "Share", which has no id. Adding or moving an entry shifts the flag texts and
    // the steps of every table built on this list.
    return {group(10, QStringLiteral("Job Card"),
                  {type(101, QStringLiteral("Add")), type(102, QStringLiteral("Edit")),
                   type(std::nullopt, QStringLiteral("Share")), type(104, std::nullopt)}),
            group(11, QStringLiteral("Empty"), {}),
            group(12, std::nullopt, {type(121, QStringLiteral("View"))}),
            group(std::nullopt, QStringLiteral("Reports"), {type(131, QStringLiteral("Pay"))})};
}

// "1100|-|0|0": the flags of each group, "-" for a group without types.
QString flagsText(const GenericEmployeeController& controller) {
    // Reads the flags straight from the controller's list, one inner list per group in catalogue
    // order, so a text such as "0100|-|0|0" also proves that the flags have the same shape as the
    // groups.
    QStringList groups;
    for (const QList<bool>& flags : controller.selectedPermissionTypes.get()) {
        QString text;
        for (bool on : flags)
            text += on ? QLatin1Char('1') : QLatin1Char('0');
        // The dash keeps a group without types visible. With a plain empty text, a list holding
        // just one such group would look the same as a list with no groups at all.
        groups << (text.isEmpty() ? QStringLiteral("-") : text);
    }
    return groups.join(QLatin1Char('|'));
}

// "t0.1" ticks type 1 of group 0, "a2" the whole of group 2.
void apply(GenericEmployeeController& controller, const QStringList& steps) {
    // The steps run in the given order, and each one toggles, so repeating a step undoes it. A
    // step that does not begin with "t" is taken as a whole group step, whatever its first letter
    // is.
    for (const QString& step : steps) {
        if (step.startsWith(QLatin1Char('t'))) {
            // "t0.-1" loses its first letter, splits into "0" and "-1" and calls the toggle with 0
            // and -1. Negative and too large indexes therefore reach the controller unchanged,
            // which the row about indexes out of range relies on.
            const QStringList at = step.mid(1).split(QLatin1Char('.'));
            controller.togglePermissionTypeSelected(at.at(0).toInt(), at.at(1).toInt());
        } else {
            controller.toggleSelectAllInCategory(step.mid(1).toInt());
        }
    }
}

// Keeps the order and the repeats of the parts, so a comparison with this list also fixes the
// sequence of the form fields and the number of files.
QStringList partNames(const RecordedRequest& request) {
    QStringList out;
    for (const auto& part : request.parts)
        out.append(part.name);
    return out;
}

// Every flag of the marks table by name, for the checks' table.
QHash<QString, platform::state::Rx<bool>*> errorFlags(GenericEmployeeController& c) {
    // The pointers lead into the controller's own members, so the table must not outlive the
    // controller. The keys are the texts used in the "flag" column of the rules table. The marks
    // of the date fields are not part of it.
    return {{QStringLiteral("profileImageError"), &c.profileImageError},
            {QStringLiteral("locationError"), &c.locationError},
            {QStringLiteral("addressError"), &c.addressError},
            {QStringLiteral("pincodeError"), &c.pincodeError},
            {QStringLiteral("jobTitleError"), &c.jobTitleError},
            {QStringLiteral("permissionError"), &c.permissionError},
            {QStringLiteral("aadharError"), &c.aadharError},
            {QStringLiteral("panError"), &c.panError},
            {QStringLiteral("drivingLicenceError"), &c.drivingLicenceError},
            {QStringLiteral("salaryError"), &c.salaryError},
            {QStringLiteral("commissionYesNoError"), &c.commissionYesNoError},
            {QStringLiteral("commissionError"), &c.commissionError},
            {QStringLiteral("incentiveError"), &c.incentiveError}};
}

// A form that passes every check: photo, place, address, pincode, job title, one permission,
// identity numbers, pay and commission.
void fillValid(GenericEmployeeController& c) {
    // Shared by the check tests, which run on a bare controller, and the save tests, which run on
    // a loaded one. The two conditions below adapt it to both. Setting the path is enough for the
    // check of the photo; no file is created for it here.
    c.setProfileImage(QStringLiteral("/tmp/photo.jpg"));
    c.locationController.setText(QStringLiteral("Market Road, Pune"));
    c.addressController.setText(QStringLiteral("12 Market Road"));
    c.pincodeController.setText(QStringLiteral("411001"));
    // A loaded controller takes its first loaded title, and a bare one gets a made up title. The
    // cast on the first branch is needed because both branches of the conditional must have the
    // same optional type.
    c.selectedJobTitle.set(c.jobTitleList.isEmpty()
                               ? std::optional<corvane::EmployeeJobTitleListEmployeeJobTitle>(
                                     corvane::EmployeeJobTitleListEmployeeJobTitle{4, "Mechanic"})
                               : std::optional(c.jobTitleList.at(0)));
    // Loaded groups are kept, so a save sends the ids from the server's answer. Setting groups
    // again would also drop every tick made so far.
    if (c.permissionList.isEmpty())
        c.setPermissionGroups(catalogue());
    // This is a toggle and not a plain set: the form ends up with a permission only if the first
    // type of the first group was off before. Calling this helper twice on the same controller
    // would take the tick away again.
    c.togglePermissionTypeSelected(0, 0);
    c.aadharController.setText(QString::fromLatin1(kAadhar));
    c.panController.setText(QString::fromLatin1(kPan));
    c.drivingLicenceController.setText(QString::fromLatin1(kLicence));
    c.salaryController.setText(QStringLiteral("18000"));
    // The choice "yes" makes the amount below a required value. With "no" the amount would not be
    // checked at all.
    c.setCommissionYesNo(QStringLiteral("yes"));
    c.commissionController.setText(QStringLiteral("250"));
    // Kept as text with its trailing zero: the request test expects exactly "500.50" to arrive,
    // not a reformatted number.
    c.incentiveController.setText(QStringLiteral("500.50"));
}

// One change to a valid form, by name.
void change(GenericEmployeeController& c, const QString& what) {
    // Each branch starts from the result of fillValid and disturbs one rule, or none where the row
    // expects a pass. An unknown name ends in qFatal, so a misspelt row aborts the run instead of
    // testing an untouched form.
    if (what == QLatin1String("no photo"))
        c.setProfileImage(std::nullopt);
    else if (what == QLatin1String("stored photo")) {
        // The local photo goes and just the address of a stored one remains. The form must still
        // pass, as it does for an employee whose photo was uploaded earlier.
        c.setProfileImage(std::nullopt);
        c.profileImageUrl.set(QStringLiteral("https://files.example/p.jpg"));
    } else if (what == QLatin1String("blank location"))
        c.locationController.setText(QStringLiteral("   "));
    else if (what == QLatin1String("no address"))
        c.addressController.clear();
    else if (what == QLatin1String("pincode of 5"))
        c.pincodeController.setText(QStringLiteral("41100"));
    else if (what == QLatin1String("pincode with a letter"))
        c.pincodeController.setText(QStringLiteral("41100A"));
    else if (what == QLatin1String("no pincode"))
        c.pincodeController.clear();
    else if (what == QLatin1String("no job title"))
        c.selectedJobTitle.set(std::nullopt);
    else if (what == QLatin1String("no permission"))
        c.togglePermissionTypeSelected(0, 0);
    else if (what == QLatin1String("only an unnamed type")) {
        // The first toggle takes back the tick set by fillValid, the second ticks the type with id
        // 104. One type is then selected, but it contributes no name, and the rules table expects
        // the form to fail.
        c.togglePermissionTypeSelected(0, 0);
        c.togglePermissionTypeSelected(0, 3);
    } else if (what == QLatin1String("aadhar of 11"))
        c.aadharController.setText(QStringLiteral("12341234123"));
    else if (what == QLatin1String("pan wrong"))
        c.panController.setText(QStringLiteral("ABCD12345F"));
    else if (what == QLatin1String("pan lower case"))
        c.panController.setText(QStringLiteral(" abcde1234f "));
    else if (what == QLatin1String("licence of 7"))
        c.drivingLicenceController.setText(QStringLiteral("MH12201"));
    else if (what == QLatin1String("licence of 8"))
        c.drivingLicenceController.setText(QStringLiteral("MH122011"));
    else if (what == QLatin1String("negative salary"))
        c.salaryController.setText(QStringLiteral("-5"));
    else if (what == QLatin1String("salary no number"))
        c.salaryController.setText(QStringLiteral("lots"));
    else if (what == QLatin1String("commission not chosen"))
        c.commissionYesNo.set(QString());
    else if (what == QLatin1String("commission amount missing"))
        c.commissionController.setText(QStringLiteral("  "));
    else if (what == QLatin1String("commission amount no number"))
        c.commissionController.setText(QStringLiteral("ten"));
    else if (what == QLatin1String("commission amount negative"))
        c.commissionController.setText(QStringLiteral("-1"));
    else if (what == QLatin1String("no commission, bad amount")) {
        // The bad amount is written after the choice, so it is certainly in the field when the
        // check runs, whatever the setter does to the amount.
        c.setCommissionYesNo(QStringLiteral("no"));
        c.commissionController.setText(QStringLiteral("ten"));
    } else if (what == QLatin1String("negative incentive"))
        c.incentiveController.setText(QStringLiteral("-0.5"));
    else if (what != QLatin1String("nothing"))
        qFatal("unknown change %s", qPrintable(what));
}

} // namespace

// --- Permission selection ------------------------------------------------------------------

class EmployeePermissionSelectionTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this function before the slot of the same name and calls that slot once per
    // row; the column names and types must match the QFETCH lines there. "count" counts ticked
    // flags, "names" needs a name on both group and type, "ids" needs an id on both, so the three
    // can differ for the same ticks.
    void toggles_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("ids");

        // Before any accepted toggle the permission counts as not valid, and the ids are an empty
        // JSON list rather than an empty text.
        QTest::newRow("nothing ticked")
            << QStringList{} << "0000|-|0|0" << 0 << QStringList{} << false << "[]";
        // The step ticks type 1 of group 0, which is "Edit" with id 102 in the group with id 10.
        // The name joins group and type with a dash; the ids hold one object per group, with the
        // group id as key and the type ids as texts.
        QTest::newRow("one type") << QStringList{"t0.1"} << "0100|-|0|0" << 1
                                  << QStringList{"Job Card - Edit"} << true
                                  << R"([{"10":["102"]}])";
        // The first step hits a group without types and is ignored; the other two cancel each
        // other. The valid flag still stays true, so after a toggle it tells that one was
        // accepted, not that something is ticked now.
        QTest::newRow("a type ticked twice") << QStringList{"t1.0", "t0.0", "t0.0"} << "0000|-|0|0"
                                             << 0 << QStringList{} << true << "[]";
        // Two of four types are on, so the group toggle completes the group instead of clearing
        // it. Four flags give three names, since type 104 has none, and three ids, since "Share"
        // has none.
        QTest::newRow("whole group after two types")
            << QStringList{"t0.1", "t0.3", "a0"} << "1111|-|0|0" << 4
            << QStringList{"Job Card - Add", "Job Card - Edit", "Job Card - Share"} << true
            << R"([{"10":["101","102","104"]}])";
        // Once each type of the group is on, the same toggle switches the whole group off,
        // including the two types ticked one by one before.
        QTest::newRow("whole group twice") << QStringList{"t0.1", "t0.3", "a0", "a0"}
                                           << "0000|-|0|0" << 0 << QStringList{} << true << "[]";
        // Toggling a whole group that has no types is accepted and sets the valid flag although
        // nothing gets ticked. Toggling a single type in that group, as in "t1.0", is ignored
        // instead.
        QTest::newRow("group without types")
            << QStringList{"a1"} << "0000|-|0|0" << 0 << QStringList{} << true << "[]";
        // A missing group name hides the permission from the names even though the type itself has
        // one. The ids do not need names, so 12 and 121 are still sent.
        QTest::newRow("group without a name") << QStringList{"t2.0"} << "0000|-|1|0" << 1
                                              << QStringList{} << true << R"([{"12":["121"]}])";
        // The reverse case: the permission is counted and shown by name, but without a group id
        // there is no key to send it under, so it is left out of the ids.
        QTest::newRow("group without an id") << QStringList{"a3"} << "0000|-|0|1" << 1
                                             << QStringList{"Reports - Pay"} << true << "[]";
        // Group 10 has an id but its ticked type has none. The expected "[]" shows that a group
        // left with nothing to send gets no entry, not an entry with an empty list.
        QTest::newRow("only a type without id") << QStringList{"t0.2"} << "0010|-|0|0" << 1
                                                << QStringList{"Job Card - Share"} << true << "[]";
        // Names and ids follow the order of the catalogue and not the order of the ticks: group 10
        // comes first although group 12 was ticked first.
        QTest::newRow("second group ticked first")
            << QStringList{"t2.0", "t0.0"} << "1000|-|1|0" << 2 << QStringList{"Job Card - Add"}
            << true << R"([{"10":["101"]},{"12":["121"]}])";
        // The catalogue has groups 0 to 3, and group 0 has types 0 to 3. The steps therefore try
        // one below and one past each range, for single types and for whole groups, plus a type in
        // the empty group. Each must be ignored without a crash or a change.
        QTest::newRow("indexes out of range")
            << QStringList{"t-1.0", "t4.0", "t0.4", "t0.-1", "t1.0", "a-1", "a4"} << "0000|-|0|0"
            << 0 << QStringList{} << false << "[]";
    }
    void toggles() {
        QFETCH(QStringList, steps);
        QFETCH(QString, flags);
        QFETCH(int, count);
        QFETCH(QStringList, names);
        QFETCH(bool, valid);
        QFETCH(QString, ids);
        // Built directly and not put into the registry. The constructor fetches nothing, so this
        // test needs neither a server nor a fixture.
        GenericEmployeeController controller;
        controller.setPermissionGroups(catalogue());
        int redraws = 0;
        // The listener is added after the groups are set, so filling the catalogue is not counted.
        // The counter is declared before the handle because the callback writes to it by
        // reference.
        const auto watch =
            controller.selectedPermissionTypes.listen([&redraws](const auto&) { ++redraws; });
        apply(controller, steps);
        QCOMPARE(flagsText(controller), flags);
        QCOMPARE(controller.getSelectedPermissionCount(), count);
        QCOMPARE(QStringList(controller.selectedPermissionNames.get()), names);
        QCOMPARE(controller.permissionValid.get(), valid);
        QCOMPARE(controller.getSelectedPermissionIds(), ids);
        // Every accepted toggle redraws the sheet; an ignored one does not.
        QCOMPARE(redraws > 0, valid);
    }

    // The group flags the sheet draws follow the ticks.
    void groupFlags() {
        // Uses two groups, one without types and one with a single type, because the interesting
        // case is how an empty group counts towards "everything selected".
        GenericEmployeeController controller;
        controller.setPermissionGroups({catalogue().at(1), catalogue().at(2)});
        QVERIFY(!controller.isAllPermissionsSelected.get());
        // Ticks the one type that exists. The empty group cannot be selected and its flag stays
        // false, yet the flag for all permissions becomes true: a group without types does not
        // hold it back.
        controller.toggleSelectAllInCategory(1);
        QCOMPARE(controller.selectedPermissionCategories.get(), (QList<bool>{false, true}));
        QVERIFY(controller.isAllPermissionsSelected.get());
        QVERIFY(controller.permissionsChanged.get());
        // Handing in a catalogue again starts afresh. It clears the ticks and the changed flag
        // together, so a reload of the groups does not look like an edit by the user.
        controller.setPermissionGroups(catalogue());
        QVERIFY(!controller.permissionsChanged.get());
        QCOMPARE(flagsText(controller), QStringLiteral("0000|-|0|0"));
    }

    // Stored permissions of an employee record tick the types that grant: true, 1, "1" and
    // "true"; false, 0, "0", "false" and null do not.
    void populate_data() {
        // "readable" tells whether the record can be parsed at all, "flags" what is ticked over
        // the catalogue afterwards. An unreadable record has no flags to compare, so that column
        // stays empty.
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("flags");

        // Builds a record with one group holding one type. The group's own flag is true in every
        // record made here, so the rows that expect no tick also show that this flag alone selects
        // nothing; the flag of the type decides.
        const auto one = [](const char* groupId, const char* typeId, const char* value) {
            return QByteArray(R"([{"id":)") + groupId +
                   R"(,"name":"x","check_main_permission":true,"permission_type":[{"id":)" +
                   typeId + R"(,"name":"y","check_sub_permission":)" + value + "}]}]";
        };
        QTest::newRow("true") << one("10", "102", "true") << true << "0100|-|0|0";
        QTest::newRow("false") << one("10", "102", "false") << true << "0000|-|0|0";
        QTest::newRow("null") << one("10", "102", "null") << true << "0000|-|0|0";
        // An id that the catalogue does not know is skipped, and the rest of the record is still
        // accepted. The next row shows the same for a type id inside a known group.
        QTest::newRow("unknown group") << one("77", "102", "true") << true << "0000|-|0|0";
        QTest::newRow("unknown type") << one("10", "999", "true") << true << "0000|-|0|0";
        // Groups and types come in a different order than in the catalogue, and without names.
        // They are matched by id: 121 belongs to the group at position 2, while 104 and 101 are
        // positions 3 and 0 of the first group, which gives "1001|-|1|0".
        QTest::newRow("two groups")
            << QByteArray(
                   R"([{"id":12,"permission_type":[{"id":121,"check_sub_permission":true}]},)"
                   R"({"id":10,"permission_type":[{"id":104,"check_sub_permission":true},)"
                   R"({"id":101,"check_sub_permission":true}]}])")
            << true << "1001|-|1|0";
        QTest::newRow("the number 1") << one("10", "102", "1") << true << "0100|-|0|0";
        QTest::newRow("the text true") << one("10", "102", R"("true")") << true << "0100|-|0|0";
        QTest::newRow("the text 1") << one("10", "102", R"("1")") << true << "0100|-|0|0";
        // A number counts by its value: 1 ticks the type and 0 does not, although both are
        // readable flags.
        QTest::newRow("the number 0") << one("10", "102", "0") << true << "0000|-|0|0";
        QTest::newRow("the text false") << one("10", "102", R"("false")") << true << "0000|-|0|0";
        // A list or an object is no flag: the record is refused whole.
        QTest::newRow("an object") << one("10", "102", R"({"on":1})") << false << QString();
    }
    void populate() {
        QFETCH(QByteArray, stored);
        QFETCH(bool, readable);
        QFETCH(QString, flags);
        JsonObject record;
        record["id"] = 42;
        record["permission"] = platform::json::parseJson(stored);
        std::optional<EmployeeListData> employee;
        // Parsing reports a bad record by throwing. The empty handler leaves the optional unset,
        // and the comparison after it turns that into the expected or unexpected result.
        try {
            employee = EmployeeListData::fromJson(record);
        } catch (const std::exception&) {
        }
        QCOMPARE(employee.has_value(), readable);
        // For a refused record the parse result is the whole test; there is nothing to load into a
        // form.
        if (!employee)
            return;
        // The record loaded for editing, over a catalogue whose own load is refused (so it
        // stays as given here).
        Fixture f;
        // The body is a good catalogue but the status is 500, so the controller ignores it and the
        // ids of the rows still refer to the groups set by hand below.
        f.env.answer(QStringLiteral("employee_permission_list"), kPermissionAnswer, 500);
        f.env.answer(QStringLiteral("garage_shop_employee_list"), employeeAnswer(record));
        auto controller = std::make_shared<GenericEmployeeController>(QStringLiteral("42"));
        // The groups are in place before the controller is registered and its loads are awaited,
        // so the stored permissions find something to match.
        controller->setPermissionGroups(catalogue());
        controller->togglePermissionTypeSelected(0, 3); // cleared by the stored permissions
        platform::state::Registry::instance().put<GenericEmployeeController>(controller);
        testsupport::runTask(controller->loadForEdit());
        // Shows that the employee really was loaded. Without it, the rows that expect no tick
        // would also pass after a load that failed.
        QVERIFY(controller->employeeData.get());
        QCOMPARE(flagsText(*controller), flags);
        // The expected count is read off the flag text: "1001|-|1|0" contains three ones, so three
        // permissions are selected.
        QCOMPARE(controller->getSelectedPermissionCount(), int(flags.count(QLatin1Char('1'))));
    }
};

// --- Loads -----------------------------------------------------------------------------------

class EmployeeLoadsTest : public QObject {
    Q_OBJECT
private slots:
    // The test starts with one group named "Old" whose single type is ticked. Rows expecting "Old"
    // and "1" therefore say that a failed load changes neither the list nor the selection; the
    // other rows say that a good load replaces both.
    void permissionLoad_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QStringList>("groups");
        QTest::addColumn<QString>("flags");
        QTest::addColumn<bool>("logged");

        // The tick on the old group disappears with its group, so the new flags are all off: three
        // types in the first group and two in the second.
        QTest::newRow("good") << kPermissionAnswer << 200 << QStringList{"Job Card", "Customer"}
                              << "000|00" << false;
        // The status must be the number 1. The text "1" does not count as success here, although
        // the same text is accepted as a permission flag in an employee record.
        QTest::newRow("status as text")
            << QByteArray(R"({"status":"1","permission_list":[{"id":1,"name":"A"}]})") << 200
            << QStringList{"Old"} << "1" << false;
        QTest::newRow("status 0") << QByteArray(
                                         R"({"status":0,"permission_list":[{"id":1,"name":"A"}]})")
                                  << 200 << QStringList{"Old"} << "1" << false;
        // A good status without the list is not read as an empty catalogue; the groups already
        // shown stay.
        QTest::newRow("no list") << QByteArray(R"({"status":1})") << 200 << QStringList{"Old"}
                                 << "1" << false;
        QTest::newRow("http 500") << kPermissionAnswer << 500 << QStringList{"Old"} << "1" << false;
        // The first group is fine and the second has an id that is no whole number. The whole
        // answer is refused rather than cut down to the readable part, and this is logged, unlike
        // a bad status.
        QTest::newRow("decimal group id")
            << QByteArray(R"({"status":1,"permission_list":[{"id":1,"name":"A"},)"
                          R"({"id":2.5,"name":"B"}]})")
            << 200 << QStringList{"Old"} << "1" << true;
        // The same holds deeper down: a number where a type's name should be text makes the whole
        // list unreadable.
        QTest::newRow("number as type name")
            << QByteArray(R"({"status":1,"permission_list":[{"id":1,"name":"A",)"
                          R"("permission_type":[{"id":3,"name":7}]}]})")
            << 200 << QStringList{"Old"} << "1" << true;
        // A missing type list is allowed. The group is taken over with no types, which the flag
        // text shows as a dash.
        QTest::newRow("group without permission_type")
            << QByteArray(R"({"status":1,"permission_list":[{"id":1,"name":"A"}]})") << 200
            << QStringList{"A"} << "-" << false;
    }
    void permissionLoad() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QStringList, groups);
        QFETCH(QString, flags);
        QFETCH(bool, logged);
        Fixture f;
        // Created before the controller, so it sees whatever the load writes from its start on.
        testsupport::LogCapture log;
        f.env.answer(QStringLiteral("employee_permission_list"), answer, http);
        auto controller = std::make_shared<GenericEmployeeController>();
        // Gives the failing rows something to lose: a group and, with the toggle after it, a tick
        // that must both survive.
        controller->setPermissionGroups(
            {group(1, QStringLiteral("Old"), {type(1, QStringLiteral("Kept"))})});
        controller->togglePermissionTypeSelected(0, 0);
        platform::state::Registry::instance().put<GenericEmployeeController>(controller);
        // Running the task to its end makes the comparisons below independent of how fast the
        // server answers.
        testsupport::runTask(controller->initialLoads());

        QStringList names;
        for (const auto& g : controller->permissionList.get())
            names << g.name.value_or(QString());
        QCOMPARE(names, groups);
        QCOMPARE(flagsText(*controller), flags);
        QCOMPARE(log.withStart(QStringLiteral("Error fetching Employee Permission: ")).size(),
                 logged ? 1 : 0);
        const auto sent = f.env.requestsTo(QStringLiteral("employee_permission_list"));
        // Just one request is expected even though the controller was registered and its initial
        // loads were also awaited here, so awaiting them must not fetch a second time.
        QCOMPARE(sent.size(), 1);
        // The endpoint gets an empty JSON object and not an empty body.
        QCOMPARE(sent.first().body, QByteArray("{}"));
    }

    // The rules differ from those of the permission groups: the status in the answer is not looked
    // at, and a missing list empties the titles instead of keeping the old ones.
    void jobTitleLoad_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<QStringList>("titles");

        QTest::newRow("good") << kJobTitleAnswer << 200 << QStringList{"Mechanic", "Helper"};
        // Status 0 would refuse a permission answer, yet here the title "Driver" is taken over.
        QTest::newRow("status not read")
            << QByteArray(R"({"status":0,"employee_job_title":[{"id":1,"name":"Driver"}]})") << 200
            << QStringList{"Driver"};
        // The readable answer without titles replaces "Old" with nothing. The failing rows below
        // keep "Old", which is how the test tells an empty result from a failed load.
        QTest::newRow("no list") << QByteArray(R"({"status":1})") << 200 << QStringList{};
        QTest::newRow("http 500") << kJobTitleAnswer << 500 << QStringList{"Old"};
        // An object stands where a list belongs, so the answer cannot be read and the earlier
        // titles stay.
        QTest::newRow("unreadable") << QByteArray(R"({"status":1,"employee_job_title":{"id":1}})")
                                    << 200 << QStringList{"Old"};
    }
    void jobTitleLoad() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QStringList, titles);
        Fixture f;
        f.env.answer(QStringLiteral("employee_job_title_list"), answer, http);
        auto controller = std::make_shared<GenericEmployeeController>();
        // Seeds a title that a successful load must replace and a failed one must leave alone.
        controller->jobTitleList.assignAll({{1, QStringLiteral("Old")}});
        platform::state::Registry::instance().put<GenericEmployeeController>(controller);
        testsupport::runTask(controller->initialLoads());
        QStringList names;
        for (const auto& title : controller->jobTitleList.get())
            names << title.name.value_or(QString());
        QCOMPARE(names, titles);
        // Checked for every row, so the loading flag has to come down after a failed load as well.
        QVERIFY(!controller->isLoading.get());
    }

    // Two sources can ask for edit mode: the arguments of the route and the id given to the
    // constructor. The arguments win if their "isEdit" is the boolean true; otherwise the
    // constructor's id decides, and having one switches edit mode on.
    void onInitMode_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<QString>("initialId");
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QString>("employeeId");

        // Both sources name an employee here. The id from the route, 42, is used and the initial 7
        // is ignored.
        QTest::newRow("isEdit with id")
            << QVariant(QVariantMap{{"isEdit", true}, {"employeeId", "42"}}) << "7" << true << "42";
        // Edit mode comes from the route, and the initial id does not fill the gap: the id stays
        // empty instead of becoming 7.
        QTest::newRow("isEdit without id")
            << QVariant(QVariantMap{{"isEdit", true}}) << "7" << true << "";
        // The id has to be text. The number 42 is not converted and leaves the id empty, while
        // edit mode stays on.
        QTest::newRow("isEdit with a number as id")
            << QVariant(QVariantMap{{"isEdit", true}, {"employeeId", 42}}) << "" << true << "";
        // A text "true" is not the boolean, so the arguments do not ask for an edit, and the id
        // that came with them is not used either.
        QTest::newRow("isEdit as text")
            << QVariant(QVariantMap{{"isEdit", "true"}, {"employeeId", "42"}}) << "" << false << "";
        // A false "isEdit" does not force a new employee. The initial id still turns edit mode on,
        // just as with no arguments.
        QTest::newRow("isEdit false, initial id")
            << QVariant(QVariantMap{{"isEdit", false}}) << "7" << true << "7";
        QTest::newRow("only the initial id") << QVariant() << "7" << true << "7";
        QTest::newRow("neither") << QVariant() << "" << false << "";
    }
    void onInitMode() {
        QFETCH(QVariant, arguments);
        QFETCH(QString, initialId);
        QFETCH(bool, edit);
        QFETCH(QString, employeeId);
        Fixture f;
        // The route must be current before the controller is made, because the arguments are read
        // from it when the mode is set up. The wait after it lets the push finish.
        f.window.navigator.pushNamed(QStringLiteral("/shop"), arguments);
        settle();
        // The table writes "no initial id" as an empty text; it is turned into a missing value
        // here, so the controller does not receive an empty id.
        auto controller = f.make(initialId.isEmpty() ? std::nullopt : std::optional(initialId));
        QCOMPARE(controller->isEditMode.get(), edit);
        QCOMPARE(controller->employeeId.get(), employeeId);
        // Both lists load at once, and nothing else.
        testsupport::runTask(controller->initialLoads());
        // Also holds for the rows in edit mode: the employee is not fetched by these loads, and
        // whoever opens the form has to call loadForEdit for that.
        QCOMPARE(f.env.endpointsCalled().size(), 2);
    }

    // The constructor fetches nothing; the photo watch clears the photo's mark.
    void constructionAndPhotoWatch() {
        Fixture f;
        GenericEmployeeController unregistered(QStringLiteral("5"));
        // The round trip gives a request that was already sent the time to arrive, so the zero
        // below does not just mean that the test looked too early.
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.env.server.requests().size(), 0);
        auto controller = f.loaded();
        controller->profileImageError.set(true);
        // Picked image bytes count as a photo as well as a path does, and clear the mark in the
        // same way.
        controller->profileImageBytes.set(QByteArray("jpg"));
        QVERIFY(!controller->profileImageError.get());
        controller->profileImageError.set(true);
        // Taking the photo away must not clear the mark, since the form is then still without one.
        // A new path, set below, does clear it.
        controller->setProfileImage(std::nullopt);
        QVERIFY(controller->profileImageError.get());
        controller->setProfileImage(QStringLiteral("/tmp/p.jpg"));
        QVERIFY(!controller->profileImageError.get());
    }

    // A document holds an image or a PDF; reset keeps the mode, the ids and both lists.
    void documentsAndReset() {
        // Works on a loaded controller in edit mode, so there are lists, an id and a mode that the
        // reset could wrongly wipe.
        Fixture f;
        auto controller = f.loaded(QStringLiteral("42"));
        controller->setAadharPdf(QStringLiteral("/tmp/a.pdf"));
        // Choosing an image drops the PDF of the same document. The pair for the PAN below is
        // tried the other way round, with the PDF replacing the image.
        controller->setAadharImage(QStringLiteral("/tmp/a.jpg"));
        QVERIFY(!controller->aadharPdf.get());
        controller->setLightBillPdf(QStringLiteral("/tmp/b.pdf"));
        // Clearing the image is not a choice of an image, so the PDF set just before must stay.
        controller->setLightBillImage(std::nullopt);
        QCOMPARE(controller->lightBillPdf.get(), std::optional(QStringLiteral("/tmp/b.pdf")));
        controller->setPanImage(QStringLiteral("/tmp/p.jpg"));
        controller->setPanPdf(QStringLiteral("/tmp/p.pdf"));
        QVERIFY(!controller->panImage.get());

        fillValid(*controller);
        controller->commissionYesNoError.set(true);
        // Either choice settles the question: "no" clears the mark too.
        controller->setCommissionYesNo(QStringLiteral("no"));
        QVERIFY(!controller->commissionYesNoError.get());
        controller->pincodeTouched.set(true);
        // The form is filled before this call, so the empty values below are the work of the reset
        // and not simply the starting state.
        controller->resetAllFields();
        QCOMPARE(controller->addressController.text(), QString());
        QCOMPARE(controller->commissionYesNo.get(), QString());
        QVERIFY(!controller->selectedJobTitle.get());
        QVERIFY(!controller->panPdf.get() && !controller->profileImage.get());
        QVERIFY(!controller->pincodeTouched.get());
        QCOMPARE(controller->getSelectedPermissionCount(), 0);
        QVERIFY(controller->isEditMode.get());
        QCOMPARE(controller->employeeId.get(), QStringLiteral("42"));
        QCOMPARE(controller->jobTitleList.size(), 2);
        QCOMPARE(controller->permissionList.size(), 2);
        // The groups are still there with their three and two types, but the tick from fillValid
        // is gone.
        QCOMPARE(flagsText(*controller), QStringLiteral("000|00"));
    }
};

// --- The edit load ---------------------------------------------------------------------------

class EmployeeEditLoadTest : public QObject {
    Q_OBJECT
private slots:
    // The whole record as the form shows it.
    void appliesRecord() {
        Fixture f;
        // Answers are set up before the controller is made, as the loads may begin as soon as it
        // exists.
        f.env.answer(QStringLiteral("garage_shop_employee_list"), employeeAnswer(storedEmployee()));
        auto controller = f.make(QStringLiteral("42"));
        // Leftover marks from an earlier check. They must be gone after the load, because they
        // belong to values that the record replaces.
        controller->panError.set(true);
        controller->validationAttempted.set(true);
        // Copies the record out of the callback, so the test can tell both that the callback ran
        // and which employee it was given.
        std::optional<EmployeeListData> handed;
        testsupport::runTask(controller->loadForEdit(
            [&handed](const EmployeeListData& employee) { handed = employee; }));

        QVERIFY(handed);
        QCOMPARE(handed->id, std::optional<qint64>(42));
        QVERIFY(controller->employeeData.get());
        const auto sent = f.env.requestsTo(QStringLiteral("garage_shop_employee_list"));
        QCOMPARE(sent.size(), 1);
        QCOMPARE(hometest::textOf(sent.first(), "employee_id"), QStringLiteral("42"));

        // The id of the stored record becomes the verified user's id. A later save sends it as
        // "employee_id", as the test of cleared values shows.
        QCOMPARE(controller->verifiedUserId.get(), QStringLiteral("42"));
        QCOMPARE(controller->addressController.text(), QStringLiteral("12 Market Road"));
        QCOMPARE(controller->locationController.text(), QStringLiteral("Market Road, Pune"));
        QCOMPARE(controller->aadharController.text(), QString::fromLatin1(kAadhar));
        QCOMPARE(controller->panController.text(), QString::fromLatin1(kPan));
        QCOMPARE(controller->drivingLicenceController.text(), QString::fromLatin1(kLicence));
        QCOMPARE(controller->cityController.text(), QStringLiteral("Pune"));
        QCOMPARE(controller->selectedState.get(), QStringLiteral("Maharashtra"));
        QCOMPARE(controller->countryController.text(), QStringLiteral("India"));
        QCOMPARE(controller->latitude.get(), QStringLiteral("18.52"));
        QCOMPARE(controller->pincodeController.text(), QStringLiteral("411001"));
        // The pincode from the record is checked while it is filled in, so the field shows its
        // state before the user touches it.
        QVERIFY(controller->pincodeValid.get() && !controller->pincodeError.get());
        QCOMPARE(controller->birthdayDate.get(), std::optional(QDate(1990, 5, 17)));
        QVERIFY(controller->birthdayValid.get());
        QCOMPARE(controller->anniversaryDate.get(), std::optional(QDate(2015, 11, 20)));
        QCOMPARE(controller->joiningDate.get(), std::optional(QDate(2023, 1, 2)));
        QCOMPARE(controller->salaryController.text(), QStringLiteral("18000"));
        QCOMPARE(controller->commissionController.text(), QStringLiteral("250"));
        QCOMPARE(controller->commissionYesNo.get(), QStringLiteral("yes"));
        QCOMPARE(controller->workExperience.get(), QStringLiteral("4"));
        // The selected title comes with its name, so the form can show "Helper" and not merely an
        // id.
        QCOMPARE(controller->selectedJobTitle.get()->name, std::optional(QStringLiteral("Helper")));

        QCOMPARE(controller->profileImageUrl.get(),
                 QStringLiteral("https://files.example/u/photo.jpg"));
        QCOMPARE(controller->aadharFileName.get(), QStringLiteral("aadhar-front.jpg"));
        QCOMPARE(controller->panImageUrl.get(), QStringLiteral("https://files.example/u/pan.pdf"));
        QCOMPARE(controller->drivingLicenceImageUrl.get(),
                 QStringLiteral("https://files.example/u/dl.png"));
        QCOMPARE(controller->drivingLicenceFileName.get(), QStringLiteral("dl.png"));

        // The second type of the first group and the first type of the second one are ticked. The
        // names compared next, "Job Card - Edit" and "Customer - Call", belong to the same two
        // flags.
        QCOMPARE(flagsText(*controller), QStringLiteral("010|10"));
        QCOMPARE(QStringList(controller->selectedPermissionNames.get()),
                 (QStringList{"Job Card - Edit", "Customer - Call"}));
        // A stored employee counts as verified on both channels, so an edit can be saved without
        // verifying again.
        QVERIFY(controller->isMobileVerified.get() && controller->isEmailVerified.get());
        QVERIFY(!controller->panError.get());
        QVERIFY(!controller->validationAttempted.get());
        QVERIFY(!controller->isLoading.get());
    }

    // The shapes of dates, pincodes and the commission choice a record may carry.
    void recordVariants_data() {
        // Each row changes one key of the stored profile. "shown" is a text made up by the test: a
        // date or "none", the pincode followed by its mark, or the commission choice.
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value"); // JSON text; empty: the key is removed
        QTest::addColumn<QString>("shown");

        QTest::newRow("birthday ISO") << "birthday_date"
                                      << R"("1990-05-17")"
                                      << "1990-05-17";
        // The time after the date is dropped and the day is kept as written.
        QTest::newRow("birthday with time") << "birthday_date"
                                            << R"("1990-05-17 08:30:00")"
                                            << "1990-05-17";
        // A date with slashes is not guessed at. The field stays empty and, for the birthday, the
        // valid flag stays off.
        QTest::newRow("birthday slashes") << "birthday_date"
                                          << R"("17/05/1990")"
                                          << "none";
        // Day first is not read either, even with dashes. The same day written as 2023-01-02 in
        // the next row is accepted.
        QTest::newRow("joining day first") << "joining_date"
                                           << R"("02-01-2023")"
                                           << "none";
        QTest::newRow("joining ISO") << "joining_date"
                                     << R"("2023-01-02")"
                                     << "2023-01-02";
        // The record carries the pincode as a number under the second key. It ends up as text in
        // the field and is checked like any other.
        QTest::newRow("pincode under the other key") << "pincode"
                                                     << "411002"
                                                     << "411002 valid";
        // Four digits are shown as stored and marked at once, so the user sees what has to be
        // corrected.
        QTest::newRow("pincode short") << "pin_code"
                                       << R"("4110")"
                                       << "4110 error";
        // The expected text starts with a blank because the field is empty and the test puts a
        // blank between field and mark. A missing pincode is neither valid nor an error.
        QTest::newRow("no pincode") << "pin_code"
                                    << ""
                                    << " neither";
        QTest::newRow("commission 1") << "commission_yes_no"
                                      << "1"
                                      << "yes";
        // Blanks around the text and its case do not matter: " TRUE " means yes.
        QTest::newRow("commission TRUE text") << "commission_yes_no"
                                              << R"(" TRUE ")"
                                              << "yes";
        QTest::newRow("commission 0") << "commission_yes_no"
                                      << "0"
                                      << "no";
        QTest::newRow("commission No") << "commission_yes_no"
                                       << R"("No")"
                                       << "no";
        // The whole number 1 means yes, but the decimal 1.0 does not and falls to "no".
        QTest::newRow("commission 1.0") << "commission_yes_no"
                                        << "1.0"
                                        << "no";
    }
    void recordVariants() {
        QFETCH(QString, key);
        QFETCH(QString, value);
        QFETCH(QString, shown);
        Fixture f;
        JsonObject employee = storedEmployee();
        // A reference into the record, so the changes below act on the very object that is sent as
        // the answer.
        JsonObject& profile = employee["profile_data"].as_object();
        profile.erase(key.toStdString());
        // The stored profile may hold the pincode under its usual key. That one is removed too, so
        // the value can come from no other place than the key under test.
        if (key == QLatin1String("pincode"))
            profile.erase("pin_code");
        if (!value.isEmpty())
            profile[key.toStdString()] = platform::json::parseJson(value.toUtf8());
        f.env.answer(QStringLiteral("garage_shop_employee_list"), employeeAnswer(employee));
        auto controller = f.make(QStringLiteral("42"));
        testsupport::runTask(controller->loadForEdit());

        const auto dateShown = [](const std::optional<QDate>& date) {
            return date ? date->toString(Qt::ISODate) : QStringLiteral("none");
        };
        if (key == QLatin1String("birthday_date")) {
            QCOMPARE(dateShown(controller->birthdayDate.get()), shown);
            // The valid flag must agree with the date itself: set when a date was read, not set
            // when the text was refused.
            QCOMPARE(controller->birthdayValid.get(), shown != QLatin1String("none"));
        } else if (key == QLatin1String("joining_date")) {
            QCOMPARE(dateShown(controller->joiningDate.get()), shown);
        } else if (key.startsWith(QLatin1String("pin"))) {
            // The valid mark is looked at first, so "error" and "neither" are reported only for a
            // pincode that is not marked valid.
            const QString marks = controller->pincodeValid.get()   ? QStringLiteral("valid")
                                  : controller->pincodeError.get() ? QStringLiteral("error")
                                                                   : QStringLiteral("neither");
            QCOMPARE(controller->pincodeController.text() + QLatin1Char(' ') + marks, shown);
        } else {
            QCOMPARE(controller->commissionYesNo.get(), shown);
        }
    }

    // The edit answer comes before the permission groups: the ticks still show.
    void answerBeforeGroups() {
        Fixture f;
        // Holding this answer back forces the unlucky order: the employee is known while there are
        // no groups to tick yet.
        f.env.server.setAnswer(QStringLiteral("/api/employee_permission_list"),
                               FakeAnswer::json(kPermissionAnswer).heldBack());
        f.env.answer(QStringLiteral("garage_shop_employee_list"), employeeAnswer(storedEmployee()));
        auto controller = f.make(QStringLiteral("42"));
        bool loaded = false;
        auto loading =
            controller->loadForEdit([&loaded](const EmployeeListData&) { loaded = true; });
        // These waits make sure that the employee was asked for and the answer with the groups is
        // really being held. The round trip and the settling then give the employee's answer time
        // to be handled.
        QVERIFY(
            f.env.server.waitForRequestsTo(QStringLiteral("/api/garage_shop_employee_list"), 1));
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(f.env.server.roundTrip());
        settle();
        // The load must not report success yet. Ticking now would match nothing, and setting the
        // groups later would clear the selection anyway.
        QVERIFY(!loaded);
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(loading));
        QVERIFY(loaded);
        QCOMPARE(flagsText(*controller), QStringLiteral("010|10"));
    }

    // Every failure of the edit load is said, and no save follows from it.
    void failedLoadSavesNothing_data() {
        // "http" and "answer" are unused when "refused" is true; that row has nobody listening at
        // all, which the 0 stands for.
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http");
        QTest::addColumn<bool>("refused");

        QTest::newRow("http 500") << QByteArray(R"({"status":0})") << 500 << false;
        // A successful status with no record in it is still a failure, because there is no
        // employee to fill the form with.
        QTest::newRow("empty data") << QByteArray(R"({"status":1,"data":[]})") << 200 << false;
        QTest::newRow("no data") << QByteArray(R"({"status":1})") << 200 << false;
        // The flag of the permission is a list, which cannot be read, so the whole record is
        // refused although its id is fine.
        QTest::newRow("unreadable record")
            << QByteArray(R"({"status":1,"data":[{"id":42,"permission":[{"id":1,)"
                          R"("permission_type":[{"id":11,"check_sub_permission":[1]}]}]}]})")
            << 200 << false;
        QTest::newRow("no connection") << QByteArray() << 0 << true;
    }
    void failedLoadSavesNothing() {
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(bool, refused);
        Fixture f;
        // The save endpoint is ready to answer with success. If no request arrives, it is because
        // the controller did not send one.
        f.env.answer(QStringLiteral("employee_add_update"), R"({"status":1})");
        auto controller = f.loaded(QStringLiteral("42"));
        testsupport::RefusedPort port;
        // Held in an optional so that it can be ended in the middle of the test. It is declared
        // after the port and is therefore destroyed before it.
        std::optional<platform::config::AppConfig::ScopedOverride> away;
        if (refused)
            away.emplace(port.baseUrl(), port.baseUrl());
        else
            f.env.answer(QStringLiteral("garage_shop_employee_list"), answer, http);
        bool called = false;
        testsupport::runTask(
            controller->loadForEdit([&called](const EmployeeListData&) { called = true; }));
        // The test server must be reachable again before the save is tried. Otherwise a request
        // sent by mistake would go to the refused port and the count below would miss it.
        away.reset();
        QVERIFY(!called);
        QCOMPARE(f.toast(), QStringLiteral("Failed to load employee data"));
        QVERIFY(!controller->isLoading.get());

        // Makes the form pass its own checks, so that the failed load is what stops the save and
        // not an empty field.
        fillValid(*controller);
        // Removes the toast of the load. The same text at the end then proves that the attempt to
        // save said it again.
        f.window.overlays->dismissToast();
        testsupport::runTask(controller->submitEmployeeData("+91", "a@example.com", "9812345678",
                                                            "Asha", {}, QString()));
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.env.requestsTo(QStringLiteral("employee_add_update")).size(), 0);
        QCOMPARE(f.toast(), QStringLiteral("Failed to load employee data"));
    }
};

// --- Checks ------------------------------------------------------------------------------------

class EmployeeChecksTest : public QObject {
    Q_OBJECT
private slots:
    // "flag" names the one mark that must be raised and is empty if the form passes. "message" is
    // the toast, which is also empty for the failures that are shown at the field alone.
    void rules_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("passes");
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("message");

        QTest::newRow("all pass") << "nothing" << true << ""
                                  << "";
        QTest::newRow("stored photo") << "stored photo" << true << ""
                                      << "";
        QTest::newRow("no photo") << "no photo" << false << "profileImageError"
                                  << "Please upload profile image";
        // Blanks are trimmed before the check, so three of them are as good as nothing.
        QTest::newRow("blank location") << "blank location" << false << "locationError"
                                        << "Please select your location";
        QTest::newRow("no address") << "no address" << false << "addressError"
                                    << "Please enter your address";
        QTest::newRow("pincode of 5") << "pincode of 5" << false << "pincodeError"
                                      << "Please enter a valid 6-digit Pincode";
        // Six characters, but one of them is no digit: the length alone is not enough.
        QTest::newRow("pincode with a letter") << "pincode with a letter" << false << "pincodeError"
                                               << "Please enter a valid 6-digit Pincode";
        // The pincode is optional. The mark raised beforehand must also be gone, so an empty field
        // clears it as well as passing.
        QTest::newRow("no pincode") << "no pincode" << true << ""
                                    << "";
        QTest::newRow("no job title") << "no job title" << false << "jobTitleError"
                                      << "Please select a job title";
        QTest::newRow("no permission") << "no permission" << false << "permissionError"
                                       << "Please select at least one permission";
        // One type is selected here, yet the form fails. The check is stricter than the number of
        // ticks, which is 1.
        QTest::newRow("only an unnamed type")
            << "only an unnamed type" << false << "permissionError"
            << "Please select at least one permission";
        QTest::newRow("aadhar of 11") << "aadhar of 11" << false << "aadharError"
                                      << "Please enter a valid 12-digit Aadhar number";
        // "ABCD12345F" has the right length of ten but four letters and five digits, where five
        // letters and four digits are expected before the last letter.
        QTest::newRow("pan wrong") << "pan wrong" << false << "panError"
                                   << "Please enter a valid PAN number (e.g., ABCDE1234F)";
        // The check ignores the blanks and the case of " abcde1234f ". The field itself is not
        // rewritten: the request test sends such a value as it was typed.
        QTest::newRow("pan lower case") << "pan lower case" << true << ""
                                        << "";
        // Together with the row after it this pins the limit: seven characters fail and eight
        // pass.
        QTest::newRow("licence of 7") << "licence of 7" << false << "drivingLicenceError"
                                      << "Please enter a valid driving licence number";
        QTest::newRow("licence of 8") << "licence of 8" << true << ""
                                      << "";
        // A bad salary stops the save and marks its field, but no toast is shown. The incentive
        // behaves the same way in the last row.
        QTest::newRow("negative salary") << "negative salary" << false << "salaryError"
                                         << "";
        QTest::newRow("salary no number") << "salary no number" << false << "salaryError"
                                          << "";
        QTest::newRow("commission not chosen")
            << "commission not chosen" << false << "commissionYesNoError"
            << "Please select if commission is applicable";
        // Two blanks count as no amount, which has a message of its own. Text and negative numbers
        // share the other one.
        QTest::newRow("commission amount missing")
            << "commission amount missing" << false << "commissionError"
            << "Please enter commission amount";
        QTest::newRow("commission amount no number")
            << "commission amount no number" << false << "commissionError"
            << "Please enter a valid commission amount";
        QTest::newRow("commission amount negative")
            << "commission amount negative" << false << "commissionError"
            << "Please enter a valid commission amount";
        // With "no" chosen the amount is not looked at, so "ten" neither stops the form nor leaves
        // a mark.
        QTest::newRow("no commission, bad amount") << "no commission, bad amount" << true << ""
                                                   << "";
        QTest::newRow("negative incentive") << "negative incentive" << false << "incentiveError"
                                            << "";
    }
    void rules() {
        QFETCH(QString, change);
        QFETCH(bool, passes);
        QFETCH(QString, flag);
        QFETCH(QString, message);
        Fixture f;
        GenericEmployeeController controller;
        fillValid(controller);
        // Marks of an earlier check are cleared by a passing rule.
        for (auto* error : errorFlags(controller))
            error->set(true);
        // These two are lowered by hand, so the rows say nothing about whether a good salary or
        // incentive clears an older mark. The other marks stay up until the check runs.
        controller.salaryError.set(false);
        controller.incentiveError.set(false);
        ::change(controller, change);
        QCOMPARE(controller.validateFormFields(), passes);
        // Set whether the form passed or not: it records that a check took place, not its result.
        QVERIFY(controller.validationAttempted.get());
        QStringList raised;
        const auto flags = errorFlags(controller);
        for (auto it = flags.cbegin(); it != flags.cend(); ++it)
            if (it.value()->get())
                raised << it.key();
        // Compares the whole list of raised marks, so a change that trips a second rule fails as
        // clearly as one that trips none.
        QCOMPARE(raised, flag.isEmpty() ? QStringList{} : QStringList{flag});
        QCOMPARE(f.toast(), message);
    }

    void validFlags() {
        Fixture f;
        GenericEmployeeController controller;
        fillValid(controller);
        // Breaks the first field of the form. The valid flags of the later fields, looked at
        // below, show that the check goes on after a failure.
        controller.locationController.clear();
        QVERIFY(!controller.validateFormFields());
        QVERIFY(!controller.locationValid.get());
        QVERIFY(controller.addressValid.get());
        QVERIFY(controller.salaryValid.get() && controller.incentiveValid.get());
        QVERIFY(controller.commissionValid.get());
        controller.setCommissionYesNo(QStringLiteral("no"));
        controller.salaryController.clear();
        // Set by hand so that it can be seen whether the check changes it: the field is empty, and
        // nothing else would have put this flag up again.
        controller.salaryValid.set(true);
        QVERIFY(!controller.validateFormFields());
        // Without a commission its amount is neither right nor wrong. The valid flag from the
        // first check is taken back and no error replaces it.
        QVERIFY(!controller.commissionValid.get() && !controller.commissionError.get());
        // An empty salary passes without touching its marks.
        QVERIFY(controller.salaryValid.get());
        // Three failures at once: every one is checked; the last toast stays.
        controller.addressController.clear();
        // The location is still empty from the start of the test, so together with the address and
        // the job title three rules fail now. The toast that remains is the job title's, the last
        // of the three to be checked.
        controller.selectedJobTitle.set(std::nullopt);
        QVERIFY(!controller.validateFormFields());
        QVERIFY(controller.locationError.get() && controller.addressError.get() &&
                controller.jobTitleError.get());
        QCOMPARE(f.toast(), QStringLiteral("Please select a job title"));
    }

    void initialValidation() {
        Fixture f;
        GenericEmployeeController controller;
        // Groups are present but nothing is ticked, so the missing permission below is due to the
        // selection and not to an empty catalogue.
        controller.setPermissionGroups(catalogue());
        controller.aadharError.set(true);
        controller.aadharTouched.set(true);
        controller.commissionYesNo.set(QStringLiteral("yes"));
        controller.pincodeController.setText(QStringLiteral("4110"));
        controller.panController.setText(QStringLiteral("abcde1234f"));
        controller.joiningDate.set(QDate(2023, 1, 2));
        // Marks the fields of a form that was just opened, filled or not. It uses the same marks
        // as the check before a save but shows no toast, which the last line confirms.
        controller.triggerInitialValidation();
        QVERIFY(controller.validationAttempted.get());
        QVERIFY(controller.profileImageError.get());
        QVERIFY(controller.locationError.get() && !controller.locationValid.get());
        // "4110" has four digits, so a value that is present but wrong is marked as well as the
        // empty required fields.
        QVERIFY(controller.pincodeError.get() && !controller.pincodeValid.get());
        QVERIFY(controller.jobTitleError.get() && controller.permissionError.get());
        QVERIFY(!controller.permissionValid.get());
        // An empty Aadhaar field keeps its marks; touched flags are not the check's.
        QVERIFY(controller.aadharError.get() && controller.aadharTouched.get());
        QVERIFY(controller.panValid.get() && !controller.panError.get());
        QVERIFY(!controller.commissionYesNoError.get());
        // "yes" is chosen, so the choice itself is fine, but the amount that it calls for is
        // missing.
        QVERIFY(controller.commissionError.get() && !controller.commissionValid.get());
        // A date that is present is valid. The birthday was never set and simply is not valid; the
        // test makes no statement about an error mark for it.
        QVERIFY(controller.joiningDateValid.get() && !controller.birthdayValid.get());
        QCOMPARE(f.toast(), QString());
    }
};

// --- The save ----------------------------------------------------------------------------------

class EmployeeSubmitTest : public QObject {
    Q_OBJECT
private:
    // A verified new employee with a valid form.
    static std::shared_ptr<GenericEmployeeController> newEmployee(Fixture& f) {
        // The id and the two verified flags stand for the verification step that comes before the
        // form. Without both flags a save would stop there. The id 77 is what the request must
        // carry as "employee_id".
        auto controller = f.loaded();
        fillValid(*controller);
        controller->verifiedUserId.set(QStringLiteral("77"));
        controller->isMobileVerified.set(true);
        controller->isEmailVerified.set(true);
        return controller;
    }
    // Fixes the contact values and lets a test vary files, labels and follow-up. Leaving out the
    // follow-up selects the controller's own ending, which closes the form and reloads the list;
    // tests that must stay on the form pass an empty lambda. The controller is held by reference
    // and must live until the task has ended.
    static QCoro::Task<> submit(GenericEmployeeController& c, QStringList files = {},
                                QString labels = {}, std::function<void()> onSuccess = {}) {
        return c.submitEmployeeData(QStringLiteral("+91"), QStringLiteral("asha@example.com"),
                                    QStringLiteral("9812345678"), QStringLiteral("Asha Patil"),
                                    std::move(files), std::move(labels), std::move(onSuccess));
    }

private slots:
    // The request as the server receives it.
    void request() {
        Fixture f;
        f.env.answer(QStringLiteral("employee_add_update"), R"({"status":1})");
        auto controller = newEmployee(f);
        // Passes the check despite its blanks and small letters, and is expected in the request
        // exactly like this.
        controller->panController.setText(QStringLiteral(" abcde1234f "));
        // The second type of the second loaded group, whose ids are 22 and 2. Together with the
        // tick from fillValid it gives the two entries of "permission_id" below.
        controller->togglePermissionTypeSelected(1, 1);
        controller->birthdayDate.set(QDate(1990, 5, 7));
        controller->joiningDate.set(QDate(2023, 1, 2));
        controller->setWorkExperience(QStringLiteral("4"));
        controller->locationController.setText(QStringLiteral("Market Road, Pune"));
        controller->cityController.setText(QStringLiteral("Pune"));
        controller->latitude.set(QStringLiteral("18.52"));
        // Owns the files on disk and deletes them at the end of the test, so it has to outlive the
        // upload.
        QTemporaryDir dir;
        QStringList files;
        for (const char* name : {"photo.jpg", "pan.pdf"}) {
            // The file object lives for one pass of the loop. Its end closes the file and writes
            // out the four bytes before the upload opens it by name.
            QFile file(dir.filePath(QString::fromLatin1(name)));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("DATA");
            files << file.fileName();
        }
        bool succeeded = false;
        // One label per file, in the same order: "profile" goes with photo.jpg and "pan" with
        // pan.pdf.
        testsupport::runTask(submit(*controller, files, QStringLiteral("profile,pan"),
                                    [&succeeded] { succeeded = true; }));
        QVERIFY(succeeded);

        const auto sent = f.env.requestsTo(QStringLiteral("employee_add_update"));
        QCOMPARE(sent.size(), 1);
        const RecordedRequest& r = sent.first();
        QVERIFY(r.isMultipart());
        QVERIFY(!r.contentType().contains("json"));
        // Fixes the order of the fields as well as their names. Values that were never filled in,
        // such as the anniversary date, must not appear, and "image[]" comes once per file.
        QCOMPARE(partNames(r), (QStringList{"employee_id",
                                            "username",
                                            "phoneno",
                                            "countryCode",
                                            "email",
                                            "job_title_id",
                                            "aadhar_number",
                                            "pan_number",
                                            "driving_licence_number",
                                            "address",
                                            "location",
                                            "city",
                                            "pin_code",
                                            "latitude",
                                            "joining_date",
                                            "birthday_date",
                                            "salary",
                                            "commission",
                                            "commission_yes_no",
                                            "incentive",
                                            "work_experience",
                                            "permission_id",
                                            "status",
                                            "image[]",
                                            "image[]"}));
        QCOMPARE(r.field("employee_id"), QStringLiteral("77"));
        QCOMPARE(r.field("job_title_id"), QStringLiteral("4"));
        QCOMPARE(r.field("pan_number"), QStringLiteral(" abcde1234f "));
        // The date was set as 7 May, and both month and day are padded to two digits.
        QCOMPARE(r.field("birthday_date"), QStringLiteral("1990-05-07"));
        QCOMPARE(r.field("joining_date"), QStringLiteral("2023-01-02"));
        QCOMPARE(r.field("incentive"), QStringLiteral("500.50"));
        QCOMPARE(r.field("permission_id"), QStringLiteral(R"([{"1":["11"]},{"2":["22"]}])"));
        // The labels of the files travel in the field "status". This has nothing to do with the
        // "status" in the server's answer.
        QCOMPARE(r.field("status"), QStringLiteral("profile,pan"));
        const auto images = r.partsNamed(QStringLiteral("image[]"));
        // The server is given the bare file name and not the path of the temporary folder.
        QCOMPARE(images.at(0).fileName, QStringLiteral("photo.jpg"));
        QCOMPARE(images.at(1).data, QByteArray("DATA"));
    }

    void needsVerification_data() {
        // Each row leaves one of the two channels unverified, so either one alone has to stop the
        // save.
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("email");
        QTest::newRow("e-mail not verified") << true << false;
        QTest::newRow("mobile not verified") << false << true;
    }
    void needsVerification() {
        QFETCH(bool, mobile);
        QFETCH(bool, email);
        Fixture f;
        auto controller = newEmployee(f);
        controller->isMobileVerified.set(mobile);
        controller->isEmailVerified.set(email);
        controller->locationController.clear(); // not even checked
        testsupport::runTask(submit(*controller));
        QVERIFY(f.env.server.roundTrip());
        QCOMPARE(f.env.requestsTo(QStringLiteral("employee_add_update")).size(), 0);
        QCOMPARE(f.toast(), QStringLiteral("Please complete mobile and email verification first"));
        // The empty location would have raised this mark. That it is still down shows that the
        // verification is asked for before the fields are checked.
        QVERIFY(!controller->locationError.get());
    }

    // What each answer shows, and whether the form is kept or emptied.
    void answers_data() {
        // "kept" is about the form after the save and "succeeded" about the follow-up. They are
        // separate because an update that succeeds keeps the form, while an addition that succeeds
        // empties it.
        QTest::addColumn<bool>("edit");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("http"); // 0: nobody listens
        QTest::addColumn<QString>("toast");
        QTest::addColumn<bool>("succeeded");
        QTest::addColumn<bool>("kept");

        // The server's message takes the place of the built-in text, which the next row shows for
        // an answer without one.
        QTest::newRow("added with message")
            << false << QByteArray(R"({"status":1,"message":"Employee saved"})") << 200
            << "Employee saved" << true << false;
        QTest::newRow("added without message") << false << QByteArray(R"({"status":1})") << 200
                                               << "Employee registered" << true << false;
        QTest::newRow("updated without message")
            << true << QByteArray(R"({"status":1})") << 200 << "Employee updated" << true << true;
        // As in the permission list, the text "1" is no success. The message of the answer is
        // shown all the same, and the form stays for another try.
        QTest::newRow("status as text")
            << false << QByteArray(R"({"status":"1","message":"Not this way"})") << 200
            << "Not this way" << false << true;
        QTest::newRow("status 0 without message") << false << QByteArray(R"({"status":0})") << 200
                                                  << "Something went wrong" << false << true;
        // For a bad HTTP status the body is not consulted: it says 1, but the save has failed. The
        // text depends on whether an employee was being added or updated.
        QTest::newRow("add, http 500") << false << QByteArray(R"({"status":1})") << 500
                                       << "Failed to register employee" << false << true;
        QTest::newRow("update, http 500") << true << QByteArray(R"({"status":1})") << 500
                                          << "Failed to update employee" << false << true;
        // Here the toast carries the text of the exception, since there is no answer that could
        // supply a message.
        QTest::newRow("add, no connection")
            << false << QByteArray() << 0
            << "Error registering employee: Exception: Multipart Error: Connection refused" << false
            << true;
        // The empty toast column means that the start of the text is compared and nothing more,
        // because the rest comes from the JSON parser. The HTTP status is 200, so the unreadable
        // body alone causes the failure.
        QTest::newRow("update, not JSON")
            << true << QByteArray("<html>") << 200 << "" << false << true;
    }
    void answers() {
        QFETCH(bool, edit);
        QFETCH(QByteArray, answer);
        QFETCH(int, http);
        QFETCH(QString, toast);
        QFETCH(bool, succeeded);
        QFETCH(bool, kept);
        Fixture f;
        f.env.answer(QStringLiteral("garage_shop_employee_list"), employeeAnswer(storedEmployee()));
        std::shared_ptr<GenericEmployeeController> controller;
        if (edit) {
            controller = f.loaded(QStringLiteral("42"));
            // The stored record fills the form and marks it verified, so no fillValid is needed.
            // This has to happen before the server is made unreachable or the save answer is set
            // below.
            testsupport::runTask(controller->loadForEdit());
        } else {
            controller = newEmployee(f);
        }
        testsupport::RefusedPort port;
        std::optional<platform::config::AppConfig::ScopedOverride> away;
        if (http == 0)
            away.emplace(port.baseUrl(), port.baseUrl());
        else if (answer.startsWith('<'))
            f.env.server.setAnswer(QStringLiteral("/api/employee_add_update"),
                                   FakeAnswer::raw(answer, "text/html", http));
        else
            f.env.answer(QStringLiteral("employee_add_update"), answer, http);
        // Starts after the loads, so the one line counted at the end can come from the save alone.
        testsupport::LogCapture log;
        bool called = false;
        testsupport::runTask(submit(*controller, {}, {}, [&called] { called = true; }));
        QCOMPARE(called, succeeded);
        if (toast.isEmpty())
            QVERIFY(f.toast().startsWith(QStringLiteral("Error updating employee: ")));
        else
            QCOMPARE(f.toast(), toast);
        // The address stands for the whole form here. It is filled in both modes, so an empty text
        // means that the form was reset.
        QCOMPARE(controller->addressController.text().isEmpty(), !kept);
        // An emptied form also forgets the verified user, so the next new employee cannot be saved
        // under the id of the last one.
        QCOMPARE(controller->verifiedUserId.get().isEmpty(), !kept);
        QVERIFY(!controller->isLoading.get());
        if (http == 0 || answer.startsWith('<'))
            QCOMPARE(log.withStart(QStringLiteral("Error submitting employee: ")).size(), 1);
    }

    // Without its own follow-up the form closes with the result true, and the shared
    // employee list is asked again.
    void closesAndReloadsList() {
        Fixture f;
        f.env.answer(QStringLiteral("employee_add_update"), R"({"status":1})");
        f.env.answer(QStringLiteral("garage_shop_employee_list"), R"({"status":1,"data":[]})");
        // The list controller has to be registered before the save, since the save looks for a
        // shared one to reload and this test expects it to find one.
        auto lists = platform::state::Registry::instance().put<corvane::CustomListController>(
            [] { return std::make_shared<corvane::CustomListController>(); }, {}, true);
        auto controller = newEmployee(f);
        // The returned handle is finished when the route is closed, which is how the opener learns
        // the result.
        const auto pending = f.window.navigator.pushNamed(QStringLiteral("/shop"));
        settle();
        // No follow-up is passed, so the controller closes the form itself.
        testsupport::runTask(submit(*controller));
        settle();
        QVERIFY(pending->isDone());
        // The true tells the opener that something was saved; a form closed without saving need
        // not carry it.
        QCOMPARE(pending->value(), QVariant(true));
        QCOMPARE(f.window.navigator.currentRoute(), QStringLiteral("/garage"));
        // The reload is not part of the awaited save, so its request has to be waited for before
        // it is looked at.
        QVERIFY(
            f.env.server.waitForRequestsTo(QStringLiteral("/api/garage_shop_employee_list"), 1));
        // The list starts again at its first page instead of going on from where it was.
        QCOMPARE(hometest::valueOf(
                     f.env.requestsTo(QStringLiteral("garage_shop_employee_list")).first(), "page"),
                 QStringLiteral("1"));
    }

    // After an edit load, a value the owner cleared is sent empty; a new employee's empty
    // values are left out.
    void clearedValuesSent_data() {
        QTest::addColumn<bool>("edit");
        QTest::newRow("edit") << true;
        QTest::newRow("add") << false;
    }
    void clearedValuesSent() {
        QFETCH(bool, edit);
        Fixture f;
        f.env.answer(QStringLiteral("employee_add_update"), R"({"status":1})");
        f.env.answer(QStringLiteral("garage_shop_employee_list"), employeeAnswer(storedEmployee()));
        std::shared_ptr<GenericEmployeeController> controller;
        if (edit) {
            controller = f.loaded(QStringLiteral("42"));
            testsupport::runTask(controller->loadForEdit());
        } else {
            controller = newEmployee(f);
        }
        // Clears by pointer, so the controllers themselves are emptied and not copies. The form
        // must still pass: these fields are optional, and the amount is no longer needed once the
        // commission is set to "no" below.
        for (auto* holder : {&controller->aadharController, &controller->panController,
                             &controller->drivingLicenceController, &controller->pincodeController,
                             &controller->salaryController, &controller->incentiveController,
                             &controller->commissionController})
            holder->clear();
        controller->setCommissionYesNo(QStringLiteral("no"));
        controller->birthdayDate.set(std::nullopt);
        controller->anniversaryDate.set(std::nullopt);
        controller->joiningDate.set(std::nullopt);
        controller->workExperience.set(QString());
        // The empty follow-up keeps the controller from closing the form, since this test has
        // pushed no route for it.
        testsupport::runTask(submit(*controller, {}, {}, [] {}));
        const auto sent = f.env.requestsTo(QStringLiteral("employee_add_update"));
        QCOMPARE(sent.size(), 1);
        // The fields for which an empty value has a meaning in an edit: sent empty, it tells the
        // server to remove what is stored.
        const QStringList clearable{"aadhar_number", "pan_number",    "driving_licence_number",
                                    "pin_code",      "salary",        "commission",
                                    "incentive",     "birthday_date", "anniversary_date",
                                    "joining_date"};
        for (const QString& key : clearable) {
            const auto part = sent.first().part(key);
            // In edit mode each key must be present, for a new employee each must be missing. The
            // key is passed as the message, so a failure names the field.
            QVERIFY2(part.has_value() == edit, qPrintable(key));
            if (part)
                QCOMPARE(part->text(), QString());
        }
        // Other empty values are left out in both modes.
        QVERIFY(!sent.first().part(QStringLiteral("work_experience")));
        // The edit uses the id of the loaded record, the addition the one from the verification.
        QCOMPARE(sent.first().field("employee_id"), edit ? QStringLiteral("42") : "77");
    }

    // One save at a time, and isLoading stays up until the last operation ends.
    void oneSaveAtATime() {
        Fixture f;
        // The held answer keeps the first save open for as long as the test needs it.
        f.env.server.setAnswer(QStringLiteral("/api/employee_add_update"),
                               FakeAnswer::json(R"({"status":1})").heldBack());
        auto controller = newEmployee(f);
        // The task starts running at once and is kept in a variable, so it can be finished later
        // in the test.
        auto first = submit(*controller, {}, {}, [] {});
        QVERIFY(f.env.server.waitForHeld(1));
        QVERIFY(controller->isLoading.get());
        // Comes to its end although the first save is still waiting: a second save is dropped, not
        // queued behind the first.
        testsupport::runTask(submit(*controller, {}, {}, [] {}));
        QVERIFY(f.env.server.roundTrip());
        // Counted after a round trip, so a second request on its way would have been seen.
        QCOMPARE(f.env.requestsTo(QStringLiteral("employee_add_update")).size(), 1);
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(first));
        QVERIFY(!controller->isLoading.get());
    }

    void loadingUntilLastEnds() {
        Fixture f;
        // Both answers are held, so the test alone decides which of the two loads ends first.
        f.env.server.setAnswer(QStringLiteral("/api/employee_job_title_list"),
                               FakeAnswer::json(kJobTitleAnswer).heldBack());
        f.env.server.setAnswer(QStringLiteral("/api/garage_shop_employee_list"),
                               FakeAnswer::json(employeeAnswer(storedEmployee())).heldBack());
        auto controller = f.make(QStringLiteral("42"));
        auto editing = controller->loadForEdit();
        // With two answers held, both operations are certainly under way at the same time.
        QVERIFY(f.env.server.waitForHeld(2));
        QVERIFY(controller->isLoading.get());
        // Lets the job titles through and nothing else. A plain flag instead of a count would be
        // lowered at this point, although the employee is still missing.
        QVERIFY(f.env.server.releaseHeld(QStringLiteral("/api/employee_job_title_list")));
        QVERIFY(spinUntil([&] { return controller->jobTitleList.size() == 2; }));
        settle();
        QVERIFY(controller->isLoading.get()); // the employee still loads
        QVERIFY(f.env.server.releaseHeld());
        testsupport::runTask(std::move(editing));
        QVERIFY(!controller->isLoading.get());
        // The title of the record, id 7, is selected once both answers are in.
        QCOMPARE(controller->selectedJobTitle.get()->id, std::optional<qint64>(7));
    }

    // The identity numbers of the stored employee reach no log line.
    void noIdentityNumberLogged() {
        // Declared outside the block, so it also records what is logged while the fixture and the
        // controller are taken down.
        testsupport::LogCapture log;
        {
            Fixture f;
            f.env.answer(QStringLiteral("garage_shop_employee_list"),
                         employeeAnswer(storedEmployee()));
            // The save answer repeats the whole stored employee, identity numbers included, so the
            // log line for the response has something to leak. Status 0 makes it a refusal, which
            // keeps the form as it is.
            f.env.answer(
                QStringLiteral("employee_add_update"),
                employeeAnswer(storedEmployee()).replace("\"status\":1,", "\"status\":0,"));
            auto controller = f.loaded(QStringLiteral("42"));
            testsupport::runTask(controller->loadForEdit());
            testsupport::runTask(submit(*controller));
            QCOMPARE(f.env.requestsTo(QStringLiteral("employee_add_update")).size(), 1);
        }
        // Makes sure that the two log lines most likely to carry the numbers were written at all.
        // Without them the search below would pass on an empty log.
        QVERIFY(!log.withStart(QStringLiteral("Employee submit fields: ")).isEmpty());
        QVERIFY(!log.withStart(QStringLiteral("Employee submission response: ")).isEmpty());
        // Searches everything that was logged, not just these two lines.
        const QString all = log.joined();
        for (const char* secret : {kAadhar, kPan, kLicence})
            QVERIFY2(!all.contains(QLatin1String(secret)), secret);
    }
};

// Each class has to be registered here to take part in the run. The generated moc source is
// included after the classes because they are declared in this source file and the generated code
// needs their definitions.
VELKORA_TEST(EmployeePermissionSelectionTest)
VELKORA_TEST(EmployeeLoadsTest)
VELKORA_TEST(EmployeeEditLoadTest)
VELKORA_TEST(EmployeeChecksTest)
VELKORA_TEST(EmployeeSubmitTest)

#include "tst_generic_employee_controller.moc"
