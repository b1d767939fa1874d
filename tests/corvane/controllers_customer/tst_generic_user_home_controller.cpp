/*
 * Runs a GenericUserHomeController against a fake server, a clock moved by hand and fake platform
 * services, and checks the requests it sends and the state it keeps. A test builds an Environment,
 * sets the answers, creates the controller, runs or starts one of its coroutines, then reads the
 * request bodies and the observable fields. Answers must be in place before the call that asks for
 * them. Tests about overlapping calls hold an answer back, start a second call and release the
 * first one later. Time passes through the clock's advance(), so waits and time limits are checked
 * to the millisecond.
 */
#include "customer_fixture.h"

#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/async/completion.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

#include <memory>

using corvane::Constants;
using corvane::GenericUserHomeController;
using corvane::LocationHelper;
using customertest::Environment;
using customertest::keysOf;
using customertest::pageOf;
using customertest::valueOf;
using Request = GenericUserHomeController::GarageListRequest;
using Filter = GenericUserHomeController::TabFilter;

namespace {

// The Environment helpers take the bare endpoint name. Calls made on the server itself need the
// path with /api/ in front, as appointmentStatus shows.
const QString kGarages = QStringLiteral("user_garage_list");

// A position source that never answers.
class NeverAnsweringLocation final : public platform::services::Location {
public:
    // The service is on and permission is granted, so the controller gets as far as asking for a
    // position. A refusal here would end the attempt early and the time limit would not be
    // reached.
    QCoro::Task<bool> isServiceEnabled() override { co_return true; }
    QCoro::Task<platform::services::LocationPermission> checkPermission() override {
        co_return platform::services::LocationPermission::WhileInUse;
    }
    QCoro::Task<platform::services::LocationPermission> requestPermission() override {
        co_return platform::services::LocationPermission::WhileInUse;
    }
    // Both parameters are unnamed and unused: this source ignores the time limit it is given. The
    // limit has to be enforced by the caller for the wait to end.
    QCoro::Task<platform::services::GeoPosition>
    currentPosition(platform::services::LocationAccuracy,
                    std::optional<std::chrono::milliseconds>) override {
        // Nothing in this class completes never_, so the coroutine stays suspended at this point.
        // The return below it is there to satisfy the result type.
        co_await platform::async::detail::Completion::wait(never_);
        co_return platform::services::GeoPosition{};
    }
    bool openAppSettings() override { return false; }
    bool openLocationSettings() override { return false; }

private:
    std::shared_ptr<platform::async::detail::Completion> never_ =
        std::make_shared<platform::async::detail::Completion>();
};

// Accepts the disclosure; the refusal dialogs show nothing.
void quietPrompts() {
    // The callbacks are matched by position: the first answers yes or no, the other two just have
    // to finish. They finish at once, so locating goes on without a dialog to close. They are set
    // through a static function, not on a controller, and must be in place before locating starts.
    LocationHelper::setPrompts({
        []() -> QCoro::Task<bool> { co_return true; },
        []() -> QCoro::Task<> { co_return; },
        []() -> QCoro::Task<> { co_return; },
    });
}

// The controller as its screens get it, without running its start-up.
std::unique_ptr<GenericUserHomeController> bareController() {
    // Plain construction leaves the position empty and sends nothing. Tests that need the start-up
    // go through Registry::put, as startUp does, or call initialize() themselves, as
    // closingDropsAPendingSearch does.
    return std::make_unique<GenericUserHomeController>();
}

// A row without an id is listed as -1 instead of being left out, so it shows up as a difference
// when the ids are compared.
QList<qint64> garageIds(const GenericUserHomeController& home) {
    QList<qint64> ids;
    for (const auto& garage : home.userGarageList.get())
        ids.append(garage.id.value_or(-1));
    return ids;
}

// Works for the observable lists whose get() gives a range of items with an optional id; the job,
// lead and vehicle lists are read this way. A missing id becomes -1, as in garageIds.
template <typename List>
QList<qint64> idsOf(const List& list) {
    QList<qint64> ids;
    for (const auto& item : list.get())
        ids.append(item.id.value_or(-1));
    return ids;
}

} // namespace

// Qt Test runs the private slots as test functions. A slot whose name ends in _data fills the
// table for the slot of the same name without that ending, which then runs once per row and reads
// its columns with QFETCH. Column names and types must agree between the two. The class has no
// data members, so tests share no state through it.
class GenericUserHomeControllerTest : public QObject {
    Q_OBJECT

private slots:
    // --- businesses near the position -----------------------------------------------------

    void duplicateRequestIsSkippedByKey() {
        Environment env;
        testsupport::LogCapture log;
        // Holding the answer keeps the first request under way while the second call is made. If
        // it were answered at once, the second call would find the list filled and take the silent
        // path checked further down, not the logged one.
        env.queueHeld(kGarages, pageOf("garage", 2));
        auto home = bareController();
        const Request request{.latitude = "1.5",
                              .longitude = "2.5",
                              .page = 1,
                              .categoryId = 3,
                              .serviceIds = QList<qint64>{7, 9}};
        // The task is kept and not awaited yet: it has to be still running when the same request
        // is made again. waitForHeld() makes sure the request has reached the server before that.
        auto first = home->fetchUserGarageList(request);
        QVERIFY(env.waitForHeld(kGarages));
        testsupport::runTask(home->fetchUserGarageList(request));
        // The key joins its parts with a bar: latitude 1.5, longitude 2.5, page 1, an empty part,
        // category 3, another empty part, then the services 7 and 9 joined by a comma. The request
        // sets neither a search text nor a sub-category, and unset parts keep their place, so keys
        // with different parts missing stay different.
        QCOMPARE(log.withStart("Skipping duplicate fetchUserGarageList for key: 1.5|2.5|1||3||7,9")
                     .size(),
                 1);
        QVERIFY(env.release(kGarages));
        testsupport::runTask(std::move(first));
        // Counted after the first task has finished, so a second request sent late would be seen
        // as well.
        QCOMPARE(env.countOf(kGarages), 1);
        QCOMPARE(garageIds(*home), (QList<qint64>{1, 2}));

        // The same key again without reset, with businesses shown: nothing is sent or logged.
        log.clear();
        testsupport::runTask(home->fetchUserGarageList(request));
        QCOMPARE(env.countOf(kGarages), 1);
        QVERIFY(log.withStart("Skipping").isEmpty());

        // With reset it is sent again.
        Request reset = request;
        // The reset mark is the sole difference from the request that was just skipped, so it
        // alone makes the second request go out.
        reset.reset = true;
        env.answer(kGarages, pageOf("garage", 1));
        testsupport::runTask(home->fetchUserGarageList(reset));
        QCOMPARE(env.countOf(kGarages), 2);
    }

