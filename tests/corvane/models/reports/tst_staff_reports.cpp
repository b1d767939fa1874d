// The employee work report (tolerant reading with alternative keys and defaults), the payment
// report with the joining of its pages, and the review list.
#include "corvane/models/entity/employee_report_entity.h"
#include "corvane/models/entity/receive_payement_report_entity.h"
#include "corvane/models/entity/review_list_entity.h"
#include "model_test_support.h"
#include "support/test_registry.h"

#include <QTest>

using namespace corvane;
using model_test::readAt;

namespace {

// Wraps the given text as the value of a "data" key, so the caller passes a JSON array and the
// page goes through the same reading as a full answer. The other fields of the page stay missing.
ReceivePayementReportEntity paymentPage(const QByteArray& data) {
    return ReceivePayementReportEntity::fromJson(model_test::object(R"({"data":)" + data + "}"));
}

QStringList invoicesOf(const QList<ReceivePayementReportData>& listed) {
    QStringList invoices;
    for (const auto& record : listed)
        invoices << record.invoiceNumber.value_or(QStringLiteral("<none>")) + u'/' +
                        record.userName.value_or(QString());
    return invoices;
}

} // namespace

// Qt Test runs each private slot, and a slot ending in _data fills the table for the slot of the
// same name without that ending. The column names in the table must match the names given to
// QFETCH, or the fetch fails at run time.
class StaffReportsTest : public QObject {
    Q_OBJECT

private slots:
    // With nothing in the answer, numbers become 0 and the record list is set but empty, so
    // callers can walk through it. The message and the summary stay unset and are written as null.
    void employeeReportEmptyAnswer() {
        const auto report = EmployeeReportEntity::fromJson(model_test::object("{}"));
        QCOMPARE(report.status, 0);
        QVERIFY(!report.message);
        QCOMPARE(report.totalPage, 0);
        QVERIFY(!report.summary);
        QVERIFY(report.data && report.data->isEmpty());
        QCOMPARE(report.toString(), QStringLiteral(R"({"status":0,"message":null,"total_page":0,)"
                                                   R"("summary":null,"data":[]})"));
        // A record and a summary have no text form of their own.
        QCOMPARE(EmployeeReportSummary{}.toString(),
                 QStringLiteral("Instance of 'EmployeeReportSummary'"));
    }

