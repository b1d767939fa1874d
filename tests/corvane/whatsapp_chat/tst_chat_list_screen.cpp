// The gateway chat list screen offscreen: which case the body shows (skeleton, not connected
// even with chats loaded before, the service error, no chats for a search without a match,
// the list), the painted tiles, the next page near the end, opening a chat by click and by
// Enter at a desktop width, the way to the connect screen, and the disconnect.
#include "chat_screen_fixture.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_empty_state.h"
#include "corvane/whatsapp_connect/controllers/whatsapp_web_connect_controller.h"
#include "corvane/widget/formatted_line_edit.h"
#include "platform/async/fire_and_forget.h"
#include "support/test_registry.h"

#include <QAction>
#include <QBuffer>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>

using chatscreentest::Chat;
using chatscreentest::Fixture;
using chatscreentest::kChats;
using chatscreentest::kStatus;
using corvane::WhatsAppChatData;
using corvane::WhatsAppChatEmptyState;
using corvane::WhatsAppChatListModel;
using corvane::WhatsAppChatTile;
using corvane::WhatsAppEmptyType;
using gatewaytest::gw;
using testsupport::FakeAnswer;

namespace {

// Titles come out in row order, so comparing the list checks the order of the chats as well as
// their names.
QStringList titles(const corvane::WhatsAppChatListScreen* screen) {
    QStringList out;
    for (const WhatsAppChatData& chat : screen->rows()->chats())
        out << chat.displayTitle();
    return out;
}

// The rectangle is in the viewport's coordinates, which is why clicks go to the viewport and
// pixels are read from a grab of the viewport. It holds for the scroll position at the time of the
// call.
QRect rowRect(const corvane::WhatsAppChatListScreen* screen, int row) {
    return screen->listView()->visualRect(screen->rows()->index(row));
}

} // namespace

class ChatListScreenTest : public QObject {
    Q_OBJECT

private slots:
    // One screen goes through the cases in turn, and each step starts from what the last one left
    // behind: the search needs the three loaded chats, and the unlinking needs them still held.
    // The steps cannot be reordered on their own.
    void casesInOrder() {
        Fixture f;
        // The answer is held back so that the status request stays open while the skeleton is
        // checked. An answer given at once could move the screen on to the list before the
        // comparison.
        f.env.gateway.setAnswer(kStatus, FakeAnswer::json(R"({"ready":true})").heldBack());
        auto* screen = f.open(false);
        QVERIFY(f.env.gateway.waitForHeld(kStatus, 1));
        QCOMPARE(screen->shownCase(), QStringLiteral("loading"));
        QVERIFY(screen->findChild<corvane::WhatsAppChatLoading*>()->isVisible());
        f.env.gateway.releaseHeld(kStatus);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("list"), 5000);
        QCOMPARE(titles(screen), (QStringList{"Customer 1", "Customer 2", "Customer 3"}));

        // A search without a match: no chats at once, before the gateway is asked.
        const qsizetype asked = f.env.gateway.requestsTo(kChats).size();
        QTest::keyClicks(screen->searchField()->editor(), QStringLiteral("zzz"));
        QCOMPARE(screen->shownCase(), QStringLiteral("noChats"));
        QVERIFY(screen->emptyState()->type() == WhatsAppEmptyType::noChats);
        // This case has no button, unlike the two panels further down whose button is pressed or
        // read.
        QCOMPARE(screen->emptyState()->actionButton(), nullptr);
        QCOMPARE(f.env.gateway.requestsTo(kChats).size(), asked);
        screen->searchField()->clear();
        QCOMPARE(screen->shownCase(), QStringLiteral("list"));

