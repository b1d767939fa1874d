// Complaints, garments and the small master lists of the job sheet: reminders, job card types,
// fabric/service/delivery types, colours, work types and bank name suggestions.
#include "corvane/models/entity/common_dropdown_list_entity.h"
#include "corvane/models/entity/complain_list_entity.h"
#include "corvane/models/entity/fetch_branch_name_entity.h"
#include "corvane/models/entity/job_card_type_list_entity.h"
#include "corvane/models/entity/reminder_km_list_entity.h"
#include "corvane/models/entity/remindermonth_list_entity.h"
#include "corvane/models/entity/work_type_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "corvane/models/response/color_list_response.h"
#include "corvane/models/response/garment_list_response.h"
#include "support/test_registry.h"

#include <QHash>
#include <QTest>

using modeltest::failurePathOf;
using modeltest::object;

namespace {

// Each answer by a short name: its written JSON (or text form) and the path of a failed read.
struct AnswerOps {
    // Null for the types registered through readOnly. A row of written() must therefore name an
    // answer registered through readWrite, because the slot calls this pointer without checking
    // it.
    QString (*written)(const QString&);
    // Result of toString() on the model read from the input. Depending on the type this is compact
    // JSON or an "Instance of '...'" text.
    QString (*text)(const QString&);
    // Gives the path of the value that made the read fail, such as "data[0].id", or "<no error>"
    // when the input was read to the end.
    QString (*failure)(const QString&);
};

// Fills all three operations for one model type. The lambda captures nothing, so it converts to
// the plain function pointer that AnswerOps stores. The order of the braces must follow the field
// order of AnswerOps, as all three fields share one signature and a swap would still compile.
template <class M>
AnswerOps readWrite() {
    return {&modeltest::roundTrip<M>,
            [](const QString& input) { return M::fromJson(object(input)).toString(); },
            &failurePathOf<M>};
}

// For models tested only through reading, text form and failure path. roundTrip is not
// instantiated for M here, so the type needs just fromJson and toString.
template <class M>
AnswerOps readOnly() {
    return {nullptr, [](const QString& input) { return M::fromJson(object(input)).toString(); },
            &failurePathOf<M>};
}

// Maps the short name used in the data rows to the operations of one model type. Names must match
// exactly: QHash::value returns an AnswerOps with null pointers for an unknown name, and the test
// slots call through it directly. A plural name stands for the whole answer, the singular for one
// of its rows.
const QHash<QString, AnswerOps>& answers() {
    static const QHash<QString, AnswerOps> table{
        {"complaints", readWrite<corvane::ComplainListEntity>()},
        {"complaint", readWrite<corvane::ComplainListComplaints>()},
        {"garments", readWrite<corvane::GarmentListResponse>()},
        {"garment", readWrite<corvane::GarmentListEntity>()},
        {"reminderKm", readWrite<corvane::ReminderKmListEntity>()},
        {"reminderMonth", readWrite<corvane::RemindermonthListEntity>()},
        {"reminderMonthRow", readWrite<corvane::RemindermonthListReminderMonth>()},
        {"jobCardTypes", readWrite<corvane::JobCardTypeListEntity>()},
        {"jobCardType", readWrite<corvane::JobCardTypeData>()},
        {"dropdowns", readOnly<corvane::CommonDropdownListEntity>()},
        {"dropdown", readOnly<corvane::CommonDropdownEntity>()},
        {"colours", readWrite<corvane::ColorListResponse>()},
        {"colour", readWrite<corvane::ColorListEntity>()},
        {"workTypes", readWrite<corvane::WorkTypeListEntity>()},
        {"workType", readWrite<corvane::WorkTypeListData>()},
        {"banks", readWrite<corvane::FetchBranchNameEntity>()},
        {"bank", readWrite<corvane::FetchBranchNameBank>()},
    };
    // The table is a function-local static, so it is built on the first call and the returned
    // reference stays valid for later test rows.
    return table;
}

} // namespace

