// The shop employee's shell on "/shopEmployee": the business shell with its role's row of the role
// table (ShellRoles::shopEmployee). Tests and the route table find the shell by this class.
#pragma once

#include "corvane/screens/shells/role_shell.h"
#include "corvane/screens/shells/shell_roles.h"

#include <QVariantMap>

namespace corvane {

class FirstScreenShopEmployee final : public RoleShell {
    Q_OBJECT
public:
    // arguments: the route's argument map ("initialTab").
    explicit FirstScreenShopEmployee(QVariantMap arguments = {}, QWidget* parent = nullptr)
        : RoleShell(ShellRoles::shopEmployee(), std::move(arguments), parent) {}
};

} // namespace corvane
