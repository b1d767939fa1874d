// The GST report and the final accounts of the stand-in over one job card with tax (a service
// and a part) and the seeded purchases: the GST rows narrow by kind, search, dates and page,
// with totals, the tax by kind and the net payable over every match; the final accounts carry
// the job card's income, the seeded groups and a zero-balance group, and a balance sheet whose
// two sides meet.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/paise.h"
#include "standin/standin_store.h"

#include <QTest>

#include <boost/json.hpp>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::paiseOf;
using standintest::SignedInStandin;

namespace {

struct GstFinalReportsGarage : SignedInStandin {
    qint64 owner = 0;
    GstFinalReportsGarage() {
        QString error;
        if (!server.seedJobCards(1, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        const QString phone =
            server.store()
                .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                ->value(QStringLiteral("phone"))
                .toString();
        owner = server.store().number(
            QStringLiteral("SELECT id FROM users WHERE login_type = 'garage' LIMIT 1"));
        signIn(phone);
        server.store().exec(QStringLiteral("DELETE FROM job_cards"));
        // CGST and SGST of 150.50 at 18 % are 13.545 each, kept as 13.55.
        server.store().insert(
            QStringLiteral("INSERT INTO job_cards (owner_id, number, status, services, products,"
                           " created_at, updated_at) VALUES (?, 7, 'Completed', ?, ?, ?, ?)"),
            {owner, QStringLiteral(R"json([{"taxable_amount":15050,"cgst_amount":1355,
                "sgst_amount":1355,"igst_amount":0,"total_amount":17760}])json"),
             QStringLiteral(R"json([{"taxable_amount":10000,"cgst_amount":900,
                "sgst_amount":900,"igst_amount":0,"total_amount":11800}])json"),
             QStringLiteral("2024-03-10 10:00:00"), QStringLiteral("2024-03-10 10:00:00")});
    }
    JsonObject post(const char* endpoint, const char* body) {
        return client->post(QString::fromLatin1(endpoint), boost::json::parse(body).as_object());
    }
};

QStringList numbersOf(const JsonObject& answer) {
    QStringList out;
    for (const Json& row : answer.at("data").as_array())
        out.append(QString::fromUtf8(row.at("invoice_number").as_string().c_str()));
    return out;
}

// The group named `name` of the answer's list `side`.
JsonObject groupOf(const JsonObject& answer, const char* side, const char* name) {
    for (const Json& group : answer.at(side).as_array())
        if (group.at("group_name").as_string() == name)
            return group.as_object();
    return {};
}

} // namespace

