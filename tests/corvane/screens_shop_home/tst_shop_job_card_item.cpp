// The texts and status chip of a shop job card row, by core business and role.
#include "corvane/screens/shop/shop_job_card_item.h"
#include "platform/json/json.h"

#include "support/test_registry.h"

#include <QTest>

using corvane::ShopJobCardItem;
using Flags = ShopJobCardItem::Flags;
using StatusChip = ShopJobCardItem::StatusChip;

Q_DECLARE_METATYPE(StatusChip)

namespace {

ShopJobCardItem::Job record(const QByteArray& json) {
    return ShopJobCardItem::Job::fromJson(platform::json::parseJsonObject(json.toStdString()));
}

Flags flagsOf(const QString& flow) {
    Flags flags;
    flags.product = flow == QLatin1String("product");
    flags.serviceOnly = flow == QLatin1String("service");
    flags.garage = flow == QLatin1String("garage");
    flags.itemLaundry = flow == QLatin1String("laundry");
    return flags;
}

const QByteArray kVehicle =
    R"({"id": 1, "vehicle_info": {"vehicle_number": "MH12AB1", "vehicle_name": "City",
        "vehicle_variant": "VX", "company_brand": "Honda"}})";
const QByteArray kBranded =
    R"({"id": 2, "bill_amount": 450.0, "shopproduct": {"name": " Redmi Note ", "brand_manufacturer": "Xiaomi"},
        "vehicle_info": {"vehicle_number": "MH12AB1", "vehicle_name": "City", "vehicle_variant": "VX",
        "company_brand": "Honda"}})";
const QByteArray kOneGarment =
    R"({"id": 3, "jobsheet_garment": [{"name": "Shirt", "quantity": 2, "price": 70, "total_amount": 150.5}]})";
const QByteArray kTwoGarments =
    R"({"id": 4, "jobsheet_garment": [{"name": "Shirt", "price": 150}, {"name": "Saree", "quantity": 1}]})";
const QByteArray kGarmentNoAmount = R"({"id": 5, "jobsheet_garment": [{"name": "Coat"}]})";
const QByteArray kService = R"({"id": 6, "service_name": " Sofa cleaning "})";
const QByteArray kNothing = R"({"id": 7})";

} // namespace

