// The demo salesman: seeded at every start (once), signed in to his shell, and his business
// lists paged and searched.
#include "support/test_registry.h"

#include "signed_in_standin.h"
#include "standin_client.h"

#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QTemporaryDir>
#include <QTest>

using platform::json::JsonObject;
using standintest::intAt;
using standintest::SignedInStandin;
using standintest::textAt;

namespace {

// `restartKeepsOneSalesman` spells this number out again in the console line it expects, so the
// two have to change together.
const QString kSalesmanPhone = QStringLiteral("9000000003");

QList<qint64> garageIdsOf(const JsonObject& answer) {
    QList<qint64> ids;
    for (const auto& row : answer.at("garage").as_array())
        ids.append(intAt(row.as_object(), "id"));
    return ids;
}

// Keeps the rows' order and repeats, so comparing the result with a one-name list proves that
// exactly one row came back.
QStringList garageNamesOf(const JsonObject& answer) {
    QStringList names;
    for (const auto& row : answer.at("garage").as_array())
        names.append(textAt(row.as_object(), "business_name"));
    return names;
}

// Leaves the `search` key out when the text is empty instead of sending an empty one.
JsonObject page(int number, const QString& search = {}) {
    JsonObject body;
    body["page"] = number;
    if (!search.isEmpty())
        body["search"] = platform::json::toJsonString(search);
    return body;
}

} // namespace

class StandinSalesmanTest : public QObject {
    Q_OBJECT
private slots:
    // Phone verification of the salesman answers his role and step 4 (his shell opens).
    void salesmanSignsInAtStepFour() {
        // Goes through the steps by hand, because the test needs the answer of `verifyphone`
        // itself. `body` keeps the phone and country code from `step1`, and `lastCode` is read
        // after that call, once the code has been sent.
        SignedInStandin s;
        JsonObject body;
        body["phoneno"] = platform::json::toJsonString(kSalesmanPhone);
        body["countryCode"] = "+91";
        s.client->post(QStringLiteral("step1"), body);
        body["otp"] = platform::json::toJsonString(s.lastCode);
        const JsonObject verified = s.client->post(QStringLiteral("verifyphone"), body);
        QCOMPARE(textAt(verified, "login_type"), QStringLiteral("salesman"));
        QCOMPARE(textAt(verified, "register_step"), QStringLiteral("4"));
        // The token has to be set before the next two calls, whose empty bodies say nothing about
        // who is asking.
        s.client->token = textAt(verified.at("user_data").as_object(), "userToken");
        QCOMPARE(textAt(s.client->post(QStringLiteral("user_registration_step"), {}),
                        "registration_step"),
                 QStringLiteral("4"));
        QCOMPARE(textAt(s.client->post(QStringLiteral("user_login_type"), {}), "login_type"),
                 QStringLiteral("salesman"));
    }

    // A stand-in started again on the same database keeps one salesman and his businesses.
    void restartKeepsOneSalesman() {
        // The folder lives outside the loop: the first server is destroyed at the end of its pass,
        // and the second opens the database file it left behind.
        QTemporaryDir folder;
        const QString database = folder.filePath(QStringLiteral("standin.sqlite"));
        qint64 businesses = 0;
        platform::async::FakeClock clock{standintest::standinStart()};
        for (int run = 0; run < 2; ++run) {
            standin::StandinServer server({.databasePath = database,
                                           .filesFolder = {},
                                           .printConsole = false,
                                           .clock = &clock});
            QStringList lines;
            // Connected before `start`, because the sign-in line checked below is printed while
            // the server starts.
            QObject::connect(&server, &standin::StandinServer::consoleLine,
                             [&lines](const QString& line) { lines.append(line); });
            QString error;
            QVERIFY2(server.start(0, &error), qPrintable(error));
            QCOMPARE(
                server.store().number(QStringLiteral("SELECT count(*) FROM users WHERE phone = ?"),
                                      {kSalesmanPhone}),
                1);
            const qint64 count =
                server.store().number(QStringLiteral("SELECT count(*) FROM salesman_businesses"));
            QVERIFY(count >= 20);
            // The first pass records the number of businesses and the second must find the same
            // number, so seeding them again would fail here.
            if (run == 1)
                QCOMPARE(count, businesses);
            businesses = count;
            // Expected on both passes, so the line is printed also when the salesman is already in
            // the database.
            QVERIFY(lines.contains(QStringLiteral("==> Salesman sign-in: +91 9000000003")));
        }
    }

    // My List pages ten at a time; page 2 follows page 1 and an empty page ends it.
    void myListPages() {
        SignedInStandin s;
        s.signIn(kSalesmanPhone);
        const JsonObject first = s.client->post(QStringLiteral("garage_shop_add_list"), page(1));
        const QList<qint64> firstIds = garageIdsOf(first);
        QVERIFY(firstIds.size() >= 6);
        QVERIFY(firstIds.size() <= 10);
        const JsonObject second = s.client->post(QStringLiteral("garage_shop_add_list"), page(2));
        // An empty second page passes too: what is checked is that no business of page 1 comes
        // again.
        for (qint64 id : garageIdsOf(second))
            QVERIFY(!firstIds.contains(id));
        const JsonObject leads =
            s.client->post(QStringLiteral("garage_shop_with_out_otp_list"), page(1));
        QVERIFY(garageIdsOf(leads).size() >= 3);
        const JsonObject followUps =
            s.client->post(QStringLiteral("garage_shop_follow_up_list"), page(1));
        QVERIFY(!garageIdsOf(followUps).isEmpty());
        for (const auto& row : followUps.at("garage").as_array())
            QVERIFY(row.as_object().contains("last_followup"));
    }

