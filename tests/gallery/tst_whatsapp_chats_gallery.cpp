// Renders the gateway chat list to PNG files under gallery/ beside this test program: the list
// with varied tiles (unread counts, a pin, a group, a long title), the four panels and the
// disconnect dialog; and checks that every keyboard stop has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/whatsapp_chat/chat_screen_fixture.h"

#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_empty_state.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QTest>

using chatscreentest::Chat;
using corvane::WhatsAppEmptyType;
using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;
using testsupport::FakeAnswer;

class WhatsAppChatsGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void listWithVariedTiles() {
        chatscreentest::Fixture f;
        f.env.gateway.setAnswer(
            chatscreentest::kChats,
            FakeAnswer::json(chatscreentest::page(
                {{"Ravi Kumar", 2, true, false, {}},
                 {"Workshop Team", 120, false, true, {}},
                 {"+91 98765 43210", 0, false, false, {}},
                 {"Priya Sharma - Honda City service and insurance renewal", 5, false, false, {}},
                 {"Anand", 99, false, false, {}},
                 {"Meera", 0, false, false, {}}},
                true, 2)));
        f.app.window.resize(520, 680);
        auto* screen = f.open();
        QVERIFY(screen);
        QCOMPARE(screen->shownCase(), QStringLiteral("list"));
        logouttest::drainEvents();
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(f.app.window.grab().save(galleryPath(QStringLiteral("whatsapp_chats_list"))));
    }

    void panels() {
        corvane::AppTheme::apply(*qApp);
        const QList<std::pair<WhatsAppEmptyType, QString>> kinds{
            {WhatsAppEmptyType::noChats, QStringLiteral("whatsapp_chats_no_chats")},
            {WhatsAppEmptyType::noMessages, QStringLiteral("whatsapp_chats_no_messages")},
            {WhatsAppEmptyType::notConnected, QStringLiteral("whatsapp_chats_not_connected")},
            {WhatsAppEmptyType::serviceError, QStringLiteral("whatsapp_chats_service_error")}};
        for (const auto& [type, name] : kinds) {
            corvane::WhatsAppChatEmptyState panel(type, std::nullopt, [] {});
            panel.resize(440, 460);
            panel.setAttribute(Qt::WA_StyledBackground, true);
            panel.setStyleSheet(corvane::themed(QStringLiteral("background: @surface;")));
            checkFocusStopsWithinHaveNames(&panel);
            QVERIFY(panel.grab().save(galleryPath(name)));
        }
    }

    void disconnectDialog() {
        chatscreentest::Fixture f;
        f.app.window.resize(520, 680);
        auto* screen = f.open();
        QVERIFY(screen);
        screen->menuButton()->menu()->actions().at(1)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(f.app.overlays->topModalContent() != nullptr, 5000);
        logouttest::drainEvents();
        checkFocusStopsWithinHaveNames(f.app.overlays->topModalContent());
        QVERIFY(f.app.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_chats_disconnect_dialog"))));
    }
};

VELKORA_TEST(WhatsAppChatsGalleryTest)
#include "tst_whatsapp_chats_gallery.moc"
