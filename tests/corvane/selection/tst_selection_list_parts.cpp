// The selection's complaints, services and spare parts are one list part used three times:
// from the same arguments each list sends its own request body to its own address, remembers
// what its page 1 asked for when it loads the next page, and searches once the typing pauses.
#include "selection_test_env.h"

#include "support/test_registry.h"

#include <QTest>

#include <functional>

using corvane::GenericServiceSelectionController;
using selectiontest::Env;
using selectiontest::kComplaints;
using selectiontest::kParts;
using selectiontest::kServices;
using selectiontest::page;
using selectiontest::row;

using ListFetch = GenericServiceSelectionController::ListFetch;
using ComplaintFetch = GenericServiceSelectionController::ComplaintFetch;

namespace {

// One of the three lists, reached through the selection's own members.
struct ListUnderTest {
    // Serves both as the address an answer is prepared for and as the one whose requests are
    // counted and read.
    QString endpoint;
    // The key of the row array in the answer. It points at a string literal, so the struct has
    // nothing to free.
    const char* rowsKey;
    std::function<QCoro::Task<>(ListFetch)> fetch;
    std::function<QCoro::Task<>()> loadMore;
    std::function<void(const QString&)> type;
};

// The functions capture the selection by reference, so the result must not outlive that controller
// or be kept across a change of env.selection. A name other than "complaints" or "services"
// selects the parts, so a misspelt name would quietly test the parts list.
ListUnderTest listOf(GenericServiceSelectionController& s, const QString& name) {
    if (name == QLatin1String("complaints"))
        return {kComplaints, "complaints",
                [&s](ListFetch f) {
                    // Complaints take their own argument type, so the shared arguments are copied
                    // over field by field. The employee id is not handed on, which is why the
                    // complaint rows give employee 7 and still expect a body without it.
                    return s.complaintServiceList(ComplaintFetch{.search = f.search,
                                                                 .page = f.page,
                                                                 .reset = f.reset,
                                                                 .coreServiceId = f.coreServiceId});
                },
                [&s] { return s.loadMoreComplaints(); },
                [&s](const QString& text) { s.onComplaintSearchChanged(text); }};
    if (name == QLatin1String("services"))
        return {kServices, "services", [&s](ListFetch f) { return s.fetchServiceList(f); },
                [&s] { return s.loadMoreServices(); },
                [&s](const QString& text) { s.onServiceSearchChanged(text); }};
    return {kParts, "vehicle_parts", [&s](ListFetch f) { return s.fetchSpareproductList(f); },
            [&s] { return s.loadMoreVehicleProducts(); },
            [&s](const QString& text) { s.onVehicleProductSearchChanged(text); }};
}

// Compares the body as one text, so an extra key, another key order, or a number where a string
// belongs (4 for "4") fails the row, which a check of single keys could miss.
QString bodyText(const boost::json::object& body) {
    return platform::json::compactJson(boost::json::value(body));
}

} // namespace

class SelectionListPartsTest : public QObject {
    Q_OBJECT
private:
    Env env;
    GenericServiceSelectionController& selection() { return *env.selection; }

private slots:
    void init() { QVERIFY(env.setUp()); }
    void cleanup() { env.tearDown(); }

