// The role table reaches every widget family: with another accent installed, a button, a
// choice chip, a tab, a focused field, a chosen card, the navigation rail, a dialog and a picked
// list row paint in it, and the style-sheet families write it; with the app's table back they do
// not. Also the named colours of themed style sheets.
#include "corvane/screens/home/shell_nav_bar.h"
#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/border_text_field.h"
#include "corvane/widget/bottomsheets/services/generic/ui/selection_item_row.h"
#include "corvane/widget/cards/amc/amc_card.h"
#include "corvane/widget/choice_chip.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/form_ui_helper.h"
#include "corvane/widget/location_disclosure_dialog.h"
#include "corvane/widget/normal_button.h"
#include "platform/state/rx.h"
#include "support/test_registry.h"
#include <QHBoxLayout>
#include <QLineEdit>

#include <QApplication>
#include <QImage>
#include <QTest>
#include <QVBoxLayout>

using corvane::ThemeColors;
using corvane::ThemeRoles;

namespace {

// A green no screen of the app uses, so its pixels show where the accent went.
constexpr QRgb kTestAccent = 0xFF00E676;

// Installs a role table for the scope of a test and puts the previous one back.
class ScopedRoles final {
public:
    // The initializer list runs before the body, so saved_ already holds the earlier table when
    // setRoles() replaces it. Scopes can nest, because they unwind in reverse order and each puts
    // back what it found.
    explicit ScopedRoles(const ThemeRoles& roles)
        : saved_(ThemeColors::roles()) {
        ThemeColors::setRoles(roles);
    }
    // A failing QVERIFY or QCOMPARE returns from the test function, and this destructor still runs
    // then. Without it one failed test would leave the green accent in the process-wide table for
    // the tests after it.
    ~ScopedRoles() { ThemeColors::setRoles(saved_); }
    // A copy would restore the table a second time, at the end of its own life, and could undo a
    // table installed in between.
    ScopedRoles(const ScopedRoles&) = delete;
    ScopedRoles& operator=(const ScopedRoles&) = delete;

private:
    ThemeRoles saved_;
};

// Only the accent is changed; the other roles keep the values a default ThemeRoles has. A pixel
// that turns green can therefore be traced to the accent role alone.
ThemeRoles testTheme() {
    ThemeRoles roles;
    roles.accent = kTestAccent;
    return roles;
}

// Pixels of `widget` in (or anti-aliased towards) the test accent.
int accentPixels(QWidget* widget) {
    // grab() renders the widget with its children into a pixmap, so parts painted by child widgets
    // are counted too.
    const QImage image = widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Green must lead both other channels by more than 60. The test accent (0, 230, 118)
            // leads by 112 and counts; the app's accent (62, 60, 152) trails by 92 and does not.
            // Mixed into white or grey the lead shrinks with the coverage, so an edge pixel counts
            // from about 54 percent accent upwards.
            if (c.green() - std::max(c.red(), c.blue()) > 60)
                ++count;
        }
    }
    return count;
}

// Each value needs a case in build() and a row in accentReachesFamily_data(). With a row but no
// case, build() would hand a null widget to the layout.
enum class Family { Button, Chip, Tab, Field, Card, Rail, Dialog, ListRow };

