// The answers of job sheet create/update, status, reminder status and employee assignment.
#include "corvane/models/entity/add_job_sheet_entity.h"
#include "corvane/models/entity/job_sheet_assign_employee_entity.h"
#include "corvane/models/entity/job_sheet_remider_status_entity.h"
#include "corvane/models/entity/status_update_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QHash>
#include <QTest>

using modeltest::object;

namespace {

// Holds plain function pointers rather than a base class, so the four unrelated root types can sit
// in one table and be picked by the text in a test row.
struct AnswerOps {
    QString (*row)(const QString&); // compact JSON of the written row, or "null"
    // Gives the dotted path of the key that stopped the read, such as "garage_jobsheet.id", or
    // "<no error>" when the input reads.
    QString (*failure)(const QString&);
};

// Builds the pair for one root type. Root reaches both functions as a template argument, so
// nothing has to be stored beside the pointers.
template <class Root>
AnswerOps opsFor() {
    // The lambda must stay without captures, because a capturing lambda does not convert to the
    // plain pointer in AnswerOps.
    return {[](const QString& input) {
                const Root root = Root::fromJson(object(input));
                const platform::json::JsonObject out = root.toJson();
                // The root always writes its three keys; its text form is its JSON.
                if (modeltest::keysOf(out) != QStringLiteral("message,status,garage_jobsheet") ||
                    root.toString() != modeltest::compact(out))
                    return QStringLiteral("<bad root>");
                // A root without a row still writes the key with null, so an absent row and a null
                // row both come back as "null".
                return modeltest::writtenAt(out, "garage_jobsheet");
            },
            &modeltest::failurePathOf<Root>};
}

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid for callers.
const QHash<QString, AnswerOps>& answers() {
    static const QHash<QString, AnswerOps> table{
        {"add", opsFor<corvane::AddJobSheetEntity>()},
        {"status", opsFor<corvane::StatusUpdateEntity>()},
        {"reminder", opsFor<corvane::JobSheetRemiderStatusEntity>()},
        {"assign", opsFor<corvane::JobSheetAssignEmployeeEntity>()},
    };
    return table;
}

} // namespace

class JobSheetWriteAnswersTest final : public QObject {
    Q_OBJECT

private slots:
    // Pairs an input with the exact text of the row written back. The comparison is on text, so
    // key order, null keys and the form of numbers all count.
    void rows_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("row");