    // The keys column is compared as a list, so the order of the keys in the body counts as well
    // as their presence. An empty search text and an empty service list must leave their keys out
    // altogether, not send them with empty values.
    void keyAndBodyParts_data() {
        QTest::addColumn<QString>("query");
        QTest::addColumn<QList<qint64>>("services");
        QTest::addColumn<bool>("withCategory");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("serviceText");

        QTest::newRow("everything")
            << "oil" << QList<qint64>{3, 7} << true
            << QStringList{"page",        "latitude",        "longitude", "search",
                           "category_id", "sub_category_id", "service_id"}
            << "3,7";
        QTest::newRow("empty service list and search")
            << "" << QList<qint64>{} << true
            << QStringList{"page", "latitude", "longitude", "category_id", "sub_category_id"} << "";
        QTest::newRow("position only")
            << "" << QList<qint64>{} << false << QStringList{"page", "latitude", "longitude"} << "";
    }
    void keyAndBodyParts() {
        QFETCH(QString, query);
        QFETCH(QList<qint64>, services);
        QFETCH(bool, withCategory);
        QFETCH(QStringList, keys);
        QFETCH(QString, serviceText);
        Environment env;
        env.answer(kGarages, pageOf("garage", 1));
        auto home = bareController();
        // The request carries no position of its own, so the latitude and longitude in the body
        // have to come from these two fields.
        home->userLatitude.set("12.9");
        home->userLongitude.set("77.6");
        Request request;
        request.query = query;
        request.serviceIds = services;
        if (withCategory) {
            request.categoryId = 3;
            // Zero is a value here, not a missing one: the body must carry sub_category_id 0.
            // Leaving the optional unset is what drops the key, as the row without a category
            // shows.
            request.subCategoryId = 0;
        }
        testsupport::runTask(home->fetchUserGarageList(request));
        const auto sent = env.requestsTo(kGarages)[0];
        QCOMPARE(keysOf(sent), keys);
        QCOMPARE(valueOf(sent, "page"), QStringLiteral("1"));
        // valueOf() gives the value as text and would read 1 the same way whether it was sent as a
        // number or as a string. The type is therefore checked on the parsed body.
        QVERIFY(customertest::bodyOf(sent).at("page").is_int64());
        QCOMPARE(valueOf(sent, "latitude"), QStringLiteral("12.9"));
        if (withCategory) {
            QCOMPARE(valueOf(sent, "category_id"), QStringLiteral("3"));
            QCOMPARE(valueOf(sent, "sub_category_id"), QStringLiteral("0"));
        }
        // For rows without services the key is absent, and valueOf() then gives an empty text,
        // which is what serviceText holds in those rows.
        QCOMPARE(valueOf(sent, "service_id"), serviceText);
    }

    // The totals text is placed in the answer beside the rows; an empty one gives an answer
    // without any total. More pages are expected when the reported total is above the current
    // page, or when the page holds at least 10 rows. With no total, 10 rows mean more and 9 rows
    // mean the end.
    void pageRule_data() {
        QTest::addColumn<int>("rows");
        QTest::addColumn<QByteArray>("totals");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("total_pages 3") << 1 << QByteArray(R"("total_pages":3)") << true;
        QTest::newRow("totalPages 2") << 1 << QByteArray(R"("totalPages":2)") << true;
        // Both keys are present and disagree: total_page says 1, total_pages says 4. The result is
        // false, so total_page is used and the other one is not looked at. A null total_page, in
        // the next row, counts as absent and lets total_pages decide.
        QTest::newRow("total_page wins")
            << 1 << QByteArray(R"("total_page":1,"total_pages":4)") << false;
        QTest::newRow("null total_page falls through")
            << 1 << QByteArray(R"("total_page":null,"total_pages":2)") << true;
        QTest::newRow("no total, 10 rows") << 10 << QByteArray() << true;
        QTest::newRow("no total, 9 rows") << 9 << QByteArray() << false;
        // A full page outweighs the reported total: 12 rows on page 1 of 1 still mean more, while
        // 3 rows with the same total end the paging.
        QTest::newRow("one page reported, 12 rows")
            << 12 << QByteArray(R"("total_page":1)") << true;
        QTest::newRow("one page reported, 3 rows") << 3 << QByteArray(R"("total_page":1)") << false;
    }
    void pageRule() {
        QFETCH(int, rows);
        QFETCH(QByteArray, totals);
        QFETCH(bool, hasMore);
        Environment env;
        env.answer(kGarages, pageOf("garage", rows, 1, totals));
        auto home = bareController();
        // Starts from the opposite of the expected value, so the check below passes only if the
        // fetch has really written the flag.
        home->garageHasMore.set(!hasMore);
        testsupport::runTask(home->fetchUserGarageList({.page = 1, .reset = true}));
        QCOMPARE(home->garageHasMore.get(), hasMore);
        QCOMPARE(home->garageCurrentPage.get(), 1);
        QCOMPARE(home->userGarageList.size(), qsizetype(rows));
    }

