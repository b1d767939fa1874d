// The stand-in's payable and receivable reports: the seeded suppliers with what is owed to
// them, searched and narrowed by dates; a customer who owes on a job card bill listed as
// receivable with the bill as debit; bad pages and dates refused.
#include "support/test_registry.h"

#include "signed_in_standin.h"

#include "corvane/models/entity/payable_receivable_report_entity.h"
#include "standin/standin_store.h"

#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;

namespace {

corvane::PayableReceivableReportEntity report(SignedInStandin& s, const char* endpoint,
                                              JsonObject body = {}) {
    return corvane::PayableReceivableReportEntity::fromJson(
        s.client->post(QString::fromLatin1(endpoint), body));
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
        QTest::newRow("search by name") << "deccan" << -1 << 1;
        QTest::newRow("search by mobile") << "0103" << -1 << 1;
        // The seeded suppliers' last bills are 17, 24 and 60 days old.
        QTest::newRow("the last 30 days") << "" << 30 << 2;
        QTest::newRow("from today") << "" << 0 << 0;
    }
    void payableSuppliers() {
        QFETCH(QString, search);
        QFETCH(int, fromDaysAgo);
        QFETCH(int, rows);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456921"));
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
        if (rows == 3) {
            // Owed: opening plus purchases (credit) less payments (debit).
            QCOMPARE(answer.data->at(0).payableAmount->toDouble(), 14500.5);
            QCOMPARE(answer.totalPayable->toDouble(), 14500.5 + 2450.25 + 2400.0);
            QCOMPARE(answer.data->at(0).lastTransactionDate,
                     s.clock.now().date().addDays(-24).toString(Qt::ISODate));
        }
    }

    void receivableFollowsJobCardDues() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456922"));
        QCOMPARE(report(s, "receivable_report").data->size(), 0);
        auto& store = s.server.store();
        const qint64 owner = s.me;
        store.exec(QStringLiteral("INSERT INTO customers (owner_id, name, phone, created_at)"
                                  " VALUES (?, 'Ravi', '9811111111', '2024-02-01 10:00:00')"),
                   {owner});
        const qint64 customer = store.number(QStringLiteral("SELECT max(id) FROM customers"));
        store.exec(QStringLiteral(
                       "INSERT INTO job_cards (owner_id, number, customer_id, status,"
                       " final_total_paise, created_at, updated_at) VALUES (?, 1, ?, 'Delivered',"
                       " 150050, '2024-02-10 09:00:00', '2024-02-11 09:00:00')"),
                   {owner, customer});
        const qint64 card = store.number(QStringLiteral("SELECT max(id) FROM job_cards"));
        store.exec(QStringLiteral("INSERT INTO payments (job_card_id, payment_type, amount_paise)"
                                  " VALUES (?, 'Advance', 50000)"),
                   {card});
        const auto answer = report(s, "receivable_report");
        QCOMPARE(answer.data->size(), 1);
        const auto& row = answer.data->at(0);
        QCOMPARE(row.name, QStringLiteral("Ravi"));
        QCOMPARE(row.debitAmount->toDouble(), 1500.5);
        QCOMPARE(row.creditAmount->toDouble(), 500.0);
        QCOMPARE(row.receivableAmount->toDouble(), 1000.5);
        QCOMPARE(row.lastTransactionDate, QStringLiteral("2024-02-11"));
        QCOMPARE(answer.totalReceivable->toDouble(), 1000.5);
        JsonObject later;
        later["start_date"] = "2024-03-01";
        QCOMPARE(report(s, "receivable_report", later).data->size(), 0);
    }

    void refusals_data() {
        QTest::addColumn<QByteArray>("key");
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("page 0") << QByteArray("page") << QByteArray("0");
        QTest::newRow("bad date") << QByteArray("end_date") << QByteArray("31-02-2024");
    }
    void refusals() {
        QFETCH(QByteArray, key);
        QFETCH(QByteArray, value);
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456923"));
        JsonObject body;
        body[key.toStdString()] = value.toStdString();
        for (const char* endpoint : {"payable_report", "receivable_report"})
            QCOMPARE(intAt(s.client->post(QString::fromLatin1(endpoint), body), "status"), 0);
    }
};

VELKORA_TEST(StandinBalanceReportsTest)
#include "tst_standin_balance_reports.moc"
