// The four business "Dashboard" menus against the API double: every entry of every table,
// reached by clicks on its tile (and its group's sheet), opens its route with its arguments and
// navigation kind; the sections follow the GST setting and the main branch; the shop owner's
// order; the employees' eight entries; the header per role; the mode switch and its flow;
// refresh; app share and its failure.
#include "menu_fixture.h"
#include "optional_text_metatype.h"

#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/garage/garage_more.h"
#include "corvane/screens/garage/web_settings_or_garage_more.h"
#include "corvane/screens/garage_employee/employee_more.h"
#include "corvane/screens/garage_employee/web_settings_or_employee_more.h"
#include "corvane/screens/shop/shop_more.h"
#include "corvane/screens/shop/web_settings_or_shop_more.h"
#include "corvane/screens/shop_employee/shop_employee_more.h"
#include "corvane/screens/shop_employee/web_settings_or_shop_employee_more.h"
#include "corvane/widget/custom_logout_dialog.h"
#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/account/controllers/account_setting_controller.h"
#include "corvane/widget/screen/more/profile_header_widget.h"
#include "platform/services/fakes/fake_host_channels.h"
#include "platform/services/host_channels.h"
#include "platform/ui/modal_layer.h"
#include "support/log_capture.h"
#include "support/test_registry.h"

#include "corvane/widget/screen/contact_us/controllers/contact_us_controller.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>

using corvane::BusinessMore;
using corvane::DashboardEntry;
using corvane::DashboardMenuTables;
using corvane::GenericMoreScreen;
using corvane::MoreRole;
using menutest::MenuFixture;
using menutest::spinUntil;

namespace {

// Picks the shell a test runs in. Its value leads through infoOf() to a route, a login type, a
// page factory and an entry table, and through fixtureFor() to a running menu. The data functions
// carry it as a column, so one test body serves several roles. A new value needs a case in
// infoOf() and menuName(), a look at the default profile in fixtureFor(), and a place in the lists
// of the data functions that should cover it.
enum class Menu { Garage, Shop, Employee, ShopEmployee };

// What MenuFixture needs to host one menu, plus the table its tiles are checked against. The
// fixture itself never sees `table`; only the data function of entryOpensItsTarget() reads it.
struct MenuInfo {
    QString route;
    // Goes two ways in the fixture: stored in the preferences and sent back by "user_login_type",
    // so the app finds the same role in both places. The data rows also pass it to argumentsOf().
    const char* loginType;
    // Called by the navigator when the host route is opened, so no widget exists until the fixture
    // is being built. infoOf() can therefore be used for its table alone, without creating a page.
    std::function<QWidget*()> make;
    // Points at the list the app hands out and does not own it. It is null in the empty MenuInfo
    // at the end of infoOf(), so it may be dereferenced only for a value that has a case there.
    const QList<DashboardEntry>* table;
};

// Each case names the "WebSettingsOr…" page rather than the menu class. MenuFixture::menu() copes
// with that, since it looks for a BusinessMore in the current page's children when the page is not
// one itself.
MenuInfo infoOf(Menu menu) {
    switch (menu) {
    case Menu::Garage:
        return {QStringLiteral("/garage"), "garage",
                [] { return new corvane::WebSettingsOrGarageMore(); },
                &DashboardMenuTables::garageOwner()};
    case Menu::Shop:
        return {QStringLiteral("/shop"), "shop",
                [] { return new corvane::WebSettingsOrShopMore(); },
                &DashboardMenuTables::shopOwner()};
    // Both employee cases point at the same employee() table and differ in route, login type and
    // page. A change to that table therefore shows in the rows of two menus.
    case Menu::Employee:
        return {QStringLiteral("/employee"), "garage_employee",
                [] { return new corvane::WebSettingsOrEmployeeMore(); },
                &DashboardMenuTables::employee()};
    case Menu::ShopEmployee:
        return {QStringLiteral("/shopEmployee"), "shop_employee",
                [] { return new corvane::WebSettingsOrShopEmployeeMore(); },
                &DashboardMenuTables::employee()};
    }
    // Reached only by a value outside the enum. The result has no page factory and a null table,
    // so it is of no use to a caller beyond satisfying the return type.
    return {};
}

// Builds a shown menu with the answers its role expects, and the tests work on that one object. It
// comes back by pointer because MenuFixture holds a QMainWindow, which can be neither copied nor
// moved. By the time it returns, the constructor has navigated to the host route and processed
// events, but answers may still be on their way: that is what loaded() and quiet() wait for.
std::unique_ptr<MenuFixture> fixtureFor(Menu menu, const QByteArray& profile = {},
                                        const char* previousType = "", bool holdContact = false) {
    const MenuInfo info = infoOf(menu);
    // An empty `profile` means "take the role's usual one": the main business for the two owners,
    // the employee's own profile for the others. A test that wants no profile must pass kRefused,
    // which is not empty and so gets through.
    const QByteArray answer = !profile.isEmpty() ? profile
                                                 : (menu == Menu::Garage || menu == Menu::Shop
                                                        ? menutest::kMainBusinessProfile
                                                        : menutest::kEmployeeProfile);
    return std::make_unique<MenuFixture>(info.route, info.loginType, info.make, answer,
                                         previousType, holdContact);
}

// How a tile is reached: its section, its tile, and the tile in the sheet that tile opens.
struct TilePath {
    QString section;
    QString tile;
    // Empty when the tile acts by itself. Otherwise the click on `tile` opens a sheet and this is
    // the second click. The tests branch on this emptiness alone.
    QString sheetTile;
};

// Holds a copy of the entry, not a reference into the table, so a row stays valid whatever becomes
// of the list it was read from.
struct EntryRow {
    TilePath path;
    DashboardEntry entry;
};

// Flattens a table into one row per entry that can be clicked to its end, predicting where the
// screen puts it. Groups get no row of their own, since clicking them only opens a sheet. Below a
// section it goes two levels down, below another group one level. An entry nested deeper would get
// no row and would go untested without any failure.
QList<EntryRow> rowsOf(const QList<DashboardEntry>& table) {
    QList<EntryRow> rows;
    for (const DashboardEntry& top : table) {
        // A top entry whose title is a section title is spread out: its children become tiles of
        // that section. Any other top entry is a single tile under "Others". So renaming a top
        // entry in a table can move its tiles to another section.
        const bool spread = GenericMoreScreen::kSectionTitles.contains(top.title);
        if (spread && !top.children.isEmpty()) {
            for (const DashboardEntry& child : top.children) {
                // This test and the loop after it exclude each other: a child without children
                // gives one row here and none there, a child with children none here and one per
                // grandchild there. For example "Attendance" under "Employee" becomes {Employee,
                // Attendance, no sheet tile}.
                if (child.children.isEmpty())
                    rows.append({{top.title, child.title, {}}, child});
                for (const DashboardEntry& grand : child.children)
                    rows.append({{top.title, child.title, grand.title}, grand});
            }
        } else if (!top.children.isEmpty()) {
            // A group that is not a section is one tile in "Others", and its children are found in
            // the sheet it opens. The group's title is thus the tile, and the child's title the
            // sheet tile.
            for (const DashboardEntry& child : top.children)
                rows.append({{QStringLiteral("Others"), top.title, child.title}, child});
        } else {
            // A leaf at the top level has two possible places. If its title is a section title, it
            // is the tile of the same name in that section, the shape garageSections() expects of
            // "Marketplace". Otherwise it goes to "Others", as "Login Devices" does with {Others,
            // Login Devices, no sheet tile}.
            rows.append({{spread ? top.title : QStringLiteral("Others"), top.title, {}}, top});
        }
    }
    return rows;
}

// Prefix of the data tags. It has to differ per menu: the two employee menus share one table, so
// without it their rows would carry identical tags and a failure could not be told apart.
QString menuName(Menu menu) {
    switch (menu) {
    case Menu::Garage:
        return QStringLiteral("garage");
    case Menu::Shop:
        return QStringLiteral("shop");
    case Menu::Employee:
        return QStringLiteral("employee");
    case Menu::ShopEmployee:
        return QStringLiteral("shop employee");
    }
    return {};
}

} // namespace

