// Renders the image preview to gallery/image_preview_*.png beside this test program: a photo
// with its date badge, a PDF page, the placeholder, and the spinner while a pick is processed.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/imageshandler/image_pipeline.h"
#include "corvane/widget/imagepreview/image_preview_screen.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/pending_result.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QPainter>
#include <QPdfWriter>
#include <QTest>

using corvane::ImagePreviewScreen;
using gallerytest::runEvents;

namespace {

// Writes the picture under a fixed name, so a second call with the same folder replaces the file.
// The returned path is what the preview and the file picker are given.
QString samplePhoto(const QString& folder) {
    QImage image(800, 800, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient wall(0, 0, 0, 800);
    wall.setColorAt(0, QColor(0xd9, 0xe4, 0xf0));
    wall.setColorAt(1, QColor(0x9a, 0xa8, 0xb8));
    // A new QImage has undefined pixels. The gradient covers the whole square, so nothing
    // uninitialised is left around the sign and the door.
    painter.fillRect(image.rect(), wall);
    painter.setBrush(QColor(0x3e, 0x3c, 0x98));
    painter.setPen(Qt::NoPen);
    // The sign is centred: 120 + 560 = 680, which leaves 120 on the right as on the left. The text
    // below uses the same rectangle to sit in its middle.
    painter.drawRect(120, 200, 560, 140);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(56);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(120, 200, 560, 140), Qt::AlignCenter, QStringLiteral("AUTO WORKS"));
    painter.setBrush(QColor(0x55, 0x55, 0x55));
    painter.setPen(Qt::NoPen);
    painter.drawRect(160, 400, 480, 400);
    painter.end();
    const QString path = folder + QStringLiteral("/front.png");
    image.save(path, "PNG");
    return path;
}

QByteArray sampleCertificatePdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and then the writer, in reverse order of
        // declaration. The PDF is completed only then, so returning `bytes` from inside the block
        // would give a truncated document.
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        QFont font = painter.font();
        font.setPointSize(28);
        painter.setFont(font);
        painter.drawText(400, 900, QStringLiteral("GST Registration Certificate"));
        // Units are those of QPdfWriter's default 1200 dots per inch, so the 8000 wide frame is
        // about 6.7 inches. Changing the resolution would change the size of everything placed by
        // these numbers, but not the text, which is set in points.
        painter.drawRect(400, 1300, 8000, 3000);
    }
    return bytes;
}

} // namespace

class ImagePreviewGalleryTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;

    // A QVERIFY that fails here returns from this helper only. The calling test is marked as
    // failed but goes on to its next picture.
    void save(ImagePreviewScreen& screen, const QString& name) {
        screen.resize(420, 760);
        screen.show();
        runEvents(8);
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(screen.grab().save(dir + QStringLiteral("/image_preview_") + name +
                                   QStringLiteral(".png")));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // Fresh fakes for each test, so a pick queued in one can't be taken by another.
    void init() { fakes = platform::services::Services::installFakes(); }

    void pictures() {
        ImagePreviewScreen::Params photo;
        photo.title = QStringLiteral("Workshop Outside");
        photo.canEdit = true;
        photo.imageFile = samplePhoto(fakes.desktopPaths->temporaryDirectory());
        photo.createdAtString = QStringLiteral("12 Mar 2025, 10:42 AM");
        ImagePreviewScreen withBadge(photo);
        save(withBadge, QStringLiteral("image_badge"));

        ImagePreviewScreen::Params pdf;
        pdf.title = QStringLiteral("GST Document");
        pdf.canEdit = true;
        pdf.allowPdf = true;
        // The PDF is handed over as bytes in memory, whereas the photo above is given as a file
        // path, so the two pictures cover both ways of supplying content.
        pdf.webPdfBytes = sampleCertificatePdf();
        pdf.createdAtString = QStringLiteral("02 Jan 2025");
        ImagePreviewScreen pdfScreen(pdf);
        save(pdfScreen, QStringLiteral("pdf"));

        // Neither a file nor bytes are set, which is what brings up the placeholder. No date is
        // given either.
        ImagePreviewScreen::Params empty;
        empty.title = QStringLiteral("PAN Document");
        empty.canEdit = true;
        ImagePreviewScreen placeholder(empty);
        save(placeholder, QStringLiteral("placeholder"));
    }

    void processing() {
        // The crop waits until released, so the spinner stands over the content meanwhile.
        auto release = std::make_shared<platform::async::PendingResult>();
        // The cropper is set on the pipeline class, not on this screen, so it stays in force until
        // the last line of the test clears it.
        corvane::ImagePipeline::setCropper(
            [release](QString) -> QCoro::Task<std::optional<QString>> {
                // The coroutine is suspended here until release->complete() is called. It then
                // returns no path, so the crop ends without a new picture.
                auto waiting = platform::async::PendingResult::wait(release);
                co_await waiting;
                co_return std::nullopt;
            });
        ImagePreviewScreen::Params photo;
        photo.title = QStringLiteral("Workshop Outside");
        photo.canEdit = true;
        photo.imageFile = samplePhoto(fakes.desktopPaths->temporaryDirectory());
        ImagePreviewScreen screen(photo);
        // Must be queued before takeAsset() starts, because the fake picker answers from its
        // queue. The picked file is the photo already on show.
        fakes.filePicker->queueResult({*photo.imageFile});
        // Started without waiting for the result. Waiting here would block for ever, since the
        // crop is released only further down.
        platform::async::fireAndForget(screen.takeAsset(corvane::CustomImageSource::gallery),
                                       &screen);
        runEvents(8);
        QVERIFY(screen.isProcessing());
        save(screen, QStringLiteral("processing"));
        // Completing the result only makes the crop ready to continue. The events run afterwards
        // let the task finish and clear the processing state before it is checked.
        release->complete();
        runEvents(8);
        QVERIFY(!screen.isProcessing());
        corvane::ImagePipeline::setCropper({});
    }
};

VELKORA_TEST(ImagePreviewGalleryTest)
#include "tst_image_preview_gallery.moc"
