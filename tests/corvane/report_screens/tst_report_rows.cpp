// What the report cards show of a row: the work report's heading and vehicle lines by core
// business, its assigned employees and amounts, and the payment report's titles, payments
// table and payers.
#include "support/test_registry.h"

#include "corvane/widget/screen/report/generic/work_report_rows.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/report/ui/payment_report_rows.h"
#include "platform/json/json.h"

#include <QTest>

#include <boost/json/parse.hpp>

using corvane::GarageShopEmployeeReportData;
using corvane::PaymentReportRows;
using corvane::ReceivePayementReportData;
using corvane::WorkReportRows;

namespace {

GarageShopEmployeeReportData workRow(const QString& json) {
    return GarageShopEmployeeReportData::fromJson(
        boost::json::parse(json.toStdString()).as_object());
}

// The parsed value is a temporary that lives until the end of this expression, long enough for
// fromJson() to read the object.
ReceivePayementReportData paymentRow(const QString& json) {
    return ReceivePayementReportData::fromJson(boost::json::parse(json.toStdString()).as_object());
}

// Flattens a card into one comparable line. An absent part shows as "-", while an empty heading
// leaves the line starting with " | ". The multi-argument arg() replaces in one pass, so a percent
// sign in a value is not expanded again.
QString lines(const WorkReportRows::CardLines& l) {
    const auto text = [](const std::optional<QString>& v) { return v ? *v : u"-"_qs; };
    return QStringLiteral("%1 | %2 | %3 | %4%5")
        .arg(l.heading, text(l.vehicleName), text(l.vehicleModel), text(l.companyBrand),
             l.vehicleLess ? u" | vehicle-less"_qs : QString());
}

} // namespace

class ReportRowsTest : public QObject {
    Q_OBJECT
private slots:
    void cardLines_data() {
        QTest::addColumn<QString>("core");
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("expected");
        // Has no braces, so a row can wrap it alone or append it to other fields.
        const QString vehicle =
            uR"("vehicle_id":4,"vehicle_info":{"vehicle_number":"GJ01","vehicle_name":"Swift","vehicle_variant":"VXi","company_brand":"Maruti"})"_qs;
        QTest::newRow("garage row")
            << u"TYRE SHOP"_qs << u"{%1}"_qs.arg(vehicle) << u"GJ01 | Swift | VXi | Maruti"_qs;
        // Both texts are trimmed, and the brand takes the place of the vehicle name, the second
        // part of the line.
        QTest::newRow("product row with a name and a brand")
            << u"MOBILE REPAIR SHOP"_qs
            << uR"({"shopproduct":{"name":" Redmi 9 ","brand_manufacturer":" Xiaomi "}})"_qs
            << u"Redmi 9 | Xiaomi | - | - | vehicle-less"_qs;
        // An empty product name counts as missing, so the service name becomes the heading; the
        // vehicle lines stay because the row has vehicle 4.
        QTest::newRow("product row with only a service name")
            << u"OTHER"_qs
            << uR"({"shopproduct":{"name":""},"service_name":"Screen fix",%1})"_qs.arg(vehicle)
            << u"Screen fix | Swift | VXi | Maruti"_qs;
        QTest::newRow("product flow without a product")
            << u"Home Appliances"_qs << uR"({"vehicle_id":0})"_qs
            << u" | - | - | - | vehicle-less"_qs;
        QTest::newRow("service-only flow")
            << u"DEEP CLEANING SERVICE"_qs << uR"({"service_name":" Sofa clean "})"_qs
            << u"Sofa clean | - | - | - | vehicle-less"_qs;
        // Here the core business alone sets the flag; the vehicle's texts are still filled in.
        QTest::newRow("laundry: vehicle-less even with a vehicle")
            << u"LAUNDRY"_qs << u"{%1}"_qs.arg(vehicle)
            << u"GJ01 | Swift | VXi | Maruti | vehicle-less"_qs;
        // A non-zero id without details gets the placeholder heading and is not vehicle-less. With
        // id 0, as in the next row, the title "No Vehicle" is dropped instead.
        QTest::newRow("vehicle id 2 without vehicle info")
            << QString() << uR"({"vehicle_id":2})"_qs << u"No Vehicle Number | - | - | -"_qs;
        QTest::newRow("vehicle id 0 titled No Vehicle: empty heading")
            << QString() << uR"({"vehicle_id":0,"vehicle_info":{"vehicle_number":"No Vehicle"}})"_qs
            << u" | - | - | - | vehicle-less"_qs;
    }
    void cardLines() {
        QFETCH(QString, core);
        QFETCH(QString, row);
        QFETCH(QString, expected);
        // An empty core column stands for an unknown core business and is passed as nullopt, not
        // as an empty string.
        QCOMPARE(lines(WorkReportRows::cardLines(
                     workRow(row), core.isEmpty() ? std::nullopt : std::optional(core))),
                 expected);
    }

