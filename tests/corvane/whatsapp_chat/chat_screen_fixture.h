// The chat list screen's fixture: the gateway double with profile 42 linked, a window whose
// routes hold the chat list and stand-ins for the conversation and connect screens, and the
// answers of a chat list page.
#pragma once

#include "corvane/whatsapp_connect/gateway_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_list_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_tile.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "support/fake_answer.h"

#include <QLabel>
#include <QTest>

namespace chatscreentest {

using gatewaytest::gw;
using gatewaytest::kChats;
using gatewaytest::kStatus;
using testsupport::FakeAnswer;

// named() fills this by position, so a field added or moved here changes what its braces mean.
struct Chat {
    QString name;
    int unread = 0;
    bool pinned = false;
    bool group = false;
    QString picture;
};

// One page of the gateway's chat list.
inline QByteArray page(const QList<Chat>& chats, bool hasMore = false, int totalPages = 1) {
    boost::json::array list;
    int n = 0;
    for (const Chat& chat : chats) {
        boost::json::object row;
        row["id"] = QStringLiteral("9198765%1@s.whatsapp.net")
                        .arg(++n, 5, 10, QLatin1Char('0'))
                        .toStdString();
        row["name"] = chat.name.toStdString();
        row["unreadCount"] = chat.unread;
        row["pinned"] = chat.pinned;
        row["isGroup"] = chat.group;
        row["lastMessageSummary"] = "See you at 5";
        row["formattedTime"] = "10:42";
        // Without a picture the key is left out altogether, not sent as an empty text.
        if (!chat.picture.isEmpty())
            row["profilePicUrl"] = chat.picture.toStdString();
        list.push_back(row);
    }
    boost::json::object answer;
    answer["success"] = true;
    answer["chats"] = list;
    answer["hasMore"] = hasMore;
    answer["totalPages"] = totalPages;
    return platform::json::compactJson(answer).toUtf8();
}

// Numbers start at 1: named(3) gives "Customer 1" to "Customer 3", and a count of 0 gives an empty
// list.
inline QList<Chat> named(int count, const QString& stem = QStringLiteral("Customer")) {
    QList<Chat> out;
    for (int i = 1; i <= count; ++i)
        out.append({stem + QLatin1Char(' ') + QString::number(i), 0, false, false, {}});
    return out;
}

// The label carries the route's name as its object name and the passed arguments as a property, so
// a test can tell which route was opened and with what.
inline platform::nav::RouteEntry stand(const char* name) {
    platform::nav::RouteEntry route;
    route.name = QString::fromLatin1(name);
    route.page = [](const platform::nav::RouteSettings& settings) {
        auto* label = new QLabel(settings.name);
        label->setObjectName(settings.name);
        label->setProperty("arguments", settings.arguments);
        return label;
    };
    return route;
}

inline QList<platform::nav::RouteEntry> routes() {
    platform::nav::RouteEntry chats;
    chats.name = QStringLiteral("/whatsappChats");
    chats.page = [](const platform::nav::RouteSettings&) -> QWidget* {
        return new corvane::WhatsAppChatListScreen();
    };
    return {chats, stand("/whatsappMessages"), stand("/whatsappWebConnect")};
}

// The environment is declared before the window, so it is built first and destroyed last, and the
// window never outlives the gateway double. A test may replace the default answers, but must do so
// before open() for the first load to see them.
struct Fixture {
    gatewaytest::Environment env;
    logouttest::AppWindow app{routes()};

    // The dialog lock and the avatar store are shared by the whole process, so what an earlier
    // test left in them is cleared before a screen is opened.
    Fixture() {
        corvane::AppDialogHelper::resetLock();
        corvane::WhatsAppChatAvatars::instance().clear();
        env.gateway.setAnswer(kStatus, FakeAnswer::json(R"({"ready":true})"));
        env.gateway.setAnswer(kChats, FakeAnswer::json(page(named(3))));
    }
    // Runs while the window and the gateway double still exist. The screen is navigated away
    // first, then the registered state is removed, and draining the events lets deferred work
    // finish before the members go.
    ~Fixture() {
        app.navigator.replaceAllNamed(QStringLiteral("/"));
        platform::state::Registry::instance().removeAll();
        logouttest::drainEvents();
        corvane::AppDialogHelper::resetLock();
    }

    // Returns null when the current page is not the chat list. With settle false the wait for
    // loading is skipped, so a test can look at the screen while its first load may still be under
    // way; pending events are handled either way.
    corvane::WhatsAppChatListScreen* open(bool settle = true) {
        app.navigator.pushNamed(QStringLiteral("/whatsappChats"));
        auto* screen = qobject_cast<corvane::WhatsAppChatListScreen*>(app.navigator.currentPage());
        // On a timeout the QTRY macro does a plain return, which a function returning a pointer
        // can't hold, hence the lambda. A timeout marks the test failed, but open() still goes on
        // and returns the screen.
        if (screen != nullptr && settle)
            [&] { QTRY_VERIFY_WITH_TIMEOUT(!screen->controller()->isLoading.get(), 5000); }();
        logouttest::drainEvents();
        return screen;
    }
};

} // namespace chatscreentest
