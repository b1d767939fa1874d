// The inbox conversation screen: the order on screen (oldest at the top, newest lowest and in
// view, one date chip per day), the links a click opens (web addresses only), the picked file's
// kind and chip, the search mode's buttons, the texts of a bubble (time, date, delivery mark,
// body), and a picture of every bubble kind, the search mode and a chosen file.
#include "support/test_registry.h"

#include "detail_answers.h"
#include "inbox_fixture.h"

#include "corvane/whatsapp_chat/conversation_scroll_check.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_detail_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_detail_bubble.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_links.h"
#include "platform/services/fakes/fake_file_picker.h"
#include "platform/services/fakes/fake_url_launcher.h"
#include "support/run_task.h"

#include <QBuffer>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

using corvane::WhatsAppChatDetailBubble;
using corvane::WhatsAppChatDetailController;
using corvane::WhatsAppChatDetailRows;
using corvane::WhatsAppChatDetailScreen;
using corvane::WhatsAppChatDetailText;
using corvane::WhatsAppMessageLog;

namespace {

// The request name under which Screen registers its canned answer. The page only reaches its
// "list" case if its load asks for this same name.
const QString kList = QStringLiteral("whatsapp_chat_contact_messages_list");

// Records are built from JSON instead of being filled field by field, so the expected texts in the
// tests also cover how the keys are read.
WhatsAppMessageLog readMessageLog(const QByteArray& json) {
    return WhatsAppMessageLog::fromJson(platform::json::parseJsonObject(json));
}

// Puts a real, decodable picture into the canned answer. A 16 x 10 JPEG is encoded in memory, and
// its base64 text takes the place of each THUMB. Base64 has no quotes or backslashes, so the JSON
// around it stays valid. The replacement works on a copy and leaves the constant as it is.
QByteArray everyKind() {
    QImage image(16, 10, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QByteArray(detailtest::kEveryKind).replace("THUMB", jpeg.toBase64());
}

// 300 messages of one day, of many lengths: far more than a screen.
QByteArray longConversation() {
    QJsonArray logs;
    for (int i = 0; i < 300; ++i) {
        QString text = QStringLiteral("Note %1").arg(i);
        // Makes the lengths uneven yet repeatable. 7 and 40 share no factor, so each run of 40
        // messages has every count from 0 to 39 once: message 1 gets 7 repeats, message 5 gets 35,
        // message 6 gets 42 % 40 = 2.
        for (int words = 0; words < (i * 7) % 40; ++words)
            text += QStringLiteral(" about the car's service");
        // Even i gives an outgoing message, odd i an incoming one. The minute runs from 10 to 59,
        // which keeps it at two digits and valid. Message 50 starts again at 10:10, so times
        // repeat, but the day stays the same.
        logs.append(QJsonObject{{QStringLiteral("_id"), i + 1},
                                {QStringLiteral("message"), text},
                                {QStringLiteral("is_incoming_message"), i % 2},
                                {QStringLiteral("status"), QStringLiteral("read")},
                                {QStringLiteral("messaged_at"),
                                 QStringLiteral("2025-03-07 10:%1:00").arg(10 + i % 50)}});
    }
    // The log list sits two "data" levels deep here. The template link test sends a flat
    // "messages" array instead, and the page has to read both shapes.
    const QJsonObject answer{
        {QStringLiteral("status"), 1},
        {QStringLiteral("data"),
         QJsonObject{{QStringLiteral("data"),
                      QJsonObject{{QStringLiteral("whatsappMessageLogs"), logs}}}}}};
    return QJsonDocument(answer).toJson(QJsonDocument::Compact);
}

// A running app with the conversation page pushed and loaded. Construction returns after the wait
// for the list, so a test can read rows and geometry at once. The page pointer is borrowed from
// the navigator and is meant for use while this object lives.
struct Screen {
    inboxtest::Fixture f;
    WhatsAppChatDetailScreen* page = nullptr;

    explicit Screen(const QByteArray& answer) {
        // The answer has to be in place before the push, because pushing the page is what sets off
        // its load.
        f.env.answer(kList, answer);
        f.app.navigator.push(
            [](const platform::nav::RouteSettings& s) -> QWidget* {
                return new WhatsAppChatDetailScreen(s.arguments);
            },
            QStringLiteral("/whatsappChatDetail"),
            QVariantMap{{QStringLiteral("contact_uid"), QStringLiteral("c-1")},
                        {QStringLiteral("contact_name"), QStringLiteral("Priya Sharma")}});
        // The cast gives null if the current page is of another type, which the first check below
        // reports before the pointer is used.
        page = qobject_cast<WhatsAppChatDetailScreen*>(f.app.navigator.currentPage());
        // The check macros leave the function they stand in with a plain return. Inside this
        // lambda a failure ends the wait, not the constructor. The second check spins the event
        // loop for up to five seconds until the page reports its list.
        [&] {
            QVERIFY(page);
            QTRY_COMPARE_WITH_TIMEOUT(page->shownCase(), QStringLiteral("list"), 5000);
        }();
        // Handles events still pending after the list appears, so that layout and scrolling have
        // settled before a test measures rows.
        logouttest::drainEvents();
    }

    // The rectangle is in viewport coordinates at the current scroll position, so its points can
    // be handed straight to mouse clicks on the viewport and to the bubble's hit test.
    QRect rowRect(int row) const { return page->listView()->visualRect(page->rows()->index(row)); }
};

} // namespace

// Qt Test runs each private slot as a test and takes a slot's rows from the one with the same name
// plus "_data". The class has no fields: every test builds its own screen, rows or environment, so
// none depends on what an earlier one left behind.
class ChatDetailScreenTest : public QObject {
    Q_OBJECT

private slots:
    void shortTimeAndDate_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("date");
        // Without messaged_at the display text is the source. The time is its last part including
        // the am/pm, and the date is the display with only the am/pm taken off, so the clock
        // digits stay in it.
        QTest::newRow("no readable time, am/pm display")
            << QByteArray(R"({"formatted_time":"07 Mar 2025 10:30 am"})") << "10:30 am"
            << "07 Mar 2025 10:30";
        // With no am/pm to split at, the whole display serves as both time and date.
        QTest::newRow("display without am/pm")
            << QByteArray(R"({"formatted_time":"Yesterday"})") << "Yesterday"
            << "Yesterday";
        // A record with neither field gives empty texts, not a made-up date such as today's.
        QTest::newRow("nothing") << QByteArray(R"({})") << ""
                                 << "";
        // A readable messaged_at is formatted afresh: 21:05 becomes 9:05 PM without a leading
        // zero, and the date is written out with the month's name.
        QTest::newRow("a local time")
            << QByteArray(R"({"messaged_at":"2025-03-07 21:05:00"})") << "9:05 PM"
            << "March 7, 2025";
    }
    void shortTimeAndDate() {
        QFETCH(QByteArray, json);
        QFETCH(QString, time);
        QFETCH(QString, date);
        hometest::ApiEnvironment env; // the clock's today is not 7 March 2025
        const WhatsAppMessageLog m = readMessageLog(json);
        QCOMPARE(WhatsAppChatDetailText::shortTime(m), time);
        QCOMPARE(WhatsAppChatDetailText::dateString(m), date);
    }

