// The vehicle of a garage job card and the product of a shop job card.
#include "job_card_test_support.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "support/test_registry.h"

#include <QTest>

using jobcardtest::object;
using jobcardtest::text;

// Checks how the vehicle and the shop product of a job card, with the product's pictures and
// specifications, are read from JSON and written back. Rows in fields_data follow a single key
// through a model and show which members become text, which become whole numbers and which keep
// the sent value. Rows in writtenForm_data fix the complete output for an empty object. The last
// test works on the product type directly and replaces its status after reading.
class JobCardVehicleProductTest final : public QObject {
    Q_OBJECT

private slots:
    // As the expected value is printed JSON, quotes tell a string from a number: "4" in the
    // written column is the number 4, "\"2019\"" the text 2019.
    void fields_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        // The model year is held as text, so a number sent for it comes back in quotes.
        QTest::newRow("model year number") << "vehicle"
                                           << R"({"model_year": 2019})"
                                           << "model_year"
                                           << "\"2019\"";
        QTest::newRow("vehicle type text") << "vehicle"
                                           << R"({"vehicle_type": "4"})"
                                           << "vehicle_type"
                                           << "4";
        // Text "4" is accepted as a whole number, but the decimal 4.0 is not and gives null.
        QTest::newRow("vehicle type decimal") << "vehicle"
                                              << R"({"vehicle_type": 4.0})"
                                              << "vehicle_type"
                                              << "null";
        // This member holds a number, so a fuel name in it is lost as null; the name has its own
        // key, fuel_type_name.
        QTest::newRow("fuel type unreadable") << "vehicle"
                                              << R"({"fuel_type": "Petrol"})"
                                              << "fuel_type"
                                              << "null";
        // Colour and category differ in kind: vehicle_color is text and turns 7 into "7", while
        // vehicle_category in the next row is a number and turns " 3 " into 3.
        QTest::newRow("colour number as text") << "vehicle"
                                               << R"({"vehicle_color": 7})"
                                               << "vehicle_color"
                                               << "\"7\"";
        QTest::newRow("category text") << "vehicle"
                                       << R"({"vehicle_category": " 3 "})"
                                       << "vehicle_category"
                                       << "3";
        // The value is kept as sent, without quotes. It is larger than a 32-bit integer can hold,
        // so the row would also catch a narrower type.
        QTest::newRow("policy number kept") << "vehicle"
                                            << R"({"policy_no": 300112345678})"
                                            << "policy_no"
                                            << "300112345678";
        QTest::newRow("registration number") << "vehicle"
                                             << R"({"vehicle_number": "GJ01AB1234"})"
                                             << "vehicle_number"
                                             << "\"GJ01AB1234\"";

        // Prices are not converted: the text keeps its quotes and both zeros. The next rows show
        // the same for numbers, where 1200 does not become 1200.0.
        QTest::newRow("mrp text kept") << "shopProduct"
                                       << R"({"mrp": "4999.00"})"
                                       << "mrp"
                                       << "\"4999.00\"";
        QTest::newRow("mrp number kept") << "shopProduct"
                                         << R"({"mrp": 1200})"
                                         << "mrp"
                                         << "1200";
        QTest::newRow("selling price decimal kept") << "shopProduct"
                                                    << R"({"selling_price": 4499.5})"
                                                    << "selling_price"
                                                    << "4499.5";
        // Stock is passed through like the prices, so code that counts with it may meet text as
        // well as a number.
        QTest::newRow("stock text kept") << "shopProduct"
                                         << R"({"stock_quantity": "3"})"
                                         << "stock_quantity"
                                         << "\"3\"";
        // type_id keeps the text "2" as it came, unlike category_id in the next row, where "8"
        // becomes the number 8.
        QTest::newRow("type id raw") << "shopProduct"
                                     << R"({"type_id": "2"})"
                                     << "type_id"
                                     << "\"2\"";
        QTest::newRow("category id text") << "shopProduct"
                                          << R"({"category_id": "8"})"
                                          << "category_id"
                                          << "8";
        // All thirteen digits must survive the change to text, with no exponent and no rounding.
        QTest::newRow("barcode number as text") << "shopProduct"
                                                << R"({"sku_item_code_barcode": 8806092345671})"
                                                << "sku_item_code_barcode"
                                                << "\"8806092345671\"";
        QTest::newRow("status any value") << "shopProduct"
                                          << R"({"status": "active"})"
                                          << "status"
                                          << "\"active\"";
        // A missing list is written as null, not as an empty list.
        QTest::newRow("specifications absent") << "shopProduct"
                                               << R"({})"
                                               << "product_specification"
                                               << "null";
        // A single object in place of the list is not wrapped into a list of one; the pictures are
        // given up as null.
        QTest::newRow("pictures object") << "shopProduct"
                                         << R"({"product_image": {"id": 1}})"
                                         << "product_image"
                                         << "null";
        // Rows in the list follow the rules of productImage: the id "77" becomes a number and is
        // written before image_url, whatever the input order.
        QTest::newRow("picture row") << "shopProduct"
                                     << R"({"product_image": [{"image_url": "a.png", "id": "77"}]})"
                                     << "product_image"
                                     << R"([{"id":77,"image_url":"a.png"}])";

