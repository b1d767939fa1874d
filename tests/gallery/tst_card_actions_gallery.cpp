// Renders the card actions' pictures to gallery/card_actions_*.png beside this test program,
// for people to check the looks: the WhatsApp app choice, the payment QR card with logo and
// amount, without either, and the placeholder image.
#include "support/fake_api_server.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/whatsapp_business_dialog.h"
#include "platform/config/app_config.h"
#include "platform/nav/navigator.h"
#include "platform/nav/navigator_host.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "platform/ui/overlay_host.h"

#include <QApplication>
#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QMainWindow>
#include <QTest>

using corvane::CardActionHelper;
using testsupport::FakeAnswer;
using testsupport::FakeApiServer;

namespace {

// Each test function builds a scene or asks CardActionHelper for a finished card, then writes the
// result to a PNG whose path comes from this helper. The chooser is grabbed from a live window,
// while the QR cards arrive as bytes from a task that runTask carries to its end. Those bytes are
// decoded again before they are saved, so a missing or unreadable card fails the test. No pixels
// are compared: a pass means that the pictures were made and written, and their looks are left to
// a person.
QString cardActionsPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("card_actions_") + name);
}

// The square covers x 40 to 79 and y 20 to 59, which is 40 by 40 pixels in the middle of a 120 by
// 80 picture. A logo stretched on the card would show the square as an oblong.
QByteArray logoPng() {
    QImage logo(120, 80, QImage::Format_ARGB32);
    logo.fill(QColor(0x3E, 0x3C, 0x98));
    for (int y = 20; y < 60; ++y)
        for (int x = 40; x < 80; ++x)
            logo.setPixelColor(x, y, QColor(0xFF, 0xC1, 0x07));
    QByteArray bytes;
    // The buffer writes into bytes through a pointer, so bytes is declared first and outlives it.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    return bytes;
}

// The optional is tested before it is dereferenced. Bytes that are not a PNG decode to a null
// image, whose save returns false, so the caller's one check covers no result, a bad result and a
// failed write.
bool saveBytes(const std::optional<QByteArray>& bytes, const QString& name) {
    return bytes && QImage::fromData(*bytes, "PNG").save(cardActionsPath(name));
}

} // namespace

class CardActionsGalleryTest : public QObject {
    Q_OBJECT
private:
    platform::services::FakeServices fakes;

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void init() { fakes = platform::services::Services::installFakes(); }

    void whatsAppChoice() {
        QMainWindow window;
        platform::nav::Navigator navigator;
        navigator.makeCurrent();
        window.setCentralWidget(navigator.host());
        auto* overlays = platform::ui::OverlayHost::install(&window);
        window.resize(480, 640);
        window.show();
        overlays->showDialog(new corvane::WhatsAppBusinessDialog(
            {QStringLiteral("whatsapp"), QStringLiteral("com.whatsapp.w4b")}));
        // Handling one event can post others, such as layout and paint requests, so several passes
        // run before the grab.
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        QVERIFY(window.grab().save(cardActionsPath(QStringLiteral("whatsapp_choice"))));
        overlays->closeTop();
        // setCentralWidget made the window the owner of the navigator's host widget. Taking it
        // back ends that ownership, so the window does not delete the host when it is destroyed.
        window.takeCentralWidget();
    }

    void qrCards() {
        FakeApiServer server;
        QVERIFY(server.isListening());
        // The override lasts as long as this object, so it has to stay in scope until the last
        // card has been made.
        platform::config::AppConfig::ScopedOverride config(server.baseUrl(), server.baseUrl());
        server.setAnswer("/logo.png", FakeAnswer::raw(logoPng(), "image/png"));
        const QString pay = QStringLiteral("upi://pay?pa=ravimotors@okbank&pn=Ravi%20Motors");

        // The logo is given as an address, so the answer for /logo.png has to be set on the server
        // before this task runs.
        auto full = CardActionHelper::generateQrCodeImage(
            pay, QStringLiteral("Ravi Motors"), 1500.0, QStringLiteral("Pune, Maharashtra, India"),
            server.baseUrl() + QStringLiteral("/logo.png"), QStringLiteral("Garage - Car Repair"));
        QVERIFY(saveBytes(testsupport::runTask(std::move(full)),
                          QStringLiteral("qr_card_logo_amount")));

        auto plain = CardActionHelper::generateQrCodeImage(
            pay, QStringLiteral("Ravi Motors"), std::nullopt, QStringLiteral("Pune, India"),
            std::nullopt, QStringLiteral("Garage - Car Repair"));
        QVERIFY(saveBytes(testsupport::runTask(std::move(plain)), QStringLiteral("qr_card_plain")));

        // Only the amount is given here, so the card has to be laid out without name, place, logo
        // or category.
        auto bare = CardActionHelper::generateQrCodeImage(pay, std::nullopt, 250.0, std::nullopt,
                                                          std::nullopt, std::nullopt);
        QVERIFY(
            saveBytes(testsupport::runTask(std::move(bare)), QStringLiteral("qr_card_no_details")));

        // A card that cannot be drawn (its code's text too long) gives the placeholder.
        auto fallback = CardActionHelper::generateQrCodeImage(
            QString(5000, QLatin1Char('x')), QStringLiteral("Ravi Motors"), 1500.0, std::nullopt,
            std::nullopt, std::nullopt);
        // The placeholder is checked like a card: it must come back as PNG bytes, and an empty
        // optional would fail. The 5000 characters are beyond the 2953 bytes that the largest QR
        // code can hold.
        QVERIFY(
            saveBytes(testsupport::runTask(std::move(fallback)), QStringLiteral("qr_fallback")));
    }
};

VELKORA_TEST(CardActionsGalleryTest)
#include "tst_card_actions_gallery.moc"
