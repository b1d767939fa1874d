// The customer's draft job sheets and the appointment lists of both sides.
#include "corvane/models/entity/book_appointment_list_entity.h"
#include "corvane/models/entity/customer_draft_job_card_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::BookAppointmentListAppointmentLists;
using corvane::BookAppointmentListEntity;
using corvane::CustomerDraftJobCardListEntity;
using corvane::CustomerDraftJobCardListJobsheetList;
using modeltest::compact;
using modeltest::object;
using modeltest::writtenAt;

// Pins down how draft job sheets and appointments are read from JSON and written back. The row
// tests feed a single list element through fromJson and toJson and look at one written key, which
// keeps the expected text short. The failure tests start from the whole answer instead, so their
// paths include the list key and index. Two further slots check the answer objects themselves,
// including an absent list. Qt Test runs each slot once per row of its data function.
class DraftsAppointmentsTest final : public QObject {
    Q_OBJECT

private slots:
    // The written column holds JSON text, not a plain value: "15" with quotes is a JSON string and
    // 15 without them is a number. Raw literals keep those quotes visible.
    void draft_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        // service_id keeps whatever type it came with. This row and the next send 15 as text and
        // as a number, and neither may be converted to the other.
        QTest::newRow("service id text kept") << R"({"service_id": "15"})"
                                              << "service_id"
                                              << R"("15")";
        QTest::newRow("service id integer kept") << R"({"service_id": 15})"
                                                 << "service_id"
                                                 << "15";
        // garage_shop_id is a true integer field, so 7.0 is written as 7. Text is refused for it,
        // as the failure rows show.
        QTest::newRow("garage shop id decimal") << R"({"garage_shop_id": 7.0})"
                                                << "garage_shop_id"
                                                << "7";
        // insurance passes through as raw JSON, so an object with arbitrary keys comes back whole.
        QTest::newRow("insurance object kept") << R"({"insurance": {"policy": "OG-1"}})"
                                               << "insurance"
                                               << R"({"policy":"OG-1"})";
        // A text field accepts a number and turns it into a string, so 45210 comes back in quotes.
        QTest::newRow("meter reading as text") << R"({"meter_reading": 45210})"
                                               << "meter_reading"
                                               << R"("45210")";
        QTest::newRow("product null") << R"({"shopproduct": null})"
                                      << "shopproduct"
                                      << "null";
        // An empty list must stay [] and not become null, which stands for a list that was not
        // sent.
        QTest::newRow("complaints empty") << R"({"complaints": []})"
                                          << "complaints"
                                          << "[]";
        QTest::newRow("complaint row")
            << R"({"complaints": [{"id": 2, "complaint_name": "Noise"}]})"
            << "complaints"
            << R"([{"id":2,"complaint_name":"Noise"}])";
        // Both conversions happen inside a list element too: 9.0 becomes the integer 9 and the
        // number 5 becomes the text "5".
        QTest::newRow("photos") << R"({"jobsheet_draft_image": [{"id": 9.0, "image_url": 5}]})"
                                << "jobsheet_draft_image"
                                << R"([{"id":9,"image_url":"5"}])";
        // Specifications may mix text, objects and numbers, and the elements come back unchanged
        // and in order. The product's other 17 keys were not sent and are written as null, so a
        // new product field changes this expected text.
        QTest::newRow("product specifications kept")
            << R"({"shopproduct": {"product_specification": ["x", {"k": 1}, 2.5]}})"
            << "shopproduct"
            << R"({"vehicle_name":null,"brand_name":null,"model_name":null,"category_id":null,"type_id":null,"fuel_type_id":null,"gear_type_id":null,"name":null,"sku_item_code_barcode":null,"brand_manufacturer":null,"warranty":null,"description":null,"category_name":null,"type_name":null,"fuel_type_name":null,"gear_type_name":null,"product_image":null,"product_specification":["x",{"k":1},2.5]})";
        // brand_name keeps the number 3 as a number, unlike name, which is text. The output
        // follows the model's key order: brand_name comes second although it was sent last.
        QTest::newRow("product image")
            << R"({"shopproduct": {"name": "Helmet", "product_image": [{"id": 1, "image_url": "h.jpg"}], "brand_name": 3}})"
            << "shopproduct"
            << R"({"vehicle_name":null,"brand_name":3,"model_name":null,"category_id":null,"type_id":null,"fuel_type_id":null,"gear_type_id":null,"name":"Helmet","sku_item_code_barcode":null,"brand_manufacturer":null,"warranty":null,"description":null,"category_name":null,"type_name":null,"fuel_type_name":null,"gear_type_name":null,"product_image":[{"id":1,"image_url":"h.jpg"}],"product_specification":null})";
    }
    void draft() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        const platform::json::JsonObject out =
            CustomerDraftJobCardListJobsheetList::fromJson(object(input)).toJson();
        // Each input sends a single key, yet 33 are written, since unset fields appear as null.
        // The count must change with the fields of the row. The cast matches the type size()
        // returns, as QCOMPARE wants the same type on both sides.
        QCOMPARE(out.size(), std::size_t(33));
        QCOMPARE(writtenAt(out, key), written);
    }

    void draftList() {
        // An empty object is a valid answer: both keys are missing, so both are written as null
        // and nothing fails.
        QCOMPARE(CustomerDraftJobCardListEntity::fromJson(object("{}")).toString(),
                 QStringLiteral(R"({"jobsheet_list":null,"total_page":null})"));
        const auto answer = CustomerDraftJobCardListEntity::fromJson(object(
            R"({"jobsheet_list": [{"id": 31, "vehicle_number": "GJ01AB1234", "vehicle_name": "Swift"}],
                "total_page": 1})"));
        // The list is optional, so it may be reached through the arrow here just because the input
        // does send jobsheet_list.
        QCOMPARE(answer.jobsheetList->size(), 1);
        // Fields are optional as well, so the expected value is wrapped in the same type; an empty
        // optional would not compare equal.
        QCOMPARE(answer.jobsheetList->first().vehicleNumber, std::optional<QString>("GJ01AB1234"));
        // The text form of a row must be the compact form of its JSON, so the two cannot drift
        // apart.
        QCOMPARE(answer.jobsheetList->first().toString(),
                 compact(answer.jobsheetList->first().toJson()));
    }

    // Wrong container kinds and digits sent as text are the two sorts of bad input covered here.
    // Each row expects the path of the first value that cannot be read.
    void draftFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("garage shop id text") << R"({"jobsheet_list": [{"garage_shop_id": "7"}]})"
                                             << "jobsheet_list[0].garage_shop_id";
        QTest::newRow("list object") << R"({"jobsheet_list": {}})"
                                     << "jobsheet_list";
        QTest::newRow("total page text") << R"({"total_page": "1"})"
                                         << "total_page";
        // The reverse of the row with the list object: shopproduct must be an object, so even an
        // empty list is refused.
        QTest::newRow("product list") << R"({"jobsheet_list": [{"shopproduct": []}]})"
                                      << "jobsheet_list[0].shopproduct";
        QTest::newRow("complaints object") << R"({"jobsheet_list": [{"complaints": {}}]})"
                                           << "jobsheet_list[0].complaints";
        // Lists within lists carry an index each, so the path shows both which job sheet and which
        // complaint failed.
        QTest::newRow("complaint id text")
            << R"({"jobsheet_list": [{"complaints": [{"id": "2"}]}]})"
            << "jobsheet_list[0].complaints[0].id";
        QTest::newRow("photo element text")
            << R"({"jobsheet_list": [{"jobsheet_draft_image": ["a.jpg"]}]})"
            << "jobsheet_list[0].jobsheet_draft_image[0]";
        // The elements of product_specification are free, but the value around them must still be
        // a list.
        QTest::newRow("specifications object")
            << R"({"jobsheet_list": [{"shopproduct": {"product_specification": {}}}]})"
            << "jobsheet_list[0].shopproduct.product_specification";
        QTest::newRow("product image id text")
            << R"({"jobsheet_list": [{"shopproduct": {"product_image": [{"id": "1"}]}}]})"
            << "jobsheet_list[0].shopproduct.product_image[0].id";
        QTest::newRow("customer id text") << R"({"jobsheet_list": [{"customer_id": "4"}]})"
                                          << "jobsheet_list[0].customer_id";
    }
    void draftFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<CustomerDraftJobCardListEntity>(input), path);
    }

    void appointment_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        // Keys are matched with their exact case. The lower-case spelling is ignored without an
        // error, and the real key is still written as null. That differs from a key that is not
        // written at all, for which writtenAt gives "<absent>".
        QTest::newRow("lower-case draft key is not read") << R"({"draft_job_sheet": {"id": 1}})"
                                                          << "draft_Job_Sheet"
                                                          << "null";
        // Within the draft sheet vehicle_type and fuel_type are text, so "2" stays and 1 becomes
        // "1". The service keeps its numbers: 140 is an integer, while the price is a decimal
        // written as 450.0.
        QTest::newRow("draft key as spelt")
            << R"({"draft_Job_Sheet": {"id": 1, "vehicle_type": "2", "fuel_type": 1,
                  "draft_jobsheet_services": [{"service_id": 140, "price": 450.0}]}})"
            << "draft_Job_Sheet"
            << R"({"id":1,"vehicle_number":null,"vehicle_name":null,"company_brand":null,"vehicle_variant":null,"vehicle_type":"2","vehicle_category":null,"vehicle_color":null,"number_plate_color":null,"fuel_type":"1","gear_type":null,"model_year":null,"chassis_no":null,"engine_no":null,"reminder_km_id":null,"reminder_month_id":null,"reminder_km_name":null,"reminder_month_name":null,"draft_jobsheet_complaint":null,"draft_jobsheet_services":[{"service_id":140,"price":450.0}],"draft_jobsheet_image":null})";
        // The customer's location is kept as raw JSON, so the object survives. phone beside it is
        // text, and 98240 becomes "98240".
        QTest::newRow("customer location object kept")
            << R"({"customer_info": {"id": 4, "location": {"lat": 23.0}, "phone": 98240}})"
            << "customer_info"
            << R"({"id":4,"username":null,"email":null,"phone":"98240","location":{"lat":23.0},"address":null,"profile_image_url":null})";
        // The same key behaves differently for the garage: its location is text, so 23.5 is
        // written as "23.5". The status of an image is text as well, and its missing image_url
        // becomes null.
        QTest::newRow("business location number as text")
            << R"({"garage_info": {"id": 12, "location": 23.5, "images": [{"id": 1, "status": 1}]}})"
            << "garage_info"
            << R"({"id":12,"username":null,"email":null,"phone":null,"location":"23.5","address":null,"business_name":null,"city":null,"state":null,"country":null,"images":[{"id":1,"image_url":null,"status":"1"}]})";
        QTest::newRow("garage id decimal") << R"({"garage_id": 4.0})"
                                           << "garage_id"
                                           << "4";
        // An appointment's own status is text, so 1 becomes "1". The status of the answer around
        // it is a number and refuses text; the two must not be mixed up.
        QTest::newRow("status as text") << R"({"status": 1})"
                                        << "status"
                                        << R"("1")";
    }
    void appointment() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(
            writtenAt(BookAppointmentListAppointmentLists::fromJson(object(input)).toJson(), key),
            written);
    }

    void appointmentList() {
        const auto empty = BookAppointmentListEntity::fromJson(object(R"({"status": 1})"));
        // A list that was not sent is an empty optional, not an empty list, and callers must test
        // it before reading it.
        QVERIFY(!empty.appointmentLists);
        QCOMPARE(empty.toString(),
                 QStringLiteral(R"({"status":1,"message":null,"appointment_lists":null})"));
        const auto answer = BookAppointmentListEntity::fromJson(object(
            R"({"status": 1, "message": "ok", "total_page": 4,
                "appointment_lists": [{"id": 1, "customer_id": 4, "draft_jobsheet_id": 31,
                "garage_id": 12, "status": "pending", "time_ago": "1 hour ago"}]})"));
        QCOMPARE(answer.appointmentLists->size(), 1);
        // draft_jobsheet_id is an integer held apart from the nested draft sheet, so it is set
        // here although no draft_Job_Sheet was sent.
        QCOMPARE(answer.appointmentLists->first().draftJobsheetId, std::optional<qint64>(31));
        // The page count is no field of the model.
        QCOMPARE(writtenAt(answer.toJson(), "total_page"), QStringLiteral("<absent>"));
    }

    void appointmentFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("garage id text") << R"({"appointment_lists": [{"garage_id": "4"}]})"
                                        << "appointment_lists[0].garage_id";
        // This is the answer's top-level status, which must be a number; the path therefore has no
        // list index.
        QTest::newRow("status text") << R"({"status": "1"})"
                                     << "status";
        QTest::newRow("list object") << R"({"appointment_lists": {}})"
                                     << "appointment_lists";
        QTest::newRow("customer info list") << R"({"appointment_lists": [{"customer_info": []}]})"
                                            << "appointment_lists[0].customer_info";
        QTest::newRow("images object")
            << R"({"appointment_lists": [{"garage_info": {"images": {}}}]})"
            << "appointment_lists[0].garage_info.images";
        // An image must be an object. The bare file name at position 0 fails there, after the list
        // itself was accepted.
        QTest::newRow("image element text")
            << R"({"appointment_lists": [{"garage_info": {"images": ["a.jpg"]}}]})"
            << "appointment_lists[0].garage_info.images[0]";
        // The path repeats the key in its mixed case, draft_Job_Sheet, exactly as it is read.
        QTest::newRow("draft list text")
            << R"({"appointment_lists": [{"draft_Job_Sheet": {"draft_jobsheet_image": "a.jpg"}}]})"
            << "appointment_lists[0].draft_Job_Sheet.draft_jobsheet_image";
        QTest::newRow("draft id text")
            << R"({"appointment_lists": [{"draft_Job_Sheet": {"id": "1"}}]})"
            << "appointment_lists[0].draft_Job_Sheet.id";
    }
    void appointmentFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<BookAppointmentListEntity>(input), path);
    }
};

VELKORA_TEST(DraftsAppointmentsTest)
#include "tst_drafts_appointments.moc"
