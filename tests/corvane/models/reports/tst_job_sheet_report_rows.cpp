// The job sheet rows of the staff reports in their two families (delivery and commission),
// the two report answers that carry them, and the "vehicle_info" clean-up made before reading.
#include "corvane/models/entity/garage_shop_employee_commission_report_entity.h"
#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/models/entity/rewrite_report_vehicle_info.h"
#include "model_test_support.h"
#include "platform/number/amount.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using model_test::readAt;

namespace {

// One delivered job sheet of a garage as the report lists it.
const QByteArray kReport = R"({
  "status": "1", "message": "Report fetched", "total_page": 3,
  "total_earning": "1500", "due_amount": 250.5, "total_delever_count": 4,
  "total_commission": 120, "total_service_commission": "80.50", "total_product_commission": null,
  "total_amount": "2500.50", "total_jobsheet": "12",
  "employeeWiseCount": [{"employee_id": 31, "profile_id": "8", "employee_name": "Ravi Kumar",
                         "jobsheet_count": 4, "bill_amount": "999.99", "total_commission": 120.5}],
  "data": [{
    "id": "42", "profile_id": 8, "service_id": null, "product_id": 17, "customer_id": " 55 ",
    "invoice_number": "INV-0042", "job_card_number": "JC-42", "status": "Delivered",
    "delivery_date": "2026-03-05", "reminder_km": "5000", "next_reminder_km": 15000,
    "total_service_commission": "50", "total_product_commission": 0,
    "profile_info": {"id": 8, "business_name": "Shree Auto Care", "business_phoneno": 9822012345,
                     "images": [], "partners": [{"id": 2, "username": "Asha", "countryCode": "+91"}]},
    "vehicle_info": {"id": "9", "vehicle_number": "MH12AB1234", "vehicle_type": 2, "fuel_type": "1"},
    "assigneemployee": [{"employee_id": 31, "employee_name": "Ravi Kumar", "commission": "120.75",
                         "bill_amount": 1250.75}],
    "shopcustomer": {"username": "Sanjay", "countryCode": "+91", "phoneno": "9000000001"},
    "shopproduct": null,
    "jobsheet_service": [{"service_id": 3, "service_name": "Oil change", "price": "499.50",
                          "employee_commission": [{"employee_id": 31, "service_id": 3,
                                                   "commission": 50, "is_check": 1,
                                                   "is_check_disabled": false}]}],
    "jobsheet_product": [{"product_id": 17, "name": "Oil filter", "price": 250, "quantity": "2",
                          "employee_commission": []}],
    "jobsheet_received_payments": [{"id": 5, "payment_type": "UPI", "payment_by": "Ravi Kumar",
                                    "payment_amount": "749.50", "payment_date": "2026-03-05"}],
    "total_amount": "1250.75", "bill_amount": 1250.75, "due_amount": "-3.5"
  }]})";

// Two job sheets whose amounts carry paise, and the report's totals over them.
const QByteArray kPaiseReport = R"({
  "total_amount": "2501.25", "total_commission": 371.0,
  "employeeWiseCount": [{"employee_id": 31, "bill_amount": "2,501.25", "total_commission": "371"}],
  "data": [{
    "id": 1, "total_amount": 1250.75, "bill_amount": "1,250.75", "advance_amount": 250.25,
    "total_paid": "1000.5", "due_amount": 250.25, "service_commission": "120.75",
    "product_commission": 50.5, "total_commission": 171.25,
    "assigneemployee": [{"employee_id": 31, "commission": "171.25", "bill_amount": 1250.75}],
    "jobsheet_service": [{"price": "999.99",
                          "employee_commission": [{"employee_id": 31, "commission": "120.75"}]}],
    "jobsheet_product": [{"price": 250.76,
                          "employee_commission": [{"employee_id": 31, "commission": 50.5}]}],
    "jobsheet_advance_payments": [{"payment_amount": 250.25}],
    "jobsheet_received_payments": [{"payment_amount": "750.25"}]
  }, {
    "id": 2, "total_amount": "1,250.50", "bill_amount": 1250.5, "total_paid": 1250.5,
    "due_amount": 0, "total_commission": "199.75",
    "assigneemployee": [{"employee_id": 31, "commission": 199.75, "bill_amount": "1250.50"}]
  }]})";

// Sums of binary doubles can miss a two-decimal figure in their last bits, so each sum is rounded
// before it is compared with a stated amount. The stated side is left as it was read.
double paise(double amount) {
    return platform::number::roundTo2(amount);
}