// Lets a Menu travel through addColumn(), newRow() and QFETCH, which store values by meta type.
// The macro specializes a Qt template, so it has to stand at global scope, after the unnamed
// namespace has closed and before the first use as a column.
Q_DECLARE_METATYPE(Menu)

class DashboardMenusTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after each data row, also when a failed check has left the test early.
    // The fixture resets the same lock in its destructor; this covers the end of a row regardless
    // of what the row built.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    // Every entry of every menu, read from its table, driven by clicks on the tiles.
    void entryOpensItsTarget_data() {
        // The column names and types here must match the QFETCH lines of entryOpensItsTarget(),
        // and the values streamed into newRow() must come in this same order. A mismatch shows
        // only when the test runs, not when it compiles.
        QTest::addColumn<Menu>("menu");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("sheetTile");
        // The enum travels as an int, which needs no meta type declaration; the test casts it back
        // before its switch.
        QTest::addColumn<int>("opens");
        QTest::addColumn<QString>("route");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::addColumn<QString>("message");
        for (const Menu menu : {Menu::Garage, Menu::Shop, Menu::Employee, Menu::ShopEmployee}) {
            for (const EntryRow& row : rowsOf(*infoOf(menu).table)) {
                // These two kinds leave the host route as it is and act elsewhere, one through the
                // host's share channel and the other on the shell's tab index. The switch in the
                // test has no case for them and fails on its default branch if one slips through.
                if (row.entry.opens == DashboardEntry::Opens::AppShare ||
                    row.entry.opens == DashboardEntry::Opens::MarketplaceTab)
                    continue; // their own tests below
                // Gives tags such as "garage: Employee / Attendance", with a third part only for
                // tiles inside a sheet. The whole path is needed because a title can occur twice:
                // "Employee Report" stands under both "Report" and "Employee" in the garage menu.
                const QString name =
                    menuName(menu) + QStringLiteral(": ") + row.path.section +
                    QStringLiteral(" / ") + row.path.tile +
                    (row.path.sheetTile.isEmpty() ? QString()
                                                  : QStringLiteral(" / ") + row.path.sheetTile);
                // The expected arguments come from argumentsOf(), the menu's own function. These
                // rows therefore prove that a click delivers what that function returns, not that
                // the function is right. The values written out in namedEntries_data() and
                // argumentsWithoutLoginType() check the latter.
                QTest::newRow(qPrintable(name))
                    << menu << row.path.section << row.path.tile << row.path.sheetTile
                    << int(row.entry.opens) << row.entry.route
                    << BusinessMore::argumentsOf(row.entry,
                                                 QString::fromLatin1(infoOf(menu).loginType))
                    << row.entry.message;
            }
        }
    }
    // Each row gets a new fixture, so no route, sheet or dialog left by one entry can influence
    // the next. The body clicks the path from the row, then checks the outcome by the kind of
    // entry.
    void entryOpensItsTarget() {
        QFETCH(Menu, menu);
        QFETCH(QString, section);
        QFETCH(QString, tile);
        QFETCH(QString, sheetTile);
        QFETCH(int, opens);
        QFETCH(QString, route);
        QFETCH(QVariantMap, arguments);
        QFETCH(QString, message);
        // No profile is passed, so owners run as a main business. That matters for the rows: for a
        // branch the "Branch List" tile would be missing and its row could not find its card.
        auto f = fixtureFor(menu);
        QVERIFY(f->loaded());
        // GST on: "GST Expenses" is a tile too.
        auto& registry = platform::state::Registry::instance();
        // The check comes first because the controller may not be registered under every menu this
        // row can run with. Where it is, a value of 1 brings up the "GST Expenses" tile, which has
        // a row in the table whatever the setting.
        if (registry.isRegistered<corvane::AccountSettingController>())
            registry.find<corvane::AccountSettingController>()->isGst.set(1);
        // The menu reacts to the changed setting through the event loop. The tiles must be looked
        // up after that, since a pointer taken earlier could belong to a tile that has been
        // replaced.
        f->settle();
        auto* card = f->tileIn(section, tile);
        // On failure the message lists the tiles the section does have, which tells a renamed tile
        // from one placed in another section.
        QVERIFY2(card, qPrintable(f->titlesOf(section).join(QStringLiteral(", "))));
        f->click(card);
        if (!sheetTile.isEmpty()) {
            QVERIFY(spinUntil([&] { return f->sheetTile(sheetTile) != nullptr; }));
            // The sheet must carry the title of the tile that opened it. Finding the sheet tile
            // alone would not show this, as the search goes by the inner title only.
            QCOMPARE(f->overlays->topModalContent()->property("sheetTitle").toString(), tile);
            f->click(f->sheetTile(sheetTile));
            // The sheet closes before the entry's action runs.
            QVERIFY(spinUntil([&] {
                // For an information dialog the modal count may not be seen at zero, because the
                // dialog itself is a modal that follows the sheet. This wait is therefore skipped
                // for that kind, and its own case below waits for the dialog instead.
                return f->overlays->modalCount() == 0 ||
                       opens == int(DashboardEntry::Opens::InfoDialog);
            }));
        }
        f->settle();
        const auto kind = DashboardEntry::Opens(opens);
        switch (kind) {
        // The navigation adds three keys to the entry's own arguments. For "Attendance" in the
        // garage menu the full map is userType "garage", from_dashboard true, show_back_to_list
        // true and parent_route "/garage". The comparison is exact, so one key more or less fails.
        case DashboardEntry::Opens::FromDashboard: {
            QCOMPARE(f->navigator.currentRoute(), route);
            QVariantMap expected = arguments;
            expected.insert(QStringLiteral("from_dashboard"), true);
            expected.insert(QStringLiteral("show_back_to_list"), true);
            expected.insert(QStringLiteral("parent_route"), f->hostRoute);
            QCOMPARE(f->navigator.arguments().toMap(), expected);
            break;
        }
        // The two absence checks are not made redundant by the comparison after them. `arguments`
        // was computed by the menu's own code, so if that code began to add the dashboard keys,
        // both sides of the comparison would hold them and only these checks would notice.
        case DashboardEntry::Opens::Plain: {
            QCOMPARE(f->navigator.currentRoute(), route);
            const QVariantMap shown = f->navigator.arguments().toMap();
            QVERIFY(!shown.contains(QStringLiteral("from_dashboard")));
            QVERIFY(!shown.contains(QStringLiteral("parent_route")));
            QCOMPARE(shown, arguments);
            break;
        }
        // Only from_dashboard is checked for this kind. Other keys may be present or absent
        // without failing the row.
        case DashboardEntry::Opens::DashboardPage:
            QCOMPARE(f->navigator.currentRoute(), route);
            QCOMPARE(f->navigator.arguments().toMap().value(QStringLiteral("from_dashboard")),
                     QVariant(true));
            break;
        // The menu shows its information in the logout dialog class, told apart here by its texts
        // and buttons: a title equal to the last clicked tile, the entry's message, a "Close"
        // button and no cancel button.
        case DashboardEntry::Opens::InfoDialog: {
            QVERIFY(spinUntil([&] {
                return qobject_cast<corvane::CustomLogoutDialog*>(f->overlays->topModalContent()) !=
                       nullptr;
            }));
            // Fetched again after the wait, which has just proved that the top modal is of this
            // class. The pointer is used only until the click on its button, since the dialog goes
            // away after that.
            auto* dialog =
                qobject_cast<corvane::CustomLogoutDialog*>(f->overlays->topModalContent());
            QVERIFY(dialog->findChild<QLabel*>() != nullptr);
            QStringList texts;
            for (const auto* label : dialog->findChildren<QLabel*>())
                texts << label->text();
            // The message has to be the full text of one label, not a part of it. If it is
            // missing, the failure shows the texts of the dialog's labels joined by bars.
            QVERIFY2(texts.contains(message), qPrintable(texts.join(QLatin1Char('|'))));
            QVERIFY(texts.contains(sheetTile.isEmpty() ? tile : sheetTile));
            QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Close"));
            QVERIFY(dialog->cancelButton() == nullptr);
            f->click(dialog->confirmButton());
            QVERIFY(spinUntil([&] { return f->overlays->modalCount() == 0; }));
            // Closing the information must leave the user on the menu; an entry that also
            // navigated would be caught here.
            QCOMPARE(f->navigator.currentRoute(), f->hostRoute);
            break;
        }
        // Such an entry may neither navigate nor open anything. The settle() before the switch has
        // given a wrong reaction the chance to show.
        case DashboardEntry::Opens::Nothing:
            QCOMPARE(f->navigator.currentRoute(), f->hostRoute);
            QCOMPARE(f->overlays->modalCount(), 0);
            break;
        default:
            QFAIL("no such row");
        }
    }

    // The spots where a slip is most likely, written out by hand.
    void namedEntries_data() {
        // These expectations are literals and do not come from the tables, so they also fail when
        // a table and the code reading it are wrong together.
        QTest::addColumn<Menu>("menu");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("tile");
        QTest::addColumn<QString>("route");
        QTest::addColumn<bool>("fromDashboard");
        QTest::addColumn<QVariantMap>("arguments");
        QTest::newRow("garage Partner: plain") << Menu::Garage << "Settings"
                                               << "Partner"
                                               << "/partnerlist" << false << QVariantMap();
        QTest::newRow("garage Attendance: userType")
            << Menu::Garage << "Employee"
            << "Attendance"
            << "/attendance" << true << QVariantMap{{"userType", "garage"}};
        // The same title behaves differently by role. For the garage owner "Notification Setting"
        // opens with the dashboard keys; in the employee row below it is plain and carries only
        // loginType.
        QTest::newRow("garage Notification Setting: loginType")
            << Menu::Garage << "Settings"
            << "Notification Setting"
            << "/notificationSetting" << true << QVariantMap{{"loginType", "garage"}};
        QTest::newRow("garage Expenses in Report") << Menu::Garage << "Report"
                                                   << "Expenses"
                                                   << "/gstExpenseEntry" << true << QVariantMap();
        // The shop has this tile under "Report", while the garage menu has it under "Employee", as
        // garageSections() lists it.
        QTest::newRow("shop Commission Report in Report")
            << Menu::Shop << "Report"
            << "Commission Report"
            << "/commissionReport" << true << QVariantMap();
        QTest::newRow("employee Notification Setting: plain")
            << Menu::Employee << "Settings"
            << "Notification Setting"
            << "/notificationSetting" << false << QVariantMap{{"loginType", "garage_employee"}};
        QTest::newRow("shop employee Profile: isEmployee")
            << Menu::ShopEmployee << "Others"
            << "Profile"
            << "/profile" << true << QVariantMap{{"isEmployee", true}};
        QTest::newRow("Login Devices") << Menu::Employee << "Others"
                                       << "Login Devices"
                                       << "/multipleLogout" << true << QVariantMap();
    }
    // No GST setting is made and no sheet is handled, so a row added here must name a tile that is
    // shown by default and acts on the first click.
    void namedEntries() {
        QFETCH(Menu, menu);
        QFETCH(QString, section);
        QFETCH(QString, tile);
        QFETCH(QString, route);
        QFETCH(bool, fromDashboard);
        QFETCH(QVariantMap, arguments);
        auto f = fixtureFor(menu);
        QVERIFY(f->loaded());
        auto* card = f->tileIn(section, tile);
        QVERIFY(card);
        f->click(card);
        QCOMPARE(f->navigator.currentRoute(), route);
        // Built the same way as in entryOpensItsTarget(). When `fromDashboard` is false nothing is
        // added, so the exact comparison also proves that the three dashboard keys are absent.
        QVariantMap expected = arguments;
        if (fromDashboard) {
            expected.insert(QStringLiteral("from_dashboard"), true);
            expected.insert(QStringLiteral("show_back_to_list"), true);
            expected.insert(QStringLiteral("parent_route"), f->hostRoute);
        }
        QCOMPARE(f->navigator.arguments().toMap(), expected);
    }

    // Calls argumentsOf() directly, without a window or server, because a running fixture has a
    // login type stored and could not show the case where there is none.
    void argumentsWithoutLoginType() {
        // find() is nested: the inner call yields the group, the outer one searches its children.
        // The result is copied into a local, so it does not depend on the lookups after this
        // statement.
        const DashboardEntry attendance = DashboardMenuTables::find(
            DashboardMenuTables::find(DashboardMenuTables::garageOwner(), "Employee").children,
            "Attendance");
        // Without a login type the owner's entry falls back to "employee". With one, the value is
        // lowered first: "GARAGE" in the next check gives "garage".
        QCOMPARE(BusinessMore::argumentsOf(attendance, std::nullopt),
                 (QVariantMap{{"userType", "employee"}}));
        QCOMPARE(BusinessMore::argumentsOf(attendance, QStringLiteral("GARAGE")),
                 (QVariantMap{{"userType", "garage"}}));
        const DashboardEntry setting = DashboardMenuTables::find(
            DashboardMenuTables::find(DashboardMenuTables::employee(), "Settings").children,
            "Notification Setting");
        // The loginType key stays in the map even when no login type is known, so the page opened
        // can count on finding it.
        QCOMPARE(BusinessMore::argumentsOf(setting, std::nullopt),
                 (QVariantMap{{"loginType", ""}}));
    }

    // The two settings are independent of each other, hence the four rows: GST decides on one tile
    // in "Transaction", the branch on one in "Settings". The other sections are expected to be the
    // same in each row.
    void garageSections_data() {
        QTest::addColumn<bool>("gst");
        QTest::addColumn<bool>("branch");
        QTest::newRow("GST off, main business") << false << false;
        QTest::newRow("GST on, main business") << true << false;
        QTest::newRow("GST off, branch") << false << true;
        QTest::newRow("GST on, branch") << true << true;
    }
    void garageSections() {
        QFETCH(bool, gst);
        QFETCH(bool, branch);
        auto f = fixtureFor(Menu::Garage,
                            branch ? menutest::kBranchProfile : menutest::kMainBusinessProfile);
        QVERIFY(f->loaded());
        // Settings loaded by another screen: the menu follows without being left.
        platform::state::Registry::instance().find<corvane::AccountSettingController>()->isGst.set(
            gst ? 1 : 0);
        // Processes the events the changed setting causes, so that the lists below are read from
        // the updated menu and not from the one shown before.
        f->settle();
        // shownSections() is compared as an ordered list, like the titles below it. Moving a
        // section or a tile fails the test just as removing one does.
        QCOMPARE(f->screen()->shownSections(),
                 (QStringList{"Transaction", "Report", "Employee", "Account Master", "Integration",
                              "Settings", "Others", "Marketplace"}));
        QStringList transaction{"Quick Entry",
                                "Cash Entry",
                                "Bank Entry",
                                "Expenses Entry",
                                "Sales Invoice",
                                "Purchase Entry",
                                "Credit Note & Debit Note Entry",
                                "Journal Entry"};
        // Index 3 puts the tile after "Quick Entry", "Cash Entry" and "Bank Entry" (0 to 2) and
        // before "Expenses Entry". With GST on the section has nine tiles, otherwise eight.
        if (gst)
            transaction.insert(3, QStringLiteral("GST Expenses"));
        QCOMPARE(f->titlesOf("Transaction"), transaction);
        QCOMPARE(f->titlesOf("Report"),
                 (QStringList{"Employee Report", "Due Payment", "GST Report", "Work Report",
                              "Ledger", "Cash", "Bank", "Journal", "Payment", "Stock Report",
                              "Expenses", "Register", "Balance Sheet", "AMC Reports"}));
        QCOMPARE(f->titlesOf("Employee"), (QStringList{"Attendance", "Employee Manage",
                                                       "Employee Report", "Commission Report"}));
        QCOMPARE(f->titlesOf("Account Master"),
                 (QStringList{"Account", "Customer", "Vehicle", "Group Manage", "Product Manage"}));
        QCOMPARE(f->titlesOf("Integration"),
                 (QStringList{"WhatsApp Integration", "WhatsApp Connect", "WhatsApp Chats",
                              "SMS Integration", "Email Integration"}));
        QStringList settings{
            "Job Card Setting",     "Account Setting", "Invoice Setting", "Voucher Number Setting",
            "Notification Setting", "Email Setting",   "SMS Setting",     "Profile",
            "Business Profile",     "Partner"};
        // "Branch List" belongs to the main business only. kBranchProfile names a main_branch_id
        // and so counts as a branch; kMainBusinessProfile has no such key.
        if (!branch)
            settings << QStringLiteral("Branch List");
        QCOMPARE(f->titlesOf("Settings"), settings);
        QCOMPARE(f->titlesOf("Others"),
                 (QStringList{"My Cart", "My Wishlist", "Review & Rating", "AMC", "Commission",
                              "Notifications", "Bank Details", "Privacy & Security",
                              "Terms & Conditions", "Contact Us", "App Share",
                              "Refer & Earn Rewards", "Login Devices"}));
        QCOMPARE(f->titlesOf("Marketplace"), QStringList{"Marketplace"});
    }

    // The integrations this app does not offer say so in the menu's information dialog.
    void integrationsNotOffered_data() {
        QTest::addColumn<Menu>("menu");
        QTest::addColumn<QString>("tile");
        // Only the two owners are listed, because the employee menus have no "Integration"
        // section. Two menus and two tiles make four rows.
        for (const Menu menu : {Menu::Garage, Menu::Shop}) {
            for (const char* tile : {"SMS Integration", "Email Integration"})
                QTest::newRow(
                    qPrintable(menuName(menu) + QStringLiteral(": ") + QString::fromLatin1(tile)))
                    << menu << QString::fromLatin1(tile);
        }
    }
    // entryOpensItsTarget() compares the dialog with the message held in the table. Here the
    // sentence is spelled out, so a changed wording in the table is noticed.
    void integrationsNotOffered() {
        QFETCH(Menu, menu);
        QFETCH(QString, tile);
        auto f = fixtureFor(menu);
        QVERIFY(f->loaded());
        auto* card = f->tileIn(QStringLiteral("Integration"), tile);
        QVERIFY(card);
        f->click(card);
        QVERIFY(spinUntil([&] {
            return qobject_cast<corvane::CustomLogoutDialog*>(f->overlays->topModalContent()) !=
                   nullptr;
        }));
        auto* dialog = qobject_cast<corvane::CustomLogoutDialog*>(f->overlays->topModalContent());
        QStringList texts;
        for (const auto* label : dialog->findChildren<QLabel*>())
            texts << label->text();
        // The tile's title has to appear twice in different roles: alone as the heading, and at
        // the start of the sentence, as in "SMS Integration is not available in this app yet."
        QVERIFY2(texts.contains(tile), qPrintable(texts.join(QLatin1Char('|'))));
        QVERIFY2(texts.contains(tile + QStringLiteral(" is not available in this app yet.")),
                 qPrintable(texts.join(QLatin1Char('|'))));
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Close"));
        f->click(dialog->confirmButton());
        QVERIFY(spinUntil([&] { return f->overlays->modalCount() == 0; }));
        QCOMPARE(f->navigator.currentRoute(), f->hostRoute);
    }

    // A fresh start, no other screen open: the owner's menu loads the account settings itself,
    // so "GST Expenses" follows the business's GST setting at once.
    void gstExpensesAfterAFreshStart_data() {
        QTest::addColumn<Menu>("menu");
        QTest::addColumn<bool>("gst");
        QTest::newRow("garage, GST on") << Menu::Garage << true;
        QTest::newRow("garage, GST off") << Menu::Garage << false;
        QTest::newRow("shop, GST on") << Menu::Shop << true;
        QTest::newRow("shop, GST off") << Menu::Shop << false;
    }
    void gstExpensesAfterAFreshStart() {
        QFETCH(Menu, menu);
        QFETCH(bool, gst);
        // The fixture is built directly, not through fixtureFor(), which does not pass on account
        // settings. The answer must be in place before the constructor shows the menu, because the
        // menu asks for it on starting.
        const MenuInfo info = infoOf(menu);
        const QByteArray settings =
            gst ? R"({"status":1,"account_setting":{"is_gst":"on","is_sub_gst":0}})"
                : R"({"status":1,"account_setting":{"is_gst":"off","is_sub_gst":0}})";
        MenuFixture f(info.route, info.loginType, info.make, menutest::kMainBusinessProfile, "",
                      false, settings);
        QVERIFY(f.loaded());
        // Proves that the menu itself sent the request; in this test no other screen has been
        // opened that could have done so.
        QVERIFY(f.env.server.waitForRequestsTo(QStringLiteral("/api/account_setting_list"), 1));
        // Processes events before reading the tiles. Used as the condition of spinUntil(), it thus
        // looks at a freshly updated menu on each try.
        const auto shown = [&] {
            f.settle();
            return f.titlesOf(QStringLiteral("Transaction"))
                .contains(QStringLiteral("GST Expenses"));
        };
        if (gst) {
            QVERIFY2(spinUntil(shown),
                     qPrintable(f.titlesOf(QStringLiteral("Transaction")).join(u", "_qs)));
        } else {
            // A missing tile cannot be waited for: a check made too early would pass whatever the
            // setting said. A round trip to the server comes first for that reason, and the tile
            // is looked for once after it.
            QVERIFY(f.env.server.roundTrip());
            QVERIFY(!shown());
        }
        // One load is enough for the start. A second request would mean that two parts of the menu
        // ask for the same settings.
        QCOMPARE(f.requests("account_setting_list"), 1);
    }

    // Before the profile loads, a business counts as a main business.
    void branchListBeforeTheProfile() {
        // The refused answer has status 0, so no profile is ever held. loaded() cannot be used
        // here: it waits for a profile and would run into its timeout. The request count shows
        // instead that the menu has tried.
        auto f = fixtureFor(Menu::Garage, menutest::kRefused);
        QVERIFY(spinUntil([&] { return f->requests("getprofile") >= 1; }));
        f->settle();
        QVERIFY(f->titlesOf("Settings").contains(QStringLiteral("Branch List")));
    }

    // The shop has its own table, so its order is spelled out and not derived from the garage's.
    // "Others" starts with "Review & Rating", "Settings" with "Profile", "Commission Report"
    // stands under "Report", and there is no "Marketplace" section.
    void shopOwnerOrder() {
        auto f = fixtureFor(Menu::Shop);
        QVERIFY(f->loaded());
        QCOMPARE(f->screen()->shownSections(),
                 (QStringList{"Transaction", "Report", "Employee", "Account Master", "Integration",
                              "Settings", "Others"}));
        QCOMPARE(f->titlesOf("Others"),
                 (QStringList{"Review & Rating", "My Cart", "My Wishlist", "AMC", "Commission",
                              "Notifications", "Bank Details", "Privacy & Security",
                              "Terms & Conditions", "Contact Us", "App Share",
                              "Refer & Earn Rewards", "Login Devices"}));
        QCOMPARE(
            f->titlesOf("Report"),
            (QStringList{"Employee Report", "Due Payment", "Work Report", "Ledger", "Cash", "Bank",
                         "Journal", "Payment", "Stock Report", "GST Report", "Expenses", "Register",
                         "Balance Sheet", "Commission Report", "AMC Reports"}));
        // "Branch List" is expected because the default profile for owners is that of a main
        // business.
        QCOMPARE(f->titlesOf("Settings"),
                 (QStringList{"Profile", "Business Profile", "Partner", "Branch List",
                              "Job Card Setting", "Account Setting", "Invoice Setting",
                              "Voucher Number Setting", "Notification Setting", "Email Setting",
                              "SMS Setting"}));
    }

    void employeeEntries_data() {
        QTest::addColumn<Menu>("menu");
        QTest::newRow("garage employee") << Menu::Employee;
        QTest::newRow("shop employee") << Menu::ShopEmployee;
    }
    void employeeEntries() {
        QFETCH(Menu, menu);
        auto f = fixtureFor(menu);
        // Waits for the menu page only, not for a profile or login type: the tiles checked below
        // do not need either. On failure the names on the navigator's stack tell which page came
        // up instead.
        QVERIFY2(spinUntil([&] { return f->menu() != nullptr; }),
                 qPrintable(f->navigator.stackNames().join(QLatin1Char(','))));
        QCOMPARE(f->screen()->shownSections(), (QStringList{"Settings", "Others"}));
        QCOMPARE(f->titlesOf("Settings"), QStringList{"Notification Setting"});
        // The same expectation serves both employee rows because both menus read one table: eight
        // tiles here and the single one under "Settings".
        QCOMPARE(f->titlesOf("Others"),
                 (QStringList{"Notifications", "Bank Details", "Profile", "Privacy & Security",
                              "Terms & Conditions", "Contact Us", "App Share", "Login Devices"}));
    }

    // The garage employee's menu starts no load of its own; the others fetch the profile. The
    // helpline's contact load reads the profile for the contact form's business name once its
    // answer is in: it asks for it only when no profile is loaded or loading, so every menu
    // ends with one profile request.
    void startHook_data() {
        QTest::addColumn<Menu>("menu");
        QTest::addColumn<int>("menuRequests");
        QTest::newRow("garage") << Menu::Garage << 1;
        QTest::newRow("shop") << Menu::Shop << 1;
        QTest::newRow("garage employee") << Menu::Employee << 0;
        QTest::newRow("shop employee") << Menu::ShopEmployee << 1;
    }
    void startHook() {
        QFETCH(Menu, menu);
        QFETCH(int, menuRequests);
        // The last argument holds back the contact answer. The helpline's load may ask for the
        // profile once that answer is in, and without the hold its request could not be told from
        // the menu's own.
        auto f = fixtureFor(menu, {}, "", true);
        QVERIFY2(f->menu(), qPrintable(f->navigator.stackNames().join(QLatin1Char(','))));
        // The contact answer is held: what has been asked for so far is the menu's own.
        QVERIFY(f->env.server.waitForHeld(QStringLiteral("/api/contact_us"), 1));
        // For a count of zero there is no request to wait for. That row relies on the round trip
        // that follows, which gives an unwanted request the time to arrive before the count is
        // read.
        if (menuRequests > 0)
            QVERIFY(
                f->env.server.waitForRequestsTo(QStringLiteral("/api/getprofile"), menuRequests));
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(f->requests("getprofile"), menuRequests);

        // The release belongs to the test's duty as well as to its plot: the fixture's destructor
        // waits for running replies to finish, and a held one would keep it waiting until the
        // timeout of spinUntil().
        QVERIFY(f->env.server.releaseHeld(QStringLiteral("/api/contact_us")));
        QTRY_VERIFY(f->screen()->helplineBlock() != nullptr);
        QVERIFY(f->env.server.waitForRequestsTo(QStringLiteral("/api/getprofile"), 1));
        QVERIFY(f->env.server.roundTrip());
        // The garage employee goes from 0 to 1 here, because the contact load finds no profile.
        // The other three stay at 1, because the contact load uses the profile already asked for.
        QCOMPARE(f->requests("getprofile"), 1);
    }

    void marketplaceEntry_data() {
        QTest::addColumn<bool>("shellUp");
        QTest::newRow("garage shell up") << true;
        QTest::newRow("no garage shell") << false;
    }
    void marketplaceEntry() {
        QFETCH(bool, shellUp);
        auto f = fixtureFor(Menu::Garage);
        QVERIFY(f->loaded());
        // Stays null in the row without a shell. The checks after the click use it to decide
        // whether there is a tab index to look at.
        std::shared_ptr<corvane::FirstScreenGarageController> tabs;
        if (shellUp)
            tabs = platform::state::Registry::instance().put<corvane::FirstScreenGarageController>(
                [] { return std::make_shared<corvane::FirstScreenGarageController>(); });
        f->click(f->tileIn("Marketplace", "Marketplace"));
        QCOMPARE(f->navigator.currentRoute(), f->hostRoute);
        // The entry switches the shell's tab and pushes no page, so the route stays while the
        // index moves to 1.
        if (tabs)
            QCOMPARE(tabs->currentIndex.get(), 1);
        // Guards the row without a shell: the click must look for the tab controller and not
        // create one. With the shell up the condition holds in any case.
        QVERIFY(!platform::state::Registry::instance()
                     .isRegistered<corvane::FirstScreenGarageController>() ||
                shellUp);
    }

    // The header: name per role, the badge from the login type, the edit action.
    void header_data() {
        QTest::addColumn<Menu>("menu");
        QTest::addColumn<QByteArray>("profile");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("editRoute");
        QTest::newRow("garage owner: business name")
            << Menu::Garage << menutest::kMainBusinessProfile << "Asha Motors"
            << "Garage"
            << "/businessprofile";
        QTest::newRow("shop owner: business name")
            << Menu::Shop << menutest::kMainBusinessProfile << "Asha Motors"
            << "Shop"
            << "/businessprofile";
        QTest::newRow("garage employee: user name")
            << Menu::Employee << menutest::kEmployeeProfile << "Ravi"
            << "Employee"
            << "/profile";
        QTest::newRow("shop employee: user name")
            << Menu::ShopEmployee << menutest::kEmployeeProfile << "Ravi"
            << "Employee"
            << "/profile";
        QTest::newRow("no profile: Username") << Menu::Garage << menutest::kRefused << "Username"
                                              << "Garage"
                                              << "/businessprofile";
    }
    // Name and badge come from two loads, the profile and the login type. The test starts or
    // repeats the loads, waits for both and only then takes hold of the header.
    void header() {
        QFETCH(Menu, menu);
        QFETCH(QByteArray, profile);
        QFETCH(QString, name);
        QFETCH(QString, badge);
        QFETCH(QString, editRoute);
        auto f = fixtureFor(menu, profile);
        // The three other menus fetch the profile on starting. This one does not, so without the
        // call the wait below would depend on the helpline's contact load.
        if (menu == Menu::Employee) {
            // This menu shows what the shared controllers hold.
            auto loading = platform::state::Registry::instance()
                               .find<corvane::ProfileDetailController>()
                               ->fetchUserProfile();
            Q_UNUSED(loading);
        }
        auto& home = f->home();
        auto fetching = home.fetchLoginType();
        Q_UNUSED(fetching);
        // A refused profile never becomes a value, so that row waits for the login type alone.
        // Waiting for the profile as well would run into the timeout.
        const bool expectProfile = profile != menutest::kRefused;
        QVERIFY(spinUntil([&] {
            auto* header = f->screen()->findChild<corvane::ProfileHeaderWidget*>();
            return home.loginTypeData.get().has_value() && header &&
                   (!expectProfile || platform::state::Registry::instance()
                                          .find<corvane::ProfileDetailController>()
                                          ->userProfile.get()
                                          .has_value());
        }));
        f->settle();
        // Looked up again after the wait and the settling, since the header seen inside the wait
        // may have been replaced by an update. The QPointer turns null if the widget is deleted,
        // so the check that follows would notice.
        QPointer<corvane::ProfileHeaderWidget> header =
            f->screen()->findChild<corvane::ProfileHeaderWidget*>();
        QVERIFY(header);
        QCOMPARE(header->shownName(), name);
        QVERIFY(header->badge());
        QCOMPARE(header->badge()->text(), badge);
        f->click(header->editButton());
        QCOMPARE(f->navigator.currentRoute(), editRoute);
        const QVariantMap arguments = f->navigator.arguments().toMap();
        // The owner's edit must not pass the key at all: value() of a missing key is an invalid
        // QVariant, which differs from false. The employee's edit passes true.
        QCOMPARE(arguments.value(QStringLiteral("isEmployee")),
                 editRoute == QLatin1String("/profile") ? QVariant(true) : QVariant());
    }

    // The owner's header edit reloads the profile when the business profile closes.
    void businessProfileClosedReloads() {
        auto f = fixtureFor(Menu::Garage, menutest::kRefused);
        // The helpline's contact load asks for the profile too while none is loaded (for the
        // contact form's business name): the count is taken once both loads have ended.
        QVERIFY(spinUntil([&] {
            auto contact =
                platform::state::Registry::instance().find<corvane::ContactUsController>();
            // The contact load counts as ended only when its controller exists and is no longer
            // loading. Taking the count earlier could let its profile request arrive later and
            // look like the reload this test is about.
            return f->requests("getprofile") >= 1 && f->home().loginTypeData.get().has_value() &&
                   contact && !contact->isLoading.get();
        }));
        f->settle();
        const int before = f->requests("getprofile");
        f->click(f->tileIn("Settings", "Business Profile"));
        QCOMPARE(f->navigator.currentRoute(), QStringLiteral("/businessprofile"));
        QVERIFY(f->env.server.roundTrip());
        // Opening the page must not reload anything. The round trip before it gives a wrong
        // request time to show, so that the one counted after back() is due to the closing.
        QCOMPARE(f->requests("getprofile"), before);
        f->navigator.back();
        // Waits for exactly one request more. The profile was refused, so the reload cannot depend
        // on a profile being held.
        QVERIFY(spinUntil([&] { return f->requests("getprofile") == before + 1; }));
    }

    // Order of choice: a photo just picked, then the photo's address, then the icon. Each row
    // takes away the source that won before it.
    void avatar_data() {
        QTest::addColumn<std::optional<QString>>("picked");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("avatar");
        QTest::newRow("picked photo wins")
            << std::optional<QString>("/tmp/p.png") << "https://x/y.png"
            << int(BusinessMore::Avatar::PickedPhoto);
        QTest::newRow("photo address")
            << std::optional<QString>() << "https://x/y.png" << int(BusinessMore::Avatar::PhotoUrl);
        QTest::newRow("empty pick counts as none")
            << std::optional<QString>("") << "" << int(BusinessMore::Avatar::PersonIcon);
        QTest::newRow("nothing: person icon")
            << std::optional<QString>() << "" << int(BusinessMore::Avatar::PersonIcon);
    }
    void avatar() {
        QFETCH(std::optional<QString>, picked);
        QFETCH(QString, url);
        QFETCH(int, avatar);
        BusinessMore::HeaderInputs inputs;
        inputs.pickedPhoto = picked;
        inputs.photoUrl = url;
        QCOMPARE(int(BusinessMore::avatarOf(inputs)), avatar);
        const corvane::MoreProfileData data = BusinessMore::headerData(inputs);
        // headerData() must agree with avatarOf(): it supplies an avatar for the two photo kinds
        // and leaves it unset for the icon. Checking both keeps the two functions from drifting
        // apart.
        QCOMPARE(bool(data.avatar), avatar != int(BusinessMore::Avatar::PersonIcon));
    }

    void modeSwitchDescription_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("ownType");
        QTest::addColumn<std::optional<QString>>("login");
        QTest::addColumn<std::optional<QString>>("previous");
        QTest::addColumn<bool>("switched");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("subtitle");
        QTest::addColumn<bool>("value");
        QTest::addColumn<std::optional<QString>>("target");
        const int owner = int(MoreRole::Kind::Owner);
        const int employee = int(MoreRole::Kind::Employee);
        // Stands for "no login type" in the inputs and for "no switch back" in the target column.
        const std::optional<QString> none;
        const auto s = [](const char* t) { return std::optional<QString>(QString::fromLatin1(t)); };
        QTest::newRow("garage, no previous") << owner << "garage" << s("garage") << none << false
                                             << true << "Switch to customer mode" << false << none;
        // Shows three rules in one row: "Garage" matches the menu's own type "garage" regardless
        // of case, a previous type turns the switch on, and "SALESMAN" is lowered to the target
        // "salesman", while the text says "salesmen".
        QTest::newRow("garage, previous salesman")
            << owner << "garage" << s("Garage") << s("SALESMAN") << false << true
            << "Switch back to salesmen mode" << true << s("salesman");
        QTest::newRow("shop, previous garage")
            << owner << "shop" << s("shop") << s("garage") << false << true
            << "Switch back to garage mode" << true << s("garage");
        // A previous type of customer is treated like none. Otherwise the switch would stand on
        // and offer to go back to the very mode it is meant to lead to.
        QTest::newRow("garage, previous customer does not count")
            << owner << "garage" << s("garage") << s("customer") << false << true
            << "Switch to customer mode" << false << none;
        // An owner's switch is shown only when the login type matches the menu's own. Here "shop"
        // meets a garage menu, so there is nothing to describe.
        QTest::newRow("garage menu, shop login: none")
            << owner << "garage" << s("shop") << none << false << false << "" << false << none;
        QTest::newRow("owner, no login type: none")
            << owner << "shop" << none << none << false << false << "" << false << none;
        QTest::newRow("employee by login type")
            << employee << "garage_employee" << s("garage_employee") << none << false << true
            << "You are in customer experience" << false << none;
        // For an employee a match of either the login type or the previous type is enough. Here
        // the login is already "customer", and only the previous type still names the employee's
        // role. The value follows `switched`, and there is no target.
        QTest::newRow("employee by previous type, switched")
            << employee << "shop_employee" << s("customer") << s("shop_employee") << true << true
            << "You are in customer experience" << true << none;
        QTest::newRow("other employee: none") << employee << "shop_employee" << s("garage_employee")
                                              << none << false << false << "" << false << none;
    }
    void modeSwitchDescription() {
        QFETCH(int, kind);
        QFETCH(QString, ownType);
        QFETCH(std::optional<QString>, login);
        QFETCH(std::optional<QString>, previous);
        QFETCH(bool, switched);
        QFETCH(bool, shown);
        QFETCH(QString, subtitle);
        QFETCH(bool, value);
        QFETCH(std::optional<QString>, target);
        const auto mode = BusinessMore::describeModeSwitch(MoreRole::Kind(kind), ownType, login,
                                                           previous, switched);
        QCOMPARE(mode.has_value(), shown);
        // Without a description there is nothing further to compare; the subtitle, value and
        // target of such a row only fill their columns. Going on would dereference an empty
        // optional.
        if (!mode)
            return;
        QCOMPARE(mode->subtitle, subtitle);
        QCOMPARE(mode->value, value);
        QCOMPARE(mode->target, target);
    }

    // The switch from the menu against the API double.
    void switchFlow_data() {
        QTest::addColumn<QByteArray>("answer");
        QTest::addColumn<QString>("route");
        QTest::newRow("status 1: the customer side") << menutest::kSwitchAccepted << "/customer";
        QTest::newRow("status 0: menu unchanged") << menutest::kSwitchRefused << "/garage";
    }
    void switchFlow() {
        QFETCH(QByteArray, answer);
        QFETCH(QString, route);
        auto f = fixtureFor(Menu::Garage);
        QVERIFY(f->loaded());
        // Held back so that the time between the click and the answer can be examined. Answered at
        // once, the loading dialog might be gone before the checks reach it.
        f->env.server.setAnswer(QStringLiteral("/api/switch_to_customer"),
                                testsupport::FakeAnswer::json(answer).heldBack());
        QWidget* card = f->screen()->findChild<QWidget*>(QStringLiteral("moreCustomerModeCard"));
        QVERIFY(card);
        // Remembers the menu object from before the switch. After a refusal it must still be the
        // same one, not a new menu on the same route; the QPointer also tells if it was deleted.
        QPointer<corvane::BusinessMore> menu = f->menu();
        auto* toggle = card->findChild<corvane::CustomSwitch*>();
        QVERIFY(toggle);
        QVERIFY(!toggle->value());
        f->click(toggle);
        QVERIFY(f->env.server.waitForHeld(1));
        // The loading dialog is up and a tap outside leaves it.
        QCOMPARE(f->overlays->modalCount(), 1);
        QCOMPARE(f->overlays->topModalContent()->objectName(), QStringLiteral("modeSwitchLoading"));
        // The point (2, 2) lies in the corner of the modal layer, away from the dialog. If a tap
        // there closed the dialog, the user could go on using the menu while the switch is under
        // way.
        QTest::mouseClick(f->overlays->topLayer(), Qt::LeftButton, {}, QPoint(2, 2));
        f->settle();
        QCOMPARE(f->overlays->modalCount(), 1);
        // Counted while the answer is still held, so that any later request for the login type
        // must come from the end of the flow.
        const int loginTypes = f->requests("user_login_type");
        // The server's role after the switch.
        if (route != f->hostRoute)
            f->env.answer(QStringLiteral("user_login_type"),
                          menutest::answerOf({{"status", 1},
                                              {"login_type", hometest::str("customer")},
                                              {"previous_type", hometest::str("garage")}}));
        QVERIFY(f->env.server.releaseHeld());
        QVERIFY(spinUntil([&] { return f->overlays->modalCount() == 0; }));
        // For the refused row this holds from the start, as the route never changes; the closed
        // dialog in the wait before it is what marks the end there.
        QVERIFY(spinUntil([&] { return f->navigator.currentRoute() == route; }));
        const auto requests = f->env.requestsTo(QStringLiteral("switch_to_customer"));
        QCOMPARE(requests.size(), 1);
        QCOMPARE(hometest::textOf(requests.first(), "login_type"), QStringLiteral("customer"));
        if (route == QLatin1String("/garage")) {
            QVERIFY(menu);
            QCOMPARE(f->menu(), menu.data());
            QVERIFY(f->screen()->findChild<QWidget*>(QStringLiteral("moreCustomerModeCard")));
        } else {
            // The accepted switch also sets a flag shared by the whole program, besides moving to
            // "/customer".
            QVERIFY(corvane::Constants::isSwitchCustomer);
            // The flow ends by reading the new role, which keeps the customer side.
            QVERIFY(spinUntil([&] { return f->requests("user_login_type") > loginTypes; }));
            f->settle();
            // Reading the role again could send the navigator elsewhere. The answer was changed to
            // "customer" before the release for this reason: with the old "garage" answer the flow
            // would be told a role that contradicts the switch.
            QCOMPARE(f->navigator.currentRoute(), route);
        }
    }

    // A pull while the profile is held reloads the login type only.
    void refreshWithProfileHeld() {
        auto f = fixtureFor(Menu::Garage);
        QVERIFY(f->loaded());
        // The contact request must be among those sent before the count is taken, or it could turn
        // up in the list of calls blamed on the refresh.
        QVERIFY(spinUntil([&] { return f->requests("contact_us") == 1; }));
        f->settle();
        const int before = int(f->env.server.requests().size());
        f->click(f->screen()->refreshButton());
        QVERIFY(spinUntil([&] { return !f->screen()->isRefreshing(); }));
        // Drops the calls made before the click, leaving those the refresh caused. The comparison
        // is exact, so a profile request or any other extra call fails.
        QStringList after = f->env.endpointsCalled().mid(before);
        QCOMPARE(after, QStringList{"user_login_type"});
        // The class-wide refresh runs it as well while the menu is on screen.
        auto refreshing = corvane::GarageMore::refresh();
        Q_UNUSED(refreshing);
        QVERIFY(spinUntil(
            [&] { return f->requests("user_login_type") >= 2 && !f->screen()->isRefreshing(); }));
    }

    void staticsWhileNotShown() {
        auto f = fixtureFor(Menu::Shop);
        QVERIFY(f->loaded());
        QVERIFY(f->quiet());
        // Pushed on top, so the menu stays on the stack beneath. This is the case meant here: the
        // menu exists but is not what the user sees.
        f->navigator.pushNamed(QStringLiteral("/notification"));
        QVERIFY(f->env.server.roundTrip());
        // Taken after quiet() and a round trip, so that neither the start loads nor the new page's
        // opening can add to the count later.
        const int before = int(f->env.server.requests().size());
        auto refreshing = corvane::ShopMore::refresh();
        Q_UNUSED(refreshing);
        corvane::ShopMore::scrollToTop();
        QVERIFY(f->env.server.roundTrip());
        // An unchanged total means the static refresh did nothing while another page covers the
        // menu. scrollToTop() is only required to return without harm.
        QCOMPARE(int(f->env.server.requests().size()), before);
        // The employee menus were never made: nothing to scroll or refresh.
        corvane::EmployeeMore::scrollToTop();
        // With no menu object behind it, the static call must still return a value that can be
        // held, and must send nothing.
        auto none = corvane::ShopEmployeeMore::refresh();
        Q_UNUSED(none);
        QVERIFY(f->env.server.roundTrip());
        QCOMPARE(int(f->env.server.requests().size()), before);
    }

    void appShare_data() {
        QTest::addColumn<Menu>("menu");
        QTest::addColumn<bool>("fails");
        QTest::addColumn<QString>("toast");
        QTest::newRow("garage: clipboard")
            << Menu::Garage << false << "App link copied to the clipboard";
        QTest::newRow("garage: share fails")
            << Menu::Garage << true << "Share Error: Failed to share app. Please try again.";
        QTest::newRow("shop employee: share fails")
            << Menu::ShopEmployee << true << "Share Error: Failed to share app. Please try again.";
    }
    void appShare() {
        QFETCH(Menu, menu);
        QFETCH(bool, fails);
        QFETCH(QString, toast);
        auto f = fixtureFor(menu);
        QVERIFY(f->loaded());
        QVERIFY(f->quiet());
        f->settle();
        // Makes the fake host refuse the "share" call with the text "no sheet". That text is what
        // the log is searched for below, which ties the logged error to this refusal.
        if (fails)
            f->env.fakes.hostChannels->setOtherFailure(
                QString(platform::services::host_channel::nativeShare), QStringLiteral("share"),
                QStringLiteral("no sheet"));
        // Starts listening before the click, as the error is logged during the action it triggers.
        testsupport::LogCapture log;
        f->click(f->tileIn("Others", "App Share"));
        QVERIFY(spinUntil([&] { return f->toast().contains(toast); }));
        // Compared with `fails`, so it works both ways: the failing rows must log the host's text,
        // and the successful one must not log an error.
        QCOMPARE(log.joined().contains(QStringLiteral("Error sharing app: no sheet")), fails);
        QCOMPARE(f->navigator.currentRoute(), f->hostRoute);
    }

    // Checks only that the button asks first. The dialog is closed without confirming, so the
    // stored token and the route are not put to the test here.
    void logoutButton() {
        auto f = fixtureFor(Menu::Employee);
        QVERIFY(f->menu());
        f->click(f->screen()->logoutButton());
        QVERIFY(spinUntil([&] { return f->overlays->modalCount() == 1; }));
        auto* dialog = qobject_cast<corvane::CustomLogoutDialog*>(f->overlays->topModalContent());
        QVERIFY(dialog);
        QCOMPARE(dialog->confirmButton()->text(), QStringLiteral("Log Out"));
        // Closed again, so the caller waiting for the answer ends with the test.
        QVERIFY(f->overlays->closeTop());
        QVERIFY(spinUntil([&] { return f->overlays->modalCount() == 0; }));
    }
};

VELKORA_TEST(DashboardMenusTest)
#include "tst_dashboard_menus.moc"
