// Renders the chat inbox to PNG files under gallery/ beside this test program: the WhatsApp
// dashboard's "Chats" tab with a page of contacts (unread, read, outgoing, a picture-less
// contact without an id), and a search without matches; and checks that every keyboard stop
// has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/whatsapp_dashboard_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_contact_list_screen.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/json/text_forms.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;

namespace {

boost::json::object contact(const char* uid, const char* name, int unread, const char* text,
                            bool incoming, const char* status, const char* time) {
    boost::json::object out;
    if (uid != nullptr)
        out["_uid"] = uid;
    out["full_name"] = name;
    out["wa_id"] = "919876543210";
    out["unread_count"] = unread;
    out["latest_message"] = "2025-03-07 10:30:00";
    boost::json::object last;
    last["message"] = text;
    last["is_incoming_message"] = incoming ? 1 : 0;
    last["status"] = status;
    last["formatted_updated_time"] = time;
    out["last_message"] = last;
    return out;
}

QByteArray inboxPage() {
    boost::json::array list{
        contact("a", "Priya Sharma", 3, "Is my car ready?", true, "", "07 Mar 2025 10:42 am"),
        contact("b", "Ravi Kumar", 0, "Your bill is ready.", false, "read", "07 Mar 2025 9:15 am"),
        contact("c", "918765432101", 150, "Please call me", true, "", "5 min ago"),
        contact("d", "Anita Desai", 0, "", false, "delivered", "06 Mar 2025 6:05 pm"),
        contact(nullptr, "Walk-in Customer", 0, "Thanks!", true, "", "06 Mar 2025")};
    boost::json::object inner;
    inner["contacts"] = list;
    boost::json::object data;
    data["data"] = inner;
    boost::json::object answer;
    answer["success"] = 1;
    answer["data"] = data;
    answer["total_page"] = 1;
    return platform::json::compactJson(answer).toUtf8();
}

} // namespace

class WhatsAppInboxGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void chatsTabAndEmptySearch() {
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        env.answer(QStringLiteral("whatsapp_dashboard_report"), R"({"status":1})");
        env.answer(QStringLiteral("whatsapp_chat_contact_list"), inboxPage());
        app.window.resize(560, 760);
        app.window.show();
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppDashboardScreen();
            },
            QStringLiteral("/whatsappIntegration"));
        auto* screen = qobject_cast<corvane::WhatsAppDashboardScreen*>(app.navigator.currentPage());
        QVERIFY(screen);
        screen->setCurrentTab(corvane::WhatsAppDashboardScreen::Chats);
        auto* inbox = qobject_cast<corvane::WhatsAppChatContactListScreen*>(
            screen->page(corvane::WhatsAppDashboardScreen::Chats));
        if (inbox == nullptr)
            inbox = screen->page(corvane::WhatsAppDashboardScreen::Chats)
                        ->findChild<corvane::WhatsAppChatContactListScreen*>();
        QVERIFY(inbox);
        QTRY_COMPARE_WITH_TIMEOUT(inbox->shownCase(), QStringLiteral("list"), 5000);
        hometest::spinUntil([] { return false; }, 100);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_inbox_chats"))));

        env.answer(QStringLiteral("whatsapp_chat_contact_list"),
                   R"({"success":1,"data":{"data":{"contacts":[]}}})");
        QTest::keyClicks(inbox->searchField()->editor(), QStringLiteral("Zubin"));
        env.clock.advance(corvane::WhatsAppChatContactListController::kSearchDebounceMs);
        QTRY_COMPARE_WITH_TIMEOUT(inbox->shownCase(), QStringLiteral("noMatches"), 5000);
        hometest::spinUntil([] { return false; }, 50);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_inbox_no_matches"))));
    }
};

VELKORA_TEST(WhatsAppInboxGalleryTest)
#include "tst_whatsapp_inbox_gallery.moc"
