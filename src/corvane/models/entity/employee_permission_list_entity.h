// The catalogue of permission groups that an owner can grant to an employee
// ("employee_permission_list"). The records have no fromJson: the employee controller builds
// them with buildEmployeePermissionCatalogue below, which reads strictly (integers only under
// "id", texts only under "name").
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One permission of the catalogue.
struct EmployeePermissionListPermissionListPermissionType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    [[nodiscard]] platform::json::JsonObject toJson() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] static const platform::json::ModelSpec& modelSpec();
};

// One group of the catalogue with its permissions; `permissionType` stays null when the answer
// has none for the group.
struct EmployeePermissionListPermissionList final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<QList<EmployeePermissionListPermissionListPermissionType>> permissionType{};

    [[nodiscard]] platform::json::JsonObject toJson() const;
    [[nodiscard]] QString toString() const;
    [[nodiscard]] static const platform::json::ModelSpec& modelSpec();
};

// The groups of a decoded "employee_permission_list" answer, in order. nullopt when "status" is
// not the number 1 (1 or 1.0; the text "1" does not count) or "permission_list" is absent or
// null: the caller then keeps its catalogue. Throws platform::json::ModelTypeError when a value
// has a wrong kind ("permission_list" no list, an element no object, a decimal "id", a number
// under "name"); nothing is built then.
[[nodiscard]] std::optional<QList<EmployeePermissionListPermissionList>>
buildEmployeePermissionCatalogue(const platform::json::JsonObject& answer);

} // namespace corvane
