// The shared sheets of the selection: the employee permissions sheet on an employee
// controller's own lists (its group buttons readable under the app's style sheet), and the form
// frame whose close button only runs its callback.
#include "corvane/selection/selection_toast_window.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/bottomsheets/employee_permissions_bottom_sheet.h"
#include "corvane/widget/bottomsheets/generic_bottom_sheet_wrapper.h"
#include "corvane/widget/bottomsheets/generic_employee_permissions_bottom_sheet.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"
#include "platform/async/fake_clock.h"
#include "platform/async/scoped_clock.h"
#include "support/test_registry.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QToolButton>

using corvane::EmployeePermissionListPermissionList;
using corvane::EmployeePermissionListPermissionListPermissionType;
using corvane::GenericEmployeeController;
using corvane::GenericEmployeePermissionsBottomSheet;

namespace {

// Handling one posted event can post another, such as a layout request after a show, so a single
// pass may stop halfway. The number of rounds is fixed, which keeps the wait bounded.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

// Numbers the rights from 1, so group("Billing", 3) holds "Right 1" to "Right 3" and the right at
// index 2 is "Right 3". Without a name the group keeps an absent one, and with types 0 it gets an
// empty list.
EmployeePermissionListPermissionList group(std::optional<QString> name, int types) {
    EmployeePermissionListPermissionList made;
    made.name = std::move(name);
    QList<EmployeePermissionListPermissionListPermissionType> list;
    for (int t = 0; t < types; ++t) {
        EmployeePermissionListPermissionListPermissionType type;
        type.name = QStringLiteral("Right %1").arg(t + 1);
        list.append(type);
    }
    made.permissionType = list;
    return made;
}

} // namespace

class SelectionSheetsTest : public QObject {
    Q_OBJECT
private:
    // The order of these members matters: clockScope is built on *clock and has to go before it.
    // Should cleanup() not run, destruction in reverse order of declaration still keeps to that.
    std::unique_ptr<platform::async::FakeClock> clock;
    std::unique_ptr<platform::async::ScopedClock> clockScope;
    std::unique_ptr<selectiontest::ToastWindow> window;
    std::shared_ptr<GenericEmployeeController> employees;

    // Gives null when the window holds no such sheet, which is how a test sees that nothing
    // opened. Callers check the pointer with QVERIFY before they use it.
    GenericEmployeePermissionsBottomSheet* sheet() const {
        return window->window.findChild<GenericEmployeePermissionsBottomSheet*>();
    }
    // The sheet is looked up in the window after the events have run, because show() is used here
    // without a result.
    GenericEmployeePermissionsBottomSheet* openSheet() {
        corvane::EmployeePermissionsBottomSheet::show(nullptr, employees);
        settle();
        return sheet();
    }

private slots:
    // Runs before each test. The group indexes used below come from here: 0 has no name and two
    // rights, 1 is "Billing" with three, 2 is "Empty" with none. The dialog lock is reached
    // through static calls, so it would outlast a test unless it is reset.
    void init() {
        clock = std::make_unique<platform::async::FakeClock>();
        clockScope = std::make_unique<platform::async::ScopedClock>(*clock);
        corvane::AppDialogHelper::resetLock();
        window = std::make_unique<selectiontest::ToastWindow>();
        employees = std::make_shared<GenericEmployeeController>();
        employees->setPermissionGroups({group(std::nullopt, 2), group(QStringLiteral("Billing"), 3),
                                        group(QStringLiteral("Empty"), 0)});
    }
    // The window goes first, and any sheet still open in it, while the controller and the clock
    // are still there. The scope is then released before the clock it refers to.
    void cleanup() {
        window.reset();
        employees.reset();
        corvane::AppDialogHelper::resetLock();
        clockScope.reset();
        clock.reset();
    }