        // Runs two shared cases for four answers, giving eight rows. The answer's name goes into
        // the tag to keep tags distinct, as in "add: row null".
        for (const char* answer : {"add", "status", "reminder", "assign"}) {
            QTest::addRow("%s: row null", answer)
                << answer << R"({"status": 1, "garage_jobsheet": null})"
                << "null";
            QTest::addRow("%s: row absent", answer) << answer << R"({"status": 0})"
                                                    << "null";
        }
        // An empty object is not the same as a null row: it is read as a row, and all 15 of its
        // keys are written as null.
        QTest::newRow("add: all null, id last")
            << "add"
            << R"({"garage_jobsheet": {}})"
            << R"({"user_id":null,"vehicle_id":null,"countryCode":null,"owner_mobile_number":null,"owner_name":null,"owner_email":null,"meter_reading":null,"service_type":null,"app_version":null,"device":null,"device_name":null,"android_version":null,"updated_at":null,"created_at":null,"id":null})";
        // The add answer turns numbers into text for vehicle_id (12 becomes "12") and owner_name
        // (42 becomes "42"), while id stays a number and 12.0 is written as 12. The key created_by
        // is not part of this row and is dropped.
        QTest::newRow("add: texts")
            << "add"
            << R"({"garage_jobsheet": {"id": 12.0, "vehicle_id": 12, "owner_name": 42, "created_by": 3}})"
            << R"({"user_id":null,"vehicle_id":"12","countryCode":null,"owner_mobile_number":null,"owner_name":"42","owner_email":null,"meter_reading":null,"service_type":null,"app_version":null,"device":null,"device_name":null,"android_version":null,"updated_at":null,"created_at":null,"id":12})";
        // Text is accepted for vehicle_id as well and comes out the same as the number 12 does in
        // the case above.
        QTest::newRow("add: vehicle id text")
            << "add"
            << R"({"garage_jobsheet": {"vehicle_id": "12"}})"
            << R"({"user_id":null,"vehicle_id":"12","countryCode":null,"owner_mobile_number":null,"owner_name":null,"owner_email":null,"meter_reading":null,"service_type":null,"app_version":null,"device":null,"device_name":null,"android_version":null,"updated_at":null,"created_at":null,"id":null})";
        // Unlike add, this row keeps vehicle_id 12 and owner_name 42 as numbers and passes the
        // deleted_at object through whole. Its own status is the exception: 2 is written as "2".
        QTest::newRow("status: raw values kept")
            << "status"
            << R"({"garage_jobsheet": {"id": 12.0, "vehicle_id": 12, "owner_name": 42, "deleted_at": {"by": 1}, "status": 2}})"
            << R"({"id":12,"user_id":null,"vehicle_id":12,"countryCode":null,"owner_mobile_number":null,"owner_name":42,"owner_email":null,"meter_reading":null,"service_type":null,"app_version":null,"device":null,"device_name":null,"android_version":null,"created_by":null,"updated_by":null,"status":"2","created_at":null,"updated_at":null,"deleted_at":{"by":1}})";
        // The row has both status and reminder_status. Giving just the second leaves the first
        // null, which shows that the two keys are not mixed up.
        QTest::newRow("reminder: all keys")
            << "reminder"
            << R"({"garage_jobsheet": {"id": 12, "vehicle_id": 7, "owner_name": 42, "reminder_month_id": 6, "reminder_km_id": 2.0, "reminder_status": "sent", "deleted_at": {"by": 1}}})"
            << R"({"id":12,"user_id":null,"vehicle_id":7,"countryCode":null,"owner_mobile_number":null,"owner_name":42,"owner_email":null,"meter_reading":null,"service_type":null,"reminder_month_id":6,"reminder_km_id":2,"status":null,"reminder_status":"sent","app_version":null,"device":null,"device_name":null,"android_version":null,"created_by":null,"updated_by":null,"created_at":null,"updated_at":null,"deleted_at":{"by":1}})";
        // The list [5, 6] is written as one text, "[5, 6]", with a space after the comma, while
        // garage_employee_id keeps the text "5" it was given.
        QTest::newRow("assign: employees")
            << "assign"
            << R"({"garage_jobsheet": {"id": 12.0, "vehicle_id": 7, "garage_employee_id": "5", "assigned_employee_id": [5, 6], "owner_name": 42}})"
            << R"({"id":12,"user_id":null,"vehicle_id":7,"garage_employee_id":"5","assigned_employee_id":"[5, 6]","countryCode":null,"owner_mobile_number":null,"owner_name":42,"owner_email":null,"meter_reading":null,"service_type":null,"reminder_month_id":null,"reminder_km_id":null,"status":null,"reminder_status":null,"app_version":null,"device":null,"device_name":null,"android_version":null,"created_by":null,"updated_by":null,"created_at":null,"updated_at":null,"deleted_at":null})";
    }
    // The answer must be one of the four keys in answers(): for an unknown key value() returns a
    // default AnswerOps, whose pointers are null and cannot be called.
    void rows() {
        QFETCH(QString, answer);
        QFETCH(QString, input);
        QFETCH(QString, row);
        QCOMPARE(answers().value(answer).row(input), row);
    }

    // Pairs an input with the path of the key that is refused. Rows that expect "<no error>" pin
    // down what is accepted or ignored.
    void failures_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        for (const char* answer : {"add", "status", "reminder", "assign"}) {
            // The root's status has to be a number: the text "1" is refused, not converted.
            QTest::addRow("%s: status text", answer) << answer << R"({"status": "1"})"
                                                     << "status";
            // A list is refused at the row's own key, whereas null or no key at all reads without
            // error, as rows() shows.
            QTest::addRow("%s: row list", answer) << answer << R"({"garage_jobsheet": []})"
                                                  << "garage_jobsheet";
            QTest::addRow("%s: id text", answer) << answer << R"({"garage_jobsheet": {"id": "12"}})"
                                                 << "garage_jobsheet.id";
            // The user id is strict in all four answers, including add, which does accept text for
            // the vehicle id.
            QTest::addRow("%s: user id text", answer)
                << answer << R"({"garage_jobsheet": {"user_id": "4"}})"
                << "garage_jobsheet.user_id";
        }
        // Same input as in the three cases that follow, but add holds the vehicle id as text, so
        // nothing is refused here.
        QTest::newRow("add: vehicle id text reads")
            << "add"
            << R"({"garage_jobsheet": {"vehicle_id": "12"}})"
            << "<no error>";
        QTest::newRow("status: vehicle id text") << "status"
                                                 << R"({"garage_jobsheet": {"vehicle_id": "12"}})"
                                                 << "garage_jobsheet.vehicle_id";
        QTest::newRow("reminder: vehicle id text") << "reminder"
                                                   << R"({"garage_jobsheet": {"vehicle_id": "12"}})"
                                                   << "garage_jobsheet.vehicle_id";
        QTest::newRow("assign: vehicle id text") << "assign"
                                                 << R"({"garage_jobsheet": {"vehicle_id": "12"}})"
                                                 << "garage_jobsheet.vehicle_id";
        QTest::newRow("reminder: month id text")
            << "reminder"
            << R"({"garage_jobsheet": {"reminder_month_id": "6"}})"
            << "garage_jobsheet.reminder_month_id";
        QTest::newRow("assign: km id text") << "assign"
                                            << R"({"garage_jobsheet": {"reminder_km_id": "2"}})"
                                            << "garage_jobsheet.reminder_km_id";
        // The text "6" would be refused if the key were read, as the reminder case shows. No error
        // here means that the status answer passes over the key.
        QTest::newRow("status: reminder keys are not read")
            << "status"
            << R"({"garage_jobsheet": {"reminder_month_id": "6"}})"
            << "<no error>";
    }
    void failures() {
        QFETCH(QString, answer);
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(answers().value(answer).failure(input), path);
    }

    // After a create, the row's id becomes the id of the job sheet that the form now edits.
    void createdJobSheet() {
        // A whole answer with the row's keys filled in, read into typed fields rather than
        // compared as text. The arrow accesses below need the row to be present, which this input
        // provides.
        const auto answer = corvane::AddJobSheetEntity::fromJson(object(
            R"({"message": "Job card created", "status": 1,
                "garage_jobsheet": {"user_id": 4187, "vehicle_id": 901, "countryCode": "+91",
                "owner_mobile_number": "9824012345", "owner_name": "Ramesh Patel",
                "owner_email": "ramesh@patelauto.in", "meter_reading": "45210",
                "service_type": "General", "app_version": "3.4.1", "device": "android",
                "device_name": "Pixel", "android_version": "14",
                "updated_at": "2024-05-01T10:00:00Z", "created_at": "2024-05-01T10:00:00Z",
                "id": 5521}})"));
        QCOMPARE(answer.status, std::optional<qint64>(1));
        QCOMPARE(answer.garageJobsheet->id, std::optional<qint64>(5521));
        // The input has the number 901, but the field is text, so the form gets "901".
        QCOMPARE(answer.garageJobsheet->vehicleId, std::optional<QString>("901"));
    }
};

// The class with Q_OBJECT is declared in this source file and not in a header, so its moc output
// has to be included after it.
VELKORA_TEST(JobSheetWriteAnswersTest)
#include "tst_job_sheet_write_answers.moc"
