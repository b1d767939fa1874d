// The stand-in's employee report over a garage's seeded job cards: one row per employee whose
// figures add up to the summary and match the employees' job cards, narrowed by employee id and
// search; a type that is no report type is refused.
#include "support/test_registry.h"

#include "answer_helpers.h"
#include "signed_in_standin.h"

#include "standin/paise.h"
#include "standin/standin_store.h"

#include <QSet>
#include <QTest>

using platform::json::Json;
using platform::json::JsonObject;
using standintest::intAt;
using standintest::paiseOf;
using standintest::rowsOf;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// Seeds twelve cards and signs in as the garage that owns them. Its phone number is read back from
// the store, so seeding has to come first and must have created a garage.
struct EmployeeReportGarage : SignedInStandin {
    EmployeeReportGarage() {
        QString error;
        if (!server.seedJobCards(12, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        signIn(server.store()
                   .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                   ->value(QStringLiteral("phone"))
                   .toString());
    }
    // Without a body the report is asked for unfiltered; the tests pass one to narrow it.
    JsonObject report(JsonObject body = {}) {
        return client->post(QStringLiteral("employee_report"), body);
    }
};

} // namespace

class StandinEmployeeReportTest : public QObject {
    Q_OBJECT
private slots:
    void rowsAddUpToTheSummary() {
        EmployeeReportGarage g;
        // Setting every card to "Delivered" makes the expected figures known: deliveries and
        // completed jobs equal the total, and pending jobs are 0.
        g.server.store().exec(QStringLiteral("UPDATE job_cards SET status = 'Delivered'"));
        const JsonObject answer = g.report();
        QCOMPARE(intAt(answer, "status"), 1);
        // The sums below add up the rows of this one answer, so they can match the summary only if
        // the report fits on a single page.
        QCOMPARE(intAt(answer, "total_page"), 1);
        const QList<JsonObject> rows = rowsOf(answer);
        // With two or more rows the summary has to be a real sum and cannot be a copy of the only
        // row.
        QVERIFY(rows.size() >= 2);
        const JsonObject& summary = answer.at("summary").as_object();
        QCOMPARE(intAt(summary, "total_employee"), rows.size());
        qint64 jobs = 0;
        // Money is added in whole paise, so the totals can be compared exactly; sums of fractions
        // in floating point could differ by a rounding error.
        qint64 commission = 0;
        qint64 collection = 0;
        for (const JsonObject& row : rows) {
            QVERIFY(!textAt(row, "employee_name").isEmpty());
            // Every card is delivered: each job is a delivery and none is pending.
            QCOMPARE(intAt(row, "delivery_count"), intAt(row, "total_jobs"));
            QCOMPARE(intAt(row, "completed_jobs"), intAt(row, "total_jobs"));
            QCOMPARE(intAt(row, "pending_jobs"), 0);
            jobs += intAt(row, "total_jobs");
            commission += paiseOf(row, "commission_amount");
            collection += paiseOf(row, "total_collection");
        }
        QVERIFY(jobs >= 12);
        // Without this check a report with no commission at all would pass, because zero rows add
        // up to a zero summary.
        QVERIFY(commission > 0);
        QCOMPARE(intAt(summary, "total_job"), jobs);
        QCOMPARE(paiseOf(summary, "total_commission"), commission);
        QCOMPARE(paiseOf(summary, "total_collection"), collection);
    }

    void narrowsByEmployeeAndSearch() {
        EmployeeReportGarage g;
        // The rows are kept in a named list because the iterator found below, and the reference
        // taken from it, point into that list.
        const QList<JsonObject> rows = rowsOf(g.report());
        // The employee who signs in has an account, so an id to be chosen by.
        const auto chosen = std::find_if(rows.begin(), rows.end(), [](const JsonObject& row) {
            return !textAt(row, "employee_id").isEmpty();
        });
        // The check stands before the dereference: with no row carrying an id, the iterator is the
        // end of the list.
        QVERIFY(chosen != rows.end());
        const JsonObject& first = *chosen;

        JsonObject one;
        one["employee_id"] = textAt(first, "employee_id").toStdString();
        const QList<JsonObject> only = rowsOf(g.report(one));
        QCOMPARE(only.size(), 1);
        QCOMPARE(textAt(only.first(), "employee_name"), textAt(first, "employee_name"));

        JsonObject search;
        // Only the first three characters are sent, so the search must match a part of the name;
        // left(3) gives the whole name if it is shorter.
        search["search"] = textAt(first, "employee_name").left(3).toStdString();
        for (const JsonObject& row : rowsOf(g.report(search)))
            QVERIFY(textAt(row, "employee_name")
                        .contains(textAt(first, "employee_name").left(3), Qt::CaseInsensitive));

        JsonObject nobody;
        nobody["employee_id"] = "999999";
        QVERIFY(rowsOf(g.report(nobody)).isEmpty());

        JsonObject typed;
        typed["type"] = "work";
        // "work" is a known type and must not drop employees, so the number of rows equals that of
        // the report without a type. "salary" is unknown and gets status 0.
        QCOMPARE(rowsOf(g.report(typed)).size(), rows.size());
        JsonObject wrong;
        wrong["type"] = "salary";
        QCOMPARE(intAt(g.report(wrong), "status"), 0);
    }
};

VELKORA_TEST(StandinEmployeeReportTest)
#include "tst_standin_employee_report.moc"
