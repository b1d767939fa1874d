// Renders the "Account Setting" page to gallery/account_setting_*.png beside this test program:
// while the settings load, with GST on and the cheque fields off, and with the GST row focused
// from the keyboard. Every keyboard stop of the page has a name and a role.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/controllers_customer/customer_fixture.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/account/generic/account_setting_page.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/state/registry.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QTest>
#include <QVariantAnimation>

using corvane::AccountSettingController;
using corvane::AccountSettingPage;
using gallerytest::galleryPath;

namespace {

// Each test builds a GalleryPage, which prepares the settings answer, opens the page inside the
// fixture's window and tidies up when it goes out of scope. The answer has to be in place before
// open(), and loaded() has to succeed before a test looks at the finished page. Pictures go
// through save(), which first brings moving parts to a fixed state. The last test takes no picture
// and asks Qt's accessibility layer about the page instead.
const QString kList = QStringLiteral("account_setting_list");
const QByteArray kGstOn =
    R"({"status":1,"account_setting":{"is_gst":"on","is_sub_gst":1,"check_dd_number":0}})";

struct GalleryPage {
    customertest::Environment env;
    AccountSettingPage* page = nullptr;

    GalleryPage() {
        env.app->window.resize(480, 560);
        env.answer(kList, kGstOn);
    }
    // The body runs before env is destroyed, so the page leaves its parent window while that
    // window still exists. The controller sits in a process-wide registry and is removed here so
    // that the next test does not meet its state.
    ~GalleryPage() {
        delete page;
        platform::state::Registry::instance().remove<AccountSettingController>({}, true);
    }
    GalleryPage(const GalleryPage&) = delete;
    GalleryPage& operator=(const GalleryPage&) = delete;

    void open() {
        page = new AccountSettingPage(&env.app->window);
        page->setGeometry(env.app->window.rect());
        page->show();
    }
    bool loaded() {
        return customertest::spinUntil([this] { return !page->showsSpinner(); });
    }
    // A failed QVERIFY in here returns from save() only: the test is marked as failed, but its
    // remaining steps still run.
    void save(const QString& name) {
        // Jumps each animation to its end so that the picture does not depend on timing. An
        // endless animation reports a total duration of -1 and is set to 0 instead; one run of 200
        // ms is set to 200.
        for (auto* animation : page->findChildren<QVariantAnimation*>())
            animation->setCurrentTime(animation->totalDuration() > 0 ? animation->totalDuration()
                                                                     : 0);
        for (auto* spinner : page->findChildren<corvane::ScrollToLoadSpinner*>())
            spinner->setPhase(0.3);
        customertest::settle();
        QVERIFY(env.app->window.grab().save(galleryPath(name)));
    }
};

} // namespace

class AccountGalleryTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void loading() {
        GalleryPage g;
        // The held answer is queued before the page opens, so the request stays pending and the
        // spinner can be pictured. Releasing it and waiting for loaded() ends the request before
        // the page is destroyed.
        g.env.queueHeld(kList, kGstOn);
        g.open();
        QVERIFY(g.env.waitForHeld(kList));
        QVERIFY(g.page->showsSpinner());
        g.save(QStringLiteral("account_setting_loading"));
        QVERIFY(g.env.release(kList));
        QVERIFY(g.loaded());
    }

    void gstOnChequeOff() {
        GalleryPage g;
        g.open();
        QVERIFY(g.loaded());
        g.save(QStringLiteral("account_setting_gst_on"));
    }

    void focusedRow() {
        GalleryPage g;
        g.open();
        QVERIFY(g.loaded());
        // A widget gets keyboard focus only in an active window, and the tab reason marks the
        // focus as coming from the keyboard, not from a click.
        g.env.app->window.activateWindow();
        g.page->gstRow()->setFocus(Qt::TabFocusReason);
        g.save(QStringLiteral("account_setting_focused_row"));
    }

    // Every keyboard stop of the page has a name and a role for assistive tools.
    void keyboardStopsAreNamed() {
        GalleryPage g;
        g.open();
        QVERIFY(g.loaded());
        int checked = 0;
        for (QWidget* widget : g.page->findChildren<QWidget*>()) {
            // Tests the tab bit, so StrongFocus counts and ClickFocus does not. A widget with a
            // focus proxy passes its focus on, so it is no stop of its own.
            if (!(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy() != nullptr ||
                !widget->isVisible())
                continue;
            QAccessibleInterface* info = QAccessible::queryAccessibleInterface(widget);
            QVERIFY(info != nullptr);
            const QString what = QString::fromLatin1(widget->metaObject()->className()) +
                                 QLatin1Char(' ') + widget->objectName();
            QVERIFY2(!info->text(QAccessible::Name).trimmed().isEmpty(), qPrintable(what));
            // Client is the role Qt gives a plain widget by default, so it counts as having no
            // role.
            QVERIFY2(info->role() != QAccessible::NoRole && info->role() != QAccessible::Client,
                     qPrintable(what));
            ++checked;
        }
        // Without a minimum, a page with no keyboard stops would pass because the loop checked
        // nothing.
        QVERIFY(checked >= 2);
    }
};

VELKORA_TEST(AccountGalleryTest)
#include "tst_account_gallery.moc"
