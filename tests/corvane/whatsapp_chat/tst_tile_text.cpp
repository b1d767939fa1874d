// The tiles' shaped-once texts: drawn from the cache they give the same pixels as
// QPainter::drawText of the same (elided) text in the same rect, on the first paint and on a
// repaint; a text drawn again is not laid out again, and another font is.
#include "corvane/whatsapp_chat/widgets/tile_text.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>

#include <functional>

using corvane::TileTextCache;

namespace {

// Sizes in pixels, not points, so the text metrics do not depend on the screen's dpi. The family
// is the application's own, whatever the machine offers.
QFont tileFont(int pixelSize, QFont::Weight weight) {
    QFont font = QApplication::font();
    font.setPixelSize(pixelSize);
    font.setWeight(weight);
    return font;
}

// Each call paints on a fresh white image with the same pen, font and render hints, so two results
// can be compared pixel for pixel and differ only through the callback.
QImage painted(const QFont& font, const std::function<void(QPainter&)>& paint) {
    QImage image(240, 40, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::black);
    painter.setFont(font);
    paint(painter);
    return image;
}

} // namespace

// Compares TileTextCache with plain Qt drawing made at run time, not with stored images, so the
// fonts installed on the machine do not change the outcome.
class TileTextTest : public QObject {
    Q_OBJECT
private slots:
    void drawsAsDrawText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<int>("alignment");
        QTest::addColumn<bool>("elide");
        const QRect row(8, 6, 200, 22);
        QTest::newRow("left") << "Ravi Kumar" << row << int(Qt::AlignLeft) << true;
        QTest::newRow("right, whole")
            << "10:42 pm" << QRect(150, 10, 58, 18) << int(Qt::AlignRight) << false;
        QTest::newRow("centred, whole")
            << "99+" << QRect(100, 8, 30, 20) << int(Qt::AlignHCenter) << false;
        // Wider than the row's 200 pixels at the test font, so elision has something to cut.
        QTest::newRow("elided") << "Priya Sharma - Honda City service and insurance renewal" << row
                                << int(Qt::AlignLeft) << true;
        QTest::newRow("emoji preview") << "📷 Photo" << row << int(Qt::AlignLeft) << true;
        // Not elided, so the line break itself reaches both ways of drawing.
        QTest::newRow("line break") << "two\nlines" << row << int(Qt::AlignLeft) << false;
        // A rect of negative width, as a tile too narrow for its fixed parts would give. The
        // expected text comes from elidedText with the same -12, so the row asks for agreement
        // with Qt, whatever that yields.
        QTest::newRow("no room") << "Anand" << QRect(8, 6, -12, 22) << int(Qt::AlignLeft) << true;
        QTest::newRow("empty") << "" << row << int(Qt::AlignLeft) << true;
    }
    void drawsAsDrawText() {
        QFETCH(QString, text);
        QFETCH(QRect, rect);
        QFETCH(int, alignment);
        QFETCH(bool, elide);
        const QFont font = tileFont(15, QFont::DemiBold);
        // The elision is done by hand here, while the cache gets the full text and has to arrive
        // at the same string itself.
        const QString shown =
            elide ? QFontMetrics(font).elidedText(text, Qt::ElideRight, rect.width()) : text;
        const QImage expected = painted(
            font, [&](QPainter& p) { p.drawText(rect, alignment | Qt::AlignVCenter, shown); });
        TileTextCache texts;
        int width = 0;
        // Captures the cache by reference, so both paints below share it and the second can find
        // what the first laid out.
        const auto draw = [&](QPainter& p) {
            width = elide ? texts.drawElided(&p, rect, Qt::Alignment(alignment), text)
                          : texts.draw(&p, rect, Qt::Alignment(alignment), text);
        };
        QCOMPARE(painted(font, draw), expected);
        // The returned width is the advance of the text as shown: for an elided row that of the
        // shortened string, not of the full text or the rect.
        QCOMPARE(width, QFontMetrics(font).horizontalAdvance(shown));
        // The repaint comes from the cache and draws the same.
        QCOMPARE(painted(font, draw), expected);
        QCOMPARE(texts.size(), 1);
        // Two paints, one layout: equal pixels alone would not show that the second paint reused
        // the first.
        QCOMPARE(texts.layoutsMade(), 1);
    }

    void anotherFontIsLaidOutAgain() {
        TileTextCache texts;
        const QRect rect(8, 6, 200, 22);
        const QFont normal = tileFont(15, QFont::Normal);
        const QFont bold = tileFont(15, QFont::Bold);
        // Asking for a width fills the cache as well. These two calls account for two of the four
        // entries counted below, one for each weight.
        QCOMPARE(texts.width(normal, QStringLiteral("10:42")),
                 QFontMetrics(normal).horizontalAdvance(QStringLiteral("10:42")));
        QCOMPARE(texts.width(bold, QStringLiteral("10:42")),
                 QFontMetrics(bold).horizontalAdvance(QStringLiteral("10:42")));
        const QImage expected = painted(bold, [&](QPainter& p) {
            p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Meera"));
        });
        // Painted only to put "Meera" in the cache at normal weight. Were the weight missing from
        // the lookup, the bold paint that follows would get this layout and differ from the
        // expected image.
        painted(normal, [&](QPainter& p) {
            texts.drawElided(&p, rect, Qt::AlignLeft, QStringLiteral("Meera"));
        });
        QCOMPARE(painted(bold,
                         [&](QPainter& p) {
                             texts.drawElided(&p, rect, Qt::AlignLeft, QStringLiteral("Meera"));
                         }),
                 expected);
        // Two texts in two weights each: "10:42" from the width calls and "Meera" from the paints.
        QCOMPARE(texts.size(), 4);
        // A font that differs only in what the key leaves out is laid out again too.
        QFont italic = bold;
        italic.setItalic(true);
        const QImage slanted = painted(italic, [&](QPainter& p) {
            p.drawText(rect, Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Meera"));
        });
        QCOMPARE(painted(italic,
                         [&](QPainter& p) {
                             texts.drawElided(&p, rect, Qt::AlignLeft, QStringLiteral("Meera"));
                         }),
                 slanted);
        // The four layouts from before plus one for the italic. The entry count is not checked
        // again, since the italic may share its key with the bold.
        QCOMPARE(texts.layoutsMade(), 5);
    }
};

VELKORA_TEST(TileTextTest)
#include "tst_tile_text.moc"
