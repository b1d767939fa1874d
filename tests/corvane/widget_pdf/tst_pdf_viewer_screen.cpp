/*
 * Drives the viewer against two local HTTP servers, with the platform services and the clock
 * replaced by fakes. A typical test sets an answer on a server, builds the screen, which starts
 * loading on its own, waits until loading ends and then checks the error state, the recorded
 * requests or the log. Answers have to be set before the screen is opened, and tests that act
 * during a load hold the answer back. The configuration names the first server as the API host, so
 * the second stands for a foreign one. The last tests need no server: they run tables through the
 * title parser and the file name function.
 */
#include "support/fake_api_server.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "corvane/widget_pdf/pdf_test_support.h"

#include "corvane/api/document_request.h"
#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/middleware/auth_middleware.h"
#include "corvane/pages/app_pages.h"
#include "corvane/widget/pdf_viewer_screen.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/fakes/fake_pdf_printer.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"
#include "platform/ui/toast_bar.h"

#include <QBuffer>
#include <QLabel>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfWriter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using corvane::PDFViewerScreen;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;
using testsupport::LogCapture;

namespace {

const QString kToken = QStringLiteral("tok-secret-123");

// A one-page PDF written here, so the test needs no fixture file.
QByteArray smallPdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(100, 100, QStringLiteral("Bill 42"));
    }
    buffer.close();
    return bytes;
}

// True when loading ended within 5 seconds of real time, whatever the outcome, so tests follow it
// with hasLoadError. The fake clock does not shorten this wait.
bool waitSettled(PDFViewerScreen* screen) {
    return QTest::qWaitFor([screen] { return !screen->isLoading(); }, 5000);
}

} // namespace

// The servers, the clock and the services are rebuilt for each data row, so answers and recorded
// requests do not leak from one row to the next.
class PdfViewerScreenTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    // Refers to the clock above it, so cleanup resets the scope before the clock.
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<FakeApiServer> server;
    std::unique_ptr<FakeApiServer> other;
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

    QString url(const QString& path) const { return server->baseUrl() + path; }

    // The screen has no parent and is not shown; building it is enough to start the load. The
    // caller owns it, and as a local of the test it is gone before cleanup stops the servers.
    std::unique_ptr<PDFViewerScreen> open(const QString& pdfUrl,
                                          const QString& title = QStringLiteral("Bill")) {
        PDFViewerScreen::Params params;
        params.pdfUrl = pdfUrl;
        params.title = title;
        return std::make_unique<PDFViewerScreen>(params);
    }

