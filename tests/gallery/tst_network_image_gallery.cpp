// Renders network images and upload thumbnails to gallery/network_image_*.png and
// gallery/thumbnail_*.png beside this test program, for people to check the looks.
#include "support/fake_api_server.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/camera_capture_screen.h"
#include "corvane/widget/common_image_thumbnail.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

using corvane::CommonImageThumbnail;
using corvane::CustomNetworkImage;
using gallerytest::galleryPath;
using gallerytest::settle;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

// The picture is drawn in code, so the test needs no image file. Its 160 by 120 has the same 4:3
// shape as the 120 by 90 widgets below: both sides scale by 0.75 and nothing is cropped. In the
// 120 by 120 Contain widget it also becomes 120 by 90, which leaves 30 pixels of height unfilled.
QImage sampleImage() {
    QImage image(160, 120, QImage::Format_ARGB32);
    QPainter p(&image);
    QLinearGradient sky(0, 0, 0, 120);
    sky.setColorAt(0, QColor(0x64, 0xB5, 0xF6));
    sky.setColorAt(1, QColor(0x1E, 0x88, 0xE5));
    // A QImage made from a size starts with undefined pixels. Filling the full rectangle first
    // gives each pixel a value before the shapes go on top.
    p.fillRect(image.rect(), sky);
    p.setBrush(QColor(0x43, 0xA0, 0x47));
    p.setPen(Qt::NoPen);
    // The centre lies 20 pixels below the lower edge. With a vertical radius of 60 the ellipse
    // reaches up to y = 80, so only its top 40 pixels show, as a hill across the full width.
    p.drawEllipse(QPoint(80, 140), 110, 60);
    p.setBrush(QColor(0xFF, 0xEB, 0x3B));
    p.drawEllipse(QPoint(125, 30), 14, 14);
    return image;
}

// Encodes the sample in memory for the fake server to send. The buffer must be open for writing
// before save(), and the format is named because a device has no file suffix to take it from.
QByteArray samplePng() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    sampleImage().save(&buffer, "PNG");
    return bytes;
}

} // namespace

