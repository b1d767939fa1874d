// The cash book, bank book and journal of the stand-in, read from the books: a voucher that
// posted to the cash account lands in the cash book, one that posted to a bank account in the
// bank book, as a receipt or a payment; the books page by ten with totals over every match and
// narrow by search and dates inside "filter"; the journal lists the journals saved, each
// balanced, and narrows by the top-level search.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/paise.h"

#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::paiseOf;
using standintest::rowsOf;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

struct AccountingReportsGarage : SignedInStandin {
    qint64 customer = 0;
    qint64 cash = 0;
    qint64 bank = 0;
    AccountingReportsGarage() {
        signInGarage(QStringLiteral("9123456771"));
        customer = intAt(
            client->post(QStringLiteral("customer_add_update"), JsonObject{{"name", "Meera Iyer"}})
                .at("customer")
                .as_object(),
            "id");
        const JsonObject accounts = client->post(QStringLiteral("customer_list"),
                                                 JsonObject{{"type", "cash"}, {"page", 1}});
        cash = intAt(accounts.at("data").as_array().at(0).as_object(), "id");
        bank = intAt(client->post(QStringLiteral("account_party_add_update"),
                                  JsonObject{{"name", "HDFC Current"},
                                             {"bank_name", "HDFC Bank"},
                                             {"ifsc_code", "HDFC0000123"},
                                             {"bank_account_number", "5010001"}}),
                     "id");
    }
    // A cash or bank voucher against the customer: its answer.
    JsonObject voucher(bool inBank, const char* type, const QString& amount, const QString& day,
                       const QString& number, JsonObject more = {}) {
        JsonObject body{{"cash_bank_account_id", std::to_string(inBank ? bank : cash)},
                        {"payment_receipt_type", type},
                        {"opposite_account_id", std::to_string(customer)},
                        {"entry_date", day.toStdString()},
                        {"voucher_number_manual", number.toStdString()},
                        {"amount", amount.toStdString()}};
        for (const auto& entry : more)
            body[entry.key()] = entry.value();
        return client->post(inBank ? QStringLiteral("bank_add") : QStringLiteral("cash_add"), body);
    }
    JsonObject report(const char* endpoint, JsonObject body) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
};

JsonObject filtered(qint64 page, const char* search, const char* start, const char* end) {
    JsonObject body;
    body["page"] = page;
    JsonObject filter;
    if (search)
        filter["search"] = search;
    if (start)
        filter["start_date"] = start;
    if (end)
        filter["end_date"] = end;
    if (!filter.empty())
        body["filter"] = filter;
    return body;
}

} // namespace

class StandinAccountingReportsTest : public QObject {
    Q_OBJECT
private slots:
    void booksSplitByTheAccountPostedTo() {
        AccountingReportsGarage g;
        QCOMPARE(intAt(g.voucher(false, "Receipt", u"100.25"_qs, u"2024-03-10"_qs, u"CR-1"_qs),
                       "status"),
                 1);
        QCOMPARE(
            intAt(g.voucher(true, "Receipt", u"500"_qs, u"2024-03-11"_qs, u"BR-1"_qs), "status"),
            1);
        QCOMPARE(intAt(g.voucher(true, "Payment", u"300"_qs, u"2024-03-09"_qs, u"BP-7"_qs,
                                 JsonObject{{"remark", "Tyres"},
                                            {"check_dd_number", "004512"},
                                            {"check_dd_date", "2024-03-08"}}),
                       "status"),
                 1);

        const JsonObject cash = g.report("cash_report", filtered(1, nullptr, nullptr, nullptr));
        QCOMPARE(intAt(cash, "status"), 1);
        QCOMPARE(rowsOf(cash).size(), 1);
        QCOMPARE(paiseOf(rowsOf(cash).first(), "amount"), 10025);
        QCOMPARE(textAt(rowsOf(cash).first(), "payment_receipt_type"), u"Receipt"_qs);
        QCOMPARE(textAt(rowsOf(cash).first().at("opposite_account_detail").as_object(), "name"),
                 u"Meera Iyer"_qs);
        QCOMPARE(paiseOf(cash, "total_receipted"), 10025);
        QCOMPARE(paiseOf(cash, "total_payment"), 0);

        const JsonObject bank = g.report("bank_report", filtered(1, nullptr, nullptr, nullptr));
        QCOMPARE(rowsOf(bank).size(), 2);
        QCOMPARE(paiseOf(rowsOf(bank).first(), "amount"), 50000);
        QCOMPARE(textAt(rowsOf(bank).first().at("cash_bank_account_detail").as_object(), "name"),
                 u"HDFC Current"_qs);
        const JsonObject voucher = rowsOf(bank).at(1);
        QCOMPARE(textAt(voucher, "voucher_number"), u"BP-7"_qs);
        QCOMPARE(textAt(voucher, "payment_receipt_type"), u"Payment"_qs);
        QCOMPARE(textAt(voucher, "remark"), u"Tyres"_qs);
        QCOMPARE(textAt(voucher, "check_dd_number"), u"004512"_qs);
        QCOMPARE(paiseOf(bank, "total_receipted"), 50000);
        QCOMPARE(paiseOf(bank, "total_payment"), 30000);
        QCOMPARE(paiseOf(bank, "total_amount"), 20000);
    }

