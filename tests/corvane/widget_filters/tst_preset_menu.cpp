// The date preset menu (WebPresetDropdown, PresetDropdown): the dot, the clear button and the
// marked entry for each kind of selection, what a pick reports, and the owner's handle.
#include "support/test_registry.h"

#include "corvane/widget_filters/filters_test_support.h"

#include "corvane/widget/preset_dropdown.h"
#include "corvane/widget/preset_menu_key.h"
#include "corvane/widget/web_menu_item.h"
#include "corvane/widget/web_preset_dropdown.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

using corvane::WebMenuItem;
using corvane::WebPresetDropdown;

namespace {

using OptDate = std::optional<QDate>;

// Shows one dropdown in an active window and records what its two callbacks report: picked keeps
// the labels in the order they arrive, clears counts the clear calls. Both callbacks capture this,
// so a host must stay at the address where it was built; the tests keep it as a local variable.
struct PresetMenuHost {
    QWidget window;
    QStringList picked;
    int clears = 0;
    WebPresetDropdown* dropdown = nullptr;
    PresetMenuHost(const QString& preset, OptDate start, OptDate end,
                   std::shared_ptr<corvane::PresetMenuKey> key = nullptr) {
        window.resize(500, 500);
        auto* column = new QVBoxLayout(&window);
        dropdown = new WebPresetDropdown(
            preset, start, end, [this](const QString& l) { picked.append(l); },
            [this] { ++clears; }, std::move(key));
        // The alignment keeps the dropdown at its own size in the corner instead of letting the
        // layout stretch it over the 500 by 500 window.
        column->addWidget(dropdown, 0, Qt::AlignLeft | Qt::AlignTop);
        window.show();
        // QApplication::focusWidget() is null while no window is active, and the keyboard test
        // reads it right after opening the menu.
        QApplication::setActiveWindow(&window);
        filtertest::drain();
    }
};

} // namespace