// init() builds a full set of fakes for each slot and cleanup() takes it down in reverse, because
// the later members depend on the earlier ones. The members are declared in the same order, so
// their destructors keep to it as well.
class NetworkImageGalleryTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;
    std::unique_ptr<platform::async::FakeClock> clock;
    // Made from *clock, so the clock has to outlive it; cleanup() resets this one first.
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<FakeApiServer> server;
    // Holds the app's base addresses on the fake server while it exists, so it is made after the
    // server and dropped before it.
    std::unique_ptr<platform::config::AppConfig::ScopedOverride> config;

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() {
        fakes = platform::services::Services::installFakes();
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        server = std::make_unique<FakeApiServer>();
        // The override and the image URLs below are built from the server's address, so there is
        // no point in going on if it does not listen.
        QVERIFY(server->isListening());
        config = std::make_unique<platform::config::AppConfig::ScopedOverride>(server->baseUrl(),
                                                                               server->baseUrl());
        // The image cache is static and shared by all slots. An entry left from earlier could
        // satisfy a widget without a request, and the loading and failed states would then not be
        // reached as planned.
        CustomNetworkImage::clearCache();
    }
    void cleanup() {
        // Pending events are handled while the server, the clock and the configuration still
        // exist; after the resets they could reach objects that are gone.
        settle();
        config.reset();
        server.reset();
        clockScope.reset();
        clock.reset();
        CustomNetworkImage::clearCache();
    }

    void networkImages() {
        // This reply is kept back until releaseHeld(), which pins its widget in the Loading state
        // while the others finish.
        server->setAnswer("/held.png", FakeAnswer::raw(samplePng(), "image/png").heldBack());
        server->setAnswer("/pic.png", FakeAnswer::raw(samplePng(), "image/png"));
        // The 404 with a text body is what drives a widget into the Failed state.
        server->setAnswer("/gone.png", FakeAnswer::raw("gone", "text/plain", 404));
        CustomNetworkImage loading(server->baseUrl() + "/held.png", 120, 90);
        CustomNetworkImage loaded(server->baseUrl() + "/pic.png", 120, 90);
        CustomNetworkImage contain(server->baseUrl() + "/pic.png", 120, 120,
                                   CustomNetworkImage::Fit::Contain);
        CustomNetworkImage failed(server->baseUrl() + "/gone.png", 120, 90);
        CustomNetworkImage small(QString(), 30, 30);
        // Replies come over a real connection, so these waits poll in real time, for up to 5000 ms
        // each, and do not use the fake clock.
        QVERIFY(QTest::qWaitFor([&] { return loaded.state() == CustomNetworkImage::State::Loaded; },
                                5000));
        QVERIFY(QTest::qWaitFor([&] { return failed.state() == CustomNetworkImage::State::Failed; },
                                5000));
        settle();
        // Confirms that the held widget is still waiting after the others have finished, so the
        // "loading" picture cannot show a finished image.
        QCOMPARE(loading.state(), CustomNetworkImage::State::Loading);
        QVERIFY(loading.grab().save(galleryPath(QStringLiteral("network_image_loading"))));
        QVERIFY(loaded.grab().save(galleryPath(QStringLiteral("network_image_loaded"))));
        QVERIFY(contain.grab().save(galleryPath(QStringLiteral("network_image_contain"))));
        QVERIFY(failed.grab().save(galleryPath(QStringLiteral("network_image_failed"))));
        QVERIFY(small.grab().save(galleryPath(QStringLiteral("network_image_failed_small"))));
        // The held reply is let go while the widget and the server are both still alive, so that
        // it does not stay open into cleanup().
        server->releaseHeld();
    }

    void thumbnails() {
        // The folder and its file are deleted when this object goes out of scope. It is declared
        // before the row of thumbnails and so outlives them, and the local file stays readable
        // while they use it.
        QTemporaryDir dir;
        const QString local = dir.filePath(QStringLiteral("picked.png"));
        QVERIFY(sampleImage().save(local));
        server->setAnswer("/stored.png", FakeAnswer::raw(samplePng(), "image/png"));

        // The name becomes the end of the file name: "pdf" is saved as thumbnail_pdf. The order of
        // the cases matters too, because the code below picks thumbnails by index; add new cases
        // at the end.
        struct Case {
            QString name;
            CommonImageThumbnail::Params params;
        };
        // Each call returns fresh parameters, so a case sets only what makes it different and
        // cannot affect another. The callbacks are present but do nothing.
        auto base = [] {
            CommonImageThumbnail::Params p;
            p.label = QStringLiteral("Front photo");
            p.onTap = [] {};
            p.onRemove = [] {};
            return p;
        };
        QList<Case> cases;
        cases.append({QStringLiteral("empty"), base()});
        {
            auto p = base();
            p.hasLocalImage = true;
            p.localFile = local;
            p.hasNewFile = true;
            p.isUnsaved = true;
            cases.append({QStringLiteral("new_image"), p});
        }
        {
            auto p = base();
            p.hasNetworkImage = true;
            p.networkUrl = server->baseUrl() + "/stored.png";
            p.subtitle = QStringLiteral("Saved 12 Mar");
            cases.append({QStringLiteral("stored_image"), p});
        }
        {
            auto p = base();
            p.label = QStringLiteral("Invoice");
            // The PDF look comes from the flag alone; no document is served or stored for it.
            p.isNetworkPdf = true;
            cases.append({QStringLiteral("pdf"), p});
        }
        {
            auto p = base();
            p.hasError = true;
            cases.append({QStringLiteral("error"), p});
        }
        {
            // Disabled is combined with a new local PDF, so the picture shows a filled slot that
            // is disabled and not an empty one.
            auto p = base();
            p.hasLocalPdf = true;
            p.isDisabled = true;
            p.hasNewFile = true;
            cases.append({QStringLiteral("disabled"), p});
        }

        QWidget row;
        auto* layout = new QHBoxLayout(&row);
        layout->setContentsMargins(12, 12, 0, 12);
        layout->setSpacing(0);
        QList<CommonImageThumbnail*> thumbs;
        for (const Case& c : cases) {
            // Adding the thumbnail to the layout makes the row its parent. The row is on the stack
            // and deletes the thumbnails at the end of the slot, so the list holds plain pointers.
            auto* thumb = new CommonImageThumbnail(c.params);
            layout->addWidget(thumb);
            thumbs.append(thumb);
        }
        row.show();
        // The row has to be really on screen, since the focus pictures further down need a window
        // that can take keyboard focus.
        QVERIFY(QTest::qWaitForWindowExposed(&row));
        // Index 2 is the "stored_image" case, the only one with a network address. Its image
        // arrives later than the rest, so it is awaited before any thumbnail is saved.
        auto* stored = thumbs.at(2)->findChild<CustomNetworkImage*>();
        QVERIFY(stored != nullptr);
        QVERIFY(QTest::qWaitFor(
            [stored] { return stored->state() == CustomNetworkImage::State::Loaded; }, 5000));
        settle();
        for (int i = 0; i < cases.size(); ++i)
            QVERIFY(thumbs.at(i)->grab().save(
                galleryPath(QStringLiteral("thumbnail_") + cases.at(i).name)));

        // Index 1 is the "new_image" case. The Tab reason makes the focus count as coming from the
        // keyboard, and slotFocused() is polled because the change need not show at once.
        thumbs.at(1)->slotStop()->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(thumbs.at(1)->slotFocused());
        settle();
        QVERIFY(thumbs.at(1)->grab().save(galleryPath(QStringLiteral("thumbnail_focused"))));
        // A window has one focus widget, so focusing the badge takes the focus from the slot and
        // this picture shows the badge's mark alone.
        thumbs.at(1)->badgeStop()->setFocus(Qt::TabFocusReason);
        settle();
        QVERIFY(thumbs.at(1)->grab().save(galleryPath(QStringLiteral("thumbnail_badge_focused"))));
        // The row is saved last, while the badge of the second thumbnail still has the focus, so
        // that mark is part of this picture.
        QVERIFY(row.grab().save(galleryPath(QStringLiteral("thumbnail_row"))));
    }

    void cameraPage() {
        // The camera answers nothing on this desktop; the page is drawn before it closes.
        corvane::CameraCaptureScreen page(corvane::CustomImageSource::camera);
        // The page is never shown: grab() lays out and paints a hidden widget too, which is why
        // its size is set by hand.
        page.resize(360, 640);
        QVERIFY(page.grab().save(galleryPath(QStringLiteral("camera_capture"))));
    }
};

VELKORA_TEST(NetworkImageGalleryTest)
#include "tst_network_image_gallery.moc"
