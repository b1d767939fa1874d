// The customer's "My Account" menu offscreen against the API double: the menu on "/customer" in
// a window whose navigator has a named page for every route the menu opens, a stored customer
// sign-in and position (so the home controller asks for no device position) and a fake clock.
#pragma once

#include "menu_answers.h"
#include "spin_until.h"
#include "user_more_answers.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/login_type_entity.h"
#include "corvane/screens/user/account/user_more.h"
#include "corvane/screens/user/account/web_settings_or_user_more.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/cards/menu_grid_card.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/more/generic_more_screen.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/state/registry.h"
#include "platform/ui/overlay_host.h"

#include <QLabel>
#include <QMainWindow>
#include <QNetworkReply>
#include <QTest>

#include <algorithm>

namespace usermoretest {

using corvane::UserMore;
using platform::state::Registry;

using menutest::spinUntil;

// A null pointer becomes JSON null, not an empty string, so an answer can say outright that there
// is no such type.
inline boost::json::value textOrNull(const char* text) {
    return text ? hometest::str(text) : boost::json::value(nullptr);
}

// The menu on "/customer" in a window with a named page for every route it opens.
struct Account {
    // Declared first and so destroyed last: the navigator and the window are gone before the API
    // double and its fakes are.
    hometest::ApiEnvironment env;
    QMainWindow window;
    platform::nav::Navigator navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    // The login types shape only the server's answer. With openNow false the page is not built
    // yet, so a test can change answers or stored values first and then call open().
    explicit Account(const char* loginType = "customer", const char* previousType = nullptr,
                     const QByteArray& profile = usermoretest::kCustomerProfile,
                     bool openNow = true) {
        corvane::Session::reset();
        auto& prefs = *env.fakes.preferences;
        // The stored choice stays "customer" whatever loginType is passed, so Account("garage")
        // has a customer on the device and a garage in the answer.
        prefs.setString(QString(corvane::Constants::kSelectedLoginType),
                        QStringLiteral("customer"));
        prefs.setString(corvane::Constants::kUserLocation, "Home");
        prefs.setString(corvane::Constants::kUserLatitude, "23.0225");
        prefs.setString(corvane::Constants::kUserLongitude, "72.5714");
        env.fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("t"));
        // Every answer is in place before open() can build the page, because the page's
        // controllers send their requests as they start.
        answerLoginType(loginType, previousType);
        env.answer(QStringLiteral("getprofile"), profile);
        env.answer(QStringLiteral("contact_us"), menutest::kContactUs);
        env.answer(QStringLiteral("user_garage_list"), R"({"status":1,"garage":[]})");
        env.answer(QStringLiteral("checkversion"), R"({"status": 1})");
        QList<platform::nav::RouteEntry> routes;
        platform::nav::RouteEntry host;
        host.name = QStringLiteral("/customer");
        host.page = [](const platform::nav::RouteSettings&) {
            return new corvane::WebSettingsOrUserMore();
        };
        routes.append(host);
        // Each destination is a label showing its own route name, so a test can tell where a click
        // led without building the real page. Only "/customer" gets its real page.
        for (const char* name :
             {"/garagereviews", "/userFavourites", "/cart", "/wishlist", "/customerjoblist",
              "/customervechiclelist", "/notification", "/profile", "/privacy", "/terms",
              "/contactus", "/notificationSetting", "/multipleLogout", "/login", "/garage", "/shop",
              "/salesmen"}) {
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
        if (openNow)
            open();
    }
    void open() {
        // Replaces the whole stack, so after a call the menu is the only page whatever was open
        // before.
        navigator.replaceAllNamed(QStringLiteral("/customer"));
        settle();
    }
    ~Account() {
        // A reply still running could finish while the members it reports to are being destroyed.
        // With no replies at all none_of is true at once, so an idle fixture does not wait.
        spinUntil([] {
            const auto replies = QCoreApplication::instance()->findChildren<QNetworkReply*>();
            return std::none_of(replies.cbegin(), replies.cend(),
                                [](const QNetworkReply* r) { return r->isRunning(); });
        });
        settle();
        // The lock is reset through a static call and does not belong to this fixture, so it must
        // not be left set for the next test.
        corvane::AppDialogHelper::resetLock();
        // A QMainWindow deletes its central widget. Taking the navigator's host out first keeps
        // the window from owning it when the members are destroyed.
        window.takeCentralWidget();
    }

    void answerLoginType(const char* loginType, const char* previousType) {
        env.answer(QStringLiteral("user_login_type"),
                   hometest::answerOf({{"status", 1},
                                       {"login_type", textOrNull(loginType)},
                                       {"previous_type", textOrNull(previousType)}}));
    }
    void settle() {
        // Deferred deletes are sent explicitly because processEvents() alone may leave them queued
        // outside a running event loop. One round can queue work for the next, hence three. This
        // is no wait for the network: use spinUntil() for that.
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
    }
    // A record held by the home without asking the server (a business type read from the
    // server would move the app to that role's shell).
    void holdRecord(const char* loginType, const char* previousType = nullptr) {
        // Stays empty when loginType is null, which clears the held record. A previousType passed
        // along with a null loginType is ignored.
        std::optional<corvane::LoginTypeEntity> record;
        if (loginType) {
            record.emplace();
            record->loginType = QString::fromLatin1(loginType);
            if (previousType)
                record->previousType = QString::fromLatin1(previousType);
        }
        home().loginType.set(record);
        settle();
    }
    // Searches the current page only, so it returns null once a click has opened another route,
    // and also when the customer page shows something other than the menu.
    [[nodiscard]] UserMore* menu() const {
        auto* page = navigator.currentPage();
        return page ? page->findChild<UserMore*>() : nullptr;
    }
    [[nodiscard]] corvane::GenericMoreScreen* screen() const {
        return menu() ? menu()->screen() : nullptr;
    }
    // Dereferences the registry's result, so the controller must already be registered. After
    // openNow = false, call open() first.
    [[nodiscard]] corvane::GenericUserHomeController& home() const {
        return *Registry::instance().find<corvane::GenericUserHomeController>();
    }
    [[nodiscard]] corvane::ProfileDetailController& profile() const {
        return *Registry::instance().find<corvane::ProfileDetailController>();
    }
    [[nodiscard]] int requests(const char* endpoint) const {
        return int(env.requestsTo(QString::fromLatin1(endpoint)).size());
    }
    // The profile and the login type have come, and the helpline is drawn.
    bool loaded(bool withProfile = true) {
        // The order of the conditions matters: menu() is tested first, so the controllers and
        // screen() are not touched before the menu exists. Pass withProfile = false when the
        // test's profile answer yields no profile.
        const bool done = spinUntil([&] {
            return menu() && home().loginType.get().has_value() &&
                   (!withProfile || profile().userProfile.get().has_value()) &&
                   screen()->helplineBlock() && requests("checkversion") >= 1;
        });
        // The values may have arrived before the widgets that show them were rebuilt, so the
        // rebuild is finished before the test looks.
        settle();
        return done;
    }
    // Titles are compared exactly and the first match wins; null means the section has no such
    // entry. The menu must be on the current page.
    [[nodiscard]] corvane::MenuGridCard* tile(const QString& section, const QString& title) const {
        for (auto* card : screen()->tilesOf(section))
            if (card->text() == title)
                return card;
        return nullptr;
    }
    [[nodiscard]] QString toast() const {
        const auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
    }
    // Found by object name; null when the card is not drawn.
    [[nodiscard]] QWidget* modeCard() const {
        return screen()->findChild<QWidget*>(QStringLiteral("moreCustomerModeCard"));
    }
};

} // namespace usermoretest
