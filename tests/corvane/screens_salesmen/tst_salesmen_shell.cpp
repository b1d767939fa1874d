// The salesman shell offscreen: a click on the shown tab scrolls, a second within 300 ms
// refreshes; the registration step gating the first four tabs; the route's initial tab; back on
// a tab and on Home; tabs built on their first visit; bar or rail by the window's width.
#include "support/test_registry.h"

#include "corvane/salesmen_controller/salesmen_fixture.h"

#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/salesmen/salesmen_home/first_screen_salesmen.h"
#include "corvane/screens/salesmen/salesmen_home/salesmen_home.h"
#include "corvane/screens/salesmen/widgets/call_status_card.h"
#include "corvane/screens/salesmen/widgets/plan_card.h"
#include "corvane/screens/salesmen/widgets/reg_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/services.h"
#include "support/run_task.h"

#include <QTest>

using corvane::FirstScreenSalesmen;
using namespace salesmentest;

namespace {

struct Shell {
    Environment env;
    FirstScreenSalesmen* shell = nullptr;

    // `step` none: the step not read yet. `startTab`: the tab the (permanent) shell controller
    // already holds when the shell opens.
    explicit Shell(QVariantMap arguments = {}, std::optional<int> step = 4, int startTab = 0) {
        quietPrompts();
        platform::services::Services::instance().setLocation(std::make_shared<SilentLocation>());
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                         QStringLiteral("salesman"));
        for (const QString& list : {kAdd, kNearMe, kLead, kFollowUp})
            env.answer(list, kEmptyPage);
        env.answer(kCounts, counts("Garage"));
        env.answer(kCategories, kCategoryList);
        env.answer(kStep, kStepFour);
        env.answer(kLoginType, R"json({"status":1,"login_type":"salesman"})json");
        env.answer(QStringLiteral("salesman_employee_commission_report"),
                   R"json({"status":1,"message":"ok"})json");
        platform::state::Registry::instance()
            .put<corvane::FirstScreenSalesmenController>(
                [] { return std::make_shared<corvane::FirstScreenSalesmenController>(); }, {}, true)
            ->changeIndex(startTab);
        env.app->navigator.push(
            [arguments](const platform::nav::RouteSettings&) {
                return new FirstScreenSalesmen(arguments);
            },
            QStringLiteral("/salesmen"));
        // The start-up's answers are read before the test sets its own state.
        QVERIFY(env.waitUntilAnswered());
        customertest::settle();
        shell = qobject_cast<FirstScreenSalesmen*>(env.app->navigator.currentPage());
        if (shell) {
            shell->home()->latitude.set(QStringLiteral("23.02"));
            shell->home()->longitude.set(QStringLiteral("72.57"));
        }
        if (shell)
            shell->home()->currentStep = step;
        // The first frame's steps, and the answers to what they asked.
        env.clock->advance(0);
        QVERIFY(env.waitUntilAnswered());
        customertest::settle();
    }
    int index() const { return shell->tabs()->currentIndex.get(); }
    // A click; a refresh it starts goes on by itself (it may wait for the position).
    void tap(int index) {
        platform::async::fireAndForget(shell->onNavTap(index), shell);
        customertest::settle();
    }
    int dialogs() const {
        return int(env.app->window.findChildren<QWidget*>(QStringLiteral("profileCompletionDialog"))
                       .size());
    }
};

} // namespace

class SalesmenShellTest : public QObject {
    Q_OBJECT

private slots:
    // Clicks on the shown tab: whether each one scrolled (the time kept) or refreshed (cleared).
    void retaps_data() {
        QTest::addColumn<QList<int>>("gapsMs");
        QTest::addColumn<QList<bool>>("scrolled");
        QTest::newRow("299 ms apart: scroll, refresh")
            << QList<int>{0, 299} << QList<bool>{true, false};
        QTest::newRow("300 ms apart: two scrolls") << QList<int>{0, 300} << QList<bool>{true, true};
        QTest::newRow("three quick: scroll, refresh, scroll")
            << QList<int>{0, 100, 100} << QList<bool>{true, false, true};
    }
    void retaps() {
        QFETCH(QList<int>, gapsMs);
        QFETCH(QList<bool>, scrolled);
        Shell s;
        QVERIFY(s.shell);
        QList<bool> got;
        for (int gap : gapsMs) {
            s.env.clock->advance(gap);
            s.tap(FirstScreenSalesmen::kHomeIndex);
            got.append(s.shell->lastTapTime().has_value());
        }
        QCOMPARE(got, scrolled);
        QCOMPARE(s.index(), FirstScreenSalesmen::kHomeIndex);
    }

