// The business vehicle record and its list answer, with the owner's images and AMC plans.
#include "corvane/models/entity/garage_vehicle_list_entity.h"
#include "corvane/models/model_support/model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using corvane::GarageVehicleListData;
using corvane::GarageVehicleListEntity;
using modeltest::compact;
using modeltest::object;
using modeltest::writtenAt;

// Pins down how the garage's vehicle record maps JSON keys to members and back, from single fields
// up to a full list answer. Reading accepts alternative keys, converts some types and gives the
// reminder distance a default; writing uses one fixed set of keys and leaves some members out. The
// failure tables cover the values that are refused and the path reported for them. The last slot
// reads a fixture file, compares the result with a second fixture and then reads its own output
// again.
class GarageVehicleListTest final : public QObject {
    Q_OBJECT

private slots:
    // Each row sends only the keys it is about and looks at one written key. Expected values are
    // JSON text, so quotes tell a string from a number, and "<absent>" stands for a key that is
    // not written at all.
    void fields_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        QTest::newRow("model year fills purchase date") << R"({"model_year": "2019"})"
                                                        << "purchase_date"
                                                        << R"("2019")";
        // Filling the purchase date does not use up the model year; the same "2019" is written
        // under both keys.
        QTest::newRow("model year itself") << R"({"model_year": "2019"})"
                                           << "model_year"
                                           << R"("2019")";
        // The key's own value wins over the fallback, even though model_year comes first in the
        // input.
        QTest::newRow("purchase date first")
            << R"({"model_year": 2019, "purchase_date": "2019-05-14"})"
            << "purchase_date"
            << R"("2019-05-14")";
        QTest::newRow("reminder km text") << R"({"reminder_km": "12000"})"
                                          << "reminder_km"
                                          << "12000";
        QTest::newRow("reminder km integer") << R"({"reminder_km": 12000})"
                                             << "reminder_km"
                                             << "12000";
        // From here to the separator row, whatever is not a whole number ends as 0 and not as null
        // or a failure: empty text, null, a missing key, decimals and grouped digits.
        QTest::newRow("reminder km empty text") << R"({"reminder_km": ""})"
                                                << "reminder_km"
                                                << "0";
        QTest::newRow("reminder km null") << R"({"reminder_km": null})"
                                          << "reminder_km"
                                          << "0";
        QTest::newRow("reminder km absent") << R"({})"
                                            << "reminder_km"
                                            << "0";
        // The value is neither rounded nor cut: 12000.5 gives 0, not 12000.
        QTest::newRow("reminder km decimal") << R"({"reminder_km": 12000.5})"
                                             << "reminder_km"
                                             << "0";
        // A whole decimal is refused as well, so 5000.0 gives 0. This differs from gear_type
        // below, which cuts the fraction off.
        QTest::newRow("reminder km whole decimal") << R"({"reminder_km": 5000.0})"
                                                   << "reminder_km"
                                                   << "0";
        // Parsing does not stop at the comma; a reader that did would give 12 here.
        QTest::newRow("reminder km separator") << R"({"reminder_km": "12,000"})"
                                               << "reminder_km"
                                               << "0";
        // The phone number has two alternative source keys, mobile_number here and mobile in the
        // next row, and one written key.
        QTest::newRow("mobile number as phoneno") << R"({"mobile_number": "555"})"
                                                  << "phoneno"
                                                  << R"("555")";
        // The number is also converted, so 98240 comes back in quotes.
        QTest::newRow("mobile as phoneno") << R"({"mobile": 98240})"
                                           << "phoneno"
                                           << R"("98240")";
        QTest::newRow("mobile number not written") << R"({"mobile_number": "555"})"
                                                   << "mobile_number"
                                                   << "<absent>";
        // The null variant_name does not blank out the variant, because the written value comes
        // from vehicle_variant.
        QTest::newRow("variant") << R"({"variant_name": null, "vehicle_variant": "VX"})"
                                 << "vehicle_variant"
                                 << R"("VX")";
        // variant_name is accepted on reading only; the written record carries vehicle_variant
        // instead.
        QTest::newRow("variant name not written") << R"({"variant_name": "ZX"})"
                                                  << "variant_name"
                                                  << "<absent>";
        QTest::newRow("insurance expiry alternative") << R"({"insurance_expiry": "2025-05-13"})"
                                                      << "insurance_expiry_date"
                                                      << R"("2025-05-13")";
        // This date keeps the type it was sent with, so a number stays without quotes under the
        // new key.
        QTest::newRow("puc expiry alternative") << R"({"puc_expiry": 20251130})"
                                                << "puc_expiry_date"
                                                << "20251130";
        QTest::newRow("policy alternative") << R"({"insurance_policy_no": "OG-1"})"
                                            << "policy_no"
                                            << R"("OG-1")";
        // The fraction is dropped, not rounded: 2.9 becomes 2.
        QTest::newRow("master id truncated") << R"({"gear_type": 2.9})"
                                             << "gear_type"
                                             << "2";
        // The colour is not converted to a number, so text stays text.
        QTest::newRow("colour kept as sent") << R"({"vehicle_color": "4"})"
                                             << "vehicle_color"
                                             << R"("4")";
        // The value is larger than 32 bits can hold, so this row also shows that no digits are
        // lost on the way to text.
        QTest::newRow("business phone as text") << R"({"business_phoneno": 7925501234})"
                                                << "business_phoneno"
                                                << R"("7925501234")";
        QTest::newRow("grade name as text") << R"({"customer_grade_name": 5})"
                                            << "customer_grade_name"
                                            << R"("5")";
        // This row and the next two cover values that can be read but must stay out of the written
        // record. readOnlyMembers checks that they do reach the object.
        QTest::newRow("company name not written") << R"({"company_name": "Patel"})"
                                                  << "company_name"
                                                  << "<absent>";
        QTest::newRow("pin code not written") << R"({"pincode": 380013})"
                                              << "pin_code"
                                              << "<absent>";
        QTest::newRow("tax number not written") << R"({"gst_number": "24AAA"})"
                                                << "gst_number"
                                                << "<absent>";
        // The whole list is compared as one text, which also fixes the key order inside an image.
        // Only the status changes type, from 1 to "1".
        QTest::newRow("images status as text")
            << R"({"user_images": [{"id": 1, "image_url": "a.jpg", "status": 1}]})"
            << "user_images"
            << R"([{"id":1,"image_url":"a.jpg","status":"1"}])";
        // An empty list and a missing one stay distinct: the first is written as [] and the next
        // row as null.
        QTest::newRow("amc empty list") << R"({"amc_subscription": []})"
                                        << "amc_subscription"
                                        << "[]";
        QTest::newRow("amc absent") << R"({})"
                                    << "amc_subscription"
                                    << "null";
        // Amounts keep their paise.
        QTest::newRow("amc paid amount with paise")
            << R"({"amc_subscription": [{"paid_amount": 999.99}]})"
            << "amc_subscription"
            << R"([{"id":null,"plan_name":null,"invoice_number":null,"amc_type":null,"duration_months":null,"paid_amount":999.99,"payment_status":null,"start_date":null,"end_date":null,"shop_name":null,"services":null}])";
        // Two conversions meet here. The duration 12.0 is cut to the integer 12, while the amount
        // is held as a double, so 5000 is written as 5000.0. Plan fields that were not sent appear
        // as null, so a new plan field changes this expected text and that of the row above.
        QTest::newRow("amc services")
            << R"({"amc_subscription": [{"id": 3, "duration_months": 12.0, "paid_amount": 5000,
                  "services": [{"service_id": 140, "service_name": "Wash", "total_quantity": 12,
                  "used_quantity": 2, "remaining_quantity": 10}]}]})"
            << "amc_subscription"
            << R"([{"id":3,"plan_name":null,"invoice_number":null,"amc_type":null,"duration_months":12,"paid_amount":5000.0,"payment_status":null,"start_date":null,"end_date":null,"shop_name":null,"services":[{"service_id":140,"service_name":"Wash","total_quantity":12,"used_quantity":2,"remaining_quantity":10}]}])";
    }
    void fields() {
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(writtenAt(GarageVehicleListData::fromJson(object(input)).toJson(), key), written);
    }

    // Looks at the object itself, because these members cannot all be seen through toJson.
    void readOnlyMembers() {
        const GarageVehicleListData vehicle = GarageVehicleListData::fromJson(object(
            R"({"vehicle_variant": "VX", "variant_name": null, "company_name": "Patel",
                "pincode": 380013, "pan_number": "AAACP1234F", "gst_number": null})"));
        // The member vehicleModel takes its value from the key vehicle_variant, so the two names
        // have to be matched with care.
        QCOMPARE(vehicle.vehicleModel, std::optional<QString>("VX"));
        // variant_name was sent as null, and the reader then falls back to vehicle_variant, which
        // gives "VX" here too.
        QCOMPARE(vehicle.variantName, std::optional<QString>("VX"));
        QCOMPARE(vehicle.companyName, std::optional<QString>("Patel"));
        // The postal code is held as the JSON value that was sent. The number 380013 therefore
        // prints without quotes.
        QCOMPARE(compact(*vehicle.pinCode), QStringLiteral("380013"));
        QCOMPARE(vehicle.panNumber, std::optional<QString>("AAACP1234F"));
        // A null tax number is accepted and leaves the member empty; only a value of another type
        // fails, as the next table shows.
        QVERIFY(!vehicle.gstNumber);
    }

    // Lists the fields that do not convert. A wrong type in one of them fails the whole read, and
    // the path says where.
    void failures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        // Tax numbers must be text. A number is refused here, although business_phoneno turns one
        // into text.
        QTest::newRow("gst number number") << R"({"gst_number": 27})"
                                           << "gst_number";
        QTest::newRow("pan number number") << R"({"pan_number": 5})"
                                           << "pan_number";
        QTest::newRow("aadhar number list") << R"({"aadhar_number": []})"
                                            << "aadhar_number";
        // Digits as text are refused for this id, while reminder_km reads "12000" without trouble.
        QTest::newRow("vehicle type text") << R"({"vehicle_type": "2"})"
                                           << "vehicle_type";
        QTest::newRow("reminder month text") << R"({"reminder_month_id": "6"})"
                                             << "reminder_month_id";
        QTest::newRow("images object") << R"({"user_images": {}})"
                                       << "user_images";
        QTest::newRow("image id text") << R"({"user_images": [{"id": "1"}]})"
                                       << "user_images[0].id";
        QTest::newRow("amc element text") << R"({"amc_subscription": ["Gold"]})"
                                          << "amc_subscription[0]";
        // An amount has to arrive as a number; 999 in quotes is not parsed.
        QTest::newRow("paid amount text") << R"({"amc_subscription": [{"paid_amount": "999"}]})"
                                          << "amc_subscription[0].paid_amount";
        QTest::newRow("duration text") << R"({"amc_subscription": [{"duration_months": "12"}]})"
                                       << "amc_subscription[0].duration_months";
        // The first service is an empty object and reads well, so the path must point to index 1.
        // This proves that the index follows the failing element at the inner level too.
        QTest::newRow("used quantity text")
            << R"({"amc_subscription": [{"services": [{}, {"used_quantity": "1"}]}]})"
            << "amc_subscription[0].services[1].used_quantity";
    }
    void failures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<GarageVehicleListData>(input), path);
    }

    void rootFailures_data() {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");
        QTest::newRow("status text") << R"({"status": "1"})"
                                     << "status";
        QTest::newRow("total page text") << R"({"total_page": "2"})"
                                         << "total_page";
        QTest::newRow("data object") << R"({"data": {}})"
                                     << "data";
        // The failure is the one from the first row of failures, now with the list and the row
        // index in front of it.
        QTest::newRow("row failure") << R"({"data": [{"gst_number": 27}]})"
                                     << "data[0].gst_number";
    }
    void rootFailures() {
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(modeltest::failurePathOf<GarageVehicleListEntity>(input), path);
    }

    // 61 keys: the customer grade before "add_by"; company name, postal code, the tax numbers
    // and the variant name left out.
    void writtenKeyOrder() {
        const platform::json::JsonObject written = GarageVehicleListData{}.toJson();
        // The count is checked before the names, so an added or missing key is reported as a plain
        // number first.
        QCOMPARE(written.size(), std::size_t(61));
        // The full list is compared in order. Moving a field in the table breaks this test even
        // when no key is added or lost, and a new field needs both the count and this text
        // updated.
        QCOMPARE(
            modeltest::keysOf(written),
            QStringLiteral(
                "id,user_id,profile_id,garage_employee_id,vehicle_number,vehicle_name,"
                "company_brand,vehicle_variant,vehicle_type,fuel_type,gear_type,model_year,"
                "vehicle_color,vehicle_category,chassis_no,engine_no,purchase_date,"
                "number_plate_color_id,insurance_expiry_date,puc_expiry_date,policy_no,"
                "reminder_month_id,reminder_km,app_version,device,device_name,android_version,"
                "created_by,updated_by,garage_vehicle_add_check,countryCode,phoneno,"
                "business_countrycode,business_phoneno,business_countrycode2,business_phoneno2,"
                "business_countrycode3,business_phoneno3,email,username,time_ago,"
                "vehicle_type_name,fuel_type_name,gear_type_name,vehicle_color_name,"
                "vehicle_category_name,number_plate_color_name,reminder_month_name,"
                "reminder_date,city,state,country,address,location,anniversary_date,"
                "birthday_date,customer_grade_id,customer_grade_name,add_by,user_images,"
                "amc_subscription"));
    }

    // Builds the record in code, without JSON. Designated initializers have to follow the order in
    // which the members are declared, so reordering the members of these types can stop this from
    // compiling.
    void builtInCode() {
        // The service selection sheet builds AMC plans from the subscription list.
        const GarageVehicleListData vehicle{
            .id = 9,
            .amcSubscription = QList<corvane::VehicleAmcSubscription>{
                {.id = 58,
                 .planName = QStringLiteral("Gold"),
                 .services = QList<corvane::VehicleAmcSubscriptionService>{
                     {.serviceId = 140, .remainingQuantity = 2}}}}};
        QVERIFY(!vehicle.reminderKm); // no default outside a read
        // The 0 belongs to reading. A record built in code writes null, and reading that null back
        // would give 0, so such a record does not survive a round trip unchanged.
        QCOMPARE(writtenAt(vehicle.toJson(), "reminder_km"), QStringLiteral("null"));
        const auto& plan = vehicle.amcSubscription->first();
        // Plans and their services print only a fixed type name, whereas the vehicle prints its
        // compact JSON. Text that should show the contents of a plan has to come from its toJson.
        QCOMPARE(plan.toString(), QStringLiteral("Instance of 'VehicleAmcSubscription'"));
        QCOMPARE(plan.services->first().toString(),
                 QStringLiteral("Instance of 'VehicleAmcSubscriptionService'"));
        QCOMPARE(vehicle.toString(), compact(vehicle.toJson()));
    }

    // A page of the business's vehicles: a full record with images and an AMC plan, and a
    // sparse one that uses the alternative keys.
    void realisticListReadAndWrittenBack() {
        const GarageVehicleListEntity answer =
            GarageVehicleListEntity::fromJson(modeltest::fixture("vehicle_list_answer.json"));
        // The size is checked before the elements, because at(0) and at(1) below need both rows to
        // exist.
        QCOMPARE(answer.data->size(), 2);
        const GarageVehicleListData& swift = answer.data->at(0);
        QCOMPARE(swift.reminderKm, std::optional<qint64>(5000));
        QCOMPARE(swift.gstNumber, std::optional<QString>("24AAACP1234F1Z5"));
        // The fraction of the amount must survive, so 4999.5 is compared as a double.
        QCOMPARE(swift.amcSubscription->first().paidAmount, std::optional<double>(4999.5));
        const GarageVehicleListData& activa = answer.data->at(1);
        QCOMPARE(activa.phoneno, std::optional<QString>("9898012345"));
        // The reminder distance is present with the value 0 and is not an empty optional.
        QCOMPARE(activa.reminderKm, std::optional<qint64>(0));
        // The list is present and has no plans, which is not the same as a missing list.
        QCOMPARE(activa.amcSubscription->size(), 0);

        // The expected text has its own fixture, since writing drops the read-only members and
        // moves alternative keys to their written names. The input file could not serve as the
        // expectation.
        QCOMPARE(answer.toString(), compact(modeltest::fixture("vehicle_list_written.json")));
        // What was written must be stable: reading it again and writing it gives the same text.
        // Texts are compared and not objects, because a member such as gstNumber is not written
        // and is therefore lost on the second read.
        QCOMPARE(GarageVehicleListEntity::fromJson(answer.toJson()).toString(), answer.toString());
    }
};

VELKORA_TEST(GarageVehicleListTest)
#include "tst_garage_vehicle_list.moc"
