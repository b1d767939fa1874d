#include "corvane/widget/screen/employee/controllers/generic_employee_controller.h"

namespace corvane {

GenericEmployeeController::GenericEmployeeController(QObject* parent)
    : platform::state::Controller(parent) {}

void GenericEmployeeController::setPermissionGroups(
    const QList<EmployeePermissionListPermissionList>& groups) {
    QList<QList<bool>> flags;
    for (const auto& group : groups)
        flags.append(QList<bool>(group.permissionType ? group.permissionType->size() : 0, false));
    permissionList.assignAll(groups);
    selectedPermissionTypes.assignAll(flags);
    flagsChanged();
    permissionsChanged.set(false);
}

void GenericEmployeeController::togglePermissionTypeSelected(int groupIndex, int typeIndex) {
    const auto& all = selectedPermissionTypes.get();
    if (groupIndex < 0 || groupIndex >= all.size())
        return;
    QList<bool> group = all.at(groupIndex);
    if (typeIndex < 0 || typeIndex >= group.size())
        return;
    group[typeIndex] = !group.at(typeIndex);
    selectedPermissionTypes.setAt(groupIndex, group);
    permissionsChanged.set(true);
    flagsChanged();
}

void GenericEmployeeController::toggleSelectAllInCategory(int groupIndex) {
    const auto& all = selectedPermissionTypes.get();
    if (groupIndex < 0 || groupIndex >= all.size())
        return;
    QList<bool> group = all.at(groupIndex);
    const bool allGranted = std::all_of(group.cbegin(), group.cend(), [](bool on) { return on; });
    group.fill(!allGranted);
    selectedPermissionTypes.setAt(groupIndex, group);
    permissionsChanged.set(true);
    flagsChanged();
}

int GenericEmployeeController::getSelectedPermissionCount() const {
    int count = 0;
    for (const QList<bool>& group : selectedPermissionTypes.get())
        count += int(std::count(group.cbegin(), group.cend(), true));
    return count;
}

void GenericEmployeeController::flagsChanged() {
    QList<bool> categories;
    QList<QString> names;
    bool everyGroupFull = true;
    const auto& groups = permissionList.get();
    const auto& flags = selectedPermissionTypes.get();
    for (qsizetype g = 0; g < flags.size(); ++g) {
        const QList<bool>& group = flags.at(g);
        categories.append(std::any_of(group.cbegin(), group.cend(), [](bool on) { return on; }));
        everyGroupFull =
            everyGroupFull && std::all_of(group.cbegin(), group.cend(), [](bool on) { return on; });
        const auto types = g < groups.size()
                               ? groups.at(g).permissionType.value_or(
                                     QList<EmployeePermissionListPermissionListPermissionType>())
                               : QList<EmployeePermissionListPermissionListPermissionType>();
        for (qsizetype t = 0; t < group.size() && t < types.size(); ++t)
            if (group.at(t))
                names.append(types.at(t).name.value_or(QString()));
    }
    selectedPermissionCategories.assignAll(categories);
    selectedPermissionNames.assignAll(names);
    isAllPermissionsSelected.set(!flags.isEmpty() && everyGroupFull);
}

} // namespace corvane
