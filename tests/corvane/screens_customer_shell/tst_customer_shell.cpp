// The customer's shell on "/customer": re-clicks on the shown tab, the start arguments, tabs
// kept or dropped, the back rule, what switching to Job Card loads, and which registrations
// outlive the shell.
#include "support/test_registry.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/user/first_screen_user/first_screen_user.h"
#include "corvane/screens/user/first_screen_user/first_screen_user_controller.h"
#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/screens/user/user_home/user_home.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"
#include "support/run_task.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

using corvane::FirstScreenUser;
using corvane::FirstScreenUserController;
using platform::state::Registry;

namespace {

// Gives every wait in this test the same limit. The result tells whether the condition came true,
// so a step that depends on it should be wrapped in QVERIFY.
bool spinUntil(const std::function<bool()>& done) {
    return hometest::spinUntil(done, 30000);
}

// Members are destroyed in reverse order: the navigator goes before the window, and the API double
// goes last, so it is still there while the pages are torn down.
struct Customer {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    // before: runs before the shell is made (a tab left in the permanent controller, ...).
    explicit Customer(QVariant arguments = {}, int width = 900,
                      const std::function<void()>& before = {}) {
        // Session state is static and outlives a fixture, so it is reset before this one stores
        // its own login.
        corvane::Session::reset();
        // Login type, location and token are stored before the route is opened, because the shell
        // and its controllers are created by that navigation.
        auto& prefs = *env.fakes.preferences;
        prefs.setString(QString(corvane::Constants::kSelectedLoginType),
                        QStringLiteral("customer"));
        prefs.setString(corvane::Constants::kUserLocation, "Home");
        prefs.setString(corvane::Constants::kUserLatitude, "23.0225");
        prefs.setString(corvane::Constants::kUserLongitude, "72.5714");
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        env.answer("user_login_type", R"({"status":1,"login_type":"customer"})");
        // The lists are answered as successful but empty, so the tests depend on which requests
        // are sent and not on any rows.
        env.answer("user_garage_list", R"({"status":1,"garage":[]})");
        env.answer("reminder_month_list", R"({"status":1,"reminder_month":[]})");
        env.answer("reminder_km_list", R"({"status":1,"reminder_km":[]})");
        env.answer("categorylist", R"({"status":1,"category":[]})");
        env.answer("customer_job_draft_list", R"({"status":1,"jobsheet_list":[]})");
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry shell;
        shell.name = QStringLiteral("/customer");
        // The route's arguments reach the shell as a map, which is how initialTab and subTab get
        // in.
        shell.page = [](const platform::nav::RouteSettings& s) -> QWidget* {
            return new FirstScreenUser(s.argumentMap());
        };
        routes.append(shell);
        // A plain label as a second page, so that a test can leave the shell without building
        // another real screen.
        platform::nav::RouteEntry other;
        other.name = QStringLiteral("/notification");
        other.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
        routes.append(other);
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(width, 800);
        window.show();
        // Has to run before the navigation below: what it registers is then already there when the
        // shell is built.
        if (before)
            before();
        navigator.replaceAllNamed(QStringLiteral("/customer"), arguments);
        settle();
        // Advancing by 0 passes no time, so the tap and back windows measured later are not
        // shortened. The second settle handles events raised by this step.
        env.clock.advance(0);
        settle();
    }
    // setCentralWidget made the window the owner of the navigator's host. Taking it out again
    // keeps the window's destructor from deleting it.
    ~Customer() { window.takeCentralWidget(); }

