// A role's "Dashboard" menu offscreen against the API double: a window whose navigator shows
// the menu on its shell's route (so "parent_route" is that route), a named page for every route
// the menus open, the stored login type and token, and a fake clock.
#pragma once

#include "corvane/controllers_home/home_test_support.h"
#include "menu_answers.h"
#include "spin_until.h"

#include "corvane/core/constants.h"
#include "corvane/screens/home/business_more.h"
#include "corvane/screens/home/dashboard_menu_tables.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"

#include <QMainWindow>
#include <QNetworkReply>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace menutest {

using hometest::answerOf;

inline void routesOf(const QList<corvane::DashboardEntry>& entries, QSet<QString>& out) {
    for (const auto& entry : entries) {
        if (!entry.route.isEmpty() && entry.route.startsWith(QLatin1Char('/')))
            out.insert(entry.route);
        routesOf(entry.children, out);
    }
}

struct MenuFixture {
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;
    QString hostRoute;

    // `make` builds the menu page; `loginType` is stored and answered by "user_login_type".
    // `holdContact`: the helpline's contact answer waits for env.server.releaseHeld (the test
    // releases it before it ends). `accountSettings`, when given, answers
    // "account_setting_list" from the start.
    MenuFixture(const QString& route, const char* loginType, std::function<QWidget*()> make,
                const QByteArray& profile = kMainBusinessProfile, const char* previousType = "",
                bool holdContact = false, const QByteArray& accountSettings = {})
        : hostRoute(route) {
        if (!accountSettings.isEmpty())
            env.answer(QStringLiteral("account_setting_list"), accountSettings);
        env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                         QString::fromLatin1(loginType));
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        env.answer(QStringLiteral("user_login_type"),
                   answerOf({{"status", 1},
                             {"login_type", hometest::str(loginType)},
                             {"previous_type", hometest::str(previousType)}}));
        env.answer(QStringLiteral("getprofile"), profile);
        const auto contact = testsupport::FakeAnswer::json(kContactUs);
        env.server.setAnswer(QStringLiteral("/api/contact_us"),
                             holdContact ? contact.heldBack() : contact);
        // The home controller's own start: answered, so that no error toast covers the menu's.
        env.answer(QStringLiteral("user_registration_step"),
                   answerOf({{"status", 1}, {"registration_step", "4"}}));
        env.answer(QStringLiteral("checkversion"), R"({"status": 1})");
        QSet<QString> names;
        routesOf(corvane::DashboardMenuTables::garageOwner(), names);
        routesOf(corvane::DashboardMenuTables::employee(), names);
        for (const char* name : {"/multipleLogout", "/login", "/garage", "/shop", "/employee",
                                 "/shopEmployee", "/customer"})
            names.insert(QString::fromLatin1(name));
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry host;
        host.name = route;
        host.page = [make](const platform::nav::RouteSettings&) { return make(); };
        routes.append(host);
        for (const QString& name : names) {
            if (name == route)
                continue;
            platform::nav::RouteEntry entry;
            entry.name = name;
            entry.page = [](const platform::nav::RouteSettings& s) { return new QLabel(s.name); };
            routes.append(entry);
        }
        navigator.setRoutes(routes);
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        overlays = platform::ui::OverlayHost::install(&window);
        window.resize(700, 900);
        window.show();
        navigator.replaceAllNamed(route);
        settle();
    }
    ~MenuFixture() {
        // An answer still on its way (a login type moves the navigator to its role's route when
        // it lands) must land here, not in the next test's window.
        spinUntil([] {
            const auto replies = QCoreApplication::instance()->findChildren<QNetworkReply*>();
            return std::none_of(replies.cbegin(), replies.cend(),
                                [](const QNetworkReply* r) { return r->isRunning(); });
        });
        settle();
        corvane::AppDialogHelper::resetLock();
        window.takeCentralWidget();
    }

    void settle() {
        for (int i = 0; i < 3; ++i)
            QCoreApplication::processEvents();
    }
    [[nodiscard]] corvane::BusinessMore* menu() const {
        auto* page = navigator.currentPage();
        if (!page)
            return nullptr;
        if (auto* direct = qobject_cast<corvane::BusinessMore*>(page))
            return direct;
        return page->findChild<corvane::BusinessMore*>();
    }
    [[nodiscard]] corvane::GenericMoreScreen* screen() const {
        return menu() ? menu()->screen() : nullptr;
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    // The profile and the login type have come.
    bool loaded() {
        return spinUntil([this] {
            // The garage employee's menu loads no profile of its own.
            return menu() &&
                   (!menu()->role().startsLoads || platform::state::Registry::instance()
                                                       .find<corvane::ProfileDetailController>()
                                                       ->userProfile.get()
                                                       .has_value()) &&
                   home().loginTypeData.get().has_value();
        });
    }
    [[nodiscard]] corvane::GarageEmpHomeController& home() const {
        return *platform::state::Registry::instance().find<corvane::GarageEmpHomeController>();
    }
    // Titles of the tiles of a section, in order.
    [[nodiscard]] QStringList titlesOf(const QString& section) const {
        QStringList out;
        for (const auto* tile : screen()->tilesOf(section))
            out << tile->text();
        return out;
    }
    [[nodiscard]] corvane::MenuGridCard* tileIn(const QString& section,
                                                const QString& title) const {
        for (auto* tile : screen()->tilesOf(section))
            if (tile->text() == title)
                return tile;
        return nullptr;
    }
    // The tile titled `title` of the open sheet.
    [[nodiscard]] corvane::MenuGridCard* sheetTile(const QString& title) const {
        QWidget* sheet = overlays->topModalContent();
        if (!sheet)
            return nullptr;
        for (auto* tile : sheet->findChildren<corvane::MenuGridCard*>())
            if (tile->text() == title)
                return tile;
        return nullptr;
    }
    // The start loads are over: the version check sent, the helpline loaded.
    bool quiet() {
        const bool done = spinUntil([this] {
            return requests("checkversion") >= 1 && screen() && screen()->helplineBlock();
        });
        settle();
        return done;
    }
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
};

} // namespace menutest
