// The stand-in's payable and receivable reports, read from the books: the suppliers the
// business owes (opening balance, purchases on credit, less what it paid), searched and
// narrowed by dates; a customer who owes on a job card bill listed as receivable with the bill
// as debit and the advance as credit; bad pages and dates refused.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "standin/standin_store.h"

#include "corvane/models/entity/payable_receivable_report_entity.h"

#include "platform/json/text_forms.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

// Reads the answer through the app's report entity, for either endpoint. Without a body the report
// is asked for with no page, search or dates.
corvane::PayableReceivableReportEntity report(SignedInStandin& s, const char* endpoint,
                                              JsonObject body = {}) {
    return corvane::PayableReceivableReportEntity::fromJson(
        s.client->post(QString::fromLatin1(endpoint), body));
}

// Three suppliers the business owes: an opening balance, a purchase on credit and a payment
// of each, days before today.
void addSuppliers(SignedInStandin& s) {
    // Amounts are kept as the text that is sent. An empty opening or paid means there is none, and
    // that step is then left out.
    struct Supplier {
        const char* name;
        const char* mobile;
        const char* opening;
        const char* bought;
        const char* paid;
        int daysAgo;
    };
    // What is owed is opening plus bought less paid: 5000 + 12000.50 - 2500 = 14500.50, then
    // 3450.25 - 1000 = 2450.25, then 1200 + 1200 = 2400. Names, mobile endings and ages are
    // matched by the rows of payableSuppliers_data, so change them together.
    const Supplier suppliers[] = {
        {"SHREE AUTO PARTS", "9000000101", "5000", "12000.50", "2500", 24},
        {"DECCAN LUBRICANTS", "9000000102", "", "3450.25", "1000", 17},
        {"KRISHNA TYRES", "9000000103", "1200", "1200", "", 60}};
    const JsonObject accounts =
        s.client->post(QStringLiteral("customer_list"), JsonObject{{"type", "cash"}, {"page", 1}});
    // Payments below are made from the first cash account listed for the garage, so the list must
    // hold at least one.
    const qint64 cash = intAt(accounts.at("data").as_array().at(0).as_object(), "id");
    for (const Supplier& supplier : suppliers) {
        JsonObject account{{"name", supplier.name},
                           {"company_name", supplier.name},
                           {"mobile_number", supplier.mobile},
                           {"group_name_id", "3"}};
        // Compares the first character with the terminator, which is how an empty C string is
        // told. The entry type goes along only with an opening balance; Cr puts it on the side of
        // what the business owes.
        if (*supplier.opening != 0) {
            account["opening_balance"] = supplier.opening;
            account["ac_entry_type"] = "Cr";
        }
        // The id from the answer ties the purchase and the payment that follow to this supplier.
        const qint64 id =
            intAt(s.client->post(QStringLiteral("account_party_add_update"), account), "id");
        const std::string day =
            s.clock.now().date().addDays(-supplier.daysAgo).toString(Qt::ISODate).toStdString();
        // No tax is added, so taxable, total and final amounts are all the same figure and the
        // report can be worked out from it directly.
        JsonObject purchase{{"payment_type", "Debit"},
                            {"party_user_id", std::to_string(id)},
                            {"invoice_type", "Without GST"},
                            {"inv_date", day},
                            {"taxable_amount", supplier.bought},
                            {"total_amount", supplier.bought},
                            {"final_total_amount", supplier.bought}};
        purchase["items"] = JsonArray{
            JsonObject{{"item_name", "Parts"}, {"quantity", 1.0}, {"item_type", "service"}}};
        // QCOMPARE returns only from this helper. The test is marked failed, but its caller still
        // goes on to ask for the report.
        QCOMPARE(intAt(s.client->post(QStringLiteral("purchase_add"), purchase), "status"), 1);
        if (*supplier.paid != 0)
            QCOMPARE(intAt(s.client->post(QStringLiteral("cash_add"),
                                          JsonObject{{"cash_bank_account_id", std::to_string(cash)},
                                                     {"payment_receipt_type", "Payment"},
                                                     {"opposite_account_id", std::to_string(id)},
                                                     {"entry_date", day},
                                                     {"amount", supplier.paid}}),
                           "status"),
                     1);
    }
}

} // namespace

