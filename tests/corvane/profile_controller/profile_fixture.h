// Fixtures of the profile controller tests: the API double with fake services and a fake clock
// (from the home tests), a window whose navigator knows the profile routes and shows toasts,
// and small builders of "getprofile" answers.
#pragma once

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/profile_controller/load_on_clock.h"

#include "corvane/core/constants.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/json/text_forms.h"

#include <QLabel>
#include <QVariantMap>

#include <memory>

namespace profiletest {

using hometest::ApiEnvironment;
using platform::json::JsonArray;
using platform::json::JsonObject;

// A main window on "/garage" whose navigator also knows "/profile" and "/businessprofile".
struct AppWindow {
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    AppWindow() {
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/garage", "/profile", "/businessprofile", "/login"}) {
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
        navigator.replaceAllNamed(QStringLiteral("/garage"));
    }
    ~AppWindow() { window.takeCentralWidget(); }

    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    void clearToast() { overlays->dismissToast(); }
};

// A controller that is not registered (as a screen's own instance would be), initialised.
inline std::shared_ptr<corvane::ProfileDetailController> makeProfile() {
    auto profile = std::make_shared<corvane::ProfileDetailController>();
    profile->initialize();
    return profile;
}

// {"status": 1, "profile": {"id": 7, ...profile, "other_profile_data": personal}}.
inline QByteArray profileAnswer(JsonObject profile, std::optional<JsonObject> personal = {},
                                std::optional<JsonObject> business = {}) {
    if (!profile.contains("id"))
        profile["id"] = 7;
    if (personal)
        profile["other_profile_data"] = *personal;
    if (business)
        profile["bussiness_profile_data"] = *business;
    JsonObject answer;
    answer["status"] = 1;
    answer["profile"] = profile;
    return hometest::jsonText(answer);
}

inline JsonObject image(int id, const char* url, const boost::json::value& status) {
    JsonObject entry;
    entry["id"] = id;
    entry["image_url"] = url;
    entry["status"] = status;
    return entry;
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

using hometest::runLoad;

// Moves the fake clock in steps, letting the event loop run between them.
inline void advance(platform::async::FakeClock& clock, qint64 ms, qint64 stepMs = 100) {
    for (qint64 passed = 0; passed < ms; passed += stepMs) {
        clock.advance(stepMs);
        QCoreApplication::processEvents();
    }
}

} // namespace profiletest
