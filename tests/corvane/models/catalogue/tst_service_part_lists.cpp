// The service and spare-part lists of the selection sheet, and a realistic service list read
// and written back.
#include "corvane/models/entity/service_list_entity.h"
#include "corvane/models/entity/vehicle_product_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::ServiceListEntity;
using corvane::ServiceListVehicleService;
using corvane::VehicleProductListEntity;
using corvane::VehicleProductListVehicleProducts;
using modeltest::compact;
using modeltest::object;
using modeltest::writtenAt;

// Services and parts share many keys but follow different rules for missing and unreadable values.
// The two sets of rows are kept apart to pin those differences, so a rule changed for one model
// should not be copied to the other without checking its rows.
class ServicePartListsTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row checks one key of the written service. The expected value is JSON text, so a string
    // carries its own quotes: "450" with quotes is text, 450.0 without them is a number.
    void serviceRow_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        // With no price key, the selling price is used and its text is turned into a number,
        // "450.00" to 450.0.
        QTest::newRow("selling price text") << R"({"selling_price": "450.00"})"
                                            << "price"
                                            << "450.0";
        QTest::newRow("no price at all") << R"({})"
                                         << "price"
                                         << "0.0";
        // A null price counts as missing, so the selling price would be tried next; as that is
        // missing too, the result is 0.0.
        QTest::newRow("price null, no selling price") << R"({"price": null})"
                                                      << "price"
                                                      << "0.0";
        // The fall-back depends on the price being missing or null, not on it being readable.
        // "abc" is present, so the result is null and the selling price 450 is ignored.
        QTest::newRow("unreadable price, no fall-back")
            << R"({"price": "abc", "selling_price": "450"})"
            << "price"
            << "null";
        QTest::newRow("integer price") << R"({"price": 150})"
                                       << "price"
                                       << "150.0";
        QTest::newRow("price before selling price")
            << R"({"price": "99.5", "selling_price": "450"})"
            << "price"
            << "99.5";
        // The same input key feeds two outputs in different forms: a number when it stands in for
        // the price, and text under its own key.
        QTest::newRow("selling price kept as text") << R"({"selling_price": 450})"
                                                    << "selling_price"
                                                    << R"("450")";
        // A service counts as is_gst 1 unless the input says otherwise; the next two rows show
        // that "0" and false both give 0.
        QTest::newRow("is_gst absent") << R"({})"
                                       << "is_gst"
                                       << "1";
        QTest::newRow("is_gst text 0") << R"({"is_gst": "0"})"
                                       << "is_gst"
                                       << "0";
        QTest::newRow("is_gst false") << R"({"is_gst": false})"
                                      << "is_gst"
                                      << "0";
        QTest::newRow("is_gst decimal text") << R"({"is_gst": "1.0"})"
                                             << "is_gst"
                                             << "1";
        // A word that is not a number gives the same 1 as a missing key, not 0 and not a failed
        // read.
        QTest::newRow("is_gst word") << R"({"is_gst": "yes"})"
                                     << "is_gst"
                                     << "1";
        // The fraction is cut off, not rounded: "12.9" gives 12, just as the id 142.7 further down
        // gives 142.
        QTest::newRow("sequence decimal text") << R"({"sequence": "12.9"})"
                                               << "sequence"
                                               << "12";
        QTest::newRow("sequence false") << R"({"sequence": false})"
                                        << "sequence"
                                        << "0";
        QTest::newRow("id decimal") << R"({"id": 142.7})"
                                    << "id"
                                    << "142";
        QTest::newRow("hsn code number") << R"({"hsn_code": 8708})"
                                         << "hsn_code"
                                         << R"("8708")";
        // A missing code is written as an empty text, not as null, so a reader of the written JSON
        // finds a string in either case.
        QTest::newRow("hsn code absent") << R"({})"
                                         << "hsn_code"
                                         << R"("")";
        // The decimal form survives the change to text: 18.0 becomes "18.0" and not "18".
        QTest::newRow("gst tax decimal") << R"({"gst_tax": 18.0})"
                                         << "gst_tax"
                                         << R"("18.0")";
        QTest::newRow("gst tax null") << R"({"gst_tax": null})"
                                      << "gst_tax"
                                      << R"("")";
        QTest::newRow("category id as text") << R"({"category_id": 3})"
                                             << "category_id"
                                             << R"("3")";
        // Services do not take their quantity from stock_quantity. The part model does, as the row
        // "stock quantity" in partRow_data shows.
        QTest::newRow("stock quantity is not a service key") << R"({"stock_quantity": 4})"
                                                             << "quantity"
                                                             << "null";
        // Ids in commission rows are converted, "5" to 5 and 9.0 to 9, while the commission goes
        // the other way, from the number 10 to the text "10".
        QTest::newRow("commission row")
            << R"({"employee_commission": [{"id": "5", "employee_id": 9.0, "employee_name": "Suresh", "commission": 10}]})"
            << "employee_commission"
            << R"([{"id":5,"employee_id":9,"employee_name":"Suresh","commission":"10"}])";
        QTest::newRow("specification row")
            << R"({"service_specification": [{"id": 2, "key": "Duration", "specifications": 2}]})"
            << "service_specification"
            << R"([{"id":2,"key":"Duration","specifications":"2"}])";
        QTest::newRow("image row") << R"({"service_image": [{"id": "21", "image_url": "a.jpg"}]})"
                                   << "service_image"
                                   << R"([{"id":21,"image_url":"a.jpg"}])";
    }
    // writtenAt picks one key out of the written object, so a row is not disturbed by the defaults
    // written for the other keys.
    void serviceRow() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(writtenAt(ServiceListVehicleService::fromJson(object(input)).toJson(), key),
                 written);
    }

    // The second column has two uses: a short summary of the written answer when the read
    // succeeds, or the failure path when it does not.
    void serviceAnswer_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written"); // written JSON, or the failure path
        QTest::newRow("rows under vehicle_service")
            << R"({"status": 1, "vehicle_service": [{"id": 1}], "total_page": 3})"
            << "rows=1 total_page=3";
        // The key is chosen by presence and not by content. The empty services list wins over a
        // vehicle_service list that has a row, giving rows=0.
        QTest::newRow("services first") << R"({"services": [], "vehicle_service": [{"id": 1}]})"
                                        << "rows=0 total_page=null";
        // totalPages is preferred over total_page, and the text "4" is converted. With no list in
        // the input, rows shows null and not 0.
        QTest::newRow("totalPages text") << R"({"totalPages": "4", "total_page": 2})"
                                         << "rows=null total_page=4";
        // Unlike the price, an unreadable totalPages does fall back: "many" gives way to
        // total_page, whose "2.5" is cut to 2.
        QTest::newRow("unreadable totalPages falls back")
            << R"({"totalPages": "many", "total_page": "2.5"})"
            << "rows=null total_page=2";
        // This shows only that a status given as text does not fail the read; statusFromText
        // checks the number it becomes.
        QTest::newRow("status text") << R"({"status": "1"})"
                                     << "rows=null total_page=null";
        QTest::newRow("services object") << R"({"services": {}})"
                                         << "services";
        // The path includes the row position, so a nested list of the wrong type can be traced to
        // its service.
        QTest::newRow("row with text list") << R"({"services": [{"service_image": "a.jpg"}]})"
                                            << "services[0].service_image";
    }
    void serviceAnswer() {
        QFETCH(QString, input);
        QFETCH(QString, written);
        // The failure is looked up first, because the summary below needs an answer that can be
        // read.
        const QString path = modeltest::failurePathOf<ServiceListEntity>(input);
        // An unexpected failure also lands here. The path is then compared with a "rows=..." text
        // and the test fails showing where the read stopped.
        if (path != QStringLiteral("<no error>")) {
            QCOMPARE(path, written);
            return;
        }
        const platform::json::JsonObject out = ServiceListEntity::fromJson(object(input)).toJson();
        // Written keys and their order are the same for every accepted row. The list goes out as
        // vehicle_service even when it came in as services, and the page count as total_page.
        QCOMPARE(modeltest::keysOf(out),
                 QStringLiteral("status,message,vehicle_service,total_page"));
        const platform::json::Json& rows = out.at("vehicle_service");
        // An empty list gives rows=0 and a null one rows=null, so the summary keeps the two cases
        // apart.
        QCOMPARE(QStringLiteral("rows=%1 total_page=%2")
                     .arg(rows.is_array() ? QString::number(rows.as_array().size()) : "null",
                          writtenAt(out, "total_page")),
                 written);
    }

    void statusFromText() {
        QCOMPARE(ServiceListEntity::fromJson(object(R"({"status": "1"})")).status,
                 std::optional<qint64>(1));
    }

    // Same columns as serviceRow_data, but for the part model, which replaces bad values with
    // defaults in several places where the service model gives null.
    void partRow_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        // An unreadable price gives 0.0 here, while the service model writes null for the same
        // "abc".
        QTest::newRow("price word") << R"({"price": "abc"})"
                                    << "price"
                                    << "0.0";
        QTest::newRow("no price") << R"({})"
                                  << "price"
                                  << "0.0";
        QTest::newRow("selling price") << R"({"selling_price": "120.50"})"
                                       << "price"
                                       << "120.5";
        QTest::newRow("purchase price absent") << R"({})"
                                               << "purchase_price"
                                               << "0.0";
        // Spaces around the number are tolerated, so " 80 " is read as 80.0.
        QTest::newRow("purchase price text") << R"({"purchase_price": " 80 "})"
                                             << "purchase_price"
                                             << "80.0";
        QTest::newRow("id text") << R"({"id": "15"})"
                                 << "id"
                                 << "15";
        // An unreadable id becomes 0, the same value as a missing one, so the written JSON cannot
        // tell the two apart.
        QTest::newRow("id word") << R"({"id": "x"})"
                                 << "id"
                                 << "0";
        QTest::newRow("no id") << R"({})"
                               << "id"
                               << "0";
        // A decimal id gives 0 even when its value is whole, although the text "15" is read as 15.
        // The service model instead cuts 142.7 to 142.
        QTest::newRow("id decimal") << R"({"id": 15.0})"
                                    << "id"
                                    << "0";
        QTest::newRow("is_gst word") << R"({"is_gst": "yes"})"
                                     << "is_gst"
                                     << "1";
        QTest::newRow("is_gst text 0") << R"({"is_gst": "0"})"
                                       << "is_gst"
                                       << "0";
        // For parts, stock_quantity fills quantity when that key is missing, and the number 4 is
        // written as text.
        QTest::newRow("stock quantity") << R"({"stock_quantity": 4})"
                                        << "quantity"
                                        << R"("4")";
        // The qty key itself is not written back; "<absent>" means the key is missing from the
        // output, which differs from a null value.
        QTest::newRow("qty") << R"({"qty": "2"})"
                             << "qty"
                             << "<absent>";
        // With all three keys present, quantity wins over stock_quantity and qty, giving "1".
        QTest::newRow("quantity first") << R"({"quantity": 1, "stock_quantity": 4, "qty": 2})"
                                        << "quantity"
                                        << R"("1")";
        // A part without a quantity gets an empty text, a service without one gets null.
        QTest::newRow("no quantity") << R"({})"
                                     << "quantity"
                                     << R"("")";
        QTest::newRow("product name") << R"({"product_name": "Oil Filter"})"
                                      << "name"
                                      << R"("Oil Filter")";
        // Input with the other spelling is accepted, but the output uses is_favourite, with the
        // number 1 turned into text.
        QTest::newRow("is_favorite spelling") << R"({"is_favorite": 1})"
                                              << "is_favourite"
                                              << R"("1")";
        QTest::newRow("stock maintain absent") << R"({})"
                                               << "stock_maintain"
                                               << R"("")";
        // The list is read from employee_product_commission and written as employee_commission.
        // The missing employee name stays null inside the row and 5.5 becomes "5.5".
        QTest::newRow("product commission key")
            << R"({"employee_product_commission": [{"id": 1, "employee_id": 2, "commission": 5.5}]})"
            << "employee_commission"
            << R"([{"id":1,"employee_id":2,"employee_name":null,"commission":"5.5"}])";
    }
    void partRow() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(
            writtenAt(VehicleProductListVehicleProducts::fromJson(object(input)).toJson(), key),
            written);
    }

    // Whole answers are compared here, so these rows also pin key order and the defaults of keys
    // the input does not mention.
    void partAnswer_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("written");
        // A part with just an id shows the defaults side by side: null for name, 0 for sequence,
        // 0.0 for both prices, "" for several texts and 1 for is_gst. The list arrives as products
        // and leaves as vehicle_parts.
        QTest::newRow("total_page only")
            << R"({"status": 1, "products": [{"id": 1}], "total_page": 3})"
            << R"({"status":1,"vehicle_parts":[{"id":1,"name":null,"sequence":0,"is_favourite":null,"price":0.0,"quantity":"","hsn_code":"","gst_tax":"","stock_maintain":"","purchase_price":0.0,"is_gst":1,"employee_commission":null}],"total_page":3})";
        QTest::newRow("totalPages text") << R"({"status": "1", "totalPages": "4", "total_page": 3})"
                                         << R"({"status":1,"vehicle_parts":null,"total_page":4})";
        // An unreadable totalPages ends as null although total_page holds 3; the service list
        // would fall back in that case. The status "ok" also becomes null without failing the
        // read.
        QTest::newRow("unreadable totalPages gives null")
            << R"({"status": "ok", "totalPages": "x", "total_page": 3})"
            << R"({"status":null,"vehicle_parts":null,"total_page":null})";
        // The first key wins by being present, even with an empty list, so the row under products
        // is not used.
        QTest::newRow("vehicle_parts first")
            << R"({"vehicle_parts": [], "products": [{"id": 1}]})"
            << R"({"status":null,"vehicle_parts":[],"total_page":null})";
    }
    void partAnswer() {
        QFETCH(QString, input);
        QFETCH(QString, written);
        const VehicleProductListEntity answer = VehicleProductListEntity::fromJson(object(input));
        // toString prints the JSON of this answer, so one comparison covers reading and writing.
        QCOMPARE(answer.toString(), written);
    }

    void partFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        // Commission ids of parts must be numbers, while the service model accepts "5" for the
        // same key. The path shows both levels of nesting.
        QTest::newRow("commission id text")
            << R"({"vehicle_parts": [{"employee_commission": [{"id": "1"}]}]})"
            << "vehicle_parts[0].employee_commission[0].id";
        // The path names the key the list was found under, products, not the vehicle_parts key
        // used for writing.
        QTest::newRow("parts object") << R"({"products": {}})"
                                      << "products";
    }
    void partFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<VehicleProductListEntity>(input), path);
    }

    void textForms() {
        // A service prints its class name, while a part and its commission row print JSON, so the
        // three are checked separately.
        const auto service = ServiceListVehicleService::fromJson(object("{}"));
        QCOMPARE(service.toString(), QStringLiteral("Instance of 'ServiceListVehicleService'"));
        const auto part = VehicleProductListVehicleProducts::fromJson(object(R"({"id": 3})"));
        // Compares two forms of the same object, so it pins that they agree; the values themselves
        // are covered by partRow.
        QCOMPARE(part.toString(), compact(part.toJson()));
        const auto commission = corvane::VehicleProductListVehicleProductsEmployeeCommission{
            .employeeId = 4, .commission = QStringLiteral("10")};
        QCOMPARE(commission.toString(),
                 QStringLiteral(
                     R"({"id":null,"employee_id":4,"employee_name":null,"commission":"10"})"));
    }

    // Controllers change rows in place after the read.
    void rowsChangeInPlace() {
        // The row is deliberately not const: the changes below are made directly on the members
        // and must show up in JSON written afterwards.
        ServiceListVehicleService row = ServiceListVehicleService::fromJson(object(R"({"id": 1})"));
        // The input had no is_gst, so the read set it to 1; writing 0 shows that the change is
        // used and not the default.
        row.isGst = 0;
        // The list was missing from the input, so it is assigned as a whole. The id is left unset
        // in the new row and is written as null.
        row.employeeCommission = QList<corvane::ServiceListVehicleServiceEmployeeCommission>{
            {.employeeId = 9, .commission = QStringLiteral("10")}};
        const platform::json::JsonObject out = row.toJson();
        QCOMPARE(writtenAt(out, "is_gst"), QStringLiteral("0"));
        QCOMPARE(writtenAt(out, "employee_commission"),
                 QStringLiteral(
                     R"([{"id":null,"employee_id":9,"employee_name":null,"commission":"10"}])"));
    }

    // A page of the catalogue's services as the selection sheet receives it.
    void realisticServiceListReadAndWrittenBack() {
        const ServiceListEntity answer =
            ServiceListEntity::fromJson(modeltest::fixture("service_list_answer.json"));
        QCOMPARE(answer.status, std::optional<qint64>(1));
        QCOMPARE(answer.totalPages, std::optional<qint64>(2));
        // A wrong size ends the slot here, which keeps the at(2) calls below within the list.
        QCOMPARE(answer.services->size(), 3);
        QCOMPARE(answer.services->at(0).price, std::optional<double>(450.0));
        // The third service has no usable price after the first read, which sets up the difference
        // checked in the second read at the end.
        QVERIFY(!answer.services->at(2).price);
        // Compares against a second fixture, so a change in the written form of a service list
        // needs that file updated as well.
        QCOMPARE(answer.toString(), compact(modeltest::fixture("service_list_written.json")));
        // Read again, the written rows keep their values; only the unreadable price, written
        // as null, now falls back to the selling price.
        const ServiceListEntity again = ServiceListEntity::fromJson(answer.toJson());
        // Comparing the JSON of the row checks all its written keys at once, so values already
        // converted must not change on a second pass.
        QCOMPARE(again.services->at(0).toJson(), answer.services->at(0).toJson());
        // The first read saw a price that was present but unreadable and gave null. The second
        // sees null, which counts as missing, so the selling price supplies 600.5.
        QCOMPARE(again.services->at(2).price, std::optional<double>(600.5));
    }
};

VELKORA_TEST(ServicePartListsTest)
#include "tst_service_part_lists.moc"