// The rows of a report whose amounts carry paise add up to what the report states, in either
// family: job sheet totals to the report total, each row's lines, payments and commissions to
// the row's figures, and the employee's commissions and bills to the employee's summary.
template <class Report>
void checkRowsAddUp(const Report& report, double statedTotal, double statedCommission) {
    // The function works for both reports because their rows use the same member names. The
    // optionals are dereferenced without a test, so the report passed in must hold these fields in
    // each row. A failing QCOMPARE returns from this function alone, and the calling slot goes on
    // with its next line.
    double total = 0;
    double commission = 0;
    double employeeBill = 0;
    double employeeCommission = 0;
    for (const auto& row : *report.data) {
        total += *row.totalAmount;
        commission += *row.totalCommission;
        // What was paid and what is still due must make up the row's total: 1000.5 + 250.25 =
        // 1250.75 in the first row and 1250.5 + 0 = 1250.5 in the second.
        QCOMPARE(paise(*row.totalPaid + *row.dueAmount), *row.totalAmount);
        // These two sums run over all rows and are compared after the loop, since the employee's
        // figures belong to the report and not to one job sheet.
        for (const auto& assigned : *row.assigneemployee) {
            employeeBill += *assigned.billAmount;
            employeeCommission += *assigned.commission;
        }
        // The second row of kPaiseReport lists no services and ends here, after it has counted
        // towards the report's sums. A row that does have services must also carry products,
        // advance and received payments and the commission fields, because the code below reads
        // them untested.
        if (!row.jobsheetService)
            continue;
        double lines = 0;
        double lineCommission = 0;
        for (const auto& line : *row.jobsheetService) {
            lines += *line.price;
            for (const auto& earned : *line.employeeCommission)
                lineCommission += *earned.commission;
        }
        // The service lines are compared before the product lines are added, so that each kind is
        // held to its own figure: 120.75 for the services here.
        QCOMPARE(paise(lineCommission), *row.serviceCommission);
        // The commission starts again from 0 for the products, but `lines` does not: the bill
        // covers both kinds, 999.99 + 250.76 = 1250.75. Resetting it as well would leave the
        // products alone against the whole bill.
        lineCommission = 0;
        for (const auto& line : *row.jobsheetProduct) {
            lines += *line.price;
            for (const auto& earned : *line.employeeCommission)
                lineCommission += *earned.commission;
        }
        QCOMPARE(paise(lineCommission), *row.productCommission);
        // The row's total commission is the sum of the two kinds, 120.75 + 50.5 = 171.25. It is
        // checked on the stated figures, after the lines have confirmed each of them.
        QCOMPARE(paise(*row.serviceCommission + *row.productCommission), *row.totalCommission);
        QCOMPARE(paise(lines), *row.billAmount);
        // Advance and received payments are two lists with one sum: 250.25 + 750.25 = 1000.5, the
        // row's total_paid. Discount payments are not part of it.
        double paid = 0;
        for (const auto& payment : *row.jobsheetAdvancePayments)
            paid += *payment.paymentAmount;
        for (const auto& payment : *row.jobsheetReceivedPayments)
            paid += *payment.paymentAmount;
        QCOMPARE(paise(paid), *row.totalPaid);
        // This value is fixed to the first row of kPaiseReport. A report with another advance
        // cannot use the function without changing this line.
        QCOMPARE(*row.advanceAmount, 250.25);
    }
    // The rows give 1250.75 + 1250.5 = 2501.25 and commissions of 171.25 + 199.75 = 371. The
    // employee's sums must reach the same two figures, which works because one employee is
    // assigned to both job sheets.
    QCOMPARE(paise(total), statedTotal);
    QCOMPARE(paise(commission), statedCommission);
    QCOMPARE(paise(employeeCommission), statedCommission);
    QCOMPARE(paise(employeeBill), statedTotal);
}

// The text is put between the brackets as it is, so several rows joined by commas also work, as
// rewrittenCommissionRowReads does. With a single row its fields lie under data[0].
QByteArray withRow(const QByteArray& row) {
    return R"({"data":[)" + row + "]}";
}

} // namespace