    // Null when the current page is not the shell, for example after going to "/notification".
    // index(), tap() and booking() use the result unchecked, so call them only while the shell is
    // shown.
    [[nodiscard]] FirstScreenUser* shell() const {
        return qobject_cast<FirstScreenUser*>(navigator.currentPage());
    }
    [[nodiscard]] int index() const { return shell()->currentIndex(); }
    // A real click on the bar item. The fake clock stands still meanwhile, so two taps in a row
    // are 0 ms apart unless the test advances it.
    void tap(int i) {
        QTest::mouseClick(shell()->navBar()->itemButton(i), Qt::LeftButton);
        settle();
    }
    // Runs a fixed number of event loop passes and waits for nothing. An outcome that may take
    // longer needs spinUntil.
    void settle() {
        for (int i = 0; i < 4; ++i)
            QCoreApplication::processEvents();
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    // Empty when no toast is shown, so it can be polled before the toast appears.
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    [[nodiscard]] corvane::UserJobSheetController& booking() const { return *shell()->booking(); }
};

// Each value keeps its QVariant type: 2 stays an int and "2" stays text, a difference initialTab
// tests. If a key is given twice, the later value wins.
QVariantMap args(std::initializer_list<std::pair<const char*, QVariant>> values) {
    QVariantMap map;
    for (const auto& [key, value] : values)
        map.insert(QString::fromLatin1(key), value);
    return map;
}

} // namespace

class CustomerShellTest : public QObject {
    Q_OBJECT

private slots:
    // The registry is shared by the whole process, and some controllers stay in it after their
    // shell is gone. Clearing it before every test and data row stops a tab index from carrying
    // over.
    void init() { Registry::instance().removeAll(); }

    void barItems() {
        Customer f;
        QCOMPARE(f.index(), 0);
        QStringList labels;
        // Reads as many labels as the bar declares, so an added or removed item fails the
        // comparison too.
        for (int i = 0; i < corvane::ShellNavBar::kItemCount; ++i)
            labels << f.shell()->navBar()->itemLabel(i)->text();
        QCOMPARE(labels, (QStringList{"Home", "Marketplace", "Job Card", "Order", "Dashboard"}));
        // Item 3 is a tab here, not a share action.
        f.tap(3);
        QCOMPARE(f.index(), 3);
    }

    // Taps on the shown tab: a second within 300 ms (strictly) refreshes and clears the tap
    // time; otherwise each scrolls to the top and arms a new window.
    void retap_data() {
        QTest::addColumn<QList<int>>("gaps");
        QTest::addColumn<bool>("armedAtEnd");
        QTest::newRow("299 ms: refresh") << QList<int>{299} << false;
        // The limit is exclusive: at exactly 300 ms the second tap counts as a first one, scrolls
        // again and leaves a new tap time set.
        QTest::newRow("300 ms: two scrolls") << QList<int>{300} << true;
        // The tap at 0 ms arms, the one at 100 ms refreshes and clears the time. The one at 200 ms
        // then finds no earlier tap, so it scrolls and arms, although only 100 ms have passed.
        QTest::newRow("tap, quick, quick: scroll, refresh, scroll") << QList<int>{100, 100} << true;
    }
    void retap() {
        QFETCH(QList<int>, gaps);
        QFETCH(bool, armedAtEnd);
        Customer f;
        // This tap comes from Home and only switches, so no tap time is set. The next one is the
        // first on the shown tab.
        f.tap(1);
        QCOMPARE(f.index(), 1);
        QVERIFY(!f.shell()->lastTapTime().has_value());
        f.tap(1);
        QVERIFY(f.shell()->lastTapTime().has_value());
        for (const int gap : gaps) {
            f.env.clock.advance(gap);
            f.tap(1);
        }
        QCOMPARE(f.shell()->lastTapTime().has_value(), armedAtEnd);
    }

    // Both taps fall at the same fake time, well within 300 ms, but on different tabs. A tap that
    // changes the tab must not arm the window.
    void switchingNeverRefreshes() {
        Customer f;
        f.tap(4);
        f.tap(3);
        QCOMPARE(f.index(), 3);
        QVERIFY(!f.shell()->lastTapTime().has_value());
    }

