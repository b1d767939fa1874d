// Renders a gateway conversation to PNG files under gallery/ beside this test program: every
// bubble kind both ways (text with a link, picture, unavailable picture, video, audio,
// document), a template with its three buttons, and the error panel; and checks that every
// keyboard stop has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/whatsapp_chat/message_answers.h"

#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_chat/views/whatsapp_message_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_message_bubble.h"
#include "platform/state/registry.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTest>

using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;
using testsupport::FakeAnswer;

namespace {

const QString kChat = QStringLiteral("c1@c.example");

QByteArray picturePng() {
    QImage image(480, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor::fromRgb(0x87, 0xB5, 0xE0));
    sky.setColorAt(1, QColor::fromRgb(0x3A, 0x5F, 0x8A));
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor::fromRgb(0xC0, 0x39, 0x2B));
    painter.setPen(Qt::NoPen);
    painter.drawRoundedRect(QRect(80, 170, 320, 110), 40, 40);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// Newest first, as the gateway pages them: one of each kind from the customer and from the
// business.
QByteArray conversation() {
    const QByteArray media = R"("key":{"remoteJid":"c1@c.example"})";
    return R"json({"success":true,"hasMore":false,"totalPages":1,"messages":[)json"
           R"json({"id":"t2","fromMe":true,"status":"delivered","formattedTime":"10:31",)json"
           R"json("message":{"templateMessage":{"hydratedTemplate":{"hydratedContentText":)json"
           R"json("Your invoice INV-1021 of Rs 4,250 is ready.","hydratedButtons":[)json"
           R"json({"urlButton":{"displayText":"View Invoice","url":"https://example.com/i/1021"}},)json"
           R"json({"callButton":{"phoneNumber":"+919876500000"}},{"quickReplyButton":{"id":"ok"}}]}}}},)json"
           R"json({"id":"d2","fromMe":true,"status":"read","formattedTime":"10:30",)json"
           R"json("message":{"documentMessage":{"fileName":"Estimate-1021.pdf","mimetype":)json"
           R"json("application/pdf","caption":"Estimate for the door"}}},)json"
           R"json({"id":"d1","pushName":"Ravi","formattedTime":"10:29","message":{"documentMessage":{}}},)json"
           R"json({"id":"a2","fromMe":true,"status":"pending","formattedTime":"10:28","message":{"audioMessage":{}}},)json"
           R"json({"id":"a1","pushName":"Ravi","formattedTime":"10:27","message":{"audioMessage":{}}},)json"
           R"json({"id":"v2","fromMe":true,"status":"sent","formattedTime":"10:26","message":{"videoMessage":{"caption":"Test drive"}}},)json"
           R"json({"id":"v1","pushName":"Ravi","formattedTime":"10:25","message":{"videoMessage":{}}},)json"
           R"json({"id":"i3","fromMe":true,"status":"failed","formattedTime":"10:24","mediaUrl":"https://127.0.0.1:1/none.jpg","message":{"imageMessage":{}}},)json"
           R"json({"id":"i1",)json" +
           media +
           R"json(,"pushName":"Ravi","formattedTime":"10:23","message":{"imageMessage":{"caption":"The dent"}}},)json"
           R"json({"id":"x2","fromMe":true,"formattedTime":"10:22","text":"Ready by 5 pm. Details: https://example.com/job/1021 <b>not bold</b>"},)json"
           R"json({"id":"x1","pushName":"Ravi Kumar","formattedTime":"10:21","text":"Hello, is my car ready? See www.example.com."})json"
           "]}";
}

} // namespace

class WhatsAppMessagesGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() {
        platform::state::Registry::instance().removeAll();
        corvane::WhatsAppMessagePictures::instance().clear();
        logouttest::drainEvents();
    }

    void bubbles() {
        gatewaytest::Environment env;
        logouttest::AppWindow app;
        env.gateway.setAnswer(messagetest::messagesPath(kChat), FakeAnswer::json(conversation()));
        env.gateway.setAnswer(gatewaytest::gw(QStringLiteral("media/profile_42/c1@c.example/i1")),
                              FakeAnswer::raw(picturePng(), "image/png"));
        app.window.resize(560, 1760);
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppMessageScreen(messagetest::chat(
                    kChat, QStringLiteral("Ravi Kumar"), QStringLiteral("+91 98765 43210")));
            },
            QStringLiteral("/whatsappMessages"));
        auto* screen = qobject_cast<corvane::WhatsAppMessageScreen*>(app.navigator.currentPage());
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("list"), 5000);
        auto& pictures = corvane::WhatsAppMessagePictures::instance();
        QTRY_VERIFY_WITH_TIMEOUT(
            pictures.state(env.gateway.baseUrl() +
                           gatewaytest::gw(QStringLiteral("media/profile_42/c1%40c.example/i1"))) ==
                corvane::WhatsAppMessagePictures::State::Loaded,
            5000);
        QTRY_VERIFY_WITH_TIMEOUT(pictures.state(QStringLiteral("https://127.0.0.1:1/none.jpg")) ==
                                     corvane::WhatsAppMessagePictures::State::Failed,
                                 10000);
        screen->listView()->verticalScrollBar()->setValue(0);
        logouttest::drainEvents();
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_messages_bubbles"))));
    }

    void errorPanel() {
        gatewaytest::Environment env;
        logouttest::AppWindow app;
        env.gateway.setAnswer(messagetest::messagesPath(kChat), FakeAnswer::json("{}", 502));
        app.window.resize(520, 680);
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppMessageScreen(
                    messagetest::chat(kChat, QStringLiteral("priya")));
            },
            QStringLiteral("/whatsappMessages"));
        auto* screen = qobject_cast<corvane::WhatsAppMessageScreen*>(app.navigator.currentPage());
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("serviceError"), 5000);
        logouttest::drainEvents();
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_messages_error"))));
    }
};

VELKORA_TEST(WhatsAppMessagesGalleryTest)
#include "tst_whatsapp_messages_gallery.moc"
