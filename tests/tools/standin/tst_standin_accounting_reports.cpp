// The cash book, bank book and journal of the stand-in over a garage's job cards: the money a
// job card received lands in the cash book when paid in cash and in the bank book otherwise
// (never a discount), pages by ten with totals over every match, and narrows by search and
// dates inside "filter"; the journal starts with its seeded vouchers, one that does not balance,
// and narrows by the top-level search.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/paise.h"
#include "standin/standin_store.h"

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
    qint64 job = 0;
    AccountingReportsGarage() {
        QString error;
        if (!server.seedJobCards(3, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        signIn(server.store()
                   .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                   ->value(QStringLiteral("phone"))
                   .toString());
        // Only the payments and vouchers of each case count.
        server.store().exec(QStringLiteral("DELETE FROM payments"));
        if (server.store().number(
                QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'vouchers'")) > 0)
            server.store().exec(
                QStringLiteral("DELETE FROM vouchers WHERE kind IN ('cash', 'bank')"));
        job = server.store().number(QStringLiteral("SELECT min(id) FROM job_cards"));
    }
    void pay(const QString& type, const QString& by, qint64 paise, const QString& date) {
        server.store().insert(
            QStringLiteral("INSERT INTO payments (job_card_id, payment_type, payment_by,"
                           " amount_paise, payment_date) VALUES (?, ?, ?, ?, ?)"),
            {job, type, by, paise, date});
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
    void booksSplitByHowItWasPaid() {
        AccountingReportsGarage g;
        g.pay(QStringLiteral("Received Payment"), QStringLiteral("Cash"), 10025,
              QStringLiteral("2024-03-10 10:00:00"));
        g.pay(QStringLiteral("Advance Payment"), QStringLiteral("UPI"), 50000,
              QStringLiteral("2024-03-11 10:00:00"));
        g.pay(QStringLiteral("Discount"), QStringLiteral("Discount"), 700,
              QStringLiteral("2024-03-11 10:00:00"));

        const JsonObject cash = g.report("cash_report", filtered(1, nullptr, nullptr, nullptr));
        QCOMPARE(intAt(cash, "status"), 1);
        QCOMPARE(rowsOf(cash).size(), 1);
        QCOMPARE(paiseOf(rowsOf(cash).first(), "amount"), 10025);
        QCOMPARE(textAt(rowsOf(cash).first(), "payment_receipt_type"), u"Receipt"_qs);
        QCOMPARE(paiseOf(cash, "total_receipted"), 10025);
        QCOMPARE(paiseOf(cash, "total_payment"), 0);

        // A stored bank payment voucher with its cheque.
        const qint64 owner = g.server.store().number(
            QStringLiteral("SELECT id FROM users WHERE login_type = 'garage'"));
        g.server.store().insert(
            QStringLiteral("INSERT INTO vouchers (owner_id, kind, entry_number, entry_date,"
                           " payment_receipt_type, total_paise, remark, check_dd_number,"
                           " check_dd_date) VALUES (?, 'bank', 'BP-7', '2024-03-09', 'Payment',"
                           " 30000, 'Tyres', '004512', '2024-03-08')"),
            {owner});

        const JsonObject bank = g.report("bank_report", filtered(1, nullptr, nullptr, nullptr));
        QCOMPARE(rowsOf(bank).size(), 2);
        QCOMPARE(paiseOf(rowsOf(bank).first(), "amount"), 50000);
        QCOMPARE(textAt(rowsOf(bank).first().at("cash_bank_account_detail").as_object(), "name"),
                 u"UPI"_qs);
        const JsonObject voucher = rowsOf(bank).at(1);
        QCOMPARE(textAt(voucher, "voucher_number"), u"BP-7"_qs);
        QCOMPARE(textAt(voucher, "check_dd_number"), u"004512"_qs);
        QCOMPARE(paiseOf(bank, "total_receipted"), 50000);
        QCOMPARE(paiseOf(bank, "total_payment"), 30000);
        QCOMPARE(paiseOf(bank, "total_amount"), 20000);
    }

    void bookPagesAndNarrows() {
        AccountingReportsGarage g;
        for (int day = 1; day <= 12; ++day)
            g.pay(QStringLiteral("Received Payment"), QStringLiteral("Cash"), 100 * day,
                  QStringLiteral("2024-03-%1 09:00:00").arg(day, 2, 10, QLatin1Char('0')));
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

        const QString number = textAt(rowsOf(first).first(), "voucher_number");
        const QByteArray search = number.toUtf8();
        const JsonObject found =
            g.report("cash_report", filtered(1, search.constData(), nullptr, nullptr));
        QCOMPARE(rowsOf(found).size(), 1);

        JsonObject bad = filtered(1, nullptr, "soon", nullptr);
        QCOMPARE(intAt(g.report("cash_report", bad), "status"), 0);
    }

    void journalSeededAndNarrowed() {
        AccountingReportsGarage g;
        JsonObject body;
        body["page"] = 1;
        const JsonObject all = g.report("journal_report", body);
        QCOMPARE(intAt(all, "status"), 1);
        const QList<JsonObject> rows = rowsOf(all);
        QCOMPARE(rows.size(), 3);
        qint64 debit = 0;
        qint64 credit = 0;
        int mismatched = 0;
        for (const JsonObject& row : rows) {
            debit += paiseOf(row, "total_debit");
            credit += paiseOf(row, "total_credit");
            if (paiseOf(row, "total_debit") != paiseOf(row, "total_credit"))
                ++mismatched;
            QVERIFY(!row.at("items").as_array().empty());
        }
        QCOMPARE(mismatched, 1);
        QCOMPARE(paiseOf(all, "total_debit"), debit);
        QCOMPARE(paiseOf(all, "total_credit"), credit);

        body["search"] = "depreciation";
        const JsonObject found = g.report("journal_report", body);
        QCOMPARE(rowsOf(found).size(), 1);
        QCOMPARE(textAt(rowsOf(found).first(), "voucher_number"), u"JV-2"_qs);
    }
};

VELKORA_TEST(StandinAccountingReportsTest)
#include "tst_standin_accounting_reports.moc"