    void jobCardRetapLeavesTheForm() {
        Customer f;
        f.tap(2);
        QCOMPARE(f.index(), 2);
        // Waits for the loading that the switch starts, so the reading is typed after those
        // requests have begun and the re-tap is what gets tested.
        spinUntil([&] { return f.requests("categorylist") >= 1; });
        f.booking().meterReadingController.setText(QStringLiteral("1200"));
        f.tap(2);
        QCOMPARE(f.booking().meterReadingController.text(), QStringLiteral("1200"));
    }

    void switchingToJobCardLoadsItsLists() {
        Customer f;
        // Set beforehand so that the false expected below proves the switch turned edit mode off,
        // rather than it never having been on.
        f.booking().isEditMode.set(true);
        f.tap(2);
        QVERIFY(spinUntil([&] {
            // At least one request each, as the test does not fix how often a list is loaded.
            return f.requests("reminder_month_list") >= 1 && f.requests("reminder_km_list") >= 1 &&
                   f.requests("categorylist") >= 1;
        }));
        QVERIFY(!f.booking().isEditMode.get());
        QVERIFY(qobject_cast<corvane::UserJobSheetForm*>(f.shell()->screenAt(2)));
    }

    // heldBefore is the tab already in the permanent controller. A subTab of -1 means that no
    // sub-tab is checked.
    void initialTab_data() {
        QTest::addColumn<QVariant>("arguments");
        QTest::addColumn<int>("heldBefore");
        QTest::addColumn<int>("tab");
        QTest::addColumn<int>("subTab");
        QTest::newRow("Job Card") << QVariant(args({{"initialTab", 2}})) << 0 << 2 << -1;
        QTest::newRow("Home, sub-tab 2")
            << QVariant(args({{"initialTab", 0}, {"subTab", 2}})) << 0 << 0 << 2;
        // The sub-tab belongs to Home alone: with tab 3 the order screen opens and the 1 has no
        // effect.
        QTest::newRow("Order, sub-tab ignored")
            << QVariant(args({{"initialTab", 3}, {"subTab", 1}})) << 0 << 3 << -1;
        // Without arguments the shell opens on Home, even though the controller still holds 3 from
        // before.
        QTest::newRow("none while 3 is held") << QVariant() << 3 << 0 << -1;
        // Text is not converted to a number, so "2" counts as no request and Home is shown.
        QTest::newRow("\"2\" as text")
            << QVariant(args({{"initialTab", QStringLiteral("2")}})) << 0 << 0 << -1;
    }
    void initialTab() {
        QFETCH(QVariant, arguments);
        QFETCH(int, heldBefore);
        QFETCH(int, tab);
        QFETCH(int, subTab);
        // The callback leaves behind what an earlier visit could: a held tab, edit mode on and a
        // typed reading. The shell has to cope with these, and the Job Card row checks that they
        // are cleared.
        Customer f(arguments, 900, [heldBefore] {
            auto tabs = Registry::instance().put<FirstScreenUserController>(
                [] { return std::make_shared<FirstScreenUserController>(); }, {}, true);
            tabs->changeIndex(heldBefore);
            auto booking = Registry::instance().put<corvane::UserJobSheetController>(
                [] { return std::make_shared<corvane::UserJobSheetController>(); });
            booking->isEditMode.set(true);
            booking->meterReadingController.setText(QStringLiteral("1200"));
        });
        // The start arguments may be applied after the page is built, so the index is read only
        // once they have been handled.
        QVERIFY(spinUntil([&] { return f.shell()->initialTabHandled(); }));
        f.settle();
        QCOMPARE(f.index(), tab);
        const auto home = Registry::instance().tryFind<corvane::GenericUserHomeController>();
        QVERIFY(home);
        // The customer home takes the requested sub-tab and clears the request.
        QVERIFY(spinUntil([&] {
            f.settle();
            return !home->pendingSubTab.get().has_value();
        }));
        // Only the row that opens Home with sub-tab 2 gets here. The inner tab may change some
        // time after the request is cleared, hence a second wait.
        if (subTab >= 0) {
            QVERIFY(corvane::UserHome::current() && corvane::UserHome::current()->homeKey());
            QVERIFY(spinUntil([&] {
                f.settle();
                return corvane::UserHome::current()->homeKey()->activeTabIndex() == subTab;
            }));
        }
        // Opening Job Card by argument starts a fresh booking: the edit mode and the reading of
        // 1200 set before the shell must be gone.
        if (tab == 2) {
            QVERIFY(!f.booking().isEditMode.get());
            QVERIFY(!f.booking().selectedVehicle().get());
            QVERIFY(f.booking().meterReadingController.text().isEmpty());
        }
        // Reached by the argument only: not kept once left.
        QVERIFY(!f.shell()->visitedTabs().contains(tab) || tab == 0);
    }

