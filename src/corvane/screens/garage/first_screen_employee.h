// The garage employee's shell on "/employee": Home (EmployeeHome), Attendance, Job Card, App
// Share and Dashboard over the shared BusinessShell. Its initial tab is the "initialTab"
// argument, else the tab another screen left pending on the shell controller; without either
// the current index stays.
#pragma once

#include "corvane/screens/home/business_shell.h"
#include "corvane/widget/country_initializer.h"

#include <QVariantMap>

#include <memory>

namespace corvane {

class EmployeePermissionController;
class FirstScreenEmployeeController;
class GarageEmpHomeController;
class GenericJobsheetController;
class GenericVehicleController;
class ProfileDetailController;

class FirstScreenEmployee final : public BusinessShell {
    Q_OBJECT
public:
    // arguments: the route's argument map ("initialTab").
    explicit FirstScreenEmployee(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~FirstScreenEmployee() override;

    [[nodiscard]] const std::shared_ptr<FirstScreenEmployeeController>& tabController() const {
        return tabs_;
    }
    [[nodiscard]] const std::shared_ptr<GenericJobsheetController>& jobsheet() const {
        return jobsheet_;
    }

private:
    ShellRole makeRole();
    QWidget* makeScreen(int index);

    std::shared_ptr<FirstScreenEmployeeController> tabs_;
    std::shared_ptr<GenericJobsheetController> jobsheet_;
    std::shared_ptr<ProfileDetailController> profile_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    std::shared_ptr<GarageEmpHomeController> home_;
    std::shared_ptr<void> sendEmail_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    CountryInitializer country_;
};

} // namespace corvane
