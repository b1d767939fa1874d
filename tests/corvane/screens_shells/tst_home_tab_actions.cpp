// Every list action of the business homes is reachable: each tab of each role's home is walked,
// every tab that offers an add action shows a control for it (the floating add button of an
// inquiry tab, the labelled add button of the others), and the control and Ctrl+N both open
// the action's page.
#include "shell_fixture.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/screen/generic_home/generic_home.h"
#include "corvane/widget/screen/generic_home/home_tab_page.h"
#include "support/test_registry.h"

using shelltest::ShellFixture;
using shelltest::spinUntil;

namespace {

// The control that shows the add action of the home's current tab; null when none shows.
QAbstractButton* shownAddControl(corvane::GenericHome& home) {
    corvane::HomeTabPage* page = home.page(home.activeTabIndex());
    if (page && page->addButton() && page->addButton()->isVisibleTo(&home))
        return page->addButton();
    QAbstractButton* floating = home.floatingAddButton();
    return floating && floating->isVisibleTo(&home) ? floating : nullptr;
}

int tabNamed(const corvane::GenericHome& home, const QString& title) {
    for (int i = 0; i < home.tabCount(); ++i)
        if (home.config().tabs.at(i).title == title)
            return i;
    return -1;
}

} // namespace

class HomeTabActionsTest : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void everyActionHasAControl_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("tab");
        QTest::addColumn<QString>("action"); // the control's label; "Add" for the floating one
        QTest::addColumn<QString>("page");   // the route the action opens
        QTest::newRow("garage owner, new job card") << "/garage"
                                                    << "Job Card"
                                                    << "New Job Card"
                                                    << "JobSheetForm";
        QTest::newRow("garage owner, inquiry") << "/garage"
                                               << "Inquiry"
                                               << "Add"
                                               << "CustomerForm";
        QTest::newRow("shop owner, inquiry") << "/shop"
                                             << "Inquiry"
                                             << "Add"
                                             << "CustomerForm";
        QTest::newRow("garage employee, inquiry") << "/employee"
                                                  << "Inquiry"
                                                  << "Add"
                                                  << "CustomerForm";
        QTest::newRow("shop employee, inquiry") << "/shopEmployee"
                                                << "Inquiry"
                                                << "Add"
                                                << "CustomerForm";
    }
    void everyActionHasAControl() {
        QFETCH(QString, route);
        QFETCH(QString, tab);
        QFETCH(QString, action);
        QFETCH(QString, page);
        ShellFixture f({}, 1100, route);
        QVERIFY(f.homeLoaded());
        auto* home = f.shell()->screenAt(0)->findChild<corvane::GenericHome*>();
        QVERIFY(home != nullptr);

        // The walk: a tab with an add action shows one control for it, a tab without none.
        QStringList withAction;
        for (int i = 0; i < home->tabCount(); ++i) {
            home->changeTab(i);
            f.settle();
            const corvane::HomeTab& shown = home->config().tabs.at(i);
            QAbstractButton* control = shownAddControl(*home);
            QVERIFY2(bool(shown.onAdd) == (control != nullptr), qPrintable(shown.title));
            if (control)
                withAction << shown.title;
        }
        QVERIFY2(withAction.contains(tab), qPrintable(withAction.join(u", ")));

        const int index = tabNamed(*home, tab);
        home->changeTab(index);
        f.settle();
        QAbstractButton* control = shownAddControl(*home);
        QVERIFY(control != nullptr);
        QCOMPARE(control->accessibleName(), action);
        const QString before = f.navigator.currentRoute();
        QTest::mouseClick(control, Qt::LeftButton);
        QVERIFY(spinUntil([&f, &page] { return f.navigator.currentRoute() == page; }));
        f.navigator.back();
        QVERIFY(spinUntil([&f, &before] { return f.navigator.currentRoute() == before; }));
        f.settle();

        // The keyboard reaches the same action.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        home->setFocus();
        QTest::keyClick(home, Qt::Key_N, Qt::ControlModifier);
        QVERIFY(spinUntil([&f, &page] { return f.navigator.currentRoute() == page; }));
        f.navigator.back();
        QVERIFY(spinUntil([&f, &before] { return f.navigator.currentRoute() == before; }));
    }
};

VELKORA_TEST(HomeTabActionsTest)
#include "tst_home_tab_actions.moc"
