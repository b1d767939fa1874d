// The shop employee's shell on "/shopEmployee": Home (ShopEmployeeHome), Attendance, Job Card,
// App Share and Dashboard over the shared BusinessShell. Its initial tab is the "initialTab"
// argument, else the tab another screen left pending on the shell controller; without either
// the current index stays and the argument is read once more 100 ms later.
#pragma once

#include "corvane/screens/home/business_shell.h"

#include <QVariantMap>

#include <memory>

namespace corvane {

class EmployeePermissionController;
class FirstScreenShopEmployeeController;
class GarageEmpHomeController;
class GenericJobsheetController;
class GenericVehicleController;

class FirstScreenShopEmployee final : public BusinessShell {
    Q_OBJECT
public:
    // arguments: the route's argument map ("initialTab").
    explicit FirstScreenShopEmployee(QVariantMap arguments = {}, QWidget* parent = nullptr);
    ~FirstScreenShopEmployee() override;

    [[nodiscard]] const std::shared_ptr<FirstScreenShopEmployeeController>& tabController() const {
        return tabs_;
    }
    [[nodiscard]] const std::shared_ptr<GenericJobsheetController>& jobsheet() const {
        return jobsheet_;
    }

private:
    ShellRole makeRole();
    QWidget* makeScreen(int index);

    std::shared_ptr<FirstScreenShopEmployeeController> tabs_;
    std::shared_ptr<GenericJobsheetController> jobsheet_;
    std::shared_ptr<GenericVehicleController> vehicles_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    std::shared_ptr<GarageEmpHomeController> home_;
};

} // namespace corvane
