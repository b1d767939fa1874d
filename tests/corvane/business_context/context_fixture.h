// Fixtures of the signed-in business context tests: the API double with fake services and a
// fake clock (from the home tests), and a window whose navigator knows the role homes and a
// few screens, with readable toasts.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QLabel>
#include <QVariantMap>

#include <memory>

namespace contexttest {

using hometest::ApiEnvironment;

// A main window whose navigator knows the role homes and the screens of the branch table.
struct AppWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    explicit AppWindow(const QString& start = QStringLiteral("/garage")) {
        QList<platform::nav::RouteEntry> routes;
        for (const char* name :
             {"/garage", "/shop", "/employee", "/shopEmployee", "/customer", "/salesmen",
              "/customerlist", "/garagereviews", "/businessprofile", "/jobsheet", "/login"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings&) { return new QLabel("page"); };
            routes.append(route);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        navigator.replaceAllNamed(start);
    }
    ~AppWindow() { window.takeCentralWidget(); }

    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    // The "initialTab" argument of the current route; -1 when it has none.
    [[nodiscard]] int initialTab() const {
        const QVariantMap arguments = navigator.arguments().toMap();
        return arguments.value(QStringLiteral("initialTab"), -1).toInt();
    }
};

inline std::shared_ptr<corvane::ProfileDetailController> registerProfile() {
    return platform::state::Registry::instance().put<corvane::ProfileDetailController>(
        [] { return std::make_shared<corvane::ProfileDetailController>(); });
}

// Starts a task without waiting for it; the flag is set when it ends.
template <typename T>
inline std::shared_ptr<bool> start(QCoro::Task<T> task) {
    auto done = std::make_shared<bool>(false);
    [](QCoro::Task<T> running, std::shared_ptr<bool> flag) -> QCoro::Task<> {
        co_await std::move(running);
        *flag = true;
    }(std::move(task), done);
    return done;
}

// Moves the fake clock in steps, letting the event loop run between them.
inline void advance(platform::async::FakeClock& clock, qint64 ms, qint64 stepMs = 100) {
    for (qint64 passed = 0; passed < ms; passed += stepMs) {
        clock.advance(stepMs);
        QCoreApplication::processEvents();
    }
}

} // namespace contexttest
