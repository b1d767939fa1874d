// The permission state of the employee form: the permission groups offered and, per group, one
// granted flag per permission type. The permissions sheet shows these lists themselves and
// changes them through the two toggles; every toggle also refreshes the per-group "any granted"
// flags, the "every group fully granted" flag, the granted names and the changed mark.
#pragma once

#include "corvane/models/entity/employee_permission_list_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

namespace corvane {

class GenericEmployeeController final : public platform::state::Controller {
    Q_OBJECT
public:
    explicit GenericEmployeeController(QObject* parent = nullptr);

    platform::state::RxList<EmployeePermissionListPermissionList> permissionList;
    // Entry t of list g: permission type t of group g is granted.
    platform::state::RxList<QList<bool>> selectedPermissionTypes;
    // Per group: at least one of its types is granted.
    platform::state::RxList<bool> selectedPermissionCategories;
    // Every group has all of its types granted.
    platform::state::Rx<bool> isAllPermissionsSelected{false};
    // The names of the granted types, group by group.
    platform::state::RxList<QString> selectedPermissionNames;
    // The owner changed a permission since the form was loaded.
    platform::state::Rx<bool> permissionsChanged{false};

    // Gives every group one ungranted flag per type.
    void setPermissionGroups(const QList<EmployeePermissionListPermissionList>& groups);
    // Flips one flag; an index outside the lists is ignored.
    void togglePermissionTypeSelected(int groupIndex, int typeIndex);
    // Grants the whole group, or revokes it when all of it was granted; an index outside the
    // lists is ignored.
    void toggleSelectAllInCategory(int groupIndex);
    [[nodiscard]] int getSelectedPermissionCount() const;

private:
    void flagsChanged();
};

} // namespace corvane
