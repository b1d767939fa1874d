// The staff reports of the stand-in over a garage's seeded job cards: the delivered cards page
// by ten with totals over every match, and narrow by search and employee; the payment report
// lists the cards that received money, each total the sum of its payments.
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

// Seeds first and signs in second, because the phone number used to sign in is read from the
// garage user in the store after seeding. That user must exist, as the row is read without a
// check.
struct ReportsGarage : SignedInStandin {
    ReportsGarage() {
        QString error;
        // A constructor cannot report a failed test, so a failed seeding ends the run at once
        // instead of leaving later checks to fail without a clear cause.
        if (!server.seedJobCards(12, &error))
            qFatal("seeding failed: %s", qPrintable(error));
        signIn(server.store()
                   .row(QStringLiteral("SELECT phone FROM users WHERE login_type = 'garage'"))
                   ->value(QStringLiteral("phone"))
                   .toString());
    }
    JsonObject report(const char* endpoint, JsonObject body) {
        return client->post(QString::fromLatin1(endpoint), body);
    }
};

} // namespace

class StandinReportsTest : public QObject {
    Q_OBJECT
private slots:
    void deliveryReportPagesAndNarrows() {
        ReportsGarage g;
        // Sets all the cards to one status, so the report covers all 12 whatever status the
        // seeding gave them.
        g.server.store().exec(QStringLiteral("UPDATE job_cards SET status = 'Delivered'"));
        QList<JsonObject> all;
        qint64 earning = 0;
        JsonObject first;
        // Twelve cards at ten a page make two pages. The count and page total must be the same on
        // both, since they cover all matches and not the page shown.
        for (int page = 1; page <= 2; ++page) {
            JsonObject body;
            body["page"] = page;
            const JsonObject answer = g.report("garage_shop_employee_delivery_report", body);
            QCOMPARE(intAt(answer, "status"), 1);
            QCOMPARE(intAt(answer, "total_page"), 2);
            QCOMPARE(textAt(answer, "total_delever_count"), u"12"_qs);
            if (page == 1)
                first = answer;
            for (const JsonObject& row : rowsOf(answer)) {
                QCOMPARE(textAt(row, "status"), u"Delivered"_qs);
                // Adding up whole paise keeps the sum exact, so it can be compared for equality
                // below.
                earning += paiseOf(row, "bill_amount");
                all.append(row);
            }
        }
        QCOMPARE(all.size(), 12);
        // The first page's total already has to include the bills on the second page.
        QCOMPARE(paiseOf(first, "total_earning"), earning);

        // The pointer refers into the first row of `all`, so that list must stay unchanged while
        // it is in use.
        const JsonObject* vehicle = all.first().if_contains("vehicle_info")
                                        ? &all.first().at("vehicle_info").as_object()
                                        : nullptr;
        QVERIFY(vehicle);
        JsonObject search;
        // The number is taken from a listed card, so at least one match is certain.
        search["search"] = vehicle->at("vehicle_number");
        const JsonObject found = g.report("garage_shop_employee_delivery_report", search);
        QVERIFY(!rowsOf(found).isEmpty());
        for (const JsonObject& row : rowsOf(found))
            QCOMPARE(textAt(row.at("vehicle_info").as_object(), "vehicle_number"),
                     textAt(*vehicle, "vehicle_number"));

        JsonObject nobody;
        // A number that fits no employee gives an empty list, while the text "x" below is no
        // number and is refused with status 0.
        nobody["employee_id"] = "999999";
        QVERIFY(rowsOf(g.report("garage_shop_employee_delivery_report", nobody)).isEmpty());
        JsonObject wrong;
        wrong["employee_id"] = "x";
        QCOMPARE(intAt(g.report("garage_shop_employee_delivery_report", wrong), "status"), 0);
    }

    void paymentReportSumsPayments() {
        ReportsGarage g;
        const JsonObject answer = g.report("receive_payment_report", JsonObject{});
        QCOMPARE(intAt(answer, "status"), 1);
        QVERIFY(!rowsOf(answer).isEmpty());
        qint64 received = 0;
        for (const JsonObject& row : rowsOf(answer)) {
            qint64 sum = 0;
            const auto& payments = row.at("payments").as_array();
            // A card without payments has no place in this report, so an empty list here is a
            // failure.
            QVERIFY(!payments.empty());
            for (const Json& payment : payments)
                sum += paiseOf(payment.as_object(), "payment_amount");
            QCOMPARE(paiseOf(row, "total_receved_amount"), sum);
            QVERIFY(!textAt(row, "invoice_number").isEmpty());
            received += sum;
        }
        // total_amount covers all pages, but `received` adds up just the page fetched, so the two
        // are comparable when there is a single page.
        if (intAt(answer, "total_page") == 1)
            QCOMPARE(paiseOf(answer, "total_amount"), received);
    }
};

VELKORA_TEST(StandinReportsTest)
#include "tst_standin_reports.moc"
