// Renders the WhatsApp Connect screen to PNG files under gallery/ beside this test program: the
// QR page, the pairing page with a code, the gateway initializing, and the error view; and
// checks that every keyboard stop of those pages has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_connect/gateway_fixture.h"
#include "corvane/whatsapp_connect/views/whatsapp_web_connect_screen.h"
#include "corvane/widget/text_editing_controller.h"
#include "support/run_task.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QPainter>
#include <QTest>

using corvane::WhatsappWebConnectScreen;
using gallerytest::galleryDir;
using gatewaytest::gw;
using testsupport::FakeAnswer;

namespace {

// A QR-like picture: a grid of squares.
QByteArray qrPicture() {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            if ((x * 7 + y * 13 + x * y) % 3 == 0)
                painter.fillRect(x * 8, y * 8, 8, 8, Qt::black);
    painter.end();
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return "data:image/png;base64," + png.toBase64();
}

struct ConnectGallery {
    gatewaytest::Environment env;
    std::unique_ptr<logouttest::AppWindow> app;
    WhatsappWebConnectScreen* screen = nullptr;

    bool open(const FakeAnswer& status) {
        env.gateway.setAnswer(gw(QStringLiteral("status/profile_42")), status);
        env.gateway.setAnswer(gw(QStringLiteral("qr/profile_42")),
                              FakeAnswer::json(R"({"qrCode":")" + qrPicture() + R"("})"));
        env.gateway.setAnswer(gw(QStringLiteral("pairing-code")),
                              FakeAnswer::json(R"({"success":true,"code":"K7QM2XPA"})"));
        platform::nav::RouteEntry route;
        route.name = QStringLiteral("/whatsappWebConnect");
        route.page = [](const platform::nav::RouteSettings&) {
            return new WhatsappWebConnectScreen();
        };
        app = std::make_unique<logouttest::AppWindow>(QList<platform::nav::RouteEntry>{route});
        app->window.resize(520, 1100);
        app->navigator.pushNamed(QStringLiteral("/whatsappWebConnect"));
        screen = qobject_cast<WhatsappWebConnectScreen*>(app->navigator.currentPage());
        const bool loaded =
            screen &&
            QTest::qWaitFor([this] { return !screen->controller()->isLoading.get(); }, 5000);
        logouttest::drainEvents();
        return loaded;
    }
    void save(const QString& name) {
        logouttest::drainEvents();
        QVERIFY(app->window.grab().save(galleryDir() + QLatin1Char('/') + name +
                                        QStringLiteral(".png")));
    }
    void checkNamedStops() {
        for (QWidget* widget : screen->findChildren<QWidget*>()) {
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
                !widget->isVisible())
                continue;
            QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(info != nullptr);
            const QString what = QString::fromLatin1(widget->metaObject()->className()) +
                                 QLatin1Char(' ') + widget->objectName();
            QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
        }
    }
};

} // namespace

class WhatsappConnectGalleryTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void qrPage() {
        ConnectGallery g;
        QVERIFY(g.open(FakeAnswer::json(R"({"status":1,"connection_status":"QR_READY"})")));
        QVERIFY(g.screen->findChild<QWidget*>(QStringLiteral("whatsappQrImage")));
        g.save(QStringLiteral("whatsapp_connect_qr"));
        g.checkNamedStops();
    }

    void pairingPageWithCode() {
        ConnectGallery g;
        QVERIFY(g.open(FakeAnswer::json(R"({"status":1,"connection_status":"QR_READY"})")));
        g.screen->controller()->togglePairingMode();
        g.screen->controller()->phoneNumberController->setText(QStringLiteral("+91 98765 43210"));
        testsupport::runTask(g.screen->controller()->requestPairingCode());
        QCOMPARE(g.screen->controller()->pairingCode.get(), QStringLiteral("K7QM2XPA"));
        g.save(QStringLiteral("whatsapp_connect_pairing_code"));
        g.checkNamedStops();
        g.screen->controller()->stopPolling();
    }

    void initializing() {
        ConnectGallery g;
        QVERIFY(g.open(FakeAnswer::json(R"({"status":"INITIALIZING"})")));
        g.save(QStringLiteral("whatsapp_connect_initializing"));
        g.screen->controller()->stopPolling();
    }

    void errorView() {
        ConnectGallery g;
        QVERIFY(g.open(FakeAnswer::raw("gateway down", "text/plain")));
        QVERIFY(g.screen->findChild<QWidget*>(QStringLiteral("whatsappConnectError")));
        g.save(QStringLiteral("whatsapp_connect_error"));
        g.checkNamedStops();
    }
};

VELKORA_TEST(WhatsappConnectGalleryTest)
#include "tst_whatsapp_connect_gallery.moc"
