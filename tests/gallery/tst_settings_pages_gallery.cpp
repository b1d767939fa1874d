// Renders "Job Card Setting" and "Notification Settings" to PNG files under gallery/ beside
// this test program: the job card defaults chosen and with the month missing; the
// notifications of a business with one kind muted, of an employee, and after a failed load.
// Every focus stop has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/settings/ui/next_service_reminder_form.h"
#include "corvane/widget/screen/settings/ui/notification_setting_page.h"
#include "support/run_task.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVariantAnimation>

using gallerytest::checkFocusStopsAreNamed;
using gallerytest::galleryDir;

namespace {

// Lets posted work run and puts every switch at the end of its slide, as a user sees it once
// the page has loaded.
void settlePage(QWidget* page) {
    // Handling one event can post another, hence several rounds. Deferred deletions are sent
    // explicitly because processEvents() does not deliver a deleteLater() that was called at the
    // same event loop level.
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    // Moving an animation's current time to its duration applies the end value at once, with no
    // real waiting. It comes after the event rounds because those may still create switches or
    // start their slides.
    for (auto* toggle : page->findChildren<corvane::CustomSwitch*>())
        toggle->animation()->setCurrentTime(toggle->animation()->duration());
}

} // namespace

// Both tests take the same path: register the canned replies, push the page, wait for its
// controller to finish loading, settle, check the names of the focus stops, then save the picture.
// The replies have to be registered before the push, since the page is only waited for after that
// and nothing asks it to load again.
class SettingsPagesGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }

    void jobCardSetting_data() {
        QTest::addColumn<bool>("monthMissing");
        QTest::addColumn<QString>("name");
        QTest::newRow("chosen") << false << "job_card_setting";
        QTest::newRow("month missing") << true << "job_card_setting_month_error";
    }
    void jobCardSetting() {
        QFETCH(bool, monthMissing);
        QFETCH(QString, name);
        // Declared before the window and so destroyed after it, which keeps the environment in
        // place while the window is torn down.
        hometest::ApiEnvironment env;
        env.answer(QStringLiteral("reminder_km_list"),
                   R"({"status":1,"reminder_km":[{"id":1,"name":"1,000 KM"},)"
                   R"({"id":2,"name":"5,000 KM"},{"id":3,"name":"10,000 KM"}]})");
        env.answer(QStringLiteral("reminder_month_list"),
                   R"({"status":1,"reminder_month":[{"id":1,"name":"1 Month"},)"
                   R"({"id":2,"name":"3 Months"},{"id":3,"name":"6 Months"}]})");
        // The kilometres are stored as a value and the month as an id: 5000 corresponds to the
        // entry named "5,000 KM", whose id is 2, while reminder_month_id 2 picks "3 Months". The
        // other reply leaves out the month id altogether.
        env.answer(QStringLiteral("profile_setting_list"),
                   monthMissing
                       ? QByteArray(R"({"status":1,"profile_setting":{"reminder_km":5000}})")
                       : QByteArray(R"({"status":1,"profile_setting":)"
                                    R"({"reminder_km":5000,"reminder_month_id":2}})"));
        hometest::AppWindow window;
        window.navigator.push([](const auto&) { return new corvane::NextServiceReminderForm(); },
                              QStringLiteral("jobCardSetting"));
        window.window.resize(480, 760);
        window.window.show();
        auto* page =
            qobject_cast<corvane::NextServiceReminderForm*>(window.navigator.currentPage());
        QVERIFY(page);
        // The save below judges the loaded settings, so it must not run while they are still on
        // their way.
        hometest::spinUntil([page] { return !page->controller()->isInitializing.get(); });
        // Saving without a month is expected to return false, and the attempt is what brings up
        // the error for the picture. The other row never saves, so its page stays as loaded.
        if (monthMissing)
            QVERIFY(!testsupport::runTask(page->controller()->updateReminderSettings()));
        settlePage(page);
        checkFocusStopsAreNamed(page);
        QVERIFY(page->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }

    // The last row gets the same JSON body as the others, which still says status 1; only the HTTP
    // code 500 makes it a failed load.
    void notificationSettings_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<int>("http");
        QTest::addColumn<QString>("name");
        QTest::newRow("business") << "garage" << 200 << "notification_settings_business";
        QTest::newRow("employee") << "garage_employee" << 200 << "notification_settings_employee";
        QTest::newRow("failed load") << "shop" << 500 << "notification_settings_failed_load";
    }
    void notificationSettings() {
        QFETCH(QString, loginType);
        QFETCH(int, http);
        QFETCH(QString, name);
        hometest::ApiEnvironment env;
        // Being on and being muted are separate values: customer reviews are on (1) but muted (1),
        // job cards are on and not muted, and employee_notification is off. all_mute stays 0, so
        // the one muted kind stands out.
        env.answer(QStringLiteral("notification_setting_list"),
                   R"({"status":1,"notification":{"job_card":1,"customer_review":1,)"
                   R"("employee_notification":0,"business_profile_like":1,"all_mute":0,)"
                   R"("job_card_mute":0,"customer_review_mute":1}})",
                   http);
        hometest::AppWindow window;
        window.navigator.push(
            [loginType](const auto&) { return new corvane::NotificationSettingPage(loginType); },
            QStringLiteral("/notificationSetting"));
        window.window.resize(560, 860);
        window.window.show();
        auto* page =
            qobject_cast<corvane::NotificationSettingPage*>(window.navigator.currentPage());
        QVERIFY(page);
        // The flag has to clear after a failed load as well, since the row with code 500 waits on
        // it too.
        hometest::spinUntil([page] { return !page->controller()->isLoading.get(); });
        settlePage(page);
        checkFocusStopsAreNamed(page);
        QVERIFY(page->grab().save(galleryDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    }
};

VELKORA_TEST(SettingsPagesGalleryTest)
#include "tst_settings_pages_gallery.moc"
