// The conversation screen offscreen: the newest message lowest and in view, an older page
// arriving above without moving what is in view, Enter and Shift+Enter, the header, the error
// panel, and what the bubbles draw and open.
#include "conversation_scroll_check.h"
#include "message_answers.h"

#include "corvane/whatsapp_chat/views/whatsapp_message_screen.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/state/registry.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using corvane::BubbleAction;
using corvane::WhatsAppMessageBubble;
using corvane::WhatsAppMessageData;
using corvane::WhatsAppMessageScreen;
using gatewaytest::kSend;
using messagetest::chat;
using messagetest::kChat;
using messagetest::messagesPath;
using messagetest::page;
using testsupport::FakeAnswer;

namespace {

// The numbers start at 1, so numbered(3, "text ") gives "text 1", "text 2", "text 3". Given to
// page(), the first text is the newest message: the tests find "text 1" in the lowest row and "old
// 20" at the top.
QStringList numbered(int count, const QString& stem) {
    QStringList out;
    for (int i = 1; i <= count; ++i)
        out << stem + QString::number(i);
    return out;
}

// Builds the message through the same fromJson parsing the JSON goes through elsewhere, so a test
// can leave keys out and see what the defaults do.
WhatsAppMessageData record(const QByteArray& json) {
    return WhatsAppMessageData::fromJson(platform::json::parseJsonObject(json));
}

} // namespace

// QtTest runs init() before and cleanup() after each test function and each data row, so no test
// sees another's gateway answers, pages or registry entries.
class MessageScreenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;
    // Declared after env, so it would also be destroyed before it, the same order cleanup()
    // follows by hand.
    std::unique_ptr<logouttest::AppWindow> app;

    // Pushes the screen as a route and waits for its first load to end. Gateway answers must be
    // set before this call, since the first page is asked for while the screen opens.
    WhatsAppMessageScreen* open(const corvane::WhatsAppChatData& c) {
        app->navigator.push(
            [c](const platform::nav::RouteSettings&) -> QWidget* {
                // The chat is captured by value, so the builder does not depend on the caller's
                // temporary.
                return new WhatsAppMessageScreen(c);
            },
            QStringLiteral("/whatsappMessages"));
        auto* screen = qobject_cast<WhatsAppMessageScreen*>(app->navigator.currentPage());
        // QTRY_VERIFY leaves the enclosing function with a bare return, which would not compile in
        // a function returning a pointer, hence the lambda. A timeout marks the test as failed but
        // only leaves the lambda.
        [&] { QTRY_VERIFY_WITH_TIMEOUT(!screen->controller()->isLoading.get(), 5000); }();
        logouttest::drainEvents();
        return screen;
    }
    // Where the message with this text sits in the list's viewport.
    static QRect placeOf(WhatsAppMessageScreen* screen, const QString& text) {
        // Takes the first row whose text matches, so texts must be unique within a test. The null
        // check skips a row with no message, such as the loading row. The rectangle is in viewport
        // coordinates and therefore changes with scrolling.
        auto* rows = screen->rows();
        for (int row = 0; row < rows->rowCount(); ++row)
            if (const auto* m = rows->messageAt(row); m && m->text == text)
                return screen->listView()->visualRect(rows->index(row));
        // A text that is not found gives a null rectangle, which QRect neither contains nor
        // intersects, so the checks for being in view fail on it.
        return {};
    }

