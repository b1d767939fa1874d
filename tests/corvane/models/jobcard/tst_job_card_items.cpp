// Services, spare parts, their employee commissions, complaints and garments of a job card.
#include "job_card_test_support.h"

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data.h"
#include "support/test_registry.h"

#include <QTest>

using jobcardtest::object;
using jobcardtest::text;

class JobCardItemsTest final : public QObject {
    Q_OBJECT

private slots:
    void fields_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("written");

        // Prices and commissions are amounts in rupees and keep their paise.
        QTest::newRow("service price integer") << "service"
                                               << R"({"price": 450})"
                                               << "price"
                                               << "450.0";
        QTest::newRow("service price text") << "service"
                                            << R"({"price": "450"})"
                                            << "price"
                                            << "450.0";
        QTest::newRow("service price decimal") << "service"
                                               << R"({"price": 450.0})"
                                               << "price"
                                               << "450.0";
        QTest::newRow("service price text with paise") << "service"
                                                       << R"({"price": "450.50"})"
                                                       << "price"
                                                       << "450.5";
        QTest::newRow("service price fraction") << "service"
                                                << R"({"price": 450.75})"
                                                << "price"
                                                << "450.75";
        QTest::newRow("service price unreadable") << "service"
                                                  << R"({"price": "free"})"
                                                  << "price"
                                                  << "null";
        QTest::newRow("service price boolean") << "service"
                                               << R"({"price": true})"
                                               << "price"
                                               << "null";
        QTest::newRow("part price text with paise") << "part"
                                                    << R"({"price": "2240.40"})"
                                                    << "price"
                                                    << "2240.4";
        QTest::newRow("part price integer") << "part"
                                            << R"({"price": 310})"
                                            << "price"
                                            << "310.0";
        QTest::newRow("service commission text with paise") << "serviceCommission"
                                                            << R"({"commission": "75.50"})"
                                                            << "commission"
                                                            << "75.5";
        QTest::newRow("part commission integer") << "partCommission"
                                                 << R"({"commission": 40})"
                                                 << "commission"
                                                 << "40.0";
        QTest::newRow("commission unreadable") << "serviceCommission"
                                               << R"({"commission": "n/a"})"
                                               << "commission"
                                               << "null";

        QTest::newRow("service id text") << "service"
                                         << R"({"service_id": "19"})"
                                         << "service_id"
                                         << "19";
        QTest::newRow("service name number") << "service"
                                             << R"({"service_name": 101})"
                                             << "service_name"
                                             << "\"101\"";
        QTest::newRow("gst rate integer") << "service"
                                          << R"({"gst_tax": 18})"
                                          << "gst_tax"
                                          << "18.0";
        QTest::newRow("gst rate text") << "part"
                                       << R"({"gst_tax": " 28 "})"
                                       << "gst_tax"
                                       << "28.0";
        QTest::newRow("gst flag text") << "service"
                                       << R"({"is_gst": "1"})"
                                       << "is_gst"
                                       << "1";
        QTest::newRow("gst flag absent") << "part"
                                         << R"({})"
                                         << "is_gst"
                                         << "null";
        QTest::newRow("commission tick text") << "partCommission"
                                              << R"({"is_check": "1"})"
                                              << "is_check"
                                              << "1";
        QTest::newRow("commission disabled flag") << "serviceCommission"
                                                  << R"({"is_check_disabled": true})"
                                                  << "is_check_disabled"
                                                  << "true";
        QTest::newRow("commission disabled absent") << "partCommission"
                                                    << R"({})"
                                                    << "is_check_disabled"
                                                    << "null";

        QTest::newRow("service commissions absent") << "service"
                                                    << R"({})"
                                                    << "employee_commission"
                                                    << "null";
        QTest::newRow("service commissions object")
            << "service"
            << R"({"employee_commission": {"employee_id": 1}})"
            << "employee_commission"
            << "null";
        QTest::newRow("part commissions empty") << "part"
                                                << R"({"employee_commission": []})"
                                                << "employee_commission"
                                                << "[]";
        QTest::newRow("part commission row")
            << "part"
            << R"({"employee_commission": [{"employee_id": "7", "commission": 12.5}]})"
            << "employee_commission"
            << R"([{"employee_id":7,"employee_name":null,"service_id":null,"commission":12.5,"is_check":null,"is_check_disabled":null}])";

