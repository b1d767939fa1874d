// The GST report and the final accounts of the stand-in, read from the books, over a sale with
// tax and the purchases and purchase return of two suppliers: the GST rows narrow by kind,
// search, dates and page, with totals, the tax by kind and the net payable (output tax less
// input tax) over every match; the final accounts carry the sale and the purchases in their
// groups, and a balance sheet whose two sides meet.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/paise.h"

#include <QTest>

#include <boost/json.hpp>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::paiseOf;
using standintest::SignedInStandin;

namespace {

struct GstFinalReportsGarage : SignedInStandin {
    GstFinalReportsGarage() {
        signInGarage(QStringLiteral("9123456781"));
        const qint64 customer = intAt(
            client->post(QStringLiteral("customer_add_update"), JsonObject{{"name", "Meera Iyer"}})
                .at("customer")
                .as_object(),
            "id");
        const auto supplier = [this](const char* name, const char* gstin) {
            return intAt(client->post(QStringLiteral("account_party_add_update"),
                                      JsonObject{{"name", name},
                                                 {"company_name", name},
                                                 {"gst_number", gstin},
                                                 {"group_name_id", "3"}}),
                         "id");
        };
        const qint64 shree = supplier("Shree Auto Spares", "24AAACS1234F1Z5");
        const qint64 patel = supplier("Patel Lubricants", "24AABCP5678K1Z2");
        // CGST and SGST of 250.50 at 18 % are 22.545 each, kept as 22.55.
        bill("sale_add", customer, "SI-7", "2024-03-10", "250.50", "22.55", "295.60");
        bill("purchase_add", shree, "PI-101", "2024-03-01", "10000.00", "900.00", "11800.00");
        bill("purchase_add", patel, "PI-102", "2024-03-05", "4500.00", "405.00", "5310.00");
        bill("debit_note_add", shree, "DN-3", "2024-03-08", "1000.00", "90.00", "1180.00");
    }
    // A bill on credit with its CGST and SGST halves.
    void bill(const char* endpoint, qint64 party, const char* number, const char* day,
              const char* taxable, const char* half, const char* total) {
        JsonObject body{{"payment_type", "Debit"}, {"party_user_id", std::to_string(party)},
                        {"invoice_type", "GST"},   {"inv_number", number},
                        {"dn_number", number},     {"inv_date", day},
                        {"dn_date", day},          {"taxable_amount", taxable},
                        {"cgst_amount", half},     {"sgst_amount", half},
                        {"total_amount", total},   {"final_total_amount", total}};
        body["items"] = platform::json::JsonArray{
            JsonObject{{"item_name", "Parts"}, {"quantity", 1.0}, {"item_type", "service"}}};
        const JsonObject answer = client->post(QString::fromLatin1(endpoint), body);
        if (intAt(answer, "status") != 1)
            qFatal("bill not saved: %s", qPrintable(standintest::textAt(answer, "message")));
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
        QTest::newRow("sales") << R"json({"page":1,"type":"sales"})json" << QStringList{"SI-7"}
                               << qint64(4510) << qint64(4510);
        QTest::newRow("purchases")
            << R"json({"page":1,"type":"purchase"})json" << QStringList{"PI-102", "PI-101"}
            << qint64(261000) << qint64(-261000);
        QTest::newRow("search") << R"json({"page":1,"type":"all","search":" shree "})json"
                                << QStringList{"DN-3", "PI-101"} << qint64(198000)
                                << qint64(-162000);
        QTest::newRow("the sale's day") << R"json({"page":1,"type":"all","start_date":"2024-03-10",
                       "end_date":"2024-03-10"})json"
                                        << QStringList{"SI-7"} << qint64(4510) << qint64(4510);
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

    void gstRowOfTheSale() {
        GstFinalReportsGarage g;
        const JsonObject answer = g.post("gst_report", R"json({"page":1,"type":"sales"})json");
        const JsonObject row = answer.at("data").as_array().at(0).as_object();
        QCOMPARE(QString::fromUtf8(row.at("entry_type").as_string().c_str()),
                 QStringLiteral("Sales Invoice"));
        QCOMPARE(paiseOf(row, "taxable_amount"), qint64(25050));
        QCOMPARE(paiseOf(row, "cgst_amount"), qint64(2255));
        QCOMPARE(paiseOf(row, "total_amount"), qint64(29560));
        QCOMPARE(QString::fromUtf8(row.at("account_name").as_string().c_str()),
                 QStringLiteral("Meera Iyer"));
        QCOMPARE(paiseOf(answer.at("summary").as_object(), "sales_gst"), qint64(4510));
        QCOMPARE(paiseOf(answer.at("summary").as_object(), "purchase_gst"), qint64(0));
        QCOMPARE(intAt(g.post("gst_report", R"json({"page":0})json"), "status"), 0);
        QCOMPARE(intAt(g.post("gst_report", R"json({"start_date":"10-03-2024"})json"), "status"),
                 0);
    }

    // The sale is the sales, the purchases less the return the purchases; the result line
    // closes each account, and the balance sheet's two sides meet.
    void finalAccountsCarryTheBills() {
        GstFinalReportsGarage g;
        const JsonObject pl = g.post("profit_loss_report", "{}");
        const JsonObject sales = groupOf(pl, "credit", "Sales Account");
        QCOMPARE(paiseOf(sales, "amount"), qint64(25050));
        QCOMPARE(paiseOf(sales.at("accounts").as_array().at(0).as_object(), "amount"),
                 qint64(25050));
        QCOMPARE(paiseOf(groupOf(pl, "debit", "Purchase Account"), "amount"), qint64(1350000));
        QCOMPARE(paiseOf(pl, "total_debit"), paiseOf(pl, "total_credit"));
        QCOMPARE(paiseOf(pl, "net_loss"), qint64(1350000 - 25050));

        const JsonObject trading = g.post("trading_report", R"json({"search":"stock"})json");
        QCOMPARE(trading.at("debit").as_array().size(), std::size_t(1));
        QCOMPARE(trading.at("credit").as_array().size(), std::size_t(1));

        const JsonObject sheet = g.post("balance_sheet_report", "{}");
        QCOMPARE(paiseOf(sheet, "total_liabilities"), paiseOf(sheet, "total_assets"));
        QCOMPARE(sheet.at("difference_found").as_bool(), false);
        // Output tax 45.10 less input tax 2,610.00 plus 180.00 returned.
        const JsonObject taxes = groupOf(sheet, "liabilities", "Duties & Taxes");
        QCOMPARE(paiseOf(taxes, "amount"), qint64(4510 - 261000 + 18000));
        QCOMPARE(paiseOf(groupOf(sheet, "liabilities", "Sundry Creditors"), "amount"),
                 qint64(1180000 + 531000 - 118000));

        // A period without the sale has no sales; one group by its id.
        const JsonObject before =
            g.post("profit_loss_report", R"json({"end_date":"2024-03-09"})json");
        QVERIFY(groupOf(before, "credit", "Sales Account").empty());
        const JsonObject one = g.post("profit_loss_report", R"json({"group_id":"8"})json");
        QCOMPARE(one.at("debit").as_array().size(), std::size_t(1));
        QCOMPARE(one.at("credit").as_array().size(), std::size_t(0));
    }
};

VELKORA_TEST(StandinGstFinalReportsTest)
#include "tst_standin_gst_final_reports.moc"
