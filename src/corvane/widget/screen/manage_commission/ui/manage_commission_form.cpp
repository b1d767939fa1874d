#include "corvane/widget/screen/manage_commission/ui/manage_commission_form.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"
#include "corvane/widget/chips/employee_form_opener.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_amounts.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"
#include "corvane/widget/screen/manage_commission/generic/generic_manage_commission_form.h"
#include "platform/state/rx_list.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

// The catalogue lists again for the first chosen employee (or for none).
QCoro::Task<> refreshCatalogueFor(std::shared_ptr<GenericManageCommissionController> controller,
                                  QList<EmployeeListData> chosen) {
    auto* selection = controller->genericSelection();
    if (!selection)
        co_return;
    std::optional<qint64> id;
    if (!chosen.isEmpty())
        id = chosen.constFirst().id;
    auto refreshing = selection->refreshListsForEmployee(id);
    co_await std::move(refreshing);
}

} // namespace

QString ManageCommissionForm::formatAmount(double amount) {
    return commission::amountText(amount);
}

ManageCommissionForm::ManageCommissionForm(std::optional<QString> commissionId, bool isEditMode,
                                           QWidget* parent)
    : QWidget(parent)
    , controller_(CommissionRegistration::employeeController()) {
    setObjectName(QStringLiteral("manageCommissionForm"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);

    using Employee = EmployeeListData;
    GenericManageCommissionController* c = controller_.get();
    const std::shared_ptr<GenericManageCommissionController> shared = controller_;
    GenericManageCommissionFormParams p;
    p.commissionId = std::move(commissionId);
    p.isEditMode = isEditMode;
    p.isLoading = &c->isLoading;
    p.isLoadingEmployee = &c->isLoadingExistingCommission;
    p.isSubmitting = &c->isSubmitting;
    p.editMode = &c->isEditMode;
    p.selectedEmployee = &c->selectedEmployee;
    p.selectedCommission = &c->selectedCommission;
    p.getEmployees = [c]() -> QList<Employee> {
        const auto* list = c->employees();
        return list ? list->get() : QList<Employee>{};
    };
    p.watchEmployees = [c](std::function<void()> changed) -> platform::state::Subscription {
        auto* list = c->employees();
        if (!list)
            return {};
        return list->listen([changed](const QList<Employee>&) { changed(); });
    };
    p.loadForEdit = [c](QString id) { return c->getCommissionForEdit(std::move(id)); };
    p.clearAll = [c] { c->clearAllSelections(); };
    p.clearItems = [c] { c->clearServicesAndParts(); };
    p.initialValidation = [c] { c->triggerInitialValidation(); };
    p.onEmployeeChosen = [c](std::optional<Employee> employee) {
        return c->selectEmployee(std::move(employee));
    };
    p.onEmployeesChanged = [shared](QList<Employee> chosen) {
        return refreshCatalogueFor(shared, std::move(chosen));
    };
    p.refreshEmployeeList = [c] { return c->refreshEmployeeList(); };
    p.onAddItems = [shared](QWidget* context) {
        showGenericServiceBottomSheet(context, shared->serviceSelectionController());
        shared->updatePricesFromControllers();
    };
    p.serviceCommission = [c](qint64 id) { return c->getServiceCommission(id); };
    p.productCommission = [c](qint64 id) { return c->getProductCommission(id); };
    p.submit = [c](std::optional<QString> id) { return c->submitCommission(std::move(id)); };
    p.employeeName = [](const Employee& e) {
        return e.username.value_or(QStringLiteral("Unknown Employee"));
    };
    p.employeeId = [](const Employee& e) { return e.id.value_or(0); };
    p.employeePhone = [](const Employee& e) { return e.phoneno; };
    // The employee form in add mode, through the opener its screen installs (it lives in a
    // layer above the commission screens).
    p.onAddNewEmployee = [] {
        if (const EmployeeFormOpener::Opener& open = EmployeeFormOpener::opener())
            open();
    };
    p.controller = controller_;
    p.formatAmount = [](double amount) { return formatAmount(amount); };
    form_ = new GenericManageCommissionForm(std::move(p), this);
    column->addWidget(form_);
}

ManageCommissionForm::~ManageCommissionForm() = default;

} // namespace corvane