// Qt Test finds the private slots through the meta-object. A slot ending in _data runs first and
// fills the table, then the slot with the same name without that ending runs once per row.
class JobSheetMastersTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row gives the input JSON and the exact compact text expected after reading and writing
    // it. The comparison is on text, so key order and number form count: 1 and 1.0 would differ,
    // as would "1" and 1.
    void written_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");

        // A missing complaint list stays null when written, unlike the garment and colour lists
        // below, which turn into an empty list.
        QTest::newRow("complaints without list")
            << "complaints"
            << R"({"status": 1})"
            << R"({"status":1,"complaints":null,"total_page":null})";
        // The id 4.0 is read as a whole number and written as 4, while is_favourite changes type:
        // the number 1 goes out as the text "1".
        QTest::newRow("complaint row")
            << "complaints"
            << R"({"status": 1, "complaints": [{"id": 4.0, "name": "Brake noise", "sequence": 2, "is_favourite": 1}], "total_page": 1})"
            << R"({"status":1,"complaints":[{"id":4,"name":"Brake noise","sequence":2,"is_favourite":"1"}],"total_page":1})";
        // A missing garment list is written as [], but a missing totalPages is still written as
        // null.
        QTest::newRow("garments without list")
            << "garments"
            << R"({"status": 1, "message": "ok"})"
            << R"({"status":1,"message":"ok","totalPages":null,"garments":[]})";
        // Price and quantity become text, 120 to "120" and 1.5 to "1.5", while the ids and
        // has_price stay numbers. The null image is written out as null and not dropped.
        QTest::newRow("garment row")
            << "garment"
            << R"({"id": 5, "name": "Shirt", "profile_id": 12, "status": "active", "image": null,
                  "owner_tag": "laundry", "price": 120, "quantity": 1.5, "image_url": "s.png",
                  "fabric_type_id": 2, "fabric_type_name": "Cotton", "service_type_id": 1,
                  "service_type_name": "Wash", "color_id": 3, "color_name": "White", "has_price": 1})"
            << R"({"id":5,"name":"Shirt","profile_id":12,"status":"active","image":null,"owner_tag":"laundry","price":"120","quantity":"1.5","image_url":"s.png","fabric_type_id":2,"fabric_type_name":"Cotton","service_type_id":1,"service_type_name":"Wash","color_id":3,"color_name":"White","has_price":1})";
        // The list is written before the status whatever order the input had, and the status 1.0
        // comes out as 1.
        QTest::newRow("reminder km")
            << "reminderKm"
            << R"({"status": 1.0, "reminder_km": [{"id": 1, "name": "5000 KM", "status": "active",
                  "created_by": 2, "created_device": "android", "created_platform": "app",
                  "updated_by": 7, "updated_device": null, "updated_platform": "web",
                  "created_at": "2024-01-01", "updated_at": "2024-02-01", "deleted_at": null}]})"
            << R"({"reminder_km":[{"id":1,"name":"5000 KM","status":"active","created_by":2,"created_device":"android","created_platform":"app","updated_by":7,"updated_device":null,"updated_platform":"web","created_at":"2024-01-01","updated_at":"2024-02-01","deleted_at":null}],"status":1})";
        QTest::newRow("reminder month without list") << "reminderMonth"
                                                     << R"({"status": 1})"
                                                     << R"({"reminder_month":null,"status":1})";
        // The name is turned into text, 6 to "6", but updated_by and deleted_at pass through with
        // the type they came in, here a text and a whole object. Keys missing from the input are
        // written as null.
        QTest::newRow("reminder month row keeps raw values")
            << "reminderMonthRow"
            << R"({"id": 3, "name": 6, "updated_by": "7", "deleted_at": {"at": 1}})"
            << R"({"id":3,"name":"6","status":null,"created_by":null,"created_device":null,"created_platform":null,"updated_by":"7","updated_device":null,"updated_platform":null,"created_at":null,"updated_at":null,"deleted_at":{"at":1}})";
        // Without a list the data key is left out altogether, where other answers write null or
        // []. The row after next shows that an empty list is kept, so absent and empty stay
        // distinguishable.
        QTest::newRow("job card types without list") << "jobCardTypes"
                                                     << R"({"status": 1})"
                                                     << R"({"status":1})";
        // Status has two types in this answer: the outer one stays the number 1, the one inside
        // the row is written as the text "1", as is the sequence.
        QTest::newRow("job card types")
            << "jobCardTypes"
            << R"({"status": 1, "data": [{"id": 1, "name": "Repair", "status": 1, "sequence": 2}]})"
            << R"({"status":1,"data":[{"id":1,"name":"Repair","status":"1","sequence":"2"}]})";
        QTest::newRow("job card types empty list") << "jobCardTypes"
                                                   << R"({"data": []})"
                                                   << R"({"status":null,"data":[]})";
        // Contrast with the job card types: here a missing list is written as [] and the data key
        // is present.
        QTest::newRow("colours without list") << "colours"
                                              << R"({"status": 1})"
                                              << R"({"status":1,"data":[]})";
        // The sequence is given as text on purpose, since this model refuses a number there; the
        // row "colour sequence number" in failures_data covers that side.
        QTest::newRow("colour row")
            << "colours"
            << R"({"status": 1, "data": [{"id": 2, "name": "Red", "status": "active", "hex_code": "#FF0000", "sequence": "2"}]})"
            << R"({"status":1,"data":[{"id":2,"name":"Red","status":"active","hex_code":"#FF0000","sequence":"2"}]})";
        QTest::newRow("work types")
            << "workTypes"
            << R"({"status": 1, "message": "ok", "data": [{"id": 3.0, "name": "Painting"}]})"
            << R"({"status":1,"message":"ok","data":[{"id":3,"name":"Painting"}]})";
        // A bank row carries just its name, so the id 4 in the input does not reach the written
        // JSON.
        QTest::newRow("bank suggestions")
            << "banks"
            << R"({"status": 1, "bank": [{"name": "State Bank of India", "id": 4}]})"
            << R"({"status":1,"bank":[{"name":"State Bank of India"}]})";
    }
    // QFETCH finds its value by variable name and type, so both must match the addColumn calls of
    // written_data.
    void written() {
        QFETCH(QString, answer);
        QFETCH(QString, input);
        QFETCH(QString, written);
        QCOMPARE(answers().value(answer).written(input), written);
    }

    // Two kinds of toString are pinned here. Some models print their compact JSON with null for
    // missing keys, the others print a fixed text with their class name and none of their values.
    void textForms_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("text");
        // The status 0 is printed as 0, so a zero is told apart from a missing value, which prints
        // as null.
        QTest::newRow("complaints") << "complaints"
                                    << R"({"status": 0})"
                                    << R"({"status":0,"complaints":null,"total_page":null})";
        QTest::newRow("complaint") << "complaint"
                                   << R"({"id": 1})"
                                   << R"({"id":1,"name":null,"sequence":null,"is_favourite":null})";
        QTest::newRow("garments") << "garments"
                                  << R"({})"
                                  << "Instance of 'GarmentListResponse'";
        QTest::newRow("garment") << "garment"
                                 << R"({})"
                                 << "Instance of 'GarmentListEntity'";
        QTest::newRow("reminder month") << "reminderMonth"
                                        << R"({"status": 1})"
                                        << R"({"reminder_month":null,"status":1})";
        // This model prints its class name although it can also be written as JSON, so toString
        // cannot stand in for toJson in general.
        QTest::newRow("job card types") << "jobCardTypes"
                                        << R"({})"
                                        << "Instance of 'JobCardTypeListEntity'";
        QTest::newRow("job card type") << "jobCardType"
                                       << R"({})"
                                       << "Instance of 'JobCardTypeData'";
        QTest::newRow("dropdowns") << "dropdowns"
                                   << R"({"status": 1})"
                                   << "Instance of 'CommonDropdownListEntity'";
        QTest::newRow("dropdown") << "dropdown"
                                  << R"({"id": 1})"
                                  << "Instance of 'CommonDropdownEntity'";
        QTest::newRow("colours") << "colours"
                                 << R"({})"
                                 << "Instance of 'ColorListResponse'";
        QTest::newRow("colour") << "colour"
                                << R"({})"
                                << "Instance of 'ColorListEntity'";
        QTest::newRow("work type") << "workType"
                                   << R"({"id": 1, "name": "Denting"})"
                                   << R"({"id":1,"name":"Denting"})";
        QTest::newRow("bank") << "bank"
                              << R"({"name": "Axis Bank"})"
                              << R"({"name":"Axis Bank"})";
    }
    void textForms() {
        QFETCH(QString, answer);
        QFETCH(QString, input);
        QFETCH(QString, text);
        QCOMPARE(answers().value(answer).text(input), text);
    }

    // The expected path joins keys with dots and gives list positions in brackets, counted from 0.
    // Rows expecting "<no error>" pin input that must be accepted, so they guard against a reader
    // becoming stricter.
    void failures_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        // A number in quotes is not converted for this status; the read fails at the key itself.
        QTest::newRow("complaint status text") << "complaints"
                                               << R"({"status": "1"})"
                                               << "status";
        QTest::newRow("complaint id text") << "complaints"
                                           << R"({"complaints": [{"id": "4"}]})"
                                           << "complaints[0].id";
        QTest::newRow("garment id text") << "garments"
                                         << R"({"garments": [{"id": "5"}]})"
                                         << "garments[0].id";
        // Garment ids must be written as whole numbers: 5.0 is refused even though its value is
        // whole. Complaint ids differ, as the "complaint row" above reads 4.0 as 4.
        QTest::newRow("garment id decimal") << "garments"
                                            << R"({"garments": [{"id": 5.0}]})"
                                            << "garments[0].id";
        // No conversion to text happens for a garment name, whereas the reminder month row turns
        // the name 6 into "6".
        QTest::newRow("garment name number") << "garment"
                                             << R"({"name": 5})"
                                             << "name";
        QTest::newRow("garments status decimal") << "garments"
                                                 << R"({"status": 1.0})"
                                                 << "status";
        QTest::newRow("garments message number") << "garments"
                                                 << R"({"message": 1})"
                                                 << "message";
        // An object in place of the list fails at the list key itself, without an index, because
        // no element has been reached.
        QTest::newRow("garment list object") << "garments"
                                             << R"({"garments": {}})"
                                             << "garments";
        // The garment price accepts even a list, so a wrong type there never shows up as a failed
        // read.
        QTest::newRow("garment price any") << "garment"
                                           << R"({"price": [1]})"
                                           << "<no error>";
        // The reminder status accepts a fraction where the garment status refuses even 1.0. This
        // row pins that the read succeeds, not which value results.
        QTest::newRow("reminder status decimal") << "reminderKm"
                                                 << R"({"status": 1.5})"
                                                 << "<no error>";
        // created_by must be a number in this list, while the reminder month model keeps an
        // updated_by of "7" as it came.
        QTest::newRow("reminder created by text") << "reminderKm"
                                                  << R"({"reminder_km": [{"created_by": "2"}]})"
                                                  << "reminder_km[0].created_by";
        QTest::newRow("job card type id decimal") << "jobCardTypes"
                                                  << R"({"data": [{"id": 1.0}]})"
                                                  << "data[0].id";
        // The image may be missing, null or text, as this row and the next two show together; a
        // number fails with the position of the row in the path.
        QTest::newRow("dropdown image number") << "dropdowns"
                                               << R"({"data": [{"image": 5}]})"
                                               << "data[0].image";
        QTest::newRow("dropdown image null") << "dropdowns"
                                             << R"({"data": [{"image": null}]})"
                                             << "<no error>";
        QTest::newRow("dropdown image text") << "dropdown"
                                             << R"({"image": "a.png"})"
                                             << "<no error>";
        QTest::newRow("dropdown name number") << "dropdown"
                                              << R"({"name": 5})"
                                              << "name";
        QTest::newRow("dropdown status text") << "dropdowns"
                                              << R"({"status": "1"})"
                                              << "status";
        // The colour sequence is strict text, the reverse of the job card types, where the number
        // 2 is accepted and written as "2".
        QTest::newRow("colour sequence number") << "colours"
                                                << R"({"data": [{"sequence": 2}]})"
                                                << "data[0].sequence";
        QTest::newRow("work type id text") << "workTypes"
                                           << R"({"data": [{"id": "3"}]})"
                                           << "data[0].id";
        QTest::newRow("bank list object") << "banks"
                                          << R"({"bank": {}})"
                                          << "bank";
    }
    // The failure operation hands back the path as text, so accepted and refused input go through
    // the same comparison.
    void failures() {
        QFETCH(QString, answer);
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(answers().value(answer).failure(input), path);
    }

    // The dropdown models have no entry for written JSON, so a full row is checked here through
    // the members after reading.
    void dropdownRows() {
        const auto answer = corvane::CommonDropdownListEntity::fromJson(object(
            R"({"status": 1, "data": [{"id": 2, "name": "Silk", "status": "active",
                "image": "silk.png", "image_url": "cdn.example.in/fabrics/silk.png"}]})"));
        QCOMPARE(answer.status, std::optional<qint64>(1));
        // QCOMPARE leaves the slot when it fails, so first() below is not reached with an empty
        // list.
        QCOMPARE(answer.data->size(), 1);
        QCOMPARE(answer.data->first().name, std::optional<QString>("Silk"));
        // Checks that image_url lands in its own member, apart from image; the two inputs differ
        // so that a mix-up would show.
        QCOMPARE(answer.data->first().imageUrl,
                 std::optional<QString>("cdn.example.in/fabrics/silk.png"));
    }

    // Building the struct directly skips fromJson, so this checks the default values of the
    // members and not the handling of a missing key.
    void garmentListBuiltInCode() {
        // A response built in code still writes its garment list as a list.
        const corvane::GarmentListResponse response{.status = 1};
        QCOMPARE(modeltest::compact(response.toJson()),
                 QStringLiteral(R"({"status":1,"message":null,"totalPages":null,"garments":[]})"));
        // With no member set at all, the status is written as null but the list still as [].
        const corvane::ColorListResponse colours{};
        QCOMPARE(modeltest::compact(colours.toJson()),
                 QStringLiteral(R"({"status":null,"data":[]})"));
    }

    // Members left out of the initialiser stay unset and print as null, the same result as for
    // keys missing from input. isFavourite is text in the struct, so "0" is printed with quotes.
    void complaintsBuiltInCode() {
        const corvane::ComplainListComplaints added{.name = QStringLiteral("Noise"),
                                                    .isFavourite = QStringLiteral("0")};
        QCOMPARE(
            added.toString(),
            QStringLiteral(R"({"id":null,"name":"Noise","sequence":null,"is_favourite":"0"})"));
    }
};

VELKORA_TEST(JobSheetMastersTest)
#include "tst_job_sheet_masters.moc"
