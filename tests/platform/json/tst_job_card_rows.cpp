// The worked model classes: service, spare part, complaint and garment rows of a job card and
// their commission rows, read and written as the job card answer needs.
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_entity.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"
#include "support/test_registry.h"

#include <QTest>

namespace json = platform::json;
using Service = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetService;
using SparePart = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetProduct;
using Complaint = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetComplaints;
using Garment = corvane::GarageShopCustomerEmployeeReminderJobCardListDataJobsheetGarment;

namespace {

json::JsonObject object(const QByteArray& text) {
    return json::parseJsonObject(text);
}

// Lists keys in the object's own order, which for Boost.JSON is insertion order, so comparing the
// lists also checks the order in which toJson writes.
QStringList keysOf(const json::JsonObject& written) {
    QStringList keys;
    for (const auto& member : written)
        keys << json::toQString(std::string_view(member.key().data(), member.key().size()));
    return keys;
}

} // namespace

// Sends small JSON inputs through fromJson and toJson of the row classes and mostly compares the
// compact text of one written member, so reading and writing are checked together. A value of a
// kind that can't be read surfaces as ModelTypeError, whose path names the member.
class JobCardRowsTest : public QObject {
    Q_OBJECT

private slots:
    // Service and spare-part prices are amounts in rupees and keep their paise.
    void price_data() {
        QTest::addColumn<QByteArray>("price");
        // Holds JSON text rather than a number, which tells 450, 450.0 and "450" apart.
        QTest::addColumn<QString>("written");
        QTest::newRow("number") << QByteArray("450") << "450.0";
        QTest::newRow("text") << QByteArray(R"("450")") << "450.0";
        QTest::newRow("whole decimal") << QByteArray("450.0") << "450.0";
        // The text becomes a number on reading, so the closing zero of 450.50 is not kept.
        QTest::newRow("text with a point") << QByteArray(R"("450.50")") << "450.5";
        // Text that is no number reads as null and does not raise an error, unlike a flag of the
        // wrong kind below.
        QTest::newRow("word") << QByteArray(R"("free")") << "null";
    }

    void price() {
        QFETCH(QByteArray, price);
        QFETCH(QString, written);
        // The row's bytes are spliced in unquoted, so each row brings its own quotes: 450 gives
        // {"price":450} and "450" gives {"price":"450"}.
        const QByteArray input = R"({"price":)" + price + "}";
        QCOMPARE(json::compactJson(Service::fromJson(object(input)).toJson().at("price")), written);
        QCOMPARE(json::compactJson(SparePart::fromJson(object(input)).toJson().at("price")),
                 written);
    }

    void garmentKeepsPriceFraction() {
        // Both members arrive as text and are read as numbers; a garment's quantity is converted,
        // where a spare part's keeps the form it was sent in.
        const Garment garment = Garment::fromJson(object(R"({"price":"120.50","quantity":"2"})"));
        QCOMPARE(garment.price, 120.5);
        QCOMPARE(garment.quantity, 2);
    }

    void sparePartQuantityKeptAsSent_data() {
        QTest::addColumn<QByteArray>("quantity");
        QTest::addColumn<QString>("written");
        QTest::newRow("text") << QByteArray(R"("2")") << R"("2")";
        QTest::newRow("number") << QByteArray("2") << "2";
        // The decimal form survives: 2.0 is not shortened to 2, just as the text "2" above keeps
        // its quotes.
        QTest::newRow("decimal") << QByteArray("2.0") << "2.0";
        QTest::newRow("null") << QByteArray("null") << "null";
    }

    void sparePartQuantityKeptAsSent() {
        QFETCH(QByteArray, quantity);
        QFETCH(QString, written);
        const SparePart part = SparePart::fromJson(object(R"({"quantity":)" + quantity + "}"));
        QCOMPARE(json::compactJson(part.toJson().at("quantity")), written);
    }

    // Names read from alternative keys are written under one key only.
    void namesFromAlternativeKeys() {
        const SparePart part = SparePart::fromJson(object(R"({"product_name":"Brake pad"})"));
        QCOMPARE(part.name, QStringLiteral("Brake pad"));
        QVERIFY(part.toJson().contains("name"));
        QVERIFY(!part.toJson().contains("product_name"));

        // With both keys present garment_name wins over name, so the result is Shirt and not x.
        const Garment garment = Garment::fromJson(object(R"({"garment_name":"Shirt","name":"x"})"));
        QCOMPARE(garment.name, QStringLiteral("Shirt"));
        // The input has no garment_id, yet the key is written, and ahead of name.
        QCOMPARE(keysOf(garment.toJson()).mid(0, 2), QStringList({"garment_id", "name"}));
        QVERIFY(!garment.toJson().contains("garment_name"));
    }

