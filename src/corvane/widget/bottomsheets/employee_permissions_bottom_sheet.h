// Opens the permissions sheet on an employee controller's own lists and toggles.
#pragma once

#include <memory>

class QWidget;

namespace corvane {

class GenericEmployeeController;

class EmployeePermissionsBottomSheet final {
public:
    EmployeePermissionsBottomSheet() = delete;
    // The controller must outlive the sheet.
    static void show(QWidget* context,
                     const std::shared_ptr<GenericEmployeeController>& controller);
};

} // namespace corvane