class PresetMenuTest : public QObject {
    Q_OBJECT
private slots:
    // A row gives the three constructor arguments, then whether they count as a selection and
    // which entry is marked. A preset counts on its own; without a preset both dates are needed.
    void selection_data() {
        QTest::addColumn<QString>("preset");
        QTest::addColumn<OptDate>("start");
        QTest::addColumn<OptDate>("end");
        QTest::addColumn<bool>("selection");
        QTest::addColumn<QString>("marked"); // empty: none
        const QDate a(2026, 3, 1);
        const QDate b(2026, 3, 9);
        QTest::newRow("preset only") << QStringLiteral("Last 7 Days") << OptDate() << OptDate()
                                     << true << QStringLiteral("Last 7 Days");
        QTest::newRow("preset with its dates") << QStringLiteral("Today") << OptDate(b)
                                               << OptDate(b) << true << QStringLiteral("Today");
        // The empty preset with 1 to 9 March is a custom range, so the mark goes to "Custom Range"
        // although that label was never passed in.
        QTest::newRow("both dates, empty preset")
            << QString() << OptDate(a) << OptDate(b) << true << QStringLiteral("Custom Range");
        QTest::newRow("start date only")
            << QString() << OptDate(a) << OptDate() << false << QString();
        QTest::newRow("end date only")
            << QString() << OptDate() << OptDate(b) << false << QString();
        // Selection and mark are separate. "Last Quarter" is not empty, so the dot and the clear
        // button show, but none of the seven entries has that label and no entry is marked.
        QTest::newRow("no menu label")
            << QStringLiteral("Last Quarter") << OptDate() << OptDate() << true << QString();
        QTest::newRow("nothing") << QString() << OptDate() << OptDate() << false << QString();
    }
    void selection() {
        QFETCH(QString, preset);
        QFETCH(OptDate, start);
        QFETCH(OptDate, end);
        QFETCH(bool, selection);
        QFETCH(QString, marked);
        PresetMenuHost host(preset, start, end);
        QCOMPARE(host.dropdown->hasSelection(), selection);
        QCOMPARE(host.dropdown->calendarButton()->property("hasDot").toBool(), selection);
        // Without a selection the clear button is a null pointer, not a hidden widget, so it may
        // be used only inside the branch below.
        QCOMPARE(host.dropdown->clearButton() != nullptr, selection);
        if (selection) {
            QVERIFY(host.dropdown->clearButton()->isVisible());
            // QRect::right() is the last pixel inside, hence the extra 1. With the calendar button
            // at x 0 and 40 wide, right() is 39; a clear button at 40 + clearGap gives 40 +
            // clearGap - 39 - 1 = clearGap.
            QCOMPARE(host.dropdown->clearButton()->x() -
                         host.dropdown->calendarButton()->geometry().right() - 1,
                     WebPresetDropdown::clearGap);
        }
        // The control shows no text of its own.
        QVERIFY(host.dropdown->findChildren<QLabel*>().isEmpty());

        QTest::mouseClick(host.dropdown->calendarButton(), Qt::LeftButton);
        QFrame* menu = host.dropdown->menu();
        QVERIFY(menu);
        QVERIFY(menu->isVisible());
        // The menu lines up with the left edge of the button and starts 42 below the button's top,
        // compared in global coordinates.
        QCOMPARE(menu->mapToGlobal(QPoint()),
                 host.dropdown->calendarButton()->mapToGlobal(QPoint(0, 42)));
        QVERIFY(menu->width() >= 200 && menu->width() <= 240);
        auto* header = menu->findChild<QLabel*>(QStringLiteral("datePresetMenuHeader"));
        QVERIFY(header);
        QCOMPARE(header->text(), QStringLiteral("SELECT DATE RANGE"));
        QVERIFY(!header->isEnabled());
        const QList<WebMenuItem*> items = host.dropdown->menuItems();
        QStringList labels;
        // Marked labels are gathered in a list, so a second marked entry fails the test just as a
        // missing one does.
        QStringList markedLabels;
        for (WebMenuItem* item : items) {
            labels.append(item->label());
            if (item->isSelected())
                markedLabels.append(item->label());
        }
        QCOMPARE(labels, (QStringList{"Today", "Yesterday", "Last 7 Days", "Last 30 Days",
                                      "This Month", "Last Month", "Custom Range"}));
        // An empty expected label has to become an empty list; a list holding one empty string
        // would not be equal to it.
        QCOMPARE(markedLabels, marked.isEmpty() ? QStringList{} : QStringList{marked});
        // Opening the menu with an entry already marked must not count as a pick.
        QVERIFY(host.picked.isEmpty());
    }

    // Makes one row per label, named after it, so a label added to presetLabels() is tested
    // without a change here. The row carries only the index, which the test uses for both the
    // labels and the menu items; their orders must agree.
    void pickReportsTheLabel_data() {
        QTest::addColumn<int>("index");
        for (int i = 0; i < WebPresetDropdown::presetLabels().size(); ++i)
            QTest::newRow(qPrintable(WebPresetDropdown::presetLabels().at(i))) << i;
    }
    void pickReportsTheLabel() {
        QFETCH(int, index);
        PresetMenuHost host(QString(), std::nullopt, std::nullopt);
        host.dropdown->openMenu();
        WebMenuItem* item = host.dropdown->menuItems().at(index);
        QTest::mouseClick(item, Qt::LeftButton);
        // The menu is checked after the drain, so the test does not require it to be gone within
        // the click itself.
        filtertest::drain();
        QCOMPARE(host.picked, QStringList{WebPresetDropdown::presetLabels().at(index)});
        QVERIFY(!host.dropdown->menu());
        QCOMPARE(host.clears, 0);
    }