private slots:
    // The default answer holds 30 messages with older ones still to load. A test that needs
    // another answer for the same path sets it before open().
    void init() {
        env = std::make_unique<gatewaytest::Environment>();
        app = std::make_unique<logouttest::AppWindow>();
        env->gateway.setAnswer(
            messagesPath(kChat),
            FakeAnswer::json(page(numbered(30, QStringLiteral("text ")), true, 3)));
    }
    // The order matters: the pages go first, then the window, then what is left in the registry,
    // and the gateway environment last, so it outlives everything that may still use it. Events
    // are drained in between so that deferred deletions are not left for the next test.
    void cleanup() {
        app->navigator.replaceAllNamed(QStringLiteral("/"));
        logouttest::drainEvents();
        app.reset();
        platform::state::Registry::instance().removeAll();
        logouttest::drainEvents();
        env.reset();
    }

    void newestLowestAndInView() {
        auto* screen = open(chat(kChat, QStringLiteral("ravi Kumar")));
        QCOMPARE(screen->shownCase(), QStringLiteral("list"));
        // The loading row on top while older pages exist, the newest message last.
        QVERIFY(screen->rows()->hasLoadingRow());
        // Rows run from oldest to newest, the reverse of the message list, so the newest message
        // is at rowCount() - 1.
        QCOMPARE(screen->rows()->messageAt(screen->rows()->rowCount() - 1)->text,
                 QStringLiteral("text 1"));
        const QRect newest = placeOf(screen, QStringLiteral("text 1"));
        const QRect viewport = screen->listView()->viewport()->rect();
        QVERIFY(viewport.contains(newest));
        // Together with the check above, this puts the bubble row's bottom edge 0 to 19 pixels
        // above the viewport's bottom edge: in view and also right at the end.
        QVERIFY(newest.bottom() > viewport.bottom() - 20);
        QVERIFY(placeOf(screen, QStringLiteral("text 2")).top() < newest.top());
        // The header: the title's first letter upper-cased, no phone.
        QCOMPARE(screen->avatarLabel()->text(), QStringLiteral("R"));
        QCOMPARE(screen->subtitleLabel()->text(), QStringLiteral("WhatsApp Contact"));
    }

    void olderPageKeepsTheViewInPlace() {
        auto* screen = open(chat(kChat, QStringLiteral("Ravi"), QStringLiteral("+91 98765 43210")));
        QCOMPARE(screen->subtitleLabel()->text(), QStringLiteral("+91 98765 43210"));
        QScrollBar* bar = screen->listView()->verticalScrollBar();
        // The range must be large enough for the next step to stop clear of both ends. With a
        // maximum of 601 the value becomes 300 + 150 = 450.
        QVERIFY(bar->maximum() > 600);
        bar->setValue(bar->maximum() / 2 + 150);
        logouttest::drainEvents();
        const QRect before = placeOf(screen, QStringLiteral("text 10"));
        // The row must really be in view beforehand, or comparing its position later would say
        // nothing about what the user sees.
        QVERIFY(screen->listView()->viewport()->rect().intersects(before));
        // The first page is already loaded, so this replaced answer serves only the older page.
        env->gateway.setAnswer(messagesPath(kChat),
                               FakeAnswer::json(page(numbered(20, QStringLiteral("old ")), true, 3,
                                                     QStringLiteral("o"))));
        testsupport::runTask(screen->controller()->loadOlderMessages());
        logouttest::drainEvents();
        // 30 messages from the first page plus 20 older ones.
        QCOMPARE(screen->controller()->messages.get().size(), 50);
        // The top is measured in the viewport, so it stays equal only if the scroll position moved
        // by the height that was added above.
        QCOMPARE(placeOf(screen, QStringLiteral("text 10")).top(), before.top());
        // The older messages sit above, the oldest at the top.
        QCOMPARE(screen->rows()->messageAt(1)->text, QStringLiteral("old 20"));
    }

    // A long chat measures only the rows it shows: each row drawn ends up with the height its
    // bubble measures, the newest stays lowest in view, and a row measured above the view's
    // top does not move the rows shown.
    void rowsDrawnGetTheirMeasuredHeights() {
        QStringList texts;
        // Neighbouring rows get very different lengths, from 0 to 39 extra phrases: row 5 has 35
        // and row 6 has 42 % 40 = 2. One height guessed for all rows could not pass.
        for (int i = 0; i < 300; ++i) {
            QString text =
                (i % 3 == 0 ? QStringLiteral(">") : QString()) + QStringLiteral("Note %1").arg(i);
            for (int words = 0; words < (i * 7) % 40; ++words)
                text += QStringLiteral(" about the car's service");
            texts << text;
        }
        env->gateway.setAnswer(messagesPath(kChat), FakeAnswer::json(page(texts)));
        auto* screen = open(chat(kChat, QStringLiteral("Ravi")));
        QListView* list = screen->listView();
        // The scrolling and the comparisons are in the shared check; the template argument names
        // the bubble type whose measured heights the rows must match.
        conversationtest::scrollUpKeepsTheRowsShown<WhatsAppMessageBubble>(list);
    }

    // The rows follow the controller's list: the same messages again keep their rows (and so
    // their measured heights) with only the loading row changing, an older page goes in above,
    // a message just sent below, anything else resets the rows.
    void rowsFollowTheMessages_data() {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("reset");
        QTest::addColumn<int>("insertedAt"); // -1: none
        QTest::addColumn<int>("inserted");
        QTest::addColumn<int>("removedAt"); // -1: none
        QTest::newRow("the same list") << "same" << false << -1 << 0 << -1;
        QTest::newRow("an equal copy") << "copy" << false << -1 << 0 << -1;
        // The loading row is row 0, so only that row is removed and the messages stay untouched.
        QTest::newRow("the loading row goes") << "no more" << false << -1 << 0 << 0;
        // Older messages go in under the loading row, at row 1, not at row 0.
        QTest::newRow("an older page") << "older" << false << 1 << 2 << -1;
        // The loading row and three messages fill rows 0 to 3, so the new message becomes row 4.
        QTest::newRow("a message sent") << "sent" << false << 4 << 1 << -1;
        QTest::newRow("a text changed") << "changed" << true << -1 << 0 << -1;
    }

    void rowsFollowTheMessages() {
        QFETCH(QString, change);
        QFETCH(bool, reset);
        QFETCH(int, insertedAt);
        QFETCH(int, inserted);
        QFETCH(int, removedAt);
        // arg() fills both places marked %1, so message("3") has the id "3" and the text "text 3".
        const auto message = [](const QString& id) {
            return record(QStringLiteral(R"({"id":"%1","text":"text %1"})").arg(id).toUtf8());
        };
        // Newest first, with a loading row above them: rows 1 to 3.
        const QList<WhatsAppMessageData> shown{message("3"), message("2"), message("1")};
        // The model is driven directly, without a screen or controller, so the signals counted
        // come from setMessages() alone.
        corvane::WhatsAppMessageListModel rows;
        rows.setMessages(shown, true);
        // This copy shares its storage with the first list. The "copy" case builds separate
        // storage instead, so the model has to recognise equal messages by value.
        QList<WhatsAppMessageData> next = shown;
        bool hasMore = true;
        if (change == QLatin1String("copy"))
            next = QList<WhatsAppMessageData>(shown.cbegin(), shown.cend());
        else if (change == QLatin1String("no more"))
            hasMore = false;
        else if (change == QLatin1String("older"))
            next << message("0b") << message("0a");
        else if (change == QLatin1String("sent"))
            next.prepend(message("4"));
        else if (change == QLatin1String("changed"))
            next[1].text = QStringLiteral("edited");
        // The spies start after the first setMessages(), so filling the empty model is not
        // counted.
        QSignalSpy resets(&rows, &QAbstractItemModel::modelReset);
        QSignalSpy insertions(&rows, &QAbstractItemModel::rowsInserted);
        QSignalSpy removals(&rows, &QAbstractItemModel::rowsRemoved);
        rows.setMessages(next, hasMore);
        QCOMPARE(resets.size(), reset ? 1 : 0);
        QCOMPARE(insertions.size(), insertedAt < 0 ? 0 : 1);
        if (insertedAt >= 0) {
            QCOMPARE(insertions.first().at(1).toInt(), insertedAt);
            // rowsInserted carries the parent, the first row and the last row, the last one
            // included. For the older page that is rows 1 to 2, so 2 - 1 + 1 = 2.
            QCOMPARE(insertions.first().at(2).toInt() - insertedAt + 1, inserted);
        }
        QCOMPARE(removals.size(), removedAt < 0 ? 0 : 1);
        if (removedAt >= 0)
            QCOMPARE(removals.first().at(1).toInt(), removedAt);
        // Whatever the change, the rows show the new list, oldest at the top.
        QCOMPARE(rows.messageCount(), next.size());
        QCOMPARE(rows.hasLoadingRow(), hasMore);
        // rowOfMessage() turns a newest-first list index into a row. After the older page there
        // are five messages under the loading row: index 0 is row 5 and index 4 is row 1.
        for (qsizetype i = 0; i < next.size(); ++i)
            QCOMPARE(rows.messageAt(rows.rowOfMessage(int(i)))->text, next.at(i).text);
    }

    void enterSendsShiftEnterDoesNot() {
        env->gateway.setAnswer(kSend, FakeAnswer::json(R"({"status":1})", 201));
        auto* screen = open(chat(kChat, QStringLiteral("Ravi")));
        screen->input()->setFocus();
        QTest::keyClicks(screen->input(), QStringLiteral("See you"));
        QTest::keyClick(screen->input(), Qt::Key_Return, Qt::ShiftModifier);
        QTest::keyClicks(screen->input(), QStringLiteral("at 5"));
        // A count of zero taken at once could just be too early, so a round trip to the gateway
        // comes first.
        QVERIFY(env->gateway.roundTrip());
        QCOMPARE(env->gateway.requestsTo(kSend).size(), 0);
        // The controller's text follows the input field, with Shift+Enter kept as a line break.
        QCOMPARE(screen->controller()->messageController->text(), QStringLiteral("See you\nat 5"));
        QTest::keyClick(screen->input(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(env->gateway.requestsTo(kSend).size(), 1, 5000);
        // The field is emptied after a successful send; badSendKeepsTheText() covers the opposite
        // case.
        QTRY_COMPARE_WITH_TIMEOUT(screen->input()->toPlainText(), QString(), 5000);
        QCOMPARE(env->gateway.requestsTo(kSend).at(0).json().as_object().at("message").as_string(),
                 "See you\nat 5");
        logouttest::drainEvents();
        // The sent message is the lowest row and in view.
        const QRect sent = placeOf(screen, QStringLiteral("See you\nat 5"));
        QVERIFY(screen->listView()->viewport()->rect().contains(sent));
        QCOMPARE(screen->rows()->messageAt(screen->rows()->rowCount() - 1)->formattedTime,
                 QStringLiteral("Just now"));
    }

    void badSendKeepsTheText() {
        env->gateway.setAnswer(kSend,
                               FakeAnswer::json(R"({"details":"Number not on WhatsApp"})", 400));
        auto* screen = open(chat(kChat, QStringLiteral("Ravi")));
        QTest::keyClicks(screen->input(), QStringLiteral("Hello"));
        QTest::keyClick(screen->input(), Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(app->toastText(), QStringLiteral("Number not on WhatsApp"), 5000);
        // The toast has already appeared, so the failed answer has been handled by the time the
        // field is read.
        QCOMPARE(screen->input()->toPlainText(), QStringLiteral("Hello"));
        QVERIFY(screen->sendButton()->isEnabled());
    }

    void errorPanelRetries() {
        env->gateway.setAnswer(messagesPath(kChat), FakeAnswer::json("{}", 500));
        auto* screen = open(chat(kChat, QStringLiteral("Ravi")));
        QCOMPARE(screen->shownCase(), QStringLiteral("serviceError"));
        QCOMPARE(screen->emptyState()->text(), QStringLiteral("Failed to load messages."));
        // Set before the click, so the retry gets an empty page. Reaching "noMessages" shows that
        // the button really loads again and that an empty chat is not treated as an error.
        env->gateway.setAnswer(messagesPath(kChat), FakeAnswer::json(page({})));
        screen->emptyState()->actionButton()->click();
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("noMessages"), 5000);
    }

    void bubbleContent_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("nothing");
        QTest::addColumn<QString>("under");
        // Text of spaces alone counts as empty. The last column is not compared for this row,
        // because bubbleContent() skips it when nothing is drawn.
        QTest::newRow("empty text") << QByteArray(R"({"text":"  ","type":"chat"})") << true << "";
        // With an id and a remoteJid the message still draws something, even though its text is
        // empty.
        QTest::newRow("empty text with media path")
            << QByteArray(R"({"id":"m1","key":{"remoteJid":"c1"},"text":""})") << false << "";
        QTest::newRow("audio without anything") << QByteArray(R"({"type":"audio"})") << false << "";
        QTest::newRow("image placeholder")
            << QByteArray(R"({"message":{"imageMessage":{}}})") << false << "";
        QTest::newRow("video placeholder")
            << QByteArray(R"({"message":{"videoMessage":{}}})") << false << "";
        QTest::newRow("image caption")
            << QByteArray(R"({"message":{"imageMessage":{"caption":"Dent"}}})") << false << "Dent";
        // Without a caption, the file name is not repeated under the document.
        QTest::newRow("document name equals text")
            << QByteArray(R"({"message":{"documentMessage":{"fileName":"a.pdf"}}})") << false << "";
        QTest::newRow("document caption")
            << QByteArray(
                   R"({"message":{"documentMessage":{"fileName":"a.pdf","caption":"Bill"}}})")
            << false << "Bill";
    }
    void bubbleContent() {
        QFETCH(QByteArray, json);
        QFETCH(bool, nothing);
        QFETCH(QString, under);
        const WhatsAppMessageData message = record(json);
        QCOMPARE(WhatsAppMessageBubble::drawsNothing(message), nothing);
        if (!nothing)
            QCOMPARE(WhatsAppMessageBubble::textUnderMedia(message), under);
    }

    void bubbleOpens() {
        auto* screen = open(chat(kChat, QStringLiteral("Ravi")));
        WhatsAppMessageBubble* bubble = screen->bubble();
        // The bubble is asked about a made-up row of 600 by 400, so the positions below do not
        // depend on the window or on the list's rows.
        const QRect row(0, 0, 600, 400);
        // A link in the text opens with "https://" in front; the stop after it stays text.
        const auto text = record(R"({"text":"See example.com. <b>ok</b>"})");
        const QRect words = bubble->textRect(text, row);
        QVERIFY(!words.isEmpty());
        // 40 pixels in from the left is past "See " and on the link.
        QCOMPARE(bubble->actionAt(text, row, words.topLeft() + QPoint(40, 8)),
                 (BubbleAction{BubbleAction::Kind::Web, QStringLiteral("https://example.com")}));
        QCOMPARE(bubble->actionAt(text, row, words.topRight() + QPoint(-3, 8)).kind,
                 BubbleAction::Kind::None);
        // Template buttons: a link, a number, a quick reply that opens nothing.
        using Button = corvane::gateway_message::WhatsAppTemplateButton;
        // The button's fields are filled by position: label, link, number, reply value, type. A
        // changed field order would shift these values.
        QCOMPARE(WhatsAppMessageBubble::buttonAction(Button{QStringLiteral("Go"),
                                                            QStringLiteral("https://x.example"),
                                                            {},
                                                            {},
                                                            QStringLiteral("url")}),
                 (BubbleAction{BubbleAction::Kind::Web, QStringLiteral("https://x.example")}));
        QCOMPARE(
            WhatsAppMessageBubble::buttonAction(Button{
                QStringLiteral("Call"), {}, QStringLiteral("+91 98"), {}, QStringLiteral("call")}),
            (BubbleAction{BubbleAction::Kind::Phone, QStringLiteral("+91 98")}));
        QCOMPARE(WhatsAppMessageBubble::buttonAction(Button{QStringLiteral("Reply"),
                                                            {},
                                                            {},
                                                            QStringLiteral("r"),
                                                            QStringLiteral("quick_reply")})
                     .kind,
                 BubbleAction::Kind::None);
        // An outgoing bubble sits on the right, an incoming one on the left, both within three
        // quarters of the row.
        const auto mine = record(R"({"fromMe":true,"text":"Hello there"})");
        // Without a "fromMe" key the message counts as incoming.
        const auto theirs = record(R"({"text":"Hello there"})");
        QVERIFY(bubble->frameRect(mine, row).right() > 550);
        QVERIFY(bubble->frameRect(theirs, row).left() < 50);
        // 400 letters without a space offer no place to wrap between words, the hardest case for
        // the width limit.
        const auto longText = record(QByteArray(R"({"text":")") + QByteArray(400, 'w') + " end\"}");
        // For this row the limit is (600 - 24) * 3 / 4 = 432 pixels.
        QVERIFY(bubble->frameRect(longText, row).width() <= (row.width() - 24) * 3 / 4);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so the moc output has to be included below
// it, where the class is already known.
VELKORA_TEST(MessageScreenTest)
#include "tst_message_screen.moc"
