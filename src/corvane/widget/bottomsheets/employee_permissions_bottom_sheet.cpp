/*
 * Connects the generic permissions sheet to one employee controller by giving it callbacks for the
 * count, the group state and the toggles. The callbacks hold the controller weakly and lock it on
 * each call, so the sheet does not extend its life. The permission lists themselves come straight
 * from the controller.
 */
#include "corvane/widget/bottomsheets/employee_permissions_bottom_sheet.h"

#include "corvane/widget/bottomsheets/generic_employee_permissions_bottom_sheet.h"
#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"

#include <algorithm>

namespace corvane {

void EmployeePermissionsBottomSheet::show(
    QWidget* context, const std::shared_ptr<GenericEmployeeController>& controller) {
    // Without a controller there is nothing to list or toggle, so no sheet opens.
    if (!controller)
        return;
    const std::weak_ptr<GenericEmployeeController> weak = controller;
    GenericEmployeePermissionsBottomSheet::show(
        context,
        [weak] {
            const auto c = weak.lock();
            return c ? c->getSelectedPermissionCount() : 0;
        },
        [weak](int group) {
            const auto c = weak.lock();
            if (!c)
                return false;
            // std::all_of is true for an empty row, so a group without types reads as fully
            // selected; an index outside the list reads as not selected.
            const auto& flags = c->selectedPermissionTypes.get();
            if (group < 0 || group >= flags.size())
                return false;
            const QList<bool>& row = flags.at(group);
            return std::all_of(row.cbegin(), row.cend(), [](bool on) { return on; });
        },
        controller->permissionList, controller->selectedPermissionTypes,
        [weak](int group, int type) {
            if (const auto c = weak.lock())
                c->togglePermissionTypeSelected(group, type);
        },
        [weak](int group) {
            if (const auto c = weak.lock())
                c->toggleSelectAllInCategory(group);
        });
}

} // namespace corvane