        QTest::newRow("specification value number") << "productSpecification"
                                                    << R"({"specifications": 6})"
                                                    << "specifications"
                                                    << "\"6\"";
        QTest::newRow("specification label") << "productSpecification"
                                             << R"({"key": "Size"})"
                                             << "key"
                                             << "\"Size\"";
        // The fraction is not cut off to give 77; the whole id becomes null.
        QTest::newRow("picture id decimal") << "productImage"
                                            << R"({"id": 77.5})"
                                            << "id"
                                            << "null";
    }

    // The model name picks the type to read, and only the value under the given key is compared,
    // so a row says nothing about the other keys.
    void fields() {
        QFETCH(QString, model);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(jobcardtest::writtenValue(model, input, key), written);
    }

    // There is no input column because each row is read from an empty object. What is compared is
    // the list of keys, their order and the null for each one.
    void writtenForm_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("written");

        QTest::newRow("vehicle")
            << "vehicle"
            << R"({"id":null,"vehicle_number":null,"vehicle_name":null,"company_brand":null,"vehicle_variant":null,"vehicle_type":null,"vehicle_type_name":null,"fuel_type":null,"fuel_type_name":null,"gear_type":null,"gear_type_name":null,"model_year":null,"vehicle_color_name":null,"vehicle_color":null,"vehicle_category_name":null,"vehicle_category":null,"policy_no":null})";
        // The product has no id key of its own, and its two lists come last, as null.
        QTest::newRow("shop product")
            << "shopProduct"
            << R"({"vehicle_name":null,"brand_name":null,"model_name":null,"category_id":null,"type_id":null,"fuel_type_id":null,"gear_type_id":null,"name":null,"sku_item_code_barcode":null,"brand_manufacturer":null,"warranty":null,"description":null,"mrp":null,"selling_price":null,"stock_quantity":null,"unit_of_measure":null,"status":null,"category_name":null,"type_name":null,"fuel_type_name":null,"gear_type_name":null,"product_image":null,"product_specification":null})";
        QTest::newRow("product image") << "productImage"
                                       << R"({"id":null,"image_url":null})";
        QTest::newRow("product specification") << "productSpecification"
                                               << R"({"id":null,"key":null,"specifications":null})";
    }

    // A key that is left out when empty would fail here, because the strings must match in full.
    void writtenForm() {
        QFETCH(QString, model);
        QFETCH(QString, written);
        QCOMPARE(jobcardtest::readAndPrint(model, object(QStringLiteral("{}"))), written);
    }

    // The job sheet restores the picked shop product by its name, and list screens set its
    // status to any value.
    void shopProductStatusTakesAnyValue() {
        using Product = corvane::GarageShopCustomerEmployeeReminderJobCardListDataShopproduct;
        // The status is read from a number first, to show that a later value need not be of the
        // same JSON type.
        auto product = Product::fromJson(object(R"({"name": "Galaxy M32", "status": 1})"));
        QCOMPARE(product.name, QStringLiteral("Galaxy M32"));
        // The member holds a JSON value, so it is set with one, and a plain string is wrapped
        // before it is assigned.
        product.status = platform::json::Json("delivered");
        QCOMPARE(text(product.toJson().at("status")), QStringLiteral("\"delivered\""));
        // Text is replaced by a number in the same object; 2.5 is then written without quotes, so
        // nothing of the earlier type remains.
        product.status = platform::json::Json(2.5);
        QCOMPARE(text(product.toJson().at("status")), QStringLiteral("2.5"));
    }
};

// Stays outside the class and ahead of the moc include, which needs the full class definition
// above it.
VELKORA_TEST(JobCardVehicleProductTest)
#include "tst_job_card_vehicle_product.moc"