class JobSheetReportRowsTest : public QObject {
    Q_OBJECT

private slots:
    void fullRowInBothFamilies() {
        // The same text is read by both models, so a difference between `row` and `same` comes
        // from the models and not from the input. Both names are references into the lists of the
        // two reports, which must stay alive to the end of the slot.
        const auto delivery = GarageShopEmployeeReportEntity::fromJson(model_test::object(kReport));
        const auto commission =
            GarageShopEmployeeCommissionReportEntity::fromJson(model_test::object(kReport));
        const GarageShopEmployeeReportData& row = delivery.data->first();
        const GarageShopEmployeeCommissionReportData& same = commission.data->first();

        // The row mixes kinds on purpose: the id is the text "42", the customer id the text " 55 "
        // with blanks. Both must arrive as plain integers.
        QCOMPARE(row.id, 42);
        QCOMPARE(row.customerId, 55);
        QCOMPARE(row.vehicleInfo->fuelType, 1);
        QCOMPARE(row.assigneemployee->first().commission, 120.75);
        QCOMPARE(row.assigneemployee->first().billAmount, 1250.75);
        QCOMPARE(row.jobsheetService->first().price, 499.5);
        QCOMPARE(row.jobsheetService->first().employeeCommission->first().commission, 50.0);
        // The price was sent as the integer 250 and is compared with 250.0, as line prices are
        // held as decimals. The service line before it had the text "499.50".
        QCOMPARE(row.jobsheetProduct->first().price, 250.0);
        QCOMPARE(row.jobsheetReceivedPayments->first().paymentAmount, 749.5);
        QCOMPARE(row.totalAmount, 1250.75);
        QCOMPARE(row.dueAmount, -3.5);
        // The row has no fuel_km. The delivery family fills in 0, while the commission family
        // keeps it empty, and code that handles both cannot take 0 to mean that a reading was
        // taken.
        QCOMPARE(row.fuelKm, 0);
        QCOMPARE(same.fuelKm, std::nullopt);
        // Within a row these two totals are texts: "50" stays as sent and the number 0 becomes
        // "0". In the report around the row the key total_service_commission is a number, checked
        // as 80.5 further down.
        QCOMPARE(same.totalServiceCommission, QStringLiteral("50"));
        QCOMPARE(same.totalProductCommission, QStringLiteral("0"));
        QCOMPARE(same.profileInfo->partners->first().countryCode, QStringLiteral("+91"));
        QCOMPARE(same.jobsheetReceivedPayments->first().paymentAmount, 749.5);

        QCOMPARE(delivery.totalEarning, 1500.0);
        QCOMPARE(delivery.dueAmount, 250.5);
        QCOMPARE(delivery.totalServiceCommission, 80.5);
        QCOMPARE(commission.totalAmount, 2500.5);
        QCOMPARE(commission.totalJobsheet, 12);
        QCOMPARE(commission.employeeWiseCount->first().billAmount, 999.99);
        QCOMPARE(commission.employeeWiseCount->first().profileId, 8);

        // Written keys: the commission row has its two extra texts, the delivery row not.
        const QStringList deliveryKeys = model_test::keysOf(row.toJson());
        const QStringList commissionKeys = model_test::keysOf(same.toJson());
        // The counts are of written keys, nulls included, and differ by the two extra texts. A
        // field added to a row changes both numbers, and one added near the front also shifts the
        // slice below.
        QCOMPARE(deliveryKeys.size(), 59);
        QCOMPARE(commissionKeys.size(), 61);
        // Index 22 counts from 0, so the slice is the 23rd to the 26th key. Besides the presence
        // of the two texts it fixes their place, between user_status and profile_info.
        QCOMPARE(commissionKeys.mid(22, 4),
                 QStringList({"user_status", "total_service_commission", "total_product_commission",
                              "profile_info"}));
        QVERIFY(!deliveryKeys.contains("total_service_commission"));
        QCOMPARE(deliveryKeys.last(), QStringLiteral("qr_url"));
    }

    void rowsAddUpToTheReport() {
        const auto commission =
            GarageShopEmployeeCommissionReportEntity::fromJson(model_test::object(kPaiseReport));
        // The totals come from the report itself, so its rows are held to what it states: 2501.25
        // and 371. That the amounts were read at all is covered too, as the rows must add up to
        // them.
        checkRowsAddUp(commission, *commission.totalAmount, *commission.totalCommission);
        // The summary states its bill as "2,501.25" and its commission as "371", while the report
        // has "2501.25" and 371.0. All forms must lead to the same numbers.
        QCOMPARE(commission.employeeWiseCount->first().billAmount, *commission.totalAmount);
        QCOMPARE(commission.employeeWiseCount->first().totalCommission,
                 *commission.totalCommission);
        const auto delivery =
            GarageShopEmployeeReportEntity::fromJson(model_test::object(kPaiseReport));
        // The total is given as a number here, while the commission is taken from the delivery
        // report. The rows are the same as above, so both families must reach the same sums.
        checkRowsAddUp(delivery, 2501.25, *delivery.totalCommission);
    }