class StandinBalanceReportsTest : public QObject {
    Q_OBJECT
private slots:
    void payableSuppliers_data() {
        QTest::addColumn<QString>("search");
        QTest::addColumn<int>("fromDaysAgo"); // the start date; none when negative
        QTest::addColumn<int>("rows");
        QTest::newRow("all") << "" << -1 << 3;
        // Lower case finds DECCAN LUBRICANTS, so the search ignores case.
        QTest::newRow("search by name") << "deccan" << -1 << 1;
        // Only the number 9000000103 holds these digits, which shows that the search matches
        // inside the mobile number too.
        QTest::newRow("search by mobile") << "0103" << -1 << 1;
        // The suppliers' last bills are 17, 24 and 60 days old.
        QTest::newRow("the last 30 days") << "" << 30 << 2;
        // Zero is a real start date, today, and not a missing one; the newest bill is 17 days old,
        // so nothing is left.
        QTest::newRow("from today") << "" << 0 << 0;
    }
    void payableSuppliers() {
        QFETCH(QString, search);
        QFETCH(int, fromDaysAgo);
        QFETCH(int, rows);
        SignedInStandin s;
        // A garage that owes only the three suppliers added next, so the row counts are exact.
        s.signInGarage(QStringLiteral("9123456921"));
        addSuppliers(s);
        JsonObject body;
        body["page"] = 1;
        if (!search.isEmpty())
            body["search"] = search.toStdString();
        if (fromDaysAgo >= 0)
            body["start_date"] =
                s.clock.now().date().addDays(-fromDaysAgo).toString(Qt::ISODate).toStdString();
        const auto answer = report(s, "payable_report", body);
        QCOMPARE(answer.status, 1);
        QCOMPARE(answer.data->size(), rows);
        // Amounts are checked only in the case where nothing is filtered out, as the total needs
        // all three suppliers.
        if (rows == 3) {
            // Owed: opening plus purchases (credit) less payments (debit).
            QCOMPARE(answer.data->at(0).payableAmount->toDouble(), 14500.5);
            // The three balances add up to 19350.75.
            QCOMPARE(answer.totalPayable->toDouble(), 14500.5 + 2450.25 + 2400.0);
            QCOMPARE(answer.data->at(0).lastTransactionDate,
                     s.clock.now().date().addDays(-24).toString(Qt::ISODate));
        }
    }

    void receivableFollowsJobCardDues() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456922"));
        // Nothing is receivable at the start, so the row found later can only come from the job
        // card.
        QCOMPARE(report(s, "receivable_report").data->size(), 0);
        const qint64 customer =
            intAt(s.client
                      ->post(QStringLiteral("customer_add_update"),
                             JsonObject{{"name", "Ravi"}, {"mobile_number", "9811111111"}})
                      .at("customer")
                      .as_object(),
                  "id");
        const JsonObject accounts = s.client->post(QStringLiteral("customer_list"),
                                                   JsonObject{{"type", "cash"}, {"page", 1}});
        const qint64 cash = intAt(accounts.at("data").as_array().at(0).as_object(), "id");
        // The answer is not used. The call stands before the store is read for this garage's
        // services, so keep the order.
        s.client->post(QStringLiteral("service_list"), JsonObject{{"page", 1}});
        // The lowest id gives the same service on each run; which one it is does not matter, as
        // the price is set in the line.
        const qint64 service = s.server.store().number(
            QStringLiteral("SELECT min(id) FROM catalogue WHERE kind = 'service' AND owner_id = ?"),
            {s.me});
        const JsonObject line{{"service_id", std::to_string(service)},
                              {"price", 1500.5},
                              {"quantity", "1"},
                              {"taxable_amount", 1500.5},
                              {"total_amount", 1500.5}};
        // Job cards are posted as form fields, so the service lines travel as JSON text inside one
        // of them. The advance of 500 goes to the cash account chosen above.
        const JsonObject created =
            s.client->multipart(QStringLiteral("garage_shop_jobcard_create"),
                                {{QStringLiteral("customer_id"), QString::number(customer)},
                                 {QStringLiteral("jobsheet_service"),
                                  platform::json::compactJson(Json(JsonArray{line}))},
                                 {QStringLiteral("final_total_amount"), QStringLiteral("1500.50")},
                                 {QStringLiteral("payment_amount"), QStringLiteral("500")},
                                 {QStringLiteral("account_id"), QString::number(cash)}});
        QCOMPARE(intAt(created, "status"), 1);
        const auto answer = report(s, "receivable_report");
        QCOMPARE(answer.data->size(), 1);
        const auto& row = answer.data->at(0);
        QCOMPARE(row.name, QStringLiteral("Ravi"));
        QCOMPARE(row.debitAmount->toDouble(), 1500.5);
        QCOMPARE(row.creditAmount->toDouble(), 500.0);
        // The bill of 1500.50 less the advance of 500 leaves 1000.50, and as the only row it is
        // the total as well.
        QCOMPARE(row.receivableAmount->toDouble(), 1000.5);
        QCOMPARE(row.lastTransactionDate, s.clock.now().date().toString(Qt::ISODate));
        QCOMPARE(answer.totalReceivable->toDouble(), 1000.5);
        JsonObject later;
        // The bill is dated today, so a range that starts tomorrow leaves it out.
        later["start_date"] = s.clock.now().date().addDays(1).toString(Qt::ISODate).toStdString();
        QCOMPARE(report(s, "receivable_report", later).data->size(), 0);
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        // Pages count from 1, so zero is the nearest value outside the range.
        QTest::newRow("page 0") << QByteArray("page") << QByteArray("0");
        // Refused on two grounds at once: the day comes first, unlike the ISO dates used
        // elsewhere, and February has no 31st.
        QTest::newRow("bad date") << QByteArray("end_date") << QByteArray("31-02-2024");
    }
    void refusals() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456923"));
        JsonObject body;
        body[key.toStdString()] = value.toStdString();
        // Both reports must refuse the same input; a failure on the first ends the test before the
        // second is asked.
        for (const char* endpoint : {"payable_report", "receivable_report"})
            QCOMPARE(intAt(s.client->post(QString::fromLatin1(endpoint), body), "status"), 0);
    }
};

VELKORA_TEST(StandinBalanceReportsTest)
#include "tst_standin_balance_reports.moc"
