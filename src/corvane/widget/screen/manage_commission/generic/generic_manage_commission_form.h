// The form of one employee's commission: the app bar ("Update Commission" once a saved
// commission is loaded, else "Add Commission"), a spinner while the page loads, the employee
// chip under "SELECT EMPLOYEE", the picked services with their commissions under "SERVICES &
// COMMISSION" and the submit button at the bottom. It holds no state of its own: every value
// and action comes in its parameters (the per-employee commission controller's).
//
// After the first frame: an employee login reloads the employee list; in add mode the edit flag
// goes down and the form starts empty (the employee chosen before the push stays), then the
// initial check runs; in edit mode the saved commission is loaded under the page spinner.
// Confirming an employee in the chip starts the lookup of the employee's saved commission and
// the reload of the catalogue for that employee side by side.
#pragma once

#include "corvane/models/entity/employee_commission_list_entity.h"
#include "corvane/models/entity/employee_list_entity.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform::state {
class Controller;
}
namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class EmployeeAssignChip;
class NormalButton;
class ServicesPartsCard;

// Lets `button` take presses (running `onPressed`) or refuses them with the greyed look; a busy
// button stays allowed and shows its busy state.
void setButtonAllowed(NormalButton* button, bool allowed, std::function<void()> onPressed);

struct GenericManageCommissionFormParams {
    using Employee = EmployeeListData;

    std::optional<QString> commissionId;
    bool isEditMode = false;
    // The observables must outlive the form.
    platform::state::Rx<bool>* isLoading = nullptr;
    platform::state::Rx<bool>* isLoadingEmployee = nullptr;
    platform::state::Rx<bool>* isSubmitting = nullptr;
    platform::state::Rx<bool>* editMode = nullptr;
    platform::state::Rx<std::optional<Employee>>* selectedEmployee = nullptr;
    platform::state::Rx<std::optional<EmployeeCommissionListData>>* selectedCommission = nullptr;
    // The employees to choose from, and their changes.
    std::function<QList<Employee>()> getEmployees;
    std::function<platform::state::Subscription(std::function<void()>)> watchEmployees;
    std::function<QCoro::Task<>(QString)> loadForEdit;
    std::function<void()> clearAll;
    std::function<void()> clearItems;
    std::function<void()> initialValidation;
    std::function<QCoro::Task<>(std::optional<Employee>)> onEmployeeChosen;
    std::function<QCoro::Task<>(QList<Employee>)> onEmployeesChanged;
    std::function<QCoro::Task<>()> refreshEmployeeList;
    // The picked-items card's add action.
    std::function<void(QWidget*)> onAddItems;
    std::function<std::optional<QString>(qint64)> serviceCommission;
    std::function<std::optional<QString>(qint64)> productCommission;
    // The save, with the saved commission's id in edit mode.
    std::function<QCoro::Task<>(std::optional<QString>)> submit;
    std::function<QString(const Employee&)> employeeName;
    std::function<qint64(const Employee&)> employeeId;
    std::function<std::optional<QString>(const Employee&)> employeePhone;
    std::function<void()> onAddNewEmployee;
    // The owner of the picked items (a selection controller).
    std::shared_ptr<platform::state::Controller> controller;
    std::function<QString(double)> formatAmount;
};

class GenericManageCommissionForm final : public QWidget {
    Q_OBJECT
public:
    using Employee = EmployeeListData;

    explicit GenericManageCommissionForm(GenericManageCommissionFormParams params,
                                         QWidget* parent = nullptr);
    ~GenericManageCommissionForm() override;

    // "Update Commission" in edit mode, else "Add Commission".
    [[nodiscard]] static QString titleFor(bool editMode);

    // The button's action: the save, with the saved commission's id in edit mode.
    void submit();
    // The chip's "Done": the first chosen employee (or none) and the list, neither awaited.
    void employeesConfirmed(const QList<Employee>& chosen);

    [[nodiscard]] QString title() const;
    [[nodiscard]] EmployeeAssignChip* employeeChip() const;
    [[nodiscard]] ServicesPartsCard* servicesCard() const;
    [[nodiscard]] NormalButton* submitButton() const { return submit_; }
    // The start steps have run (after the first frame).
    [[nodiscard]] bool started() const { return started_; }

private:
    [[nodiscard]] QWidget* buildBody();
    [[nodiscard]] QWidget* buildEmployeeSection();
    void updateButton();
    static QCoro::Task<> start(QPointer<GenericManageCommissionForm> self);

    GenericManageCommissionFormParams params_;
    platform::ui::RxRebuilder* appBar_ = nullptr;
    platform::ui::RxRebuilder* body_ = nullptr;
    QPointer<platform::ui::RxRebuilder> employeeSection_;
    NormalButton* submit_ = nullptr;
    bool started_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
