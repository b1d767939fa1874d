// A bubble's text, its links included, is laid out as plain lines, not as a rich-text document:
// it must look exactly as the document showed it (the same picture, the same size), and a text
// the document reads differently (a run of spaces) stays a document.
#include "corvane/utils/theme_colors.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_bubble.h"
#include "support/test_registry.h"

#include <QImage>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTest>

using corvane::WhatsAppMessageBubble;
using corvane::WhatsAppMessageData;
using corvane::WhatsAppMessageListModel;

namespace {

constexpr int kBubbleRowWidth = 600;

WhatsAppMessageData textMessage(const QString& id, const QString& text, bool fromMe) {
    WhatsAppMessageData message;
    message.id = id;
    message.text = text;
    message.fromMe = fromMe;
    message.formattedTime = QStringLiteral("10:42");
    return message;
}

// The bubble of `message` as the list paints it, in a row as high as it measures.
QImage painted(const WhatsAppMessageData& message) {
    WhatsAppMessageListModel rows;
    rows.setMessages({message}, false);
    const WhatsAppMessageBubble bubble;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, kBubbleRowWidth, 0);
    const QModelIndex index = rows.index(0);
    option.rect.setHeight(bubble.sizeHint(option, index).height());
    QImage image(option.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    bubble.paint(&painter, option, index);
    painter.end();
    return image;
}

} // namespace

