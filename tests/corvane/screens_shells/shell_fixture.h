// The garage owner's shell offscreen against the API double: a window whose navigator starts on
// "/garage" with the real FirstScreenGarage, the home's endpoints answered, and a fake clock.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/garage/first_screen_garage.h"
#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/utils/core/constants.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMainWindow>
#include <QTest>

namespace shelltest {

using hometest::answerOf;

inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = 30000) {
    return hometest::spinUntil(done, timeoutMs);
}

inline const QByteArray kOverview = R"({"status": 1, "total_vehicle": 1, "total_customer": 1,
 "total_jobsheet": 0, "total_due": 0, "total_due_payment_jobsheet_count": 0})";

struct ShellFixture {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    explicit ShellFixture(QVariant arguments = {}, int width = 900) {
        env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                         QStringLiteral("garage"));
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        env.answer("user_login_type",
                   answerOf({{"status", 1}, {"login_type", hometest::str("garage")}}));
        env.answer("user_registration_step", answerOf({{"status", 1}, {"registration_step", "4"}}));
        env.answer("garage_shop_dashboard_overview", kOverview);
        env.answer("garage_shop_jobcard_list", R"({"status": 1, "data": []})");
        env.answer("garage_shop_jobcard_create",
                   R"({"status": 1, "message": "Done", "data": {"id": 5}})");
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry shell;
        shell.name = QStringLiteral("/garage");
        shell.page = [](const platform::nav::RouteSettings& s) -> QWidget* {
            return new corvane::FirstScreenGarage(s.argumentMap());
        };
        routes.append(shell);
        for (const char* name : {"/customerlist", "/vehiclelist", "/notification"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(route);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(width, 800);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/garage"), arguments);
        // The initial tab is taken once the first frame is drawn.
        QCoreApplication::processEvents();
        env.clock.advance(0);
        QCoreApplication::processEvents();
    }
    ~ShellFixture() { window.takeCentralWidget(); }

    [[nodiscard]] corvane::FirstScreenGarage* shell() const {
        return qobject_cast<corvane::FirstScreenGarage*>(navigator.currentPage());
    }
    [[nodiscard]] int index() const { return shell()->currentIndex(); }
    [[nodiscard]] corvane::ShellNavBar* bar() const { return shell()->navBar(); }
    // A click on bar item i, as the user does it.
    void tap(int i) {
        QTest::mouseClick(bar()->itemButton(i), Qt::LeftButton);
        settle();
    }
    void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    [[nodiscard]] corvane::GarageEmpHomeController& home() const {
        return *platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
    }
    // The home's first load is over (the overview and the job list answered).
    bool homeLoaded() {
        return spinUntil([this] {
            return requests("garage_shop_dashboard_overview") >= 1 &&
                   requests("garage_shop_jobcard_list") >= 1 && !home().isInitialLoading.get();
        });
    }
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

} // namespace shelltest
