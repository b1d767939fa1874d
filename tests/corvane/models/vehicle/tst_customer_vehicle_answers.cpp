// The customer app's vehicle list and the vehicle registration answer.
#include "corvane/models/entity/customer_vehicle_list_entity.h"
#include "corvane/models/entity/vehicle_registration_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::CustomerVehicleListEntity;
using corvane::CustomerVehicleListVehicle;
using corvane::VehicleRegistrationEntity;
using modeltest::object;
using modeltest::writtenAt;

// Checks how two vehicle answers are read from JSON and written again, mostly as table rows of
// input, key and expected text. The customer list is lenient inside its records: an unreadable
// number becomes null and the row survives, while wrong types in the answer around them fail with
// a path. The registration answer is stricter, and text in its ids is a failure. Each slot with a
// matching _data slot runs once per row, and no state is shared between rows.
class CustomerVehicleAnswersTest final : public QObject {
    Q_OBJECT

private slots:
    // The "written" column is JSON text, so the quotes matter: 15 is a number and "2019" in quotes
    // is a string. "<absent>" means that the key is not written, which differs from a key written
    // as null.
    void customerVehicle_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("id text") << R"({"id": "15"})"
                                 << "id"
                                 << "15";
        QTest::newRow("id integer") << R"({"id": 15})"
                                    << "id"
                                    << "15";
        // A decimal is refused even when it is whole, so 15.0 gives null and not 15. The
        // registration record below treats 901.0 differently and writes 901.
        QTest::newRow("id decimal") << R"({"id": 15.0})"
                                    << "id"
                                    << "null";
        QTest::newRow("id word") << R"({"id": "abc"})"
                                 << "id"
                                 << "null";
        // A value of the wrong kind also ends as null here; it does not make the read fail.
        QTest::newRow("id object") << R"({"id": {}})"
                                   << "id"
                                   << "null";
        // Spaces around the digits are ignored: " 42 " is read as 42 and written without quotes.
        QTest::newRow("user id spaced text") << R"({"user_id": " 42 "})"
                                             << "user_id"
                                             << "42";
        QTest::newRow("colour text") << R"({"vehicle_color": "3"})"
                                     << "vehicle_color"
                                     << "3";
        // A boolean is not turned into 1 or 0.
        QTest::newRow("plate colour boolean") << R"({"number_plate_color_id": true})"
                                              << "number_plate_color_id"
                                              << "null";
        // This is a text field, so a number sent for it is written back in quotes.
        QTest::newRow("model year number") << R"({"model_year": 2019})"
                                           << "model_year"
                                           << R"("2019")";
        // A missing reminder distance stays null in this record, whereas the garage record reads
        // it as 0.
        QTest::newRow("reminder km absent") << R"({})"
                                            << "reminder_km"
                                            << "null";
        QTest::newRow("reminder km text") << R"({"reminder_km": "5000"})"
                                          << "reminder_km"
                                          << "5000";
        // Unlike user_id, this value is not converted to a number: "77" comes back with its
        // quotes.
        QTest::newRow("customer id kept") << R"({"customer_id": "77"})"
                                          << "customer_id"
                                          << R"("77")";
        // No fallback runs from mobile to phoneno in this record, though the garage record has
        // one.
        QTest::newRow("mobile is no phoneno") << R"({"mobile": "98"})"
                                              << "phoneno"
                                              << "null";
        QTest::newRow("mobile not written") << R"({"mobile": "98"})"
                                            << "mobile"
                                            << "<absent>";
        QTest::newRow("insurance date as text") << R"({"insurance_expiry_date": 20250513})"
                                                << "insurance_expiry_date"
                                                << R"("20250513")";
    }
    void customerVehicle() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(writtenAt(CustomerVehicleListVehicle::fromJson(object(input)).toJson(), key),
                 written);
    }

    // A default-constructed record still writes its full set of keys. The count catches an added
    // or dropped field, and the two section checks pin the first four and the last two keys. The
    // order of those in between is not checked, so a swap there would go unnoticed.
    void customerVehicleWritesAllKeys() {
        const platform::json::JsonObject written = CustomerVehicleListVehicle{}.toJson();
        QCOMPARE(written.size(), std::size_t(41));
        QCOMPARE(modeltest::keysOf(written).section(',', 0, 3),
                 QStringLiteral("id,user_id,customer_id,garage_employee_id"));
        // A negative start counts from the end, so -2 selects the last two names.
        QCOMPARE(modeltest::keysOf(written).section(',', -2),
                 QStringLiteral("reminder_month_name,reminder_date"));
    }

    void customerVehicleList_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("result"); // row count, "null" or the failure path
        QTest::newRow("rows") << R"({"status": 1, "vehicle": [{"id": "1"}, {"id": 2}]})"
                              << "2";
        QTest::newRow("null list") << R"({"status": 1, "vehicle": null})"
                                   << "null";
        // A missing list reads like a null one, and neither becomes an empty list.
        QTest::newRow("absent list") << R"({"status": 0, "message": "No vehicle"})"
                                     << "null";
        QTest::newRow("object") << R"({"vehicle": {}})"
                                << "vehicle";
        // The list itself has the right type here, so the failure path names the element by its
        // zero-based index.
        QTest::newRow("element text") << R"({"vehicle": ["GJ01"]})"
                                      << "vehicle[0]";
        // The status outside the records does not accept digits as text, although the id inside a
        // record does.
        QTest::newRow("status text") << R"({"status": "1"})"
                                     << "status";
        // Three unusable values in one record leave it in the list, so the count is still 1.
        QTest::newRow("rows never fail on their numbers")
            << R"({"vehicle": [{"id": [], "vehicle_type": {}, "reminder_km": false}]})"
            << "1";
    }
    void customerVehicleList() {
        QFETCH(QString, input);
        QFETCH(QString, result);
        // The input is first read only to learn whether and where it fails. Rows that expect a
        // failure end in the branch below; the others read the input again to look at the answer.
        const QString path = modeltest::failurePathOf<CustomerVehicleListEntity>(input);
        if (path != QStringLiteral("<no error>")) {
            QCOMPARE(path, result);
            return;
        }
        const CustomerVehicleListEntity answer = CustomerVehicleListEntity::fromJson(object(input));
        // Null and a count are kept apart in the text, so an absent list could not pass as one
        // with 0 rows.
        QCOMPARE(answer.vehicle ? QString::number(answer.vehicle->size()) : QStringLiteral("null"),
                 result);
        // The three keys are written even when the input left some out, as in the "absent list"
        // row.
        QCOMPARE(modeltest::keysOf(answer.toJson()), QStringLiteral("status,message,vehicle"));
    }

    // Inputs wrap the record in "vehicle", but the key column names a field inside that record.
    void registration_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");
        QTest::newRow("vehicle type as text") << R"({"vehicle": {"vehicle_type": 3}})"
                                              << "vehicle_type"
                                              << R"("3")";
        QTest::newRow("colour as text") << R"({"vehicle": {"vehicle_color": 4}})"
                                        << "vehicle_color"
                                        << R"("4")";
        QTest::newRow("owner name") << R"({"vehicle": {"owner_name": "Ramesh"}})"
                                    << "owner_name"
                                    << R"("Ramesh")";
        // A decimal id is accepted and loses its fraction, so 901.0 is written as 901.
        QTest::newRow("id truncated") << R"({"vehicle": {"id": 901.0}})"
                                      << "id"
                                      << "901";
        QTest::newRow("pin code kept") << R"({"vehicle": {"pin_code": 380013}})"
                                       << "pin_code"
                                       << "380013";
        // The grade keeps the type it was sent with and stays the bare number 5. The garage record
        // turns the same input into quoted text.
        QTest::newRow("grade name kept") << R"({"vehicle": {"customer_grade_name": 5}})"
                                         << "customer_grade_name"
                                         << "5";
    }
    void registration() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        const VehicleRegistrationEntity answer = VehicleRegistrationEntity::fromJson(object(input));
        // QVERIFY leaves the function when it fails, so the dereference on the next line is
        // reached only with a record present.
        QVERIFY(answer.vehicle);
        const platform::json::JsonObject vehicle = answer.vehicle->toJson();
        // The count is the same for every row, since fields that were not sent are written too.
        QCOMPARE(vehicle.size(), std::size_t(31));
        QCOMPARE(writtenAt(vehicle, key), written);
    }

    void registrationWithoutVehicle_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("null")
            << R"({"status": 1, "message": "Vehicle Registered", "vehicle": null})";
        QTest::newRow("absent") << R"({"status": 1})";
        QTest::newRow("failed answer") << R"({"status": 0, "message": "Vehicle already exists"})";
    }
    // A null record, a missing one and a refused registration must all read without failure and
    // leave the member empty.
    void registrationWithoutVehicle() {
        QFETCH(QString, input);
        const VehicleRegistrationEntity answer = VehicleRegistrationEntity::fromJson(object(input));
        QVERIFY(!answer.vehicle);
        // Here message comes before status, the reverse of the vehicle list answer.
        QCOMPARE(modeltest::keysOf(answer.toJson()), QStringLiteral("message,status,vehicle"));
        // The vehicle is the last key, so the text of the answer must end with its null and the
        // closing brace.
        QVERIFY(answer.toString().endsWith(QStringLiteral(R"("vehicle":null})")));
    }

    void registrationFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("vehicle list") << R"({"vehicle": []})"
                                      << "vehicle";
        QTest::newRow("status text") << R"({"status": "1"})"
                                     << "status";
        // Digits as text fail for this id, while the customer list reads "42" as 42. The path
        // joins the outer and inner keys with a dot.
        QTest::newRow("user id text") << R"({"vehicle": {"user_id": "5"}})"
                                      << "vehicle.user_id";
        QTest::newRow("id text") << R"({"vehicle": {"id": "x"}})"
                                 << "vehicle.id";
    }
    void registrationFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        // An input that unexpectedly reads well yields "<no error>", which matches none of the
        // expected paths, so the row fails.
        QCOMPARE(modeltest::failurePathOf<VehicleRegistrationEntity>(input), path);
    }
};

VELKORA_TEST(CustomerVehicleAnswersTest)
#include "tst_customer_vehicle_answers.moc"