private slots:
    void init() {
        fakes = platform::services::Services::installFakes();
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        corvane::Session::forgetAccessToken();
        corvane::AuthMiddleware::resetLoggedInReader();
        // In place before any screen is built, so a time limit started by a request is counted on
        // the fake clock and moves only with clock->advance.
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<FakeApiServer>();
        other = std::make_unique<FakeApiServer>();
        QVERIFY(server->isListening() && other->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
    }
    void cleanup() {
        // The limit is static and silentServerEndsInErrorPanel lowers it. Restoring it here and
        // not in that test also covers a failed check, which leaves the test function early.
        corvane::DocumentRequest::setTransferTimeLimit(
            corvane::DocumentRequest::kTransferTimeLimit);
        // Deferred deletions run while the servers and the clock still exist; the teardown then
        // goes in the reverse order of init.
        pdftest::drain();
        config.reset();
        other.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
        corvane::Session::forgetAccessToken();
    }

    // A route pushed without arguments must still give a page: the title falls back to PDF Viewer,
    // the address is empty, and the screen ends in the error state without sending a request.
    void routeWithoutArgumentsShowsErrorPanel() {
        platform::nav::Navigator navigator;
        navigator.setRoutes(corvane::AppPages::routes());
        QVERIFY(navigator.pushNamed(QStringLiteral("/pdf-viewer")) != nullptr);
        auto* screen = qobject_cast<PDFViewerScreen*>(navigator.currentPage());
        QVERIFY(screen != nullptr);
        QVERIFY(waitSettled(screen));
        QCOMPARE(screen->findChild<QLabel*>(QStringLiteral("pdfTitle"))->text(),
                 QStringLiteral("PDF Viewer"));
        QCOMPARE(screen->params().pdfUrl, QString());
        QVERIFY(screen->hasLoadError());
        QCOMPARE(server->requests().size(), 0);
    }

    void tokenGoesOnlyToTheApiHost_data() {
        QTest::addColumn<bool>("viaRedirect");
        QTest::newRow("other host") << false;
        QTest::newRow("redirect from the API host") << true;
    }
    void tokenGoesOnlyToTheApiHost() {
        QFETCH(bool, viaRedirect);
        const QByteArray pdf = smallPdf();
        server->setAnswer("/bill.pdf", FakeAnswer::raw(pdf, "application/pdf"));
        other->setAnswer("/bill.pdf", FakeAnswer::raw(pdf, "application/pdf"));
        // A 302 from the API host to the foreign one. A client that carried the first request's
        // headers over to the second would hand out the token, which the redirect row rules out.
        FakeAnswer moved = FakeAnswer::raw("", "text/plain", 302);
        moved.headers.append({"Location", (other->baseUrl() + "/bill.pdf").toUtf8()});
        server->setAnswer("/moved", moved);

        // Shows first that the API host does get the token; without this, the missing header below
        // could simply mean that no token is ever sent.
        auto api = open(url("/bill.pdf"));
        QVERIFY(waitSettled(api.get()));
        QVERIFY(!api->hasLoadError());
        const testsupport::RecordedRequest toApi = server->lastRequest();
        QCOMPARE(toApi.header("authorization"), QByteArray("Bearer ") + kToken.toUtf8());

        auto elsewhere = open(viaRedirect ? url("/moved") : other->baseUrl() + "/bill.pdf");
        QVERIFY(waitSettled(elsewhere.get()));
        QVERIFY(!elsewhere->hasLoadError());
        QCOMPARE(other->requests().size(), 1);
        QVERIFY(other->lastRequest().header("authorization").isEmpty());
        for (const auto& request : server->requests() + other->requests()) {
            QVERIFY(request.header("accept").isEmpty());
            QVERIFY(request.header("content-type").isEmpty());
        }
    }

    // Each failing row has a single thing wrong. The two spreadsheet rows and the 500 row carry a
    // real PDF body, so the type or the status must reject them, while the HTML row has the right
    // type and status and fails on its content. A missing type counts as acceptable.
    void contentDecidesBetweenViewAndErrorPanel_data() {
        QTest::addColumn<QByteArray>("contentType");
        QTest::addColumn<bool>("pdfBody");
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("error");
        QTest::newRow("pdf") << QByteArray("application/pdf") << true << 200 << false;
        QTest::newRow("no content type") << QByteArray() << true << 200 << false;
        QTest::newRow("xlsx")
            << QByteArray("application/vnd.openxmlformats-officedocument.spreadsheetml.sheet")
            << true << 200 << true;
        QTest::newRow("xls") << QByteArray("application/vnd.ms-excel") << true << 200 << true;
        QTest::newRow("not a pdf body") << QByteArray("application/pdf") << false << 200 << true;
        QTest::newRow("server error") << QByteArray("application/pdf") << true << 500 << true;
    }
    void contentDecidesBetweenViewAndErrorPanel() {
        QFETCH(QByteArray, contentType);
        QFETCH(bool, pdfBody);
        QFETCH(int, status);
        QFETCH(bool, error);
        server->setAnswer("/doc",
                          FakeAnswer::raw(pdfBody ? smallPdf() : QByteArray("<html>no</html>"),
                                          contentType, status));
        auto screen = open(url("/doc"));
        QVERIFY(waitSettled(screen.get()));
        QCOMPARE(screen->hasLoadError(), error);
        auto* body = screen->findChild<QStackedWidget*>(QStringLiteral("pdfBody"));
        QCOMPARE(body->currentWidget()->objectName(),
                 error ? QStringLiteral("pdfErrorPanel") : QStringLiteral("pdfView"));
        // A page count of 1 shows that the bytes were parsed, not merely received.
        if (!error)
            QCOMPARE(screen->document()->pageCount(), 1);
    }

    void tryAgainFetchesAgain() {
        // The queued answer is used up by the first request and the standing one serves what
        // follows, so the load meets a 404 and the retry a PDF.
        server->queueAnswer("/doc", FakeAnswer::raw("", "text/plain", 404));
        server->setAnswer("/doc", FakeAnswer::raw(smallPdf(), "application/pdf"));
        auto screen = open(url("/doc"));
        QVERIFY(waitSettled(screen.get()));
        QVERIFY(screen->hasLoadError());
        screen->findChild<QPushButton*>(QStringLiteral("pdfTryAgain"))->click();
        // The click must set the loading flag at once. Otherwise waitSettled would return
        // immediately and the check below would see the old error.
        QVERIFY(screen->isLoading());
        QVERIFY(waitSettled(screen.get()));
        QVERIFY(!screen->hasLoadError());
        QCOMPARE(server->requestsTo("/doc").size(), 2);
    }

    void silentServerEndsInErrorPanel() {
        corvane::DocumentRequest::setTransferTimeLimit(std::chrono::milliseconds(500));
        server->setAnswer("/slow", FakeAnswer::silent());
        auto screen = open(url("/slow"));
        // The request has to be under way before the clock moves; time advanced earlier would not
        // count against its limit.
        QVERIFY(server->waitForRequestsTo("/slow", 1));
        pdftest::drain();
        // At 499 ms the load is still running; one more millisecond reaches 500 and ends it. The
        // pair pins the limit from both sides.
        clock->advance(499);
        pdftest::drain();
        QVERIFY(screen->isLoading());
        clock->advance(1);
        QVERIFY(waitSettled(screen.get()));
        QVERIFY(screen->hasLoadError());
    }

    void closedScreenIgnoresLateAnswer() {
        LogCapture log;
        server->setAnswer("/doc", FakeAnswer::raw(smallPdf(), "application/pdf").heldBack());
        auto screen = open(url("/doc"));
        QVERIFY(server->waitForHeld("/doc", 1));
        screen.reset();
        QVERIFY(server->releaseHeld("/doc"));
        // The round trip and the drain let the released answer arrive before the log is read;
        // checked sooner, the absence of the status line would prove nothing.
        QVERIFY(server->roundTrip());
        pdftest::drain();
        QVERIFY(log.withStart(QStringLiteral("PDFViewerScreen: Response Status")).isEmpty());
    }

    void logLinesHoldNoToken() {
        LogCapture log;
        server->setAnswer("/doc", FakeAnswer::raw(smallPdf(), "application/pdf"));
        // Only the value of userToken may be masked in the log: the query must appear as
        // userToken=***&x=1, with the harmless parameter intact.
        auto screen = open(url("/doc?userToken=abc-secret&x=1"));
        QVERIFY(waitSettled(screen.get()));
        const QString all = log.joined();
        QVERIFY(all.contains(
            QStringLiteral(
                "PDFViewerScreen: Mobile mode - fetching PDF from %1/doc?userToken=***&x=1")
                .arg(server->baseUrl())));
        QVERIFY(!all.contains(QStringLiteral("abc-secret")));
        QVERIFY(!all.contains(kToken));
        // An address expected to have no server behind it takes the load through a connection
        // failure, whose messages could quote the full address. The log is joined again because
        // all was taken before this load.
        auto missing = open(QStringLiteral("http://127.0.0.1:1/x?userToken=abc-secret"));
        QVERIFY(waitSettled(missing.get()));
        QVERIFY(!log.joined().contains(QStringLiteral("abc-secret")));
    }

    void printUsesLoadedBytesElseFetches() {
        const QByteArray pdf = smallPdf();
        // The first request gets the held answer, so the screen has no bytes yet when Print is
        // clicked; the print then makes a second request, served by the standing answer.
        server->queueAnswer("/doc", FakeAnswer::raw(pdf, "application/pdf").heldBack());
        server->setAnswer("/doc", FakeAnswer::raw(pdf, "application/pdf"));
        auto screen = open(url("/doc"), QStringLiteral("INV 7"));
        QVERIFY(server->waitForHeld("/doc", 1));
        auto* print = screen->findChild<QToolButton*>(QStringLiteral("pdfPrint"));
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return fakes.pdfPrinter->jobs().size() == 1; }, 5000));
        QCOMPARE(fakes.pdfPrinter->jobs().at(0).pdf, pdf);
        QCOMPARE(fakes.pdfPrinter->jobs().at(0).jobName, QStringLiteral("INV 7"));
        QCOMPARE(server->requestsTo("/doc").size(), 2);
        QVERIFY(server->releaseHeld("/doc"));
        QVERIFY(waitSettled(screen.get()));
        // By now the load has delivered its bytes. The second job must hold the same PDF while the
        // request count stays at 2.
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return fakes.pdfPrinter->jobs().size() == 2; }, 5000));
        QCOMPARE(fakes.pdfPrinter->jobs().at(1).pdf, pdf);
        QCOMPARE(server->requestsTo("/doc").size(), 2);
    }

    void screenInWindowShowsToasts() {
        server->setAnswer("/doc", FakeAnswer::raw("", "text/plain", 404));
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        platform::nav::Navigator navigator;
        navigator.setRoutes(corvane::AppPages::routes());
        navigator.makeCurrent();
        column->addWidget(navigator.host());
        navigator.host()->setAnimationsEnabled(false);
        platform::ui::OverlayHost* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(420, 800);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // Lies under the viewer so that the back arrow has a page to return to.
        QVERIFY(navigator.pushNamed(QStringLiteral("/customerlist")) != nullptr);
        QVERIFY(navigator.pushNamed(QStringLiteral("/pdf-viewer"),
                                    QVariantMap{{"pdfUrl", url("/doc")},
                                                {"title", "Report: Sales/March"},
                                                {"qrUrl", "https://pay/q"}}) != nullptr);
        auto* screen = qobject_cast<PDFViewerScreen*>(navigator.currentPage());
        QVERIFY(screen != nullptr);
        QVERIFY(waitSettled(screen));
        QVERIFY(screen->hasLoadError());
        QVERIFY(overlays->toast() == nullptr); // fetch failures show no toast
        // Four standard buttons and the QR one, which is there because qrUrl is set.
        QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("pdfBottomBar"))
                     ->findChildren<QToolButton*>()
                     .size(),
                 5);

        // Print with no document anywhere: the error toast with the failure.
        QTest::mouseClick(screen->findChild<QToolButton*>(QStringLiteral("pdfPrint")),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return overlays->toast() != nullptr; }, 5000));
        QCOMPARE(overlays->toast()->text(),
                 QStringLiteral("Something went wrong. Please try again.: Failed to download "
                                "PDF: 404"));
        QVERIFY(fakes.pdfPrinter->jobs().isEmpty());

        // Download: the host channel has no desktop side here, so the failure toast shows.
        QTest::mouseClick(screen->findChild<QToolButton*>(QStringLiteral("pdfDownload")),
                          Qt::LeftButton);
        // The print error may still be showing, so the wait goes by the text and not by the
        // presence of a toast.
        QVERIFY(QTest::qWaitFor(
            [&] {
                return overlays->toast() != nullptr &&
                       overlays->toast()->text().startsWith(
                           QStringLiteral("Failed to download invoice: "));
            },
            5000));

        // A host that saves the file answers success.
        fakes.hostChannels->setAnswer(QStringLiteral("com.vk.velkora/download_to_public"),
                                      QStringLiteral("downloadToPublicFolder"),
                                      QVariantMap{{"success", true}});
        // The fake channel now returns a canned success, so this covers the viewer's reaction to
        // the answer, not the saving of a file.
        QTest::mouseClick(screen->findChild<QToolButton*>(QStringLiteral("pdfDownload")),
                          Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [&] {
                return overlays->toast() != nullptr &&
                       overlays->toast()->text() ==
                           QStringLiteral("Invoice downloaded to Downloads folder");
            },
            5000));

        // The back arrow, named "Back" for a screen reader as every bar's is, closes the route.
        const int depth = navigator.depth();
        auto* back = screen->findChild<QToolButton*>(QStringLiteral("pdfBack"));
        QVERIFY(back != nullptr);
        QCOMPARE(back->accessibleName(), QStringLiteral("Back"));
        QTest::mouseClick(back, Qt::LeftButton);
        pdftest::drain();
        QCOMPARE(navigator.depth(), depth - 1);
    }

    // An empty address must count as none. QVariant() is invalid, so the first row leaves qrUrl
    // unset; QVariant(QString()) is valid although its string is null, so the second row sets the
    // optional to an empty string.
    void barHasFourButtonsWithoutQr_data() {
        QTest::addColumn<QVariant>("qrUrl");
        QTest::newRow("absent") << QVariant();
        QTest::newRow("empty") << QVariant(QString());
    }
    void barHasFourButtonsWithoutQr() {
        QFETCH(QVariant, qrUrl);
        PDFViewerScreen::Params params;
        if (qrUrl.isValid())
            params.qrUrl = qrUrl.toString();
        PDFViewerScreen screen(params);
        const auto buttons = screen.findChild<QWidget*>(QStringLiteral("pdfBottomBar"))
                                 ->findChildren<QToolButton*>();
        QCOMPARE(buttons.size(), 4);
        QCOMPARE(buttons.at(0)->text(), QStringLiteral("Print"));
        QCOMPARE(buttons.at(3)->text(), QStringLiteral("WhatsApp"));
    }

    // A dash stands for a part the parser left unset. The leading word gives the status: INV means
    // delivered and Est pending, while Invoice 123, which starts with neither word, yields
    // nothing.
    void parseTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("parts"); // invoice, vehicle, job card, user, status
        QTest::newRow("invoice") << "INV 123 AB12CD3456 Job Card No 55 Main Counter"
                                 << QStringList{"123", "AB12CD3456", "55", "Main Counter",
                                                "delivered"};
        // In an estimate INV comes after the job card number; N/A is kept as the invoice number,
        // and what follows it is the user.
        QTest::newRow("estimate") << "Est AB12CD3456 Job Card No 55 INV N/A Counter"
                                  << QStringList{"N/A", "AB12CD3456", "55", "Counter", "pending"};
        // With the job card part missing, 123 is not reported as the invoice number; only the
        // status is set.
        QTest::newRow("invoice without job card")
            << "INV 123" << QStringList{"-", "-", "-", "-", "delivered"};
        QTest::newRow("invoice, single words")
            << "INV 123 Job Card No 55" << QStringList{"123", "-", "55", "-", "delivered"};
        // Without INV the 9 is not reported as a job card either; the vehicle KA01 and the status
        // remain.
        QTest::newRow("estimate without INV")
            << "Est KA01 Job Card No 9" << QStringList{"-", "KA01", "-", "-", "pending"};
        QTest::newRow("other") << "Invoice 123" << QStringList{"-", "-", "-", "-", "-"};
    }
    void parseTitle() {
        QFETCH(QString, title);
        QFETCH(QStringList, parts);
        const auto parsed = PDFViewerScreen::parseTitle(title);
        const auto text = [](const std::optional<QString>& v) {
            return v.value_or(QStringLiteral("-"));
        };
        QCOMPARE(
            (QStringList{text(parsed.invoiceNumber), text(parsed.vehicleNumber),
                         text(parsed.jobCardNumber), text(parsed.username), text(parsed.status)}),
            parts);
        // Holds for the estimate rows too: none of these titles fills the estimate number.
        QVERIFY(!parsed.estimateNumber.has_value());
    }

    // Reserved and control characters are replaced one for one, not removed: seven reserved
    // characters give seven underscores, and the tab and the \x01 give one each. An upper-case
    // ending is recognised, so bill.PDF gets no second one, and a title of blanks becomes
    // Document.pdf.
    void downloadFileName_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("reserved characters") << "Report: Sales/March"
                                             << "Report_ Sales_March.pdf";
        QTest::newRow("upper-case ending") << "bill.PDF"
                                           << "bill.PDF";
        QTest::newRow("empty") << "  "
                               << "Document.pdf";
        QTest::newRow("control character") << QString("a\tb\x01") << "a_b_.pdf";
        QTest::newRow("all reserved") << "\\*?\"<>|"
                                      << "_______.pdf";
    }
    void downloadFileName() {
        QFETCH(QString, title);
        QFETCH(QString, fileName);
        QCOMPARE(PDFViewerScreen::downloadFileName(title), fileName);
    }
};

VELKORA_TEST(PdfViewerScreenTest)
#include "tst_pdf_viewer_screen.moc"
