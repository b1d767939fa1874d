#include "corvane/models/entity/employee_job_title_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& EmployeeJobTitleListEmployeeJobTitle::modelSpec() {
    using M = EmployeeJobTitleListEmployeeJobTitle;
    static const ModelSpec spec = ModelBuilder<M>("EmployeeJobTitleListEmployeeJobTitle")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeJobTitleListEmployeeJobTitle)

const ModelSpec& EmployeeJobTitleListEntity::modelSpec() {
    using M = EmployeeJobTitleListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeJobTitleListEntity")
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::status, "status", rules::numberAsInteger)
            .records(&M::employeeJobTitle, "employee_job_title", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeJobTitleListEntity)

} // namespace corvane
