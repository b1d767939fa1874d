/*
 * Drives the four paged business lists of the salesman's home controller (add, near-me, lead and
 * follow-up) against the loopback API double and checks what they send and what they show. Most
 * tests run once per list: a data row carries the endpoint, and three small dispatchers turn it
 * into the matching fetch, load-more and observable fields. A typical test scripts the answers,
 * runs a controller call to its end, then compares rows, page number, flags and request counts.
 * Overlapping calls are staged with held answers: start a task, wait until its request is held,
 * act in between, release the answer, then run the task to its end.
 */
#include "salesmen_fixture.h"

#include "corvane/widget/controllers/custom_list_controller.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace salesmentest;
using customertest::valueOf;

namespace {

using Query = corvane::SalesListQuery;

// One page fetch of the list behind `endpoint`, as the screens call it.
QCoro::Task<> fetchOf(Home& home, const QString& endpoint, int page, bool refresh, bool silent,
                      Query query) {
    // Each branch hands back the controller's own task, so the controller must outlive whatever is
    // returned here.
    if (endpoint == kAdd)
        return home.fetchAddSalesGarageList(page, refresh, silent, std::move(query));
    if (endpoint == kNearMe)
        return home.fetchNearMeSalesGarageList(page, refresh, silent, std::move(query));
    if (endpoint == kLead)
        return home.fetchLeadSalesGarageList(page, refresh, silent, std::move(query));
    // Any endpoint not matched above ends here, so a fifth list would be fetched as follow-ups
    // unless it gets its own branch. This call takes no silent flag: for follow-ups the `silent`
    // argument has no effect, and the query is passed as three separate values.
    return home.fetchFollowUpList(page, refresh, std::move(query.search), query.latitude,
                                  query.longitude);
}

// Non-owning pointers to one list's observable fields, so that one test body can check four lists.
// They point into the controller and are valid only while it lives.
struct ListParts {
    platform::state::RxList<corvane::SalesGarageAddListGarage>* rows;
    platform::state::Rx<int>* page;
    platform::state::Rx<bool>* hasMore;
    platform::state::Rx<bool>* loading;
    platform::state::Rx<bool>* loadingMore;
};

// The values are matched to the fields of ListParts by position. The last three are all pointers
// to Rx<bool>, so a swapped pair would still compile and make a test check the wrong flag.
ListParts partsOf(Home& home, const QString& endpoint) {
    if (endpoint == kAdd)
        return {&home.addGarageList, &home.addListPage, &home.hasMoreAddList,
                &home.isAddListLoading, &home.isAddListLoadingMore};
    if (endpoint == kNearMe)
        return {&home.nearMeGarageList, &home.nearMeListPage, &home.hasMoreNearMeList,
                &home.isNearMeListLoading, &home.isNearMeListLoadingMore};
    if (endpoint == kLead)
        return {&home.leadGarageList, &home.leadListPage, &home.hasMoreLeadList,
                &home.isLeadListLoading, &home.isLeadListLoadingMore};
    return {&home.followUpList, &home.followUpPage, &home.hasMoreFollowUps, &home.isFollowUpLoading,
            &home.isFollowUpLoadingMore};
}

// Load-more takes no page or search: the controller picks the next page from its own state, which
// is why the tests run a first page before calling this.
QCoro::Task<> loadMoreOf(Home& home, const QString& endpoint) {
    if (endpoint == kAdd)
        return home.loadMoreAddList();
    if (endpoint == kNearMe)
        return home.loadMoreNearMeList();
    if (endpoint == kLead)
        return home.loadMoreLeadList();
    return home.loadMoreFollowUpList();
}

// One row per list, tagged with its endpoint, so a failure names the list it happened on. The
// temporary Latin-1 bytes live until the end of the statement, long enough for Qt to copy the tag.
void addListColumns() {
    QTest::addColumn<QString>("endpoint");
    for (const QString& endpoint : {kAdd, kNearMe, kLead, kFollowUp})
        QTest::newRow(endpoint.toLatin1().constData()) << endpoint;
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data runs first and supplies the
// rows for the slot of the same name. Each test builds its own Environment and controller, so no
// rows, flags or scripted answers are meant to carry over.
class SalesmenHomeListsTest : public QObject {
    Q_OBJECT

private slots:
    // Each list's body: the position argument wins over the salesman's pair, an empty one
    // falls back to it, an empty value is left out; "search" only when typed; "page" a number.
    void bodyKeysAndOrder_data() {
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QString>("pairLat");
        QTest::addColumn<int>("argument"); // 0 absent, 1 empty, 2 given
        QTest::addColumn<QString>("search");
        QTest::addColumn<QString>("expected");
        // Six cases for each of four lists give 24 rows. The given position is 1.5/2.5 and the
        // salesman's pair 23.0/72.0, so the expected text shows which source was used.
        for (const QString& endpoint : {kAdd, kNearMe, kLead, kFollowUp}) {
            const QByteArray name = endpoint.toLatin1();
            QTest::newRow(name + ": argument given, pair set, search")
                << endpoint << "23.0" << 2 << "ab"
                << R"({"latitude":"1.5","longitude":"2.5","search":"ab","page":1})";
            QTest::newRow(name + ": argument given, pair empty")
                << endpoint << "" << 2 << ""
                << R"({"latitude":"1.5","longitude":"2.5","page":1})";
            QTest::newRow(name + ": argument empty, pair set")
                << endpoint << "23.0" << 1 << ""
                << R"({"latitude":"23.0","longitude":"72.0","page":1})";
            QTest::newRow(name + ": argument empty, pair empty, search")
                << endpoint << "" << 1 << "x"
                << R"({"search":"x","page":1})";
            QTest::newRow(name + ": argument absent, pair set, search")
                << endpoint << "23.0" << 0 << "ab"
                << R"({"latitude":"23.0","longitude":"72.0","search":"ab","page":1})";
            QTest::newRow(name + ": argument absent, pair empty") << endpoint << "" << 0 << ""
                                                                  << R"({"page":1})";
        }
    }
    void bodyKeysAndOrder() {
        QFETCH(QString, endpoint);
        QFETCH(QString, pairLat);
        QFETCH(int, argument);
        QFETCH(QString, search);
        QFETCH(QString, expected);
        Environment env;
        env.answer(endpoint, garages(1));
        // The longitude follows the latitude: both are set or both are empty. A half-filled pair
        // is not covered by these rows.
        auto home = placedController(pairLat, pairLat.isEmpty() ? QString() : "72.0");
        Query query;
        // An empty string and an untouched member are different inputs, though both must lead to
        // the salesman's pair. Value 0 therefore leaves the query as constructed.
        if (argument == 1) {
            query.latitude = QString();
            query.longitude = QString();
        } else if (argument == 2) {
            query.latitude = "1.5";
            query.longitude = "2.5";
        }
        // The search is assigned in every case, so the rows with an empty search check that an
        // empty text leaves the key out of the body.
        query.search = search;
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, query));
        QCOMPARE(env.countOf(endpoint), 1);
        // Whole serialized texts are compared, so a changed key order or an extra key fails as
        // well as a wrong value.
        QCOMPARE(bodyText(env.requestsTo(endpoint).constFirst()), expected);
    }

