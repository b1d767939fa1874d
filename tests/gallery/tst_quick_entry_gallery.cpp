// Renders the quick entry screens to gallery/quick_entry_*.png beside this test program: the
// list with a payment, a receipt and an entry of another kind, its "Filter Entries" sheet, and
// the one-line form to add an entry and to edit one. Every shown control has an accessible name.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "quick_entry_gallery_answers.h"

#include "corvane/controllers_home/home_test_support.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/screen/account/controllers/quick_entry/quick_entry_controller.h"
#include "corvane/widget/screen/account/ui/quick_entry_list_screen.h"
#include "corvane/widget/screen/account/ui/quick_entry_mobile_form.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QTest>

using namespace corvane;
using gallerytest::unnamedControls;

namespace {

// Opens the quick entry list in a test window, with canned answers for its requests, and saves
// pictures of the list, its filter sheet and its form. init() builds the environment and the
// window and registers the answers; open() then pushes the screen and returns it once its entries
// are in. Each test brings up what it wants to show and calls save(), which refuses a window with
// an unnamed control. Time moves through the environment's clock, which settle() advances by hand.
QString quickEntryPath(const QString& name) {
    return gallerytest::galleryPath(QStringLiteral("quick_entry_") + name);
}

} // namespace

class QuickEntryGalleryTest : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<hometest::ApiEnvironment> env;
    std::unique_ptr<hometest::AppWindow> app;

    // Takes turns between running pending events and moving the clock by 100, eight times, 800 in
    // all. Work started by an event in one round can thus come due in a later one.
    void settle() {
        for (int i = 0; i < 8; ++i) {
            QCoreApplication::processEvents();
            env->clock.advance(100);
        }
    }
    // Returns false instead of checking by itself, so the caller's QVERIFY ends the test at that
    // place; the warning lists the controls without a name.
    bool save(const QString& name) {
        app->window.show();
        settle();
        const QStringList unnamed = unnamedControls(&app->window);
        if (!unnamed.isEmpty()) {
            qWarning() << "unnamed controls" << unnamed;
            return false;
        }
        return app->window.grab().save(quickEntryPath(name));
    }
    // Returns null if the page on top is not the list screen, or if its three entries do not
    // arrive within the default wait of 5 seconds. Callers must check the result before they use
    // it.
    QuickEntryListScreen* open() {
        app->navigator.push(
            [](const platform::nav::RouteSettings&) { return new QuickEntryListScreen(); },
            QStringLiteral("/quickEntry"));
        app->window.show();
        auto* screen = qobject_cast<QuickEntryListScreen*>(app->navigator.currentPage());
        if (screen == nullptr ||
            !QTest::qWaitFor([screen] { return screen->controller().entries.size() == 3; }))
            return nullptr;
        settle();
        return screen;
    }

private slots:
    void initTestCase() { AppTheme::apply(*qApp); }
    void init() {
        // The lock is reached without an object, so it is reset here to keep one test from
        // affecting the next.
        AppDialogHelper::resetLock();
        env = std::make_unique<hometest::ApiEnvironment>();
        app = std::make_unique<hometest::AppWindow>();
        app->window.resize(520, 820);
        // Registered before any test calls open(), whose screen asks for its data as it loads.
        env->answer(QStringLiteral("quick_entry_list"), quickentrygallery::kEntries);
        env->answer(QStringLiteral("customer_list"), quickentrygallery::kAccounts);
    }
    void cleanup() {
        // The window goes first, because its screens may still use the environment.
        app.reset();
        env.reset();
    }

    void list() {
        QVERIFY(open());
        QVERIFY(save(QStringLiteral("list")));
    }

    // The sheet offers the cash and bank accounts once they are in.
    void filterSheet() {
        QuickEntryListScreen* screen = open();
        QVERIFY(screen);
        auto parties = platform::state::Registry::instance().find<GenericCustomerController>();
        QVERIFY(parties);
        // The sheet is opened only when both accounts have arrived, so that the picture shows them
        // as choices.
        QTRY_COMPARE(parties->cashBankList.size(), 2);
        screen->openFilterSheet();
        QTRY_VERIFY(app->window.findChild<GenericFilterSheet*>());
        QVERIFY(save(QStringLiteral("filter_sheet")));
    }

    void formAdd() {
        QuickEntryListScreen* screen = open();
        QVERIFY(screen);
        screen->openAddForm();
        QTRY_VERIFY(app->window.findChild<QuickEntryMobileForm*>());
        QVERIFY(save(QStringLiteral("form_add")));
    }

    void formEdit() {
        QuickEntryListScreen* screen = open();
        QVERIFY(screen);
        // Entry 0 is sure to exist, as open() returns a screen only when the list holds three
        // entries.
        screen->openEditForm(screen->controller().entries.at(0));
        QTRY_VERIFY(app->window.findChild<QuickEntryMobileForm*>());
        QVERIFY(save(QStringLiteral("form_edit")));
    }
};

VELKORA_TEST(QuickEntryGalleryTest)
#include "tst_quick_entry_gallery.moc"