    // One row field read by both families: what each writes back, or where the read fails.
    void rowFields_data() {
        // There is one expected column for each family, though most rows expect the same in both.
        // Where they differ, the cause is either a default of the delivery family or its tolerance
        // for a value of the wrong kind.
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("delivery");
        QTest::addColumn<QString>("commission");
        QTest::newRow("id integer") << QByteArray(R"({"id":42})") << "id"
                                    << "42"
                                    << "42";
        QTest::newRow("id text with blanks") << QByteArray(R"({"id":" 42 "})") << "id"
                                             << "42"
                                             << "42";
        // Integer texts may be hexadecimal: 0x2A is 2 * 16 + 10 = 42. Blanks around a text are
        // dropped, as the row before shows.
        QTest::newRow("id hex text") << QByteArray(R"({"id":"0x2A"})") << "id"
                                     << "42"
                                     << "42";
        // An id sent as a decimal is null even when it is whole, and so is the text "42.5".
        // Nothing is rounded or cut, unlike the personal ledger's voucher id, where 42.0 gives 42.
        QTest::newRow("id whole decimal") << QByteArray(R"({"id":42.0})") << "id"
                                          << "null"
                                          << "null";
        QTest::newRow("id fraction text") << QByteArray(R"({"id":"42.5"})") << "id"
                                          << "null"
                                          << "null";
        QTest::newRow("id word") << QByteArray(R"({"id":"abc"})") << "id"
                                 << "null"
                                 << "null";
        QTest::newRow("id empty") << QByteArray(R"({"id":""})") << "id"
                                  << "null"
                                  << "null";
        QTest::newRow("total keeps paise")
            << QByteArray(R"({"total_amount":1250.75})") << "total_amount"
            << "1250.75"
            << "1250.75";
        QTest::newRow("total text keeps paise")
            << QByteArray(R"({"total_amount":"1250.75"})") << "total_amount"
            << "1250.75"
            << "1250.75";
        // Amounts in these rows accept grouping commas, so "1,250.75" is 1250.75. The cash and
        // bank book gives null for such a text.
        QTest::newRow("total grouped text")
            << QByteArray(R"({"total_amount":"1,250.75"})") << "total_amount"
            << "1250.75"
            << "1250.75";
        // Groups of two digits before the last three are accepted too: "1,25,000.50" is one lakh
        // twenty-five thousand, written as 125000.5. The blanks around it are dropped first.
        QTest::newRow("total Indian grouping")
            << QByteArray(R"({"total_amount":" 1,25,000.50 "})") << "total_amount"
            << "125000.5"
            << "125000.5";
        // Amounts are held as decimals, so a whole one is written with its point: 1250 comes back
        // as 1250.0. Comparing this text with an integer's form would fail.
        QTest::newRow("total whole") << QByteArray(R"({"total_amount":1250})") << "total_amount"
                                     << "1250.0"
                                     << "1250.0";
        QTest::newRow("total negative text")
            << QByteArray(R"({"total_amount":"-3.5"})") << "total_amount"
            << "-3.5"
            << "-3.5";
        QTest::newRow("total empty") << QByteArray(R"({"total_amount":""})") << "total_amount"
                                     << "null"
                                     << "null";
        // Commas are not simply removed. Doing so would turn "1,,250.75" into 1250.75, and the
        // next row's "1250.7,5" as well; both must give null, as a misplaced comma makes the
        // amount doubtful.
        QTest::newRow("total stray comma")
            << QByteArray(R"({"total_amount":"1,,250.75"})") << "total_amount"
            << "null"
            << "null";
        QTest::newRow("total comma in paise")
            << QByteArray(R"({"total_amount":"1250.7,5"})") << "total_amount"
            << "null"
            << "null";
        // From here on one row stands for each amount field, because each has its own entry in the
        // model and one of them could still be read as an integer. The inputs alternate between
        // numbers and texts.
        QTest::newRow("discount keeps paise")
            << QByteArray(R"({"total_discount":"49.99"})") << "total_discount"
            << "49.99"
            << "49.99";
        QTest::newRow("bill keeps paise")
            << QByteArray(R"({"bill_amount":1250.75})") << "bill_amount"
            << "1250.75"
            << "1250.75";
        QTest::newRow("advance keeps paise")
            << QByteArray(R"({"advance_amount":"250.25"})") << "advance_amount"
            << "250.25"
            << "250.25";
        QTest::newRow("paid keeps paise") << QByteArray(R"({"total_paid":1000.5})") << "total_paid"
                                          << "1000.5"
                                          << "1000.5";
        QTest::newRow("due keeps paise") << QByteArray(R"({"due_amount":"250.25"})") << "due_amount"
                                         << "250.25"
                                         << "250.25";
        QTest::newRow("service commission keeps paise")
            << QByteArray(R"({"service_commission":"120.75"})") << "service_commission"
            << "120.75"
            << "120.75";
        QTest::newRow("product commission keeps paise")
            << QByteArray(R"({"product_commission":50.5})") << "product_commission"
            << "50.5"
            << "50.5";
        QTest::newRow("total commission keeps paise")
            << QByteArray(R"({"total_commission":"1,171.25"})") << "total_commission"
            << "1171.25"
            << "1171.25";
        // No integer has to be made of these any more: they are no amount, like the report's
        // own totals, and the row reads on.
        QTest::newRow("total NaN is no amount")
            << QByteArray(R"({"total_paid":"NaN"})") << "total_paid"
            << "null"
            << "null";
        QTest::newRow("total Infinity is no amount")
            << QByteArray(R"({"bill_amount":"-Infinity"})") << "bill_amount"
            << "null"
            << "null";
        // The whole record is compared, so the order of the four keys counts, and the id and name
        // that were not sent must be written as null.
        QTest::newRow("assigned commission keeps paise")
            << QByteArray(R"({"assigneemployee":[{"commission":"120.75","bill_amount":1250.75}]})")
            << "assigneemployee[0]"
            << R"({"employee_id":null,"employee_name":null,"commission":120.75,"bill_amount":1250.75})"
            << R"({"employee_id":null,"employee_name":null,"commission":120.75,"bill_amount":1250.75})";
        // The kilometre fields are where the families part: with no usable value the delivery row
        // writes 0 and the commission row null. The next two rows show the same for an explicit
        // null and for "12.5", which is not cut to 12.
        QTest::newRow("fuel km missing") << QByteArray("{}") << "fuel_km"
                                         << "0"
                                         << "null";
        QTest::newRow("reminder km null") << QByteArray(R"({"reminder_km":null})") << "reminder_km"
                                          << "0"
                                          << "null";
        QTest::newRow("next reminder fraction")
            << QByteArray(R"({"next_reminder_km":"12.5"})") << "next_reminder_km"
            << "0"
            << "null";
        QTest::newRow("line price keeps paise")
            << QByteArray(R"({"jobsheet_service":[{"price":"199.99"}]})")
            << "jobsheet_service[0].price"
            << "199.99"
            << "199.99";
        // Line prices follow the same split, with 0.0 for the delivery family as the price is a
        // decimal. The word "free" in the next row is treated like a missing price.
        QTest::newRow("line price missing")
            << QByteArray(R"({"jobsheet_product":[{"name":"Wiper"}]})")
            << "jobsheet_product[0].price"
            << "0.0"
            << "null";
        QTest::newRow("line price word") << QByteArray(R"({"jobsheet_service":[{"price":"free"}]})")
                                         << "jobsheet_service[0].price"
                                         << "0.0"
                                         << "null";
        QTest::newRow("payment keeps paise")
            << QByteArray(R"({"jobsheet_advance_payments":[{"payment_amount":500.5}]})")
            << "jobsheet_advance_payments[0].payment_amount"
            << "500.5"
            << "500.5";
        // The payment lists are checked through different keys, advance here above and discount in
        // this row. A whole payment gets its decimal point, 500.0, like the other amounts.
        QTest::newRow("payment whole")
            << QByteArray(R"({"jobsheet_discount_payments":[{"payment_amount":500}]})")
            << "jobsheet_discount_payments[0].payment_amount"
            << "500.0"
            << "500.0";
        QTest::newRow("line commission fraction")
            << QByteArray(R"({"jobsheet_service":[{"employee_commission":[{"commission":50.5}]}]})")
            << "jobsheet_service[0].employee_commission[0].commission"
            << "50.5"
            << "50.5";
        QTest::newRow("product line commission text")
            << QByteArray(
                   R"({"jobsheet_product":[{"employee_commission":[{"commission":"25.25"}]}]})")
            << "jobsheet_product[0].employee_commission[0].commission"
            << "25.25"
            << "25.25";
        // A commission that cannot be read is null in both families. The 0.0 that the delivery
        // family gives for a price must not spread to the commission on the same line.
        QTest::newRow("line commission word")
            << QByteArray(
                   R"({"jobsheet_service":[{"employee_commission":[{"commission":"n/a"}]}]})")
            << "jobsheet_service[0].employee_commission[0].commission"
            << "null"
            << "null";
        // The delivery family takes an empty list for no vehicle, but the commission family
        // refuses it and with it the whole report. This is the case that rewriteReportVehicleInfo
        // clears up before the read. The next row shows the same split for a profile sent as a
        // text.
        QTest::newRow("vehicle empty list")
            << QByteArray(R"({"vehicle_info":[]})") << "vehicle_info"
            << "null"
            << "fail data[0].vehicle_info";
        QTest::newRow("profile as text")
            << QByteArray(R"({"profile_info":"none"})") << "profile_info"
            << "null"
            << "fail data[0].profile_info";
        // An empty object counts as a vehicle that is held, with its fields null. If the vehicle
        // itself were null, valueAt would stop at it and give "absent" instead.
        QTest::newRow("vehicle empty object")
            << QByteArray(R"({"vehicle_info":{}})") << "vehicle_info.vehicle_number"
            << "null"
            << "null";
        // A missing list and an empty one stay apart in both families: null here, [] in the next
        // row.
        QTest::newRow("assigned missing") << QByteArray("{}") << "assigneemployee"
                                          << "null"
                                          << "null";
        QTest::newRow("assigned empty")
            << QByteArray(R"({"assigneemployee":[]})") << "assigneemployee"
            << "[]"
            << "[]";
        // Tolerance ends at lists: an object in place of one fails the delivery family too,
        // although that family accepts a wrong kind for a single vehicle or profile.
        QTest::newRow("list as object fails")
            << QByteArray(R"({"jobsheet_image":{}})") << "jobsheet_image"
            << "fail data[0].jobsheet_image"
            << "fail data[0].jobsheet_image";
        // Flags are read strictly by both families. The number 1 does not stand for true, nor does
        // the text "true" in the next row, and either one fails the report with the full path to
        // the flag.
        QTest::newRow("disabled flag number fails")
            << QByteArray(R"({"jobsheet_complaint":[{"is_disabled":1}]})") << "jobsheet_complaint"
            << "fail data[0].jobsheet_complaint[0].is_disabled"
            << "fail data[0].jobsheet_complaint[0].is_disabled";
        QTest::newRow("check disabled flag text fails")
            << QByteArray(
                   R"({"jobsheet_product":[{"employee_commission":[{"is_check_disabled":"true"}]}]})")
            << "jobsheet_product"
            << "fail data[0].jobsheet_product[0].employee_commission[0].is_check_disabled"
            << "fail data[0].jobsheet_product[0].employee_commission[0].is_check_disabled";
        // The quantity keeps the kind it was sent in, "2" as a text and 2 as a number in the row
        // after. Code that calculates with it has to handle both.
        QTest::newRow("quantity text kept")
            << QByteArray(R"({"jobsheet_product":[{"quantity":"2"}]})")
            << "jobsheet_product[0].quantity"
            << R"("2")"
            << R"("2")";
        QTest::newRow("quantity number kept")
            << QByteArray(R"({"jobsheet_product":[{"quantity":2}]})")
            << "jobsheet_product[0].quantity"
            << "2"
            << "2";
        // The row's status is a text, so 3 becomes "3" and the flag of the next row becomes
        // "true". The product's status further down is an integer, where the text "1" becomes 1.
        QTest::newRow("status number as text") << QByteArray(R"({"status":3})") << "status"
                                               << R"("3")"
                                               << R"("3")";
        QTest::newRow("status flag as text") << QByteArray(R"({"status":true})") << "status"
                                             << R"("true")"
                                             << R"("true")";
        QTest::newRow("product status integer")
            << QByteArray(R"({"shopproduct":{"status":"1","mrp":499.0}})") << "shopproduct.status"
            << "1"
            << "1";
        // A product's price is kept as a text, unlike the amounts of the row. The decimal keeps
        // its point on the way: 499.0 gives "499.0" and not "499".
        QTest::newRow("product price text")
            << QByteArray(R"({"shopproduct":{"mrp":499.0}})") << "shopproduct.mrp"
            << R"("499.0")"
            << R"("499.0")";
        // "absent" means that the delivery row does not write the key at all, while the commission
        // row writes it as null. fullRowInBothFamilies checks the same difference on the key
        // lists.
        QTest::newRow("commission totals") << QByteArray("{}") << "total_service_commission"
                                           << "absent"
                                           << "null";
        // The note has no fixed shape: an object passes through unchanged, and its inner key need
        // not be known to the model.
        QTest::newRow("payment note kept") << QByteArray(R"({"jobsheet_received_payments":)"
                                                         R"([{"payment_note":{"ref":"UTR1"}}]})")
                                           << "jobsheet_received_payments[0].payment_note"
                                           << R"({"ref":"UTR1"})"
                                           << R"({"ref":"UTR1"})";
    }

