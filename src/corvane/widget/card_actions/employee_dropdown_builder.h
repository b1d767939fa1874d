// The employee chip of a job sheet card: a compact, multiple-selection EmployeeAssignChip whose
// changes go through CardActionHelper's serialised assignment, so that quick changes of one job
// sheet reach the server one after the other, in the order they were made. Locked when the
// caller says so or when the job sheet is delivered or closed.
#pragma once

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/chips/employee_assign_chip.h"
#include "corvane/widget/chips/employee_assign_dialog.h" // the chip header's dialog() needs it complete

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>

namespace corvane {

class EmployeeDropdownBuilder final {
public:
    EmployeeDropdownBuilder() = delete;

    template <typename E>
    struct Inputs {
        std::function<QList<E>()> getEmployees{};
        std::function<std::optional<qint64>(const E&)> getEmployeeId{};
        std::function<std::optional<QString>(const E&)> getEmployeeName{};
        std::function<std::optional<QString>(const E&)> getEmployeeSubtitle{};
        QString recordId{};
        // Adds a new employee; none: the chip's own add-employee form.
        std::function<void()> onAddEmployee{};
        // Posts the assignment of the employees to the record; answers whether it was taken.
        std::function<QCoro::Task<bool>(QString, QList<E>)> onAssign{};
        // Reloads the employee list (started when the picker opens).
        std::function<void()> onRefresh{};
        // The chosen employees, on "Done".
        std::function<void(QList<E>)> onSelectionChanged{};
        QList<E> selectedEmployees{};
        QString status{};
        bool isDisabled = false;
    };

    // Whether the chip is locked: `isDisabled`, or a "delivered" / "closed job" status.
    [[nodiscard]] static bool isLocked(const QString& status, bool isDisabled) {
        return isDisabled || CardActionHelper::isAssignmentLockedStatus(status);
    }

    // The chip's configuration (also what buildEmployeeDropdown hands the chip).
    template <typename E>
    [[nodiscard]] static EmployeeAssignChipConfig<E> configFor(const Inputs<E>& inputs) {
        EmployeeAssignChipConfig<E> config;
        config.selectedEmployees = inputs.selectedEmployees;
        config.onChanged = inputs.onSelectionChanged;
        config.jobsheetId = inputs.recordId;
        config.isDisabled = isLocked(inputs.status, inputs.isDisabled);
        config.getEmployees = inputs.getEmployees;
        config.getId = inputs.getEmployeeId;
        config.getName = inputs.getEmployeeName;
        config.getSubtitle = inputs.getEmployeeSubtitle;
        config.onAddNew = inputs.onAddEmployee;
        if (inputs.onRefresh) {
            config.onRefresh = [refresh = inputs.onRefresh] { return runRefresh(refresh); };
        }
        config.singleSelect = false;
        config.asTextField = false;
        config.onAssign = [getEmployees = inputs.getEmployees, getId = inputs.getEmployeeId,
                           onAssign = inputs.onAssign](QString key, QString ids) {
            // Not a coroutine itself: the task holds copies of everything it uses.
            return CardActionHelper::assignEmployeesSerialised<E>(std::move(key), std::move(ids),
                                                                  getEmployees, getId, onAssign);
        };
        return config;
    }

    template <typename E>
    [[nodiscard]] static EmployeeAssignChip* buildEmployeeDropdown(const Inputs<E>& inputs,
                                                                   QWidget* parent = nullptr) {
        return new EmployeeAssignChip(configFor(inputs), parent);
    }

private:
    static QCoro::Task<> runRefresh(std::function<void()> refresh) {
        refresh();
        co_return;
    }
};

} // namespace corvane
