// The menu tile: its accent from the label or the given colour, the help icon when it has
// neither icon nor picture, its label in two lines, and its activation.
#include "support/test_registry.h"

#include "corvane/widget/cards/menu_grid_card.h"

#include <QApplication>
#include <QTest>

using corvane::MenuGridCard;

namespace {

// Builds the parameters the tests share. The colour is left unset, so the accent comes from the
// title, and an omitted onTap stays an empty function, which stands for a tile without an action.
MenuGridCard::Params menuTileOf(const QString& title, const QString& icon = {},
                                std::function<void()> onTap = {}) {
    MenuGridCard::Params params;
    params.title = title;
    params.icon = icon;
    params.onTap = std::move(onTap);
    return params;
}

} // namespace

class MenuGridCardTest : public QObject {
    Q_OBJECT

private slots:
    // An invalid QColor in the given column means that no colour is passed. The expected values
    // are written as 0xAARRGGBB and compared with their alpha.
    void accent_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QColor>("given");
        QTest::addColumn<QRgb>("accent");
        QTest::newRow("Job Card") << "Job Card" << QColor() << 0xFFAB7AE0u;
        QTest::newRow("Customers") << "Customers" << QColor() << 0xFF66BB6Au;
        QTest::newRow("Branch List") << "Branch List" << QColor() << 0xFFFF8A65u;
        QTest::newRow("empty") << "" << QColor() << 0xFF5B8DEFu;
        // The title is not trimmed before its accent is chosen. With the leading space it has nine
        // characters, like "Customers", and gets the same 0xFF66BB6A; without it, "Job Card" gives
        // 0xFFAB7AE0.
        QTest::newRow("spaces are counted") << " Job Card" << QColor() << 0xFF66BB6Au;
        QTest::newRow("a given colour wins") << "Job Card" << QColor(0xFF123456) << 0xFF123456u;
    }
    void accent() {
        QFETCH(QString, title);
        QFETCH(QColor, given);
        QFETCH(QRgb, accent);
        MenuGridCard::Params params = menuTileOf(title);
        // The field is touched only for a valid colour, so the other rows really go through the
        // choice by title.
        if (given.isValid())
            params.color = given;
        const MenuGridCard card(params);
        QCOMPARE(card.accent().rgba(), accent);
        // The square is filled at 12 % alpha. In eight bits that is 31 / 255, about 0.1216, so an
        // exact comparison could fail on rounding alone.
        QVERIFY(qAbs(card.squareFill().alphaF() - 0.12f) < 0.005f);
    }

    void helpIconWithoutIconOrPicture() {
        const MenuGridCard none(menuTileOf(QStringLiteral("Reports")));
        QCOMPARE(none.shownIcon(), QStringLiteral("help_outline"));
        const MenuGridCard icon(menuTileOf(QStringLiteral("Reports"), QStringLiteral("bar_chart")));
        QCOMPARE(icon.shownIcon(), QStringLiteral("bar_chart"));
    }

    void longTitleTakesTwoLinesThenAnEllipsis() {
        MenuGridCard card(
            menuTileOf(QStringLiteral("Vehicle Insurance Renewal Reminder Settings Overview")));
        // The line breaks depend on the width, so the card gets its preferred size before its
        // lines are read.
        card.resize(card.sizeHint());
        const QStringList lines = card.shownTitleLines();
        QCOMPARE(lines.size(), 2);
        // The ellipsis is the single character U+2026, not three dots. It must end the second
        // line, which shows that the rest of the title was cut.
        QVERIFY(lines.last().endsWith(QChar(0x2026)));
        MenuGridCard shortTitle(menuTileOf(QStringLiteral("Sales")));
        shortTitle.resize(shortTitle.sizeHint());
        QCOMPARE(shortTitle.shownTitleLines(), QStringList{QStringLiteral("Sales")});
    }

    void activation_data() {
        QTest::addColumn<int>("key"); // 0: a mouse click
        QTest::newRow("click") << 0;
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void activation() {
        QFETCH(int, key);
        int taps = 0;
        MenuGridCard card(
            menuTileOf(QStringLiteral("Customers"), QStringLiteral("people"), [&] { ++taps; }));
        card.show();
        // A widget receives focus only in the active window, so the window is activated before
        // setFocus().
        QApplication::setActiveWindow(&card);
        card.setFocus();
        if (key == 0)
            QTest::mouseClick(&card, Qt::LeftButton, {}, card.rect().center());
        else
            QTest::keyClick(&card, Qt::Key(key));
        // Exactly one call for each way in: a tile that acted on both press and release would
        // count 2.
        QCOMPARE(taps, 1);
        QCOMPARE(card.text(), QStringLiteral("Customers"));
    }

    // The action is an empty std::function here, and calling one throws std::bad_function_call, so
    // the tile has to check it before it runs it.
    void withoutActionATapDoesNothing() {
        MenuGridCard card(menuTileOf(QStringLiteral("Customers")));
        card.show();
        QTest::mouseClick(&card, Qt::LeftButton, {}, card.rect().center());
        QVERIFY(card.isVisible());
    }
};

VELKORA_TEST(MenuGridCardTest)
#include "tst_menu_grid_card.moc"