        QTest::newRow("part quantity text") << "part"
                                            << R"({"quantity": "2"})"
                                            << "quantity"
                                            << "\"2\"";
        QTest::newRow("part quantity integer") << "part"
                                               << R"({"quantity": 2})"
                                               << "quantity"
                                               << "2";
        QTest::newRow("part quantity decimal") << "part"
                                               << R"({"quantity": 1.5})"
                                               << "quantity"
                                               << "1.5";
        QTest::newRow("part name from product name") << "part"
                                                     << R"({"product_name": "Oil filter"})"
                                                     << "name"
                                                     << "\"Oil filter\"";
        QTest::newRow("part product name not written") << "part"
                                                       << R"({"product_name": "Oil filter"})"
                                                       << "product_name"
                                                       << "<absent>";
        QTest::newRow("part name first") << "part"
                                         << R"({"name": "A", "product_name": "B"})"
                                         << "name"
                                         << "\"A\"";
        QTest::newRow("part name null falls back") << "part"
                                                   << R"({"name": null, "product_name": 8708})"
                                                   << "name"
                                                   << "\"8708\"";

        QTest::newRow("garment name") << "garment"
                                      << R"({"garment_name": "Shirt"})"
                                      << "name"
                                      << "\"Shirt\"";
        QTest::newRow("garment first key not written") << "garment"
                                                       << R"({"garment_name": "Shirt"})"
                                                       << "garment_name"
                                                       << "<absent>";
        QTest::newRow("garment name from name") << "garment"
                                                << R"({"name": "Saree"})"
                                                << "name"
                                                << "\"Saree\"";
        QTest::newRow("garment name first") << "garment"
                                            << R"({"garment_name": "Shirt", "name": "Saree"})"
                                            << "name"
                                            << "\"Shirt\"";
        QTest::newRow("garment price text with paise") << "garment"
                                                       << R"({"price": "45.50"})"
                                                       << "price"
                                                       << "45.5";
        QTest::newRow("garment quantity text") << "garment"
                                               << R"({"quantity": "2"})"
                                               << "quantity"
                                               << "2";
        QTest::newRow("garment quantity decimal") << "garment"
                                                  << R"({"quantity": 2.0})"
                                                  << "quantity"
                                                  << "null";
        QTest::newRow("garment total text") << "garment"
                                            << R"({"total_amount": "295.00"})"
                                            << "total_amount"
                                            << "295.0";

