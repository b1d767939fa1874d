// Renders the WhatsApp dashboard to PNG files under gallery/ beside this test program: the
// "Settings" page with a date range chosen and the totals of an answer, and the "Chats" tab;
// and checks that every keyboard stop has a name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/screens/whatsapp/whatsapp_dashboard_screen.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "support/run_task.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>

using gallerytest::checkFocusStopsWithinHaveNames;
using gallerytest::galleryPath;

namespace {

const QByteArray kDashboardReport =
    R"({"status":1,"totoal_templates":8,"totoal_campaign":3,)"
    R"("total":"142","total_charge":"118.36","sent":40,"sent_charge":35.2,)"
    R"("delivered":51,"delivered_charge":"44.88","read":38,)"
    R"("read_charge":"33.44","pending":6,"pending_charge":"4.84",)"
    R"("failed":7,"failed_charge":"0"})";

} // namespace

class WhatsAppDashboardGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void settingsAndChats() {
        hometest::ApiEnvironment env;
        hometest::AppWindow app;
        env.answer(QStringLiteral("whatsapp_dashboard_report"), kDashboardReport);
        app.window.resize(560, 980);
        app.window.show();
        app.navigator.push(
            [](const platform::nav::RouteSettings&) -> QWidget* {
                return new corvane::WhatsAppDashboardScreen();
            },
            QStringLiteral("/whatsappIntegration"));
        auto* screen = qobject_cast<corvane::WhatsAppDashboardScreen*>(app.navigator.currentPage());
        QVERIFY(screen);
        testsupport::runTask(screen->controller()->applyPreset(QStringLiteral("Last 7 Days")));
        QTRY_VERIFY_WITH_TIMEOUT(screen->controller()->report.get().has_value(), 5000);
        QTRY_VERIFY_WITH_TIMEOUT(
            screen->tile(QStringLiteral("Total"))->accessibleName().contains(QStringLiteral("142")),
            5000);
        hometest::spinUntil([] { return false; }, 400);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_dashboard_settings"))));
        screen->setCurrentTab(corvane::WhatsAppDashboardScreen::Chats);
        hometest::spinUntil([] { return false; }, 50);
        checkFocusStopsWithinHaveNames(screen);
        QVERIFY(app.window.grab().save(galleryPath(QStringLiteral("whatsapp_dashboard_chats"))));
    }
};

VELKORA_TEST(WhatsAppDashboardGalleryTest)
#include "tst_whatsapp_dashboard_gallery.moc"