class ShopJobCardItemTest : public QObject {
    Q_OBJECT
private slots:
    // parts: the three subtitle parts joined by "|" ("-" for an absent one).
    void texts_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("parts");
        QTest::addColumn<QString>("bill");
        QTest::addColumn<bool>("hideVehicle");
        QTest::newRow("owner, product with brand") << kBranded << "product" << false << "Redmi Note"
                                                   << "Xiaomi|-|-"
                                                   << "450" << false;
        QTest::newRow("owner, garage flow, product with brand")
            << kBranded << "garage" << false << "Redmi Note"
            << "Xiaomi|-|-"
            << "450" << false;
        QTest::newRow("employee, garage flow, product with brand")
            << kBranded << "garage" << true << "Redmi Note"
            << "Xiaomi|VX|-"
            << "450" << false;
        QTest::newRow("owner, product flow without product")
            << kVehicle << "product" << false << "No Product"
            << "-|-|-"
            << "0" << false;
        QTest::newRow("employee, product flow without bill")
            << kVehicle << "product" << true << "No Product"
            << "-|-|-"
            << "-" << false;
        QTest::newRow("owner, service-only without service")
            << kVehicle << "service" << false << "No Service"
            << "City|VX|Honda"
            << "0" << false;
        QTest::newRow("employee, service-only without service")
            << kVehicle << "service" << true << "No Service"
            << "-|-|Honda"
            << "-" << false;
        QTest::newRow("owner, service named") << kService << "service" << false << "Sofa cleaning"
                                              << "-|-|-"
                                              << "0" << false;
        QTest::newRow("owner, laundry, one garment") << kOneGarment << "laundry" << false << "Shirt"
                                                     << "Qty: 2|Amt: ₹150.5|-"
                                                     << "0" << true;
        QTest::newRow("owner, laundry, two garments")
            << kTwoGarments << "laundry" << false << "Shirt (+1)"
            << "Qty: 1 & more|Amt: ₹150.0|-"
            << "0" << true;
        QTest::newRow("employee, laundry, two garments")
            << kTwoGarments << "laundry" << true << "Shirt"
            << "Qty: 1 & more|Amt: ₹150.0|-"
            << "-" << true;
        QTest::newRow("owner, laundry, amount missing")
            << kGarmentNoAmount << "laundry" << false << "Coat"
            << "Qty: 1|Amt: ₹0.0|-"
            << "0" << true;
        QTest::newRow("owner, laundry, no garments")
            << kNothing << "laundry" << false << "Laundry Job"
            << "Qty: 1|Amt: ₹0.0|-"
            << "0" << true;
        QTest::newRow("owner, garage without vehicle")
            << kNothing << "garage" << false << "No Vehicle"
            << "-|-|-"
            << "0" << false;
        QTest::newRow("owner, garage with vehicle") << kVehicle << "garage" << false << "MH12AB1"
                                                    << "City|VX|Honda"
                                                    << "0" << false;
        QTest::newRow("owner, another shop with nothing")
            << kNothing << "other" << false << "No Vehicle"
            << "-|-|-"
            << "0" << false;
        QTest::newRow("employee, another shop with a vehicle")
            << kVehicle << "other" << true << "MH12AB1"
            << "-|-|Honda"
            << "-" << false;
    }
    void texts() {
        QFETCH(QByteArray, json);
        QFETCH(QString, flow);
        QFETCH(bool, employee);
        QFETCH(QString, title);
        QFETCH(QString, parts);
        QFETCH(QString, bill);
        QFETCH(bool, hideVehicle);
        const auto t = ShopJobCardItem::texts(record(json), flagsOf(flow), employee);
        QCOMPARE(t.title, title);
        const auto part = [](const std::optional<QString>& text) {
            return text.value_or(QStringLiteral("-"));
        };
        QCOMPARE(part(t.part1) + "|" + part(t.part2) + "|" + part(t.part3), parts);
        QCOMPARE(part(t.billAmount), bill);
        QCOMPARE(t.hideVehicleLine, hideVehicle);
    }

    void statusChip_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<bool>("employee");
        QTest::addColumn<StatusChip>("chip");
        QTest::addColumn<QString>("recall");
        QTest::newRow("owner, product") << "product" << false << StatusChip::Product << "New Lead";
        QTest::newRow("employee, product") << "product" << true << StatusChip::Shop << "New Lead";
        QTest::newRow("owner, garage") << "garage" << false << StatusChip::JobCard << "Created";
        QTest::newRow("employee, laundry") << "laundry" << true << StatusChip::JobCard << "Created";
        QTest::newRow("owner, service") << "service" << false << StatusChip::Shop << "New Lead";
        QTest::newRow("owner, other") << "other" << false << StatusChip::Shop << "New Lead";
    }
    void statusChip() {
        QFETCH(QString, flow);
        QFETCH(bool, employee);
        QFETCH(StatusChip, chip);
        QFETCH(QString, recall);
        QCOMPARE(ShopJobCardItem::statusChipFor(flagsOf(flow), employee), chip);
        QCOMPARE(ShopJobCardItem::recallStatusFor(chip), recall);
    }

    void assignedEmployeeId() {
        QCOMPARE(ShopJobCardItem::assignedEmployeeId(record(
                     R"({"garage_employee_id": 3, "assigneemployee": [{"employee_id": 9}]})")),
                 std::optional<qint64>(9));
        QCOMPARE(ShopJobCardItem::assignedEmployeeId(
                     record(R"({"garage_employee_id": 3, "assigneemployee": []})")),
                 std::optional<qint64>(3));
        QCOMPARE(ShopJobCardItem::assignedEmployeeId(record(kNothing)), std::optional<qint64>());
    }
};

VELKORA_TEST(ShopJobCardItemTest)
#include "tst_shop_job_card_item.moc"
