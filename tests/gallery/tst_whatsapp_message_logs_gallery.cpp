// Renders the "Message Logs" page to PNG files under gallery/ beside this test program: the
// list of every chip kind, its filter sheet and its empty state; and checks that every
// keyboard stop has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/message_logs/whatsapp_message_log_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/generic_filter_sheet.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;

namespace {

const QByteArray kLogs = R"({"success":1,"data":{"data":{"messageLogs":[)"
                         R"({"send_number":"919876543210","type":"outgoing","status":"delivered",)"
                         R"("template_name":"bill_ready","date_time":"07-03-2025 10:30 pm",)"
                         R"("__data":{"template_proforma":{"category":"UTILITY"}}},)"
                         R"({"send_number":"919123456780","type":"incoming","status":"read",)"
                         R"("template_name":"service_reminder","date_time":"06-03-2025 09:12 am"},)"
                         R"({"send_number":"918888777766","type":"outgoing","status":"failed",)"
                         R"("template_name":"offer_diwali","date_time":"05-03-2025 06:45 pm"},)"
                         R"({"send_number":"917777666655","type":"outgoing","status":"sent",)"
                         R"("template_name":"offer_diwali","date_time":"05-03-2025"},)"
                         R"({"status":null}]}}})";

} // namespace

class WhatsAppMessageLogsGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void listSheetAndEmpty() {
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        corvane::AppDialogHelper::resetLock();
        env.answer(QStringLiteral("whatsapp_message_log_list"), kLogs);
        env.answer(QStringLiteral("whatsapp_template_list"),
                   R"({"status":1,"data":[{"id":1,"template_name":"bill_ready"}]})");
        app.window.resize(560, 980);
        app.window.show();
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppMessageLogScreen();
            },
            QStringLiteral("/whatsappMessageLogs"));
        auto* screen =
            qobject_cast<corvane::WhatsAppMessageLogScreen*>(app.navigator.currentPage());
        QVERIFY(screen);
        QTRY_VERIFY(screen->controller()->logs.size() == 5 &&
                    !screen->controller()->isLoading.get());
        // The stand-in answers every later page empty: paging ends.
        env.answer(QStringLiteral("whatsapp_message_log_list"),
                   R"({"success":1,"data":{"data":{"messageLogs":[]}}})");
        hometest::spinUntil([] { return false; }, 300);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_message_logs_list"))));

        QTest::mouseClick(screen->filterButton(), Qt::LeftButton);
        QTRY_VERIFY(qobject_cast<corvane::GenericFilterSheet*>(app.overlays->topModalContent()));
        hometest::spinUntil([] { return false; }, 400);
        checkFocusStopsWithinHaveNames(app.overlays->topModalContent());
        QVERIFY(app.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_message_logs_filter_sheet"))));
        auto* sheet = qobject_cast<corvane::GenericFilterSheet*>(app.overlays->topModalContent());
        sheet->closeSheet();
        QTRY_VERIFY(!app.overlays->topModalContent());

        screen->controller()->logs.clear();
        hometest::spinUntil([] { return false; }, 200);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_message_logs_empty"))));
    }
};

VELKORA_TEST(WhatsAppMessageLogsGalleryTest)
#include "tst_whatsapp_message_logs_gallery.moc"