        // The account unlinked: "not connected" wins over the chats still held.
        f.env.gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"QR_READY"})"));
        // The check is started without being awaited, so its result arrives through the event loop
        // and the next line has to poll for it.
        platform::async::fireAndForget(screen->controller()->checkWhatsAppConnected(true));
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("notConnected"), 5000);
        // Without this line the case could also come from an empty list. Chats still held prove
        // that the missing link is judged before the rows.
        QVERIFY(!screen->controller()->chats.get().isEmpty());
        QCOMPARE(screen->emptyState()->title(), QStringLiteral("WhatsApp Not Connected"));
        QCOMPARE(screen->emptyState()->actionButton()->text(),
                 QStringLiteral("Go to WhatsApp Connect"));

        // Linked again with the service down: the error with "Retry".
        f.env.gateway.setAnswer(kStatus, FakeAnswer::json(R"({"ready":true})"));
        // Both answers are in place before the click, since the refresh asks for the status first
        // and would show "not connected" again if that still said QR_READY.
        f.env.gateway.setAnswer(kChats, FakeAnswer::json("{}", 500));
        QTest::mouseClick(screen->refreshButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("serviceError"), 5000);
        QCOMPARE(screen->emptyState()->text(),
                 QStringLiteral("WhatsApp service is not running. Contact support."));
        // The good answer replaces the failing one before "Retry" is pressed. It holds a single
        // new name, so the title check also shows that the three earlier chats were replaced and
        // not added to.
        f.env.gateway.setAnswer(
            kChats, FakeAnswer::json(chatscreentest::page({{"Ravi", 0, false, false, {}}})));
        QTest::mouseClick(screen->emptyState()->actionButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("list"), 5000);
        QCOMPARE(titles(screen), QStringList{"Ravi"});
    }

    // The type travels as an int and is cast back in the test, so the enum needs no metatype of
    // its own. An empty message stands for no message, and an empty button text for no button.
    void panels_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("withAction");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("button");
        // A callback is given here and still no button is expected: the type decides whether there
        // is one, and the callback alone does not bring it.
        QTest::newRow("noChats") << int(WhatsAppEmptyType::noChats) << "" << true
                                 << "No chats found"
                                 << "Your WhatsApp conversations will appear here."
                                 << "";
        QTest::newRow("noMessages")
            << int(WhatsAppEmptyType::noMessages) << "" << true << "No messages found"
            << "Send a message to start the conversation."
            << "";
        QTest::newRow("notConnected")
            << int(WhatsAppEmptyType::notConnected) << "" << true << "WhatsApp Not Connected"
            << "Connect WhatsApp Web to view and manage chats."
            << "Go to WhatsApp Connect";
        // The same type with no callback keeps its title and text but loses the button, since a
        // press would have nothing to call.
        QTest::newRow("notConnected without a callback")
            << int(WhatsAppEmptyType::notConnected) << "" << false << "WhatsApp Not Connected"
            << "Connect WhatsApp Web to view and manage chats."
            << "";
        QTest::newRow("serviceError with a message")
            << int(WhatsAppEmptyType::serviceError) << "Gateway asleep" << true
            << "Service Unavailable"
            << "Gateway asleep"
            << "Retry";
        // With no message the panel falls back to its own text; the row before shows a given
        // message taking that text's place.
        QTest::newRow("serviceError without")
            << int(WhatsAppEmptyType::serviceError) << "" << true << "Service Unavailable"
            << "WhatsApp service is not running. Contact support."
            << "Retry";
    }
    void panels() {
        QFETCH(int, type);
        QFETCH(QString, message);
        QFETCH(bool, withAction);
        QFETCH(QString, title);
        QFETCH(QString, text);
        QFETCH(QString, button);
        // The callback holds a reference to this counter, so it is declared before the panel and
        // outlives it.
        int pressed = 0;
        // An empty message is turned into nullopt, which is what makes the fallback text of the
        // serviceError row appear. The nullptr becomes an empty std::function.
        WhatsAppChatEmptyState panel(
            static_cast<WhatsAppEmptyType>(type),
            message.isEmpty() ? std::nullopt : std::optional<QString>(message),
            withAction ? std::function<void()>([&pressed] { ++pressed; }) : nullptr);
        QCOMPARE(panel.title(), title);
        QCOMPARE(panel.text(), text);
        // Presence is compared first, so that a missing button fails here and the block below is
        // entered only with a button to press.
        QCOMPARE(panel.actionButton() != nullptr, !button.isEmpty());
        if (panel.actionButton()) {
            QCOMPARE(panel.actionButton()->text(), button);
            panel.actionButton()->click();
            QCOMPARE(pressed, 1);
        }
        QVERIFY(corvane::toString(static_cast<WhatsAppEmptyType>(type))
                    .startsWith(QStringLiteral("WhatsAppEmptyType.")));
    }

    // The rows stand on both sides of the limit: 99 is the last count shown as it is, and 100
    // becomes "99+". Zero gives an empty text, so a chat without unread messages has no number to
    // show.
    void tiles_data() {
        QTest::addColumn<int>("unread");
        QTest::addColumn<QString>("badge");
        QTest::newRow("0") << 0 << "";
        QTest::newRow("5") << 5 << "5";
        QTest::newRow("99") << 99 << "99";
        QTest::newRow("100") << 100 << "99+";
    }
    void tiles() {
        QFETCH(int, unread);
        QFETCH(QString, badge);
        QCOMPARE(WhatsAppChatTile::badgeText(unread), badge);
    }

    // The helpers are static and work on the record alone, so no screen, gateway or painting is
    // needed here.
    void tileParts() {
        WhatsAppChatData chat;
        // An empty summary lets the text of the last message through; once a summary is set below,
        // it wins although the last message is still there.
        chat.lastMessageSummary = QString();
        chat.lastMessage = corvane::LastMessage{QStringLiteral("m1"), QStringLiteral("Last")};
        QCOMPARE(WhatsAppChatTile::previewText(chat), QStringLiteral("Last"));
        chat.lastMessageSummary = QStringLiteral("Summary");
        QCOMPARE(WhatsAppChatTile::previewText(chat), QStringLiteral("Summary"));
        // Blanks around the address are cut off before it is used. The ftp address below gives an
        // empty text, so a tile treats it like a chat without a picture.
        chat.profilePicUrl = QStringLiteral("  https://pics.example/a.jpg ");
        QCOMPARE(WhatsAppChatTile::pictureUrl(chat), QStringLiteral("https://pics.example/a.jpg"));
        chat.profilePicUrl = QStringLiteral("ftp://pics.example/a.jpg");
        QCOMPARE(WhatsAppChatTile::pictureUrl(chat), QString());
    }

    // A picture that cannot be loaded leaves the initials on their circle, and is not asked
    // for again; a group keeps its badge.
    void aFailingPictureShowsTheInitials() {
        Fixture f;
        // The picture's address points at the fake gateway, at a path for which this test sets no
        // answer, so the load fails without leaving the machine.
        const QString base = f.env.gateway.baseUrl();
        f.env.gateway.setAnswer(
            kChats, FakeAnswer::json(chatscreentest::page(
                        {{"Ravi", 0, false, false, base + QStringLiteral("/pics/gone.png")},
                         {"Team", 3, true, true, QString()}})));
        auto* screen = f.open();
        QCOMPARE(screen->shownCase(), QStringLiteral("list"));
        const QString url = WhatsAppChatTile::pictureUrl(screen->rows()->chats().at(0));
        QVERIFY(!url.isEmpty());
        // repaint() draws at once instead of queueing a paint, so the tiles have been drawn before
        // the state of the picture is polled.
        screen->listView()->viewport()->repaint();
        auto& avatars = corvane::WhatsAppChatAvatars::instance();
        using State = corvane::WhatsAppChatAvatars::State;
        QTRY_COMPARE_WITH_TIMEOUT(avatars.state(url), State::Failed, 5000);
        QVERIFY(WhatsAppChatTile::pictureUrl(screen->rows()->chats().at(1)).isEmpty());
        // The grab waits for the Failed state, so it shows what is painted after the failure and
        // not while the picture is loading.
        const QImage shown = screen->listView()->viewport()->grab().toImage();
        for (int row : {0, 1}) {
            // Five pixels in from the left edge at half height lies on the circle but beside the
            // initials in its middle, so the plain circle colour is expected for both rows. The
            // rectangle is in logical pixels and matches the image's own pixels only at a device
            // pixel ratio of 1.
            const QRect avatar = WhatsAppChatTile::avatarRect(rowRect(screen, row));
            QCOMPARE(QColor(shown.pixel(avatar.left() + 5, avatar.center().y())),
                     corvane::detail::argb(corvane::Shades::teal600));
        }
        const QRect team = WhatsAppChatTile::avatarRect(rowRect(screen, 1));
        // The group badge covers the circle's lower right.
        QVERIFY(QColor(shown.pixel(team.right() - 6, team.bottom() - 6)) !=
                corvane::ThemeColors::surface());
        // Ravi's tile is the control for the group check: six pixels in from the corner lies
        // outside a bare circle, where the surface shows. A different colour at the same spot on
        // the other tile therefore comes from the badge.
        const QRect ravi = WhatsAppChatTile::avatarRect(rowRect(screen, 0));
        QCOMPARE(QColor(shown.pixel(ravi.right() - 6, ravi.bottom() - 6)),
                 corvane::ThemeColors::surface());
        QCOMPARE(screen->rows()->chats().at(1).initials(), QStringLiteral("TE"));
        // Painting once more and draining the events gives a new request the chance to show
        // itself; the state would then have left Failed.
        screen->listView()->viewport()->repaint();
        logouttest::drainEvents();
        QCOMPARE(avatars.state(url), State::Failed);
    }

    void theNextPageNearTheEnd() {
        Fixture f;
        f.env.gateway.setAnswer(
            kChats, FakeAnswer::json(chatscreentest::page(chatscreentest::named(20), true, 3)));
        // The size is set before the screen opens, so that twenty rows are taller than the view
        // and the scroll bar has a range to move in.
        f.app.window.resize(500, 600);
        auto* screen = f.open();
        QCOMPARE(screen->rows()->rowCount(), 21); // the chats and the row for more
        // Opening alone must not fetch the second page.
        QCOMPARE(f.env.gateway.requestsTo(kChats).size(), 1);
        // The answer is set per path, not per page number, so the later page has to replace the
        // first one before the scrolling asks for it.
        f.env.gateway.setAnswer(kChats, FakeAnswer::json(chatscreentest::page(
                                            chatscreentest::named(5, "Later"), false, 2)));
        QScrollBar* bar = screen->listView()->verticalScrollBar();
        // At 300 pixels from the end nothing is asked, and at 150 the next page is. The limit lies
        // between the two, so a change of it within that span goes unnoticed here.
        bar->setValue(bar->maximum() - 300);
        logouttest::drainEvents();
        QCOMPARE(f.env.gateway.requestsTo(kChats).size(), 1);
        bar->setValue(bar->maximum() - 150);
        // The new page is added to the first: 20 and 5 make 25. A list that replaced its rows
        // would end at 5.
        QTRY_COMPARE_WITH_TIMEOUT(screen->rows()->chats().size(), 25, 5000);
        const auto second = f.env.gateway.requestsTo(kChats).last();
        QCOMPARE(second.query.queryItemValue(QStringLiteral("page")), QStringLiteral("2"));
        QCOMPARE(screen->rows()->rowCount(), 25); // no more row once everything came
    }

    void aChatOpensAtADesktopWidth() {
        Fixture f;
        f.app.window.resize(1400, 800);
        auto* screen = f.open();
        // The click goes to the viewport because the row's rectangle is in its coordinates; row 1
        // is the second chat.
        QTest::mouseClick(screen->listView()->viewport(), Qt::LeftButton, {},
                          rowRect(screen, 1).center());
        QTRY_COMPARE_WITH_TIMEOUT(f.app.navigator.currentRoute(),
                                  QStringLiteral("/whatsappMessages"), 5000);
        // The chat travels to the opened page as a QVariant in its "arguments" property, so
        // reading the name there shows that the right record was handed over and not just the
        // right route opened.
        const QVariant arguments = f.app.navigator.currentPage()->property("arguments");
        QCOMPARE(arguments.value<WhatsAppChatData>().name, QStringLiteral("Customer 2"));
        // The same screen pointer is used after going back, so the list page has to stay alive
        // beneath the page it opened.
        f.app.navigator.back();
        logouttest::drainEvents();
        // Enter on the current row opens it too.
        screen->listView()->setFocus();
        // Enter acts on the current row, so it is set first. Row 2 differs from the row clicked
        // before, which keeps a leftover from the first opening from passing as the second.
        screen->listView()->setCurrentIndex(screen->rows()->index(2));
        QTest::keyClick(screen->listView(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(f.app.navigator.currentRoute(),
                                  QStringLiteral("/whatsappMessages"), 5000);
        QCOMPARE(
            f.app.navigator.currentPage()->property("arguments").value<WhatsAppChatData>().name,
            QStringLiteral("Customer 3"));
    }

    void goToConnectThenReload() {
        Fixture f;
        f.env.gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"QR_READY"})"));
        auto* screen = f.open();
        QCOMPARE(screen->shownCase(), QStringLiteral("notConnected"));
        // An account that is not linked must not cost a request for chats. This zero is also what
        // makes the count of one at the end mean a single load after coming back.
        QCOMPARE(f.env.gateway.requestsTo(kChats).size(), 0);
        QTest::mouseClick(screen->emptyState()->actionButton(), Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(f.app.navigator.currentRoute(),
                                  QStringLiteral("/whatsappWebConnect"), 5000);
        // The link is restored before going back, because the return itself makes the screen check
        // again; nothing here presses refresh.
        f.env.gateway.setAnswer(kStatus, FakeAnswer::json(R"({"ready":true})"));
        f.app.navigator.back();
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("list"), 5000);
        QCOMPARE(f.env.gateway.requestsTo(kChats).size(), 1);
    }

    void disconnect() {
        Fixture f;
        // Both forms of the logout path are answered, with and without the profile, so that
        // neither fails. The checks further down count the plain one.
        f.env.gateway.setAnswer(gw(QStringLiteral("logout")),
                                FakeAnswer::json(R"({"success":true})"));
        f.env.gateway.setAnswer(gw(QStringLiteral("logout/profile_42")),
                                FakeAnswer::json(R"({"success":true})"));
        auto* screen = f.open();
        QCOMPARE(screen->shownCase(), QStringLiteral("list"));
        QMenu* menu = screen->menuButton()->menu();
        QStringList items;
        for (QAction* action : menu->actions())
            items << action->text();
        // The comparison also fixes the order of the menu, on which the two uses of
        // actions().at(1) below depend.
        QCOMPARE(items, (QStringList{"Refresh Chats", "Disconnect WhatsApp"}));
        // "Cancel" changes nothing.
        menu->actions().at(1)->trigger();
        // The dialog opens through the event loop, so it is polled for before its buttons are
        // looked up by their object names.
        QTRY_VERIFY_WITH_TIMEOUT(f.app.overlays->topModalContent() != nullptr, 5000);
        f.app.overlays->topModalContent()
            ->findChild<QPushButton*>(QStringLiteral("whatsAppDisconnectCancel"))
            ->click();
        QTRY_VERIFY_WITH_TIMEOUT(f.app.overlays->topModalContent() == nullptr, 5000);
        logouttest::drainEvents();
        // The dialog helper's release delay runs on the test's clock, which moves only when
        // advanced. It is let run out before the dialog is opened a second time.
        f.env.clock.advance(corvane::AppDialogHelper::releaseDelayMs);
        QCOMPARE(f.env.gateway.requestsTo(gw(QStringLiteral("logout"))).size(), 0);
        // "Disconnect" logs out through the gateway; the list says the account is not linked.
        f.env.gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"QR_READY"})"));
        menu->actions().at(1)->trigger();
        QTRY_VERIFY_WITH_TIMEOUT(f.app.overlays->topModalContent() != nullptr, 5000);
        QWidget* dialog = f.app.overlays->topModalContent();
        QVERIFY(dialog->findChild<QLabel*>() != nullptr);
        dialog->findChild<QPushButton*>(QStringLiteral("whatsAppDisconnectConfirm"))->click();
        QTRY_COMPARE_WITH_TIMEOUT(f.env.gateway.requestsTo(gw(QStringLiteral("logout"))).size(), 1,
                                  5000);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("notConnected"), 5000);
        // A disconnect empties the chats, whereas an unlinking found by a status check leaves them
        // held, as casesInOrder shows.
        QVERIFY(screen->controller()->chats.get().isEmpty());
        // The connection controller made for the logout went with it.
        // The logout checks the status after a pause of its own (on the clock, moved on until
        // the logout has come to its pause and past it).
        const auto released = [&f] {
            // The polling macro calls this again and again, and each call moves the clock by the
            // whole pause. A single advance made before the logout reached its pause would have no
            // effect on it.
            f.env.clock.advance(corvane::WhatsappWebConnectController::kStatusAfterLogoutMs);
            return !platform::state::Registry::instance()
                        .isRegistered<corvane::WhatsappWebConnectController>();
        };
        QTRY_VERIFY_WITH_TIMEOUT(released(), 5000);
    }
};

// The class with Q_OBJECT lives in a .cpp file, so its generated moc code is included below, after
// the class is complete.
VELKORA_TEST(ChatListScreenTest)
#include "tst_chat_list_screen.moc"
