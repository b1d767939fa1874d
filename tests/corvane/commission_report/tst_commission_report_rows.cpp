// What the commission report shows of its rows, without a screen: the vehicle lines and the
// hide flag by the business's flow, the readers of the customer and amounts, the history title,
// the summary figures and the commission details' amounts and pick.
#include "support/test_registry.h"

#include "corvane/widget/screen/commission_report/generic/commission_report_rows.h"
#include "corvane/widget/screen/commission_report/ui/commission_details_section.h"
#include "corvane/widget/screen/commission_report/ui/employee_performance_block.h"
#include "platform/json/json.h"

#include <QTest>

using corvane::CommissionReportRows;
using Row = corvane::GarageShopEmployeeCommissionReportData;

namespace {

// Rows go through the model's own JSON reader, so a key left out of the text reaches the tested
// code just as it would from an answer.
Row rowOf(const QByteArray& json) {
    return Row::fromJson(platform::json::parseJsonObject(json));
}

// flowsOf() works from a business name, so the short words of the tables are turned into one here.
// "none", like any unlisted word, gives no name; a misspelled flow would therefore run as "no
// flow" without an error.
std::optional<QString> flowName(const QString& flow) {
    if (flow == u"garage")
        return u"TYRE SHOP"_qs;
    if (flow == u"laundry")
        return u"LAUNDRY"_qs;
    if (flow == u"product")
        return u"MOBILE REPAIR SHOP"_qs;
    if (flow == u"service")
        return u"DEEP CLEANING SERVICE"_qs;
    return std::nullopt;
}

// The row has vehicle details but no "vehicle_id". They are there to show that the product takes
// the lines before the vehicle does.
const QByteArray kProduct =
    R"json({"id":1,"shopproduct":{"name":"  Fan  ","brand_manufacturer":" Usha "},
    "vehicle_info":{"vehicle_name":"Swift","vehicle_variant":"VXI","company_brand":"Maruti"}})json";
// The id 0 is present but names no vehicle, and the spaces around the service name have to be
// trimmed.
const QByteArray kService = R"json({"id":2,"service_name":" Wheel Balancing ","vehicle_id":0})json";
const QByteArray kVehicle = R"json({"id":3,"vehicle_id":3,"vehicle_info":{"vehicle_number":"GJ01",
    "vehicle_name":"Swift","vehicle_variant":"VXI","company_brand":"Maruti"}})json";
const QByteArray kVehicleIdOnly = R"json({"id":4,"vehicle_id":3})json";
const QByteArray kNothing = R"json({"id":5})json";

} // namespace

