// Renders the salesman shell to PNG files under gallery/ beside this test program: Home with its
// counts under the bottom bar and beside the left rail, the profile-completion dialog over the
// follow-ups, the "Dashboard" menu with its mode switches, and the attendance page. Every focus
// stop has a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/salesmen_controller/salesmen_fixture.h"

#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/salesmen/salesmen_attendence/salesmen_attedence.h"
#include "corvane/screens/salesmen/salesmen_home/first_screen_salesmen.h"
#include "corvane/screens/salesmen/salesmen_home/salesmen_home.h"
#include "corvane/screens/salesmen/salesmen_more/salesmen_more.h"
#include "corvane/screens/salesmen/widgets/reg_card.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "platform/async/fire_and_forget.h"
#include "platform/services/services.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using corvane::FirstScreenSalesmen;
using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;

namespace {

// Settles first so that the picture shows the finished layout. A failed QVERIFY returns from this
// helper only; the test is marked failed, but the calling slot goes on.
void saveShell(QWidget* widget, const QString& name) {
    customertest::settle();
    QVERIFY(widget->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
}

// The amounts mix whole numbers and fractions, such as 600 and 150.25. For checking a picture by
// hand: the categories add up to 8 and 2099.75, the plans to 5 and 12995.5, the call statuses to
// 11. Both referral lists are present but empty.
const QByteArray kCountsAnswer =
    R"json({"status":1,"category":[{"name":"Garage","count":4,"com_price":1250.5},{"name":"Shop","count":2,"com_price":600},{"name":"Two Wheeler","count":1,"com_price":150.25},{"name":"Mobile","count":1,"com_price":99}],"referral_category":[],"planes":[{"name":"Gold","count":3,"amount_total":8997},{"name":"Silver","count":2,"amount_total":3998.5}],"referral_planes":[],"call_status":[{"name":"Interested","count":5},{"name":"Call Back","count":3},{"name":"Not Interested","count":2},{"name":"Visited","count":1}]})json";

// Opens the salesman shell in a window of the given width and leaves it loaded. The shell pointer
// does not own the page. It stays null if the constructor's first wait fails or another page is
// current, so a test must check it before use.
struct Shell {
    customertest::Environment env;
    FirstScreenSalesmen* shell = nullptr;

    explicit Shell(int width) {
        salesmentest::quietPrompts();
        // The location service, the stored login type and the answers are all in place before the
        // page is pushed, because the page may ask for them as soon as it opens.
        platform::services::Services::instance().setLocation(
            std::make_shared<salesmentest::SilentLocation>());
        env.fakes.preferences->setString(corvane::Constants::kSelectedLoginType,
                                         QStringLiteral("salesman"));
        for (const QString& list : {salesmentest::kAdd, salesmentest::kNearMe, salesmentest::kLead,
                                    salesmentest::kFollowUp})
            env.answer(list, salesmentest::kEmptyPage);
        env.answer(salesmentest::kCounts, kCountsAnswer);
        env.answer(salesmentest::kCategories, salesmentest::kCategoryList);
        env.answer(salesmentest::kStep, salesmentest::kStepFour);
        env.answer(salesmentest::kLoginType, R"json({"status":1,"login_type":"salesman"})json");
        env.app->window.resize(width, 900);
        env.app->navigator.push(
            [](const platform::nav::RouteSettings&) { return new FirstScreenSalesmen(); },
            QStringLiteral("/salesmen"));
        QVERIFY(env.waitUntilAnswered());
        customertest::settle();
        shell = qobject_cast<FirstScreenSalesmen*>(env.app->navigator.currentPage());
        if (shell) {
            // The position and the step are written only after the first answers have been read.
            // The second wait below lets requests that follow from these values finish before the
            // constructor returns.
            shell->home()->latitude.set(QStringLiteral("23.02"));
            shell->home()->longitude.set(QStringLiteral("72.57"));
            shell->home()->currentStep = 4;
        }
        env.clock->advance(0);
        QVERIFY(env.waitUntilAnswered());
        customertest::settle();
    }
    // Uses the shell pointer without a check, so callers test s.shell first in the same condition.
    // A missing home page gives false at once; otherwise it waits for exactly three rows in the
    // card, so a counts answer that yields another number makes it fail.
    bool homeLoaded() {
        auto* home =
            qobject_cast<corvane::SalesmenHome*>(shell->screenAt(FirstScreenSalesmen::kHomeIndex));
        return home != nullptr &&
               customertest::spinUntil([home] { return home->regCard()->rowTexts().size() == 3; });
    }
};

} // namespace

class SalesmenShellGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void homeWithBar() {
        Shell s(900);
        QVERIFY(s.shell && s.homeLoaded());
        QVERIFY(!s.shell->navBar()->isRail());
        saveShell(&s.env.app->window, QStringLiteral("salesmen_shell_home_bar"));
        checkFocusStopsAreNamed(s.shell);
    }

