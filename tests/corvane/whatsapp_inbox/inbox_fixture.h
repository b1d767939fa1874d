// The inbox screen's fixture: the API double, a window whose routes hold the inbox and a
// stand-in page for the conversation (it keeps the route arguments), and the answers of an
// inbox page.
#pragma once

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/logout/app_window_fixture.h"

#include "corvane/whatsapp_chat/views/whatsapp_chat_contact_list_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QTest>

namespace inboxtest {

inline const QString kEndpoint = QStringLiteral("whatsapp_chat_contact_list");

// An inbox page holding `contacts` (each a JSON object) and "total_page" 1.
inline QByteArray page(const QList<boost::json::object>& contacts) {
    boost::json::array list;
    for (const boost::json::object& contact : contacts)
        list.push_back(contact);
    // Built from the inside out, because each assignment copies the value: a contact added to the
    // list after this point would not reach the answer. The contacts end up under
    // data.data.contacts, while "total_page" stays at the top beside "success".
    boost::json::object inner;
    inner["contacts"] = list;
    boost::json::object data;
    data["data"] = inner;
    boost::json::object answer;
    answer["success"] = 1;
    answer["message"] = "ok";
    answer["data"] = data;
    answer["total_page"] = 1;
    return platform::json::compactJson(answer).toUtf8();
}

inline boost::json::object contact(const char* uid, const char* name, int unread = 0) {
    boost::json::object out;
    // A null uid or name leaves the key out altogether, which is not the same answer as one with
    // an empty text.
    if (uid != nullptr)
        out["_uid"] = uid;
    if (name != nullptr)
        out["full_name"] = name;
    out["wa_id"] = "919876543210";
    out["unread_count"] = unread;
    out["latest_message"] = "2025-03-07 10:30:00";
    return out;
}

inline platform::nav::RouteEntry detailStandIn() {
    platform::nav::RouteEntry route;
    route.name = QStringLiteral("/whatsappChatDetail");
    route.page = [](const platform::nav::RouteSettings& settings) {
        auto* label = new QLabel(settings.name);
        label->setObjectName(settings.name);
        // Keeps what the inbox passed along, so a test can find the label by the route's name and
        // read the arguments from it.
        label->setProperty("arguments", settings.arguments);
        return label;
    };
    return route;
}

inline QList<platform::nav::RouteEntry> routes() {
    platform::nav::RouteEntry inbox;
    inbox.name = QStringLiteral("/whatsappChat");
    inbox.page = [](const platform::nav::RouteSettings&) -> QWidget* {
        return new corvane::WhatsAppChatContactListScreen();
    };
    return {inbox, detailStandIn()};
}

// The members are destroyed in reverse order, so the window goes before the API double. The
// destructor's body runs ahead of both, and the pages and registered controllers are let go there
// while the double still stands.
struct Fixture {
    hometest::ApiEnvironment env;
    logouttest::AppWindow app{routes()};

    // The avatars are shared by the whole process, so those of an earlier test would otherwise
    // still be there.
    Fixture() { corvane::WhatsAppChatAvatars::instance().clear(); }
    ~Fixture() {
        app.navigator.replaceAllNamed(QStringLiteral("/"));
        platform::state::Registry::instance().removeAll();
        logouttest::drainEvents();
    }

    corvane::WhatsAppChatContactListScreen* open() {
        app.navigator.pushNamed(QStringLiteral("/whatsappChat"));
        auto* screen =
            qobject_cast<corvane::WhatsAppChatContactListScreen*>(app.navigator.currentPage());
        // On a timeout the macro leaves its function with a bare return, which open() can't do as
        // it returns a pointer; hence the lambda. A timeout is recorded as a failure, but open()
        // goes on and still returns the screen. It returns null if another page is on top.
        if (screen != nullptr)
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!screen->controller()->isLoading.get(), 5000); }();
        logouttest::drainEvents();
        return screen;
    }
};

} // namespace inboxtest