    void tabsKeptOnlyOnceTapped() {
        Customer f(QVariant(args({{"initialTab", 3}})));
        QVERIFY(spinUntil([&] { return f.index() == 3; }));
        // A QPointer turns null when its widget is deleted, so holding it here does not keep the
        // screen alive.
        const QPointer<QWidget> byArgument = f.shell()->screenAt(3);
        QVERIFY(byArgument);
        f.tap(0);
        // Tab 3 was reached by argument and never tapped, so its screen is dropped after leaving.
        // The drop need not be immediate.
        QVERIFY(spinUntil([&] { return f.shell()->screenAt(3) == nullptr; }));
        f.tap(3);
        const QPointer<QWidget> tapped = f.shell()->screenAt(3);
        QVERIFY(tapped);
        f.tap(0);
        f.tap(3);
        // Must be the very same widget. Had the first one been deleted, the QPointer would be
        // null, so a new screen could not pass even at the same address.
        QCOMPARE(f.shell()->screenAt(3), tapped.data());
    }

    void back() {
        Customer f;
        f.tap(1);
        // False means the shell is not left. On another tab, back is used up by returning to Home.
        QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        QCOMPARE(f.index(), 0);
        // On Home: the first back warns, a second within 2 s leaves.
        QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
        QVERIFY(spinUntil([&] { return f.toast() == QStringLiteral("Press back again to exit"); }));
        // 1500 ms after the warning is still inside the 2 s window, so the next back returns true.
        f.env.clock.advance(1500);
        QVERIFY(testsupport::runTask(f.shell()->handleBack()));
        // Later than 2 s: a warning again.
        f.env.clock.advance(2500);
        // The last back was 2500 ms ago and the first warning 4000 ms ago. Both are over 2 s, so
        // this one only warns.
        QVERIFY(!testsupport::runTask(f.shell()->handleBack()));
    }

    // Two of the four controllers belong to the visit and go with the shell; the other two stay
    // for the next one.
    void registrationsAfterLeaving() {
        Customer f;
        auto& registry = Registry::instance();
        QVERIFY(registry.isRegistered<FirstScreenUserController>());
        QVERIFY(registry.isRegistered<corvane::ProfileDetailController>());
        QVERIFY(registry.isRegistered<corvane::UserJobSheetController>());
        QVERIFY(registry.isRegistered<corvane::GenericVehicleController>());
        f.navigator.replaceAllNamed(QStringLiteral("/notification"));
        // The removal follows the page's own end, which may come after the navigation call
        // returns. The checks below therefore run only once the booking controller is gone.
        QVERIFY(
            spinUntil([&] { return !registry.isRegistered<corvane::UserJobSheetController>(); }));
        QVERIFY(!registry.isRegistered<corvane::GenericVehicleController>());
        QVERIFY(registry.isRegistered<FirstScreenUserController>());
        QVERIFY(registry.isRegistered<corvane::ProfileDetailController>());
        // Leaving the shell keeps the tab controller, while logging out must remove it, so that
        // the next login does not inherit its state.
        corvane::LogoutCleanup::run(registry);
        QVERIFY(!registry.isRegistered<FirstScreenUserController>());
    }
};

VELKORA_TEST(CustomerShellTest)
#include "tst_customer_shell.moc"