    void totalThatIsNoIntegerLeavesPagingAlone_data() {
        QTest::addColumn<QByteArray>("totals");
        // The answer model itself refuses a text "total_page"; the other keys are read here.
        QTest::newRow("text") << QByteArray(R"("total_page":"2")");
        QTest::newRow("fraction") << QByteArray(R"("total_pages":2.5)");
        QTest::newRow("text in a later key") << QByteArray(R"("totalPages":"2")");
    }
    // Whichever step refuses the total, the outcome is the same: one line in the log, no rows
    // stored, paging untouched and the loading flag down again.
    void totalThatIsNoIntegerLeavesPagingAlone() {
        QFETCH(QByteArray, totals);
        Environment env;
        testsupport::LogCapture log;
        env.answer(kGarages, pageOf("garage", 2, 1, totals));
        auto home = bareController();
        // Page 4 with no more pages is a state that a successful first page would not leave
        // behind: it would set the page to 1, and a total of 2 would raise the flag. Finding both
        // values unchanged shows that the failure came before paging was written.
        home->garageCurrentPage.set(4);
        home->garageHasMore.set(false);
        testsupport::runTask(home->fetchUserGarageList({.page = 1, .reset = true}));
        // The total is read before the rows are stored: the failed page stores none.
        QCOMPARE(garageIds(*home), QList<qint64>{});
        QCOMPARE(home->garageCurrentPage.get(), 4);
        QVERIFY(!home->garageHasMore.get());
        QCOMPARE(log.withStart("Error fetching Garage List: ").size(), 1);
        QVERIFY(!home->isGarageLoading.get());
    }

    void nextPagesAppendUntilTheLast() {
        Environment env;
        // Queued answers are used up in order. The first page has ids 1 to 10, the second ids 11
        // to 13, and both report two pages in total.
        env.queue(kGarages, pageOf("garage", 10, 1, R"("total_page":2)"));
        env.queue(kGarages, pageOf("garage", 3, 11, R"("total_page":2)"));
        auto home = bareController();
        // loadMoreUserGarages() takes no arguments, so it has to build its request from the
        // controller's own filters. The category 5 in the second body shows that it does.
        home->filterCategoryId.set(5);
        testsupport::runTask(home->fetchUserGarageList({.page = 1, .reset = true}));
        testsupport::runTask(home->loadMoreUserGarages());
        QCOMPARE(home->userGarageList.size(), qsizetype(13));
        QCOMPARE(home->garageCurrentPage.get(), 2);
        QVERIFY(!home->garageHasMore.get());
        const auto second = env.requestsTo(kGarages)[1];
        QCOMPARE(valueOf(second, "page"), QStringLiteral("2"));
        QCOMPARE(valueOf(second, "category_id"), QStringLiteral("5"));
        // Page 2 of 2 is already loaded, so this call must end without sending a request; the
        // count stays at 2.
        testsupport::runTask(home->loadMoreUserGarages());
        QCOMPARE(env.countOf(kGarages), 2);
    }

    void failedPageKeepsListAndPaging() {
        Environment env;
        env.queue(kGarages, pageOf("garage", 10, 1, R"("total_page":3)"));
        // The second page fails with a server error. The ten rows stay, the current page stays 1
        // and the more flag stays up, which leaves page 2 as the next one to load. The flag for
        // loading more must come down too, or the list would look busy for good.
        env.queue(kGarages, R"({"status":0})", 500);
        auto home = bareController();
        testsupport::runTask(home->fetchUserGarageList({.page = 1, .reset = true}));
        testsupport::runTask(home->loadMoreUserGarages());
        QCOMPARE(home->userGarageList.size(), qsizetype(10));
        QCOMPARE(home->garageCurrentPage.get(), 1);
        QVERIFY(home->garageHasMore.get());
        QVERIFY(!home->isLoadingMoreGarages.get());
    }

