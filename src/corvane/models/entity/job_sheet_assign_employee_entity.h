// The answer of "garage_shop_jobcard_assign_employee": the job sheet row with its assigned
// employees.
#pragma once

#include "corvane/models/entity/job_sheet_assign_employee_garage_jobsheet.h"
#include "platform/json/model.h"

namespace corvane {

struct JobSheetAssignEmployeeEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<JobSheetAssignEmployeeGarageJobsheet> garageJobsheet{};

    VELKORA_MODEL(JobSheetAssignEmployeeEntity);
};

} // namespace corvane