    // Near me lists every business nearest first, the garage users too; a search narrows it.
    void searchNarrowsNearMe() {
        SignedInStandin s;
        s.signInGarage(QStringLiteral("9123456790"));
        // Sets the business name straight in the users row, which is enough for the last search to
        // find the garage by it.
        s.server.store().exec(QStringLiteral("UPDATE users SET business_name = 'Ravi Garage'"
                                             " WHERE id = ?"),
                              {s.me});
        JsonObject body = page(1);
        body["latitude"] = "23.0225";
        body["longitude"] = "72.5714";
        const JsonObject all = s.client->post(QStringLiteral("garage_shop_nearby_list"), body);
        QCOMPARE(garageIdsOf(all).size(), 10);
        // Starts below zero so that the first row passes even at distance 0. Equal neighbours pass
        // as well: distances 0, 2, 2, 5 would be accepted, while 0, 5, 2 would not.
        double last = -1;
        for (const auto& row : all.at("garage").as_array()) {
            const double distance = row.as_object().at("distance").to_number<double>();
            QVERIFY(distance >= last);
            last = distance;
            QVERIFY(textAt(row.as_object(), "distance_km").endsWith(QStringLiteral(" km")));
        }
        // Sends no coordinates and writes the name in lower case, so the search has to work
        // without a position and match "Krishna Motors" regardless of case.
        JsonObject searched = page(1, QStringLiteral("krishna"));
        const JsonObject narrowed =
            s.client->post(QStringLiteral("garage_shop_nearby_list"), searched);
        QCOMPARE(garageNamesOf(narrowed), QStringList{QStringLiteral("Krishna Motors")});
        // By the partner's phone, and the signed-up garage is listed with itself as partner.
        QCOMPARE(garageNamesOf(s.client->post(QStringLiteral("garage_shop_nearby_list"),
                                              page(1, QStringLiteral("9811000006")))),
                 QStringList{QStringLiteral("Patel Appliance Point")});
        const JsonObject own = s.client->post(QStringLiteral("garage_shop_nearby_list"),
                                              page(1, QStringLiteral("Ravi Garage")));
        QCOMPARE(garageNamesOf(own), QStringList{QStringLiteral("Ravi Garage")});
        QCOMPARE(intAt(own.at("garage")
                           .as_array()
                           .at(0)
                           .as_object()
                           .at("partner")
                           .as_array()
                           .at(0)
                           .as_object(),
                       "id"),
                 s.me);
    }

    // The counts follow the sent dates; commissions keep their paise.
    void registerReportFollowsTheDates() {
        SignedInStandin s;
        s.signIn(kSalesmanPhone);
        // With no dates in the body all the registrations count. The total is summed over the
        // categories, so it does not depend on how the seven are split among them.
        JsonObject allTime;
        const JsonObject all = s.client->post(QStringLiteral("salesman_register_report"), allTime);
        qint64 total = 0;
        for (const auto& row : all.at("category").as_array())
            total += intAt(row.as_object(), "count");
        QCOMPARE(total, 7);
        const auto& garage = all.at("category").as_array().at(0).as_object();
        QCOMPARE(textAt(garage, "name"), QStringLiteral("Garage"));
        // A quarter is exact in binary, so 401.25 can be compared directly, while a price cut to
        // whole rupees would give 401 and fail.
        QCOMPARE(garage.at("com_price").to_number<double>(), 401.25);
        QVERIFY(!all.at("call_status").as_array().empty());

        JsonObject recent;
        // Taken from the test's clock and not from the system, so the result does not change with
        // the day the test runs. Six days back plus today makes seven days: if today is the 10th,
        // the report is asked for the 4th to the 10th, and 2 of the 7 registrations must fall in
        // it.
        const QDate today = s.clock.now().date();
        recent["start_date"] =
            platform::json::toJsonString(today.addDays(-6).toString(QStringLiteral("yyyy-MM-dd")));
        recent["end_date"] =
            platform::json::toJsonString(today.toString(QStringLiteral("yyyy-MM-dd")));
        const JsonObject week = s.client->post(QStringLiteral("salesman_register_report"), recent);
        qint64 weekTotal = 0;
        for (const auto& row : week.at("category").as_array())
            weekTotal += intAt(row.as_object(), "count");
        QCOMPARE(weekTotal, 2);
    }
};

// The class above has `Q_OBJECT` in a source file, so the file's own `.moc` has to be included
// after it.
VELKORA_TEST(StandinSalesmanTest)
#include "tst_standin_salesman.moc"
