// A business shell offscreen against the API double: a window whose navigator starts on the
// role's route ("/garage", "/shop", "/employee", "/shopEmployee") with the real shell, the
// home's endpoints answered, and a fake clock.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/garage_employee/first_screen_employee_controller.h"
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/screens/shells/first_screen_employee.h"
#include "corvane/screens/shells/first_screen_garage.h"
#include "corvane/screens/shells/first_screen_shop.h"
#include "corvane/screens/shells/first_screen_shop_employee.h"
#include "corvane/screens/shop/first_screen_shop_controller.h"
#include "corvane/screens/shop_employee/first_screen_shop_employee_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace shelltest {

using hometest::answerOf;

// Gives waits a limit of 30000 ms unless the caller passes another.
inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

inline const QByteArray kOverview = R"({"status": 1, "total_vehicle": 1, "total_customer": 1,
 "total_jobsheet": 0, "total_due": 0, "total_due_payment_jobsheet_count": 0})";

// The login type of a shell's route.
inline QString loginTypeOf(const QString& route) {
    // "/garage" has no test of its own: it and any unlisted route fall through to "garage". The
    // page builder and changeIndex() fall back the same way, so login, shell and controller stay
    // matched.
    if (route == QLatin1String("/shop"))
        return QStringLiteral("shop");
    if (route == QLatin1String("/employee"))
        return QStringLiteral("garage_employee");
    if (route == QLatin1String("/shopEmployee"))
        return QStringLiteral("shop_employee");
    return QStringLiteral("garage");
}

// Members are built top to bottom and destroyed in reverse, so env, with its fakes and clock, is
// there before the window and navigator and outlives both.
struct ShellFixture {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    QString route;