    void homeWithRail() {
        // The width alone decides the layout here: 1280 must give the rail, while 900 in the test
        // above must give the bar.
        Shell s(1280);
        QVERIFY(s.shell && s.homeLoaded());
        QVERIFY(s.shell->navBar()->isRail());
        saveShell(&s.env.app->window, QStringLiteral("salesmen_shell_home_rail"));
    }

    void profileDialogOverFollowUps() {
        Shell s(900);
        QVERIFY(s.shell);
        // The tap handler returns a task and this slot is not a coroutine, so the task is started
        // without being awaited and the loop below waits for its effect, the follow-up page. The
        // dialog is requested only after that, which puts it over the right page.
        platform::async::fireAndForget(s.shell->onNavTap(FirstScreenSalesmen::kFollowUpIndex),
                                       s.shell);
        QVERIFY(customertest::spinUntil(
            [&] { return s.shell->screenAt(FirstScreenSalesmen::kFollowUpIndex) != nullptr; }));
        s.shell->home()->showCustomDialog();
        QVERIFY(customertest::spinUntil([&] {
            return s.env.app->window.findChild<QWidget*>(
                       QStringLiteral("profileCompletionDialog")) != nullptr;
        }));
        saveShell(&s.env.app->window, QStringLiteral("salesmen_shell_profile_dialog"));
    }

    // The "Dashboard" tab: the header, the two business-mode switches and the entries.
    void dashboardMenu() {
        Shell s(900);
        QVERIFY(s.shell);
        // The profile is answered before the tab is opened, so a request made while the menu is
        // built finds it.
        s.env.answer(QStringLiteral("getprofile"),
                     R"json({"status":1,"data":{"id":3,"username":"Demo Salesman"}})json");
        platform::async::fireAndForget(s.shell->onNavTap(FirstScreenSalesmen::kDashboardIndex),
                                       s.shell);
        // The cast only gives auto the pointer type. The lambda fills it in by reference, and
        // waits for the switch block as well as the page, so the picture is not taken of a menu
        // that still lacks its switches.
        auto* menu = static_cast<corvane::SalesmenMore*>(nullptr);
        QVERIFY(customertest::spinUntil([&] {
            menu = qobject_cast<corvane::SalesmenMore*>(
                s.shell->screenAt(FirstScreenSalesmen::kDashboardIndex));
            return menu != nullptr && menu->screen()->headerToggleBlock() != nullptr;
        }));
        saveShell(&s.env.app->window, QStringLiteral("salesmen_dashboard_menu"));
        checkFocusStopsAreNamed(menu->screen());
    }
    void attendancePage() {
        // This page needs no shell: it is shown as a window of its own, with no answers prepared.
        corvane::SalesmenAttedence page;
        page.resize(600, 400);
        page.show();
        saveShell(&page, QStringLiteral("salesmen_attendance"));
    }
};

VELKORA_TEST(SalesmenShellGalleryTest)
#include "tst_salesmen_shell_gallery.moc"
