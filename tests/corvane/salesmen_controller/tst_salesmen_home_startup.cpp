/*
 * Runs the salesman home controller against an API double and checks two things: which requests
 * went out, and what state the answers left behind. Each test builds its own Environment, prepares
 * answers for the endpoints, then drives the controller's tasks to their end with runTask or holds
 * an answer back to look at the state in between. The first tests cover the start-up load and the
 * init hook, the next ones the profile dialog that follows the registration step, and the rest the
 * register counts with their date ranges. Answers have to be in place before the controller call
 * that asks for them.
 */
#include "salesmen_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/ui/overlay_host.h"
#include "support/log_capture.h"
#include "support/refused_port.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QTest>

using namespace salesmentest;
using customertest::valueOf;

namespace {

// Counts by object name through the whole widget tree under the window, hidden widgets included. A
// dialog therefore counts until it is destroyed, not just until it is closed, which is why the
// tests call settleDialogs() before they count. The cast gives QCOMPARE the same type on both
// sides.
int profileDialogs(Environment& env) {
    return int(
        env.app->window.findChildren<QWidget*>(QStringLiteral("profileCompletionDialog")).size());
}

// Lets the dialog's own asynchronous steps settle.
void settleDialogs() {
    customertest::settle();
}

} // namespace

// Qt Test runs each private slot as a test; a slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class SalesmenHomeStartupTest : public QObject {
    Q_OBJECT