    // Step 3: the work tabs open the profile dialog and Home stays; "Dashboard" opens, and from
    // there "Home" is refused too. Without a step read yet every tab opens.
    void profileGate() {
        Shell s({}, 3);
        QVERIFY(s.shell);
        for (int tab : {FirstScreenSalesmen::kFollowUpIndex, FirstScreenSalesmen::kAddIndex,
                        FirstScreenSalesmen::kReportIndex}) {
            s.tap(tab);
            QCOMPARE(s.index(), FirstScreenSalesmen::kHomeIndex);
            QVERIFY(s.dialogs() >= 1);
        }
        s.tap(FirstScreenSalesmen::kDashboardIndex);
        QCOMPARE(s.index(), FirstScreenSalesmen::kDashboardIndex);
        s.tap(FirstScreenSalesmen::kHomeIndex);
        QCOMPARE(s.index(), FirstScreenSalesmen::kDashboardIndex);

        Shell open({}, std::nullopt);
        for (int tab : {1, 2, 3, 4, 0}) {
            open.tap(tab);
            QCOMPARE(open.index(), tab);
        }
    }

    void initialTab_data() {
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("expected");
        QTest::newRow("integer 3: the report") << QVariantMap{{u"initialTab"_qs, 3}} << 0 << 3;
        QTest::newRow("text \"3\": no switch")
            << QVariantMap{{u"initialTab"_qs, u"3"_qs}} << 4 << 4;
        QTest::newRow("no initialTab: Home") << QVariantMap{} << 4 << 0;
    }
    void initialTab() {
        QFETCH(QVariantMap, arguments);
        QFETCH(int, before);
        QFETCH(int, expected);
        // The shell controller outlives shells: a tab chosen before is still selected.
        Shell s(arguments, 4, before);
        QVERIFY(s.shell);
        QVERIFY(customertest::spinUntil([&] { return s.shell->initialTabHandled(); }));
        QCOMPARE(s.index(), expected);
    }

    void back() {
        Shell s;
        s.tap(FirstScreenSalesmen::kFollowUpIndex);
        QCOMPARE(s.index(), FirstScreenSalesmen::kFollowUpIndex);
        QCOMPARE(testsupport::runTask(s.shell->handleBack()), false);
        QCOMPARE(s.index(), FirstScreenSalesmen::kHomeIndex);
        // On Home: 2001 ms apart two hints, then a press within 2000 ms leaves.
        QCOMPARE(testsupport::runTask(s.shell->handleBack()), false);
        QCOMPARE(s.env.app->toastText(), u"Press back again to exit"_qs);
        s.env.clock->advance(2001);
        QCOMPARE(testsupport::runTask(s.shell->handleBack()), false);
        s.env.clock->advance(2000);
        QCOMPARE(testsupport::runTask(s.shell->handleBack()), true);
    }

    void tabsBuiltOnFirstVisit() {
        Shell s;
        QVERIFY(s.shell->screenAt(FirstScreenSalesmen::kHomeIndex));
        for (int tab : {1, 2, 3, 4})
            QVERIFY(!s.shell->screenAt(tab));
        QVERIFY(s.env.server->roundTrip());
        const int categories = s.env.countOf(kCategories);
        s.tap(FirstScreenSalesmen::kAddIndex);
        QVERIFY(s.shell->screenAt(FirstScreenSalesmen::kAddIndex));
        QVERIFY(s.env.waitFor(kCategories, categories + 1));
        s.tap(FirstScreenSalesmen::kHomeIndex);
        QVERIFY(s.shell->screenAt(FirstScreenSalesmen::kAddIndex));
        QVERIFY(!s.shell->screenAt(FirstScreenSalesmen::kFollowUpIndex));
    }

    void barOrRail_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("rail");
        QTest::newRow("1023 px: bar") << 1023 << false;
        QTest::newRow("1024 px: rail") << 1024 << true;
    }
    void barOrRail() {
        QFETCH(int, width);
        QFETCH(bool, rail);
        Shell s;
        s.env.app->window.resize(width, 800);
        customertest::settle();
        QCOMPARE(s.shell->navBar()->isRail(), rail);
    }

    // Home shows the counts of the latest answer.
    void homeShowsTheCounts() {
        Shell s;
        QVERIFY(s.env.waitFor(kCounts, 1));
        auto* home = qobject_cast<corvane::SalesmenHome*>(
            s.shell->screenAt(FirstScreenSalesmen::kHomeIndex));
        QVERIFY(home);
        QVERIFY(customertest::spinUntil([&] { return !home->regCard()->rowTexts().isEmpty(); }));
        QCOMPARE(home->regCard()->rowTexts(), QStringList{u"Garage|2|₹150.5"_qs});
        QCOMPARE(home->planCard()->rowTexts(), QStringList{u"p|1|₹99"_qs});
        QCOMPARE(home->callStatusCard()->rowTexts(), QStringList{u"Interested=3"_qs});
    }
};

VELKORA_TEST(SalesmenShellTest)
#include "tst_salesmen_shell.moc"