    void complaintFlag_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        // A missing flag is written as an explicit null and not left out, so at() finds the key.
        QTest::newRow("absent") << QByteArray("{}") << "null";
        QTest::newRow("true") << QByteArray(R"({"is_disabled":true})") << "true";
        // Flags are strict: 1 is not taken as true, nor the text "0" as false, although prices and
        // quantities convert from text.
        QTest::newRow("number") << QByteArray(R"({"is_disabled":1})") << "fail";
        QTest::newRow("text") << QByteArray(R"({"is_disabled":"0"})") << "fail";
    }

    void complaintFlag() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QString actual;
        try {
            actual =
                json::compactJson(Complaint::fromJson(object(input)).toJson().at("is_disabled"));
        } catch (const json::ModelTypeError& error) {
            // The path is checked here because the outcome column only says that reading failed,
            // not where.
            QCOMPARE(error.path(), QStringLiteral("is_disabled"));
            actual = QStringLiteral("fail");
        }
        QCOMPARE(actual, outcome);
    }

    void commissions_data() {
        QTest::addColumn<QByteArray>("input");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("absent") << QByteArray("{}") << "null";
        // An object in place of the list counts as no list and gives null; errors are raised only
        // for what stands inside a list.
        QTest::newRow("object") << QByteArray(R"({"employee_commission":{"employee_id":1}})")
                                << "null";
        // The employee_id text "4" is read as the number 4, and members missing from the row are
        // written as nulls in their fixed places.
        QTest::newRow("rows") << QByteArray(R"({"employee_commission":[{"employee_id":"4",)"
                                            R"("commission":99.5,"is_check_disabled":false}]})")
                              << R"([{"employee_id":4,"employee_name":null,"service_id":null,)"
                                 R"("commission":99.5,"is_check":null,"is_check_disabled":false}])";
        // Indexes count from zero: the empty object at 0 is a valid row, so the failure names 1.
        QTest::newRow("element that is no object")
            << QByteArray(R"({"employee_commission":[{},"x"]})") << "fail employee_commission[1]";
        // The path is built from the list's key, the element's index and the member's key, which
        // leads to the exact value in a long answer.
        QTest::newRow("flag of another kind")
            << QByteArray(R"({"employee_commission":[{"is_check_disabled":0}]})")
            << "fail employee_commission[0].is_check_disabled";
    }

    void commissions() {
        QFETCH(QByteArray, input);
        QFETCH(QString, outcome);
        QString serviceResult;
        QString partResult;
        // Each class has its own try block, so a throw from Service doesn't keep SparePart from
        // being read, and both must reach the same outcome.
        try {
            serviceResult = json::compactJson(
                Service::fromJson(object(input)).toJson().at("employee_commission"));
        } catch (const json::ModelTypeError& error) {
            serviceResult = QStringLiteral("fail ") + error.path();
        }
        try {
            partResult = json::compactJson(
                SparePart::fromJson(object(input)).toJson().at("employee_commission"));
        } catch (const json::ModelTypeError& error) {
            partResult = QStringLiteral("fail ") + error.path();
        }
        QCOMPARE(serviceResult, outcome);
        QCOMPARE(partResult, outcome);
    }

    // Written keys in table order, null fields as explicit nulls, decimals in their text form.
    void writtenForm() {
        // Two members are enough to show the conversions: the number 8708 becomes the text "8708"
        // and the whole number 18 becomes the decimal 18.0.
        const Service service = Service::fromJson(object(R"({"gst_tax":18,"service_name":8708})"));
        // All fourteen keys appear although two were given. The percentages run sgst, cgst, igst
        // but the amounts cgst, sgst, igst, so the order can't be tidied without failing here.
        QCOMPARE(keysOf(service.toJson()),
                 QStringList({"service_id", "service_name", "price", "taxable_amount", "gst_tax",
                              "sgst_percentage", "cgst_percentage", "igst_percentage",
                              "cgst_amount", "sgst_amount", "igst_amount", "total_amount", "is_gst",
                              "employee_commission"}));
        QCOMPARE(
            service.toString(),
            QStringLiteral(R"({"service_id":null,"service_name":"8708","price":null,)"
                           R"("taxable_amount":null,"gst_tax":18.0,"sgst_percentage":null,)"
                           R"("cgst_percentage":null,"igst_percentage":null,)"
                           R"("cgst_amount":null,"sgst_amount":null,"igst_amount":null,)"
                           R"("total_amount":null,"is_gst":null,"employee_commission":null})"));
        // A garment that was never read from JSON still writes its keys; mid(8, 4) picks the ninth
        // to the twelfth, where quantity comes before price and total_amount before
        // taxable_amount.
        const Garment garment{};
        QCOMPARE(keysOf(garment.toJson()).mid(8, 4),
                 QStringList({"quantity", "price", "total_amount", "taxable_amount"}));
    }
};

VELKORA_TEST(JobCardRowsTest)
#include "tst_job_card_rows.moc"