    // Names, the group buttons and the total as the owner ticks.
    void permissionsSheet() {
        // Both rights of group 0 are ticked before the sheet exists, so the sheet has to take its
        // first state from the controller: a full group reads "Unselect All" and the total starts
        // at 2.
        employees->togglePermissionTypeSelected(0, 0);
        employees->togglePermissionTypeSelected(0, 1);
        auto* opened = openSheet();
        QVERIFY(opened);
        QCOMPARE(opened->height(), int(window->window.height() *
                                       GenericEmployeePermissionsBottomSheet::heightFactor));
        QCOMPARE(opened->groupTitle(0)->text(), QStringLiteral("Permission Category"));
        QCOMPARE(opened->groupTitle(1)->text(), QStringLiteral("Billing"));
        QCOMPARE(opened->groupButton(0)->text(), QStringLiteral("Unselect All"));
        QCOMPARE(opened->groupButton(1)->text(), QStringLiteral("Select All"));
        QCOMPARE(opened->groupButton(2)->text(), QStringLiteral("Unselect All")); // no types
        QCOMPARE(opened->totalText(), QStringLiteral("Total: 2"));

        // Group 0 is full, so the click clears it: the total falls from 2 to 0 and the caption
        // flips. Its row of flags keeps its length of two instead of being emptied.
        QTest::mouseClick(opened->groupButton(0), Qt::LeftButton);
        QCOMPARE(employees->selectedPermissionTypes.get().at(0), (QList<bool>{false, false}));
        QCOMPARE(opened->groupButton(0)->text(), QStringLiteral("Select All"));
        QCOMPARE(opened->totalText(), QStringLiteral("Total: 0"));
        QVERIFY(employees->permissionsChanged.get());

        // Indexes count from zero, so card (1, 2) is the third right of "Billing". The selected
        // name joins group and right with " - ", and one ticked right out of three is enough to
        // flag the category.
        QTest::mouseClick(opened->card(1, 2), Qt::LeftButton);
        QVERIFY(opened->checkBox(1, 2)->isChecked());
        QCOMPARE(opened->totalText(), QStringLiteral("Total: 1"));
        QCOMPARE(employees->selectedPermissionNames.get(), QList<QString>{"Billing - Right 3"});
        QVERIFY(employees->selectedPermissionCategories.get().at(1));

        // A partly ticked group is filled, not cleared: with one of three rights ticked the click
        // takes the total from 1 to 3.
        QTest::mouseClick(opened->groupButton(1), Qt::LeftButton);
        QCOMPARE(opened->totalText(), QStringLiteral("Total: 3"));
        QCOMPARE(opened->groupButton(1)->text(), QStringLiteral("Unselect All"));

        opened->findChild<QWidget*>(QStringLiteral("permissionsDone"))->setFocus();
        QTest::mouseClick(opened->findChild<QWidget*>(QStringLiteral("permissionsDone")),
                          Qt::LeftButton);
        settle();
        QCOMPARE(window->overlays->modalCount(), 0);
        // Closing the sheet leaves the ticks in the controller, so the count of 3 is still there
        // once the modal is gone.
        QCOMPARE(employees->getSelectedPermissionCount(), 3);
    }

