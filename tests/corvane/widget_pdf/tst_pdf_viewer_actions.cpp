// The viewer's bar on the desktop host: Share, WhatsApp and QR WhatsApp go through the card
// actions, Download through the desktop's own download answer; the card actions push the
// viewer itself for a plain document.
#include "support/fake_api_server.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "corvane/widget_pdf/pdf_test_support.h"

#include "corvane/api/document_request.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/pdf_viewer_screen.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/desktop_host_channels.h"
#include "platform/services/fakes/fake_desktop_paths.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>
#include <QToolButton>

using corvane::PDFViewerScreen;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

// Writes a PDF straight into bytes through the buffer. The inner scope is what completes the file:
// painter is declared after writer, so it is destroyed first and ends the painting, and the
// closing parts of the document are written before bytes is returned.
QByteArray onePagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Bill 9"));
    }
    return bytes;
}

} // namespace

// Qt Test runs init before and cleanup after each test function, all on one object, so these
// members carry over unless init replaces them. A test opens a viewer with openViewer, clicks a
// bar button by its object name and then polls for the outcome, because the actions finish later
// through the event loop.
class PdfViewerActionsTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;
    std::unique_ptr<QMainWindow> window;
    std::unique_ptr<platform::nav::Navigator> navigator;
    platform::ui::OverlayHost* overlays = nullptr;

    // Gives an empty string when no toast is up, so a wait can poll it before the toast appears.
    QString toast() const {
        auto* bar = overlays->toast();
        return bar ? bar->text() : QString();
    }
    // Pushes a viewer and waits for its load to end. A failed load ends the wait too, so a test
    // that needs the document also checks hasLoadError; null means that loading was still running
    // when the wait timed out.
    PDFViewerScreen* openViewer(const QString& title, std::optional<QString> qrUrl = {}) {
        auto* screen =
            new PDFViewerScreen({.pdfUrl = server->baseUrl() + QStringLiteral("/bill.pdf"),
                                 .title = title,
                                 .countryCode = QStringLiteral("+91"),
                                 .phoneNumber = QStringLiteral("9876543210"),
                                 .qrUrl = qrUrl,
                                 .dueAmount = 500.0});
        // The route builder hands over the screen made above, which lets the test keep a pointer
        // to the very page that was pushed.
        navigator->push([screen](const platform::nav::RouteSettings&) { return screen; },
                        QStringLiteral("/pdf-viewer"));
        if (!QTest::qWaitFor([screen] { return !screen->isLoading(); }))
            return nullptr;
        return screen;
    }
    void click(PDFViewerScreen* screen, const QString& button) {
        QTest::mouseClick(screen->findChild<QToolButton*>(button), Qt::LeftButton);
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        // The desktop channels take the place of the fake ones, so Share and Download run the
        // desktop code while the directories and the record of opened folders still come from
        // fakes.desktopPaths.
        platform::services::Services::instance().setHostChannels(
            std::make_shared<platform::services::DesktopHostChannels>());
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, QStringLiteral("tok"));
        corvane::Session::forgetAccessToken();
        corvane::AppDialogHelper::resetLock();
        server = std::make_unique<FakeApiServer>();
        QVERIFY(server->isListening());
        server->setAnswer(QStringLiteral("/bill.pdf"),
                          FakeAnswer::raw(onePagePdf(), "application/pdf"));
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        window = std::make_unique<QMainWindow>();
        navigator = std::make_unique<platform::nav::Navigator>();
        // CardActionHelper is given no navigator; the page it pushes must land on this one for
        // plainDocumentPushesTheViewerItself to find it.
        navigator->makeCurrent();
        window->setCentralWidget(navigator->host());
        overlays = platform::ui::OverlayHost::install(window.get());
        window->resize(480, 760);
        window->show();
    }
    void cleanup() {
        // A QMainWindow owns its central widget. Taking the navigator's host back first keeps the
        // window's destructor from deleting it.
        window->takeCentralWidget();
        navigator.reset();
        window.reset();
        // Runs the leftover deletions and events while the configuration and the server they may
        // still use exist.
        pdftest::drain();
        config.reset();
        server.reset();
        corvane::Session::forgetAccessToken();
    }

    void shareOpensTheFolderOfTheSavedFile() {
        auto* screen = openViewer(QStringLiteral("INV 17 AB12 Job Card No 305 Ravi"));
        QVERIFY(screen && !screen->hasLoadError());
        click(screen, QStringLiteral("pdfShare"));
        const QString saved = fakes.desktopPaths->downloadsDirectory() +
                              QStringLiteral("/INV 17 AB12 Job Card No 305 Ravi.pdf");
        // The save and the opening of the folder can come after the click has returned, so each
        // gets its own wait.
        QVERIFY(QTest::qWaitFor([&saved] { return QFile::exists(saved); }));
        QVERIFY(QTest::qWaitFor([this] { return !fakes.desktopPaths->openedFolders().isEmpty(); }));
        QCOMPARE(fakes.desktopPaths->openedFolders().first(),
                 fakes.desktopPaths->downloadsDirectory());
    }

    void whatsAppSharesEndAtNotInstalled_data() {
        QTest::addColumn<QString>("button");
        QTest::newRow("WhatsApp") << "pdfWhatsApp";
        QTest::newRow("QR WhatsApp") << "pdfQrWhatsApp";
    }
    void whatsAppSharesEndAtNotInstalled() {
        QFETCH(QString, button);
        // The QR address is passed in both rows because the bar has no QR button without one.
        auto* screen = openViewer(QStringLiteral("Est AB12 Job Card No 305 INV 9 Ravi"),
                                  QStringLiteral("upi://pay?pa=ravi@okbank"));
        QVERIFY(screen);
        click(screen, button);
        // The toast marks the end of the share; only after it can the directories be checked for
        // leftovers.
        QVERIFY(QTest::qWaitFor([this] {
            return toast() ==
                   QStringLiteral("WhatsApp or WhatsApp Business is not installed on this device");
        }));
        // The share's own file is gone again.
        QVERIFY(QDir(fakes.desktopPaths->downloadsDirectory()).isEmpty());
        QVERIFY(QDir(fakes.desktopPaths->cacheDirectory())
                    .entryList({QStringLiteral("qr_*.png")})
                    .isEmpty());
    }

    void downloadSavesIntoDownloads() {
        // In the file name the colon and the slash each become an underscore and the space stays,
        // giving Report_ Sales_March.pdf.
        auto* screen = openViewer(QStringLiteral("Report: Sales/March"));
        QVERIFY(screen);
        click(screen, QStringLiteral("pdfDownload"));
        QVERIFY(QTest::qWaitFor([this] {
            return toast() == QStringLiteral("Invoice downloaded to Downloads folder");
        }));
        QVERIFY(QFile::exists(fakes.desktopPaths->downloadsDirectory() +
                              QStringLiteral("/Report_ Sales_March.pdf")));
        // The first download succeeded, yet the second click must fail: Download asks the server
        // again and gets the 404. The wait looks for the failure prefix because the success toast
        // may still be up.
        server->setAnswer(QStringLiteral("/bill.pdf"), FakeAnswer::raw("gone", "text/plain", 404));
        click(screen, QStringLiteral("pdfDownload"));
        QVERIFY(QTest::qWaitFor(
            [this] { return toast().startsWith(QStringLiteral("Failed to download invoice: ")); }));
    }

    void plainDocumentPushesTheViewerItself() {
        const QString url = server->baseUrl() + QStringLiteral("/bill.pdf");
        const QString title = QStringLiteral("Sales report");
        testsupport::runTask(corvane::CardActionHelper::handlePdfViewSimple(url, title));
        auto* screen = qobject_cast<PDFViewerScreen*>(navigator->currentPage());
        QVERIFY(screen != nullptr);
        QCOMPARE(navigator->currentRoute(), QStringLiteral("/pdf-viewer"));
        QCOMPARE(screen->params().pdfUrl, url);
        // With one address given, viewing and downloading share it, and the phone number and QR
        // address stay unset.
        QCOMPARE(screen->params().pdfDownloadUrl, url);
        QCOMPARE(screen->params().title, title);
        QVERIFY(!screen->params().phoneNumber && !screen->params().qrUrl);
    }
};

VELKORA_TEST(PdfViewerActionsTest)
#include "tst_pdf_viewer_actions.moc"