// Builds one widget of `family` in `window`, shown and in the state that shows the accent
// (chosen, selected, focused), and returns it.
QWidget* build(Family family, QWidget* window, platform::state::Rx<int>& tabIndex) {
    // The layout is installed on the window, so addWidget() below makes the built widget a child
    // of the window. The caller's window on the stack then deletes it, and the returned pointer is
    // valid only as long as that window.
    auto* layout = new QVBoxLayout(window);
    QWidget* widget = nullptr;
    switch (family) {
    case Family::Button:
        widget = new corvane::NormalButton(QStringLiteral("Save"), [] {});
        break;
    case Family::Chip:
        widget = new corvane::ChoiceChip(corvane::ChoiceChip::Kind::palette, QStringLiteral("Cash"),
                                         corvane::FormUIHelper::defaultItemColor(), true, false);
        break;
    case Family::Tab: {
        corvane::CustomSegmentedTabBar::Options options;
        options.tabs = {QStringLiteral("Open"), QStringLiteral("Closed")};
        widget = new corvane::CustomSegmentedTabBar(tabIndex, options);
        break;
    }
    case Family::Field: {
        auto* field = new corvane::BorderTextField;
        field->setLabel(QStringLiteral("Name"));
        widget = field;
        break;
    }
    case Family::Card: {
        corvane::AmcListPlans plan;
        plan.name = QStringLiteral("Gold care");
        widget = new corvane::AmcCard(plan, true, true, [] {}, {});
        break;
    }
    case Family::Rail: {
        auto* rail = new corvane::ShellNavBar(
            {QStringLiteral("Home"), QStringLiteral("Customers"), QStringLiteral("Job Card"),
             QStringLiteral("Reports"), QStringLiteral("More")},
            {QStringLiteral("home"), QStringLiteral("people"), QStringLiteral("add"),
             QStringLiteral("bar_chart"), QStringLiteral("menu")});
        // Selects an ordinary item. Index 2 is the round button in the focus test below, which is
        // a different kind of item.
        rail->setCurrentIndex(1);
        widget = rail;
        break;
    }
    case Family::Dialog:
        widget = new corvane::LocationDisclosureDialog([] {}, [] {});
        break;
    case Family::ListRow: {
        corvane::SelectionItemRow::Spec spec;
        spec.key = QStringLiteral("oil");
        spec.name = QStringLiteral("Oil change");
        spec.picked = true;
        spec.wasPicked = true;
        widget = new corvane::SelectionItemRow(std::move(spec));
        break;
    }
    }
    layout->addWidget(widget);
    // The dialog gets a taller and wider window than the other families, which are single rows or
    // cards.
    window->resize(family == Family::Dialog ? 420 : 360, family == Family::Dialog ? 420 : 120);
    window->show();
    // Keyboard focus exists only in the active window, so the focused field needs this before
    // requestFocus(). A window that does not become active in time gives nullptr, which the
    // caller's QVERIFY reports instead of a misleading pixel count.
    QApplication::setActiveWindow(window);
    if (!QTest::qWaitForWindowActive(window))
        return nullptr;
    // Focus may arrive only after further events, so the wait runs the event loop until the field
    // reports it. Grabbing earlier could catch the unfocused border, which lacks the accent.
    if (family == Family::Field) {
        // The cast holds because the Field case above is the one that created the widget.
        auto* field = static_cast<corvane::BorderTextField*>(widget);
        field->requestFocus();
        if (!QTest::qWaitFor([field] { return field->isFocused(); }))
            return nullptr;
    }
    return widget;
}

} // namespace

// QTest stores the column values in QVariant, so addColumn and QFETCH need the enum as a metatype.
// The macro specializes a Qt template and so has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Family)

