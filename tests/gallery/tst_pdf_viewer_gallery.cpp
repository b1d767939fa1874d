// Renders the document viewer to gallery/pdf_viewer_*.png beside this test program, for
// people to check the looks: loading, loaded and failed, and the bar with four and five
// buttons.
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/pdf_viewer_screen.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

#include <memory>

using corvane::PDFViewerScreen;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

// Feeds the document viewer from a local fake server and saves a picture of it in four states. The
// invoice is drawn in memory, so the held and the immediate answer serve the same bytes and need
// no file on disk. pictures() sets the server address and the answers before it builds a viewer,
// brings each viewer to its state, then hands it to save(). The server is declared before the
// viewers, so it is still there when they are destroyed.
QByteArray sampleInvoicePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner scope ends the painter and then the writer before the buffer is closed; the
        // end of the PDF is written only when painting ends, so reading the bytes earlier would
        // give a truncated document.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(28);
        painter.setFont(font);
        // Coordinates are in the writer's device units, 1200 to the inch by default: x = 400 is a
        // third of an inch, and the box 8000 wide is about 6.7 inches.
        painter.drawText(400, 800, QStringLiteral("Tax invoice INV 123"));
        painter.drawRect(400, 1200, 8000, 3000);
    }
    buffer.close();
    return bytes;
}

} // namespace

class PdfViewerGalleryTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;

    // A failed check returns from save() alone: the test is marked failed, but pictures() carries
    // on with the next state.
    void save(PDFViewerScreen& screen, const QString& name) {
        screen.resize(420, 760);
        screen.show();
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(screen.grab().save(dir + QStringLiteral("/pdf_viewer_") + name +
                                   QStringLiteral(".png")));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() { fakes = platform::services::Services::installFakes(); }

    void pictures() {
        FakeApiServer server;
        QVERIFY(server.isListening());
        platform::config::AppConfig::ScopedOverride config(server.baseUrl(), server.baseUrl());
        server.setAnswer("/held",
                         FakeAnswer::raw(sampleInvoicePdf(), "application/pdf").heldBack());
        server.setAnswer("/bill", FakeAnswer::raw(sampleInvoicePdf(), "application/pdf"));
        const QString title = QStringLiteral("INV 123 AB12CD3456 Job Card No 55 Main Counter");

        PDFViewerScreen::Params loadingParams;
        loadingParams.pdfUrl = server.baseUrl() + QStringLiteral("/held");
        loadingParams.title = title;
        PDFViewerScreen loading(loadingParams);
        // Waits until the request has reached the server, so the viewer is pictured while it is
        // really waiting for an answer.
        QVERIFY(server.waitForHeld("/held", 1));
        loading.findChild<corvane::ScrollToLoadSpinner*>()->setPhase(0.3);
        save(loading, QStringLiteral("loading_four_buttons"));

        PDFViewerScreen::Params loadedParams;
        loadedParams.pdfUrl = server.baseUrl() + QStringLiteral("/bill");
        loadedParams.title = title;
        loadedParams.qrUrl = QStringLiteral("https://pay.example/q");
        PDFViewerScreen loaded(loadedParams);
        // Loading also ends when it fails, so the end of the wait alone proves nothing; the next
        // check tells the two apart.
        QVERIFY(QTest::qWaitFor([&] { return !loaded.isLoading(); }, 5000));
        QVERIFY(!loaded.hasLoadError());
        // The view draws its pages on a worker thread: give it the time to finish for the
        // picture (this orders nothing the test checks).
        loaded.resize(420, 760);
        loaded.show();
        QTest::qWait(300);
        save(loaded, QStringLiteral("loaded_five_buttons"));

        // With no address given the error is there as soon as the constructor returns, so no wait
        // is needed.
        PDFViewerScreen failed(PDFViewerScreen::Params{});
        QVERIFY(failed.hasLoadError());
        save(failed, QStringLiteral("error_four_buttons"));

        PDFViewerScreen::Params failedQrParams;
        failedQrParams.qrUrl = QStringLiteral("https://pay.example/q");
        PDFViewerScreen failedQr(failedQrParams);
        save(failedQr, QStringLiteral("error_five_buttons"));
        // The held request is let go only now, after the loading picture has been taken.
        server.releaseHeld("/held");
    }
};

VELKORA_TEST(PdfViewerGalleryTest)
#include "tst_pdf_viewer_gallery.moc"