class MessageBubbleTextTest : public QObject {
    Q_OBJECT

private slots:
    void plainTextLooksAsItsDocument_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("fromMe");
        QTest::newRow("one word") << QStringLiteral("Hi") << false;
        QTest::newRow("a sentence, outgoing")
            << QStringLiteral("Your car is ready for pick-up at 5 pm.") << true;
        QTest::newRow("wrapped over lines")
            << QStringLiteral("Message 12 about the car's service. The spare parts arrive "
                              "tomorrow morning; the bill follows with the delivery note, the "
                              "warranty card and the old parts in a box.")
            << false;
        QTest::newRow("a word longer than the bubble")
            << QStringLiteral("Reference: ") + QString(90, QLatin1Char('A')) << true;
        QTest::newRow("markup characters") << QStringLiteral("Price < 500 & > 300 \"ok\"") << false;
        QTest::newRow("another script") << QStringLiteral("आपकी गाड़ी तैयार है") << false;
        QTest::newRow("an emoji") << QStringLiteral("Ready 👍") << true;
        QTest::newRow("a link") << QStringLiteral("Details at example.com/job/12 when you can.")
                                << false;
        QTest::newRow("a link and its stop, outgoing")
            << QStringLiteral("See https://example.com/bill.") << true;
        QTest::newRow("two links wrapped over lines")
            << QStringLiteral("Message 40 about the car's service. Details at "
                              "www.example.com/job/40 and the bill at example.in/b?id=40 "
                              "(the warranty follows with the delivery note).")
            << false;
        QTest::newRow("a link longer than the bubble")
            << QStringLiteral("https://example.com/") + QString(90, QLatin1Char('a')) << true;
        QTest::newRow("a link broken over two lines, outgoing")
            << QStringLiteral("Your car is ready by 5 pm today. Details: "
                              "https://example.com/job/1021/estimate <b>not bold</b>")
            << true;
        QTest::newRow("markup around a link")
            << QStringLiteral("<b>example.com</b> & \"www.example.org\"") << false;
    }

    void plainTextLooksAsItsDocument() {
        QFETCH(QString, text);
        QFETCH(bool, fromMe);
        const WhatsAppMessageData message = textMessage(QStringLiteral("a"), text, fromMe);
        const QImage plain = painted(message);
        WhatsAppMessageBubble::setPlainTextLines(false);
        const QImage document = painted(message);
        WhatsAppMessageBubble::setPlainTextLines(true);
        QCOMPARE(plain.size(), document.size());
        QCOMPARE(plain, document);
    }

    // A bubble of a short text (a full stop) is as wide as its time (and, outgoing, the delivery
    // mark): each time's width is its own, also when a time was measured before for another bubble.
    void bubbleFitsItsTime_data() {
        QTest::addColumn<QStringList>("times");
        QTest::addColumn<bool>("fromMe");
        QTest::newRow("one time") << QStringList{QStringLiteral("9:05")} << false;
        QTest::newRow("outgoing") << QStringList{QStringLiteral("9:05")} << true;
        QTest::newRow("times of several widths")
            << QStringList{QStringLiteral("9:05"), QStringLiteral("Yesterday 10:42 PM"),
                           QStringLiteral("9:05"), QStringLiteral("11:11"),
                           QStringLiteral("Yesterday 10:42 PM")}
            << false;
        QTest::newRow("non-ASCII time")
            << QStringList{QStringLiteral("\u0967\u0966:\u0967\u0968 "
                                          "\u0905\u092a\u0930\u093e\u0939\u094d\u0928"),
                           QStringLiteral("9:05")}
            << true;
    }

    void bubbleFitsItsTime() {
        QFETCH(QStringList, times);
        QFETCH(bool, fromMe);
        const WhatsAppMessageBubble bubble;
        QFont timeFont;
        timeFont.setPixelSize(11);
        const QFontMetrics metrics(timeFont);
        for (qsizetype i = 0; i < times.size(); ++i) {
            WhatsAppMessageData message =
                textMessage(QStringLiteral("t%1").arg(i), QStringLiteral("."), fromMe);
            message.formattedTime = times.at(i);
            const int timeWidth = metrics.horizontalAdvance(times.at(i)) + (fromMe ? 20 : 0);
            const QRect frame = bubble.frameRect(message, QRect(0, 0, kBubbleRowWidth, 100));
            QCOMPARE(frame.width(), timeWidth + 16);
        }
    }

    // A time (its glyphs shaped once per text) is drawn exactly as drawText draws it
    // right-aligned and centred in its place; one drawText lays out otherwise (another script,
    // a space at an end, a line break) is drawn by drawText itself.
    void timeDrawnAsDrawTextDrawsIt_data() {
        QTest::addColumn<QString>("time");
        QTest::newRow("clock") << QStringLiteral("10:42");
        QTest::newRow("words") << QStringLiteral("Just now");
        QTest::newRow("date and time") << QStringLiteral("Yesterday 10:42 PM");
        QTest::newRow("devanagari digits") << QStringLiteral("\u0967\u0966:\u0967\u0968");
        QTest::newRow("the same time again") << QStringLiteral("10:42");
        QTest::newRow("trailing space") << QStringLiteral("10:42 ");
        QTest::newRow("leading space") << QStringLiteral(" 10:42");
        QTest::newRow("two lines") << QStringLiteral("10:42\nPM");
        QTest::newRow("a tab") << QStringLiteral("10:42\tPM");
        QTest::newRow("emoji") << QStringLiteral("10:42 \u2705");
    }

    void timeDrawnAsDrawTextDrawsIt() {
        QFETCH(QString, time);
        // A text wider than any of the times: the bubble's frame does not depend on the time.
        const QString text = QStringLiteral("A message wider than the time under it");
        WhatsAppMessageData message = textMessage(QStringLiteral("t"), text, false);
        message.formattedTime = time;
        const QImage drawn = painted(message);
        message.formattedTime.clear();
        QImage expected = painted(message);
        const WhatsAppMessageBubble bubble;
        const QRect frame = bubble.frameRect(message, QRect(0, 0, kBubbleRowWidth, drawn.height()));
        QPainter painter(&expected);
        painter.setRenderHint(QPainter::Antialiasing);
        QFont small;
        small.setPixelSize(11);
        painter.setFont(small);
        painter.setPen(corvane::ThemeColors::secondaryText());
        painter.drawText(QRect(frame.left() + 8, frame.bottom() + 1 - 22, frame.width() - 16, 16),
                         Qt::AlignRight | Qt::AlignVCenter, time);
        painter.end();
        QCOMPARE(drawn.size(), expected.size());
        QCOMPARE(drawn, expected);
    }

    // A text the document reads differently keeps it: a run of spaces shows as one.
    void runOfSpacesFoldsAsBefore() {
        QCOMPARE(painted(textMessage(QStringLiteral("a"), QStringLiteral("Ready   now"), false)),
                 painted(textMessage(QStringLiteral("b"), QStringLiteral("Ready now"), false)));
    }
};

VELKORA_TEST(MessageBubbleTextTest)
#include "tst_message_bubble_text.moc"