    void rowFields() {
        QFETCH(QByteArray, row);
        QFETCH(QString, path);
        QFETCH(QString, delivery);
        QFETCH(QString, commission);
        // The path is completed here to match withRow, so the rows above can name a field as it
        // stands in a job sheet. Expected failures still need the full path from data[0], because
        // the error reports it from the root of the answer.
        const QString rowPath = QStringLiteral("data[0].") + path;
        QCOMPARE(readAt<GarageShopEmployeeReportEntity>(withRow(row), rowPath), delivery);
        QCOMPARE(readAt<GarageShopEmployeeCommissionReportEntity>(withRow(row), rowPath),
                 commission);
    }

    void deliveryTotals_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // The report's earning is a decimal like the row amounts: the integer 1500, the text
        // "1500" and the text "1500.00" all end as 1500.0, so the way it was sent leaves no trace.
        QTest::newRow("earning integer")
            << QByteArray(R"({"total_earning":1500})") << "total_earning"
            << "1500.0";
        QTest::newRow("earning text")
            << QByteArray(R"({"total_earning":"1500"})") << "total_earning"
            << "1500.0";
        QTest::newRow("earning keeps paise")
            << QByteArray(R"({"total_earning":1500.5})") << "total_earning"
            << "1500.5";
        QTest::newRow("earning text with paise")
            << QByteArray(R"({"total_earning":"1500.00"})") << "total_earning"
            << "1500.0";
        QTest::newRow("earning word") << QByteArray(R"({"total_earning":"n/a"})") << "total_earning"
                                      << "null";
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        // A count is an integer and 4.0 was sent as a decimal, so it becomes null, the same rule
        // as for a row's id. The report is still read.
        QTest::newRow("count decimal")
            << QByteArray(R"({"total_delever_count":4.0})") << "total_delever_count"
            << "null";
        QTest::newRow("no data") << QByteArray(R"({"status":1})") << "data"
                                 << "null";
        QTest::newRow("data object fails") << QByteArray(R"({"data":{}})") << "data"
                                           << "fail data";
        // The first row {} has no fields and is still accepted; the number after it is refused.
        // The index 1 in the path shows that rows are counted from 0.
        QTest::newRow("row no object fails") << QByteArray(R"({"data":[{},1]})") << "data"
                                             << "fail data[1]";
    }

    void deliveryTotals() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<GarageShopEmployeeReportEntity>(answer, path), written);
    }

    void commissionTotals_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("amount keeps paise")
            << QByteArray(R"({"total_amount":2500.5})") << "total_amount"
            << "2500.5";
        QTest::newRow("amount text")
            << QByteArray(R"({"total_amount":"2500.50"})") << "total_amount"
            << "2500.5";
        // A whole total is written as 2500.0, while total_jobsheet, an integer, is written as 12.
        // The expected texts therefore also fix which kind each total is held in.
        QTest::newRow("amount whole") << QByteArray(R"({"total_amount":2500})") << "total_amount"
                                      << "2500.0";
        // NaN can be stored in a double but is not taken as an amount. The field becomes null, so
        // that a later sum cannot turn into NaN through it.
        QTest::newRow("amount NaN is no amount")
            << QByteArray(R"({"total_commission":"NaN"})") << "total_commission"
            << "null";
        QTest::newRow("job sheets decimal")
            << QByteArray(R"({"total_jobsheet":12.0})") << "total_jobsheet"
            << "null";
        QTest::newRow("job sheets text")
            << QByteArray(R"({"total_jobsheet":"12"})") << "total_jobsheet"
            << "12";
        // Missing summaries are written as null, not as an empty list. The last row below shows
        // that an object in their place fails the report.
        QTest::newRow("no summaries") << QByteArray(R"({"status":1})") << "employeeWiseCount"
                                      << "null";
        QTest::newRow("no page count") << QByteArray(R"({"status":1})") << "total_page"
                                       << "null";
        QTest::newRow("summary bill keeps paise")
            << QByteArray(R"({"employeeWiseCount":[{"bill_amount":"999.99"}]})")
            << "employeeWiseCount[0].bill_amount"
            << "999.99";
        QTest::newRow("summaries object fails")
            << QByteArray(R"({"employeeWiseCount":{}})") << "employeeWiseCount"
            << "fail employeeWiseCount";
    }

    void commissionTotals() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<GarageShopEmployeeCommissionReportEntity>(answer, path), written);
    }

    void emptySummary() {
        const GarageShopEmployeeCommissionReportEmployeeWiseCount summary{};
        // A summary with nothing set still writes its six keys, each as null and in a fixed order.
        // Its amounts have no 0 default, so an empty summary cannot be mistaken for an employee
        // who earned nothing.
        QCOMPARE(
            summary.toString(),
            QStringLiteral(R"({"employee_id":null,"profile_id":null,"employee_name":null,)"
                           R"("jobsheet_count":null,"bill_amount":null,"total_commission":null})"));
    }

    void vehicleInfoRewrite_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QString>("rewritten");
        // A list is replaced by its first vehicle and the rest is dropped: of the ids 9 and 10, 9
        // remains.
        QTest::newRow("list of one vehicle")
            << QByteArray(R"([{"vehicle_info":[{"id":9},{"id":10}]}])")
            << R"([{"vehicle_info":{"id":9}}])";
        QTest::newRow("empty list")
            << QByteArray(R"([{"vehicle_info":[]}])") << R"([{"vehicle_info":null}])";
        // A first entry that is not an object cannot be a vehicle, so the list becomes null, the
        // same as an empty one.
        QTest::newRow("list of no object")
            << QByteArray(R"([{"vehicle_info":["MH12"]}])") << R"([{"vehicle_info":null}])";
        // The empty object is turned into null here, though both families would read it as a
        // vehicle without data. After the rewrite, a vehicle that was sent with nothing in it is
        // no longer held.
        QTest::newRow("empty object")
            << QByteArray(R"([{"vehicle_info":{}}])") << R"([{"vehicle_info":null}])";
        QTest::newRow("vehicle left alone")
            << QByteArray(R"([{"vehicle_info":{"id":9}}])") << R"([{"vehicle_info":{"id":9}}])";
        QTest::newRow("text left alone")
            << QByteArray(R"([{"vehicle_info":"MH12"}])") << R"([{"vehicle_info":"MH12"}])";
        // The rewrite leaves alone what it does not need to change: it adds no key to a row
        // without a vehicle and steps over the 7, which is no row at all. Refusing such an entry
        // is left to the read that follows.
        QTest::newRow("null and missing left alone")
            << QByteArray(R"([{"vehicle_info":null},{"id":1},7])")
            << R"([{"vehicle_info":null},{"id":1},7])";
        // Here "data" is itself an object that has the key. The rewrite looks at the entries of a
        // list and not at "data", so the empty list inside stays as it is.
        QTest::newRow("data no list")
            << QByteArray(R"({"vehicle_info":[]})") << R"({"vehicle_info":[]})";
    }

    void vehicleInfoRewrite() {
        QFETCH(QByteArray, data);
        QFETCH(QString, rewritten);
        // The answer is changed in place, so it cannot be const, and the case's text is wrapped
        // under "data" because the rewrite works on a whole answer. The result is then read from
        // the same object.
        platform::json::JsonObject answer = model_test::object(R"({"data":)" + data + "}");
        rewriteReportVehicleInfo(answer);
        QCOMPARE(model_test::valueAt(answer, "data"), rewritten);
    }

    // The commission report reads a row whose vehicle came as a list once it is rewritten.
    void rewrittenCommissionRowReads() {
        platform::json::JsonObject answer = model_test::object(
            withRow(R"({"id":1,"vehicle_info":[{"vehicle_number":"MH12AB1234"}]},)"
                    R"({"id":2,"vehicle_info":[]})"));
        // This must come before fromJson, which reads the object as it is at that moment. Without
        // it the commission family refuses a vehicle sent as a list, and no row of the report
        // would be returned.
        rewriteReportVehicleInfo(answer);
        const auto report = GarageShopEmployeeCommissionReportEntity::fromJson(answer);
        // Both outcomes are checked through the model: the list with one vehicle gives its number,
        // and the empty list, now null, leaves the second row without a vehicle.
        QCOMPARE(report.data->at(0).vehicleInfo->vehicleNumber, QStringLiteral("MH12AB1234"));
        QVERIFY(!report.data->at(1).vehicleInfo);
    }
};

// As the test class with its Q_OBJECT is declared in this .cpp, its moc output is included below
// it; the generated code needs the full class declaration above.
VELKORA_TEST(JobSheetReportRowsTest)
#include "tst_job_sheet_report_rows.moc"