    void todayAndYesterday() {
        hometest::ApiEnvironment env;
        // Both days are derived from the environment's clock, the one the date text is measured
        // against, so the result does not depend on the day the test runs.
        const QDateTime now = env.clock.now();
        // Writes a moment in the layout messaged_at uses, to the second, and reads it back as a
        // record.
        const auto at = [](const QDateTime& t) {
            return readMessageLog(QByteArray(R"({"messaged_at":")") +
                                  t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() +
                                  "\"}");
        };
        QCOMPARE(WhatsAppChatDetailText::dateString(at(now)), QStringLiteral("Today"));
        // Going back one calendar day at the same clock time must already give the word instead of
        // a written date.
        QCOMPARE(WhatsAppChatDetailText::dateString(at(now.addDays(-1))),
                 QStringLiteral("Yesterday"));
    }

    void statusMark_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("icon");
        QTest::addColumn<int>("tint"); // 0 read, 1 grey, 2 failed
        QTest::newRow("READ with a blank") << "READ "
                                           << "done_all" << 0;
        // Statuses come as words or as numbers in text form: "3" gets the read mark, and "1"
        // further down the single tick of a sent message.
        QTest::newRow("3") << "3"
                           << "done_all" << 0;
        // A status nobody knows falls back to the read mark, not to an error or to no mark at all.
        QTest::newRow("an unknown word") << "queued-ish"
                                         << "done_all" << 0;
        // Delivered and read share the double tick and differ only in tint, which is why the test
        // compares icon and tint separately.
        QTest::newRow("delivered") << "delivered"
                                   << "done_all" << 1;
        QTest::newRow("sent") << "1"
                              << "done" << 1;
        QTest::newRow("failed") << "error"
                                << "error_outline" << 2;
    }
    void statusMark() {
        QFETCH(QString, status);
        QFETCH(QString, icon);
        QFETCH(int, tint);
        const WhatsAppChatDetailText::Mark mark = WhatsAppChatDetailText::statusMark(status);
        QCOMPARE(mark.icon, icon);
        // The tint is compared as a number, so this also fixes the order of the enum's values:
        // read 0, grey 1, failed 2. Reordering them breaks these rows.
        QCOMPARE(int(mark.tint), tint);
    }

    void bodyTakesTheTemplateOverTheText() {
        const QByteArray everything = everyKind();
        const QList<WhatsAppMessageLog> messages =
            WhatsAppChatDetailController::readAnswer(everything);
        // The second record of the answer carries a template and a plain text together. The two
        // checks below show that the template's markup comes through and nothing of the text is
        // mixed in.
        const WhatsAppMessageLog& both = messages.at(1);
        QVERIFY(WhatsAppChatDetailText::templateHtml(both).contains(QLatin1String("<b>bill</b>")));
        QVERIFY(!WhatsAppChatDetailText::templateHtml(both).contains(QLatin1String("plain text")));
        // A message with text alone has an empty template, so emptiness tells the two kinds of
        // body apart.
        QCOMPARE(WhatsAppChatDetailText::templateHtml(readMessageLog(R"({"message":"x"})")),
                 QString());
    }

    // The text is laid out as plain text: it shows the characters, line breaks and links the
    // bubble showed when it drew the text escaped as rich text, and markup shows as written.
    void plainBodyShowsWhatTheRichTextShowed_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("plain") << "Thank you, see you at 5 pm.";
        // Tags and an entity written by the sender must come out character for character. "&amp;"
        // in particular must not shrink to "&".
        QTest::newRow("markup and an ampersand") << "<b>x</b> & y &amp; z";
        QTest::newRow("runs of blanks, leading and trailing") << "  hi   there  ";
        QTest::newRow("blanks around line breaks") << "a  \n  b\n\nc\n";
        QTest::newRow("tabs, returns and other spaces") << "tab\there\r\nnext\u3000\u3000x\fy";
        // This row depends on the comparison keeping no-break spaces apart from ordinary blanks.
        QTest::newRow("no-break spaces kept") << "a \u00a0 b\u00a0\u00a0c";
        QTest::newRow("a line separator in the text") << "a\u2028b";
        // The punctuation after an address is part of the text but not of the link. Here the link
        // starts at character 4 and is 15 long, ending before the comma.
        QTest::newRow("a link before a comma") << "see www.example.com, then";
        QTest::newRow("two links, one with a scheme")
            << "Bill at example.com/bill and https://pay.example.in/x?y=1).";
        QTest::newRow("a link after a line break and blanks") << "Here:\n   example.com/job";
        QTest::newRow("a script address is no link") << "javascript:alert(1) file:///etc";
    }
    void plainBodyShowsWhatTheRichTextShowed() {
        QFETCH(QString, text);
        QTextDocument rich;
        // The expected value is computed, not written down: the linkified HTML goes through Qt's
        // rich text engine, and what that document holds is what plainBody must give.
        rich.setHtml(corvane::linkifyToHtml(text));
        // The raw text is needed because toPlainText would turn no-break spaces into ordinary ones
        // and hide a difference.
        QString shown = rich.toRawText();
        // Qt separates blocks with a paragraph separator, while the plain body uses line
        // separators for its breaks. One character replaces one, so the anchor positions read
        // below still fit the text.
        shown.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
        QList<WhatsAppChatDetailText::Body::Link> anchors;
        // Walks every fragment of every block and keeps the anchors. A fragment's position counts
        // from the start of the document, not of its block, so it can be compared directly with an
        // offset into the body's text.
        for (QTextBlock block = rich.begin(); block.isValid(); block = block.next())
            for (auto it = block.begin(); !it.atEnd(); ++it)
                if (const QTextFragment part = it.fragment(); part.charFormat().isAnchor())
                    anchors.append(
                        {part.position(), part.length(), part.charFormat().anchorHref()});
        const WhatsAppChatDetailText::Body body = WhatsAppChatDetailText::plainBody(text);
        QCOMPARE(body.text, shown);
        QCOMPARE(body.links, anchors);
    }

    // A template is laid out once at the widest text width when it draws the same at its own
    // narrower width; one that aligns its text is laid out at that width, so its link stays in
    // the bubble, where a left-aligned one has it.
    void templateLinkSitsInItsBubble_data() {
        QTest::addColumn<QString>("html");
        // The left-aligned row is the control: it is compared with a second layout of the same
        // markup, which shows that the measured span is repeatable.
        QTest::newRow("left") << "<p>see <a href='https://example.com/bill'>the bill</a></p>";
        QTest::newRow("centred")
            << "<p align='center'>see <a href='https://example.com/bill'>the bill</a></p>";
        QTest::newRow("right")
            << "<p align='right'>see <a href='https://example.com/bill'>the bill</a></p>";
    }
    void templateLinkSitsInItsBubble() {
        QFETCH(QString, html);
        // The x range of the row where a click opens the link.
        const auto linkSpan = [](const QString& markup) {
            // Everything but the markup is the same in each call, including the incoming side, so
            // a different span can only come from the template's alignment.
            const QJsonObject message{
                {QStringLiteral("_id"), 1},
                {QStringLiteral("is_incoming_message"), 1},
                {QStringLiteral("template_message"), markup},
                {QStringLiteral("messaged_at"), QStringLiteral("2025-03-07 09:05:00")}};
            const QByteArray answer =
                QJsonDocument(QJsonObject{{QStringLiteral("messages"), QJsonArray{message}}})
                    .toJson(QJsonDocument::Compact);
            // Each call builds and tears down its own screen, so no layout kept for one template
            // can reach the next.
            Screen s(answer);
            // The list's delegate draws the bubbles and also answers what a point would do, so the
            // link can be located without sending clicks.
            const auto* bubble =
                qobject_cast<WhatsAppChatDetailBubble*>(s.page->listView()->itemDelegate());
            const QRect row = s.rowRect(0);
            int first = -1;
            int last = -1;
            // Rows of pixels are sampled two apart, which is fine enough for a line of text.
            // Columns go one by one, since the span's two edges are compared exactly.
            for (int y = row.top(); y < row.bottom(); y += 2)
                for (int x = row.left(); x < row.right(); ++x)
                    if (bubble->actionAt(*s.page->rows(), 0, row, QPoint(x, y)).kind ==
                        corvane::ChatDetailAction::Kind::Web) {
                        // -1 means nothing found yet. Hits from x = 120 to x = 180 would give
                        // (120, 180), over however many lines; no hit at all leaves (-1, -1).
                        first = first < 0 ? x : std::min(first, x);
                        last = std::max(last, x);
                    }
            return std::pair(first, last);
        };
        const auto left =
            linkSpan(QStringLiteral("<p>see <a href='https://example.com/bill'>the bill</a></p>"));
        // Without this check a template whose link is never found would pass, because (-1, -1)
        // equals (-1, -1).
        QVERIFY(left.first > 0);
        QCOMPARE(linkSpan(html), left);
    }

    // Oldest at the top, newest lowest and in view, one date chip per day.
    void newestAtTheBottom() {
        Screen s(detailtest::kTwoDays);
        // The name travels from the route's arguments to the title's tooltip.
        QCOMPARE(s.page->titleLabel()->toolTip(), QStringLiteral("Priya Sharma"));
        QCOMPARE(s.page->rows()->rowCount(), 3);
        QCOMPARE(s.page->rows()->messageAt(0)->id, 1);
        QCOMPARE(s.page->rows()->messageAt(2)->id, 3);
        // A date header belongs to the first row of its day. Row 2 falls on the same day as row 1,
        // so its header is empty.
        QCOMPARE(s.page->rows()->headerAt(0), QStringLiteral("March 6, 2025"));
        QCOMPARE(s.page->rows()->headerAt(1), QStringLiteral("March 7, 2025"));
        QCOMPARE(s.page->rows()->headerAt(2), QString());
        // The lower edge of the newest row has to be inside the viewport. This is polled because
        // scrolling to the end may need further turns of the event loop.
        QTRY_VERIFY_WITH_TIMEOUT(
            s.page->listView()->viewport()->rect().contains(s.rowRect(2).bottomLeft()), 5000);
        s.f.app.snapshot(QStringLiteral("whatsapp_conversation_two_days"));
    }

    // What a row's estimate reads of its message is taken with the row, in the rows' order
    // (oldest first, a message that shows nothing skipped): its text's characters and line
    // breaks (a template's markup counted half), and the heights that do not depend on the
    // width (here: over a plain row without a date chip).
    void rowEstimatesFollowTheirRows_data() {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<qsizetype>("chars");
        QTest::addColumn<qsizetype>("breaks");
        QTest::addColumn<int>("extra");
        // Line breaks count as characters too: 2 + 1 + 2 + 1 + 2 = 8, two of them breaks.
        QTest::newRow("text with two line breaks")
            << QByteArray(R"({"_id":3,"message":"ab\ncd\nef","messaged_at":"2025-03-07 09:20:00"})")
            << qsizetype(8) << qsizetype(2) << 0;
        // The markup has 3 + 2 + 1 + 4 = 10 characters, tags and line break included, and half of
        // that is 5. The break itself is not halved.
        QTest::newRow("template over text")
            << QByteArray(R"({"_id":3,"template_message":"<b>Hi\n</b>","message":"zz\nzz",)"
                          R"("messaged_at":"2025-03-07 09:20:00"})")
            << qsizetype(5) << qsizetype(1) << 0;
        // The text of a hydrated template is not halved: "Thanks" counts its full 6. The two
        // buttons add their heights and one pixel more.
        QTest::newRow("two buttons")
            << QByteArray(
                   R"({"_id":3,"templateMessage":{"hydratedTemplate":{)"
                   R"("hydratedContentText":"Thanks","hydratedButtons":[)"
                   R"({"urlButton":{"displayText":"View","url":"https://example.com/b"}},)"
                   R"({"callButton":{"displayText":"Call","phoneNumber":"+919876543210"}}]}},)"
                   R"("messaged_at":"2025-03-07 09:20:00"})")
            << qsizetype(6) << qsizetype(0) << 1 + 2 * WhatsAppChatDetailBubble::kButtonHeight;
        // A picture without text reserves the media height plus 4, and its text counts stay at
        // zero.
        QTest::newRow("image without text")
            << QByteArray(
                   R"({"_id":3,"media_values":{"type":"image","url":"https://example.com/a.jpg"},)"
                   R"("messaged_at":"2025-03-07 09:20:00"})")
            << qsizetype(0) << qsizetype(0) << WhatsAppChatDetailBubble::kMediaHeight + 4;
    }
    void rowEstimatesFollowTheirRows() {
        QFETCH(QByteArray, record);
        QFETCH(qsizetype, chars);
        QFETCH(qsizetype, breaks);
        QFETCH(int, extra);
        // The rows model is used alone here, without list or page, so the estimates must be ready
        // as soon as the messages are set.
        WhatsAppChatDetailRows rows;
        // Newest first: the tested message, one that shows nothing, two plain ones of the day.
        rows.setMessages(
            {readMessageLog(record),
             readMessageLog(R"({"_id":2,"message":"   ","messaged_at":"2025-03-07 09:10:00"})"),
             readMessageLog(R"({"_id":1,"message":"plain","messaged_at":"2025-03-07 09:05:00"})"),
             readMessageLog(R"({"_id":0,"message":"first","messaged_at":"2025-03-07 09:00:00"})")});
        // Four messages give three rows, as id 2 holds blanks only. Reversed, ids 0, 1 and 3
        // become rows 0, 1 and 2, so an estimate stored by the original position would land on the
        // wrong row.
        QCOMPARE(rows.rowCount(), 3);
        QCOMPARE(rows.messageAt(2)->id, 3);
        QVERIFY(rows.hasHeader(0));
        QVERIFY(!rows.hasHeader(1));
        QCOMPARE(rows.estimateAt(1).chars, qsizetype(5));
        // Row 1 is the plain baseline. Row 0 differs from it in fixed height only by the date chip
        // of the day's first message.
        QCOMPARE(rows.estimateAt(0).fixed - rows.estimateAt(1).fixed,
                 WhatsAppChatDetailBubble::kHeaderHeight);
        QCOMPARE(rows.estimateAt(2).chars, chars);
        QCOMPARE(rows.estimateAt(2).breaks, breaks);
        // Subtracting the baseline cancels whatever fixed height every row carries, leaving just
        // the buttons' or picture's share.
        QCOMPARE(rows.estimateAt(2).fixed - rows.estimateAt(1).fixed, extra);
        // Rows outside the range, one past the end as well as -1, answer with a zero estimate.
        QCOMPARE(rows.estimateAt(3).fixed, 0);
        QCOMPARE(rows.estimateAt(-1).chars, qsizetype(0));
    }

    // The rows' indexes: one column of rows, no children.
    void rowIndexes_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("childOfRow");
        QTest::addColumn<bool>("valid");
        QTest::newRow("first") << 0 << 0 << false << true;
        QTest::newRow("last") << 1 << 0 << false << true;
        QTest::newRow("before the first") << -1 << 0 << false << false;
        QTest::newRow("after the last") << 2 << 0 << false << false;
        QTest::newRow("second column") << 0 << 1 << false << false;
        // Row and column are valid in themselves here. The index must still be invalid because a
        // row has no children.
        QTest::newRow("under a row") << 0 << 0 << true << false;
    }
    void rowIndexes() {
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, childOfRow);
        QFETCH(bool, valid);
        WhatsAppChatDetailRows rows;
        rows.setMessages(
            {readMessageLog(R"({"_id":2,"message":"b","messaged_at":"2025-03-07 09:10:00"})"),
             readMessageLog(R"({"_id":1,"message":"a","messaged_at":"2025-03-07 09:00:00"})")});
        const QModelIndex index =
            rows.index(row, column, childOfRow ? rows.index(0) : QModelIndex());
        QCOMPARE(index.isValid(), valid);
        // An invalid index has row -1 and no model, so these comparisons make sense for valid ones
        // alone.
        if (valid) {
            QCOMPARE(index.row(), row);
            QCOMPARE(index.model(), &rows);
            // The messages went in newest first, so row 0 shows "a", the older one.
            QCOMPARE(index.data().toString(), row == 0 ? QStringLiteral("a") : QStringLiteral("b"));
        }
        // hasIndex works from the row and column counts of the given parent, so this checks that
        // those counts agree with what index() accepts.
        QCOMPARE(rows.hasIndex(row, column, childOfRow ? rows.index(0) : QModelIndex()), valid);
    }

    // A long conversation measures only the rows it shows: each row drawn ends up with the
    // height measured for it, the newest stays lowest in view, and a row measured above the
    // view's top does not move the rows shown.
    void rowsDrawnGetTheirMeasuredHeights() {
        // Three hundred messages of uneven length leave most rows outside the view, with estimates
        // that can differ from their measured heights.
        Screen s(longConversation());
        QListView* list = s.page->listView();
        conversationtest::scrollUpKeepsTheRowsShown<WhatsAppChatDetailBubble>(list);
    }

    // The composer's changes leave the conversation alone: a user who scrolled up keeps his
    // place (the rows are not set again) while a file is chosen or dropped and while a message
    // is being sent; the composer itself shows the change.
    void composerChangesKeepTheConversationsPlace_data() {
        QTest::addColumn<QString>("change");
        QTest::newRow("a file chosen") << "file chosen";
        QTest::newRow("the file dropped") << "file dropped";
        QTest::newRow("a send starts") << "send starts";
        QTest::newRow("a send ends") << "send ends";
    }
    void composerChangesKeepTheConversationsPlace() {
        QFETCH(QString, change);
        Screen s(longConversation());
        WhatsAppChatDetailController* c = s.page->controller();
        QListView* list = s.page->listView();
        QScrollBar* bar = list->verticalScrollBar();
        // The conversation must overflow the view, or there would be no place to keep.
        QVERIFY(bar->maximum() > 0);
        // Dropping a file and ending a send each need their opposite state first. It is set up
        // here, before the place is noted, so that only the change under test can move the list.
        if (change == QLatin1String("file dropped"))
            c->setSelectedMedia(QStringLiteral("/home/me/REPORT.PDF"), QStringLiteral("document"));
        if (change == QLatin1String("send ends"))
            c->isSending.set(true);
        logouttest::drainEvents();
        // A third of the way down is away from both ends, so a jump to the newest message or back
        // to the top would show in the bar's value.
        bar->setValue(bar->maximum() / 3);
        logouttest::drainEvents();
        // The place is read after the events are handled, because measuring the rows that came
        // into view may still adjust the bar.
        const int place = bar->value();
        QVERIFY(place < bar->maximum());
        // The spy starts after loading and setup, so the resets that belong to those are not
        // counted.
        QSignalSpy resets(s.page->rows(), &QAbstractItemModel::modelReset);

        // The last branch covers both send cases: "send starts" sets the flag to true and "send
        // ends" to false.
        if (change == QLatin1String("file chosen"))
            c->setSelectedMedia(QStringLiteral("/home/me/REPORT.PDF"), QStringLiteral("document"));
        else if (change == QLatin1String("file dropped"))
            c->clearSelectedMedia();
        else
            c->isSending.set(change == QLatin1String("send starts"));
        logouttest::drainEvents();

        QCOMPARE(resets.count(), 0);
        QCOMPARE(bar->value(), place);
        QCOMPARE(s.page->shownCase(), QStringLiteral("list"));
        // The chip shows just in the case that ends with a file chosen; in the two send cases no
        // file was ever picked.
        QCOMPARE(s.page->fileChip()->isVisible(), change == QLatin1String("file chosen"));
        // The send button is hidden while a message is on its way and back once the sending flag
        // is cleared.
        QCOMPARE(s.page->sendButton()->isVisible(), change != QLatin1String("send starts"));
    }

    // A click on a web address opens it; "javascript:" in the text is no link.
    // A click on a message opens its text as selectable text over the bubble (no double click
    // needed); the keys select it too. F2 opens the current message's text again.
    void messageTextIsSelectable() {
        Screen s(detailtest::kTwoDays);
        QListView* list = s.page->listView();
        const QRect row = s.rowRect(2);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row.center());
        QTextBrowser* text = nullptr;
        // The text box is looked up afresh on each poll, since it may not exist right after the
        // click. The null test comes first so that isVisible is not called on nothing.
        QTRY_VERIFY((text = list->findChild<QTextBrowser*>(
                         QStringLiteral("whatsAppChatDetailText"))) != nullptr &&
                    text->isVisible());
        QCOMPARE(text->toPlainText(), QStringLiteral("See you at 5"));
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        text->setFocus();
        // Home followed by Shift+End selects one line, which here is the message's entire text.
        QTest::keyClick(text, Qt::Key_Home);
        QTest::keyClick(text, Qt::Key_End, Qt::ShiftModifier);
        QCOMPARE(text->textCursor().selectedText(), QStringLiteral("See you at 5"));
        // Closed, the current message's text opens again from the keyboard.
        QTest::keyClick(text, Qt::Key_Escape);
        // The box has to be gone from the list's children, not merely hidden, or the search by
        // name after F2 would find the old one.
        QTRY_VERIFY(list->findChild<QTextBrowser*>(QStringLiteral("whatsAppChatDetailText")) ==
                    nullptr);
        list->setFocus();
        // F2 acts on the list's current row, which is still the one clicked at the start.
        QTest::keyClick(list, Qt::Key_F2);
        QTRY_VERIFY(list->findChild<QTextBrowser*>(QStringLiteral("whatsAppChatDetailText")) !=
                    nullptr);
    }

    void linksOpenWebAddressesOnly() {
        Screen s(detailtest::kTwoDays);
        auto launcher = s.f.env.fakes.urlLauncher;
        const QRect row = s.rowRect(1);
        QListView* list = s.page->listView();
        // Sweep the bubble's text line by line and click every point: only the web address
        // reaches the launcher.
        for (int y = row.top(); y < row.bottom(); y += 4)
            for (int x = row.left(); x < row.right(); x += 6)
                QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(x, y));
        // An empty list would let the loop below pass without comparing anything, so at least one
        // click must have reached the link.
        QVERIFY(!launcher->launched().isEmpty());
        // Several sweep points hit the same link, so the address may appear many times; what
        // matters is that no other one does.
        for (const QUrl& url : launcher->launched())
            QCOMPARE(url.toString(), QStringLiteral("https://example.com/job"));
    }

    void everyBubbleKind() {
        Screen s(everyKind());
        QCOMPARE(s.page->rows()->rowCount(), 8);
        // The quick reply alone shows; a click on it opens nothing, nor does the picture of a
        // message without an address.
        auto launcher = s.f.env.fakes.urlLauncher;
        // Clicks run down the middle of each of the two rows, 8 pixels apart. The launcher is
        // checked once, after both.
        for (int row : {2, 7}) {
            const QRect rect = s.rowRect(row);
            s.page->listView()->scrollTo(s.page->rows()->index(row));
            for (int y = rect.top(); y < rect.bottom(); y += 8)
                QTest::mouseClick(s.page->listView()->viewport(), Qt::LeftButton, {},
                                  QPoint(rect.center().x(), y));
        }
        QVERIFY(launcher->launched().isEmpty());
        // A taller window lets more of the bubbles fit into the picture, and the events are
        // handled first so that it shows the new layout.
        s.f.app.window.resize(700, 1300);
        logouttest::drainEvents();
        s.f.app.snapshot(QStringLiteral("whatsapp_conversation_every_kind"));
    }

    void searchModeAndChosenFile() {
        Screen s(detailtest::kTwoDays);
        WhatsAppChatDetailController* c = s.page->controller();
        QVERIFY(s.page->searchButton()->isVisible());
        s.page->searchButton()->click();
        QVERIFY(s.page->searchEdit()->isVisible());
        // The clear button depends on there being text: it is hidden in a freshly opened search
        // and appears once something is typed.
        QVERIFY(!s.page->clearSearchButton()->isVisible());
        // Upper case and outer blanks are typed on purpose: the search must still find its one
        // message.
        QTest::keyClicks(s.page->searchEdit(), QStringLiteral("  CAR "));
        QVERIFY(s.page->clearSearchButton()->isVisible());
        QCOMPARE(s.page->rows()->rowCount(), 1);
        s.f.app.snapshot(QStringLiteral("whatsapp_conversation_search"));
        // Clearing empties the field and the controller's text and brings back all three rows.
        // Leaving the search mode takes the separate button below.
        s.page->clearSearchButton()->click();
        QCOMPARE(s.page->searchEdit()->text(), QString());
        QCOMPARE(c->searchText.get(), QString());
        QCOMPARE(s.page->rows()->rowCount(), 3);
        s.page->endSearchButton()->click();
        QVERIFY(!c->isSearching.get());

        auto picker = s.f.env.fakes.filePicker;
        // The fake picker hands out queued results, so each one has to be queued before the pick
        // that uses it. runTask then drives the pick to its end, and the state can be read
        // straight after.
        picker->queueResult({QStringLiteral("/home/me/REPORT.PDF")});
        testsupport::runTask(s.page->pickFile());
        // The kind follows from the file's extension in any letter case: .PDF gives a document
        // here and .MOV a video below.
        QCOMPARE(c->selectedMediaType.get(), QStringLiteral("document"));
        QVERIFY(s.page->fileChip()->isVisible());
        // The chip shows the file name without its folder.
        QCOMPARE(s.page->fileChipName()->text(), QStringLiteral("REPORT.PDF"));
        picker->queueResult({QStringLiteral("/home/me/CLIP.MOV")});
        testsupport::runTask(s.page->pickFile());
        QCOMPARE(c->selectedMediaType.get(), QStringLiteral("video"));
        // An empty result stands for a cancelled dialog. It must leave the earlier choice in
        // place, so the video is still selected.
        picker->queueResult({});
        testsupport::runTask(s.page->pickFile());
        QCOMPARE(c->selectedFile.get(), QStringLiteral("/home/me/CLIP.MOV"));
        s.f.app.snapshot(QStringLiteral("whatsapp_conversation_file"));
    }

    // Enter sends, Shift+Enter starts a new line.
    void enterSendsShiftEnterBreaksTheLine() {
        Screen s(detailtest::kTwoDays);
        // The send's answer is registered before any key is pressed, since Enter fires the
        // request.
        s.f.env.answer(QStringLiteral("whatsapp_chat_contact_messages_send"), R"({"status":1})");
        QTest::keyClicks(s.page->input(), QStringLiteral("See you"));
        QTest::keyClick(s.page->input(), Qt::Key_Return, Qt::ShiftModifier);
        // The controller follows the editor as it is typed in, and the line break from Shift+Enter
        // is part of the message.
        QCOMPARE(s.page->controller()->messageInput.get(), QStringLiteral("See you\n"));
        QTest::keyClicks(s.page->input(), QStringLiteral("at 5"));
        QTest::keyClick(s.page->input(), Qt::Key_Return);
        // Exactly one request is expected in all, so a send set off by the earlier Shift+Enter
        // would make the count wrong.
        QTRY_COMPARE_WITH_TIMEOUT(
            s.f.env.requestsTo(QStringLiteral("whatsapp_chat_contact_messages_send")).size(), 1,
            5000);
        // The composer empties in the course of the send, hence the wait instead of an immediate
        // comparison.
        QTRY_COMPARE_WITH_TIMEOUT(s.page->input()->toPlainText(), QString(), 5000);
    }
};

// Registers the class with the test runner. As Q_OBJECT is used inside a .cpp file, the generated
// .moc has to be included after the class.
VELKORA_TEST(ChatDetailScreenTest)
#include "tst_chat_detail_screen.moc"
