// Employees, their status update, permissions and job titles.
#include "corvane/models/entity/cehck_permission_entity.h"
#include "corvane/models/entity/employee_job_title_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "corvane/models/entity/employee_permission_list_entity.h"
#include "corvane/models/entity/employee_status_update_entity.h"
#include "model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using model_test::readAt;

namespace {

// A page of the employee list as the server sends it.
const QByteArray kEmployeePage = R"({
  "status": 1, "message": "Employee list", "total_page": 2,
  "data": [{
    "id": 31, "username": "Ravi Kumar", "countryCode": "+91", "phoneno": "9876543210",
    "email": "ravi@example.in", "permission_id": 3, "status": "Active", "time_ago": "2 days ago",
    "permission": [{"id": 4, "name": "Job Card", "check_main_permission": true,
                    "permission_type": [{"id": 11, "name": "ADD JOB CARD",
                                         "check_sub_permission": true}]}],
    "profile_data": {"id": 8, "category_id": 2, "job_title_id": 5, "job_title_name": "Mechanic",
                     "latitude": 18.52, "longitude": "73.85", "salary": "15000",
                     "commission": 5, "aadhar_number": 123412341234, "pincode": 411001,
                     "user_images": [{"id": 1, "image_url": "uploads/employee/31/profile.jpg",
                                      "status": "profile"}]}
  }]})";

// Reads the catalogue and gives its written form, "none" for nullopt or "fail <path>".
QString catalogueOutcome(const QByteArray& answer) {
    // The builder can end in three ways that have to stay apart: nullopt when the answer offers no
    // catalogue, a list that may be empty, and an exception for a member of the wrong kind. They
    // become "none", JSON text such as "[]", and "fail" with the path.
    try {
        const auto groups = buildEmployeePermissionCatalogue(model_test::object(answer));
        // Has to come before the loop, which dereferences groups. An empty list passes this test
        // and is written as [].
        if (!groups)
            return QStringLiteral("none");
        platform::json::JsonArray written;
        for (const auto& group : *groups)
            written.push_back(group.toJson());
        // One compact text covers the order of the groups, their nesting and their null members in
        // a single comparison.
        return platform::json::compactJson(written);
    } catch (const platform::json::ModelTypeError& error) {
        return QStringLiteral("fail ") + error.path();
    }
}

} // namespace

// Covers the employee list, the status update, the permission check, the permission catalogue and
// the job titles. Most slots compare the JSON that a model writes at a path, so reading and
// writing are tested together. The models are not equally strict: employee and job title ids lose
// a fraction, catalogue ids fail on one, and permission flags accept numbers and text besides
// booleans.
class EmployeeModelsTest : public QObject {
    Q_OBJECT

private slots:
    void employeePage() {
        // The fixture mixes kinds: latitude is a number and longitude text, salary is text and
        // commission a number. The checks below tell members that convert their value from members
        // that keep the kind they were sent.
        const auto page = EmployeeListEntity::fromJson(model_test::object(kEmployeePage));
        QCOMPARE(page.totalPage, 2);
        // Stops the slot if the list is empty, before first() is called, which needs at least one
        // element.
        QCOMPARE(page.data->size(), 1);
        // Refers into page, as does profile below, so page has to live as long as both are used.
        const EmployeeListData& employee = page.data->first();
        // The id was sent as the number 3 and is held as text; latitude further down is converted
        // in the same way.
        QCOMPARE(employee.permissionId, QStringLiteral("3"));
        QCOMPARE(employee.permission->first().permissionType->first().checkSubPermission, true);
        // profile_data is optional, and the dereference holds only because the fixture sends it.
        const EmployeeListDataProfileData& profile = *employee.profileData;
        QCOMPARE(profile.jobTitleName, QStringLiteral("Mechanic"));
        QCOMPARE(profile.latitude, QStringLiteral("18.52"));
        // salary keeps its JSON kind, so the test asks for a string here and for an integer with
        // commission. A number sent as salary would need a different accessor.
        QCOMPARE(profile.salary->as_string(), "15000");
        QCOMPARE(profile.commission->as_int64(), 5);
        // The fixture spells the key pincode; this spelling and pin_code both feed the one member
        // pinCode.
        QCOMPARE(profile.pinCode->as_int64(), 411001);
        QCOMPARE(profile.userImages->first().status, QStringLiteral("profile"));
        // Postal code written under "pin_code" only; kinds of "any" values kept.
        const auto written = profile.toJson();
        QCOMPARE(model_test::valueAt(written, "pin_code"), QStringLiteral("411001"));
        QVERIFY(!written.contains("pincode"));
        QCOMPARE(model_test::valueAt(written, "salary"), QStringLiteral(R"("15000")"));
        // Twelve digits do not fit into 32 bits, so the number comes back unchanged only if no
        // narrower integer lies on its way.
        QCOMPARE(model_test::valueAt(written, "aadhar_number"), QStringLiteral("123412341234"));
    }

