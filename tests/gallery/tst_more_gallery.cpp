// Renders the four business "Dashboard" menus and the sheet of a group to gallery/more_*.png
// beside this test program, for people to check the looks: each menu with its header, sections,
// helpline block, Logout button and version, and the garage owner's "AMC" sheet open.
#include "support/test_registry.h"

#include "gallery_support.h"

#include "corvane/screens_more/menu_fixture.h"

#include "corvane/screens/garage/web_settings_or_garage_more.h"
#include "corvane/screens/garage_employee/web_settings_or_employee_more.h"
#include "corvane/screens/shop/web_settings_or_shop_more.h"
#include "corvane/screens/shop_employee/web_settings_or_shop_employee_more.h"
#include "corvane/utils/app_theme.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"

#include <QApplication>
#include <QDir>

using gallerytest::galleryPath;
using menutest::MenuFixture;

// Each picture slot builds its own MenuFixture from a route, a login type and a factory for the
// menu, passes it through ready(), and ends in save(). The fixture is a local, so the menu and its
// window are gone before the next slot starts.
class MoreGalleryTest : public QObject {
    Q_OBJECT
private:
    // The menu loaded (profile, login type, helpline) in a window tall enough to show it all.
    static bool ready(MenuFixture& f, int height) {
        f.window.resize(520, height);
        if (!f.loaded())
            return false;
        // The helpline block is awaited on its own after loaded(), so that no picture is taken
        // without it. A false from either wait reaches the slot's QVERIFY and ends the slot there.
        if (!menutest::spinUntil([&f] { return f.screen()->helplineBlock() != nullptr; }))
            return false;
        f.settle();
        return true;
    }
    static void save(MenuFixture& f, const QString& name) {
        // processEvents() alone does not reliably delete objects that were passed to
        // deleteLater(), so their events are sent by hand. Handling one round can post new events,
        // hence several rounds before the picture.
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            QCoreApplication::processEvents();
        }
        // A failing QVERIFY returns from save() only, not from the slot that called it. That does
        // no harm while save() is the last statement of each slot; keep it last.
        QVERIFY(f.window.grab().save(galleryPath(name)));
    }

private slots:
    void initTestCase() { corvane::AppTheme::apply(*qApp); }
    // Runs after each slot, failed ones too. The dialog lock is static and outlives the fixture,
    // so a lock left by one slot would otherwise carry over to the next.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void garageOwner() {
        MenuFixture f(QStringLiteral("/garage"), "garage",
                      [] { return new corvane::WebSettingsOrGarageMore(); });
        // grab() takes only what fits the window, so the height has to cover the whole menu. Raise
        // it when the menu grows, or the lower end is cut from the picture.
        QVERIFY(ready(f, 3250));
        // The controller is looked up in the shared registry after ready(), when the menu is built
        // and its data loaded. The flag changes a menu that is already open, so settle() must run
        // again before the picture.
        platform::state::Registry::instance().find<corvane::AccountSettingController>()->isGst.set(
            1);
        f.settle();
        save(f, QStringLiteral("more_garage_owner"));
    }

    void shopOwner() {
        // The last two arguments replace defaults that the garage owner's fixture leaves alone:
        // another profile, and "garage" after it.
        MenuFixture f(
            QStringLiteral("/shop"), "shop", [] { return new corvane::WebSettingsOrShopMore(); },
            menutest::kMainBusinessProfile, "garage");
        QVERIFY(ready(f, 3150));
        save(f, QStringLiteral("more_shop_owner"));
    }

    void garageEmployee() {
        MenuFixture f(
            QStringLiteral("/employee"), "garage_employee",
            [] { return new corvane::WebSettingsOrEmployeeMore(); }, menutest::kEmployeeProfile);
        QVERIFY(ready(f, 1150));
        save(f, QStringLiteral("more_garage_employee"));
    }

    void shopEmployee() {
        MenuFixture f(
            QStringLiteral("/shopEmployee"), "shop_employee",
            [] { return new corvane::WebSettingsOrShopEmployeeMore(); },
            menutest::kEmployeeProfile);
        QVERIFY(ready(f, 1150));
        save(f, QStringLiteral("more_shop_employee"));
    }

    void groupSheet() {
        MenuFixture f(QStringLiteral("/garage"), "garage",
                      [] { return new corvane::WebSettingsOrGarageMore(); });
        // The sheet is the subject here, so 900 is enough; the rest of the menu may run out of
        // view.
        QVERIFY(ready(f, 900));
        // The tile is found by section title and tile title, so renaming either in the menu makes
        // this null and stops the slot before the click.
        corvane::MenuGridCard* amc = f.tileIn(QStringLiteral("Others"), QStringLiteral("AMC"));
        QVERIFY(amc);
        f.click(amc);
        QVERIFY(menutest::spinUntil(
            [&f] { return f.sheetTile(QStringLiteral("AMC Plans")) != nullptr; }));
        // A tile can exist while the sheet is still opening. Moving the fixture's clock on by 1000
        // ms lets timed steps run out, and settle() then brings the result to the screen.
        f.env.clock.advance(1000);
        f.settle();
        save(f, QStringLiteral("more_group_sheet"));
    }
};

VELKORA_TEST(MoreGalleryTest)
#include "tst_more_gallery.moc"