class ThemeRolesTest : public QObject {
    Q_OBJECT
private slots:
    void accentReachesFamily_data() {
        QTest::addColumn<Family>("family");
        QTest::newRow("button") << Family::Button;
        QTest::newRow("chip") << Family::Chip;
        QTest::newRow("tab") << Family::Tab;
        QTest::newRow("field border") << Family::Field;
        QTest::newRow("chosen card") << Family::Card;
        QTest::newRow("navigation rail") << Family::Rail;
        QTest::newRow("dialog") << Family::Dialog;
        QTest::newRow("picked list row") << Family::ListRow;
    }
    // A rail item ringed while it has the keyboard focus, and never after a click: the items
    // and the round button alike.
    void railRingsOnlyTheKeyboardFocus_data() {
        QTest::addColumn<int>("item");
        // Indices count from 0 in the label list of the test: 3 is "App Share", 2 is "Job Card",
        // which the rail shows as the round button.
        QTest::newRow("an item") << 3;
        QTest::newRow("the round button") << 2;
    }
    void railRingsOnlyTheKeyboardFocus() {
        QFETCH(int, item);
        corvane::AppTheme::apply(*qApp);
        QWidget window;
        auto* layout = new QHBoxLayout(&window);
        auto* rail = new corvane::ShellNavBar(
            {QStringLiteral("Home"), QStringLiteral("Marketplace"), QStringLiteral("Job Card"),
             QStringLiteral("App Share"), QStringLiteral("Dashboard")},
            {QStringLiteral("home"), QStringLiteral("store"), QStringLiteral("add"),
             QStringLiteral("share"), QStringLiteral("dashboard")});
        rail->setRail(true);
        layout->addWidget(rail);
        // A second focusable widget gives the focus a place to rest outside the rail.
        auto* elsewhere = new QLineEdit;
        layout->addWidget(elsewhere, 1);
        window.resize(400, 500);
        window.show();
        QApplication::setActiveWindow(&window);
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QAbstractButton* button = rail->itemButton(item);
        // The focus is parked in the line edit before the reference picture is taken. Otherwise a
        // rail button could hold the window's initial focus and the idle picture would already
        // contain the ring.
        elsewhere->setFocus();
        const QImage idle = button->grab().toImage();
        // The click must neither give the button the focus nor change a single pixel. As nothing
        // in this test reacts to the click by moving the current index, the item must not look
        // chosen afterwards either.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!button->hasFocus());
        QCOMPARE(button->grab().toImage(), idle);
        // The reason matters: this is how Qt reports focus that arrives through the Tab key, and
        // it is the case in which the ring is expected. Any difference from the idle picture is
        // enough.
        button->setFocus(Qt::TabFocusReason);
        QVERIFY(button->hasFocus());
        QVERIFY(button->grab().toImage() != idle);
    }

    void accentReachesFamily() {
        QFETCH(Family, family);
        {
            // The baseline has its own block so that this window and its widgets are gone before
            // the table changes. The second half builds everything anew, since a widget may take
            // its colours when it is constructed.
            QWidget window;
            platform::state::Rx<int> tabIndex(0);
            QWidget* widget = build(family, &window, tabIndex);
            QVERIFY(widget != nullptr);
            // Zero under the app's own table shows that nothing in this family happens to pass the
            // green test. Pixels found in the second half must then come from the installed table.
            QCOMPARE(accentPixels(widget), 0);
        }
        // Declared before the window, so it is destroyed after it: the earlier table returns only
        // when the widgets painted with the test accent are gone.
        ScopedRoles theme(testTheme());
        QWidget window;
        platform::state::Rx<int> tabIndex(0);
        QWidget* widget = build(family, &window, tabIndex);
        QVERIFY(widget != nullptr);
        // More than 20 pixels are asked for, so a few stray edge pixels do not pass as a painted
        // accent.
        QVERIFY2(accentPixels(widget) > 20, "the accent of the installed table is not painted");
    }

    void styleSheetFamiliesWriteTheAccent() {
        // QColor::name() writes lower case, here "#00e676". The searches ignore case so that a
        // sheet may spell the same colour in upper case.
        const QString accent = QColor::fromRgba(kTestAccent).name();
        // The same list is checked before and after the switch and is built again by each call. A
        // sheet cached from the first pass would still hold the old accent and fail the second
        // loop.
        for (const QString& sheet : appThemeSheets())
            QVERIFY2(!sheet.contains(accent, Qt::CaseInsensitive), qPrintable(sheet));
        ScopedRoles theme(testTheme());
        for (const QString& sheet : appThemeSheets())
            QVERIFY2(sheet.contains(accent, Qt::CaseInsensitive), qPrintable(sheet));
    }