    // Under the app's own style sheet each group's "Select All" / "Unselect All" shows its
    // caption: drawn text as wide as the caption's advance stands out from the button's ground.
    void groupButtonsShowTheirCaption() {
        const QString before = qApp->styleSheet();
        qApp->setStyleSheet(corvane::AppTheme::styleSheet());
        // The style sheet belongs to the whole application. A failing QVERIFY returns early, so
        // the old sheet is put back by a guard and not by a last line that might be skipped.
        const auto restore = qScopeGuard([before] { qApp->setStyleSheet(before); });
        // Fills group 0 and leaves group 1 empty, so the loop meets both captions, "Unselect All"
        // and "Select All".
        employees->toggleSelectAllInCategory(0);
        auto* opened = openSheet();
        QVERIFY(opened);
        settle();
        for (const int g : {0, 1}) {
            QPushButton* button = opened->groupButton(g);
            QVERIFY(button->isVisible());
            const QImage picture =
                opened->grab(QRect(button->mapTo(opened, QPoint(0, 0)), button->size())).toImage();
            // The ground is sampled two pixels from the left edge at half height, outside the
            // scanned columns, which start at 6.
            const QColor ground = picture.pixelColor(2, picture.height() / 2);
            // These start values are crossed on purpose. If no pixel stands out in a button 100
            // wide, right - left + 1 is -1 - 100 + 1 = -100, which fails the check below; the
            // message shows it as 0.
            int left = picture.width();
            int right = -1;
            // The middle band, clear of rounded corners.
            for (int y = picture.height() / 4; y < picture.height() * 3 / 4; ++y) {
                for (int x = 6; x < picture.width() - 6; ++x) {
                    const QColor c = picture.pixelColor(x, y);
                    const int distance = qAbs(c.red() - ground.red()) +
                                         qAbs(c.green() - ground.green()) +
                                         qAbs(c.blue() - ground.blue());
                    // The distance adds up three channels and runs from 0 to 765. On white, a grey
                    // of 220 gives 105 and counts as text, while 230 gives 75 and is passed over
                    // as a faint edge.
                    if (distance > 90) {
                        left = qMin(left, x);
                        right = qMax(right, x);
                    }
                }
            }
            const int advance = QFontMetrics(button->font()).horizontalAdvance(button->text());
            // The advance includes the space around the glyphs, and faint edge pixels were not
            // counted, so three quarters is enough. An advance of 70 asks for 52 pixels in whole
            // numbers.
            QVERIFY2(right - left + 1 >= advance * 3 / 4,
                     qPrintable(QStringLiteral("\"%1\" draws %2 px of text, its advance is %3")
                                    .arg(button->text())
                                    .arg(qMax(0, right - left + 1))
                                    .arg(advance)));
        }
    }

    // Flags shorter than the groups show unticked; the card's toggle is then ignored.
    void flagsOutOfRange() {
        // One row of flags stands against three groups, so group 1 has no row at all. Reading (1,
        // 0) has to give unticked instead of indexing past the end.
        employees->selectedPermissionTypes.assignAll({{true, true}});
        auto* opened = openSheet();
        QVERIFY(opened);
        QVERIFY(opened->checkBox(0, 1)->isChecked());
        QVERIFY(!opened->checkBox(1, 0)->isChecked());
        QTest::mouseClick(opened->card(1, 0), Qt::LeftButton);
        QVERIFY(!opened->checkBox(1, 0)->isChecked());
        QCOMPARE(opened->totalText(), QStringLiteral("Total: 2"));
    }

    // Another sheet of the lock is open: nothing is shown.
    void refusedWhileAnotherSheetIsOpen() {
        auto* first = openSheet();
        QVERIFY(first);
        // The first sheet is still open and holds the lock. Events are run before counting, so a
        // second sheet that opened late would be found too.
        corvane::EmployeePermissionsBottomSheet::show(nullptr, employees);
        settle();
        QCOMPARE(window->window.findChildren<GenericEmployeePermissionsBottomSheet*>().size(), 1);
    }

    // The close button runs onClose and pops nothing.
    void wrapperClose() {
        int closes = 0;
        auto* form = new QLabel(QStringLiteral("form"));
        corvane::GenericBottomSheetWrapper wrapper(QStringLiteral("Add Quick Entry"), form,
                                                   [&closes] { ++closes; });
        // A second route gives a mistaken pop something to remove. The depth is taken after this
        // push, so an unchanged depth shows that the close button left the navigator alone.
        window->navigator.push([](const platform::nav::RouteSettings&) { return new QLabel; },
                               QStringLiteral("/next"));
        const int depth = window->navigator.depth();
        QTest::mouseClick(wrapper.closeButton(), Qt::LeftButton);
        QCOMPARE(closes, 1);
        QCOMPARE(window->navigator.depth(), depth);
        QCOMPARE(wrapper.findChild<QLabel*>(QStringLiteral("bottomSheetWrapperTitle"))->text(),
                 QStringLiteral("Add Quick Entry"));
        QCOMPARE(wrapper.content(), form);
    }
};

VELKORA_TEST(SelectionSheetsTest)

#include "tst_selection_sheets.moc"