    // Only the services and the parts carry a status filter and the employees; every list
    // carries the core business service.
    void requestBodies_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("search");
        QTest::addColumn<qint64>("employeeId");
        QTest::addColumn<qint64>("coreServiceId");
        QTest::addColumn<QString>("body");
        // The page goes out as a number and the ids as strings.
        QTest::newRow("complaints, everything given")
            << "complaints"
            << "oil" << qint64(7) << qint64(4)
            << R"({"search":"oil","page":1,"core_service_id":"4"})";
        QTest::newRow("services, everything given")
            << "services"
            << "oil" << qint64(7) << qint64(4)
            << R"({"search":"oil","page":1,"status":"all","employee_id":"7","core_service_id":"4"})";
        QTest::newRow("parts, everything given")
            << "parts"
            << "oil" << qint64(7) << qint64(4)
            << R"({"search":"oil","page":1,"status":"all","employee_id":"7","core_service_id":"4"})";
        // An empty search and an id of 0 stand for "not given" in these rows. The body then leaves
        // the key out altogether and does not send an empty or zero value.
        QTest::newRow("complaints, nothing given")
            << "complaints"
            << "" << qint64(0) << qint64(0) << R"({"page":1})";
        QTest::newRow("services, nothing given")
            << "services"
            << "" << qint64(0) << qint64(0) << R"({"page":1,"status":"all"})";
        QTest::newRow("parts, nothing given")
            << "parts"
            << "" << qint64(0) << qint64(0) << R"({"page":1,"status":"all"})";
    }
    void requestBodies() {
        QFETCH(QString, list);
        QFETCH(QString, search);
        QFETCH(qint64, employeeId);
        QFETCH(qint64, coreServiceId);
        QFETCH(QString, body);
        const ListUnderTest under = listOf(selection(), list);
        env.answer(under.endpoint, page(under.rowsKey, {}));
        ListFetch args{.page = 1, .reset = true};
        // Only given values are assigned, so in the "nothing given" rows the optional arguments
        // really are unset and not set to "" or 0.
        if (!search.isEmpty())
            args.search = search;
        if (employeeId > 0)
            args.employeeId = employeeId;
        if (coreServiceId > 0)
            args.coreServiceId = coreServiceId;
        env.run(under.fetch(args));
        QCOMPARE(env.count(under.endpoint), 1);
        QCOMPARE(bodyText(env.body(under.endpoint)), body);
    }

    // The next page repeats what page 1 asked for; a page that brought no rows ends the paging.
    void nextPage_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<QString>("body");
        QTest::newRow("complaints") << "complaints"
                                    << R"({"search":"oil","page":2,"core_service_id":"4"})";
        QTest::newRow("services")
            << "services"
            << R"({"search":"oil","page":2,"status":"all","employee_id":"7","core_service_id":"4"})";
        QTest::newRow("parts")
            << "parts"
            << R"({"search":"oil","page":2,"status":"all","employee_id":"7","core_service_id":"4"})";
    }
    void nextPage() {
        QFETCH(QString, list);
        QFETCH(QString, body);
        const ListUnderTest under = listOf(selection(), list);
        // Page 1 needs at least one row: an empty page ends the paging, and the request for page 2
        // would never go out. The two answers are served in the order they are queued.
        env.queue(under.endpoint, page(under.rowsKey, {row(1, "Oil")}));
        env.queue(under.endpoint, page(under.rowsKey, {}));
        env.run(under.fetch(
            {.search = QStringLiteral("oil"), .page = 1, .employeeId = 7, .coreServiceId = 4}));
        // loadMore() takes no arguments, so the search, the employee and the core service in the
        // second body can only come from what the first fetch stored.
        env.run(under.loadMore());
        QCOMPARE(env.count(under.endpoint), 2);
        QCOMPARE(bodyText(env.body(under.endpoint)), body);
        // Page 2 was empty: no page follows.
        env.run(under.loadMore());
        QCOMPARE(env.count(under.endpoint), 2);
    }

    // Typing searches 350 ms after the last change, trimmed; a single character searches
    // nothing.
    void searchAfterPause_data() {
        QTest::addColumn<QString>("list");
        for (const char* list : {"complaints", "services", "parts"})
            QTest::newRow(list) << QString::fromLatin1(list);
    }
    void searchAfterPause() {
        QFETCH(QString, list);
        const ListUnderTest under = listOf(selection(), list);
        env.answer(under.endpoint, page(under.rowsKey, {row(1, "Brake pad")}));
        // One character, given the full 350 ms, must send nothing. The round trip comes before the
        // count, so that 0 is read only after the server has had its turn.
        under.type(QStringLiteral("b"));
        env.clock->advance(350);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(under.endpoint), 0);
        // Counted from here, " br" comes at 0 and " bra " at 200. At 400 the pause of " br" would
        // be over, yet nothing may be sent, because each change starts the pause anew. At 550,
        // which is 350 after " bra ", one request goes out with "bra".
        under.type(QStringLiteral(" br"));
        env.clock->advance(200);
        under.type(QStringLiteral(" bra "));
        env.clock->advance(200);
        QVERIFY(env.roundTrip());
        QCOMPARE(env.count(under.endpoint), 0);
        env.clock->advance(150);
        // Advancing the clock only starts the request; it still has to travel to the test server,
        // so the body can't be read before this wait.
        QVERIFY(env.server->waitForRequestsTo(Env::path(under.endpoint), 1));
        QCOMPARE(Env::textAt(env.body(under.endpoint), "search"), QStringLiteral("bra"));
        QCOMPARE(Env::textAt(env.body(under.endpoint), "page"), QStringLiteral("1"));
    }
};

VELKORA_TEST(SelectionListPartsTest)
#include "tst_selection_list_parts.moc"