    void assignedEmployees_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("expected");
        // Names keep the order of first appearance: 3 gives Ravi, 5 gives Meena, and the second 3
        // is skipped although its name differs.
        QTest::newRow("duplicate ids keep the first name")
            << uR"([{"employee_id":3,"employee_name":"Ravi"},{"employee_id":5,"employee_name":"Meena"},{"employee_id":3,"employee_name":"Ravi K"}])"_qs
            << u"Ravi, Meena"_qs;
        QTest::newRow("id 0 and empty names left out")
            << uR"([{"employee_id":0,"employee_name":"Nobody"},{"employee_id":4,"employee_name":""},{"employee_id":6,"employee_name":"Asha"}])"_qs
            << u"Asha"_qs;
        QTest::newRow("none qualifies")
            << uR"([{"employee_id":0,"employee_name":""}])"_qs << u"<none>"_qs;
    }
    void assignedEmployees() {
        QFETCH(QString, list);
        QFETCH(QString, expected);
        const auto names = WorkReportRows::assignedEmployeeName(
            workRow(uR"({"assigneemployee":%1})"_qs.arg(list)));
        QCOMPARE(names.value_or(u"<none>"_qs), expected);
    }

    // Both roles keep the paise; half a paisa rounds away from zero on the decimal value.
    void amounts_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("absent") << QString() << u"0"_qs;
        QTest::newRow("1250.0") << u"1250.0"_qs << u"1250"_qs;
        QTest::newRow("1250.5") << u"1250.5"_qs << u"1250.5"_qs;
        // A double cannot hold 1250.005 exactly, so the expected 1250.01 depends on rounding the
        // decimal digits and not the stored binary value.
        QTest::newRow("half a paisa") << u"1250.005"_qs << u"1250.01"_qs;
    }
    void amounts() {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        // The role picks the field: commission for an employee, bill amount for an owner. The same
        // number must give the same text from either.
        for (const bool employee : {false, true}) {
            const char* key = employee ? "total_commission" : "bill_amount";
            const QString json =
                value.isEmpty() ? u"{}"_qs : uR"({"%1":%2})"_qs.arg(QLatin1String(key), value);
            QCOMPARE(corvane::GarageEmployeeReport::cardAmount(workRow(json), employee), expected);
        }
        QCOMPARE(WorkReportRows::rupees(value.isEmpty() ? std::nullopt
                                                        : std::optional(value.toDouble())),
                 u"₹"_qs + expected);
    }

    void workTitle_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("expected");
        // The rows follow the order of preference: product name, service name, vehicle number. The
        // first row has both names and the product wins.
        QTest::newRow("product name")
            << uR"({"shopproduct":{"name":" Fan "},"service_name":"x"})"_qs << u"Fan"_qs;
        QTest::newRow("service name") << uR"({"service_name":" Wash "})"_qs << u"Wash"_qs;
        QTest::newRow("vehicle without info")
            << uR"({"vehicle_id":7})"_qs << u"No Vehicle Number"_qs;
        QTest::newRow("vehicle number")
            << uR"({"vehicle_id":7,"vehicle_info":{"vehicle_number":"KA05"}})"_qs << u"KA05"_qs;
        QTest::newRow("nothing") << u"{}"_qs << QString();
    }
    void workTitle() {
        QFETCH(QString, row);
        QFETCH(QString, expected);
        QCOMPARE(WorkReportRows::title(workRow(row)), expected);
    }

    void paymentCard_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("subLine");
        // The row fills all four fields to show what wins: the vehicle number over the product
        // name, the invoice number over the customer.
        QTest::newRow("vehicle and invoice")
            << uR"({"vehicle_number":"GJ01","name":"Fan","invoice_number":"INV-7","user_name":"Ravi"})"_qs
            << u"GJ01"_qs << u"INV-7"_qs;
        QTest::newRow("product name and customer")
            << uR"({"vehicle_number":"","name":"Fan","user_name":"Ravi"})"_qs << u"Fan"_qs
            << u"Ravi"_qs;
        // With nothing to show, the title is an empty string but the sub line is absent.
        QTest::newRow("nothing: the card's own texts") << u"{}"_qs << QString() << u"<none>"_qs;
    }
    void paymentCard() {
        QFETCH(QString, row);
        QFETCH(QString, title);
        QFETCH(QString, subLine);
        const ReceivePayementReportData bill = paymentRow(row);
        QCOMPARE(PaymentReportRows::title(bill), title);
        QCOMPARE(PaymentReportRows::subLine(bill).value_or(u"<none>"_qs), subLine);
    }

    void paymentsTable() {
        const ReceivePayementReportData bill = paymentRow(uR"({"total_receved_amount":"0.105",
            "payments":[{"payment_type":"UPI","payment_date":"2024-03-01 10:15:00","payment_amount":"100.5","payment_by":" Ravi "},
                        {"payment_type":"Cash","payment_date":"2024-03-02","payment_by":"Ravi"},
                        {"payment_by":"  "},{"payment_by":"Meena"}]})"_qs);
        using Line = PaymentReportRows::TableLine;
        // One line per payment, even for entries without type or date. The time is cut from the
        // date, and a missing amount reads as ₹0.
        QCOMPARE(PaymentReportRows::paymentLines(bill),
                 (QList<Line>{{u"UPI"_qs, u"2024-03-01"_qs, u"₹100.5"_qs},
                              {u"Cash"_qs, u"2024-03-02"_qs, u"₹0"_qs},
                              {QString(), QString(), u"₹0"_qs},
                              {QString(), QString(), u"₹0"_qs}}));
        // The total comes from the bill's own field, not from adding up the payments: 0.105 rounds
        // to 0.11 although one payment is 100.5.
        QCOMPARE(PaymentReportRows::totalLine(bill),
                 (Line{u"Total Received"_qs, QString(), u"₹0.11"_qs}));
        // Payers are trimmed, blank ones skipped and repeats listed once, so four entries give two
        // names.
        QCOMPARE(PaymentReportRows::payers(bill), u"Ravi, Meena"_qs);

        // An empty list still yields one line, with the notice in its first cell, so the table is
        // not left without rows.
        const ReceivePayementReportData empty = paymentRow(uR"({"payments":[]})"_qs);
        QCOMPARE(PaymentReportRows::paymentLines(empty),
                 (QList<Line>{{u"No payment entries"_qs, QString(), QString()}}));
        QCOMPARE(PaymentReportRows::totalLine(empty).amount, u"₹0"_qs);
        QCOMPARE(PaymentReportRows::payers(empty), QString());
    }
};

VELKORA_TEST(ReportRowsTest)
#include "tst_report_rows.moc"
