/*
 * Draws a two-page PDF in memory and checks that QtPdfRenderer opens it from bytes and from a file
 * with the right page count, page size in points and pixels. Both ways of opening go through the
 * same checks, so they must give equal results. Input that cannot be opened must end in a
 * PdfDocumentError.
 */
#include "support/test_registry.h"

#include "platform/services/qt_pdf_renderer.h"
#include "platform/services/service_errors.h"

#include <QBuffer>
#include <QFile>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

using namespace platform::services;

namespace {

// Two A4 pages; the first has a black square in its top left quarter.
QByteArray twoPagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    painter.fillRect(QRect(0, 0, page.width() / 2, page.height() / 2), Qt::black);
    writer.newPage();
    painter.drawText(100, 100, QStringLiteral("second"));
    // Ending the painter finishes the document, so it has to come before the return for the bytes
    // to be complete.
    painter.end();
    return bytes;
}

} // namespace

class PdfRendererTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;

    // A failed check returns from this helper only, so the tests call it as their last step.
    static void checkDocument(const PdfPages& pages) {
        QCOMPARE(pages.pageCount(), 2);
        const QSizeF a4 = pages.pageSize(0);
        QVERIFY2(qAbs(a4.width() - 595.3) < 1 && qAbs(a4.height() - 841.9) < 1,
                 qPrintable(QStringLiteral("%1x%2").arg(a4.width()).arg(a4.height())));

        const QImage first = pages.renderPage(0, QSize(200, 283));
        QCOMPARE(first.size(), QSize(200, 283));
        // The square covers about x < 100 and y < 141 of the 200x283 image, so (20, 20) lies well
        // inside it and (180, 260) well outside.
        QVERIFY(first.pixelColor(20, 20).lightness() < 40);    // inside the square
        QVERIFY(first.pixelColor(180, 260).lightness() > 240); // blank paper is white

        // Valid indexes are 0 and 1; a bad index or size gives an empty result, not an exception.
        QVERIFY(pages.renderPage(2, QSize(10, 10)).isNull());
        QVERIFY(pages.renderPage(-1, QSize(10, 10)).isNull());
        QVERIFY(pages.renderPage(0, QSize()).isNull());
        QVERIFY(pages.pageSize(5).isEmpty());
    }

private slots:
    void opensDataAndRendersPages() {
        // The renderer is a temporary that is gone after this statement, so the pages must work
        // without it.
        const auto pages = QtPdfRenderer().openData(twoPagePdf());
        checkDocument(*pages);
    }

    void opensFileAndRendersPages() {
        const QString path = dir_.filePath(QStringLiteral("two.pdf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(twoPagePdf());
        file.close();
        const auto pages = QtPdfRenderer().openFile(path);
        checkDocument(*pages);
    }

    void unreadableDocumentsFail() {
        QtPdfRenderer renderer;
        QVERIFY_THROWS_EXCEPTION(PdfDocumentError,
                                 (void)renderer.openData(QByteArrayLiteral("not a pdf")));
        QVERIFY_THROWS_EXCEPTION(PdfDocumentError, (void)renderer.openData(QByteArray()));
        QVERIFY_THROWS_EXCEPTION(PdfDocumentError, (void)renderer.openFile(dir_.filePath(
                                                       QStringLiteral("missing.pdf"))));
    }
};

VELKORA_TEST(PdfRendererTest)
#include "tst_pdf_renderer.moc"
