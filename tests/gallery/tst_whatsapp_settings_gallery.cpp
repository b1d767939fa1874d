// Renders "WhatsApp Settings" to PNG files under gallery/ beside this test program: every
// section open with the status section's error banner, a template's preview dialog, and the
// page after a failed load. Every focus stop has a name and a role for assistive tools.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/whatsapp_settings/whatsapp_setting_answers.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/form_validation_ux.h"
#include "corvane/widget/custom_switch.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QScrollArea>
#include <QTest>
#include <QVariantAnimation>

using corvane::WhatsAppSettingPage;
using gallerytest::galleryPath;
using platform::json::JsonObject;

namespace {

void checkSettingsFocusStopsAreNamed(QWidget* page) {
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
            !widget->isVisibleTo(page))
            continue;
        QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(info != nullptr, widget->metaObject()->className());
        const QString what =
            QStringLiteral("%1 \"%2\"")
                .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName());
        QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(),
                 qPrintable(QStringLiteral("no name: ") + what));
        QVERIFY2(info->role() != QAccessible::NoRole,
                 qPrintable(QStringLiteral("no role: ") + what));
    }
}

void settleWhatsAppPage(QWidget* page) {
    hometest::spinUntil([] { return false; }, 60);
    for (auto* toggle : page->findChildren<corvane::CustomSwitch*>())
        toggle->animation()->setCurrentTime(toggle->animation()->duration());
}

// Every section on; statuses offered with none chosen, so a submit marks the section.
JsonObject everythingOn() {
    JsonObject s = wsettest::settings();
    s["whatsapp_status_type"] = "all";
    s["whatsapp_selected_statuses"] = wsettest::selection({{"Created", false},
                                                           {"In Process", false},
                                                           {"Ready", false},
                                                           {"Estimate Given", false},
                                                           {"In Testing", false},
                                                           {"Awaiting Customer Pickup", false},
                                                           {"Waiting for parts", false}});
    for (const char* key :
         {"appointment", "puc_reminder", "inquiry_received", "order", "order_after_dispatch"})
        s[key] = 1;
    s["puc_reminder_days"] = wsettest::selection({{"Before 15 Days", true},
                                                  {"Before 7 Days", false},
                                                  {"Same Day", true},
                                                  {"After 3 Days", false}});
    s["puc_repeat_reminder_every_day"] = 15;
    s["insurance_reminder_days"] =
        wsettest::selection({{"Before 30 Days", true}, {"Same Day", true}, {"After 7 Days", true}});
    return s;
}

} // namespace

class WhatsAppSettingsGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::FormValidationUX::submitAttempted().set(false); }

    void everySectionOpenWithTheStatusError() {
        wsettest::Fixture f(wsettest::answer(everythingOn()));
        f.window.window.resize(600, 900);
        WhatsAppSettingPage* page = f.open();
        QVERIFY(page);
        corvane::FormValidationUX::submitAttempted().set(true);
        settleWhatsAppPage(page);
        QVERIFY(page->statusErrorBanner()->isVisible());
        checkSettingsFocusStopsAreNamed(page);
        QVERIFY(page->grab().save(galleryPath(QStringLiteral("whatsapp_settings_top"))));
        // The whole column, every open section below the first screen included.
        QWidget* column = qobject_cast<QScrollArea*>(page->sectionsView())->widget();
        QVERIFY(column->grab().save(galleryPath(QStringLiteral("whatsapp_settings_all_open"))));
    }

    void previewDialog() {
        wsettest::Fixture f;
        f.window.window.resize(600, 800);
        WhatsAppSettingPage* page = f.open();
        QVERIFY(page);
        settleWhatsAppPage(page);
        QTest::mouseClick(page->previewChip(WhatsAppSettingPage::PucReminder), Qt::LeftButton);
        QVERIFY(hometest::spinUntil([&f] { return f.top() != nullptr; }));
        settleWhatsAppPage(page);
        checkSettingsFocusStopsAreNamed(f.top());
        QVERIFY(f.window.window.grab().save(
            galleryPath(QStringLiteral("whatsapp_settings_preview_dialog"))));
    }

    void failedLoad() {
        wsettest::Fixture f;
        f.env.answer(wsettest::kList, wsettest::answer(), 500);
        f.window.window.resize(600, 800);
        WhatsAppSettingPage* page = f.open();
        QVERIFY(page);
        settleWhatsAppPage(page);
        QVERIFY(page->loadFailedLine()->isVisible());
        checkSettingsFocusStopsAreNamed(page);
        QVERIFY(page->grab().save(galleryPath(QStringLiteral("whatsapp_settings_failed_load"))));
    }
};

VELKORA_TEST(WhatsAppSettingsGalleryTest)
#include "tst_whatsapp_settings_gallery.moc"
