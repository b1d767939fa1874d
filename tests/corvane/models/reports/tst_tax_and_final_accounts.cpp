// The GST and register reports, the final accounts with their group visibility rule, the
// stock report and the payable and receivable report.
#include "corvane/models/entity/final_account_report_entity.h"
#include "corvane/models/entity/gst_report_entity.h"
#include "corvane/models/entity/payable_receivable_report_entity.h"
#include "corvane/models/entity/register_report_entity.h"
#include "corvane/models/entity/stock_report_entity.h"
#include "model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

#include <cmath>

using namespace corvane;
using model_test::readAt;

namespace {

// Takes a complete JSON object, braces included; amountAsNumber adds the braces itself before it
// calls this.
FinalAccountGroup group(const QByteArray& json) {
    return FinalAccountGroup::fromJson(model_test::object(json));
}

} // namespace

// The reports tested here differ in how strictly they read the same input, so each has its own
// table. Expected results show the difference: a fallback value, "null", "absent", or "fail" with
// the path of the field.
class TaxAndFinalAccountsTest : public QObject {
    Q_OBJECT

private slots:
    void gstReport_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        // A decimal is not accepted as a whole number even when nothing follows the point, so 1.0
        // gives null. The final account report cuts decimals instead.
        QTest::newRow("status decimal") << QByteArray(R"({"status":1.0})") << "status"
                                        << "null";
        QTest::newRow("page text with blanks")
            << QByteArray(R"({"total_page":" 3 "})") << "total_page"
            << "3";
        QTest::newRow("page word") << QByteArray(R"({"total_page":"three"})") << "total_page"
                                   << "null";
        // The expected word is "absent" and not "null": a list that was not read is told apart
        // from fields that are written as null, such as the status above.
        QTest::newRow("data missing") << QByteArray(R"({"status":1})") << "data"
                                      << "absent";
        QTest::newRow("data null") << QByteArray(R"({"data":null})") << "data"
                                   << "absent";
        // A single object is not taken as a list of one row; it counts as no data at all.
        QTest::newRow("data object") << QByteArray(R"({"data":{"id":1}})") << "data"
                                     << "absent";
        // The elements 5 and "x" are dropped without an error, so four elements give two rows.
        // Each row writes all its keys, with null for what was not sent, and the ids keep their
        // own types: 1 as a number, "2" as text.
        QTest::newRow("data skips no objects")
            << QByteArray(R"({"data":[{"id":1},5,"x",{"id":"2"}]})") << "data"
            << R"([{"id":1,"entry_type":null,"invoice_number":null,"invoice_date":null,)"
               R"("account_name":null,"gst_number":null,"taxable_amount":null,"cgst_amount":null,)"
               R"("sgst_amount":null,"igst_amount":null,"total_gst":null,"total_amount":null},)"
               R"({"id":"2","entry_type":null,"invoice_number":null,"invoice_date":null,)"
               R"("account_name":null,"gst_number":null,"taxable_amount":null,"cgst_amount":null,)"
               R"("sgst_amount":null,"igst_amount":null,"total_gst":null,"total_amount":null}])";
        // Only an object counts as a summary. A list or a plain text leaves it out and the rest of
        // the report is still read.
        QTest::newRow("summary list") << QByteArray(R"({"summary":[]})") << "summary"
                                      << "absent";
        QTest::newRow("summary text") << QByteArray(R"({"summary":"none"})") << "summary"
                                      << "absent";
        QTest::newRow("summary object")
            << QByteArray(R"({"summary":{"sales_gst":"1800.50"}})") << "summary.sales_gst"
            << "1800.5";
        QTest::newRow("taxable text")
            << QByteArray(R"({"total_taxable":"1250.5"})") << "total_taxable"
            << "1250.5";
        // Commas are not removed here, so a grouped amount is lost as null and not read as 1250.5.
        QTest::newRow("taxable with comma")
            << QByteArray(R"({"total_taxable":"1,250.50"})") << "total_taxable"
            << "null";
        // Empty text means no amount and gives null, whereas the zero below stays a real 0. Code
        // that shows totals can tell the two apart.
        QTest::newRow("taxable empty") << QByteArray(R"({"total_taxable":""})") << "total_taxable"
                                       << "null";
        QTest::newRow("taxable flag") << QByteArray(R"({"total_taxable":true})") << "total_taxable"
                                      << "null";
        QTest::newRow("taxable zero") << QByteArray(R"({"total_taxable":0})") << "total_taxable"
                                      << "0";
        // The row id keeps the type it was sent with, so 17 and "17" are written differently. Code
        // that compares ids must allow for both.
        QTest::newRow("row id number") << QByteArray(R"({"data":[{"id":17}]})") << "data[0].id"
                                       << "17";
        QTest::newRow("row id text") << QByteArray(R"({"data":[{"id":"17"}]})") << "data[0].id"
                                     << R"("17")";
        // Unlike the id, the message is always text, so a number is converted.
        QTest::newRow("message number") << QByteArray(R"({"message":5})") << "message"
                                        << R"("5")";
    }

    void gstReport() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<GstReportEntity>(answer, path), written);
    }

    // These rows separate the test for "nothing to show" from the text that is shown. Blanks are
    // ignored for the test, but a number that passes it is shown as it was sent.
    void invoiceNumberDisplay_data() {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QString>("shown");
        QTest::newRow("none") << QByteArray("{}") << "-";
        QTest::newRow("empty") << QByteArray(R"({"invoice_number":""})") << "-";
        QTest::newRow("blanks") << QByteArray(R"({"invoice_number":"   "})") << "-";
        // The word is found after trimming, so " null " counts as no number and gives the dash.
        QTest::newRow("word null") << QByteArray(R"({"invoice_number":" null "})") << "-";
        // Only the lower case word stands for a missing number; "NULL" is shown as sent. The
        // employee report, in contrast, turns "NULL" in the email into "-".
        QTest::newRow("word NULL kept") << QByteArray(R"({"invoice_number":"NULL"})") << "NULL";
        // Trimming serves only the check, so the blanks around INV-7 are still in the result.
        QTest::newRow("blanks kept") << QByteArray(R"({"invoice_number":" INV-7 "})") << " INV-7 ";
        QTest::newRow("number") << QByteArray(R"({"invoice_number":1042})") << "1042";
    }

    void invoiceNumberDisplay() {
        QFETCH(QByteArray, row);
        QFETCH(QString, shown);
        QCOMPARE(GstReportData::fromJson(model_test::object(row)).invoiceNumberDisplay(), shown);
    }

    // Two ways of reading meet in this report. Amounts are tolerant, with null for what is not a
    // number, while the status and the row fields tested here fail the read when the type is
    // wrong.
    void registers_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("total blanks")
            << QByteArray(R"({"total_bill_amount":"   "})") << "total_bill_amount"
            << "null";
        QTest::newRow("total word")
            << QByteArray(R"({"total_bill_amount":"abc"})") << "total_bill_amount"
            << "null";
        // A flag is no amount: false gives null and not 0.
        QTest::newRow("total flag")
            << QByteArray(R"({"total_bill_amount":false})") << "total_bill_amount"
            << "null";
        // Zero sent as text is a real amount and must not be mixed up with the blank text above,
        // which gives null.
        QTest::newRow("total zero text")
            << QByteArray(R"({"total_bill_amount":"0"})") << "total_bill_amount"
            << "0";
        QTest::newRow("amount text")
            << QByteArray(R"({"data":[{"bill_amount":"12.50"}]})") << "data[0].bill_amount"
            << "12.5";
        QTest::newRow("status text fails") << QByteArray(R"({"status":"1"})") << "status"
                                           << "fail status";
        // An empty list is kept as a list, while a missing one in the next row is absent, so "no
        // rows" and "no list sent" stay different.
        QTest::newRow("data empty") << QByteArray(R"({"data":[]})") << "data"
                                    << "[]";
        QTest::newRow("data missing") << QByteArray(R"({"status":1})") << "data"
                                      << "absent";
        // A number is not converted to text here, and one bad row stops the whole read. The
        // failure gives the index of the row, counted from 0, and the name of the field.
        QTest::newRow("row text number fails")
            << QByteArray(R"({"data":[{"bill_no":101}]})") << "data"
            << "fail data[0].bill_no";
        // The id must be a whole JSON number; 3.0 fails even though its value is whole.
        QTest::newRow("row id decimal fails") << QByteArray(R"({"data":[{"id":3.0}]})") << "data"
                                              << "fail data[0].id";
        QTest::newRow("c_d kept") << QByteArray(R"({"data":[{"c_d":"C"}]})") << "data[0].c_d"
                                  << R"("C")";
    }

    void registers() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<RegisterReportEntity>(answer, path), written);
    }

    // The keys come in a fixed order that does not depend on the answer. The message and the other
    // totals were not sent and still have their keys; the data key is there because a list, even
    // an empty one, was read.
    void registerKeyOrder() {
        const auto report = RegisterReportEntity::fromJson(
            model_test::object(R"({"status":1,"data":[],"total_bill_amount":1180})"));
        QCOMPARE(model_test::keysOf(report.toJson()),
                 QStringList({"status", "message", "data", "total_taxable_amount",
                              "total_state_tax_amount", "total_central_tax_amount",
                              "total_integrated_tax_amount", "total_bill_amount"}));
    }

    // One answer covers several fallbacks at once: a status with blanks, an object where a list
    // belongs, a null name, and the other keys for the id, the group name and the account name.
    void finalAccountLists() {
        const auto trading = FinalAccountReportEntity::fromJson(model_test::object(R"({
            "status": " 1 ", "gross_profit": "12500.00", "debit": {"group_name": "x"},
            "credit": [{"id": 7, "group_name": null, "name": "Sales Account",
                        "accounts": [{"account_id": 3, "title": "Counter Sales", "amount": "12,500.00"}]}]})"));
        QCOMPARE(trading.status, 1);
        // Lists that the answer lacks are set and empty, and so is the debit side, which was sent
        // as an object. Callers can walk through all of them without checking first.
        QVERIFY(trading.liabilities && trading.liabilities->isEmpty());
        QVERIFY(trading.assets && trading.assets->isEmpty());
        QVERIFY(trading.debit && trading.debit->isEmpty());
        const FinalAccountGroup& sales = trading.credit->first();
        // The id was sent as "id" and found although no group id key was there. It is held as a
        // JSON value, so as_int64 also proves that it is still an integer.
        QCOMPARE(sales.groupId->as_int64(), 7);
        // The null under "group_name" is passed over and the text under "name" is taken.
        QCOMPARE(sales.groupName, QStringLiteral("Sales Account"));
        // A missing amount becomes the integer 0 and not null.
        QCOMPARE(sales.amount->as_int64(), 0);
        QCOMPARE(sales.accounts->first().accountName, QStringLiteral("Counter Sales"));
        // doubleAmount removes the grouping comma: "12,500.00" gives 12500.0.
        QCOMPARE(sales.accounts->first().doubleAmount(), 12500.0);
        // The profit stays the text that was sent, with both decimals; nothing is converted while
        // reading.
        QCOMPARE(trading.grossProfit->as_string(), "12500.00");
        QCOMPARE(trading.toString(), QStringLiteral("Instance of 'FinalAccountReportEntity'"));

        // A group without any name gets an empty text, not a dash.
        QCOMPARE(group("{}").groupName, QString());
        QVERIFY(group("{}").accounts && group("{}").accounts->isEmpty());
        // A wrong value for a whole list is forgiven, but a wrong element is not. The empty object
        // at index 0 is a valid account and the 3 at index 1 is not, so the path must end in
        // accounts[1]. QFAIL is reached only when nothing was thrown.
        try {
            (void)FinalAccountReportEntity::fromJson(
                model_test::object(R"({"assets":[{"accounts":[{},3]}]})"));
            QFAIL("an account that is no object must fail the read");
        } catch (const platform::json::ModelTypeError& error) {
            QCOMPARE(error.path(), QStringLiteral("assets[0].accounts[1]"));
        }
    }

    // The difference flag has three results: unset for null or a missing key, true for a few
    // accepted values, and false for all else tested here. Each row fills one of the two fields,
    // so the other one is expected as "null".
    void finalAccountFields_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("differenceFound");
        QTest::newRow("yes text") << QByteArray(R"({"difference_found":"Yes"})") << "null"
                                  << "true";
        QTest::newRow("one") << QByteArray(R"({"difference_found":1})") << "null"
                             << "true";
        QTest::newRow("true") << QByteArray(R"({"difference_found":true})") << "null"
                              << "true";
        QTest::newRow("no text") << QByteArray(R"({"difference_found":"no"})") << "null"
                                 << "false";
        QTest::newRow("zero decimal") << QByteArray(R"({"difference_found":0.0})") << "null"
                                      << "false";
        // A value of an unfit type counts as false and does not fail the read.
        QTest::newRow("list") << QByteArray(R"({"difference_found":[]})") << "null"
                              << "false";
        // Not every number other than zero means true: "2" gives false.
        QTest::newRow("text 2") << QByteArray(R"({"difference_found":"2"})") << "null"
                                << "false";
        QTest::newRow("null") << QByteArray(R"({"difference_found":null})") << "null"
                              << "null";
        // The status is cut here, 1.9 to 1, where the GST report would give null for a decimal.
        QTest::newRow("status decimal") << QByteArray(R"({"status":1.9})") << "1"
                                        << "null";
        QTest::newRow("status hex") << QByteArray(R"({"status":"0x1"})") << "1"
                                    << "null";
        // A flag is not read as a status, so true leaves it unset.
        QTest::newRow("status flag") << QByteArray(R"({"status":true})") << "null"
                                     << "null";
    }

    void finalAccountFields() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, status);
        QFETCH(QString, differenceFound);
        const auto report = FinalAccountReportEntity::fromJson(model_test::object(answer));
        // Both optionals are turned into words so that one text column can hold the unset case
        // next to the real values.
        QCOMPARE(report.status ? QString::number(*report.status) : QStringLiteral("null"), status);
        QCOMPARE(report.differenceFound ? QString(*report.differenceFound ? "true" : "false")
                                        : QStringLiteral("null"),
                 differenceFound);
    }

    // Each row holds only the inside of the object, because the test adds the braces. What cannot
    // be read as a number gives 0.0, so the caller cannot tell an unreadable amount from a true
    // zero.
    void amountAsNumber_data() {
        QTest::addColumn<QByteArray>("amount");
        QTest::addColumn<double>("value");
        // Empty bytes leave just "{}", which is how the table expresses a missing key.
        QTest::newRow("missing") << QByteArray() << 0.0;
        QTest::newRow("null") << QByteArray(R"("amount":null)") << 0.0;
        QTest::newRow("integer") << QByteArray(R"("amount":-250)") << -250.0;
        // Commas are removed wherever they stand, so the Indian grouping works without a check of
        // group sizes: "1,25,000.50" becomes 125000.50.
        QTest::newRow("indian grouping") << QByteArray(R"("amount":"1,25,000.50")") << 125000.5;
        QTest::newRow("text with blanks") << QByteArray(R"("amount":" 12,500.00 ")") << 12500.0;
        QTest::newRow("word") << QByteArray(R"("amount":"nil")") << 0.0;
        QTest::newRow("flag") << QByteArray(R"("amount":true)") << 0.0;
        // Hexadecimal text is read for the status of this report but not for its amounts.
        QTest::newRow("hex not read") << QByteArray(R"("amount":"0x10")") << 0.0;
    }

    // Groups and accounts must turn an amount into a number in the same way, so both types are
    // checked against each row.
    void amountAsNumber() {
        QFETCH(QByteArray, amount);
        QFETCH(double, value);
        QCOMPARE(group("{" + amount + "}").doubleAmount(), value);
        QCOMPARE(
            FinalAccountAccount::fromJson(model_test::object("{" + amount + "}")).doubleAmount(),
            value);
    }

    // Which groups the final-account screen shows while the user has not asked for all.
    void groupVisibility_data() {
        QTest::addColumn<QByteArray>("groupJson");
        QTest::addColumn<bool>("shown");
        // A group is hidden only if its own amount and those of its accounts are zero. The text
        // "0.00" is compared by its value, so it counts as zero as well.
        QTest::newRow("all zero") << QByteArray(R"({"group_name":"Capital","amount":"0.00",)"
                                                R"("accounts":[{"amount":0}]})")
                                  << false;
        QTest::newRow("no amount at all") << QByteArray(R"({"group_name":"Loans"})") << false;
        QTest::newRow("group amount")
            << QByteArray(R"({"group_name":"Capital","amount":"1,000"})") << true;
        // One account that is not zero is enough, whatever the group's own amount says. The sign
        // does not matter: -5 shows the group just as 5 would.
        QTest::newRow("account amount")
            << QByteArray(R"({"group_name":"Sundry Debtors","amount":0,)"
                          R"("accounts":[{"amount":0},{"amount":"-5"}]})")
            << true;
        // NaN is not equal to zero, so a group with such an amount stays visible.
        QTest::newRow("NaN amount")
            << QByteArray(R"({"group_name":"Suspense","amount":"NaN"})") << true;
        // Certain lines are shown for their name even when the amount is zero. The name is found
        // here although it was sent as "title", and it may have more text after the words that
        // matter.
        QTest::newRow("gross profit line")
            << QByteArray(R"({"title":"Gross Profit c/o","amount":0})") << true;
        // The case of the letters does not matter for these names, and the amount may be missing
        // altogether.
        QTest::newRow("closing stock line") << QByteArray(R"({"name":"CLOSING STOCK"})") << true;
        QTest::newRow("difference line")
            << QByteArray(R"({"group_name":"Difference in opening balance"})") << true;
        QTest::newRow("net loss line") << QByteArray(R"({"group_name":"Net Loss"})") << true;
    }

    // The second argument is the user's wish to see all groups. With true the amounts and names no
    // longer count, so the groups expected to be hidden must be shown too.
    void groupVisibility() {
        QFETCH(QByteArray, groupJson);
        QFETCH(bool, shown);
        QCOMPARE(isFinalAccountGroupShown(group(groupJson), false), shown);
        QVERIFY(isFinalAccountGroupShown(group(groupJson), true));
    }

    // The side keys must be the names of the lists that FinalAccountReportEntity reads, or a
    // screen would look for a side that is not there. The balance sheet uses liabilities and
    // assets, the other two reports debit and credit.
    void reportTypes() {
        using T = FinalAccountReportType;
        QCOMPARE(toString(T::profitLoss), QStringLiteral("FinalAccountReportType.profitLoss"));
        QCOMPARE(finalAccountReportEndpoint(T::balanceSheet),
                 QStringLiteral("balance_sheet_report"));
        QCOMPARE(finalAccountReportEndpoint(T::trading), QStringLiteral("trading_report"));
        QCOMPARE(finalAccountReportTitle(T::profitLoss), QStringLiteral("Profit & Loss Report"));
        QCOMPARE(finalAccountLeftSideKey(T::balanceSheet), QStringLiteral("liabilities"));
        QCOMPARE(finalAccountRightSideKey(T::balanceSheet), QStringLiteral("assets"));
        QCOMPARE(finalAccountLeftSideKey(T::trading), QStringLiteral("debit"));
        QCOMPARE(finalAccountRightSideKey(T::profitLoss), QStringLiteral("credit"));
    }

    // Numbers may come as text in this report, and what cannot be read gives null. A wrong type
    // for the whole list still fails.
    void stock_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("product id text")
            << QByteArray(R"({"data":[{"product_id":"15"}]})") << "data[0].product_id"
            << "15";
        // The text "15" is accepted as an id but the decimal 15.0 is not.
        QTest::newRow("product id decimal")
            << QByteArray(R"({"data":[{"product_id":15.0}]})") << "data[0].product_id"
            << "null";
        QTest::newRow("closing amount text")
            << QByteArray(R"({"total_closing_amount":"2500.75"})") << "total_closing_amount"
            << "2500.75";
        // A missing list is written as null here, while the GST, register and payable reports
        // leave it absent.
        QTest::newRow("no data") << QByteArray(R"({"status":1})") << "data"
                                 << "null";
        QTest::newRow("data text fails") << QByteArray(R"({"data":"none"})") << "data"
                                         << "fail data";
        QTest::newRow("quantity word")
            << QByteArray(R"({"data":[{"closing_qty":"ten"}]})") << "data[0].closing_qty"
            << "null";
        QTest::newRow("name number")
            << QByteArray(R"({"data":[{"product_name":7}]})") << "data[0].product_name"
            << R"("7")";
    }

    void stock() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<StockReportEntity>(answer, path), written);
    }

    // Flags, text and decimals are treated differently from field to field in this report, so the
    // same input appears under several keys.
    void payableReceivable_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        // Only the status turns flags into numbers, true into 1 and false into 0. The page count
        // and the totals below give null for true.
        QTest::newRow("status true") << QByteArray(R"({"status":true})") << "status"
                                     << "1";
        QTest::newRow("status false") << QByteArray(R"({"status":false})") << "status"
                                      << "0";
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        QTest::newRow("status decimal") << QByteArray(R"({"status":1.0})") << "status"
                                        << "null";
        QTest::newRow("page flag") << QByteArray(R"({"total_page":true})") << "total_page"
                                   << "null";
        QTest::newRow("page text") << QByteArray(R"({"total_page":"5"})") << "total_page"
                                   << "5";
        QTest::newRow("total text")
            << QByteArray(R"({"total_payable":"12500.50"})") << "total_payable"
            << "12500.5";
        // As in the GST report, a comma makes the amount unreadable and gives null, while plain
        // text such as "12500.50" is converted.
        QTest::newRow("total with comma")
            << QByteArray(R"({"total_payable":"12,500.50"})") << "total_payable"
            << "null";
        QTest::newRow("total flag")
            << QByteArray(R"({"total_receivable":true})") << "total_receivable"
            << "null";
        QTest::newRow("row id decimal") << QByteArray(R"({"data":[{"id":42.0}]})") << "data[0].id"
                                        << "null";
        // The id becomes a number, so "42" is written without quotes. The GST report would keep it
        // as text.
        QTest::newRow("row id text") << QByteArray(R"({"data":[{"id":"42"}]})") << "data[0].id"
                                     << "42";
        // An empty opening balance is unknown and gives null; the zero in the next row is a known
        // balance and stays 0.
        QTest::newRow("opening empty")
            << QByteArray(R"({"data":[{"opening_balance":""}]})") << "data[0].opening_balance"
            << "null";
        QTest::newRow("opening zero")
            << QByteArray(R"({"data":[{"opening_balance":0}]})") << "data[0].opening_balance"
            << "0";
        // The code is held as text, so digits sent as a number are written with quotes.
        QTest::newRow("pin code number")
            << QByteArray(R"({"data":[{"pin_code":400001}]})") << "data[0].pin_code"
            << R"("400001")";
        QTest::newRow("no data") << QByteArray(R"({"status":1})") << "data"
                                 << "absent";
        QTest::newRow("data empty") << QByteArray(R"({"data":[]})") << "data"
                                    << "[]";
        // The message is read strictly: a number fails the whole read, where the GST report would
        // turn it into text.
        QTest::newRow("message number fails") << QByteArray(R"({"message":1})") << "message"
                                              << "fail message";
        // A row must be an object. The inner list is not skipped but ends the read at index 0.
        QTest::newRow("row no object fails") << QByteArray(R"({"data":[[]]})") << "data"
                                             << "fail data[0]";
    }

    void payableReceivable() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<PayableReceivableReportEntity>(answer, path), written);
    }

    // Only six fields are sent, yet all 28 keys are written. The count has to change together with
    // the fields that toJson writes.
    void payableRowWritesAllKeys() {
        const auto row = PayableReceivableReportData::fromJson(model_test::object(
            R"({"id":12,"name":"Sharma Traders","mobile":"9822012345","group_name":"Sundry Creditors",)"
            R"("payable_amount":"4500.00","last_transaction_date":"2026-03-01"})"));
        const auto written = row.toJson();
        QCOMPARE(written.size(), std::size_t(28));
        // The text "4500.00" was converted while reading and is held as a decimal, so it is
        // written as 4500.0 and not in the form it was sent.
        QCOMPARE(model_test::valueAt(written, "payable_amount"), QStringLiteral("4500.0"));
        QCOMPARE(row.toString(), QStringLiteral("Instance of 'PayableReceivableReportData'"));
    }
};

// As Q_OBJECT is used in a source file, the generated moc code is included below, after the full
// class definition it depends on.
VELKORA_TEST(TaxAndFinalAccountsTest)
#include "tst_tax_and_final_accounts.moc"