    // before: runs once the answers are set, before the shell is made (a pending tab, ...);
    // setUp: more answers and stored settings, before the shell is made.
    explicit ShellFixture(QVariant arguments = {}, int width = 900,
                          QString shellRoute = QStringLiteral("/garage"),
                          const std::function<void()>& before = {},
                          const std::function<void(hometest::ApiEnvironment&)>& setUp = {})
        : route(std::move(shellRoute)) {
        // Reads the member, because shellRoute has already been moved from.
        const QString login = loginTypeOf(route);
        env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType), login);
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        // Kept in a named variable so that the pointer from constData() stays valid while the
        // answer is built.
        const QByteArray loginText = login.toLatin1();
        env.answer("user_login_type",
                   answerOf({{"status", 1}, {"login_type", hometest::str(loginText.constData())}}));
        // Step 4 lets bar clicks through the profile gate. Tests of the gate set currentStep to 3
        // after the home has loaded.
        env.answer("user_registration_step", answerOf({{"status", 1}, {"registration_step", "4"}}));
        env.answer("garage_shop_dashboard_overview", kOverview);
        env.answer("garage_shop_jobcard_list", R"({"status": 1, "data": []})");
        env.answer("garage_shop_employee_list", answerOf({{"status", 1}}));
        env.answer("garage_shop_jobcard_create",
                   R"({"status": 1, "message": "Done", "data": {"id": 5}})");
        // An empty std::function throws when called, hence the check. Running here puts a test's
        // stored branch id, for example, in place before the shell's first load.
        if (setUp)
            setUp(env);
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry shell;
        shell.name = route;
        // Captures nothing and picks the shell from the requested route name, so the page does not
        // depend on the fixture's locals, which are gone once the constructor returns.
        shell.page = [](const platform::nav::RouteSettings& s) -> QWidget* {
            const QVariantMap map = s.argumentMap();
            if (s.name == QLatin1String("/shop"))
                return new corvane::FirstScreenShop(map);
            if (s.name == QLatin1String("/employee"))
                return new corvane::FirstScreenEmployee(map);
            if (s.name == QLatin1String("/shopEmployee"))
                return new corvane::FirstScreenShopEmployee(map);
            return new corvane::FirstScreenGarage(map);
        };
        routes.append(shell);
        // Plain labels stand in for these pages, each showing its own route name.
        for (const char* name : {"/customerlist", "/vehiclelist", "/notification"}) {
            platform::nav::RouteEntry other;
            other.name = QString::fromLatin1(name);
            other.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(other);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        // At the default width of 900 the shell shows its bottom bar; barTurnsIntoRail gets the
        // rail at 1200 and the bar again at 1023.
        window.resize(width, 800);
        window.show();
        // The window is visible but has no shell page yet, so a controller registered here, say
        // with its index at 6, is the one the shell finds.
        if (before)
            before();
        navigator.replaceAllNamed(route, arguments);
        // The initial tab is taken once the first frame is drawn.
        QCoreApplication::processEvents();
        // Advancing by 0 leaves the fake time where it is, so the shop roles' second reading, 100
        // ms later, is still to come when the constructor returns.
        env.clock.advance(0);
        QCoreApplication::processEvents();
    }
    // QMainWindow deletes its central widget. Taking it out first keeps the window from deleting
    // the navigator's host.
    ~ShellFixture() { window.takeCentralWidget(); }

    // Null while another page is on top, such as a pushed job card form. index(), bar() and tap()
    // need the shell to be the current page.
    [[nodiscard]] corvane::BusinessShell* shell() const {
        return qobject_cast<corvane::BusinessShell*>(navigator.currentPage());
    }
    [[nodiscard]] corvane::FirstScreenGarage* garage() const {
        return qobject_cast<corvane::FirstScreenGarage*>(navigator.currentPage());
    }
    [[nodiscard]] int index() const { return shell()->currentIndex(); }
    [[nodiscard]] corvane::ShellNavBar* bar() const { return shell()->navBar(); }
    // The role's shell controller's changeIndex, as other screens call it.
    void changeIndex(int i) const {
        // Goes past the bar's click handling: leaving the Job Card tab this way saves no draft,
        // and a tab reached only this way is dropped once another shows.
        auto& registry = platform::state::Registry::instance();
        if (route == QLatin1String("/shop"))
            registry.find<corvane::FirstScreenShopController>()->changeIndex(i);
        else if (route == QLatin1String("/employee"))
            registry.find<corvane::FirstScreenEmployeeController>()->changeIndex(i);
        else if (route == QLatin1String("/shopEmployee"))
            registry.find<corvane::FirstScreenShopEmployeeController>()->changeIndex(i);
        else
            registry.find<corvane::FirstScreenGarageController>()->changeIndex(i);
    }
    [[nodiscard]] corvane::GenericJobsheetController& jobsheet() const {
        return *platform::state::Registry::instance().find<corvane::GenericJobsheetController>();
    }
    // A click on bar item i, as the user does it.
    void tap(int i) {
        // The index need not follow the click: item 3 shares the app and leaves the tab as it was.
        QTest::mouseClick(bar()->itemButton(i), Qt::LeftButton);
        settle();
    }
    void settle() {
        // Handling one event can post another, so a single pass may not be enough. This neither
        // moves the fake clock nor waits for an answer still on its way; use spinUntil() for that.
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    // Counts from the fixture's start, including the shell's own first loads, so tests of a
    // refresh compare with a count taken beforehand.
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    [[nodiscard]] corvane::GarageEmpHomeController& home() const {
        return *platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
    }
    // The home's first load is over (the overview and the job list answered).
    bool homeLoaded() {
        // The loading flag alone could read false before the load has begun, so both requests must
        // have been seen first. Their checks also come before home(), which needs its controller
        // registered. Gives false on timeout.
        return spinUntil([this] {
            return requests("garage_shop_dashboard_overview") >= 1 &&
                   requests("garage_shop_jobcard_list") >= 1 && !home().isInitialLoading.get();
        });
    }
    [[nodiscard]] QString toast() const {
        // No toast showing reads as an empty string, so tests can poll this before one appears.
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

} // namespace shelltest