        QTest::newRow("complaint disabled absent") << "complaint"
                                                   << R"({})"
                                                   << "is_disabled"
                                                   << "null";
        QTest::newRow("complaint disabled false") << "complaint"
                                                  << R"({"is_disabled": false})"
                                                  << "is_disabled"
                                                  << "false";
        QTest::newRow("complaint tick text") << "complaint"
                                             << R"({"is_check": "1"})"
                                             << "is_check"
                                             << "1";
        QTest::newRow("complaint name number") << "complaint"
                                               << R"({"complaint_name": 5})"
                                               << "complaint_name"
                                               << "\"5\"";
    }

    void fields() {
        QFETCH(QString, model);
        QFETCH(QString, input);
        QFETCH(QString, key);
        QFETCH(QString, written);
        QCOMPARE(jobcardtest::writtenValue(model, input, key), written);
    }

    // The written key order: the CGST amount before the SGST amount, and the garment's total
    // directly after its price.
    void writtenKeyOrder_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("written");

        QTest::newRow("service")
            << "service"
            << R"({"service_id":null,"service_name":null,"price":null,"taxable_amount":null,"gst_tax":null,"sgst_percentage":null,"cgst_percentage":null,"igst_percentage":null,"cgst_amount":null,"sgst_amount":null,"igst_amount":null,"total_amount":null,"is_gst":null,"employee_commission":null})";
        QTest::newRow("part")
            << "part"
            << R"({"product_id":null,"name":null,"price":null,"quantity":null,"taxable_amount":null,"gst_tax":null,"sgst_percentage":null,"cgst_percentage":null,"igst_percentage":null,"cgst_amount":null,"sgst_amount":null,"igst_amount":null,"total_amount":null,"is_gst":null,"employee_commission":null})";
        QTest::newRow("garment")
            << "garment"
            << R"({"garment_id":null,"name":null,"service_type_id":null,"service_type_name":null,"fabric_type_id":null,"fabric_type_name":null,"color_id":null,"color_name":null,"quantity":null,"price":null,"total_amount":null,"taxable_amount":null,"gst_tax":null,"sgst_percentage":null,"cgst_percentage":null,"igst_percentage":null,"cgst_amount":null,"sgst_amount":null,"igst_amount":null,"is_gst":null})";
        QTest::newRow("complaint")
            << "complaint"
            << R"({"id":null,"complaint_id":null,"complaint_name":null,"is_disabled":null,"is_check":null})";
        QTest::newRow("service commission")
            << "serviceCommission"
            << R"({"employee_id":null,"employee_name":null,"service_id":null,"commission":null,"is_check":null,"is_check_disabled":null})";
        QTest::newRow("part commission")
            << "partCommission"
            << R"({"employee_id":null,"employee_name":null,"service_id":null,"commission":null,"is_check":null,"is_check_disabled":null})";
    }

    void writtenKeyOrder() {
        QFETCH(QString, model);
        QFETCH(QString, written);
        QCOMPARE(jobcardtest::readAndPrint(model, object(QStringLiteral("{}"))), written);
    }

    void strictFlagsFail_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("path");

        QTest::newRow("complaint disabled 1") << "complaint"
                                              << R"({"is_disabled": 1})"
                                              << "is_disabled";
        QTest::newRow("complaint disabled text") << "complaint"
                                                 << R"({"is_disabled": "0"})"
                                                 << "is_disabled";
        QTest::newRow("complaint disabled list") << "complaint"
                                                 << R"({"is_disabled": []})"
                                                 << "is_disabled";
        QTest::newRow("service commission disabled 0") << "serviceCommission"
                                                       << R"({"is_check_disabled": 0})"
                                                       << "is_check_disabled";
        QTest::newRow("part commission disabled text") << "partCommission"
                                                       << R"({"is_check_disabled": "false"})"
                                                       << "is_check_disabled";
        QTest::newRow("commission inside service")
            << "service"
            << R"({"employee_commission": [{"is_check_disabled": 1}]})"
            << "employee_commission[0].is_check_disabled";
        QTest::newRow("commission element not object") << "part"
                                                       << R"({"employee_commission": [{}, "Ravi"]})"
                                                       << "employee_commission[1]";
    }

    void strictFlagsFail() {
        QFETCH(QString, model);
        QFETCH(QString, input);
        QFETCH(QString, path);
        QCOMPARE(jobcardtest::failurePath(model, input), path);
    }

    // Controllers change these rows in place after the read; the rows write what they hold.
    void rowsChangedInPlaceAreWritten() {
        using Service = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
        using Commission = corvane::
            GarageShopCustomerEmployeeReminderJobCardListDataJobsheetServiceEmployeeCommission;
        auto service = Service::fromJson(object(R"({"service_id": 14, "price": "1500"})"));
        service.price = 1499.5;
        service.gstTax = 12.0;
        service.employeeCommission =
            QList<Commission>{Commission{.employeeId = 3, .commission = 10.25}};
        QCOMPARE(text(service.toJson().at("price")), QStringLiteral("1499.5"));
        QCOMPARE(
            text(service.toJson().at("employee_commission")),
            QStringLiteral(
                R"([{"employee_id":3,"employee_name":null,"service_id":null,"commission":10.25,"is_check":null,"is_check_disabled":null}])"));

        using Garment = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment;
        const Garment garment{.name = QStringLiteral("Kurta"), .quantity = 3, .price = 40.0};
        QCOMPARE(
            garment.toString(),
            QStringLiteral(
                R"({"garment_id":null,"name":"Kurta","service_type_id":null,"service_type_name":null,"fabric_type_id":null,"fabric_type_name":null,"color_id":null,"color_name":null,"quantity":3,"price":40.0,"total_amount":null,"taxable_amount":null,"gst_tax":null,"sgst_percentage":null,"cgst_percentage":null,"igst_percentage":null,"cgst_amount":null,"sgst_amount":null,"igst_amount":null,"is_gst":null})"));
    }
};

VELKORA_TEST(JobCardItemsTest)
#include "tst_job_card_items.moc"
