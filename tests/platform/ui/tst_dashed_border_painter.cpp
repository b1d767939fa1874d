// Dashing of outlines: where dashes start and end along each contour, the inset of the card
// outline, the fixed patterns of the thumbnail and header modes, and when a painter repaints.
#include "support/test_registry.h"

#include "platform/ui/dashed_border_painter.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using platform::ui::DashedBorderPainter;

namespace {

// The length of each separate piece of `path`.
QList<qreal> pieceLengths(const QPainterPath& path) {
    // A move opens a new piece, so the length of the one before is known only at the next move or
    // at the end of the path. For two dashes of 6, the first is added at the second move and the
    // other after the loop.
    QList<qreal> lengths;
    QPainterPath piece;
    // Stays false until the first move, so an empty path gives an empty list and no leading 0.
    bool open = false;
    for (int i = 0; i < path.elementCount(); ++i) {
        const auto e = path.elementAt(i);
        if (e.isMoveTo()) {
            if (open)
                lengths.append(piece.length());
            piece = QPainterPath(QPointF(e.x, e.y));
            open = true;
        } else {
            piece.lineTo(e.x, e.y);
        }
    }
    if (open)
        lengths.append(piece.length());
    return lengths;
}

QPainterPath line(qreal length) {
    QPainterPath path(QPointF(0, 0));
    path.lineTo(length, 0);
    return path;
}

} // namespace

// Lets the painter be a column type of the test tables, which keep their cells by meta type. It
// has to stand at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(DashedBorderPainter)

class DashedBorderPainterTest : public QObject {
    Q_OBJECT

private slots:
    // The contours are straight lines, so the pieces follow from the pattern alone. With draft, 6
    // on and 4 off, dashes start at 0, 10 and 20: a length of 23 leaves 3 for the last dash, and
    // 18 ends inside the second gap, which runs from 16 to 20.
    void dashing_data() {
        QTest::addColumn<DashedBorderPainter>("painter");
        QTest::addColumn<qreal>("length");
        QTest::addColumn<QList<qreal>>("pieces");
        const auto draft = DashedBorderPainter::draft();
        QTest::newRow("remainder shorter than a dash ends with a short dash")
            << draft << 23.0 << QList<qreal>{6, 6, 3};
        QTest::newRow("remainder shorter than a gap ends with no dash")
            << draft << 18.0 << QList<qreal>{6, 6};
        QTest::newRow("a gap reaching the end exactly adds nothing")
            << draft << 30.0 << QList<qreal>{6, 6, 6};
        QTest::newRow("a dash reaching the end exactly is whole")
            << draft << 16.0 << QList<qreal>{6, 6};
        QTest::newRow("contour shorter than a dash") << draft << 4.0 << QList<qreal>{4};
        // Dashes of 8 with gaps of 4 start at 0, 12 and 24, so a length of 25 leaves a last piece
        // of 1.
        QTest::newRow("empty box dashes of 8")
            << DashedBorderPainter::emptyBox(false) << 25.0 << QList<qreal>{8, 8, 1};
        QTest::newRow("thumbnail 4 on 4 off")
            << DashedBorderPainter::thumbnail(Qt::black, 1.2) << 18.0 << QList<qreal>{4, 4, 2};
        QTest::newRow("invoice header 6 on 4 off")
            << DashedBorderPainter::invoiceHeader() << 25.0 << QList<qreal>{6, 6, 5};
    }
    void dashing() {
        QFETCH(DashedBorderPainter, painter);
        QFETCH(qreal, length);
        QFETCH(QList<qreal>, pieces);
        const QList<qreal> got = pieceLengths(painter.buildDashedPath(line(length)));
        // A wrong count ends the test here, so the loop never indexes past the end of pieces.
        QCOMPARE(got.size(), pieces.size());
        for (int i = 0; i < got.size(); ++i)
            QVERIFY2(qAbs(got[i] - pieces[i]) < 0.01,
                     qPrintable(QStringLiteral("piece %1: %2").arg(i).arg(got[i])));
    }