class StandinGstFinalReportsTest : public QObject {
    Q_OBJECT
private slots:
    // Each kind and narrowing, with the totals and the net payable of what matched.
    void gstReportNarrows_data() {
        QTest::addColumn<QString>("body");
        QTest::addColumn<QStringList>("numbers");
        QTest::addColumn<qint64>("gst");
        QTest::addColumn<qint64>("net");
        QTest::newRow("sales") << R"json({"page":1,"type":"sales"})json" << QStringList{"JC-7"}
                               << qint64(4510) << qint64(4510);
        QTest::newRow("purchases")
            << R"json({"page":1,"type":"purchase"})json" << QStringList{"PI-102", "PI-101"}
            << qint64(261000) << qint64(-261000);
        QTest::newRow("search") << R"json({"page":1,"type":"all","search":" shree "})json"
                                << QStringList{"DN-3", "PI-101"} << qint64(198000)
                                << qint64(-162000);
        QTest::newRow("the job card's day")
            << R"json({"page":1,"type":"all","start_date":"2024-03-10",
                       "end_date":"2024-03-10"})json"
            << QStringList{"JC-7"} << qint64(4510) << qint64(4510);
        QTest::newRow("unknown kind")
            << R"json({"page":1,"type":"credit"})json" << QStringList{} << qint64(0) << qint64(0);
        QTest::newRow("page 2") << R"json({"page":2,"type":"sales"})json" << QStringList{}
                                << qint64(4510) << qint64(4510);
    }
    void gstReportNarrows() {
        QFETCH(QString, body);
        QFETCH(QStringList, numbers);
        QFETCH(qint64, gst);
        QFETCH(qint64, net);
        GstFinalReportsGarage g;
        const QByteArray text = body.toUtf8();
        const JsonObject answer = g.post("gst_report", text.constData());
        QCOMPARE(intAt(answer, "status"), 1);
        QCOMPARE(numbersOf(answer), numbers);
        QCOMPARE(paiseOf(answer, "total_gst"), gst);
        QCOMPARE(paiseOf(answer, "net_gst_payable"), net);
        QCOMPARE(intAt(answer, "total_page"), 1);
    }

    void gstRowOfTheJobCard() {
        GstFinalReportsGarage g;
        const JsonObject answer = g.post("gst_report", R"json({"page":1,"type":"sales"})json");
        const JsonObject row = answer.at("data").as_array().at(0).as_object();
        QCOMPARE(QString::fromUtf8(row.at("entry_type").as_string().c_str()),
                 QStringLiteral("Sales Invoice"));
        QCOMPARE(paiseOf(row, "taxable_amount"), qint64(25050));
        QCOMPARE(paiseOf(row, "cgst_amount"), qint64(2255));
        QCOMPARE(paiseOf(row, "total_amount"), qint64(29560));
        QCOMPARE(paiseOf(answer.at("summary").as_object(), "sales_gst"), qint64(4510));
        QCOMPARE(paiseOf(answer.at("summary").as_object(), "purchase_gst"), qint64(0));
        QCOMPARE(intAt(g.post("gst_report", R"json({"page":0})json"), "status"), 0);
        QCOMPARE(intAt(g.post("gst_report", R"json({"start_date":"10-03-2024"})json"), "status"),
                 0);
    }

    // The job card's services and parts are the sales; the result line closes each account.
    void finalAccountsCarryTheJobCard() {
        GstFinalReportsGarage g;
        const JsonObject pl = g.post("profit_loss_report", "{}");
        const JsonObject sales = groupOf(pl, "credit", "Sales Accounts");
        QCOMPARE(paiseOf(sales, "amount"), qint64(25050));
        QCOMPARE(paiseOf(sales.at("accounts").as_array().at(0).as_object(), "amount"),
                 qint64(15050));
        QCOMPARE(paiseOf(pl, "total_debit"), paiseOf(pl, "total_credit"));
        QVERIFY(pl.contains("net_profit") || pl.contains("net_loss"));
        QCOMPARE(paiseOf(groupOf(pl, "debit", "Bank Charges"), "amount"), qint64(0));

        const JsonObject trading = g.post("trading_report", R"json({"search":"stock"})json");
        QCOMPARE(trading.at("debit").as_array().size(), std::size_t(1));
        QCOMPARE(trading.at("credit").as_array().size(), std::size_t(1));

        const JsonObject sheet = g.post("balance_sheet_report", "{}");
        QCOMPARE(paiseOf(sheet, "total_liabilities"), paiseOf(sheet, "total_assets"));
        QCOMPARE(sheet.at("difference_found").as_bool(), false);
        const JsonObject taxes = groupOf(sheet, "liabilities", "Duties & Taxes");
        QCOMPARE(paiseOf(taxes, "amount"), qint64(4510));
        QCOMPARE(paiseOf(groupOf(sheet, "liabilities", "Loans"), "amount"), qint64(0));

        // A period without the job card has no sales; one group by its id.
        const JsonObject before =
            g.post("profit_loss_report", R"json({"end_date":"2024-03-09"})json");
        QCOMPARE(paiseOf(groupOf(before, "credit", "Sales Accounts"), "amount"), qint64(0));
        const JsonObject one = g.post("profit_loss_report", R"json({"group_id":"102"})json");
        QCOMPARE(one.at("debit").as_array().size(), std::size_t(1));
        QCOMPARE(one.at("credit").as_array().size(), std::size_t(0));
    }
};

VELKORA_TEST(StandinGstFinalReportsTest)
#include "tst_standin_gst_final_reports.moc"