    // Pages move forward until one comes back empty; load-more then asks nothing until a
    // refresh expects more again.
    void pagingUntilAnEmptyPage_data() { addListColumns(); }
    void pagingUntilAnEmptyPage() {
        QFETCH(QString, endpoint);
        Environment env;
        auto home = placedController();
        const ListParts parts = partsOf(*home, endpoint);
        // Three answers for three requests: ids 1 and 2, ids 3 and 4, then an empty page.
        env.queue(endpoint, garages(2, 1));
        env.queue(endpoint, garages(2, 3));
        env.queue(endpoint, kEmptyPage);
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {}));
        testsupport::runTask(loadMoreOf(*home, endpoint));
        QCOMPARE(idsOf(*parts.rows), (QList<qint64>{1, 2, 3, 4}));
        // The page number moves once a page has been taken in: 1 after the first fetch, 2 after
        // this load-more. A page with rows keeps hasMore raised, however few rows it has.
        QCOMPARE(parts.page->get(), 2);
        QVERIFY(parts.hasMore->get());
        testsupport::runTask(loadMoreOf(*home, endpoint));
        // The empty page still counts as fetched, so the number goes to 3 while hasMore drops.
        QCOMPARE(parts.page->get(), 3);
        QVERIFY(!parts.hasMore->get());
        QCOMPARE(valueOf(env.requestsTo(endpoint).at(2), "page"), QStringLiteral("3"));

        testsupport::runTask(loadMoreOf(*home, endpoint));
        // The round trip gives a stray request time to reach the server before the count is read;
        // without it the count could still be 3 merely because the request was on its way.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(endpoint), 3);
        QCOMPARE(idsOf(*parts.rows), (QList<qint64>{1, 2, 3, 4}));

        // The follow-up list sits this step out because the refresh reloads only the other three.
        // For those, the single row 9 shows that a refreshed first page replaces the four old rows
        // instead of being appended.
        if (endpoint != kFollowUp) {
            env.answer(endpoint, garages(1, 9));
            testsupport::runTask(home->refreshSalesGarageData());
            QVERIFY(parts.hasMore->get());
            QCOMPARE(idsOf(*parts.rows), QList<qint64>{9});
        }
    }

    // Another HTTP status changes nothing; an unreadable answer is logged; the flags end low.
    void failedPagesChangeNothing_data() { addListColumns(); }
    void failedPagesChangeNothing() {
        QFETCH(QString, endpoint);
        Environment env;
        testsupport::LogCapture log;
        auto home = placedController();
        const ListParts parts = partsOf(*home, endpoint);
        env.queue(endpoint, garages(2, 1));
        // The second answer fails by HTTP status, the third by its content, so both kinds of
        // failure meet a list that already holds rows 1 and 2.
        env.queue(endpoint, R"({"status":0,"message":"boom"})", 500);
        env.queue(endpoint, kUnreadable);
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {}));
        testsupport::runTask(loadMoreOf(*home, endpoint));
        QCOMPARE(idsOf(*parts.rows), (QList<qint64>{1, 2}));
        // The page stays at 1 and hasMore stays raised, so the next load-more can ask for page 2
        // again.
        QCOMPARE(parts.page->get(), 1);
        QVERIFY(parts.hasMore->get());
        QVERIFY(!parts.loadingMore->get());

        // This is a refreshing first page, yet the old rows survive: they may be replaced only
        // once an answer has been read, not when the request starts.
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {}));
        QCOMPARE(idsOf(*parts.rows), (QList<qint64>{1, 2}));
        QVERIFY(!parts.loading->get());
        QVERIFY(!home->isLoading.get());
        // One line for two failures: the unreadable answer is logged with this start, the HTTP 500
        // is not.
        QCOMPARE(log.withStart("Error fetching").size(), 1);
    }

    // A status other than 1 in an HTTP 200 answer is still a page.
    void httpOkAloneIsSuccess() {
        Environment env;
        auto home = placedController();
        // The body carries the same status 0 as the HTTP 500 answer in the test above, but here
        // its row is taken, so the HTTP status decides.
        env.answer(kAdd, R"({"status":0,"garage":[{"id":5}]})");
        testsupport::runTask(home->fetchAddSalesGarageList(1, true, false));
        QCOMPARE(idsOf(home->addGarageList), QList<qint64>{5});
    }

    // While one further page is under way, a second one is dropped, even for another page number.
    void twoFurtherPagesSendOne_data() { addListColumns(); }
    void twoFurtherPagesSendOne() {
        QFETCH(QString, endpoint);
        Environment env;
        auto home = placedController();
        env.queue(endpoint, garages(2, 1));
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {}));
        // Page 2 is held so that its task is still running when page 3 is asked for.
        env.queueHeld(endpoint, garages(1, 3));
        auto first = loadMoreOf(*home, endpoint);
        QVERIFY(env.waitForHeld(endpoint));
        // This runs to its end while page 2 is still held, so the dropped call must return at once
        // and not wait for the running one.
        testsupport::runTask(fetchOf(*home, endpoint, 3, false, true, {}));
        QVERIFY(env.release(endpoint));
        testsupport::runTask(std::move(first));
        // The two requests are the first page and page 2. Rows 1, 2, 3 show that the held page was
        // still appended afterwards.
        QCOMPARE(env.countOf(endpoint), 2);
        QCOMPARE(idsOf(*partsOf(*home, endpoint).rows), (QList<qint64>{1, 2, 3}));
    }

    // The same first page while it loads is not sent again; another search is, and the older
    // answer (held, then released) changes nothing.
    void newestFirstPageWins_data() { addListColumns(); }
    void newestFirstPageWins() {
        QFETCH(QString, endpoint);
        Environment env;
        auto home = placedController();
        env.queueHeld(endpoint, garages(1, 1));
        // Started but not run to its end: its answer is held, so the calls below meet a first page
        // that is still loading.
        auto older = fetchOf(*home, endpoint, 1, true, false, {.search = "ab"});
        QVERIFY(env.waitForHeld(endpoint));
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {.search = "ab"}));
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(endpoint), 1);

        env.queue(endpoint, garages(1, 7));
        // Only the search differs from the running request, and that is enough to send a new one
        // and show its row 7 at once.
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {.search = "abc"}));
        QCOMPARE(env.countOf(endpoint), 2);
        QCOMPARE(idsOf(*partsOf(*home, endpoint).rows), QList<qint64>{7});
        QVERIFY(env.release(endpoint));
        testsupport::runTask(std::move(older));
        QCOMPARE(idsOf(*partsOf(*home, endpoint).rows), QList<qint64>{7});
        // The loader must be down after both tasks have ended, whichever of them finished last.
        QVERIFY(!partsOf(*home, endpoint).loading->get());
    }

    // Page 2 of the "ab" search, asked before the "abc" search, is dropped when it answers.
    void furtherPageOfAnOlderSearchIsDropped_data() { addListColumns(); }
    void furtherPageOfAnOlderSearchIsDropped() {
        QFETCH(QString, endpoint);
        Environment env;
        auto home = placedController();
        env.queue(endpoint, garages(2, 1));
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {.search = "ab"}));
        env.queueHeld(endpoint, garages(2, 3));
        // Page 2 is asked for directly, not through load-more, so that the test states its search
        // text itself.
        auto pageTwo = fetchOf(*home, endpoint, 2, false, true, {.search = "ab"});
        QVERIFY(env.waitForHeld(endpoint));
        env.queue(endpoint, garages(1, 20));
        testsupport::runTask(fetchOf(*home, endpoint, 1, true, false, {.search = "abc"}));
        QVERIFY(env.release(endpoint));
        testsupport::runTask(std::move(pageTwo));
        const ListParts parts = partsOf(*home, endpoint);
        // Without the check for the newer search, rows 3 and 4 would follow row 20 and the page
        // would read 2.
        QCOMPARE(idsOf(*parts.rows), QList<qint64>{20});
        QCOMPARE(parts.page->get(), 1);
        // A dropped answer must still lower its flag; left raised, it would leave the list looking
        // busy.
        QVERIFY(!parts.loadingMore->get());
    }

    // A silent first page raises no loader; the non-silent one raises its own and isLoading.
    void loadersOfFirstPages() {
        Environment env;
        auto home = placedController();
        // The answer is held because the loaders can be seen only while the request is under way;
        // once the task has ended they are down in either case.
        env.queueHeld(kNearMe, garages(1));
        auto silent = home->fetchNearMeSalesGarageList(1, true, true);
        QVERIFY(env.waitForHeld(kNearMe));
        QVERIFY(!home->isNearMeListLoading.get());
        QVERIFY(!home->isLoading.get());
        QVERIFY(env.release(kNearMe));
        testsupport::runTask(std::move(silent));

        env.queueHeld(kNearMe, garages(1));
        auto shown = home->fetchNearMeSalesGarageList(1, true, false);
        QVERIFY(env.waitForHeld(kNearMe));
        QVERIFY(home->isNearMeListLoading.get());
        QVERIFY(home->isLoading.get());
        QVERIFY(env.release(kNearMe));
        testsupport::runTask(std::move(shown));
        QVERIFY(!home->isLoading.get());
    }

    // A follow-up fetch never touches isLoading.
    void followUpsLeaveIsLoadingAlone() {
        Environment env;
        auto home = placedController();
        env.queueHeld(kFollowUp, garages(1));
        auto running = home->fetchFollowUpList(1, true);
        QVERIFY(env.waitForHeld(kFollowUp));
        QVERIFY(home->isFollowUpLoading.get());
        QVERIFY(!home->isLoading.get());
        QVERIFY(env.release(kFollowUp));
        testsupport::runTask(std::move(running));
        QVERIFY(!home->isFollowUpLoading.get());
    }

    // Refreshes: the silent one raises no list loader; either sends page 1 of the three lists.
    void silentRefreshRaisesNoListLoader() {
        Environment env;
        auto home = placedController();
        // A list scrolled to its end at page 4. The refresh must put it back to page 1 with more
        // expected, and the checks below read this while the answers are still held.
        home->addListPage.set(4);
        home->hasMoreAddList.set(false);
        for (const QString& endpoint : {kAdd, kNearMe, kLead})
            env.queueHeld(endpoint, garages(1));
        env.answer(kCounts, counts("a"));
        env.answer(kCategories, kCategoryList);
        auto refreshing = home->refreshData(true);
        // All three requests must be waiting at the same time. If the lists were fetched one after
        // another, the second would never arrive while the first is held.
        QVERIFY(env.waitForHeld(kAdd) && env.waitForHeld(kNearMe) && env.waitForHeld(kLead));
        QVERIFY(!home->isAddListLoading.get());
        QVERIFY(!home->isNearMeListLoading.get());
        QVERIFY(!home->isLeadListLoading.get());
        QCOMPARE(home->addListPage.get(), 1);
        QVERIFY(home->hasMoreAddList.get());
        for (const QString& endpoint : {kAdd, kNearMe, kLead}) {
            QCOMPARE(valueOf(env.requestsTo(endpoint).constFirst(), "page"), QStringLiteral("1"));
            QCOMPARE(valueOf(env.requestsTo(endpoint).constFirst(), "latitude"),
                     QStringLiteral("23.02"));
            QVERIFY(env.release(endpoint));
        }
        testsupport::runTask(std::move(refreshing));
        QCOMPARE(env.countOf(kCounts), 1);
        QCOMPARE(env.countOf(kCategories), 1);
        QVERIFY(!home->isLoading.get());
    }

    // With nothing stored and a device that never answers, the lists go out after 15 s
    // without coordinates.
    void silentDeviceSendsNoCoordinates() {
        Environment env;
        // The disclosure has to be accepted and the device has to report permission, so that the
        // wait under test is the one for the position itself.
        quietPrompts();
        auto source = std::make_shared<SilentLocation>();
        platform::services::Services::instance().setLocation(source);
        // Built without placedController, which would fill in a position and leave no reason to
        // ask the device.
        auto home = std::make_unique<Home>();
        for (const QString& endpoint : {kAdd, kNearMe, kLead})
            env.answer(endpoint, garages(1));
        auto refreshing = home->refreshSalesGarageData();
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kAdd), 0);
        // The two steps pin the limit exactly: after 14,999 ms nothing has gone out, and one more
        // millisecond makes 15,000 and lets the refresh finish. The fake clock means no real
        // waiting.
        env.clock->advance(14'999);
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kAdd), 0);
        env.clock->advance(1);
        testsupport::runTask(std::move(refreshing));
        for (const QString& endpoint : {kAdd, kNearMe, kLead})
            QCOMPARE(bodyText(env.requestsTo(endpoint).constFirst()),
                     QStringLiteral(R"({"page":1})"));
    }

    // A stored position (all three keys) is restored before the device is asked.
    void storedPositionIsUsed() {
        Environment env;
        env.fakes.preferences->setString(corvane::Constants::kUserLocation, "Ahmedabad");
        env.fakes.preferences->setString(corvane::Constants::kUserLatitude, "23.1");
        env.fakes.preferences->setString(corvane::Constants::kUserLongitude, "72.6");
        // A plain controller again, so the coordinates checked below can only have come from the
        // stored preferences.
        auto home = std::make_unique<Home>();
        QVERIFY(testsupport::runTask(home->ensureLocationAvailable()));
        QCOMPARE(home->latitude.get(), QStringLiteral("23.1"));
        QCOMPARE(home->currentAddress.get(), QStringLiteral("Ahmedabad"));
        QCOMPARE(home->locationTextController.get(), QStringLiteral("Ahmedabad"));
        // Zero position requests show that the stored values were enough; the right coordinates
        // alone would not prove that the device was left alone.
        QCOMPARE(env.fakes.location->positionRequestCount(), 0);
    }

    // A refused connection during a refresh is logged per list; nothing escapes.
    void refreshOfflineKeepsRows() {
        Environment env;
        auto home = placedController();
        env.answer(kAdd, garages(2));
        testsupport::runTask(home->fetchAddSalesGarageList(1, true, false));
        testsupport::RefusedPort refused;
        // The override comes after the first fetch, which needs the working server to put rows 1
        // and 2 in place. It lasts until the end of the test's scope.
        platform::config::AppConfig::ScopedOverride offline(refused.baseUrl());
        testsupport::runTask(home->refreshSalesGarageData());
        QCOMPARE(idsOf(home->addGarageList), (QList<qint64>{1, 2}));
        QVERIFY(!home->isLoading.get());
    }

    void navigateToGarageProfileOpensTheBusinessPage() {
        Environment env;
        platform::nav::RouteEntry profile;
        profile.name = Home::kGarageProfileRoute;
        // A plain label serves as the page, so the test depends on the route and its arguments and
        // not on the real profile screen.
        profile.page = [](const platform::nav::RouteSettings& settings) {
            return new QLabel(settings.name);
        };
        env.app->navigator.setRoutes({profile});
        auto home = placedController();
        corvane::SalesGarageAddListGarage garage;
        garage.id = 42;
        home->navigateToGarageProfile(garage, 2);
        // The route is polled for, since the navigation may complete only after events have been
        // processed; the arguments are read once it is current.
        QVERIFY(customertest::spinUntil(
            [&] { return env.app->navigator.currentRoute() == Home::kGarageProfileRoute; }));
        const QVariantMap arguments = env.app->navigator.arguments().toMap();
        QCOMPARE(arguments.value("tabIndex").toInt(), 2);
        // The whole business travels in the arguments as a typed value, not just its id; reading
        // it as another type would give a default object without the id 42.
        QCOMPARE(arguments.value("garage").value<corvane::SalesGarageAddListGarage>().id,
                 std::optional<qint64>(42));
    }
};

// Q_OBJECT is used in a .cpp file here, so the generated .moc has to be included at the end, after
// the class is complete.
VELKORA_TEST(SalesmenHomeListsTest)
#include "tst_salesmen_home_lists.moc"
