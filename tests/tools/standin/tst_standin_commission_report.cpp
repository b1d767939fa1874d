// The stand-in's commission report over a garage's seeded job cards: the rows and the employees'
// figures add up to the totals in exact paise, page by ten, and narrow by employee (a card
// counts when the employee works on it), search and dates.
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
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

struct CommissionReportGarage : SignedInStandin {
    // Seeding comes first because the phone to sign in with is read from the garage user it
    // creates. A failed seeding ends the whole run: a QVERIFY would only leave the constructor,
    // and the test would go on without its data.
    CommissionReportGarage() {
        QString error;
        if (!server.seedJobCards(12, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        signIn(server.store()
                   .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                   ->value(QStringLiteral("phone"))
                   .toString());
    }
    JsonObject report(JsonObject body = {}) {
        return client->post(QStringLiteral("garage_shop_employee_commission_report"), body);
    }
};

// Copies the rows in their order, so the list stays valid after the answer it was read from is
// gone.
QList<JsonObject> listOf(const JsonObject& answer, const char* key) {
    QList<JsonObject> out;
    for (const Json& row : answer.at(key).as_array())
        out.append(row.as_object());
    return out;
}

} // namespace

class StandinCommissionReportTest : public QObject {
    Q_OBJECT
private slots:
    void totalsAddUp() {
        CommissionReportGarage g;
        qint64 billed = 0;
        qint64 commission = 0;
        int rows = 0;
        JsonObject first;
        // The 12 seeded cards fill a page of ten and a second one of two, so two requests read
        // every row.
        for (int page = 1; page <= 2; ++page) {
            JsonObject body;
            body["page"] = page;
            const JsonObject answer = g.report(body);
            QCOMPARE(intAt(answer, "status"), 1);
            QCOMPARE(intAt(answer, "total_page"), 2);
            if (page == 1)
                first = answer;
            // The rows are summed over both pages, while the totals compared below come from the
            // first answer alone. They must therefore cover the whole report and not just the page
            // they arrive with.
            for (const JsonObject& row : listOf(answer, "data")) {
                billed += paiseOf(row, "bill_amount");
                commission += paiseOf(row, "total_commission");
                QVERIFY(row.contains("jobsheet_service"));
                ++rows;
            }
        }
        QCOMPARE(rows, 12);
        QCOMPARE(intAt(first, "total_jobsheet"), 12);
        QCOMPARE(paiseOf(first, "total_amount"), billed);
        QCOMPARE(paiseOf(first, "total_commission"), commission);
        // Without this, a report with zero commission everywhere would still add up.
        QVERIFY(commission > 0);
        qint64 perEmployee = 0;
        const QList<JsonObject> employees = listOf(first, "employeeWiseCount");
        QVERIFY(!employees.isEmpty());
        for (const JsonObject& employee : employees) {
            QVERIFY(intAt(employee, "employee_id") > 0);
            QVERIFY(!textAt(employee, "employee_name").isEmpty());
            perEmployee += paiseOf(employee, "total_commission");
        }
        // Equal sums mean that commission on a card with several employees is split among them,
        // not counted in full for each.
        QCOMPARE(perEmployee, commission);
    }

    void narrowsToOneEmployee() {
        CommissionReportGarage g;
        const JsonObject all = g.report();
        // Whoever is listed first will do: the narrowed report is compared with that employee's
        // own line.
        const JsonObject employee = listOf(all, "employeeWiseCount").first();
        const qint64 id = intAt(employee, "employee_id");
        JsonObject body;
        body["employee_id"] = QString::number(id).toStdString();
        const JsonObject one = g.report(body);
        QCOMPARE(intAt(one, "total_jobsheet"), intAt(employee, "jobsheet_count"));
        // The total is this employee's share only, even if others also earn commission on the same
        // cards.
        QCOMPARE(paiseOf(one, "total_commission"), paiseOf(employee, "total_commission"));
        const QList<JsonObject> listed = listOf(one, "employeeWiseCount");
        QCOMPARE(listed.size(), 1);
        QCOMPARE(intAt(listed.first(), "employee_id"), id);

        // A well-formed id that matches nobody gives an empty report, whereas an id that isn't a
        // number, further down, is refused with status 0.
        JsonObject nobody;
        nobody["employee_id"] = "999999";
        QCOMPARE(intAt(g.report(nobody), "total_jobsheet"), 0);
        JsonObject wrong;
        wrong["employee_id"] = "x";
        QCOMPARE(intAt(g.report(wrong), "status"), 0);
        JsonObject future;
        // A start date works without an end date. No seeded card is that late, so none is counted.
        future["start_date"] = "2999-01-01";
        QCOMPARE(intAt(g.report(future), "total_jobsheet"), 0);
    }
};

VELKORA_TEST(StandinCommissionReportTest)
#include "tst_standin_commission_report.moc"
