// The shared menu screen and its header card: filing entries into sections ("Login Devices"
// always in "Others", "Marketplace" last), groups spread into their section or opened in a
// sheet that closes before the action, disabled tiles, collapsed sections kept over a rebuild,
// the header toggle cards and the customer-mode card, the helpline block, the version line, the
// role labels and the header card's name, badge and edit button.
#include "menu_fixture.h"
#include "optional_text_metatype.h"

#include "corvane/widget/custom_switch.h"
#include "corvane/widget/screen/more/login_type_display_name.h"
#include "corvane/widget/screen/more/profile_header_widget.h"
#include "support/test_registry.h"

#include "corvane/widget/screen/contact_us/controllers/contact_us_controller.h"

#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

using corvane::GenericMoreScreen;
using corvane::MenuGridCard;
using corvane::MoreMenuItem;
using menutest::spinUntil;

namespace {

// The defaults let a plain tile be written as entry("Help"), but a disabled one has to pass {} for
// its sub-items first. Callbacks and sub-items are taken by value and moved in, so a caller's own
// list, such as employee, stays usable.
MoreMenuItem entry(const QString& title, std::function<void()> onTap = {},
                   QList<MoreMenuItem> subItems = {}, bool disabled = false) {
    MoreMenuItem item;
    item.icon = QStringLiteral("star");
    item.title = title;
    item.onTap = std::move(onTap);
    item.subItems = std::move(subItems);
    item.isDisabled = disabled;
    return item;
}

// Keeps the list order, so a QCOMPARE on the result checks the order of entries as well as which
// ones are there.
QStringList titles(const QList<MoreMenuItem>& items) {
    QStringList out;
    for (const auto& item : items)
        out << item.title;
    return out;
}

// A window showing one GenericMoreScreen against the API double.
struct ScreenFixture {
    menutest::MenuFixture f;
    // Not deleted here: the layout makes the screen a child of the navigator's current page, and
    // Qt deletes it with that page.
    GenericMoreScreen* screen = nullptr;

    explicit ScreenFixture(GenericMoreScreen::Params params, int contactStatus = 200)
        : f(QStringLiteral("/garage"), "garage", [] { return new QWidget(); }) {
        // The failing answer has to be set before the screen is built, because making a screen is
        // what starts the contact load.
        if (contactStatus != 200)
            f.env.answer(QStringLiteral("contact_us"), "{}", contactStatus);
        screen = new GenericMoreScreen(std::move(params), f.navigator.currentPage());
        auto* layout = new QVBoxLayout(f.navigator.currentPage());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(screen);
        f.settle();
    }
    // Looks the card up afresh on each call, by its visible text. The first match wins, and an
    // unknown title or a section showing no tiles gives nullptr.
    [[nodiscard]] MenuGridCard* tile(const QString& section, const QString& title) const {
        for (auto* card : screen->tilesOf(section))
            if (card->text() == title)
                return card;
        return nullptr;
    }
    // The texts of the tiles now shown, in grid order. It is empty for a collapsed section, which
    // the collapse test relies on.
    [[nodiscard]] QStringList titlesOf(const QString& section) const {
        QStringList out;
        for (const auto* card : screen->tilesOf(section))
            out << card->text();
        return out;
    }
};

} // namespace