    void eachContourStartsWithADash() {
        QPainterPath two = line(10);
        two.moveTo(0, 10);
        two.lineTo(8, 10);
        // 10: dash 6, gap reaches the end; 8: dash 6, gap reaches the end.
        const QList<qreal> got = pieceLengths(DashedBorderPainter::draft().buildDashedPath(two));
        QCOMPARE(got.size(), 2);
        QVERIFY(qAbs(got[0] - 6) < 0.01 && qAbs(got[1] - 6) < 0.01);
    }

    void draftOutlineIsInsetAndStartsWithADash() {
        const auto painter = DashedBorderPainter::draft();
        const QSizeF size(100, 60);
        const QRectF bounds = painter.outline(size).boundingRect();
        // The inset is 0.75 on each side: the width becomes 100 - 1.5 = 98.5 and the height 60 -
        // 1.5 = 58.5.
        QCOMPARE(bounds, QRectF(0.75, 0.75, 98.5, 58.5));
        const QList<qreal> got = pieceLengths(painter.dashedOutline(size));
        // The outline is at most 2 * (98.5 + 58.5) = 314 long and a dash with its gap takes 10, so
        // about 30 pieces are expected; 10 is a loose lower bound.
        QVERIFY(got.size() > 10);
        QVERIFY2(qAbs(got.first() - 6) < 0.05, qPrintable(QString::number(got.first())));
        const qreal total = painter.outline(size).length();
        qreal drawn = 0;
        for (qreal piece : got)
            drawn += piece;
        // Dashes of 6 with gaps of 4 cover about six tenths of the outline.
        QVERIFY2(qAbs(drawn / total - 0.6) < 0.05, qPrintable(QString::number(drawn / total)));
    }

    void patternModesAreNotInset() {
        QCOMPARE(DashedBorderPainter::thumbnail(Qt::red, 1.2).outline({80, 80}).boundingRect(),
                 QRectF(0, 0, 80, 80));
        QCOMPARE(DashedBorderPainter::invoiceHeader().outline({120, 60}).boundingRect(),
                 QRectF(0, 0, 120, 60));
    }

    void paintDrawsInTheColour() {
        QImage image(100, 60, QImage::Format_ARGB32);
        image.fill(Qt::white);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter p(&image);
            DashedBorderPainter::emptyBox(true).paint(p, QSizeF(100, 60));
        }
        // The first dash runs along the top edge from the end of the top-left corner.
        bool red = false;
        // Sixteen pixels cover more than one dash and gap (8 + 4), so part of a dash falls in the
        // range. The bounds accept red blended with white, while the plain white ground fails on
        // green, which is 255.
        for (int x = 14; x < 30; ++x)
            red =
                red || (image.pixelColor(x, 0).red() > 230 && image.pixelColor(x, 0).green() < 200);
        QVERIFY(red);
        QCOMPARE(image.pixelColor(50, 30), QColor(Qt::white));
    }

    void repaint_data() {
        QTest::addColumn<DashedBorderPainter>("old");
        QTest::addColumn<DashedBorderPainter>("next");
        QTest::addColumn<bool>("repaints");
        QTest::newRow("violet to red")
            << DashedBorderPainter::emptyBox(false) << DashedBorderPainter::emptyBox(true) << true;
        // Two painters made separately must count as equal, so the comparison goes by values and
        // not by identity.
        QTest::newRow("equal values")
            << DashedBorderPainter::draft() << DashedBorderPainter::draft() << false;
        QTest::newRow("another stroke") << DashedBorderPainter::thumbnail(Qt::gray, 1.2)
                                        << DashedBorderPainter::thumbnail(Qt::gray, 2.5) << true;
        QTest::newRow("another gap") << DashedBorderPainter(Qt::gray, 1, 4, 6, 12)
                                     << DashedBorderPainter(Qt::gray, 1, 5, 6, 12) << true;
        QTest::newRow("another dash")
            << DashedBorderPainter::draft() << DashedBorderPainter::emptyBox(false) << true;
    }
    void repaint() {
        QFETCH(DashedBorderPainter, old);
        QFETCH(DashedBorderPainter, next);
        QFETCH(bool, repaints);
        QCOMPARE(next.shouldRepaint(old), repaints);
    }
};

VELKORA_TEST(DashedBorderPainterTest)
#include "tst_dashed_border_painter.moc"