    void bookPagesAndNarrows() {
        AccountingReportsGarage g;
        for (int day = 1; day <= 12; ++day)
            g.voucher(false, "Receipt", QString::number(day),
                      QStringLiteral("2024-03-%1").arg(day, 2, 10, QLatin1Char('0')),
                      u"CR-%1"_qs.arg(day));
        const JsonObject first = g.report("cash_report", filtered(1, nullptr, nullptr, nullptr));
        QCOMPARE(intAt(first, "total_page"), 2);
        QCOMPARE(rowsOf(first).size(), 10);
        QCOMPARE(textAt(rowsOf(first).first(), "voucher_date"), u"2024-03-12"_qs);
        QCOMPARE(paiseOf(first, "total_receipted"), 7800);
        QCOMPARE(rowsOf(g.report("cash_report", filtered(2, nullptr, nullptr, nullptr))).size(), 2);

        const JsonObject range =
            g.report("cash_report", filtered(1, nullptr, "2024-03-03", "2024-03-05"));
        QCOMPARE(rowsOf(range).size(), 3);
        QCOMPARE(paiseOf(range, "total_receipted"), 1200);
        // What the book held before the period.
        QCOMPARE(paiseOf(range, "total_opening"), 300);

        const JsonObject found = g.report("cash_report", filtered(1, "CR-12", nullptr, nullptr));
        QCOMPARE(rowsOf(found).size(), 1);

        JsonObject bad = filtered(1, nullptr, "soon", nullptr);
        QCOMPARE(intAt(g.report("cash_report", bad), "status"), 0);
    }

    void journalListsTheSavedJournals() {
        AccountingReportsGarage g;
        const auto journal = [&g](const char* number, const char* remark, double amount) {
            const auto line = [&g, amount](const char* side, qint64 account) {
                const bool debit = QLatin1String(side) == QLatin1String("debit");
                return Json(JsonObject{{"party_user_id", account},
                                       {"entry_type", side},
                                       {"debit_amount", debit ? amount : 0.0},
                                       {"credit_amount", debit ? 0.0 : amount}});
            };
            return g.client->post(
                QStringLiteral("journal_add"),
                JsonObject{{"voucher_type", "Journal Entry"},
                           {"voucher_date", "2024-03-05"},
                           {"voucher_number", number},
                           {"remark", remark},
                           {"items", platform::json::JsonArray{line("debit", g.customer),
                                                               line("credit", g.cash)}}});
        };
        QCOMPARE(intAt(journal("JV-1", "Workshop rent for the month", 12000), "status"), 1);
        QCOMPARE(intAt(journal("JV-2", "Depreciation of the wheel balancer", 4500.5), "status"), 1);
        QCOMPARE(intAt(journal("JV-3", "Salary provision", 36000), "status"), 1);
        JsonObject body;
        body["page"] = 1;
        const JsonObject all = g.report("journal_report", body);
        QCOMPARE(intAt(all, "status"), 1);
        const QList<JsonObject> rows = rowsOf(all);
        QCOMPARE(rows.size(), 3);
        qint64 debit = 0;
        qint64 credit = 0;
        for (const JsonObject& row : rows) {
            debit += paiseOf(row, "total_debit");
            credit += paiseOf(row, "total_credit");
            QCOMPARE(paiseOf(row, "total_debit"), paiseOf(row, "total_credit"));
            QCOMPARE(row.at("items").as_array().size(), std::size_t(2));
        }
        QCOMPARE(paiseOf(all, "total_debit"), debit);
        QCOMPARE(paiseOf(all, "total_credit"), credit);
        QCOMPARE(debit, 5250050);

        body["search"] = "depreciation";
        const JsonObject found = g.report("journal_report", body);
        QCOMPARE(rowsOf(found).size(), 1);
        QCOMPARE(textAt(rowsOf(found).first(), "voucher_number"), u"JV-2"_qs);
        const JsonObject& line = rowsOf(found).first().at("items").as_array().at(0).as_object();
        QCOMPARE(textAt(line, "account_name"), u"Meera Iyer"_qs);
    }
};

VELKORA_TEST(StandinAccountingReportsTest)
#include "tst_standin_accounting_reports.moc"
