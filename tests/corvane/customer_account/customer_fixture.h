// A window with a navigator for the customer's own screens against the API double: a stored
// customer sign-in and position, "/customer" below the screen under test, the business page and
// a fake clock.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QLabel>
#include <QMainWindow>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace customertest {

// The request's body has `key`.
inline bool bodyHas(const testsupport::RecordedRequest& request, const char* key) {
    return platform::json::find(hometest::bodyOf(request), key) != nullptr;
}

// In a namespace of its own: the customer controllers' fixture has a spinUntil of its own, and
// a test program may hold both fixtures.
namespace account {

inline bool spinUntil(const std::function<bool()>& done) {
    return hometest::spinUntil(done, 30000);
}

} // namespace account

struct CustomerWindow {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    std::shared_ptr<corvane::GenericUserHomeController> home;

    // `route` is built by `make`.
    CustomerWindow(const QString& route, std::function<QWidget*()> make) {
        corvane::Session::reset();
        auto& prefs = *env.fakes.preferences;
        prefs.setString(QString(corvane::Constants::kSelectedLoginType),
                        QStringLiteral("customer"));
        prefs.setString(corvane::Constants::kUserLocation, "Home");
        prefs.setString(corvane::Constants::kUserLatitude, "23.0225");
        prefs.setString(corvane::Constants::kUserLongitude, "72.5714");
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        env.answer(QStringLiteral("user_login_type"), R"({"status":1,"login_type":"customer"})");
        env.answer(QStringLiteral("user_garage_list"), R"({"status":1,"garage":[]})");
        env.answer(QStringLiteral("checkversion"), R"({"status": 1})");
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry screen;
        screen.name = route;
        screen.page = [make](const platform::nav::RouteSettings&) { return make(); };
        routes.append(screen);
        for (const char* name : {"/customer", "/garageShopProfile", "/login", "/pdf-viewer"}) {
            platform::nav::RouteEntry entry;
            entry.name = QString::fromLatin1(name);
            entry.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(entry);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(700, 900);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/customer"));
        settle();
        // The customer shell's home controller, as the shell registers it: its start (the login
        // type) is over before a screen is opened over the shell.
        home = platform::state::Registry::instance().put<corvane::GenericUserHomeController>(
            [] { return std::make_shared<corvane::GenericUserHomeController>(); });
        account::spinUntil([this] { return home->loginType.get().has_value(); });
        settle();
    }
    ~CustomerWindow() {
        home.reset();
        account::spinUntil([] {
            const auto replies = QCoreApplication::instance()->findChildren<QNetworkReply*>();
            return std::none_of(replies.cbegin(), replies.cend(),
                                [](const QNetworkReply* r) { return r->isRunning(); });
        });
        settle();
        corvane::AppDialogHelper::resetLock();
        window.takeCentralWidget();
    }
    void settle() {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    template <typename T>
    [[nodiscard]] T* current() const {
        return qobject_cast<T*>(navigator.currentPage());
    }
};

} // namespace customertest