    void searchIsDebounced() {
        Environment env;
        env.answer(kGarages, pageOf("garage", 1));
        auto home = bareController();
        home->filterServiceIds.assignAll({4});
        // The texts arrive at 0, 100 and 200 ms, and each one restarts the 350 ms wait. The search
        // is therefore due at 550 ms, counted from the last text.
        home->updateSearchGarages("o");
        env.clock->advance(100);
        home->updateSearchGarages("oi");
        env.clock->advance(100);
        home->updateSearchGarages("  oil ");
        // The clock now stands at 549 ms. The waits of the first two texts would have ended at 350
        // and 450 ms, so a count of zero also shows that they were dropped.
        env.clock->advance(349);
        // A round trip to the server gives a request that was already on its way time to be
        // counted. Without it, a zero could just mean that the check came too early.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kGarages), 0);
        env.clock->advance(1);
        QVERIFY(env.waitFor(kGarages, 1));
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kGarages), 1);
        const auto sent = env.requestsTo(kGarages)[0];
        // The last text was typed with spaces around it; both the request and the stored search
        // text hold the trimmed form.
        QCOMPARE(valueOf(sent, "search"), QStringLiteral("oil"));
        QCOMPARE(valueOf(sent, "service_id"), QStringLiteral("4"));
        QCOMPARE(home->garageSearchQuery.get(), QStringLiteral("oil"));
    }

    void closingDropsAPendingSearch() {
        Environment env;
        auto home = bareController();
        home->initialize();
        home->updateSearchGarages("oil");
        // The controller is still alive when the clock moves on, so it is close() and not the
        // destructor that has to drop the waiting search. The 1000 ms below are well past the 350
        // ms wait.
        home->close();
        env.clock->advance(1000);
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kGarages), 0);
    }

    void refreshAfterSearchSendsNoSearch() {
        Environment env;
        env.answer(kGarages, pageOf("garage", 1));
        auto home = bareController();
        home->userLatitude.set("1.0");
        home->userLongitude.set("2.0");
        home->updateSearchGarages("oil");
        env.clock->advance(350);
        QVERIFY(env.waitFor(kGarages, 1));
        // The search has to be finished before the refresh starts, or the two loads would overlap
        // and the request and flag changes seen below could belong to either.
        customertest::spinUntil([&] { return !home->isGarageLoading.get(); });
        QList<bool> loading;
        // Listening starts after the search is done, so the recorded values come from the refresh
        // alone.
        const auto watch = home->isLoading.listen([&](bool v) { loading.append(v); });
        testsupport::runTask(home->refreshTabData(0));
        const auto sent = env.requestsTo(kGarages).last();
        // The search text oil is gone from the body, while the position is still sent from the
        // controller's fields.
        QCOMPARE(keysOf(sent), (QStringList{"page", "latitude", "longitude"}));
        QCOMPARE(loading, (QList<bool>{true, false})); // the tab refresh is not silent
    }

    void refreshRestoresAMissingPosition() {
        Environment env;
        env.answer(kGarages, pageOf("garage", 1));
        // All three stored values are set: the place name, the latitude and the longitude. startUp
        // shows that the stored position is not used when the name is missing.
        env.fakes.preferences->setString(Constants::kUserLocation, "Home");
        env.fakes.preferences->setString(Constants::kUserLatitude, "8.5");
        env.fakes.preferences->setString(Constants::kUserLongitude, "76.9");
        auto home = bareController();
        // No start-up has run, so the controller has no position yet. refreshHome() must read the
        // stored one before it builds the request, or the body would have no latitude.
        testsupport::runTask(home->refreshHome());
        QCOMPARE(valueOf(env.requestsTo(kGarages)[0], "latitude"), QStringLiteral("8.5"));
        QCOMPARE(home->locationController.get(), QStringLiteral("Home"));
    }

    // A first page overtaken by a newer one never replaces the newer list.
    void olderAnswerNeverOverwritesNewer() {
        Environment env;
        // The ids tell the two answers apart: 1 and 2 belong to the older request, 50 to the newer
        // one. The different search texts give the two requests different keys, so the second is
        // not skipped as a duplicate.
        env.queueHeld(kGarages, pageOf("garage", 2, 1));
        env.queue(kGarages, pageOf("garage", 1, 50));
        auto home = bareController();
        auto older = home->fetchUserGarageList({.page = 1, .query = "a", .reset = true});
        QVERIFY(env.waitForHeld(kGarages));
        testsupport::runTask(home->fetchUserGarageList({.page = 1, .query = "b", .reset = true}));
        QCOMPARE(garageIds(*home), QList<qint64>{50});
        QVERIFY(env.release(kGarages));
        testsupport::runTask(std::move(older));
        // Compared again after the older answer has come in: its rows must be dropped even though
        // they arrive last. What counts is the order in which the requests were started, not the
        // order of the answers.
        QCOMPARE(garageIds(*home), QList<qint64>{50});
        QVERIFY(!home->isGarageLoading.get());
    }

    // The busy flag of an overtaken non-silent reload does not stay up behind a silent one.
    void overtakenReloadReleasesTheBusyFlag() {
        Environment env;
        env.queueHeld(kGarages, pageOf("garage", 2, 1));
        env.queue(kGarages, pageOf("garage", 1, 50));
        auto home = bareController();
        auto reload = home->refreshTabData(0);
        // The tab refresh is not silent and raises the flag as soon as it is started, before its
        // answer is in.
        QVERIFY(home->isLoading.get());
        QVERIFY(env.waitForHeld(kGarages));
        home->updateSearchGarages("oil");
        env.clock->advance(GenericUserHomeController::kSearchDebounceMs);
        QVERIFY(env.waitFor(kGarages, 2));
        // The newer list must be in place before the older answer is released; otherwise the
        // reload would not be an overtaken one when it ends.
        QVERIFY(customertest::spinUntil([&] { return garageIds(*home) == QList<qint64>{50}; }));
        QVERIFY(env.release(kGarages));
        testsupport::runTask(std::move(reload));
        // The search was started by the timer and left no task to await, so its end is found by
        // watching the flag.
        QVERIFY(customertest::spinUntil([&] { return !home->isGarageLoading.get(); }));
        QCOMPARE(garageIds(*home), QList<qint64>{50});
        QVERIFY(!home->isLoading.get());
    }

    // --- position on start-up -----------------------------------------------------------------

    void noPositionWithinTenSecondsSendsPageOnly() {
        Environment env;
        quietPrompts();
        // Takes the place of the Environment's own location fake, so it has to come after the
        // Environment is built and before locating starts.
        platform::services::Services::instance().setLocation(
            std::make_shared<NeverAnsweringLocation>());
        env.answer(kGarages, pageOf("garage", 1));
        auto home = bareController();
        auto locating = home->getCurrentLocation();
        // One millisecond short of ten seconds nothing has been sent and the controller still
        // counts as locating. The next millisecond ends the wait.
        env.clock->advance(9'999);
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kGarages), 0);
        QVERIFY(home->isLocationLoading.get());
        env.clock->advance(1);
        testsupport::runTask(std::move(locating));
        QCOMPARE(env.countOf(kGarages), 1);
        // Without a position, the latitude and longitude keys are left out of the body, not sent
        // empty. The list is loaded all the same.
        QCOMPARE(keysOf(env.requestsTo(kGarages)[0]), QStringList{"page"});
        QVERIFY(!home->isLocationLoading.get());
    }

    void refusedPermissionSendsPageOnly() {
        Environment env;
        quietPrompts();
        // With permission refused for good there is no position to wait for, so the clock is not
        // moved here. The businesses are still requested, with just the page in the body.
        env.fakes.location->setPermission(platform::services::LocationPermission::DeniedForever);
        env.answer(kGarages, pageOf("garage", 1));
        auto home = bareController();
        testsupport::runTask(home->getCurrentLocation());
        QCOMPARE(keysOf(env.requestsTo(kGarages)[0]), QStringList{"page"});
    }

    void devicePositionLoadsTheBusinessesNearIt() {
        Environment env;
        quietPrompts();
        // Both coordinates have an exact binary form, so they turn into the texts 12.25 and 77.5
        // without rounding digits.
        env.fakes.location->setPosition({12.25, 77.5, 5, {}});
        env.answer(kGarages, pageOf("garage", 1));
        auto home = bareController();
        testsupport::runTask(home->getCurrentLocation());
        QVERIFY(env.waitFor(kGarages, 1));
        const auto sent = env.requestsTo(kGarages)[0];
        QCOMPARE(valueOf(sent, "latitude"), QStringLiteral("12.25"));
        QCOMPARE(valueOf(sent, "longitude"), QStringLiteral("77.5"));
        // The ten seconds are also handed to the location service as its own limit. The test with
        // the source that never answers covers a service that does not keep to it.
        QCOMPARE(env.fakes.location->lastTimeLimit(),
                 std::optional<std::chrono::milliseconds>(std::chrono::milliseconds(10'000)));
    }

    // The stored position counts only when name, latitude and longitude are all there. With the
    // name missing, the stored 8.5 is ignored, the device is asked once and its 12.25 is sent.
    void startUp_data() {
        QTest::addColumn<bool>("allThreeKeys");
        QTest::addColumn<int>("positionRequests");
        QTest::addColumn<QString>("latitude");
        QTest::newRow("stored position") << true << 0 << "8.5";
        QTest::newRow("two keys only") << false << 1 << "12.25";
    }
    void startUp() {
        QFETCH(bool, allThreeKeys);
        QFETCH(int, positionRequests);
        QFETCH(QString, latitude);
        Environment env;
        quietPrompts();
        env.app->navigator.replaceAllNamed("/customer");
        if (allThreeKeys)
            env.fakes.preferences->setString(Constants::kUserLocation, "Home");
        env.fakes.preferences->setString(Constants::kUserLatitude, "8.5");
        env.fakes.preferences->setString(Constants::kUserLongitude, "76.9");
        env.fakes.location->setPosition({12.25, 77.5, 5, {}});
        env.answer("user_login_type", R"({"status":1,"login_type":"customer"})");
        env.answer("checkversion", R"({"status":1})");
        env.answer(kGarages, pageOf("garage", 1));
        // Registering the controller is what runs its start-up. The loading goes on after put()
        // has returned, which is why the checks below wait for requests and flags instead of
        // reading them at once.
        auto home = platform::state::Registry::instance().put<GenericUserHomeController>(
            [] { return std::make_shared<GenericUserHomeController>(); });
        QVERIFY(home->isInitialLoading.get());
        QVERIFY(env.waitFor(kGarages, 1));
        QVERIFY(customertest::spinUntil([&] { return !home->isInitialLoading.get(); }));
        QVERIFY(home->loadedTabs.contains(0));
        QCOMPARE(env.fakes.location->positionRequestCount(), positionRequests);
        QCOMPARE(valueOf(env.requestsTo(kGarages)[0], "latitude"), latitude);
        QVERIFY(env.waitFor("checkversion", 1));
        QCOMPARE(valueOf(env.requestsTo("checkversion")[0], "platform"), QStringLiteral("ios"));
        // The route is read after the login type has arrived. Read earlier, it would still be the
        // starting route whatever the answer leads to.
        QVERIFY(customertest::spinUntil([&] { return home->loginType.get().has_value(); }));
        QCOMPARE(env.app->navigator.currentRoute(), QStringLiteral("/customer"));

        // A second registration shares the instance and starts nothing again.
        auto again = platform::state::Registry::instance().put<GenericUserHomeController>(
            [] { return std::make_shared<GenericUserHomeController>(); });
        QCOMPARE(again.get(), home.get());
        // Gives a second start-up, if one had begun, time to reach the server before the requests
        // are counted.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kGarages), 1);
    }

    // The login type is compared without regard to case and stored in lower case: Customer becomes
    // customer. That answer keeps the stored flag; another role or a missing type clears it. A
    // business role also changes the stored type and the route, while a missing type leaves the
    // user on the customer home.
    void loginType_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("storedFlag");
        QTest::addColumn<bool>("flagAfter");
        QTest::addColumn<QString>("storedType");
        QTest::addColumn<QString>("route");
        QTest::newRow("customer keeps the stored flag")
            << QByteArray(R"({"status":1,"login_type":"Customer"})") << true << true << "customer"
            << "/customer";
        QTest::newRow("a business role leaves the customer home")
            << QByteArray(R"({"status":1,"login_type":"garage"})") << true << false << "garage"
            << "/garage";
        QTest::newRow("no login type clears the flag")
            << QByteArray(R"({"status":1})") << true << false << "customer"
            << "/customer";
    }
    void loginType() {
        QFETCH(QByteArray, answer);
        QFETCH(bool, storedFlag);
        QFETCH(bool, flagAfter);
        QFETCH(QString, storedType);
        QFETCH(QString, route);
        Environment env;
        env.app->navigator.replaceAllNamed("/customer");
        env.fakes.preferences->setString(Constants::kSelectedLoginType, "customer");
        env.fakes.preferences->setBool(Constants::kIsSwitchCustomer, storedFlag);
        // The flag in memory starts as the opposite of the expected one, so the check shows that
        // fetchLoginType() sets it. In the first row memory says false and the preferences say
        // true, and the result is true, so the stored value is the one that wins.
        Constants::isSwitchCustomer = !flagAfter;
        env.answer("user_login_type", answer);
        auto home = bareController();
        QList<bool> busy;
        const auto watch = home->isLoading.listen([&](bool v) { busy.append(v); });
        testsupport::runTask(home->fetchLoginType());
        QCOMPARE(Constants::isSwitchCustomer, flagAfter);
        QCOMPARE(env.fakes.preferences->getString(Constants::kSelectedLoginType).value_or(""),
                 storedType);
        QCOMPARE(env.app->navigator.currentRoute(), route);
        QVERIFY(home->loginType.get().has_value());
        QCOMPARE(busy, (QList<bool>{true, false}));
    }

    // --- work tabs ------------------------------------------------------------------------------

    void lastPageEndsPaging() {
        Environment env;
        env.queue("customer_jobsheet_dashboard_list", pageOf("data", 2, 1, R"("total_page":2)"));
        env.queue("customer_jobsheet_dashboard_list", pageOf("data", 1, 3, R"("total_page":2)"));
        auto home = bareController();
        testsupport::runTask(home->fetchJobList(1, true, false));
        QVERIFY(home->jobHasMore.get());
        testsupport::runTask(home->loadMoreJobs());
        QCOMPARE(idsOf(home->jobList), (QList<qint64>{1, 2, 3}));
        QVERIFY(!home->jobHasMore.get());
        QCOMPARE(home->jobCurrentPage.get(), 2);
        // The current page equals the total of 2, so nothing more is requested.
        testsupport::runTask(home->loadMoreJobs());
        QCOMPARE(env.countOf("customer_jobsheet_dashboard_list"), 2);
        const auto second = env.requestsTo("customer_jobsheet_dashboard_list")[1];
        QCOMPARE(valueOf(second, "page"), QStringLiteral("2"));
        // This endpoint gets the page as text, while the garage list gets it as an integer.
        // valueOf() hides the difference, so the body itself is checked.
        QVERIFY(customertest::bodyOf(second).at("page").is_string());
    }

    // The row key depends on the endpoint: data for job sheets and reminders, leads for inquiries.
    // A total_page above 1 means there is more to load after the first page; three rows without a
    // total mean there is not.
    void pagedTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<bool>("hasMore");
        QTest::newRow("jobs without total_page")
            << 1 << "customer_jobsheet_dashboard_list" << pageOf("data", 3) << false;
        QTest::newRow("reminders with more") << 3 << "customer_reminder_jobsheet_list"
                                             << pageOf("data", 3, 1, R"("total_page":4)") << true;
        QTest::newRow("leads with more")
            << 4 << "lead_list" << pageOf("leads", 3, 1, R"("total_page":2)") << true;
        QTest::newRow("leads without total_page")
            << 4 << "lead_list" << pageOf("leads", 3) << false;
    }
    void pagedTabs() {
        QFETCH(int, tab);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, answer);
        QFETCH(bool, hasMore);
        Environment env;
        env.answer(endpoint, answer);
        auto home = bareController();
        testsupport::runTask(home->loadTabDataIfNeeded(tab));
        QCOMPARE(env.countOf(endpoint), 1);
        QCOMPARE(keysOf(env.requestsTo(endpoint)[0]), QStringList{"page"});
        // Tab 4 has no test of its own here and falls into the last branch, as any other number
        // would. A row for a further tab needs its own branch in both expressions.
        const bool more = tab == 1   ? home->jobHasMore.get()
                          : tab == 3 ? home->reminderHasMore.get()
                                     : home->leadHasMore.get();
        const qsizetype size = tab == 1   ? home->jobList.size()
                               : tab == 3 ? home->reminderList.size()
                                          : home->leadList.size();
        QCOMPARE(more, hasMore);
        QCOMPARE(size, qsizetype(3));
        QVERIFY(home->loadedTabs.contains(tab));
    }

    void vehicleInfoIsNormalised() {
        Environment env;
        // vehicle_info comes in four shapes: a list with one vehicle, an empty list, an empty
        // object and a plain object. A list gives its vehicle, an object gives itself, and both
        // empty shapes give no vehicle at all, not one without an id.
        env.answer("customer_reminder_jobsheet_list",
                   R"({"data":[{"id":1,"vehicle_info":[{"id":5}]},{"id":2,"vehicle_info":[]},)"
                   R"({"id":3,"vehicle_info":{}},{"id":4,"vehicle_info":{"id":6}}]})");
        auto home = bareController();
        testsupport::runTask(home->fetchReminderList(1, true, true));
        const auto& list = home->reminderList.get();
        QCOMPARE(list.size(), qsizetype(4));
        QCOMPARE(list[0].vehicleInfo->id.value_or(0), qint64(5));
        QVERIFY(!list[1].vehicleInfo.has_value());
        QVERIFY(!list[2].vehicleInfo.has_value());
        QCOMPARE(list[3].vehicleInfo->id.value_or(0), qint64(6));
    }

    // The three requests are the first load of the tab, the search and the reload after clearing.
    void clearedSearch_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("endpoint");
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("requestsAfterClearing");
        // After a search the inquiries shown are its matches: clearing reloads them too.
        QTest::newRow("inquiries reload") << 4 << "lead_list" << pageOf("leads", 2) << 3;
        QTest::newRow("job sheets reload")
            << 1 << "customer_jobsheet_dashboard_list" << pageOf("data", 2) << 3;
        QTest::newRow("reminders reload")
            << 3 << "customer_reminder_jobsheet_list" << pageOf("data", 2) << 3;
    }
    void clearedSearch() {
        QFETCH(int, tab);
        QFETCH(QString, endpoint);
        QFETCH(QByteArray, answer);
        QFETCH(int, requestsAfterClearing);
        Environment env;
        env.answer(endpoint, answer);
        auto home = bareController();
        testsupport::runTask(home->loadTabDataIfNeeded(tab));
        const auto search = [&](const QString& text) {
            if (tab == 1)
                home->updateSearchJobCards(text);
            else if (tab == 3)
                home->updateSearchReminder(text);
            else
                home->updateSearchLead(text);
        };
        search("ab");
        // The clock is not moved before this wait, unlike in the garage search test: the search on
        // these tabs goes out without a debounce step.
        QVERIFY(env.waitFor(endpoint, 2));
        QCOMPARE(valueOf(env.requestsTo(endpoint)[1], "search"), QStringLiteral("ab"));
        // The search has to be answered before the text is cleared, so that clearing starts from a
        // finished list and not from a load under way.
        QVERIFY(env.waitUntilAnswered());
        search("");
        QVERIFY(env.waitFor(endpoint, requestsAfterClearing));
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(endpoint), requestsAfterClearing);
        if (requestsAfterClearing == 3)
            QCOMPARE(keysOf(env.requestsTo(endpoint)[2]), QStringList{"page"});
    }

    void presetSendsCalendarDates() {
        Environment env; // 15 March 2025
        env.answer("customer_jobsheet_dashboard_list", pageOf("data", 1));
        auto home = bareController();
        home->jobSearchQuery.set("swift");
        // The range counts today as one of the seven days: 15 March minus 6 gives 9 March. The one
        // call sets the dates and the preset name and reloads the list, and the search text set
        // before is sent along with the dates.
        testsupport::runTask(home->handleJobPresetSelection("Last 7 Days"));
        const auto sent = env.requestsTo("customer_jobsheet_dashboard_list")[0];
        QCOMPARE(keysOf(sent), (QStringList{"page", "search", "start_date", "end_date"}));
        QCOMPARE(valueOf(sent, "start_date"), QStringLiteral("2025-03-09"));
        QCOMPARE(valueOf(sent, "end_date"), QStringLiteral("2025-03-15"));
        QCOMPARE(home->jobDatePreset.get(), QStringLiteral("Last 7 Days"));
        QCOMPARE(*home->jobStartDate.get(), QDate(2025, 3, 9));
    }

    void unknownPresetReloadsWithTheDatesSet() {
        Environment env;
        env.answer("lead_list", pageOf("leads", 1));
        auto home = bareController();
        home->setLeadCustomRange(QDate(2025, 1, 2), QDate(2025, 1, 20));
        // A name that is not a known preset changes neither the dates nor the preset name. The
        // reload still happens, with the range of 2 to 20 January set just before.
        testsupport::runTask(home->handleLeadPresetSelection("Someday"));
        const auto sent = env.requestsTo("lead_list")[0];
        QCOMPARE(valueOf(sent, "start_date"), QStringLiteral("2025-01-02"));
        QCOMPARE(valueOf(sent, "end_date"), QStringLiteral("2025-01-20"));
        QCOMPARE(home->leadDatePreset.get(), QStringLiteral("Custom Range"));
    }

    void clearingADateFilterReloads() {
        Environment env;
        env.answer("customer_reminder_jobsheet_list", pageOf("data", 1));
        auto home = bareController();
        // No date filter is set yet, and clearing still reloads the list. The second round below
        // does the same with a range in place.
        testsupport::runTask(home->clearReminderDateFilter());
        QCOMPARE(keysOf(env.requestsTo("customer_reminder_jobsheet_list")[0]), QStringList{"page"});
        home->setReminderPresetThisMonth();
        // The month preset runs to the last day of the month, 31 March, and not to the current
        // day, the 15th.
        QCOMPARE(*home->reminderEndDate.get(), QDate(2025, 3, 31));
        testsupport::runTask(home->clearReminderDateFilter());
        QVERIFY(!home->reminderStartDate.get().has_value());
        QVERIFY(home->reminderDatePreset.get().isEmpty());
        QCOMPARE(keysOf(env.requestsTo("customer_reminder_jobsheet_list")[1]), QStringList{"page"});
    }

    void olderTabAnswerIsDropped() {
        Environment env;
        // The held answer has ids 1 and 2 and belongs to the search for a; the later search for ab
        // gets id 40. The older answer is released last and must change neither the list nor leave
        // the loading flag up.
        env.queueHeld("lead_list", pageOf("leads", 2, 1));
        env.queue("lead_list", pageOf("leads", 1, 40));
        auto home = bareController();
        auto older = home->fetchLeadList(1, true, false, Filter{.search = "a"});
        QVERIFY(env.waitForHeld("lead_list"));
        testsupport::runTask(home->fetchLeadList(1, true, false, Filter{.search = "ab"}));
        QVERIFY(env.release("lead_list"));
        testsupport::runTask(std::move(older));
        QCOMPARE(idsOf(home->leadList), QList<qint64>{40});
        QVERIFY(!home->isLeadLoading.get());
    }

    void refreshTabs_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("endpoint");
        QTest::newRow("job cards") << 1 << "customer_jobsheet_dashboard_list";
        QTest::newRow("appointments") << 2 << "customer_garage_book_appointment_list";
        QTest::newRow("reminders") << 3 << "customer_reminder_jobsheet_list";
        QTest::newRow("inquiries") << 4 << "lead_list";
        QTest::newRow("orders") << 5 << "order_list";
    }
    void refreshTabs() {
        QFETCH(int, tab);
        QFETCH(QString, endpoint);
        Environment env;
        env.answer(endpoint, R"({"status":1})");
        auto home = bareController();
        // A search text on the job tab and a date range on the inquiry tab are set beforehand.
        // refreshTabData() must leave both out of the request, in contrast to refreshJobCards(),
        // which sends them.
        home->jobSearchQuery.set("kept");
        home->setLeadPresetToday();
        testsupport::runTask(home->refreshTabData(tab));
        QCOMPARE(env.countOf(endpoint), 1);
        const QStringList keys = keysOf(env.requestsTo(endpoint)[0]);
        // Appointments and orders are not paged and send an empty body; the other tabs send just
        // the page.
        QCOMPARE(keys, tab == 2 || tab == 5 ? QStringList{} : QStringList{"page"});
    }

    void unknownTabIsLogged() {
        Environment env;
        testsupport::LogCapture log;
        auto home = bareController();
        testsupport::runTask(home->refreshTabData(9));
        QCOMPARE(log.withStart("Unknown tab index: 9").size(), 1);
        // Looks at all requests the server has seen, not at one endpoint, so a load of some other
        // tab would be noticed too.
        QCOMPARE(env.server->requests().size(), 0);
    }

    void tabIsLoadedOnce() {
        Environment env;
        env.answer("customer_garage_book_appointment_list",
                   R"({"status":1,"appointment_lists":[{"id":1},{"id":2}]})");
        auto home = bareController();
        testsupport::runTask(home->loadTabDataIfNeeded(2));
        // The second call finds tab 2 already loaded and sends nothing; refreshTabData() is the
        // way to load it again.
        testsupport::runTask(home->loadTabDataIfNeeded(2));
        QCOMPARE(env.countOf("customer_garage_book_appointment_list"), 1);
        QCOMPARE(home->appointmentList.size(), qsizetype(2));
        testsupport::runTask(home->loadTabDataIfNeeded(7)); // no such tab: nothing to load
        // An index without a tab is marked as loaded all the same, so loadedTabs can hold numbers
        // that stand for no tab.
        QVERIFY(home->loadedTabs.contains(7));
    }

    void refreshJobCardsUsesSearchAndDates() {
        Environment env;
        testsupport::LogCapture log;
        env.answer("customer_jobsheet_dashboard_list", pageOf("data", 4));
        auto home = bareController();
        home->jobSearchQuery.set("swift");
        // Yesterday is 14 March, one day before the Environment's date. The search text and this
        // range must both be in the request.
        home->setJobPresetYesterday();
        testsupport::runTask(home->refreshJobCards());
        const auto sent = env.requestsTo("customer_jobsheet_dashboard_list")[0];
        QCOMPARE(valueOf(sent, "search"), QStringLiteral("swift"));
        QCOMPARE(valueOf(sent, "start_date"), QStringLiteral("2025-03-14"));
        // The number in the log line is the count of rows stored, so the line has to be written
        // after the answer is in.
        QCOMPARE(log.withStart("Job cards refreshed: 4 items").size(), 1);
    }

    // --- vehicles ------------------------------------------------------------------------------

    void vehiclePaging() {
        Environment env;
        // None of the three answers reports a total. Page 1 brings ids 1 and 2, page 2 is held and
        // brings id 3, and page 3 is empty.
        env.queue("customer_vehicle_list", pageOf("vehicle", 2), 200);
        env.queueHeld("customer_vehicle_list", pageOf("vehicle", 1, 3));
        env.queue("customer_vehicle_list", R"({"status":1,"vehicle":[]})");
        auto home = bareController();
        testsupport::runTask(home->fetchVehicleList(1, true, "ka01"));
        QCOMPARE(keysOf(env.requestsTo("customer_vehicle_list")[0]),
                 (QStringList{"search", "page"}));

        // Two scroll-end events during one next-page load start one request.
        auto first = home->loadMoreVehicles();
        QVERIFY(env.waitForHeld("customer_vehicle_list"));
        // Made while page 2 is still held: this call must return without a request of its own, or
        // page 2 would be asked for twice and its row added twice.
        testsupport::runTask(home->loadMoreVehicles());
        QVERIFY(env.release("customer_vehicle_list"));
        testsupport::runTask(std::move(first));
        QCOMPARE(env.countOf("customer_vehicle_list"), 2);
        QCOMPARE(idsOf(home->vehicleList), (QList<qint64>{1, 2, 3}));
        // A page with a single vehicle does not end the paging here. The vehicle list has no rule
        // about full pages like the garage list; it goes on until a page comes back empty.
        QVERIFY(home->vehicleHasMore.get());

        // A page without vehicles ends paging.
        testsupport::runTask(home->loadMoreVehicles());
        QVERIFY(!home->vehicleHasMore.get());
        // The empty page still counts as loaded and moves the current page to 3, while the cleared
        // flag stops the next call.
        QCOMPARE(home->vehicleCurrentPage.get(), 3);
        testsupport::runTask(home->loadMoreVehicles());
        QCOMPARE(env.countOf("customer_vehicle_list"), 3);
    }

    // --- appointment status ----------------------------------------------------------------------

    void appointmentStatus_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<int>("httpStatus");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("reloads");
        QTest::newRow("accepted") << QByteArray(R"({"status":1,"message":"Done"})") << 200 << true
                                  << "Status updated successfully"
                                  << "success" << 1;
        QTest::newRow("refused with a message")
            << QByteArray(R"({"status":0,"message":"Already cancelled"})") << 200 << false
            << "Already cancelled"
            << "error" << 0;
        QTest::newRow("refused without a message")
            << QByteArray(R"({"status":0})") << 200 << false << "Failed to update status"
            << "error" << 0;
        QTest::newRow("server error")
            << QByteArray(R"({"status":1})") << 500 << false << "Failed to update status"
            << "error" << 0;
        QTest::newRow("not json") << QByteArray("<html>") << 200 << false << "Something went wrong"
                                  << "error" << 0;
    }
    void appointmentStatus() {
        QFETCH(QByteArray, answer);
        QFETCH(int, httpStatus);
        QFETCH(bool, changed);
        QFETCH(QString, toast);
        QFETCH(QString, kind);
        QFETCH(int, reloads);
        Environment env;
        // This goes to the server directly and not through env.answer(), so the path is written in
        // full. The row decides the HTTP status and the body, which need not be JSON.
        env.server->setAnswer("/api/customer_book_appointment_status_update",
                              testsupport::FakeAnswer::raw(answer, "application/json", httpStatus));
        env.answer("customer_garage_book_appointment_list", R"({"appointment_lists":[]})");
        auto home = bareController();
        QList<bool> busy;
        const auto watch = home->isLoading.listen([&](bool v) { busy.append(v); });
        QCOMPARE(testsupport::runTask(home->updateAppointmentStatus("17", "cancel")), changed);
        const auto sent = env.requestsTo("customer_book_appointment_status_update")[0];
        QCOMPARE(keysOf(sent), (QStringList{"appointment_id", "status"}));
        QCOMPARE(valueOf(sent, "appointment_id"), QStringLiteral("17"));
        // The appointment list is loaded again only after an accepted change; a refused one leaves
        // it as it is.
        QCOMPARE(env.countOf("customer_garage_book_appointment_list"), reloads);
        QCOMPARE(env.app->toastText(), toast);
        QCOMPARE(env.app->toastKind(), kind);
        // The flag goes up once and down once in all rows, also when the call fails. In the
        // accepted row the reload of the list must not add a second pair.
        QCOMPARE(busy, (QList<bool>{true, false}));
    }
};

// The .moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header. It has to come after the class, since the generated code refers to it.
VELKORA_TEST(GenericUserHomeControllerTest)
#include "tst_generic_user_home_controller.moc"
