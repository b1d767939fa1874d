// The stand-in's WhatsApp Web gateway, driven by the app's own gateway callers: a garage's link
// waits with a QR image, turns CONNECTED a few seconds (on the Clock) after the QR was fetched,
// lists seeded chats and messages, stores a direct send as an outgoing message, and goes back
// to a fresh QR after logout. The business is known by its gateway user id alone.
#include "signed_in_standin.h"
#include "standin_client.h"

#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"
#include "corvane/whatsapp_chat/models/whatsapp_message_list_entity.h"
#include "corvane/whatsapp_connect/controllers/whatsapp_web_connect_controller.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/scoped_clock.h"
#include "platform/config/app_config.h"
#include "platform/services/fakes/fake_services.h"
#include "platform/services/services.h"
#include "standin/gateway_endpoints.h"
#include "support/run_task.h"
#include "support/test_registry.h"

#include <QImage>
#include <QTest>

#include <algorithm>

using corvane::WhatsappWebConnectController;

namespace {

struct Linking : standintest::SignedInStandin {
    platform::services::FakeServices fakes = platform::services::Services::installFakes();
    // The app's waits and polls run on the stand-in's clock.
    platform::async::ScopedClock clockScope{clock};
    platform::config::AppConfig::ScopedOverride config{
        server.baseUrl(), server.baseUrl() + QStringLiteral("/api/whatsapp")};
    QString uid;

    Linking() {
        signInDemoGarage(QStringLiteral("9876500011"));
        fakes.preferences->setValue(corvane::Constants::kBussinessProfileId, me);
        uid = QStringLiteral("profile_%1").arg(me);
        corvane::DirectWhatsappWebSendHelper::forgetConnections();
    }
    ~Linking() { corvane::DirectWhatsappWebSendHelper::forgetConnections(); }
};

} // namespace

class StandinGatewayTest : public QObject {
    Q_OBJECT
private slots:
    void linksAfterTheQrWasShown() {
        Linking f;
        auto c = std::make_shared<WhatsappWebConnectController>();
        c->initialize();
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.get(), 5000);
        QVERIFY(c->webStatus.get()->isQrReady());
        QVERIFY(c->webStatus.get()->qrCode->startsWith(QStringLiteral("data:image/png;base64,")));
        QVERIFY(c->isPolling());
        // Not yet: a tick before the wait is over still sees the QR.
        f.clock.advance(standin::GatewayEndpoints::kLinkAfterMs - 1);
        QCOMPARE(f.server.gateway().linkState(f.uid), QStringLiteral("QR_READY"));
        f.clock.advance(WhatsappWebConnectController::kPollIntervalMs -
                        standin::GatewayEndpoints::kLinkAfterMs + 1);
        QTRY_VERIFY_WITH_TIMEOUT(c->webStatus.get()->isConnected(), 5000);
        QVERIFY(!c->isPolling());

        // Linked: a card's message goes out through the gateway and is stored.
        QVERIFY(testsupport::runTask(corvane::DirectWhatsappWebSendHelper::sendViaWhatsappWeb(
            QStringLiteral("Your car is ready"), QString::number(f.me),
            QStringLiteral("+91 98765 43210"))));
        const QString chat =
            QStringLiteral("919876543210@") + platform::config::AppConfig::gatewayUserDomain();
        QCOMPARE(f.server.gateway().messageLines(f.uid, chat).last(),
                 QStringLiteral("me: Your car is ready"));

        // Chats and messages of the linked account, newest first.
        int status = 0;
        const QByteArray chats = f.client->get(
            QStringLiteral("/api/whatsapp/chats/%1?page=1&limit=20").arg(f.uid), &status);
        QCOMPARE(status, 200);
        const auto list = corvane::decodeGatewayJson(chats).as_object();
        QCOMPARE(list.at("chats").as_array().size(), size_t(3));
        QCOMPARE(list.at("hasMore").as_bool(), false);
        const QByteArray messages =
            f.client->get(QStringLiteral("/api/whatsapp/messages/%1/%2?page=1&limit=20")
                              .arg(f.uid, QString::fromLatin1(QUrl::toPercentEncoding(chat))),
                          &status);
        QCOMPARE(status, 200);
        const auto page = corvane::decodeGatewayJson(messages).as_object();
        QCOMPARE(page.at("messages").as_array().at(0).at("body").as_string(), "Your car is ready");

