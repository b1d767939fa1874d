// The shell of a business role, built from its description (ShellRoles): it registers what the
// description's start steps name, makes the role's tab screens, and turns the description's
// rules into the ShellRole that BusinessShell runs. The role shells (FirstScreenGarage, ...)
// are this shell with their role's description.
#pragma once

#include "corvane/models/entity/get_branch_list_branchs.h"
#include "corvane/screens/home/business_shell.h"
#include "corvane/screens/shells/shell_role_description.h"
#include "corvane/widget/country_initializer.h"

#include <QPointer>
#include <QVariantMap>

#include <memory>

namespace corvane {

class EmployeePermissionController;
class GarageEmpHomeController;
class GarageEmployeeReport;
class GenericJobsheetController;
class GenericVehicleController;
class ProfileDetailController;

class RoleShell : public BusinessShell {
    Q_OBJECT
public:
    ~RoleShell() override;

    [[nodiscard]] const ShellRoleDescription& description() const { return description_; }
    [[nodiscard]] const std::shared_ptr<GenericJobsheetController>& jobsheet() const {
        return jobsheet_;
    }

    // Gives the home the main branch of the list (else its first) unless it has a branch.
    static void pickDefaultBranch(GarageEmpHomeController& home,
                                  const QList<GetBranchListBranchs>& branches);

    // The screen a description names, as the shell makes it.
    [[nodiscard]] static QWidget* makeRoleScreen(ShellRoleDescription::Screen screen);

protected:
    RoleShell(const ShellRoleDescription& description, QVariantMap arguments, QWidget* parent);

private:
    void runStartStep(ShellRoleDescription::StartStep step);
    void startDefaultBranch();
    ShellRole makeRole();
    QWidget* makeScreen(int index);
    void addMarketplacePreparation(ShellRole& role) const;
    void addReportTab(ShellRole& role);
    void addDuePaymentsTab(ShellRole& role);
    void saveDraft();

    const ShellRoleDescription description_;
    ShellRoleDescription::Tabs tabs_;
    std::shared_ptr<GenericJobsheetController> jobsheet_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    std::shared_ptr<GarageEmpHomeController> home_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    std::shared_ptr<void> sendEmail_;
    CountryInitializer country_;
    // The report tab, once made.
    QPointer<GarageEmployeeReport> report_;
    // The tab shown last.
    int lastShownIndex_ = -1;
};

} // namespace corvane
