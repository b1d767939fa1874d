// The garage employee's shell on "/employee": the business shell with its role's row of the role
// table (ShellRoles::garageEmployee). Tests and the route table find the shell by this class.
#pragma once

#include "corvane/screens/shells/role_shell.h"
#include "corvane/screens/shells/shell_roles.h"

#include <QVariantMap>

namespace corvane {

class FirstScreenEmployee final : public RoleShell {
    Q_OBJECT
public:
    // arguments: the route's argument map ("initialTab").
    explicit FirstScreenEmployee(QVariantMap arguments = {}, QWidget* parent = nullptr)
        : RoleShell(ShellRoles::garageEmployee(), std::move(arguments), parent) {}
};

} // namespace corvane