// QtTest runs the private slots: a slot ending in _data supplies the rows for the slot of the same
// name, and the others build their own fixture or widget so that no screen is shared between rows.
class GenericMoreScreenTest : public QObject {
    Q_OBJECT
private slots:
    // Runs after every row, also after a failed one. The lock is reset through a static call, so
    // it belongs to no fixture and would otherwise carry over into the next test.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void sections_data() {
        QTest::addColumn<QStringList>("top");
        QTest::addColumn<QStringList>("sections");
        QTest::addColumn<QStringList>("others");
        QTest::newRow("empty: only Login Devices")
            << QStringList{} << QStringList{"Others"} << QStringList{"Login Devices"};
        // "Cart" matches no section title, so it falls into "Others", ahead of "Login Devices".
        // "Marketplace" gets a section of its own, placed after "Others" although it came first in
        // the input.
        QTest::newRow("Marketplace after Others")
            << QStringList{"Marketplace", "Cart"} << QStringList{"Others", "Marketplace"}
            << QStringList{"Cart", "Login Devices"};
        QTest::newRow("fixed order whatever the list order")
            << QStringList{"Settings", "Report", "Dashboard", "Help"}
            << QStringList{"Dashboard", "Report", "Settings", "Others"}
            << QStringList{"Help", "Login Devices"};
    }
    void sections() {
        QFETCH(QStringList, top);
        QFETCH(QStringList, sections);
        QFETCH(QStringList, others);
        QList<MoreMenuItem> items;
        for (const QString& title : top)
            items << entry(title);
        // buildSections is static and works on plain data, so the grouping rules are checked
        // without a window.
        const auto built = GenericMoreScreen::buildSections(items);
        QStringList shown;
        for (const auto& section : built)
            shown << section.title;
        QCOMPARE(shown, sections);
        // Relies on the comparison above having passed: each row expects "Others", so indexOf
        // cannot return -1 here. Without that check first, at() could be called with a negative
        // index.
        QCOMPARE(titles(built.at(shown.indexOf(QStringLiteral("Others"))).items), others);
    }

    // "Employee" is a section title, so its four sub-entries become the section's tiles and the
    // group gets no tile itself. "AMC" is not one, so it stays a single tile in "Others" and
    // "Plans" does not appear at this level.
    void groupSpreadIntoItsSection() {
        const QList<MoreMenuItem> employee{entry("A"), entry("B"), entry("C"), entry("D")};
        const auto built = GenericMoreScreen::buildSections(
            {entry("Employee", {}, employee), entry("AMC", {}, {entry("Plans")})});
        QCOMPARE(built.first().title, QStringLiteral("Employee"));
        QCOMPARE(titles(built.first().items), (QStringList{"A", "B", "C", "D"}));
        QCOMPARE(titles(built.at(1).items), (QStringList{"AMC", "Login Devices"}));
    }

    // A group outside the section titles opens its sheet; a sheet tile closes the sheet before
    // its action runs. Disabled entries ignore taps in the grid and in the sheet.
    void sheetAndDisabledTiles() {
        int plans = 0;
        // Starts at -1 so that an action that never ran cannot be mistaken for one that ran with
        // no sheet open, which gives 0.
        int modalsAtAction = -1;
        int disabledRuns = 0;
        // The action needs the fixture, but the fixture is built from params that already contain
        // the action. The lambda captures this pointer by reference, so it sees the address
        // assigned after construction; it must not run before then.
        ScreenFixture* fixture = nullptr;
        GenericMoreScreen::Params params;
        params.title = QStringLiteral("Dashboard");
        params.menuItems = {entry("AMC", {},
                                  {entry("Plans",
                                         [&] {
                                             ++plans;
                                             modalsAtAction = fixture->f.overlays->modalCount();
                                         }),
                                   entry(
                                       "Old", [&] { ++disabledRuns; }, {}, true)}),
                            entry(
                                "Off", [&] { ++disabledRuns; }, {}, true),
                            entry("Off group", {}, {entry("X")}, true)};
        ScreenFixture s(std::move(params));
        fixture = &s;
        s.f.click(s.tile("Others", "Off"));
        s.f.click(s.tile("Others", "Off group"));
        // Covers the disabled group: a tap on "Off group" must not open a sheet. Whether "Off" ran
        // its action shows in disabledRuns at the end.
        QCOMPARE(s.f.overlays->modalCount(), 0);
        s.f.click(s.tile("Others", "AMC"));
        // The sheet's tiles may take some turns of the event loop to appear, so wait for one
        // before clicking inside the sheet.
        QVERIFY(spinUntil([&] { return s.f.sheetTile("Plans") != nullptr; }));
        s.f.click(s.f.sheetTile("Old"));
        // The tap on the disabled "Old" must also leave the sheet open, since only a tile that
        // acts closes it.
        QCOMPARE(s.f.overlays->modalCount(), 1);
        s.f.click(s.f.sheetTile("Plans"));
        QCOMPARE(plans, 1);
        // The count was taken inside the action, so 0 proves the sheet was already gone by then
        // and not merely closed afterwards.
        QCOMPARE(modalsAtAction, 0);
        QCOMPARE(disabledRuns, 0);
    }

    // Every tile of a grid is a quarter of the row less the spacing, rows start at the grid's
    // left edge and a full row ends at its right edge, whatever the number of tiles: a grid of
    // one to three tiles keeps the empty places, in the sections and in a group's sheet.
    void tilesAreAQuarterOfTheRow_data() {
        QTest::addColumn<int>("tiles");
        QTest::addColumn<int>("width");
        // The counts cover a row with three empty places, a row with one, an exactly full row, and
        // a full row followed by two tiles.
        QTest::newRow("one tile, narrow window") << 1 << 420;
        QTest::newRow("three tiles, wide window") << 3 << 1280;
        QTest::newRow("one full row") << 4 << 900;
        QTest::newRow("a short second row") << 6 << 700;
    }
    void tilesAreAQuarterOfTheRow() {
        QFETCH(int, tiles);
        QFETCH(int, width);
        QList<MoreMenuItem> reports;
        QList<MoreMenuItem> plans;
        // Both lists get the same length, so one row checks the same grid shape twice: "Report"
        // spreads into its section, while "AMC" stays a tile and shows its plans in the sheet.
        for (int i = 0; i < tiles; ++i) {
            reports << entry(QStringLiteral("Report %1").arg(i + 1));
            plans << entry(QStringLiteral("Plan %1").arg(i + 1));
        }
        GenericMoreScreen::Params params;
        params.title = QStringLiteral("Dashboard");
        params.menuItems = {entry("Report", {}, reports), entry("AMC", {}, plans)};
        ScreenFixture s(std::move(params));
        s.f.window.resize(width, 900);
        // The new width and the scroll bar it may bring are laid out in rounds.
        for (int round = 0; round < 4; ++round)
            s.f.settle();
        // A failed QCOMPARE or QVERIFY in here returns from the lambda only, not from the test,
        // which is why callers look at currentTestFailed() before going on. The size check comes
        // first so that first() is not called on an empty list.
        const auto checkGrid = [](const QList<MenuGridCard*>& shown, int count) {
            QCOMPARE(shown.size(), count);
            const QWidget* grid = shown.first()->parentWidget();
            // Four columns have three gaps of 4 pixels between them. A grid 400 wide gives (400 -
            // 12) / 4 = 97. Integer division can drop up to 3 pixels, so the checks below allow a
            // difference of 1.
            const int quarter = (grid->width() - 3 * 4) / 4;
            for (int i = 0; i < shown.size(); ++i) {
                const QRect place = shown.at(i)->geometry();
                QVERIFY2(qAbs(place.width() - quarter) <= 1,
                         qPrintable(QStringLiteral("tile %1 is %2 wide in a grid of %3")
                                        .arg(i)
                                        .arg(place.width())
                                        .arg(grid->width())));
                if (i % 4 == 0)
                    QCOMPARE(place.left(), 0);
                // QRect::right() is left + width - 1, hence the grid width less one. In a grid 400
                // wide the fourth tile starts at 3 * (97 + 4) = 303 and ends at 303 + 97 - 1 =
                // 399.
                if (i % 4 == 3)
                    QVERIFY(qAbs(place.right() - (grid->width() - 1)) <= 1);
            }
        };
        checkGrid(s.screen->tilesOf(QStringLiteral("Report")), tiles);
        if (QTest::currentTestFailed())
            return;
        // "Others" holds "AMC" and "Login Devices".
        checkGrid(s.screen->tilesOf(QStringLiteral("Others")), 2);
        if (QTest::currentTestFailed())
            return;
        s.f.click(s.tile("Others", "AMC"));
        QVERIFY(spinUntil([&] { return s.f.sheetTile("Plan 1") != nullptr; }));
        // The tile existing does not mean the sheet is laid out; geometry read before this could
        // still be provisional.
        s.f.settle();
        QList<MenuGridCard*> sheetTiles;
        // Collected in title order, so index i is also the place in the grid that the i % 4 checks
        // assume.
        for (int i = 0; i < tiles; ++i)
            sheetTiles << s.f.sheetTile(QStringLiteral("Plan %1").arg(i + 1));
        checkGrid(sheetTiles, tiles);
    }

    void collapsedSectionSurvivesRebuild() {
        GenericMoreScreen::Params params;
        params.menuItems = {entry("Report", {}, {entry("Cash"), entry("Bank")}), entry("Help")};
        // An equal copy, so the later setParams() changes no entry and any difference in what is
        // shown would come from the rebuild itself.
        const auto again = params;
        ScreenFixture s(params);
        QVERIFY(s.screen->isSectionExpanded("Report"));
        s.f.click(s.screen->sectionHeader("Report"));
        QVERIFY(!s.screen->isSectionExpanded("Report"));
        QVERIFY(s.titlesOf("Report").isEmpty());
        s.screen->setParams(again);
        QVERIFY(!s.screen->isSectionExpanded("Report"));
        QVERIFY(s.titlesOf("Report").isEmpty());
        // "Others" still shows its tiles, so the empty "Report" comes from its collapsed state and
        // not from entries lost in the rebuild.
        QCOMPARE(s.titlesOf("Others"), (QStringList{"Help", "Login Devices"}));
        s.f.click(s.screen->sectionHeader("Report"));
        QCOMPARE(s.titlesOf("Report"), (QStringList{"Cash", "Bank"}));
    }

    // A group with an expanded flag shows its sub-entries inline, following the flag live.
    void inlineSubEntries() {
        // The flag is held by shared pointer: copying the group into the params copies the
        // pointer, so set() below reaches the screen's entry without another setParams().
        auto flag = std::make_shared<platform::state::Rx<bool>>(false);
        MoreMenuItem group = entry("Sales", {}, {entry("Invoice"), entry("Order")});
        group.isExpanded = flag;
        GenericMoreScreen::Params params;
        params.menuItems = {entry("Transaction", {}, {entry("Cash"), group})};
        ScreenFixture s(std::move(params));
        // With the flag false the group still has its own tile; only its sub-entries are left out.
        // Once true, they follow directly after it.
        QCOMPARE(s.titlesOf("Transaction"), (QStringList{"Cash", "Sales"}));
        flag->set(true);
        s.f.settle();
        QCOMPARE(s.titlesOf("Transaction"), (QStringList{"Cash", "Sales", "Invoice", "Order"}));
    }

    // The title is taken from the words after "Switch back to " and capitalised, so "Switch back
    // to garage mode" gives "Garage Mode". An empty label, one without that marker, or one with
    // nothing after it gives "Customer Mode".
    void toggleTitle_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("title");
        QTest::newRow("empty") << ""
                               << "Customer Mode";
        QTest::newRow("garage") << "Switch back to garage mode"
                                << "Garage Mode";
        QTest::newRow("salesmen") << "Switch back to salesmen mode"
                                  << "Salesmen Mode";
        QTest::newRow("customer experience") << "You are in customer experience"
                                             << "Customer Mode";
        QTest::newRow("switch to customer") << "Switch to customer mode"
                                            << "Customer Mode";
        QTest::newRow("nothing after the marker") << "Switch back to "
                                                  << "Customer Mode";
    }
    void toggleTitle() {
        QFETCH(QString, label);
        QFETCH(QString, title);
        QCOMPARE(GenericMoreScreen::getToggleTitle(label), title);
    }

    // Five header toggles: the fifth takes the first accent; the switch calls with true.
    void headerToggles() {
        // Recording each argument checks the number of calls together with their values. Declared
        // before the fixture, the list outlives the screen whose callbacks refer to it.
        QList<bool> calls;
        GenericMoreScreen::Params params;
        for (int i = 0; i < 5; ++i)
            params.headerToggles << corvane::BusinessModeToggleConfig{
                QStringLiteral("Mode %1").arg(i), QStringLiteral("sub"), false,
                [&calls](bool v) { calls << v; }};
        ScreenFixture s(std::move(params));
        QVERIFY(s.screen->headerToggleBlock());
        const auto cards =
            s.screen->headerToggleBlock()->findChildren<QWidget*>("moreHeaderToggleCard");
        QCOMPARE(cards.size(), 5);
        QCOMPARE(cards.at(4)->property("accent").value<QColor>(),
                 cards.at(0)->property("accent").value<QColor>());
        // Pins one accent to a real colour. A missing property reads as an invalid QColor, and two
        // of those are equal, so the comparison above would not notice if no card had an accent.
        QCOMPARE(cards.at(1)->property("accent").value<QColor>(), QColor(0xFF3B82F6));
        auto* toggle = cards.at(2)->findChild<corvane::CustomSwitch*>();
        QVERIFY(!toggle->value());
        s.f.click(toggle);
        QCOMPARE(calls, QList<bool>{true});
    }

    // The customer-mode switch shows in the reserved header block; a tap sends the opposite.
    void customerModeCard_data() {
        QTest::addColumn<bool>("show");
        QTest::addColumn<bool>("value");
        QTest::newRow("off") << true << false;
        QTest::newRow("on") << true << true;
        QTest::newRow("hidden") << false << false;
    }
    void customerModeCard() {
        QFETCH(bool, show);
        QFETCH(bool, value);
        QList<bool> calls;
        GenericMoreScreen::Params params;
        params.customerModeToggle =
            corvane::CustomerModeToggle{QStringLiteral("Switch back to garage mode"),
                                        [&calls](bool v) { calls << v; }, show, value};
        ScreenFixture s(std::move(params));
        // The customer-mode switch alone is enough for the screen to have header toggles, and a
        // toggle with show false must not count even though it is set.
        QCOMPARE(s.screen->hasHeaderToggles(), show);
        auto* card = s.screen->findChild<QWidget*>("moreCustomerModeCard");
        QCOMPARE(card != nullptr, show);
        // In the "hidden" row the missing card is the expected result, already checked above, and
        // the rest would dereference null.
        if (!card)
            return;
        QCOMPARE(card->findChild<QLabel*>("moreToggleTitle")->text(),
                 QStringLiteral("Garage Mode"));
        auto* toggle = card->findChild<corvane::CustomSwitch*>();
        QCOMPARE(toggle->value(), value);
        s.f.click(toggle);
        // Exactly one call, carrying the new state: a switch that was on reports false, one that
        // was off reports true.
        QCOMPARE(calls, QList<bool>{!value});
    }

    void helplineAndBottom() {
        int logouts = 0;
        GenericMoreScreen::Params params;
        params.onLogout = [&logouts] { ++logouts; };
        ScreenFixture s(std::move(params));
        // The block exists only once the contact data has arrived, so the phone, WhatsApp and
        // hours lookups below have to come after this wait.
        QVERIFY(spinUntil([&] { return s.screen->helplineBlock() != nullptr; }));
        QCOMPARE(s.screen->findChildren<QPushButton*>("moreHelplinePhone").size(), 2);
        QCOMPARE(s.screen->findChild<QPushButton*>("moreHelplineWhatsapp")->text(),
                 QStringLiteral("+91 9876543210"));
        QCOMPARE(s.screen->findChild<QLabel*>("moreHelplineHours")->text(),
                 QStringLiteral("Mon-Sat 9:00-18:00"));
        QCOMPARE(s.screen->versionLabel()->text(), QStringLiteral("v"));
        s.f.click(s.screen->logoutButton());
        QCOMPARE(logouts, 1);
    }

    // A failed contact load leaves the block empty; a later screen tries again.
    void helplineRetried() {
        GenericMoreScreen::Params params;
        ScreenFixture s(params, 500);
        // The controller comes from the registry and is shared by the screens, which is what lets
        // a load started by one screen fill another.
        auto contact = platform::state::Registry::instance().find<corvane::ContactUsController>();
        // Both conditions are needed: the request count alone is met while the answer is still
        // pending, and isLoading alone is also false before the load has begun.
        QVERIFY(spinUntil(
            [&] { return s.f.requests("contact_us") == 1 && !contact->isLoading.get(); }));
        s.f.settle();
        QVERIFY(s.screen->helplineBlock() == nullptr);
        // The next screen made while the data is absent loads it again.
        s.f.env.answer(QStringLiteral("contact_us"), menutest::kContactUs);
        auto* second = new GenericMoreScreen(params, s.screen->parentWidget());
        QVERIFY(spinUntil([&] { return second->helplineBlock() != nullptr; }));
        // One failed request plus one retry. The first screen asked nothing more, yet it gains its
        // block below because it follows the same controller.
        QCOMPARE(s.f.requests("contact_us"), 2);
        QVERIFY(s.screen->helplineBlock() != nullptr);
    }

    void loginTypeLabel_data() {
        QTest::addColumn<std::optional<QString>>("type");
        QTest::addColumn<QString>("label");
        // Test data must have exactly the column's type, and a bare literal would be stored as a
        // QString, so each value is wrapped in an optional.
        const auto s = [](const char* t) { return std::optional<QString>(QString::fromLatin1(t)); };
        QTest::newRow("GARAGE") << s("GARAGE") << "Garage";
        QTest::newRow("garage_employee") << s("garage_employee") << "Employee";
        QTest::newRow("shop_employee") << s("shop_employee") << "Employee";
        QTest::newRow("salesman") << s("salesman") << "Salesmen";
        QTest::newRow("customer") << s("customer") << "Customer";
        QTest::newRow("shop") << s("Shop") << "Shop";
        // An unknown type, an empty one and an absent one each give an empty label, which the
        // header card takes as a sign to show no badge.
        QTest::newRow("user") << s("user") << "";
        QTest::newRow("empty") << s("") << "";
        QTest::newRow("none") << std::optional<QString>() << "";
    }
    void loginTypeLabel() {
        QFETCH(std::optional<QString>, type);
        QFETCH(QString, label);
        QCOMPARE(corvane::getLoginTypeDisplayName(type), label);
    }

    // Name and badge vary independently: an absent and an empty name both fall back to "Username",
    // and only an empty label removes the badge.
    void headerCard_data() {
        QTest::addColumn<std::optional<QString>>("name");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("shown");
        QTest::newRow("name and badge") << std::optional<QString>("Asha Motors") << "Garage"
                                        << "Asha Motors";
        QTest::newRow("absent name") << std::optional<QString>() << "Shop"
                                     << "Username";
        QTest::newRow("empty name, no badge") << std::optional<QString>("") << ""
                                              << "Username";
    }
    void headerCard() {
        QFETCH(std::optional<QString>, name);
        QFETCH(QString, label);
        QFETCH(QString, shown);
        int edits = 0;
        corvane::MoreProfileData data;
        data.name = name;
        data.loginTypeLabel = label;
        data.onEdit = [&edits] { ++edits; };
        corvane::ProfileHeaderWidget header(data);
        header.show();
        QCOMPARE(header.shownName(), shown);
        QCOMPARE(header.findChild<QLabel*>("profileHeaderName")->text(), shown);
        QCOMPARE(header.badge() != nullptr, !label.isEmpty());
        if (header.badge())
            QCOMPARE(header.badge()->text(), label);
        QVERIFY(header.avatar() != nullptr);
        QTest::mouseClick(header.editButton(), Qt::LeftButton);
        QCOMPARE(edits, 1);
        // The edit button only reports through onEdit; the card keeps the name it was given.
        QCOMPARE(header.shownName(), shown);
    }
};

// The Q_OBJECT class is defined in a .cpp, so its moc output has to be included below the class;
// without it the meta-object code is not compiled in and linking fails.
VELKORA_TEST(GenericMoreScreenTest)
#include "tst_generic_more_screen.moc"