    // The path column names a place in the written form, not in the answer. A row may therefore
    // feed one key and look under another, as "totalPage" does with "total_page". An expected text
    // that starts with "fail" names the place where reading must stop.
    void employeeReport_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        // A flag is not taken as a number here, so true gives the default 0 and not 1. The payable
        // and receivable report reads the same input as 1.
        QTest::newRow("status flag") << QByteArray(R"({"status":true})") << "status"
                                     << "0";
        // A decimal number is cut, not rounded: 1.9 gives 1.
        QTest::newRow("status decimal") << QByteArray(R"({"status":1.9})") << "status"
                                        << "1";
        QTest::newRow("second page key") << QByteArray(R"({"totalPage":"3"})") << "total_page"
                                         << "3";
        // A list in place of the summary counts as no summary and does not fail the read.
        QTest::newRow("summary list is none") << QByteArray(R"({"summary":[]})") << "summary"
                                              << "null";
        // Once a summary object is there, each key it lacks is written with a zero: 0 for counts,
        // 0.0 for amounts. Numbers sent as text are converted, so "12500.50" comes out as 12500.5
        // and "4" as 4.
        QTest::newRow("summary alternative key")
            << QByteArray(R"({"summary":{"totalCollection":"12500.50","present":"4"}})")
            << "summary"
            << R"({"total_employee":0,"present":4,"absent":0,"total_job":0,)"
               R"("completed_job":0,"pending_job":0,"total_collection":12500.5,)"
               R"("total_commission":0.0})";
        // The wrong kind of value for the whole list is forgiven and gives an empty list. The next
        // row shows that a wrong element inside a real list is not.
        QTest::newRow("data object is empty") << QByteArray(R"({"data":{}})") << "data"
                                              << "[]";
        QTest::newRow("data element no object fails") << QByteArray(R"({"data":[1]})") << "data"
                                                      << "fail data[0]";
        // Only the outer blanks go; the one between the digit groups stays.
        QTest::newRow("mobile trimmed")
            << QByteArray(R"({"data":[{"mobile":"  98220 12345 "}]})") << "data[0].mobile"
            << R"("98220 12345")";
        // The word NULL sent as text counts as no value and gets the same "-" as a missing field.
        QTest::newRow("email NULL")
            << QByteArray(R"({"data":[{"email":"NULL"}]})") << "data[0].email"
            << R"("-")";
        QTest::newRow("job title number")
            << QByteArray(R"({"data":[{"job_title":5}]})") << "data[0].job_title"
            << R"("5")";
        // Text for a count must be a whole number. "2.0" is not, so the default 0 results,
        // although a decimal sent as a JSON number is cut for the status above.
        QTest::newRow("half days decimal text")
            << QByteArray(R"({"data":[{"half_days":"2.0"}]})") << "data[0].half_days"
            << "0";
        // A grouping comma makes the text unreadable as a number, and the amount falls to 0.0
        // without an error. Final account amounts differ: they accept commas.
        QTest::newRow("collection with comma")
            << QByteArray(R"({"data":[{"total_collection":"12,500.50"}]})")
            << "data[0].total_collection"
            << "0.0";
        // The amount arrives under the shorter key "collection" but is written under
        // "total_collection".
        QTest::newRow("collection text")
            << QByteArray(R"({"data":[{"collection":"12500.50"}]})") << "data[0].total_collection"
            << "12500.5";
        // A null under the first key does not end the search, so the value of the next key is
        // used.
        QTest::newRow("null name falls back")
            << QByteArray(R"({"data":[{"employee_name":null,"name":"Ravi"}]})")
            << "data[0].employee_name"
            << R"("Ravi")";
        // Empty text does end the search: it counts as a value that was found, and only then is it
        // replaced by "-". "Ravi" must not appear.
        QTest::newRow("empty name does not fall back")
            << QByteArray(R"({"data":[{"employee_name":"","name":"Ravi"}]})")
            << "data[0].employee_name"
            << R"("-")";
        // The id is held as text, so the number 31 is written with quotes.
        QTest::newRow("third id key")
            << QByteArray(R"({"data":[{"employeeId":31}]})") << "data[0].employee_id"
            << R"("31")";
        QTest::newRow("commission second key")
            << QByteArray(R"({"data":[{"total_commission":450}]})") << "data[0].commission_amount"
            << "450.0";
        // Whole numbers in text may be written in hexadecimal: "0x10" is 1 * 16 + 0 = 16.
        QTest::newRow("deliveries hex text")
            << QByteArray(R"({"data":[{"deliveries":"0x10"}]})") << "data[0].delivery_count"
            << "16";
    }

    void employeeReport() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<EmployeeReportEntity>(answer, path), written);
    }

    // Comparing the complete text also fixes the order of the keys and the form of the numbers.
    // Missing texts become "-", counts 0 and amounts 0.0, so no key of an empty record is null.
    void employeeRecordFromEmptyObject() {
        const auto record = EmployeeReportData::fromJson(model_test::object("{}"));
        QCOMPARE(platform::json::compactJson(record.toJson()),
                 QStringLiteral(R"({"employee_id":"-","employee_name":"-","mobile":"-",)"
                                R"("email":"-","job_title":"-","present_days":0,"absent_days":0,)"
                                R"("half_days":0,"last_activity_date":"-","total_jobs":0,)"
                                R"("completed_jobs":0,"pending_jobs":0,"total_collection":0.0,)"
                                R"("commission_amount":0.0,"delivery_count":0})"));
    }

    // Here missing values stay null, unlike in the employee report where they get defaults. The
    // bank total is the one exception and is read as empty text.
    void paymentReportEmptyAnswer() {
        const auto report = ReceivePayementReportEntity::fromJson(model_test::object("{}"));
        // Qt treats a null QString as equal to an empty one, but an unset optional would not
        // compare equal. The check therefore proves that the field was set.
        QCOMPARE(report.totalBankAmount, QString());
        QCOMPARE(report.toString(),
                 QStringLiteral(R"({"status":null,"message":null,"total_page":null,)"
                                R"("current_page":null,"total_upi_amount":null,)"
                                R"("total_cash_amount":null,"total_bank_amount":"",)"
                                R"("total_amount":null,"data":null})"));
        // The empty text comes from fromJson alone; an entity built without an answer leaves the
        // field unset.
        QVERIFY(!ReceivePayementReportEntity{}.totalBankAmount);
    }

    void paymentReport_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("status text") << QByteArray(R"({"status":"1"})") << "status"
                                     << "1";
        // A page number given as 2.0 is not cut to 2 but dropped, while text such as " 3 " is
        // trimmed and read.
        QTest::newRow("page decimal") << QByteArray(R"({"current_page":2.0})") << "current_page"
                                      << "null";
        QTest::newRow("page text with blanks")
            << QByteArray(R"({"total_page":" 3 "})") << "total_page"
            << "3";
        QTest::newRow("total word") << QByteArray(R"({"total_amount":"abc"})") << "total_amount"
                                    << "null";
        QTest::newRow("total keeps paise")
            << QByteArray(R"({"total_amount":99.99})") << "total_amount"
            << "99.99";
        QTest::newRow("total negative") << QByteArray(R"({"total_amount":-5.5})") << "total_amount"
                                        << "-5.5";
        // The text "NaN" must not become a number, since it would spoil every sum it enters; it is
        // treated like the word "abc" above.
        QTest::newRow("total NaN is no amount")
            << QByteArray(R"({"total_amount":"NaN"})") << "total_amount"
            << "null";
        // An explicit null gives the same empty text as a missing key.
        QTest::newRow("bank total null")
            << QByteArray(R"({"total_bank_amount":null})") << "total_bank_amount"
            << R"("")";
        // This total is held as text, so a number is turned into "1500" with quotes, while
        // total_amount in the rows above is written as a number.
        QTest::newRow("upi total number")
            << QByteArray(R"({"total_upi_amount":1500})") << "total_upi_amount"
            << R"("1500")";
        // Amounts inside the records are held as decimals, hence 1500 is written as 1500.0.
        QTest::newRow("received integer")
            << QByteArray(R"({"data":[{"total_receved_amount":1500}]})")
            << "data[0].total_receved_amount"
            << "1500.0";
        QTest::newRow("received keeps paise")
            << QByteArray(R"({"data":[{"total_receved_amount":"1500.50"}]})")
            << "data[0].total_receved_amount"
            << "1500.5";
        QTest::newRow("payment text")
            << QByteArray(R"({"data":[{"payments":[{"payment_amount":"250"}]}]})")
            << "data[0].payments[0].payment_amount"
            << "250.0";
        // The name keeps the type it came with: 42 is written without quotes.
        QTest::newRow("name number kept")
            << QByteArray(R"({"data":[{"name":42}]})") << "data[0].name"
            << "42";
        // The path column only says where to look, while the failure names the exact inner field.
        // An object is not accepted in place of a list at either level of this report.
        QTest::newRow("payments object fails")
            << QByteArray(R"({"data":[{"payments":{}}]})") << "data"
            << "fail data[0].payments";
        QTest::newRow("data text fails") << QByteArray(R"({"data":"none"})") << "data"
                                         << "fail data";
    }

    void paymentReport() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<ReceivePayementReportEntity>(answer, path), written);
    }

    // The last argument of mergePaymentReportPage chooses between starting the list again (true)
    // and adding to what is there (false). The steps build on each other, since they all work on
    // the same list.
    void paymentPagesJoin() {
        QList<ReceivePayementReportData> listed;
        mergePaymentReportPage(
            listed,
            paymentPage(R"([{"invoice_number":"INV-1","user_name":"Sanjay","payments":)"
                        R"([{"id":1,"payment_type":"UPI","payment_amount":500}]},)"
                        R"({"invoice_number":"","user_name":"Walk-in"}])"),
            true);
        QCOMPARE(invoicesOf(listed), QStringList({"INV-1/Sanjay", "/Walk-in"}));

        // Page 2 repeats INV-1 with the same payments (dropped), brings a second invoice
        // INV-1 with other payments (kept), and records without an invoice number (kept).
        mergePaymentReportPage(
            listed,
            paymentPage(R"([{"invoice_number":"INV-1","user_name":"Sanjay again","payments":)"
                        R"([{"id":1,"payment_type":"UPI","payment_amount":500}]},)"
                        R"({"invoice_number":"INV-1","user_name":"Meena","payments":)"
                        R"([{"id":7,"payment_type":"Cash","payment_amount":200}]},)"
                        R"({"invoice_number":"","user_name":"Walk-in"},)"
                        R"({"user_name":"No invoice"},)"
                        R"({"invoice_number":"INV-2","user_name":"Anil"}])"),
            false);
        // Two records plus five, less the one repeat, gives six. The first copy stays, so "Sanjay
        // again" does not replace "Sanjay", and the different user name does not make the record
        // new. Both "Walk-in" records stay because an empty invoice number identifies nothing.
        QCOMPARE(invoicesOf(listed), QStringList({"INV-1/Sanjay", "/Walk-in", "INV-1/Meena",
                                                  "/Walk-in", "<none>/No invoice", "INV-2/Anil"}));

        // A page without data changes nothing; a reset replaces everything.
        mergePaymentReportPage(listed, ReceivePayementReportEntity{}, false);
        QCOMPARE(listed.size(), 6);
        mergePaymentReportPage(listed, ReceivePayementReportEntity{}, true);
        // The list is emptied even though the page brought no data of its own.
        QVERIFY(listed.isEmpty());
    }

    // This reader is stricter than the two above: text is not converted to a number, and a failure
    // is reported with the path of the field.
    void reviews_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("written");
        QTest::newRow("no reviews") << QByteArray(R"({"status":1})") << "review"
                                    << "null";
        // Decimals are cut, so 4.5 gives 4 and not 5.
        QTest::newRow("rating cut")
            << QByteArray(R"({"review":[{"rating":4.5}]})") << "review[0].rating"
            << "4";
        QTest::newRow("rating null")
            << QByteArray(R"({"review":[{"rating":null}]})") << "review[0].rating"
            << "null";
        QTest::newRow("rating text fails")
            << QByteArray(R"({"review":[{"rating":"4"}]})") << "review"
            << "fail review[0].rating";
        // The field is held as text, so the number 1 becomes "1" and the flag in the next row
        // becomes "true"; the two are not brought to one form.
        QTest::newRow("replied number") << QByteArray(R"({"review":[{"replay_add_by_check":1}]})")
                                        << "review[0].replay_add_by_check"
                                        << R"("1")";
        QTest::newRow("replied flag") << QByteArray(R"({"review":[{"replay_add_by_check":true}]})")
                                      << "review[0].replay_add_by_check"
                                      << R"("true")";
        // A missing reply list stays null and does not become an empty list, so callers must check
        // for it before walking through it.
        QTest::newRow("no replies")
            << QByteArray(R"({"review":[{"id":3}]})") << "review[0].reply_list"
            << "null";
        QTest::newRow("reply") << QByteArray(
                                      R"({"review":[{"reply_list":[{"id":9,)"
                                      R"("garage_name":"Shree Auto Care","message":"Thanks!"}]}]})")
                               << "review[0].reply_list[0].garage_name"
                               << R"("Shree Auto Care")";
        // The page count must arrive as a number here; the employee and payment reports also
        // accept it as text.
        QTest::newRow("page as text fails") << QByteArray(R"({"total_page":"2"})") << "total_page"
                                            << "fail total_page";
        QTest::newRow("replies object fails")
            << QByteArray(R"({"review":[{"reply_list":{}}]})") << "review"
            << "fail review[0].reply_list";
    }

    void reviews() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, path);
        QFETCH(QString, written);
        QCOMPARE(readAt<ReviewListEntity>(answer, path), written);
    }
};

// The moc file included below holds the meta-object code for this class. It is needed because a
// class with Q_OBJECT is defined in a source file and not in a header, and it must come after the
// class definition.
VELKORA_TEST(StaffReportsTest)
#include "tst_staff_reports.moc"