    void employeeFields_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("no data") << QByteArray(R"({"status":1})") << "data"
                                 << "null";
        QTest::newRow("profile null")
            << QByteArray(R"({"data":[{"profile_data":null}]})") << "data[0].profile_data"
            << "null";
        // An empty object gives a profile whose city is written as null, while the null in the row
        // above gives no profile at all.
        QTest::newRow("profile empty object")
            << QByteArray(R"({"data":[{"profile_data":{}}]})") << "data[0].profile_data.city"
            << "null";
        // When both spellings are sent, pin_code is used and stays text; the 400001 under pincode
        // is ignored.
        QTest::newRow("pin_code wins")
            << QByteArray(R"({"data":[{"profile_data":{"pin_code":"411001","pincode":400001}}]})")
            << "data[0].profile_data.pin_code"
            << R"("411001")";
        // Being present is not enough to win: a null pin_code gives way to pincode, whose number
        // is kept without quotes.
        QTest::newRow("pincode when pin_code null")
            << QByteArray(R"({"data":[{"profile_data":{"pin_code":null,"pincode":400001}}]})")
            << "data[0].profile_data.pin_code"
            << "400001";
        // A flag is turned into a real boolean. The number 1 and the text "true" grant, 0 does
        // not, and true is what gets written, not the 1 that was sent.
        QTest::newRow("sub permission 1 grants")
            << QByteArray(R"({"data":[{"permission":[{"permission_type":)"
                          R"([{"check_sub_permission":1}]}]}]})")
            << "data[0].permission[0].permission_type[0].check_sub_permission"
            << "true";
        QTest::newRow("sub permission text true grants")
            << QByteArray(R"({"data":[{"permission":[{"permission_type":)"
                          R"([{"check_sub_permission":"true"}]}]}]})")
            << "data[0].permission[0].permission_type[0].check_sub_permission"
            << "true";
        QTest::newRow("main permission 0 does not grant")
            << QByteArray(R"({"data":[{"permission":[{"check_main_permission":0}]}]})")
            << "data[0].permission[0].check_main_permission"
            << "false";
        // An object cannot be read as yes or no, so it fails and is not taken as either a grant or
        // a refusal.
        QTest::newRow("sub permission object fails")
            << QByteArray(R"({"data":[{"permission":[{"permission_type":)"
                          R"([{"check_sub_permission":{"on":1}}]}]}]})")
            << "data"
            << "fail data[0].permission[0].permission_type[0].check_sub_permission";
        // A flag that was not sent is null, not false, so code that uses it meets three states.
        QTest::newRow("missing sub permission is null")
            << QByteArray(R"({"data":[{"permission":[{"permission_type":[{"id":2}]}]}]})")
            << "data[0].permission[0].permission_type[0].check_sub_permission"
            << "null";
        QTest::newRow("id as text fails") << QByteArray(R"({"data":[{"id":"31"}]})") << "data"
                                          << "fail data[0].id";
        QTest::newRow("permission as object fails")
            << QByteArray(R"({"data":[{"permission":{"id":1}}]})") << "data"
            << "fail data[0].permission";
        // The first element is fine, yet one entry that is no object fails the entire list. The
        // path carries its index, 1.
        QTest::newRow("element no object fails") << QByteArray(R"({"data":[{},7]})") << "data"
                                                 << "fail data[1]";
        // A numeric id loses its fraction, so 7.9 gives 7, whereas the id sent as text above
        // fails.
        QTest::newRow("id 7.9 truncated") << QByteArray(R"({"data":[{"id":7.9}]})") << "data[0].id"
                                          << "7";
        QTest::newRow("salary as number kept") << QByteArray(R"({"data":[{"profile_data":)"
                                                             R"({"salary":15000.5}}]})")
                                               << "data[0].profile_data.salary"
                                               << "15000.5";
    }

    void employeeFields() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<EmployeeListEntity>(answer, path), written);
    }

    // Screens build employees with a few members; the rest are written as null.
    void builtEmployeeWritesAllKeys() {
        // Only id and username are set. The other eight members stay unset but still get their
        // keys, so whoever reads the JSON finds the same ten keys in the same order.
        const EmployeeListData employee{.id = 12, .username = QStringLiteral("Employee")};
        const auto written = employee.toJson();
        QCOMPARE(model_test::keysOf(written),
                 QStringList({"id", "username", "countryCode", "phoneno", "email", "permission_id",
                              "permission", "status", "time_ago", "profile_data"}));
        QCOMPARE(employee.toString(),
                 QStringLiteral(R"({"id":12,"username":"Employee","countryCode":null,)"
                                R"("phoneno":null,"email":null,"permission_id":null,)"
                                R"("permission":null,"status":null,"time_ago":null,)"
                                R"("profile_data":null})"));
    }

    // Tries three forms of employee: an object is read, null leaves the member unset, and an empty
    // list is the wrong kind and fails at employee.
    void statusUpdate() {
        const auto update = EmployeeStatusUpdateEntity::fromJson(model_test::object(R"({
            "message":"Status updated","status":1,
            "employee":{"id":31,"garage_user_id":4,"username":"Ravi Kumar","employee_status":"Inactive",
                        "verify_sms":1,"platform":"android","created_by":7,
                        "sms_code":"482913","email_code":"118204","userToken":"tok-abc123"}})"));
        QCOMPARE(update.employee->employeeStatus, QStringLiteral("Inactive"));
        QCOMPARE(update.employee->platform->as_string(), "android");
        // All 37 keys are written although far fewer were sent, so this number changes when the
        // account model gains or loses a key.
        QCOMPARE(model_test::keysOf(update.employee->toJson()).size(), 37);
        // The token has no key in the written JSON at all, which is a stronger rule than hiding
        // its value in the text form.
        QVERIFY(!update.employee->toJson().contains("userToken"));

        const auto none = EmployeeStatusUpdateEntity::fromJson(
            model_test::object(R"({"status":1,"employee":null})"));
        QVERIFY(!none.employee);
        QCOMPARE(readAt<EmployeeStatusUpdateEntity>(R"({"employee":[]})", "employee"),
                 QStringLiteral("fail employee"));
    }

    // The account's codes and token never appear in a record's text form, also when a value
    // kept as sent carries them.
    void textFormHidesSecrets_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::newRow("top level of the account")
            << QByteArray(R"({"employee":{"id":1,"sms_code":"482913","email_code":"118204",)"
                          R"("userToken":"tok-abc123","remember_token":"rem-999"}})");
        // created_by and deleted_by are kept in the kind they were sent, so whole objects and
        // lists pass through the model. The hiding therefore has to reach into nested values: an
        // object in one case, an element of a list in the other.
        QTest::newRow("inside a value kept as sent")
            << QByteArray(R"({"employee":{"created_by":{"id":2,"userToken":"tok-abc123",)"
                          R"("remember_token":"rem-999"},"deleted_by":[{"sms_code":"482913",)"
                          R"("email_code":"118204"}]}})");
    }

    void textFormHidesSecrets() {
        QFETCH(QByteArray, answer);
        const auto update = EmployeeStatusUpdateEntity::fromJson(model_test::object(answer));
        // Both text forms are checked because the account can be printed without the update around
        // it. The arrow needs an employee, which both rows supply.
        for (const QString& text : {update.toString(), update.employee->toString()}) {
            // Searches for the values, not for the key names: a key may appear in the text as long
            // as its value does not.
            for (const char* secret : {"482913", "118204", "tok-abc123", "rem-999"})
                QVERIFY2(!text.contains(QLatin1String(secret)), qPrintable(text));
        }
    }

    void checkPermission_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("no permission") << QByteArray(R"({"status":1})") << "permission"
                                       << "null";
        // Outer blanks and letter case are left alone, so code that compares permission names has
        // to deal with both itself.
        QTest::newRow("name kept with blanks")
            << QByteArray(R"({"permission":[{"permission_type":[{"name":" add customer ",)"
                          R"("check_sub_permission":true}]}]})")
            << "permission[0].permission_type[0].name"
            << R"(" add customer ")";
        QTest::newRow("string id fails")
            << QByteArray(R"({"permission":[{"id":"4"}]})") << "permission"
            << "fail permission[0].id";
        // The permission check has a model of its own, and its flags follow the same rule as those
        // in the employee list.
        QTest::newRow("sub permission 1 grants")
            << QByteArray(R"({"permission":[{"permission_type":[{"check_sub_permission":1}]}]})")
            << "permission[0].permission_type[0].check_sub_permission"
            << "true";
        // The text "0" counts as no grant; treating any non-empty text as true would turn it into
        // one.
        QTest::newRow("main permission text 0 does not grant")
            << QByteArray(R"({"permission":[{"check_main_permission":"0"}]})")
            << "permission[0].check_main_permission"
            << "false";
        // A list is refused even when its only entry is true, since the flag is not unwrapped.
        QTest::newRow("sub permission list fails")
            << QByteArray(
                   R"({"permission":[{"permission_type":[{"check_sub_permission":[true]}]}]})")
            << "permission"
            << "fail permission[0].permission_type[0].check_sub_permission";
        QTest::newRow("permission object fails")
            << QByteArray(R"({"permission":{}})") << "permission"
            << "fail permission";
    }

    void checkPermission() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<CehckPermissionEntity>(answer, path), written);
    }

    void catalogue_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("outcome");
        // Customer stays ahead of Reports as sent. A group without permission_type is kept and
        // written with null, neither dropped nor given an empty list.
        QTest::newRow("groups in order")
            << QByteArray(
                   R"({"status":1,"permission_list":[)"
                   R"({"id":1,"name":"Customer","permission_type":[{"id":10,"name":"ADD CUSTOMER"}]},)"
                   R"({"id":2,"name":"Reports"}]})")
            << R"([{"id":1,"name":"Customer","permission_type":[{"id":10,"name":"ADD CUSTOMER"}]},)"
               R"({"id":2,"name":"Reports","permission_type":null}])";
        // Status is compared by value, so 1.0 counts as 1. Group ids are read more strictly, as
        // the 4.0 below shows.
        QTest::newRow("status 1.0 counts")
            << QByteArray(R"({"status":1.0,"permission_list":[]})") << "[]";
        // Text is not converted for the comparison, so there is no catalogue even though the list
        // holds a group.
        QTest::newRow("status text does not count")
            << QByteArray(R"({"status":"1","permission_list":[{"id":1}]})") << "none";
        QTest::newRow("status 0") << QByteArray(R"({"status":0,"permission_list":[]})") << "none";
        // A null list means that there is no catalogue, in contrast to the empty list above, which
        // is a catalogue without groups.
        QTest::newRow("no list") << QByteArray(R"({"status":1,"permission_list":null})") << "none";
        // The first group is valid, but one decimal id fails the catalogue as a whole. The
        // employee list would have cut the number to 4 instead.
        QTest::newRow("decimal id fails")
            << QByteArray(R"({"status":1,"permission_list":[{"id":1},{"id":4.0}]})")
            << "fail permission_list[1].id";
        // The path counts through both lists, group and permission type, so the wrong name can be
        // found in a long catalogue.
        QTest::newRow("number name fails")
            << QByteArray(R"({"status":1,"permission_list":[{"permission_type":[{"name":5}]}]})")
            << "fail permission_list[0].permission_type[0].name";
        QTest::newRow("element no object fails")
            << QByteArray(R"({"status":1,"permission_list":["x"]})") << "fail permission_list[0]";
        // A list that is null gives "none", but one of the wrong kind is an error: an object is
        // not taken as a single group.
        QTest::newRow("list no list fails")
            << QByteArray(R"({"status":1,"permission_list":{"id":1}})") << "fail permission_list";
        QTest::newRow("types no list fails")
            << QByteArray(R"({"status":1,"permission_list":[{"permission_type":"all"}]})")
            << "fail permission_list[0].permission_type";
    }

    void catalogue() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, outcome);
        QCOMPARE(catalogueOutcome(answer), outcome);
    }

    void jobTitles_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // With no titles sent the list is null and not empty, and the read still succeeds.
        QTest::newRow("no titles") << QByteArray(R"({"status":1})") << "employee_job_title"
                                   << "null";
        // Job title ids lose their fraction like employee ids do, while the text "7" in the next
        // row fails.
        QTest::newRow("id 7.9") << QByteArray(
                                       R"({"employee_job_title":[{"id":7.9,"name":"Helper"}]})")
                                << "employee_job_title[0].id"
                                << "7";
        QTest::newRow("id text fails")
            << QByteArray(R"({"employee_job_title":[{"id":"7"}]})") << "employee_job_title"
            << "fail employee_job_title[0].id";
        QTest::newRow("key order") << QByteArray(R"({"status":1,"message":"ok"})") << "message"
                                   << R"("ok")";
    }

    void jobTitles() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<EmployeeJobTitleListEntity>(answer, path), written);
    }
};

VELKORA_TEST(EmployeeModelsTest)
#include "tst_employee_models.moc"
