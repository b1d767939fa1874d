// The four business roles' shells as data: the garage owner on "/garage", the shop owner on
// "/shop", the garage employee on "/employee" and the shop employee on "/shopEmployee".
#pragma once

#include "corvane/screens/shells/shell_role_description.h"

namespace corvane {

class ShellRoles final {
public:
    ShellRoles() = delete;

    [[nodiscard]] static const ShellRoleDescription& garage();
    [[nodiscard]] static const ShellRoleDescription& shop();
    [[nodiscard]] static const ShellRoleDescription& garageEmployee();
    [[nodiscard]] static const ShellRoleDescription& shopEmployee();
};

} // namespace corvane