    void rolesComeBack() {
        const QRgb before = ThemeColors::roles().accent;
        {
            ScopedRoles theme(testTheme());
            QCOMPARE(ThemeColors::accent(), QColor::fromRgba(kTestAccent));
        }
        QCOMPARE(ThemeColors::roles().accent, before);
        // Compares with the literal app accent as well, so a wrong table left behind by an earlier
        // test is noticed even though before and after agree.
        QCOMPARE(ThemeColors::accent(), QColor(0x3E, 0x3C, 0x98));
    }

    void themedNamesColours_data() {
        QTest::addColumn<QString>("sheet");
        QTest::addColumn<QString>("expected");
        QTest::newRow("shade") << "color: @gray500;"
                               << "color: #6B7280;";
        QTest::newRow("role") << "border: 1px solid @accent;"
                              << "border: 1px solid #3E3C98;";
        // The number after A is the alpha in decimal. 140 is 8 * 16 + 12, or 8C in hex, and it
        // stands first in the #AARRGGBB form that Qt reads.
        QTest::newRow("translucent shade") << "background: @blackA140;"
                                           << "background: #8C000000;";
        // Several names in one sheet are replaced, while %1 stays so that the caller can still
        // fill it with QString::arg().
        QTest::newRow("two names, placeholders kept")
            << "a { color: @slate500; } b { background: @grey300; border: %1; }"
            << "a { color: #64748B; } b { background: #E0E0E0; border: %1; }";
        // A # selector looks much like a colour but has no @, so the sheet must come back
        // unchanged.
        QTest::newRow("no names") << "#cardBox { border: none; }"
                                  << "#cardBox { border: none; }";
        QTest::newRow("mail address is not a name") << "x@1"
                                                    << "x@1";
    }
    void themedNamesColours() {
        QFETCH(QString, sheet);
        QFETCH(QString, expected);
        QCOMPARE(corvane::themed(sheet), expected);
    }

    void themedFollowsTheRoles() {
        // themed() has to look the role up at the time of the call; a name resolved once and
        // remembered would still give the app's accent here.
        ScopedRoles theme(testTheme());
        QCOMPARE(corvane::themed(QStringLiteral("color: @accent;")),
                 QStringLiteral("color: #00E676;"));
    }

    void byName() {
        QCOMPARE(ThemeColors::byName(u"accent"), ThemeColors::accent());
        QCOMPARE(ThemeColors::byName(u"slate500"), QColor(0x64, 0x74, 0x8B));
        // Here too the suffix is decimal: A128 is the fourth argument of QColor, about half
        // opaque.
        QCOMPARE(ThemeColors::byName(u"whiteA128"), QColor(255, 255, 255, 128));
        // An unknown or empty name gives an empty optional and not some fallback colour, so a
        // caller can tell a misspelt name from a real one.
        QVERIFY(!ThemeColors::byName(u"noSuchColour").has_value());
        QVERIFY(!ThemeColors::byName(u"").has_value());
    }

private:
    // The style-sheet families that carry the accent.
    static QStringList appThemeSheets() {
        // A sheet added here is held to both halves of styleSheetFamiliesWriteTheAccent(): free of
        // the test accent under the app's table, containing it under the other. Sheets with a flag
        // are listed for the state, or states, that must show it.
        return {
            corvane::AppTheme::styleSheet(),
            corvane::AppTheme::fieldSheet(),
            corvane::AppTheme::buttonSheet(),
            corvane::AppTheme::choiceChipSheet(true),
            corvane::AppTheme::choiceChipSheet(false),
            corvane::AppTheme::cardSheet(QStringLiteral("#card"), corvane::AppTheme::chosenCard()),
            corvane::AppTheme::railActionSheet(52),
            corvane::AppTheme::railLabelSheet(corvane::AppTheme::tabLook().chosenFill, true),
            corvane::AppTheme::tickBoxSheet(true)};
    }
};

VELKORA_TEST(ThemeRolesTest)
#include "tst_theme_roles.moc"
