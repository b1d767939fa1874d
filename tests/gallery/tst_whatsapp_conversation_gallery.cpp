// Renders an inbox conversation to PNG files under gallery/ beside this test program: every
// bubble kind (forwarded text with a link, template HTML, template buttons, a picture, a
// document, a video, audio, a quick reply), the search mode, and a chosen file above the
// composer; and checks that every keyboard stop has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"
#include "corvane/whatsapp_inbox/detail_answers.h"

#include "corvane/utils/app_theme.h"
#include "corvane/whatsapp_chat/views/whatsapp_chat_detail_screen.h"
#include "corvane/whatsapp_chat/widgets/whatsapp_chat_detail_bubble.h"

#include <QAccessible>
#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;

namespace {

QByteArray everyKind() {
    QImage image(160, 100, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPEG");
    return QByteArray(detailtest::kEveryKind).replace("THUMB", jpeg.toBase64());
}

} // namespace

class WhatsAppConversationGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void everyKindSearchAndFile() {
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        env.answer(QStringLiteral("whatsapp_chat_contact_messages_list"), everyKind());
        app.window.resize(600, 1280);
        app.window.show();
        app.navigator.push(
            [](const platform::nav::RouteSettings& s) -> QWidget* {
                return new corvane::WhatsAppChatDetailScreen(s.arguments);
            },
            QStringLiteral("/whatsappChatDetail"),
            QVariantMap{{QStringLiteral("contact_uid"), QStringLiteral("c-1")},
                        {QStringLiteral("contact_name"), QStringLiteral("Priya Sharma")}});
        auto* screen =
            qobject_cast<corvane::WhatsAppChatDetailScreen*>(app.navigator.currentPage());
        QVERIFY(screen);
        QTRY_COMPARE_WITH_TIMEOUT(screen->shownCase(), QStringLiteral("list"), 5000);
        hometest::spinUntil([] { return false; }, 100);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_conversation"))));

        screen->searchButton()->click();
        QTest::keyClicks(screen->searchEdit(), QStringLiteral("bill"));
        hometest::spinUntil([] { return false; }, 50);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(
            app.window.grab().save(galleryPath(QStringLiteral("whatsapp_conversation_search"))));
        screen->endSearchButton()->click();

        screen->controller()->setSelectedMedia(QStringLiteral("/home/owner/Estimate March.pdf"),
                                               QStringLiteral("document"));
        screen->controller()->messageInput.set(QStringLiteral("Your estimate"));
        hometest::spinUntil([] { return false; }, 50);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_conversation_file"))));
    }
};

VELKORA_TEST(WhatsAppConversationGalleryTest)
#include "tst_whatsapp_conversation_gallery.moc"