class CommissionReportRowsTest : public QObject {
    Q_OBJECT

private slots:
    // The card's lines and hide flag by flow and row; "|" joins number, name, model, brand.
    void cardLines_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("lines");
        QTest::addColumn<bool>("hidden");
        QTest::addColumn<QString>("history");
        // The product's name takes the place of the vehicle number and its maker that of the
        // vehicle name. Model and brand stay absent although "vehicle_info" has both.
        QTest::newRow("garage, product: trimmed name and maker")
            << u"garage"_qs << kProduct << u"Fan|Usha|-|-"_qs << false << u"Fan"_qs;
        QTest::newRow("garage, service name only")
            << u"garage"_qs << kService << u"Wheel Balancing|-|-|-"_qs << false
            << u"Wheel Balancing"_qs;
        QTest::newRow("garage, vehicle 3")
            << u"garage"_qs << kVehicle << u"GJ01|Swift|VXI|Maruti"_qs << false << u"GJ01"_qs;
        // The two texts differ on purpose of the check: the card says "No Vehicle" while the
        // history title of the same row says "Unknown Vehicle".
        QTest::newRow("garage, vehicle id without details keeps No Vehicle")
            << u"garage"_qs << kVehicleIdOnly << u"No Vehicle|-|-|-"_qs << false
            << u"Unknown Vehicle"_qs;
        // The text before the first bar is empty, not "-": the number is an empty string, the
        // other three are absent.
        QTest::newRow("garage, no vehicle id: No Vehicle becomes empty, nothing hidden")
            << u"garage"_qs << kNothing << u"|-|-|-"_qs << false << u"Unknown Vehicle"_qs;
        // Hiding is only a flag. The lines are still filled, so a caller has to look at
        // hideVehicle and not at empty texts.
        QTest::newRow("laundry hides the vehicle lines")
            << u"laundry"_qs << kVehicle << u"GJ01|Swift|VXI|Maruti"_qs << true << u"GJ01"_qs;
        // From here on the flag goes with "vehicle_id": kProduct and kNothing have none and are
        // hidden, kVehicleIdOnly and kVehicle have 3 and are not.
        QTest::newRow("product flow, product")
            << u"product"_qs << kProduct << u"Fan|Usha|-|-"_qs << true << u"Fan"_qs;
        // The fallback title depends on the flow: "Unknown Product" here, "Unknown Service" in the
        // service flow and "Unknown Vehicle" without a flow.
        QTest::newRow("product flow, no product")
            << u"product"_qs << kVehicleIdOnly << u"|-|-|-"_qs << false << u"Unknown Product"_qs;
        QTest::newRow("service flow, no service")
            << u"service"_qs << kNothing << u"|-|-|-"_qs << true << u"Unknown Service"_qs;
        QTest::newRow("no flow, vehicle 3")
            << u"none"_qs << kVehicle << u"GJ01|Swift|VXI|Maruti"_qs << false << u"GJ01"_qs;
        QTest::newRow("no flow, nothing")
            << u"none"_qs << kNothing << u"|-|-|-"_qs << true << u"Unknown Vehicle"_qs;
    }
    void cardLines() {
        QFETCH(QString, flow);
        QFETCH(QByteArray, row);
        QFETCH(QString, lines);
        QFETCH(bool, hidden);
        QFETCH(QString, history);
        // One set of flows feeds both cardLines() and historyTitle(), so the card and the title
        // are judged under the same business.
        const auto flows = CommissionReportRows::flowsOf(flowName(flow));
        const Row r = rowOf(row);
        const auto shown = CommissionReportRows::cardLines(r, flows);
        // An absent text is printed as "-", which keeps it apart from an empty one. vehicleNumber
        // needs no such step, being a plain string.
        const auto text = [](const std::optional<QString>& v) { return v.value_or(u"-"_qs); };
        QCOMPARE(QStringList({shown.vehicleNumber, text(shown.vehicleName),
                              text(shown.vehicleModel), text(shown.companyBrand)})
                     .join(u'|'),
                 lines);
        QCOMPARE(shown.hideVehicle, hidden);
        QCOMPARE(CommissionReportRows::historyTitle(r, flows), history);
    }

    void readers() {
        // For a bare row the name and the amount have fallback texts, while phone and employees
        // come back as empty optionals that the caller must test.
        const Row none = rowOf(R"json({"id":9})json");
        QCOMPARE(CommissionReportRows::ownerName(none), u"Unknown Customer"_qs);
        QVERIFY(!CommissionReportRows::ownerPhone(none));
        QVERIFY(!CommissionReportRows::assignedEmployeeNames(none));
        QCOMPARE(CommissionReportRows::billAmount(none, false), u"0"_qs);
        const Row full = rowOf(R"json({"id":9,"bill_amount":1250.5,"total_commission":80.25,
            "assigneemployee":[{"employee_id":3,"employee_name":"Meena"},
            {"employee_id":4,"employee_name":""},{"employee_id":5,"employee_name":"Ravi"}],
            "shopcustomer":{"username":"Asha","phoneno":"98240"}})json");
        // The second argument chooses the figure: false reads "bill_amount", true reads
        // "total_commission".
        QCOMPARE(CommissionReportRows::billAmount(full, false), u"1250.5"_qs);
        QCOMPARE(CommissionReportRows::billAmount(full, true), u"80.25"_qs);
        // The employee with the empty name is left out together with its separator, so there is no
        // gap between the two names.
        QCOMPARE(CommissionReportRows::assignedEmployeeNames(full), u"Meena, Ravi"_qs);
        QCOMPARE(CommissionReportRows::ownerName(full), u"Asha"_qs);
    }

    void summaryFigures() {
        // The second argument is the count used while there is no answer. Once the answer has a
        // total, as 12 below, the 4 is ignored.
        QCOMPARE(CommissionReportRows::countText(std::nullopt, 4), u"4"_qs);
        QCOMPARE(CommissionReportRows::rupees(std::nullopt), u"₹0"_qs);
        // Summary amounts drop a zero fraction but are not padded: 1250.5 keeps one decimal here,
        // whereas detailAmount() would write "1250.50".
        QCOMPARE(CommissionReportRows::rupees(1500.0), u"₹1500"_qs);
        QCOMPARE(CommissionReportRows::rupees(1250.5), u"₹1250.5"_qs);
        corvane::GarageShopEmployeeCommissionReportEntity answer;
        answer.totalJobsheet = 12;
        QCOMPARE(CommissionReportRows::countText(answer, 4), u"12"_qs);
    }

    // The details' amount texts: empty "0", two decimals a half paisa away from zero, ".00" cut.
    void detailAmounts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("empty") << QString() << u"0"_qs;
        // Zero written with a decimal ends as "0.00", and cutting ".00" leaves "0".
        QTest::newRow("0.0") << u"0.0"_qs << u"0"_qs;
        QTest::newRow("500") << u"500"_qs << u"500"_qs;
        // Only a full ".00" is cut, so the last zero of "12.50" stays.
        QTest::newRow("12.5") << u"12.5"_qs << u"12.50"_qs;
        // Text that is no number is shown as zero and not passed through.
        QTest::newRow("abc") << u"abc"_qs << u"0"_qs;
        QTest::newRow("half paisa") << u"12.345"_qs << u"12.35"_qs;
    }
    void detailAmounts() {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(CommissionReportRows::detailAmount(text), shown);
    }

    // The commission of a line: the selected employee's, else the first entry's.
    void commissionPick_data() {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("commission");
        // With no selection the first entry counts, which is employee 4 with 40.
        QTest::newRow("nobody") << QString() << u"40"_qs;
        // Employee 7 is the second entry, so this row proves a search by id. Its 12.5 is shown
        // with two decimals.
        QTest::newRow("7") << u"7"_qs << u"12.50"_qs;
        // An id without an entry falls back to the first entry's 40, not to zero.
        QTest::newRow("9 is not listed") << u"9"_qs << u"40"_qs;
        QTest::newRow("abc") << u"abc"_qs << u"40"_qs;
    }
    void commissionPick() {
        QFETCH(QString, selected);
        QFETCH(QString, commission);
        // The service lists employees 4 and 7 in that order, which the fallback relies on. The
        // product has no "employee_commission" at all.
        const Row row = rowOf(R"json({"id":1,"jobsheet_service":[{"service_name":"Wash",
            "price":499.5,"employee_commission":[{"employee_id":4,"commission":40},
            {"employee_id":7,"commission":12.5}]}],
            "jobsheet_product":[{"name":"Bulb","price":120}]})json");
        const auto services = corvane::CommissionDetailsSection::serviceLines(row, selected);
        // A failed QCOMPARE leaves the test function, so at(0) below is not reached with an empty
        // list.
        QCOMPARE(services.size(), 1);
        QCOMPARE(services.at(0).commission, commission);
        QCOMPARE(services.at(0).price, u"499.50"_qs);
        const auto parts = corvane::CommissionDetailsSection::partLines(row, selected);
        // Without commission entries there is no first one to fall back to, so the part shows "0"
        // in all four cases.
        QCOMPARE(parts.at(0),
                 (corvane::CommissionDetailsSection::Line{u"Bulb"_qs, u"120"_qs, u"0"_qs}));
    }

    // A tile finds its entry again by the integer of its id; absent figures show 0.
    void performanceEntries() {
        corvane::GarageShopEmployeeCommissionReportEntity answer;
        // totalCommission is left unset on purpose of the last figure below, which must still read
        // "₹0".
        answer.employeeWiseCount = QList<corvane::EmployeePerformanceBlock::Entry>{
            {.employeeId = 4, .employeeName = u"Ravi"_qs, .jobsheetCount = 3, .billAmount = 1250.5},
        };
        // The id arrives as text while the entry holds a number, so "4" has to be converted before
        // it can match 4.
        const auto found = corvane::EmployeePerformanceBlock::entryFor(answer, u"4"_qs);
        QCOMPARE(corvane::EmployeePerformanceBlock::figures(found),
                 (QList<std::pair<QString, QString>>{{u"Vehicle"_qs, u"3"_qs},
                                                     {u"Billing"_qs, u"₹1250.5"_qs},
                                                     {u"Commission"_qs, u"₹0"_qs}}));
        // "x" converts to no integer. The result is still an entry, only one without an
        // employeeId, so callers test that field to see whether anything was found.
        const auto missing = corvane::EmployeePerformanceBlock::entryFor(answer, u"x"_qs);
        QVERIFY(!missing.employeeId);
    }
};

VELKORA_TEST(CommissionReportRowsTest)
#include "tst_commission_report_rows.moc"