    // Focus starts on the first item when the menu opens: one Down goes from "Today" to
    // "Yesterday", and Return picks that. The focus widget is asked for again before Return
    // because Down has moved it.
    void keyboardPicksTooInTheMenu() {
        PresetMenuHost host(QString(), std::nullopt, std::nullopt);
        host.dropdown->openMenu();
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(qobject_cast<WebMenuItem*>(focused));
        QTest::keyClick(focused, Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        filtertest::drain();
        QCOMPARE(host.picked, QStringList{QStringLiteral("Yesterday")});
    }

    // Clearing goes through its own callback alone: nothing is reported as picked and the menu
    // stays closed.
    void clearCallsOnClear() {
        PresetMenuHost host(QStringLiteral("Today"), std::nullopt, std::nullopt);
        QTest::mouseClick(host.dropdown->clearButton(), Qt::LeftButton);
        QCOMPARE(host.clears, 1);
        QVERIFY(host.picked.isEmpty());
        QVERIFY(!host.dropdown->menu());
    }

    // The owner's handle opens the same menu, and follows the newest control built with it.
    void handleOpensTheMenu() {
        auto key = std::make_shared<corvane::PresetMenuKey>();
        // A handle that no control has been built with returns false and opens nothing.
        QVERIFY(!key->openMenu());
        {
            // Both hosts share one handle and stay alive together. The second one built takes it
            // over, so openMenu() must leave the first one's menu closed.
            PresetMenuHost first(QString(), std::nullopt, std::nullopt, key);
            PresetMenuHost host(QStringLiteral("This Month"), std::nullopt, std::nullopt, key);
            QCOMPARE(key->dropdown(), host.dropdown);
            QVERIFY(key->openMenu());
            QVERIFY(host.dropdown->menu());
            QVERIFY(!first.dropdown->menu());
            QStringList marked;
            for (WebMenuItem* item : host.dropdown->menuItems()) {
                if (item->isSelected())
                    marked.append(item->label());
            }
            QCOMPARE(marked, QStringList{QStringLiteral("This Month")});
            QTest::mouseClick(host.dropdown->menuItems().at(0), Qt::LeftButton);
            QCOMPARE(host.picked, QStringList{QStringLiteral("Today")});
        }
        // Both hosts are gone here while the handle lives on, so it must report false and not
        // reach for a destroyed control.
        QVERIFY(!key->openMenu());
    }

    void tooltips() {
        PresetMenuHost host(QString(), std::nullopt, std::nullopt);
        QCOMPARE(host.dropdown->calendarButton()->toolTip(), QStringLiteral("Date Filter (F2)"));
        QCOMPARE(host.dropdown->calendarButton()->width(), 40);
    }

    // The wrapper gets an empty preset and both January dates, which the inner control must see as
    // a custom range. Clear and pick are then made on the inner control and must arrive at the
    // callbacks given to the wrapper.
    void presetDropdownHandsOnItsValues() {
        QStringList picked;
        int clears = 0;
        corvane::PresetDropdown wrapper(
            QString(), QDate(2026, 1, 1), QDate(2026, 1, 31),
            [&picked](const QString& l) { picked.append(l); }, [&clears] { ++clears; });
        wrapper.show();
        WebPresetDropdown* inner = wrapper.dropdown();
        QVERIFY(inner->isCustomRange());
        QVERIFY(inner->isMarked(QStringLiteral("Custom Range")));
        QTest::mouseClick(inner->clearButton(), Qt::LeftButton);
        QCOMPARE(clears, 1);
        inner->openMenu();
        // Index 4 is "This Month", counting from "Today" at 0.
        QTest::mouseClick(inner->menuItems().at(4), Qt::LeftButton);
        QCOMPARE(picked, QStringList{QStringLiteral("This Month")});
    }
};

// The moc include has to follow the class, because the generated code needs its full definition;
// Q_OBJECT in a .cpp file depends on that include.
VELKORA_TEST(PresetMenuTest)
#include "tst_preset_menu.moc"
