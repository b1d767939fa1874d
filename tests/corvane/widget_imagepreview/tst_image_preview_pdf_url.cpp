// A PDF at a URL is fetched in the preview with the bearer token only when its host is the
// API host; the fetched pages show.
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "corvane/core/constants.h"
#include "corvane/core/session.h"
#include "corvane/middleware/auth_middleware.h"
#include "corvane/widget/imagepreview/image_preview_screen.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfDocument>
#include <QPdfView>
#include <QPdfWriter>
#include <QTest>

using corvane::ImagePreviewScreen;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

// The same value goes into the fake secure store and into the expected header.
const QString kToken = QStringLiteral("preview-token");

// The inner block matters: the painter and then the writer are destroyed at its end, which
// completes the PDF. Bytes returned before that would lack the end of the document.
QByteArray onePagePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.drawText(400, 800, QStringLiteral("PAN card"));
    }
    return bytes;
}

} // namespace

class ImagePreviewPdfUrlTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;

private slots:
    // The fakes go in first, because the token and the login flag are written to them. The
    // remembered token and login reader are dropped afterwards, so the next read comes from these
    // fakes.
    void init() {
        fakes = platform::services::Services::installFakes();
        fakes.secureStore->setEntry(corvane::Constants::kAccessToken, kToken);
        fakes.preferences->setBool(corvane::Constants::kIsLoggedIn, true);
        corvane::Session::forgetAccessToken();
        corvane::AuthMiddleware::resetLoggedInReader();
    }
    // The session's token outlives this test object, so it is forgotten here and cannot reach a
    // later test.
    void cleanup() { corvane::Session::forgetAccessToken(); }

    void tokenOnlyToTheApiHost() {
        FakeApiServer api;
        FakeApiServer other;
        QVERIFY(api.isListening() && other.isListening());
        // Only the first server counts as the API host. Both serve the same bytes under the same
        // path, so the server address is the sole difference between the two previews.
        platform::config::AppConfig::ScopedOverride config(api.baseUrl(), api.baseUrl());
        api.setAnswer("/docs/pan.pdf", FakeAnswer::raw(onePagePdf(), "application/pdf"));
        other.setAnswer("/docs/pan.pdf", FakeAnswer::raw(onePagePdf(), "application/pdf"));

        ImagePreviewScreen::Params params;
        params.imageUrl = api.baseUrl() + QStringLiteral("/docs/pan.pdf");
        ImagePreviewScreen onApi(params);
        QVERIFY(api.waitForRequestsTo(QStringLiteral("/docs/pan.pdf"), 1));
        QCOMPARE(api.lastRequest().header("authorization"),
                 QByteArray("Bearer ") + kToken.toUtf8());
        auto* view = onApi.findChild<QPdfView*>(QStringLiteral("imagePreviewPdf"));
        QVERIFY(view != nullptr);
        // The request has been seen by now, but the document loads later, so the page count is
        // polled until it is 1.
        QTRY_COMPARE(view->document()->pageCount(), 1);

        params.imageUrl = other.baseUrl() + QStringLiteral("/docs/pan.pdf");
        ImagePreviewScreen elsewhere(params);
        QVERIFY(other.waitForRequestsTo(QStringLiteral("/docs/pan.pdf"), 1));
        // The request itself must arrive, just without the header: a foreign host still serves the
        // PDF.
        QVERIFY(other.lastRequest().header("authorization").isEmpty());
    }
};

VELKORA_TEST(ImagePreviewPdfUrlTest)
#include "tst_image_preview_pdf_url.moc"
