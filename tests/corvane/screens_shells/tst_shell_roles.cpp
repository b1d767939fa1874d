// The four business roles as the shell's role table has them: each role's bar, the screens of
// its own tabs (Home, the second item, Job Card, the "Dashboard" menu), what its start
// registers, the profile gate on items 0 to 2, when a bar item joins the visited tabs, and the
// job card draft on leaving the Job Card tab.
#include "shell_fixture.h"

#include "corvane/screens/shells/role_shell.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/send_email_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "support/test_registry.h"

using shelltest::ShellFixture;
using shelltest::spinUntil;

namespace {

// Whether the controller named is registered.
bool registered(const QString& type) {
    // isRegistered takes the controller as a template argument, so the names in the data table
    // have to be matched to types by hand. A new name in the "registers" column needs its own
    // branch here.
    auto& registry = platform::state::Registry::instance();
    if (type == QLatin1String("SendEmailController"))
        return registry.isRegistered<corvane::SendEmailController>();
    if (type == QLatin1String("ProfileDetailController"))
        return registry.isRegistered<corvane::ProfileDetailController>();
    if (type == QLatin1String("EmployeePermissionController"))
        return registry.isRegistered<corvane::EmployeePermissionController>();
    if (type == QLatin1String("GenericVehicleController"))
        return registry.isRegistered<corvane::GenericVehicleController>();
    // An unknown name counts as not registered, so a misspelt entry in the table fails its row
    // instead of passing unnoticed.
    return false;
}

} // namespace

// One test body serves the four roles: everything that differs between them is a column of the
// data table, and the route alone decides which shell the fixture builds.
class ShellRolesTest : public QObject {
    Q_OBJECT
private slots:
    // The dialog lock is static and outlives the fixture. This runs after every data row, also a
    // failed one, so a dialog left open by one row cannot block the dialogs of the next.
    void cleanup() { corvane::AppDialogHelper::resetLock(); }

    void roleTable_data() {
        QTest::addColumn<QString>("route");
        QTest::addColumn<QString>("name");
        // The texts are in bar order, as they are compared place by place with the labels of the
        // bar.
        QTest::addColumn<QStringList>("texts");
        // Screens 0, 1, 2 and 4.
        QTest::addColumn<QStringList>("screens");
        // These controllers must be there after the start. A controller missing from a row is
        // simply not asked about; the row does not claim that it is absent.
        QTest::addColumn<QStringList>("registers");
        QTest::addColumn<bool>("visitBeforeChecks");
        QTest::addColumn<bool>("draftOnLeaving");
        // Item 2 is the same form in all four roles, so the class name is written once.
        const QString jobCard = QStringLiteral("corvane::JobSheetForm");
        // The garage owner differs from the other three roles in both flags: visitBeforeChecks is
        // false and leaving the Job Card tab has a handler.
        QTest::newRow("garage owner")
            << "/garage"
            << "firstScreenGarage" << corvane::BottomBarItems::bottomBarTextsGarage()
            << QStringList{"corvane::GarageHome", "corvane::GenericShopScreen", jobCard,
                           "corvane::WebSettingsOrGarageMore"}
            << QStringList{"GenericVehicleController", "SendEmailController",
                           "ProfileDetailController"}
            << false << true;
        QTest::newRow("shop owner")
            << "/shop"
            << "firstScreenShop" << corvane::BottomBarItems::bottomBarTextsShop()
            << QStringList{"corvane::ShopHome", "corvane::ShopProductServiceList", jobCard,
                           "corvane::WebSettingsOrShopMore"}
            << QStringList{"GenericVehicleController", "SendEmailController",
                           "ProfileDetailController"}
            << true << false;
        QTest::newRow("garage employee")
            << "/employee"
            << "firstScreenEmployee" << corvane::BottomBarItems::bottomBarTextsGarageEmployee()
            << QStringList{"corvane::EmployeeHome", "corvane::AttendanceScreen", jobCard,
                           "corvane::WebSettingsOrEmployeeMore"}
            << QStringList{"GenericVehicleController", "SendEmailController",
                           "ProfileDetailController", "EmployeePermissionController"}
            << true << false;
        QTest::newRow("shop employee")
            << "/shopEmployee"
            << "firstScreenShopEmployee" << corvane::BottomBarItems::bottomBarTextsShopEmployee()
            << QStringList{"corvane::ShopEmployeeHome", "corvane::AttendanceScreen", jobCard,
                           "corvane::WebSettingsOrShopEmployeeMore"}
            << QStringList{"GenericVehicleController", "EmployeePermissionController"} << true
            << false;
    }
    void roleTable() {
        QFETCH(QString, route);
        QFETCH(QString, name);
        QFETCH(QStringList, texts);
        QFETCH(QStringList, screens);
        QFETCH(QStringList, registers);
        QFETCH(bool, visitBeforeChecks);
        QFETCH(bool, draftOnLeaving);
        ShellFixture f({}, 900, route);
        QVERIFY(f.homeLoaded());
        // The cast fails for a shell of another class, and role() below is read through this
        // pointer.
        auto* shell = qobject_cast<corvane::RoleShell*>(f.shell());
        QVERIFY(shell != nullptr);
        QCOMPARE(shell->objectName(), name);
        QCOMPARE(shell->role().loginType, shelltest::loginTypeOf(route));
        // This comes before any change of tab, so a controller that only a later screen registers
        // would be reported as missing.
        for (const QString& type : registers)
            QVERIFY2(registered(type), qPrintable(type));

        QStringList shownTexts;
        for (int i = 0; i < corvane::ShellNavBar::kItemCount; ++i)
            shownTexts << f.bar()->itemLabel(i)->text();
        QCOMPARE(shownTexts, texts);
        QStringList made;
        // Index 3 is left out because the "screens" column has no class for it; the four expected
        // names belong to 0, 1, 2 and 4 in this order.
        for (const int i : {0, 1, 2, 4}) {
            f.changeIndex(i);
            f.settle();
            QWidget* screen = f.shell()->screenAt(i);
            // A screen that was not made adds an empty string, so the list keeps its four places
            // and the failed index can be read from the mismatch.
            made << (screen ? QString::fromLatin1(screen->metaObject()->className()) : QString());
        }
        QCOMPARE(made, screens);
        QCOMPARE(shell->role().visitBeforeChecks, visitBeforeChecks);
        // leaveJobCard is only tested for being set, which is why it is converted to bool; the
        // handler itself is not run by this comparison.
        QCOMPARE(bool(shell->role().leaveJobCard), draftOnLeaving);

        // An incomplete profile holds items 0 to 2 back in every role; "Dashboard" opens.
        f.changeIndex(4);
        // The profile dialog is allowed again and the step put at 3, an incomplete profile, so the
        // taps below meet the gate.
        f.home().suppressProfileDialog.set(false);
        f.home().currentStep = 3;
        for (const int item : {0, 1, 2}) {
            // Every tap starts from index 4, so finding 4 afterwards means that the item was held
            // back.
            f.tap(item);
            QCOMPARE(f.index(), 4);
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() > 0; }));
            f.navigator.back();
            // The dialog must be gone before the next round, or its modal count would satisfy that
            // round's wait without a new dialog.
            QVERIFY(spinUntil([&f] { return f.overlays->modalCount() == 0; }));
            // The lock is released inside the loop too, so that the next item can open a dialog of
            // its own.
            corvane::AppDialogHelper::resetLock();
        }
    }
};

VELKORA_TEST(ShellRolesTest)
#include "tst_shell_roles.moc"
