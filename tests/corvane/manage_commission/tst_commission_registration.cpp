// How the commission controllers are registered and what they answer as selection
// controllers: one shared selection controller (the first registration wins), the employee
// reload through the shared list controller, the members handed on and the neutral ones.
#include "support/run_task.h"
#include "support/test_registry.h"

#include "commission_fixture.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"

#include <QTest>

using namespace commissiontest;
using corvane::ServiceSelectionControllerInterface;

// Checks how the employee and the general commission controller share one selection controller and
// where they differ. Both reach it through the registry, so a selection put there before the first
// of them is asked for is the one they use; with none there, registration creates one. The general
// controller passes reads on to that selection, while the employee one answers tax and entry type
// itself with fixed neutral values.
class CommissionRegistrationTest : public QObject {
    Q_OBJECT

private slots:
    void bothControllersShareTheFirstSelection() {
        Fixture f;
        auto& registry = platform::state::Registry::instance();
        const auto first = std::make_shared<corvane::GenericServiceSelectionController>(
            corvane::GenericServiceSelectionController::complaintIdBody(),
            corvane::GenericServiceSelectionController::serviceIdBody(),
            corvane::GenericServiceSelectionController::productIdBody());
        // This has to come before either controller is asked for, since both take the selection
        // they find. It is put under the interface type, not under its own class.
        registry.put<ServiceSelectionControllerInterface>(
            std::shared_ptr<ServiceSelectionControllerInterface>(first), QString(), true);
        const auto employeeSide = f.employeeController();
        const auto general = f.generalController();
        // The cast makes the addresses comparable: a pointer to the derived class may differ from
        // the one to its interface base.
        QCOMPARE(employeeSide->serviceSelectionController().get(),
                 static_cast<ServiceSelectionControllerInterface*>(first.get()));
        QCOMPARE(general->serviceSelectionController().get(),
                 employeeSide->serviceSelectionController().get());
        // A pick made through one is seen by the other.
        corvane::ServiceListVehicleService wash;
        wash.id = 12;
        employeeSide->selectedServices().add(wash);
        QCOMPARE(general->selectedServices().size(), 1);
    }

    void theRegisteredSelectionIsInitialised() {
        Fixture f;
        const auto selection = corvane::CommissionRegistration::selection();
        const auto* generic =
            dynamic_cast<corvane::GenericServiceSelectionController*>(selection.get());
        // A null result would mean that another implementation of the interface was registered.
        QVERIFY(generic != nullptr);
        QVERIFY(generic->isInitialized());
        QCOMPARE(corvane::CommissionRegistration::selection().get(), selection.get());
    }

    void theEmployeeReloadUsesTheSharedList() {
        Fixture f;
        const auto controller = f.employeeController();
        testsupport::runTask(controller->refreshAllData(
            corvane::GenericManageCommissionController::Refresh{.silent = true}));
        // One fetch comes from registration and one from the reload.
        QCOMPARE(f.count(kList), 2);
        QCOMPARE(f.count(QStringLiteral("garage_shop_employee_list")), 1);
        QCOMPARE(textAt(f.body(QStringLiteral("garage_shop_employee_list")), "list_type"),
                 QStringLiteral("jobcard_list"));
    }

    // The per-employee controller answers GST, HSN and the entry type with neutral values;
    // the general controller hands them on.
    void neutralAndForwardedMembers() {
        Fixture f;
        const auto employeeSide = f.employeeController();
        const auto general = f.generalController();
        // The selection behind both controllers is written to directly, so the checks below show
        // which of them lets the values through.
        auto& shared = *employeeSide->serviceSelectionController();
        shared.entryTypeRef().set(QStringLiteral("purchase"));
        shared.serviceGstTaxsRef().insert(12, QStringLiteral("18"));

        QCOMPARE(employeeSide->entryTypeRef().get(), QStringLiteral("sale"));
        // The write is accepted but does not last: the next read answers "sale" again.
        employeeSide->entryTypeRef().set(QStringLiteral("purchase"));
        QCOMPARE(employeeSide->entryTypeRef().get(), QStringLiteral("sale"));
        QVERIFY(employeeSide->serviceGstTaxsRef().isEmpty());
        QVERIFY(
            employeeSide->getServiceGstTaxController(12, QStringLiteral("18"))->text().isEmpty());
        // Both temporaries live until the end of the expression, so their addresses can be equal
        // only if one holder is handed out twice.
        QVERIFY(employeeSide->getServiceGstTaxController(12, QString()).get() !=
                employeeSide->getServiceGstTaxController(12, QString()).get());

        QCOMPARE(general->entryTypeRef().get(), QStringLiteral("purchase"));
        QCOMPARE(general->serviceGstTaxsRef().get().value(12), QStringLiteral("18"));
    }

    // A part's commission holder never takes the text it is asked with; the general
    // controller's holders are created once and kept as they are.
    void holders() {
        Fixture f;
        const auto employeeSide = f.employeeController();
        const auto general = f.generalController();
        QVERIFY(employeeSide->getVehicleProductCommissionController(7, QStringLiteral("40"))
                    ->text()
                    .isEmpty());
        const auto price = general->getPriceController(12, QStringLiteral("500.0"));
        QCOMPARE(price->text(), QStringLiteral("500.0"));
        // The text is used on creation only, so asking for service 12 with 650.0 returns the
        // holder still showing 500.0.
        QCOMPARE(general->getPriceController(12, QStringLiteral("650.0")).get(), price.get());
        Fixture::settle();
        QCOMPARE(price->text(), QStringLiteral("500.0"));
        QVERIFY(general->getVehicleProductCommissionController(8, QStringLiteral("40"))
                    ->text()
                    .isEmpty());
        // The quantity follows the same rule: 2.5 creates the holder and the later 4.0 is ignored.
        QCOMPARE(general->getVehicleProductQuantityController(8, 2.5)->get(), 2.5);
        QCOMPARE(general->getVehicleProductQuantityController(8, 4.0)->get(), 2.5);
        // An id without a commission gives no value, which is not the same as a commission of
        // zero.
        QCOMPARE(employeeSide->getServiceCommission(99), std::nullopt);
    }
};

VELKORA_TEST(CommissionRegistrationTest)
#include "tst_commission_registration.moc"
