// The profile screen in a window offscreen, on the route table's "/profile" (with "/garage"
// below it and "/login"), against the API double; "getprofile" answers built from a few
// users, and lookups of what the screen shows.
#pragma once

#include "corvane/business_profile/business_profile_fixture.h"

#include "corvane/core/session.h"
#include "corvane/pages/route_arguments.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/border_mobile_text_field.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/screen/profile/ui/profile.h"

#include <QLabel>
#include <QMainWindow>

namespace profilescreentest {

using bizprofiletest::settle;
using platform::json::JsonArray;
using platform::json::JsonObject;

// A user whose contacts are not verified yet.
inline JsonObject newUser() {
    JsonObject profile;
    profile["id"] = 7;
    profile["username"] = "Ravi Kumar";
    return profile;
}

// A user with a verified mobile number and e-mail address.
inline JsonObject verifiedUser() {
    JsonObject profile = newUser();
    profile["phoneno"] = "9822001100";
    profile["countryCode"] = "+91";
    profile["verify_sms"] = 1;
    profile["email"] = "ravi@example.com";
    profile["verify_email"] = 1;
    return profile;
}

struct ScreenHost {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    explicit ScreenHost(const QString& loginType = QStringLiteral("garage")) {
        corvane::AppDialogHelper::resetLock();
        corvane::Session::setLoginType(loginType);
        QList<platform::nav::RouteEntry> routes;
        for (const char* name : {"/garage", "/login"}) {
            platform::nav::RouteEntry route;
            route.name = QString::fromLatin1(name);
            route.page = [](const platform::nav::RouteSettings&) { return new QLabel("page"); };
            routes.append(route);
        }
        platform::nav::RouteEntry screen;
        screen.name = QStringLiteral("/profile");
        screen.page = [](const platform::nav::RouteSettings& settings) -> QWidget* {
            return new corvane::Profile(corvane::ProfileRouteArgs::from(settings).isEmployee,
                                        settings.argumentMap());
        };
        routes.append(screen);
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        navigator.host()->setAnimationsEnabled(false);
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(900, 1600);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/garage"));
    }
    ~ScreenHost() {
        while (overlays->closeTop()) {
        }
        window.takeCentralWidget();
        corvane::AppDialogHelper::resetLock();
    }

    void answerProfile(JsonObject profile, std::optional<JsonObject> personal = std::nullopt) {
        env.answer(QStringLiteral("getprofile"),
                   profiletest::profileAnswer(std::move(profile), std::move(personal)));
    }

    // Opens the screen and waits until its load has ended.
    corvane::Profile* open(const QVariantMap& arguments = {}) {
        const int before = int(env.requestsTo(QStringLiteral("getprofile")).size());
        navigator.pushNamed(QStringLiteral("/profile"), arguments);
        auto* screen = qobject_cast<corvane::Profile*>(navigator.currentPage());
        if (screen == nullptr)
            return nullptr;
        corvane::ProfileDetailController& c = screen->controller();
        const bool loaded = settle(env.clock, [&] {
            return env.requestsTo(QStringLiteral("getprofile")).size() > before &&
                   !c.isFetchingProfile;
        });
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return loaded ? screen : nullptr;
    }

    // Lets the event loop run until `done`, moving the fake clock.
    bool waitFor(const std::function<bool()>& done) { return settle(env.clock, done); }

    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
};

inline corvane::BorderTextField* textField(corvane::Profile* screen, const char* label) {
    return qobject_cast<corvane::BorderTextField*>(screen->field(QString::fromUtf8(label)));
}

// Whether the field with this label is shown and shows the error or the success look.
inline bool showsError(corvane::Profile* screen, const char* label) {
    QWidget* field = screen->field(QString::fromUtf8(label));
    if (auto* text = qobject_cast<corvane::BorderTextField*>(field))
        return text->hasError();
    if (auto* phone = qobject_cast<corvane::BorderMobileTextField*>(field))
        return phone->hasError();
    return false;
}

inline bool showsSuccess(corvane::Profile* screen, const char* label) {
    QWidget* field = screen->field(QString::fromUtf8(label));
    auto* text = qobject_cast<corvane::BorderTextField*>(field);
    return text != nullptr && text->showValidState();
}

} // namespace profilescreentest
