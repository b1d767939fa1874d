/*
 * Opens the customer form under different login types and checks who can change and save a stored
 * customer. Each test puts the login type into the fake preferences and sets up the server answers
 * first, then opens the form for customer 41 and waits for the record and, where one is asked for,
 * the permission answer. The record itself permits changes, so the login type and the permission
 * answer decide the outcome. One test holds the permission answer back to see the form between the
 * two arrivals.
 */
#include "support/test_registry.h"

#include "customer_form_fixture.h"

#include "corvane/core/constants.h"
#include "corvane/widget/chips/status_drop_down_chip.h"
#include "corvane/widget/controllers/employee_permission_controller.h"

#include <QTest>

using corvane::EmployeePermissionController;
using custbooktest::FormFixture;
using custbooktest::kList;
using custbooktest::kSave;
using custbooktest::settle;

namespace {

// Customer 41, added by the business and open to changes: editable by its base right.
QByteArray storedCustomer() {
    // The flag is sent as the text "true", not as a JSON boolean.
    boost::json::object row{{"id", 41},
                            {"username", "Ravi Kumar"},
                            {"phoneno", "9876543210"},
                            {"add_by", "business"},
                            {"add_update_check", "true"}};
    return hometest::jsonText(
        boost::json::object{{"status", 1}, {"data", boost::json::array{row}}});
}

// The main permission is granted in both cases and only the sub permission varies, so
// permissions(false) is still a successful answer with a granted group; it just lacks the one
// right the form looks for.
QByteArray permissions(bool addCustomer) {
    boost::json::array types{
        boost::json::object{{"name", "ADD CUSTOMER"}, {"check_sub_permission", addCustomer}}};
    boost::json::object group{{"check_main_permission", true}, {"permission_type", types}};
    return hometest::jsonText(
        boost::json::object{{"status", 1}, {"permission", boost::json::array{group}}});
}

} // namespace

// An employee edits a stored customer only with the add-customers right.
class CustomerFormPermissionTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before every test function and every data row. The flag is reached through
    // the class and not through a fixture, so a save click in one test could otherwise still count
    // as an attempt in the next.
    void init() { corvane::FormValidationUX::submitAttempted().set(false); }

    void editRight_data() {
        QTest::addColumn<QString>("loginType");
        QTest::addColumn<bool>("addCustomer");
        QTest::addColumn<bool>("editable");
        // The owner receives no add-customers right and can edit all the same: the right is no
        // condition for this login type.
        QTest::newRow("owner") << "garage" << false << true;
        QTest::newRow("employee with the right") << "garage_employee" << true << true;
        QTest::newRow("employee without the right") << "shop_employee" << false << false;
    }
    void editRight() {
        QFETCH(QString, loginType);
        QFETCH(bool, addCustomer);
        QFETCH(bool, editable);
        FormFixture f(QStringLiteral("Add Customer"), std::nullopt, false);
        // The login type has to be stored before openForm(), because it decides whether a
        // permission controller gets registered at all.
        f.env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                           loginType);
        f.answer(kList, storedCustomer());
        f.answer(QStringLiteral("check_permission"), permissions(addCustomer));
        f.openForm(QStringLiteral("Add Customer"), QStringLiteral("41"));
        QVERIFY(QTest::qWaitFor([&f] { return f.c->selectedCustomer.get().has_value(); }, 5000));
        const auto permissionController = EmployeePermissionController::registered();
        // The suffix is what marks an employee: "garage_employee" and "shop_employee" match,
        // "garage" does not.
        const bool employee = loginType.endsWith(QLatin1String("_employee"));
        // Only employees register the permissions, and only they ask for them.
        QCOMPARE(permissionController != nullptr, employee);
        // The owner has no controller to wait for. For an employee, canEdit() is meaningful only
        // once the permission answer has been read.
        if (permissionController)
            QVERIFY(QTest::qWaitFor([&] { return !permissionController->isLoading.get(); }, 5000));
        settle();
        QCOMPARE(f.form->canEdit(), editable);
        QCOMPARE(f.count(QStringLiteral("check_permission")), employee ? 1 : 0);
    }

    // The right that arrives after the record opens the fields.
    void aLateRightOpensTheForm() {
        FormFixture f(QStringLiteral("Add Customer & Inquiry"), std::nullopt, false);
        f.env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                           QStringLiteral("garage_employee"));
        const QString permissionPath = QStringLiteral("/api/check_permission");
        // Held back, the answer stays at the server until releaseHeld(), which fixes the order:
        // record first, right second.
        f.env.server.setAnswer(permissionPath,
                               testsupport::FakeAnswer::json(permissions(true)).heldBack());
        f.answer(kList, storedCustomer());
        f.openForm(QStringLiteral("Add Customer & Inquiry"), QStringLiteral("41"));
        QVERIFY(QTest::qWaitFor([&f] { return f.c->selectedCustomer.get().has_value(); }, 5000));
        QVERIFY(f.env.server.waitForHeld(permissionPath, 1));
        settle();
        // Both widgets are looked up anew at each use, so the checks do not depend on the form
        // keeping the same widget objects when the right arrives.
        const auto name = [&f] { return f.find<corvane::BorderTextField>("customerNameField"); };
        const auto status = [&f] { return f.find<corvane::StatusDropDownChip>("leadStatusChip"); };
        // The record is loaded and allows changes, but the right is still unknown, and an unknown
        // right counts as a missing one.
        QVERIFY(name()->editor()->isReadOnly());
        QVERIFY(status()->isLocked());

        f.env.server.releaseHeld(permissionPath);
        QVERIFY(QTest::qWaitFor([&] { return !name()->editor()->isReadOnly(); }, 5000));
        settle();
        QVERIFY(!status()->isLocked());
        QVERIFY(f.form->canEdit());
    }

    void employeeSaveNeedsTheRight() {
        FormFixture f(QStringLiteral("Add Customer"), std::nullopt, false);
        f.env.fakes.preferences->setString(QString(corvane::Constants::kSelectedLoginType),
                                           QStringLiteral("garage_employee"));
        f.answer(kList, storedCustomer());
        f.answer(QStringLiteral("check_permission"), permissions(false));
        // A save would succeed if it were sent, so the zero count at the end can only come from
        // the permission check.
        f.answer(kSave, R"({"status":1})");
        f.openForm(QStringLiteral("Add Customer"), QStringLiteral("41"));
        QVERIFY(QTest::qWaitFor([&f] { return f.c->selectedCustomer.get().has_value(); }, 5000));
        const auto permissionController = EmployeePermissionController::registered();
        QVERIFY(permissionController);
        QVERIFY(QTest::qWaitFor([&] { return !permissionController->isLoading.get(); }, 5000));
        settle();
        QTest::mouseClick(f.saveButton(), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor(
            [&f] {
                return f.toast() == QStringLiteral("Permission Denied: You do not have permission "
                                                   "to add customers. Please contact your "
                                                   "administrator.");
            },
            5000));
        // Settling once more before counting gives a request sent after the toast the chance to
        // show up.
        settle();
        QCOMPARE(f.count(kSave), 0);
    }
};

VELKORA_TEST(CustomerFormPermissionTest)

#include "tst_customer_form_permissions.moc"