        // Logout: a fresh QR is waited for.
        QCoro::Task<bool> loggingOut = c->logout();
        // The status is asked again 500 ms (on the clock) after the gateway's logout answered.
        QVERIFY(QTest::qWaitFor(
            [&] {
                f.clock.advance(100);
                return !c->isLoggingOut.get();
            },
            5000));
        QVERIFY(testsupport::runTask(std::move(loggingOut)));
        QVERIFY(c->webStatus.get()->isQrReady());
        QCOMPARE(f.server.gateway().linkState(f.uid), QStringLiteral("QR_READY"));
        c->close();
    }

    void pairingCodeLinksToo() {
        Linking f;
        QString printed;
        QObject::connect(&f.server, &standin::StandinServer::consoleLine,
                         [&printed](const QString& line) { printed += line; });
        auto c = std::make_shared<WhatsappWebConnectController>();
        c->initialize();
        QTRY_VERIFY_WITH_TIMEOUT(!c->isLoading.get(), 5000);
        c->togglePairingMode();
        c->phoneNumberController->setText(QStringLiteral("98765 43210"));
        testsupport::runTask(c->requestPairingCode());
        QCOMPARE(c->pairingCode.get().size(), 8);
        QVERIFY(printed.contains(c->pairingCode.get()));
        f.clock.advance(standin::GatewayEndpoints::kLinkAfterMs + 1000);
        QTRY_VERIFY_WITH_TIMEOUT(c->webStatus.get()->isConnected(), 5000);
        QCOMPARE(c->pairingCode.get(), QString());
        c->close();
    }

    void refusesWhatItCannotDo() {
        Linking f;
        int status = 0;
        f.client->get(QStringLiteral("/api/whatsapp/chats/%1?page=1&limit=20").arg(f.uid), &status);
        QCOMPARE(status, 400);
        // Not linked: a send is refused, and the direct send falls back.
        QVERIFY(!testsupport::runTask(corvane::DirectWhatsappWebSendHelper::sendViaWhatsappWeb(
            QStringLiteral("hi"), QString::number(f.me), QStringLiteral("9876543210"))));
        f.client->get(QStringLiteral("/api/whatsapp/status/nobody"), &status);
        QCOMPARE(status, 404);
    }

    void conversationHoldsMediaDocumentAndTemplate() {
        Linking f;
        int status = 0;
        (void)f.client->get(QStringLiteral("/api/whatsapp/qr/%1").arg(f.uid), &status);
        QCOMPARE(status, 200);
        f.clock.advance(standin::GatewayEndpoints::kLinkAfterMs);
        QCOMPARE(f.server.gateway().linkState(f.uid), QStringLiteral("CONNECTED"));
        const QString chat =
            QStringLiteral("919876543210@") + platform::config::AppConfig::gatewayUserDomain();
        const QByteArray answer =
            f.client->get(QStringLiteral("/api/whatsapp/messages/%1/%2?page=1&limit=20")
                              .arg(f.uid, QString::fromLatin1(QUrl::toPercentEncoding(chat))),
                          &status);
        QCOMPARE(status, 200);
        const auto page =
            corvane::WhatsAppMessageListEntity::fromJson(corvane::decodeGatewayJson(answer));
        QMap<QString, corvane::WhatsAppMessageData> byType;
        for (const auto& message : page.messages)
            byType.insert(message.type, message);
        QVERIFY(!page.messages.first().formattedTime.isEmpty());
        // The picture is the messaging service's encrypted media: read through the media path of
        // this gateway, plain http, so the app loads it as it is.
        const auto picture = byType.value(QStringLiteral("image"));
        QCOMPARE(picture.text, QStringLiteral("The dent on the left door"));
        QVERIFY(picture.mediaUrl->startsWith(f.server.baseUrl() +
                                             QStringLiteral("/api/whatsapp/media/") + f.uid));
        const QByteArray png =
            f.client->get(picture.mediaUrl->mid(f.server.baseUrl().size()), &status);
        QCOMPARE(status, 200);
        QVERIFY(!QImage::fromData(png).isNull());
        const auto estimate = byType.value(QStringLiteral("document"));
        QCOMPARE(estimate.fileName(), QStringLiteral("Estimate-1021.pdf"));
        QVERIFY(estimate.fromMe);
        QVERIFY(estimate.mediaUrl->contains(QStringLiteral("/api/whatsapp/media/")));
        const auto invoice = std::find_if(page.messages.cbegin(), page.messages.cend(),
                                          [](const auto& m) { return !m.buttons.isEmpty(); });
        QVERIFY(invoice != page.messages.cend());
        QCOMPARE(invoice->buttons.size(), 3);
        QCOMPARE(invoice->buttons.at(1).type, QStringLiteral("call"));
        QVERIFY(invoice->text.startsWith(QStringLiteral("Your invoice INV-1021")));
    }
};

VELKORA_TEST(StandinGatewayTest)
#include "tst_standin_gateway.moc"
