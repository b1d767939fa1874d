// The connection screen offscreen: which page shows, the QR image with and without its
// data-URL prefix (and the broken-image box), the pairing card's field, Enter and the copy.
#include "gateway_fixture.h"

#include "corvane/whatsapp_connect/views/whatsapp_web_connect_screen.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using corvane::WhatsappWebConnectController;
using corvane::WhatsappWebConnectScreen;
using gatewaytest::gw;
using gatewaytest::kPairing;
using gatewaytest::kQr;
using gatewaytest::kStatus;
using testsupport::FakeAnswer;

namespace {

// A real, decodable image as bare base64 without the data-URL prefix; tests that want the prefix
// add it.
QByteArray pngBase64() {
    QImage image(20, 20, QImage::Format_RGB32);
    image.fill(Qt::black);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png.toBase64();
}

// The factory builds a new screen for each push, so no state carries over from one opening to the
// next.
QList<platform::nav::RouteEntry> connectRoute() {
    platform::nav::RouteEntry route;
    route.name = QStringLiteral("/whatsappWebConnect");
    route.page = [](const platform::nav::RouteSettings&) { return new WhatsappWebConnectScreen(); };
    return {route};
}

} // namespace

// Runs the real screen in a window with a navigator and looks its widgets up by object name.
// Renaming one in the view makes findChild return null here.
class ConnectScreenTest : public QObject {
    Q_OBJECT
    std::unique_ptr<gatewaytest::Environment> env;
    std::unique_ptr<logouttest::AppWindow> app;

    // The screen asks for the status when it opens, so the gateway answers have to be set first.
    // Returns null if the route shows another page or loading takes over five seconds; the QVERIFY
    // macros cannot be used here, as they return without a value.
    WhatsappWebConnectScreen* open() {
        app->navigator.pushNamed(QStringLiteral("/whatsappWebConnect"));
        auto* screen = qobject_cast<WhatsappWebConnectScreen*>(app->navigator.currentPage());
        if (!screen)
            return nullptr;
        if (!QTest::qWaitFor([screen] { return !screen->controller()->isLoading.get(); }, 5000))
            return nullptr;
        // Lets the widgets catch up with the loaded state before the caller searches for them.
        logouttest::drainEvents();
        return screen;
    }

private slots:
    void init() {
        env = std::make_unique<gatewaytest::Environment>();
        app = std::make_unique<logouttest::AppWindow>(connectRoute());
    }
    // The window goes first: its screen and controller still use the clock and the service fakes
    // that the environment owns.
    void cleanup() {
        app.reset();
        env.reset();
    }

