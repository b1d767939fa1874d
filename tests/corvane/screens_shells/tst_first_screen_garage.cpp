// The garage owner's shell on "/garage": bar clicks (re-click scroll and refresh, the profile
// gate, "App Share" and its failure), the lazy stack, the initial tab, the job card draft on
// leaving the Job Card tab, the back policy, and the bar turning into a rail on wide windows.
#include "shell_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "support/log_capture.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QPointer>

using shelltest::ShellFixture;
using shelltest::spinUntil;

// The profile gate rows carry an optional step as a test column, and columns store their values
// through the meta-type system. An empty optional means the step is not loaded, which is a case of
// its own and not the same as any number.
Q_DECLARE_METATYPE(std::optional<qint64>)

class FirstScreenGarageTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after each data row, even one that failed early. The reset is a static call, so the
    // lock it clears does not belong to a fixture and could otherwise carry over into the next
    // row.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // Each step: the item clicked and the milliseconds before the click.
    void reclicks_data() {
        QTest::addColumn<QList<int>>("items");
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<int>("refreshes");
        QTest::addColumn<bool>("armed");
        QTest::newRow("first re-click scrolls") << QList<int>{0} << QList<int>{0} << 0 << true;
        // The second click comes 299 ms after the first, the last millisecond that still counts as
        // a pair. The refresh uses up the memory of the first click, so the shell ends unarmed.
        QTest::newRow("second within 300 ms refreshes")
            << QList<int>{0, 0} << QList<int>{0, 299} << 1 << false;
        // The window excludes 300 ms itself. The late click counts as a new first click, so it
        // refreshes nothing and leaves the shell armed.
        QTest::newRow("second at 300 ms scrolls")
            << QList<int>{0, 0} << QList<int>{0, 300} << 0 << true;
        // Clicks fall at 0, 100 and 150 ms. The second refreshes and clears the memory, so the
        // third only arms again, although it is well within 300 ms of both earlier clicks.
        QTest::newRow("third scrolls again")
            << QList<int>{0, 0, 0} << QList<int>{0, 100, 50} << 1 << true;
        // Clicks fall at 0, 10, 20 and 30 ms. The third one switches back from tab 4 and is no
        // re-click, so the fourth is the first of a new pair. Had the memory of the first click
        // survived the switch, a refresh would show here.
        QTest::newRow("a click elsewhere starts over")
            << QList<int>{0, 4, 0, 0} << QList<int>{0, 10, 10, 10} << 0 << true;
    }
    void reclicks() {
        QFETCH(QList<int>, items);
        QFETCH(QList<int>, gaps);
        QFETCH(int, refreshes);
        QFETCH(bool, armed);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        // Loading Home may already have sent this request, so the test counts from here and not
        // from zero.
        const int before = f.requests("garage_shop_dashboard_overview");
        for (int i = 0; i < items.size(); ++i) {
            // The gap is added to the test's own clock, not waited for, which makes the 299 and
            // 300 ms borders exact.
            f.env.clock.advance(gaps.at(i));
            f.tap(items.at(i));
        }
        if (refreshes > 0) {
            QVERIFY(spinUntil([&] {
                return f.requests("garage_shop_dashboard_overview") == before + refreshes;
            }));
        }
        // The wait above ends as soon as the expected count is reached. Settling before the exact
        // comparison gives a surplus request time to show up, and it is the sole wait in rows that
        // expect no refresh.
        f.settle();
        QCOMPARE(f.requests("garage_shop_dashboard_overview"), before + refreshes);
        QCOMPARE(f.shell()->lastTapTime().has_value(), armed);
        QCOMPARE(f.index(), 0);
    }

    void reclickOnJobCardDoesNothing() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        f.tap(2);
        QCOMPARE(f.index(), 2);
        // A QPointer turns null when its widget is deleted, so the later comparison also catches a
        // form rebuilt at the same address.
        QPointer<QWidget> form = f.shell()->screenAt(2);
        // A typed owner name survives: no re-click prepares (resets) the form again.
        f.shell()->jobsheet()->ownerName().setText(QStringLiteral("Ravi"));
        f.tap(2);
        // 50 ms is inside the window in which a second re-click on Home would refresh, so both
        // halves of the re-click behaviour are tried on this tab.
        f.env.clock.advance(50);
        f.tap(2);
        QCOMPARE(f.index(), 2);
        QCOMPARE(f.shell()->screenAt(2), form.data());
        QCOMPARE(f.shell()->jobsheet()->ownerName().text(), QStringLiteral("Ravi"));
    }

    void profileGate_data() {
        QTest::addColumn<std::optional<qint64>>("step");
        QTest::addColumn<int>("item");
        QTest::addColumn<bool>("opens");
        const std::optional<qint64> none;
        // Item 3 is left out because it shares the app and selects no tab.
        for (const int item : {0, 1, 2, 4}) {
            const QByteArray name = QByteArray::number(item);
            // At step 3 the gate lets item 4 through and holds back 0, 1 and 2. Step 4 and a step
            // not yet loaded hold back nothing.
            QTest::newRow(("step 3, item " + name).constData())
                << std::optional<qint64>(3) << item << (item == 4);
            QTest::newRow(("step 4, item " + name).constData())
                << std::optional<qint64>(4) << item << true;
            QTest::newRow(("not loaded, item " + name).constData()) << none << item << true;
        }
    }
    void profileGate() {
        QFETCH(std::optional<qint64>, step);
        QFETCH(int, item);
        QFETCH(bool, opens);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        // Start away from the item clicked (Home starts on Dashboard).
        const int start = item == 0 ? 4 : 0;
        f.tap(start);
        QCOMPARE(f.index(), start);
        // The dialog is enabled and the step set only after the move to the start tab, so the
        // click below is the one that meets the gate.
        f.home().suppressProfileDialog.set(false);
        f.home().currentStep = step;
        f.tap(item);
        QCOMPARE(f.index(), opens ? item : start);
        // A blocked click must not mark its tab as visited. Home is the exception, since it was
        // already visited before the test moved to tab 4: a blocked item 0 leaves the index at 4
        // but 0 stays in the set.
        QCOMPARE(f.shell()->visitedTabs().contains(item), opens || item == 0);
        if (!opens) {
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() > 0; }));
            f.navigator.back();
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() == 0; }));
        }
        f.settle();
        // Checked for both outcomes: a click that passes opens no dialog, and a dismissed one does
        // not come back.
        QCOMPARE(f.overlays->modalCount(), 0);
    }

    void appShareChangesNothing_data() {
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("toast");
        QTest::newRow("clipboard") << false << "App link copied to the clipboard";
        QTest::newRow("share fails")
            << true << "Share Error: Failed to share app. Please try again.";
    }
    void appShareChangesNothing() {
        QFETCH(bool, fails);
        QFETCH(QString, toast);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        if (fails)
            f.env.fakes.hostChannels->setOtherFailure(
                QString(platform::services::host_channel::nativeShare), QStringLiteral("share"),
                QStringLiteral("no sheet"));
        // Armed re-click memory, a step-3 profile: neither matters to "App Share".
        f.tap(0);
        f.home().currentStep = 3;
        // A copy, so tabs added by the click below cannot change the value it is compared with.
        const QSet<int> visited = f.shell()->visitedTabs();
        // Capturing has to start before the click, or the error line could be missed.
        testsupport::LogCapture log;
        f.tap(3);
        QVERIFY(spinUntil([&] { return f.toast().contains(toast); }));
        QCOMPARE(f.index(), 0);
        QCOMPARE(f.shell()->visitedTabs(), visited);
        // The share click leaves the earlier re-click on Home remembered, unlike a click that
        // switches tabs.
        QVERIFY(f.shell()->lastTapTime().has_value());
        // Checks both ways: the line must be logged when sharing fails and must be absent when it
        // does not.
        QCOMPARE(log.joined().contains(QStringLiteral("Error sharing app: no sheet")), fails);
        QCOMPARE(f.shell()->businessNameForShare(), QStringLiteral("Velkora"));
    }

    void lazyStack() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        // Reached only by changeIndex: dropped when another tab shows, made anew later.
        f.shell()->tabController()->changeIndex(5);
        QVERIFY(f.shell()->screenAt(5) != nullptr);
        QPointer<QWidget> customers = f.shell()->screenAt(5);
        f.tap(0);
        QCOMPARE(f.index(), 0);
        QVERIFY(f.shell()->screenAt(5) == nullptr);
        // Flushes pending deferred deletes, so the old widget is really gone before the pointer is
        // checked. The shell has already let go of it by then.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(customers.isNull());
        // Visited through the bar: the same screen comes back.
        f.tap(1);
        QPointer<QWidget> market = f.shell()->screenAt(1);
        QVERIFY(market != nullptr);
        f.tap(0);
        QCOMPARE(f.shell()->screenAt(1), market.data());
        f.tap(1);
        QCOMPARE(f.shell()->screenAt(1), market.data());
        // Screens never shown are never made.
        QVERIFY(f.shell()->screenAt(7) == nullptr);
    }

    void initialTab_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<int>("tab");
        QTest::newRow("no arguments") << QVariant() << 0;
        QTest::newRow("0") << QVariant(QVariantMap{{"initialTab", 0}}) << 0;
        QTest::newRow("2") << QVariant(QVariantMap{{"initialTab", 2}}) << 2;
        // Text is not converted, although a QVariant holding "2" could be read as the number 2.
        // The shell falls back to tab 0.
        QTest::newRow("text 2") << QVariant(QVariantMap{{"initialTab", "2"}}) << 0;
        QTest::newRow("5") << QVariant(QVariantMap{{"initialTab", 5}}) << 5;
        QTest::newRow("not a map") << QVariant(2) << 0;
    }
    void initialTab() {
        QFETCH(QVariant, arguments);
        QFETCH(int, tab);
        ShellFixture f(arguments);
        // Nothing is waited for here: the initial tab must already be applied when the fixture has
        // been built.
        QVERIFY(f.shell()->initialTabHandled());
        QCOMPARE(f.index(), tab);
        QVERIFY(f.shell()->visitedTabs().contains(tab));
        QVERIFY(f.shell()->screenAt(tab) != nullptr);
        QCOMPARE(f.bar()->currentIndex(), tab);
    }

    void jobCardDraftOnLeaving_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("saves");
        QTest::newRow("bar") << "bar" << 1;
        QTest::newRow("back") << "back" << 1;
        // Moving the tab controller directly skips the draft save, which belongs to leaving
        // through the bar or the back action.
        QTest::newRow("changeIndex") << "changeIndex" << 0;
    }
    void jobCardDraftOnLeaving() {
        QFETCH(QString, how);
        QFETCH(int, saves);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        f.tap(2);
        QCOMPARE(f.index(), 2);
        f.shell()->jobsheet()->ownerName().setText(QStringLiteral("Ravi Kumar"));
        if (how == QLatin1String("bar"))
            f.tap(0);
        else if (how == QLatin1String("back"))
            QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        else
            f.shell()->tabController()->changeIndex(0);
        QCOMPARE(f.index(), 0);
        if (saves > 0)
            QVERIFY(spinUntil([&] { return f.requests("garage_shop_jobcard_create") == saves; }));
        // Gives a second save, or an unwanted one in the changeIndex row, time to appear before
        // the exact count.
        f.settle();
        QCOMPARE(f.requests("garage_shop_jobcard_create"), saves);
    }

    void backPerTab_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("after");
        QTest::newRow("home") << 0 << 0;
        QTest::newRow("marketplace") << 1 << 0;
        QTest::newRow("dashboard") << 4 << 0;
        QTest::newRow("customers by changeIndex") << 5 << 0;
    }
    void backPerTab() {
        QFETCH(int, tab);
        QFETCH(int, after);
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        // Uses the controller and not a bar click, so that tab 5 can be reached in the same way as
        // the others.
        f.shell()->tabController()->changeIndex(tab);
        // Never leaves on the first back.
        QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        QCOMPARE(f.index(), after);
        if (tab == 0) {
            QVERIFY(
                spinUntil([&] { return f.toast() == QStringLiteral("Press back again to exit"); }));
            // A second back on Home within two seconds lets the app close.
            f.env.clock.advance(500);
            // True means the app may close; the false results elsewhere mean the shell handled the
            // back itself.
            QVERIFY(testsupport::runTask(f.shell()->handleBack()));
        }
    }

    void backFromOtherTabPassesTheProfileGate() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        f.tap(4);
        f.home().suppressProfileDialog.set(false);
        f.home().currentStep = 3;
        // Back from tab 4 leads to Home, which step 3 blocks. The back is still consumed, so the
        // shell stays on 4 and shows the dialog instead of closing.
        QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        QCOMPARE(f.index(), 4);
        QVERIFY(spinUntil([&f] { return f.overlays->modalCount() > 0; }));
    }

    void barTurnsIntoRail() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        f.tap(4);
        QVERIFY(!f.bar()->isRail());
        QVERIFY(f.bar()->geometry().top() > f.shell()->height() / 2);
        f.window.resize(1200, 800);
        QVERIFY(spinUntil([&] { return f.bar()->isRail(); }));
        QCOMPARE(f.bar()->geometry().left(), 0);
        // The height is waited for separately, because the layout may catch up only after the bar
        // has switched its mode.
        QVERIFY(spinUntil([&] { return f.bar()->height() > f.shell()->height() / 2; }));
        QCOMPARE(f.index(), 4);
        QCOMPARE(f.bar()->currentIndex(), 4);
        // The rail's items work as the bar's.
        f.tap(1);
        QCOMPARE(f.index(), 1);
        // A window 1023 wide still gets the bar, while 1200 gets the rail. The selected tab must
        // survive the switch in both directions.
        f.window.resize(1023, 800);
        QVERIFY(spinUntil([&] { return !f.bar()->isRail(); }));
        QCOMPARE(f.index(), 1);
    }

    // The Job Card label is no click target; only the round button is.
    void jobCardLabelIsNoTarget() {
        ShellFixture f;
        QVERIFY(f.homeLoaded());
        QLabel* label = f.bar()->itemLabel(2);
        // A click on a hidden label would prove nothing, so its visibility is checked first.
        QVERIFY(label != nullptr && label->isVisible());
        QTest::mouseClick(label, Qt::LeftButton);
        f.settle();
        QCOMPARE(f.index(), 0);
        // The same item does open through its button, which shows that the click above failed
        // because of its target and not because the tab was closed to it.
        QTest::mouseClick(f.bar()->itemButton(2), Qt::LeftButton);
        f.settle();
        QCOMPARE(f.index(), 2);
    }
};

VELKORA_TEST(FirstScreenGarageTest)
#include "tst_first_screen_garage.moc"