private slots:
    // The start-up load runs when any of its four conditions holds, and fetches only what is
    // missing; with everything loaded it sends nothing.
    void initialLoadConditions_data() {
        QTest::addColumn<bool>("initialized");
        QTest::addColumn<bool>("garagesLoaded");
        QTest::addColumn<bool>("countsLoaded");
        QTest::addColumn<bool>("categoriesLoaded");
        QTest::addColumn<QList<int>>("sent"); // list, counts, categories, step
        // Here the unset flag alone starts the load. The lists are filled, so none is asked again,
        // and the step is the one request sent.
        QTest::newRow("not initialized, all loaded")
            << false << true << true << true << QList<int>{0, 0, 0, 1};
        QTest::newRow("not initialized, nothing loaded")
            << false << false << false << false << QList<int>{1, 1, 1, 1};
        // From here one list at a time is missing on an initialized controller: that list is
        // fetched, and the step is asked along with it.
        QTest::newRow("My List empty") << true << false << true << true << QList<int>{1, 0, 0, 1};
        QTest::newRow("counts empty") << true << true << false << true << QList<int>{0, 1, 0, 1};
        QTest::newRow("categories empty")
            << true << true << true << false << QList<int>{0, 0, 1, 1};
        QTest::newRow("everything loaded")
            << true << true << true << true << QList<int>{0, 0, 0, 0};
    }
    void initialLoadConditions() {
        QFETCH(bool, initialized);
        QFETCH(bool, garagesLoaded);
        QFETCH(bool, countsLoaded);
        QFETCH(bool, categoriesLoaded);
        QFETCH(QList<int>, sent);
        Environment env;
        // The four endpoints are answered in every row, so an unwanted request shows up as a wrong
        // count below and not as a failed load.
        env.answer(kAdd, garages(2));
        env.answer(kCounts, counts("c"));
        env.answer(kCategories, kCategoryList);
        env.answer(kStep, kStepFour);
        auto home = placedController();
        home->isInitialized = initialized;
        // One default-constructed entry is enough to make a list count as loaded, because the load
        // looks at whether the list is empty.
        if (garagesLoaded)
            home->addGarageList.assignAll({corvane::SalesGarageAddListGarage{}});
        if (countsLoaded)
            home->dashboardCategories.assignAll({corvane::DashboardCountReportCategory{}});
        if (categoriesLoaded)
            home->customListController->businessCategoryList.assignAll({corvane::CategoryData{}});
        testsupport::runTask(home->loadInitialData());
        // The counts are read after a round trip with the double. This matters most for the
        // expected zeros, which would prove little while a request could still be on its way.
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kAdd), sent.at(0));
        QCOMPARE(env.countOf(kCounts), sent.at(1));
        QCOMPARE(env.countOf(kCategories), sent.at(2));
        QCOMPARE(env.countOf(kStep), sent.at(3));
        QVERIFY(home->isInitialized);
        if (sent.at(0) == 1) {
            // The test sets no position itself, so this is the latitude the controller from
            // placedController() already holds, sent as part of the list request.
            QCOMPARE(valueOf(env.requestsTo(kAdd).constFirst(), "latitude"),
                     QStringLiteral("23.02"));
            QCOMPARE(home->addGarageList.size(), 2);
        }
        // The saved step changes only when the step was asked: 4 comes from the prepared answer,
        // while the "everything loaded" row leaves it unset.
        QCOMPARE(home->currentStep, sent.at(3) == 1 ? std::optional<int>(4) : std::nullopt);
    }

    // The first load shows its loaders; a later one (initialized) is silent.
    void initialLoadIsSilentOnceInitialized() {
        Environment env;
        env.answer(kStep, kStepFour);
        env.answer(kCategories, kCategoryList);
        // Holding these two answers keeps the load suspended, so its loader flags can be read
        // while it runs. The step and the categories are answered at once.
        env.queueHeld(kAdd, garages(1));
        env.queueHeld(kCounts, counts("c"));
        auto home = placedController();
        auto loading = home->loadInitialData();
        // Both requests are waiting before either is answered, so the load must send them side by
        // side; a load that awaited the list before asking for the counts would fail here.
        QVERIFY(env.waitForHeld(kAdd) && env.waitForHeld(kCounts));
        QVERIFY(home->isAddListLoading.get());
        QVERIFY(home->isLoading.get());
        QVERIFY(env.release(kAdd) && env.release(kCounts));
        testsupport::runTask(std::move(loading));
        QVERIFY(!home->isLoading.get());

        // The first load set isInitialized, so emptying the list is what makes the second call
        // fetch again. The counts are still filled, so only the list answer is held this time.
        home->addGarageList.clear();
        env.queueHeld(kAdd, garages(1));
        auto again = home->loadInitialData();
        QVERIFY(env.waitForHeld(kAdd));
        QVERIFY(!home->isAddListLoading.get());
        QVERIFY(env.release(kAdd));
        testsupport::runTask(std::move(again));
    }

    // The init hook reads the cached position and the saved step, and starts the loads.
    void initHookReadsStoredValues() {
        Environment env;
        // The stored values must be there before the controller is created, since the init hook
        // reads them during put().
        env.fakes.preferences->setString(corvane::Constants::kUserLatitude, "23.5");
        env.fakes.preferences->setString(corvane::Constants::kUserLongitude, "72.5");
        env.fakes.preferences->setInt(corvane::Constants::kRegistrationStep, 2);
        // With the server's step held back, the stored step 2 can be seen first; releasing the
        // answer then replaces it with 4.
        env.queueHeld(kStep, kStepFour);
        env.answer(kAdd, garages(3));
        env.answer(kCounts, counts("c"));
        env.answer(kCategories, kCategoryList);
        env.answer(kLoginType, R"({"status":1,"login_type":"salesman"})");
        auto home = platform::state::Registry::instance().put<Home>(
            [] { return std::make_shared<Home>(); });
        // Checked straight after put() without any waiting: the stored position and step have to
        // be in place before the first answer arrives.
        QCOMPARE(home->latitude.get(), QStringLiteral("23.5"));
        QCOMPARE(home->currentStep, std::optional<int>(2));
        QVERIFY(env.waitForHeld(kStep));
        QVERIFY(env.release(kStep));
        // The hook starts the load itself and hands the test no task to run, so the end of the
        // load is awaited by polling the flag.
        QVERIFY(customertest::spinUntil([&] { return home->isInitialized; }));
        QCOMPARE(home->addGarageList.size(), 3);
        QCOMPARE(home->currentStep, std::optional<int>(4));
        QVERIFY(env.waitFor(kLoginType, 1));
    }

    // Start-up asks for the categories once: the login's categories and the business
    // categories are one list, and the start-up load joins the request on its way.
    void startUpAsksForTheCategoriesOnce() {
        Environment env;
        env.fakes.preferences->setString(corvane::Constants::kUserLatitude, "23.5");
        env.fakes.preferences->setString(corvane::Constants::kUserLongitude, "72.5");
        // While this answer is held, the first categories request stays open. That is the moment
        // when a second caller could send its own request instead of joining the first.
        env.queueHeld(kCategories, kCategoryList);
        env.answer(kStep, kStepFour);
        env.answer(kAdd, garages(1));
        env.answer(kCounts, counts("c"));
        env.answer(kLoginType, R"({"status":1,"login_type":"salesman"})");
        auto home = platform::state::Registry::instance().put<Home>(
            [] { return std::make_shared<Home>(); });
        // The business list goes out with the categories' step of the load.
        QVERIFY(env.waitFor(kAdd, 1));
        QVERIFY(env.server->roundTrip());
        QCOMPARE(env.countOf(kCategories), 1);
        QVERIFY(env.release(kCategories));
        QVERIFY(customertest::spinUntil([&] { return home->isInitialized; }));
        QVERIFY(customertest::spinUntil([&] { return home->loginCategories.size() == 1; }));
        QCOMPARE(home->customListController->businessCategoryList.size(), qsizetype(1));
        // The selections run parallel to the login categories: one category gives one entry, not
        // ticked at first.
        QCOMPARE(home->loginCategorySelections.get(), QList<bool>{false});
        QVERIFY(env.server->roundTrip());
        // Counted a second time after the release, so that a late request, sent once the first
        // answer was in, would be noticed too.
        QCOMPARE(env.countOf(kCategories), 1);
    }

    // Step 3 opens the dialog once (not while shown or while the profile is being saved); a
    // later step 4 closes it; once the user closed it and opened a page, step 4 leaves it.
    void stepOpensAndClosesTheProfileDialog() {
        Environment env;
        env.app->navigator.pushNamed(QStringLiteral("/salesmen"));
        auto home = placedController();
        env.answer(kStep, kStepThree);
        testsupport::runTask(home->fetchStep());
        settleDialogs();
        QCOMPARE(profileDialogs(env), 1);
        QVERIFY(home->isProfileDialogShown.get());
        QCOMPARE(home->currentStep, std::optional<int>(3));

        // The same step 3 arrives again while the dialog is open. The count must stay at 1, not
        // rise to 2.
        testsupport::runTask(home->fetchStep());
        settleDialogs();
        QCOMPARE(profileDialogs(env), 1);

        env.answer(kStep, kStepFour);
        testsupport::runTask(home->fetchStep());
        settleDialogs();
        QCOMPARE(profileDialogs(env), 0);
        QVERIFY(!home->isProfileDialogShown.get());
        // Closing the dialog must take away the dialog alone; the page below it stays the current
        // route.
        QCOMPARE(env.app->navigator.currentRoute(), QStringLiteral("/salesmen"));
    }

    // While isProfileUpdating is set, step 3 neither opens the dialog nor marks it as shown.
    void noDialogWhileTheProfileIsBeingSaved() {
        Environment env;
        env.app->navigator.pushNamed(QStringLiteral("/salesmen"));
        auto home = placedController();
        home->isProfileUpdating.set(true);
        env.answer(kStep, kStepThree);
        testsupport::runTask(home->fetchStep());
        settleDialogs();
        QCOMPARE(profileDialogs(env), 0);
        QVERIFY(!home->isProfileDialogShown.get());
    }

    // Guards against step 4 closing whatever is on top. With the dialog already gone, that would
    // be the page the user has just opened.
    void closedDialogLeavesAPushedPage() {
        Environment env;
        env.app->navigator.pushNamed(QStringLiteral("/salesmen"));
        auto home = placedController();
        env.answer(kStep, kStepThree);
        testsupport::runTask(home->fetchStep());
        settleDialogs();
        QCOMPARE(profileDialogs(env), 1);
        // The user closes the dialog and opens another page.
        auto* overlays = platform::ui::OverlayHost::of(&env.app->window);
        // The dialog is closed through the overlay host, as a user would do it, and not through
        // the controller.
        QVERIFY(overlays->closeTop());
        // The page is pushed before the dialogs settle, so the remaining closing steps of the
        // dialog run with the new page already on top and must not remove it.
        env.app->navigator.pushNamed(QStringLiteral("/customerjoblist"));
        settleDialogs();
        env.answer(kStep, kStepFour);
        testsupport::runTask(home->fetchStep());
        settleDialogs();
        QCOMPARE(env.app->navigator.currentRoute(), QStringLiteral("/customerjoblist"));
        QVERIFY(!home->isProfileDialogShown.get());
    }

    // --- register counts ---------------------------------------------------------------------

    void presetRanges_data() {
        QTest::addColumn<QDate>("today");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        const QDate june15(2024, 6, 15);
        QTest::newRow("today") << june15 << "Today"
                               << "2024-06-15"
                               << "2024-06-15";
        QTest::newRow("yesterday") << june15 << "Yesterday"
                                   << "2024-06-14"
                                   << "2024-06-14";
        // Both ends are included, so the start lies six days back: 9 to 15 June is seven days. In
        // the same way the next row goes 29 days back, to 17 May.
        QTest::newRow("last 7 days") << june15 << "Last 7 Days"
                                     << "2024-06-09"
                                     << "2024-06-15";
        QTest::newRow("last 30 days") << june15 << "Last 30 Days"
                                      << "2024-05-17"
                                      << "2024-06-15";
        // The range covers the whole month and does not stop at today: on 10 February it still
        // ends on the 29th.
        QTest::newRow("this month, leap February") << QDate(2024, 2, 10) << "This Month"
                                                   << "2024-02-01"
                                                   << "2024-02-29";
        // The previous month may lie in the previous year, so January 2025 has to give December
        // 2024.
        QTest::newRow("last month in January") << QDate(2025, 1, 10) << "Last Month"
                                               << "2024-12-01"
                                               << "2024-12-31";
    }
    void presetRanges() {
        QFETCH(QDate, today);
        QFETCH(QString, label);
        QFETCH(QString, start);
        QFETCH(QString, end);
        // The fake clock stands at 9:30 on the row's day, which makes the expected dates
        // independent of the real date.
        Environment env(QDateTime(today, QTime(9, 30)));
        env.answer(kCounts, counts("c"));
        auto home = placedController();
        testsupport::runTask(home->handlePresetSelection(label));
        QCOMPARE(home->dashboardPresetLabel.get(), label);
        const auto request = env.requestsTo(kCounts).constFirst();
        // The body is compared as text, so the key order and the date format count as well as the
        // values.
        QCOMPARE(bodyText(request),
                 QStringLiteral(R"({"start_date":"%1","end_date":"%2"})").arg(start, end));
    }

    // No range: neither key goes out. An unknown label keeps the stored range. A custom range
    // keeps its dates. Clearing with nothing set still fetches once.
    void rangeKeptOrForgotten() {
        Environment env(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
        env.answer(kCounts, counts("c"));
        auto home = placedController();
        testsupport::runTask(home->clearDashboardDateFilter());
        QCOMPARE(env.countOf(kCounts), 1);
        QCOMPARE(bodyText(env.requestsTo(kCounts).at(0)), QStringLiteral("{}"));

        // Setting the range sends no request of its own. The indexes below rely on that: 0 is the
        // first clear, 1 the unknown label and 2 the second clear.
        home->setCustomRange(QDate(2024, 3, 7), QDate(2024, 3, 9));
        QCOMPARE(home->dashboardPresetLabel.get(), QStringLiteral("Custom Range"));
        testsupport::runTask(home->handlePresetSelection(QStringLiteral("Next Year")));
        QCOMPARE(bodyText(env.requestsTo(kCounts).at(1)),
                 QStringLiteral(R"({"start_date":"2024-03-07","end_date":"2024-03-09"})"));
        QCOMPARE(home->dashboardPresetLabel.get(), QStringLiteral("Custom Range"));

        testsupport::runTask(home->clearDashboardDateFilter());
        QCOMPARE(bodyText(env.requestsTo(kCounts).at(2)), QStringLiteral("{}"));
        QVERIFY(!home->dashboardStartDate.get().has_value());
        QCOMPARE(home->dashboardPresetLabel.get(), QString());
    }

    // A refresh sends the range on screen, so the counts match their label.
    void refreshSendsTheChosenRange() {
        Environment env(QDateTime(QDate(2024, 6, 15), QTime(9, 0)));
        env.answer(kCounts, counts("c"));
        env.answer(kCategories, kCategoryList);
        // The lists are answered too, so that the refresh can run to its end, although only the
        // body of the counts request is checked.
        for (const QString& endpoint : {kAdd, kNearMe, kLead})
            env.answer(endpoint, garages(1));
        auto home = placedController();
        home->setPresetLast7Days();
        testsupport::runTask(home->refreshData(false));
        QCOMPARE(bodyText(env.requestsTo(kCounts).constFirst()),
                 QStringLiteral(R"({"start_date":"2024-06-09","end_date":"2024-06-15"})"));
    }

    // One answer feeds five lists, and a second answer replaces their content instead of adding to
    // it: dashboardReferralPlans still has one entry after two loads, and the category name goes
    // from "first" to "c".
    void answersFillTheFiveLists() {
        Environment env;
        auto home = placedController();
        env.answer(kCounts, counts("first"));
        testsupport::runTask(home->fetchAddSalesDashboardCount(false));
        QCOMPARE(home->dashboardCategories.size(), 1);
        QCOMPARE(home->dashboardCategories.at(0).name, std::optional<QString>("first"));
        QCOMPARE(home->dashboardReferralCategories.size(), 1);
        QCOMPARE(home->dashboardPlans.size(), 1);
        QCOMPARE(home->dashboardReferralPlans.size(), 1);
        QCOMPARE(home->dashboardCallStatuses.size(), 1);

        // "status" is not read; an absent list empties that list only.
        env.answer(kCounts, kCountsWithoutPlans);
        testsupport::runTask(home->fetchAddSalesDashboardCount(false));
        QCOMPARE(home->dashboardPlans.size(), 0);
        QCOMPARE(home->dashboardReferralCategories.size(), 0);
        QCOMPARE(home->dashboardReferralPlans.size(), 1);
        QCOMPARE(home->dashboardCategories.at(0).name, std::optional<QString>("c"));
    }

    // Two counts requests overlap and their answers come back in reverse order. The result of the
    // latest request must win, whichever answer arrives last.
    void olderCountsAnswerIsDropped() {
        Environment env;
        auto home = placedController();
        env.queueHeld(kCounts, counts("older"));
        env.queueHeld(kCounts, counts("newer"));
        auto older = home->fetchAddSalesDashboardCount(false);
        auto newer = home->fetchAddSalesDashboardCount(false, "2024-01-01", "2024-01-31");
        QVERIFY(env.waitForHeld(kCounts, 2));
        // Answers the second request first, so "newer" is already stored when the "older" answer
        // comes in and has to be ignored.
        QVERIFY(env.server->releaseNewestHeld(QStringLiteral("/api/") + kCounts));
        testsupport::runTask(std::move(newer));
        QVERIFY(home->isLoading.get()); // the older request still runs
        QVERIFY(env.release(kCounts));
        testsupport::runTask(std::move(older));
        QCOMPARE(home->dashboardCategories.at(0).name, std::optional<QString>("newer"));
        // The loader goes off only when the last of the overlapping requests has ended, even
        // though that request's answer was dropped.
        QVERIFY(!home->isLoading.get());
    }

    void failedCountsKeepTheNumbers_data() {
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("silent");
        QTest::newRow("HTTP 500") << false << false;
        QTest::newRow("refused connection") << true << false;
        QTest::newRow("HTTP 500, silent") << false << true;
    }
    void failedCountsKeepTheNumbers() {
        QFETCH(bool, refused);
        QFETCH(bool, silent);
        Environment env;
        auto home = placedController();
        // A successful load comes first, so there are numbers that the failure could wipe out.
        env.answer(kCounts, counts("kept"));
        testsupport::runTask(home->fetchAddSalesDashboardCount(false));
        QList<bool> loadingSeen;
        // The listener is added after the first load, so it records only the loader changes of the
        // failing request.
        auto watch = home->isLoading.listen([&](bool on) { loadingSeen.append(on); });
        env.answer(kCounts, R"({"status":0,"message":"oops"})", 500);
        testsupport::RefusedPort port;
        // Optional, because only the refused row redirects the base URL; the other rows reach the
        // double and get its 500. It is declared after the port and so is destroyed before it.
        std::optional<platform::config::AppConfig::ScopedOverride> offline;
        if (refused)
            offline.emplace(port.baseUrl());
        testsupport::runTask(home->fetchAddSalesDashboardCount(silent));
        QCOMPARE(home->dashboardCategories.at(0).name, std::optional<QString>("kept"));
        QCOMPARE(home->dashboardCallStatuses.size(), 1);
        QVERIFY(!home->isLoading.get());
        // A silent failure must not touch the loader, while a normal one turns it on and off once.
        // The parentheses around the second list are needed because the preprocessor would
        // otherwise take its comma as a separator between macro arguments.
        QCOMPARE(loadingSeen, silent ? QList<bool>{} : (QList<bool>{true, false}));
    }
};

// The class is declared in a .cpp, so the generated moc code is included below, where the full
// class declaration is visible to it.
VELKORA_TEST(SalesmenHomeStartupTest)
#include "tst_salesmen_home_startup.moc"
