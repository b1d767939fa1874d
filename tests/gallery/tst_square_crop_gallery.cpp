// Renders the square cropper to gallery/square_crop_dialog.png beside this test program: a
// photo on black with the frame, its grid of thirds and the bar with Cancel and Done.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/imageshandler/square_crop_dialog.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QLinearGradient>
#include <QMainWindow>
#include <QPainter>
#include <QTest>

using gallerytest::runEvents;

namespace {

// A new QImage has undefined pixels, so the gradient must cover the whole picture first. Later
// shapes paint over earlier ones: the ground fills y 420 to 600, the red body spans 300 to 440,
// and the black circles, from 400 to 470, overlap its lower edge.
QImage samplePhoto() {
    QImage image(900, 600, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 600);
    sky.setColorAt(0, QColor(0x87, 0xb5, 0xe5));
    sky.setColorAt(1, QColor(0xf2, 0xd8, 0xa7));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(0x5a, 0x6b, 0x3a));
    painter.setPen(Qt::NoPen);
    painter.drawRect(0, 420, 900, 180);
    painter.setBrush(QColor(0xb0, 0x30, 0x30));
    painter.drawRoundedRect(300, 300, 300, 140, 30, 30);
    painter.setBrush(Qt::black);
    painter.drawEllipse(340, 400, 70, 70);
    painter.drawEllipse(490, 400, 70, 70);
    return image;
}

} // namespace

class SquareCropGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void cropDialog() {
        // Installed before any widget exists and held to the end of the test, so the fakes outlast
        // the window and the dialog.
        const auto fakes = platform::services::Services::installFakes();
        QMainWindow window;
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(420, 760);
        window.show();
        auto* dialog = new corvane::SquareCropDialog(samplePhoto());
        overlays->showDialog(dialog);
        runEvents();
        // The rectangle is in photo pixels: it reaches x 640, well past the 420 wide window. It
        // spans x 280 to 640 and y 180 to 540, which takes in the whole red shape with its
        // circles. It is set once the dialog has been shown and has run its events.
        dialog->setFrameRect(QRect(280, 180, 360, 360));
        runEvents();
        const QString dir = QCoreApplication::applicationDirPath() + QStringLiteral("/gallery");
        QVERIFY(QDir().mkpath(dir));
        QVERIFY(window.grab().save(dir + QStringLiteral("/square_crop_dialog.png")));
        // The dialog is closed while its host and the fakes still exist, and the events after it
        // let the closing finish before the locals go.
        overlays->closeTop();
        runEvents();
    }
};

VELKORA_TEST(SquareCropGalleryTest)
#include "tst_square_crop_gallery.moc"
