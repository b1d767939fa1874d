// The customer home on a window of its own: the API double with the home's first answers, a
// fake clock, a navigator whose first page is the home, toasts that can be read, and a place
// picker the test scripts.
#pragma once

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/screens/user/user_home/user_home.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "platform/json/json.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMainWindow>

namespace userhometest {

using corvane::UserHome;

inline bool spinUntil(const std::function<bool()>& done, int limitMs = 20000) {
    return hometest::spinUntil(done, limitMs);
}

// Three businesses near Ahmedabad, as "user_garage_list" answers them.
inline QByteArray threeBusinesses() {
    return R"json({"status":1,"total_page":1,"garage":[
{"id":11,"business_name":"Shree Auto Works","category_name":"Garage","sub_category_name":"Car",
 "distance_km":"1.2","vehicle_repair_count":"42","business_location":"Navrangpura, Ahmedabad",
 "business_service":[{"id":3,"service_name":"Oil Change"},{"id":9,"service_name":"Wheel Alignment"}],
 "garage_reviews":[{"rating":4},{"rating":5}],
 "partner":[{"id":1,"username":"Ravi","countryCode":"+91","phoneno":"9000000001"}]},
{"id":12,"business_name":"City Bike Care","category_name":"Garage","sub_category_name":"Bike",
 "distance_km":"2.8","vehicle_repair_count":"7","business_address":"CG Road, Ahmedabad",
 "business_service":[{"id":5,"service_name":"General Service"}],"garage_reviews":[{"rating":3}],
 "partner":[{"id":2,"username":"Mehul","countryCode":"+91","phoneno":"9000000003"}]},
{"id":13,"business_name":"Spare Hub","category_name":"Shop","sub_category_name":"Spares",
 "distance_km":"4.5","business_location":"Maninagar, Ahmedabad","business_phoneno":"9000000004",
 "business_countrycode":"+91"}]})json";
}

struct HomeWindow {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    // What the scripted picker gives, and what it was opened with.
    std::optional<QVariantMap> pick;
    QList<std::optional<QString>> pickerOpenedWith;

    explicit HomeWindow(const QString& loginType = QStringLiteral("customer"),
                        const QByteArray& garages = threeBusinesses(), int width = 900) {
        corvane::Session::reset();
        corvane::AppDialogHelper::resetLock();
        auto& prefs = *env.fakes.preferences;
        prefs.setString(QString(corvane::Constants::kSelectedLoginType),
                        QStringLiteral("customer"));
        prefs.setString(corvane::Constants::kUserLocation, "Ahmedabad");
        prefs.setString(corvane::Constants::kUserLatitude, "23.0225");
        prefs.setString(corvane::Constants::kUserLongitude, "72.5714");
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        env.answer(
            "user_login_type",
            QStringLiteral(R"json({"status":1,"login_type":"%1"})json").arg(loginType).toUtf8());
        env.answer("user_garage_list", garages);
        env.answer("customer_jobsheet_dashboard_list",
                   R"json({"status":1,"data":[],"total_page":1})json");
        env.answer("categorylist", R"json({"status":1,"category":[]})json");
        UserHome::setLocationPicker(
            [this](std::optional<QString> initial) -> QCoro::Task<std::optional<QVariantMap>> {
                pickerOpenedWith.append(initial);
                co_return pick;
            });
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry home;
        home.name = QStringLiteral("/userHome");
        home.page = [](const platform::nav::RouteSettings&) -> QWidget* { return new UserHome; };
        routes.append(home);
        for (const char* name : {"/notification", "/garageShopProfile", "/pdf-viewer"}) {
            platform::nav::RouteEntry other;
            other.name = QString::fromLatin1(name);
            other.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(other);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(width, 800);
        window.show();
        navigator.replaceAllNamed(QStringLiteral("/userHome"));
        settle();
        env.clock.advance(0);
        settle();
    }
    ~HomeWindow() {
        UserHome::setLocationPicker({});
        corvane::AppDialogHelper::resetLock();
        window.takeCentralWidget();
    }

    void settle() {
        for (int i = 0; i < 5; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // Waits for the home's first businesses.
    [[nodiscard]] bool loaded() {
        return spinUntil([this] {
            settle();
            return home() && !controller().isInitialLoading.get() &&
                   !controller().isGarageLoading.get() && home()->homeKey();
        });
    }
    [[nodiscard]] UserHome* home() const { return UserHome::current(); }
    [[nodiscard]] corvane::GenericHome* generic() const { return home()->homeKey(); }
    [[nodiscard]] corvane::HomeTabPage* page(int index) const { return generic()->page(index); }
    [[nodiscard]] corvane::GenericUserHomeController& controller() const {
        return *home()->controller();
    }
    [[nodiscard]] corvane::CustomListController& lists() const { return *home()->listController(); }
    [[nodiscard]] QStringList titles() const {
        QStringList out;
        for (int i = 0; i < generic()->tabCount(); ++i)
            out.append(page(i)->tab().title);
        return out;
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    // The last request to `endpoint` (a default one when there was none).
    [[nodiscard]] testsupport::RecordedRequest last(const char* endpoint) const {
        const auto all = env.requestsTo(QString::fromLatin1(endpoint));
        return all.isEmpty() ? testsupport::RecordedRequest{} : all.last();
    }
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    // The top of the overlay stack (an open sheet's content).
    [[nodiscard]] QWidget* top() const { return overlays->topModalContent(); }
};

} // namespace userhometest
