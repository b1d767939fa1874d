/*
 * Runs the list requests of the customer controller against the fake server and checks both what
 * is sent and what the controller keeps. Each test takes a new Fixture, prepares the answers, then
 * either runs a fetch task to its end or types into the group field and moves the fake clock.
 * Typed searches are delayed, so without advancing the clock no request goes out.
 */
#include "support/test_registry.h"

#include "customer_book_fixture.h"

#include "support/log_capture.h"
#include "support/refused_port.h"

#include <QTest>

using custbooktest::Fixture;
using custbooktest::fixtureGroups;
using hometest::jsonText;
using testsupport::FakeAnswer;

namespace {

// Builds the answer body from id and name pairs, kept in the order given; no pairs give an empty
// "data" array.
QByteArray listAnswer(int status, const QList<std::pair<int, const char*>>& rows) {
    boost::json::array data;
    for (const auto& [id, name] : rows) {
        boost::json::object row;
        row["id"] = id;
        row["name"] = name;
        data.push_back(row);
    }
    boost::json::object answer;
    answer["status"] = status;
    answer["data"] = data;
    return jsonText(answer);
}

} // namespace

class AccountRequestsTest : public QObject {
    Q_OBJECT
private slots:
    // The list starts with one old row and the answer carries two, so a count of 2 means replaced
    // and 1 means kept. The last case has a good body under HTTP 500, which shows that the HTTP
    // status counts too.
    void registrationTypes_data() {
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("rows");
        QTest::newRow("status 1 replaces the list") << 200 << 1 << 2;
        QTest::newRow("status 0 keeps it") << 200 << 0 << 1;
        QTest::newRow("HTTP 500 keeps it") << 500 << 1 << 1;
    }
    void registrationTypes() {
        QFETCH(int, httpStatus);
        QFETCH(int, status);
        QFETCH(int, rows);
        Fixture f;
        f.c->registrationTypes.assignAll({custbooktest::entry(9, QStringLiteral("Old"))});
        f.answer(QStringLiteral("registration_type_list"),
                 listAnswer(status, {{1, "Unregistered"}, {3, "Registered-Regular"}}), httpStatus);
        testsupport::runTask(f.c->fetchRegistrationTypeList());
        QCOMPARE(f.c->registrationTypes.get().size(), rows);
        QVERIFY(!f.c->isRegistrationTypeLoading.get());
        const auto requests = f.env.requestsTo(QStringLiteral("registration_type_list"));
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.first().isJson());
        // The request takes no parameters but still sends an empty JSON object as its body.
        QCOMPARE(jsonText(*requests.first().jsonBody), QByteArray("{}"));
    }

    void refusedConnectionClearsTheLoadingFlag() {
        Fixture f;
        testsupport::RefusedPort refused;
        // Points the API at a port that refuses connections, for as long as this object lives, so
        // it has to stay in scope while the task runs.
        platform::config::AppConfig::ScopedOverride api(refused.baseUrl());
        testsupport::LogCapture log;
        testsupport::runTask(f.c->fetchRegistrationTypeList());
        QVERIFY(!f.c->isRegistrationTypeLoading.get());
        QCOMPARE(log.withStart(QStringLiteral("Error fetching registration type list: ")).size(),
                 1);
        QVERIFY(f.c->registrationTypes.get().isEmpty());
    }

    // Each change restarts the delay. The texts come at 0, 300 and 600 ms, so a delay that was not
    // restarted would have run out at 500; only "dut" is sent, 500 ms after it was typed.
    void typingInTheGroupFieldSearchesOnceWithTheLastText() {
        Fixture f;
        f.answer(QStringLiteral("group_name_list"), listAnswer(1, {{5, "Duties & Taxes"}}));
        f.c->onGroupNameChanged(QStringLiteral("d"));
        f.env.clock.advance(300);
        f.c->onGroupNameChanged(QStringLiteral("du"));
        f.env.clock.advance(300);
        f.c->onGroupNameChanged(QStringLiteral("dut"));
        QCOMPARE(f.count(QStringLiteral("group_name_list")), 0);
        f.env.clock.advance(500);
        QVERIFY(QTest::qWaitFor([&f] { return f.c->groupSuggestions.get().size() == 1; }, 5000));
        const auto requests = f.env.requestsTo(QStringLiteral("group_name_list"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().jsonBody->as_object().at("search").as_string(), "dut");
        QCOMPARE(f.c->groupSuggestions.get().first().name, QStringLiteral("Duties & Taxes"));
    }

    void aSlowEarlierSearchLeavesTheNewerSuggestions() {
        Fixture f;
        const QString path = QStringLiteral("/api/group_name_list");
        // Answers are handed out in the order queued: the search for "old" gets the held one, the
        // search for "new" is answered at once.
        f.env.server.queueAnswer(path,
                                 FakeAnswer::json(listAnswer(1, {{1, "Old answer"}})).heldBack());
        f.env.server.queueAnswer(path, FakeAnswer::json(listAnswer(1, {{2, "New answer"}})));
        f.c->onGroupNameChanged(QStringLiteral("old"));
        f.env.clock.advance(500);
        QVERIFY(f.env.server.waitForHeld(path, 1));
        f.c->onGroupNameChanged(QStringLiteral("new"));
        f.env.clock.advance(500);
        QVERIFY(QTest::qWaitFor(
            [&f] {
                return !f.c->groupSuggestions.get().isEmpty() &&
                       f.c->groupSuggestions.get().first().name == QStringLiteral("New answer");
            },
            5000));
        // The older answer arrives only now, after the newer one is shown, and must be dropped.
        f.env.server.releaseHeld(path);
        QVERIFY(f.env.server.roundTrip());
        // Waits for loading to end, so the checks below do not pass merely because the late answer
        // is still being handled.
        QVERIFY(QTest::qWaitFor([&f] { return !f.lists->isGroupNameLoading.get(); }, 5000));
        QCOMPARE(f.c->groupSuggestions.get().size(), 1);
        QCOMPARE(f.c->groupSuggestions.get().first().name, QStringLiteral("New answer"));
    }

    void loadingTheGroupsAppliesTheDefault() {
        Fixture f;
        // "Customer" is listed second on purpose: selecting id 1 shows that the default is not
        // simply the first row.
        f.answer(QStringLiteral("group_name_list"),
                 listAnswer(1, {{2, "Sundry Debtors"}, {1, "Customer"}}));
        testsupport::runTask(f.c->fetchGroupNameList());
        QCOMPARE(f.c->selectedGroupId.get(), std::optional<qint64>(1));
        QCOMPARE(f.c->groupNameController.text(), QStringLiteral("Customer"));
        const auto requests = f.env.requestsTo(QStringLiteral("group_name_list"));
        QCOMPARE(requests.size(), 1);
        // Loading the full list leaves the "search" key out altogether instead of sending it
        // empty.
        QVERIFY(!requests.first().jsonBody->as_object().contains("search"));
    }
};

VELKORA_TEST(AccountRequestsTest)
#include "tst_account_requests.moc"