    void qrImage_data() {
        QTest::addColumn<QByteArray>("qr");
        QTest::addColumn<bool>("shown");
        QTest::newRow("with prefix") << "data:image/png;base64," + pngBase64() << true;
        QTest::newRow("without prefix") << pngBase64() << true;
        // Broken at the decoding step, while the next row decodes but yields no picture. Both have
        // to end in the same box.
        QTest::newRow("not base64") << QByteArray("%%%not-base64%%%") << false;
        QTest::newRow("base64 of no image") << QByteArray("aGVsbG8=") << false;
    }
    void qrImage() {
        QFETCH(QByteArray, qr);
        QFETCH(bool, shown);
        env->gateway.setAnswer(kStatus,
                               FakeAnswer::json(R"({"status":1,"connection_status":"QR_READY"})"));
        // The first literal ends with the quote that opens the value and the last begins with the
        // one that closes it. The row values hold no quotes or backslashes, so they need no
        // escaping.
        env->gateway.setAnswer(kQr, FakeAnswer::json(R"({"qrCode":")" + qr + R"("})"));
        WhatsappWebConnectScreen* screen = open();
        QVERIFY(screen);
        // Exactly one of the two widgets may exist, so both are checked.
        QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("whatsappQrImage")) != nullptr, shown);
        QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("whatsappQrBroken")) != nullptr,
                 !shown);
        // "Refresh QR" works whatever the image: it asks again.
        auto* refresh = screen->findChild<QPushButton*>(QStringLiteral("whatsappRefreshQr"));
        QVERIFY(refresh);
        refresh->click();
        // The first request came from opening the screen, the second from the click.
        QVERIFY(env->gateway.waitForRequestsTo(kStatus, 2));
    }

    void pages() {
        // With no status ever read, the error page is what the screen has to show.
        env->gateway.setAnswer(kStatus, FakeAnswer::raw("down", "text/plain"));
        WhatsappWebConnectScreen* screen = open();
        QVERIFY(screen);
        auto* error = screen->findChild<QLabel*>(QStringLiteral("whatsappConnectErrorText"));
        QVERIFY(error);
        QCOMPARE(error->text(), QStringLiteral("An error occurred while fetching status."));
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"INITIALIZING"})"));
        screen->findChild<QPushButton*>(QStringLiteral("whatsappConnectTryAgain"))->click();
        QTRY_VERIFY_WITH_TIMEOUT(
            screen->findChild<QWidget*>(QStringLiteral("whatsappInitializing")), 5000);
        // A failure while a status is shown leaves the status card.
        env->gateway.setAnswer(kStatus, FakeAnswer::json("{}", 500));
        // Calls the controller directly and runs to the end, so the failure has been taken in when
        // the card is looked for.
        testsupport::runTask(screen->controller()->fetchStatus());
        QVERIFY(screen->findChild<QWidget*>(QStringLiteral("whatsappInitializing")));
    }

    void pairingCard() {
        env->gateway.setAnswer(kStatus,
                               FakeAnswer::json(R"({"status":1,"connection_status":"QR_READY"})"));
        env->gateway.setAnswer(kQr, FakeAnswer::json(R"({"qrCode":")" + pngBase64() + R"("})"));
        env->gateway.setAnswer(kPairing, FakeAnswer::json(R"({"success":true,"code":"ABCD1234"})"));
        WhatsappWebConnectScreen* screen = open();
        QVERIFY(screen);
        screen->findChild<QPushButton*>(QStringLiteral("whatsappUsePairing"))->click();
        logouttest::drainEvents();
        auto* title =
            screen->findChild<QLabel*>(QStringLiteral("whatsappConnectInstructionsTitle"));
        QCOMPARE(title->text(), QStringLiteral("Link with phone number"));
        auto* field = screen->findChild<QLineEdit*>(QStringLiteral("whatsappPairingPhone"));
        QVERIFY(field);
        field->setFocus();
        // The field filters while typing: the letters a and b are dropped, the plus and the spaces
        // stay.
        QTest::keyClicks(field, QStringLiteral("+91 98a765b 43210"));
        QCOMPARE(field->text(), QStringLiteral("+91 98765 43210"));
        // Enter in the field has to send the request just as the button would.
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(env->gateway.waitForRequestsTo(kPairing, 1));
        // The number is stripped for sending only; the field keeps its spaces for the reader.
        QCOMPARE(env->gateway.requestsTo(kPairing)[0].json().at("phoneNumber").as_string(),
                 "919876543210");
        auto* code = screen->findChild<QLabel*>(QStringLiteral("whatsappPairingCode"));
        // The label was found before the answer was known to be in, so the code has to appear in
        // that same label and not in a newly built one.
        QTRY_COMPARE_WITH_TIMEOUT(code->text(), QStringLiteral("ABCD 1234"), 5000);
        screen->findChild<QPushButton*>(QStringLiteral("whatsappCopyCode"))->click();
        // The copy holds the code as displayed, with the space.
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("ABCD 1234"));
        QCOMPARE(app->toastText(), QStringLiteral("Copied: Pairing code copied"));
        screen->findChild<QPushButton*>(QStringLiteral("whatsappUseQr"))->click();
        logouttest::drainEvents();
        // The image from the first load is there again after the switch back, without a press on
        // refresh.
        QVERIFY(screen->findChild<QWidget*>(QStringLiteral("whatsappQrImage")));
    }

    void spacedCode() {
        QCOMPARE(WhatsappWebConnectScreen::spacedPairingCode(QStringLiteral("ABCD1234")),
                 QStringLiteral("ABCD 1234"));
        // The split is at half the length, rounded down: 5 / 2 = 2 gives "AB" and "CDE", and 8
        // gives four and four. For a single character the first half would be empty, so it stays
        // without a space.
        QCOMPARE(WhatsappWebConnectScreen::spacedPairingCode(QStringLiteral("ABCDE")),
                 QStringLiteral("AB CDE"));
        QCOMPARE(WhatsappWebConnectScreen::spacedPairingCode(QStringLiteral("A")),
                 QStringLiteral("A"));
    }

    void leavingTheRouteStopsThePoll() {
        env->gateway.setAnswer(kStatus, FakeAnswer::json(R"({"status":"INITIALIZING"})"));
        // Puts a page beneath the connection screen, so that back() has somewhere to go.
        app->navigator.pushNamed(QStringLiteral("/garage"));
        WhatsappWebConnectScreen* screen = open();
        QVERIFY(screen);
        // This shared pointer keeps the controller alive after the registry lets go of it, so its
        // poll can still be checked once the screen is gone.
        const std::shared_ptr<WhatsappWebConnectController> held =
            platform::state::Registry::instance().find<WhatsappWebConnectController>();
        QVERIFY(held->isPolling());
        Q_UNUSED(screen);
        app->navigator.back();
        logouttest::drainEvents();
        QVERIFY(!held->isPolling());
        // Leaving also removes the registration, so a later visit does not find the closed
        // controller.
        QVERIFY(
            !platform::state::Registry::instance().isRegistered<WhatsappWebConnectController>());
    }
};

VELKORA_TEST(ConnectScreenTest)
#include "tst_connect_screen.moc"
