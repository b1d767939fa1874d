// The business's job titles ("employee_job_title_list"), offered by the employee form's job
// title chooser.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct EmployeeJobTitleListEmployeeJobTitle final {
    std::optional<qint64> id{};
    std::optional<QString> name{};

    VELKORA_MODEL(EmployeeJobTitleListEmployeeJobTitle);
};

struct EmployeeJobTitleListEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<QList<EmployeeJobTitleListEmployeeJobTitle>> employeeJobTitle{};

    VELKORA_MODEL(EmployeeJobTitleListEntity);
};

} // namespace corvane
