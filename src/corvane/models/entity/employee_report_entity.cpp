#include "corvane/models/entity/employee_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// Counts: a number truncated, a text read as a whole number, 0 otherwise. Amounts: a number or
// a numeric text, 0.0 otherwise. Texts: trimmed, "-" for nothing or "null".

const ModelSpec& EmployeeReportSummary::modelSpec() {
    using M = EmployeeReportSummary;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeReportSummary")
            .field(&M::totalEmployee, {"total_employee", "totalEmployee"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::present, "present", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::absent, "absent", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::totalJob, {"total_job", "totalJob"}, rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::completedJob, {"completed_job", "completedJob"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::pendingJob, {"pending_job", "pendingJob"}, rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::totalCollection, {"total_collection", "totalCollection"},
                   rules::numberOrTextToDecimal)
            .orDefault(0.0)
            .field(&M::totalCommission, {"total_commission", "totalCommission"},
                   rules::numberOrTextToDecimal)
            .orDefault(0.0)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeReportSummary)

const ModelSpec& EmployeeReportData::modelSpec() {
    using M = EmployeeReportData;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeReportData")
            .field(&M::employeeId, {"employee_id", "id", "employeeId"}, rules::dashText)
            .field(&M::employeeName, {"employee_name", "name", "username"}, rules::dashText)
            .field(&M::mobile, {"mobile", "phoneno", "phone"}, rules::dashText)
            .field(&M::email, "email", rules::dashText)
            .field(&M::jobTitle, {"job_title", "designation", "role"}, rules::dashText)
            .field(&M::presentDays, {"present_days", "present", "presentDays"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::absentDays, {"absent_days", "absent", "absentDays"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::halfDays, {"half_days", "half_day", "halfDays"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::lastActivityDate, {"last_activity_date", "lastActivityDate"},
                   rules::dashText)
            .field(&M::totalJobs, {"total_jobs", "total_job", "totalJobs"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::completedJobs, {"completed_jobs", "completed_job", "completedJobs"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::pendingJobs, {"pending_jobs", "pending_job", "pendingJobs"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::totalCollection, {"total_collection", "collection", "totalCollection"},
                   rules::numberOrTextToDecimal)
            .orDefault(0.0)
            .field(&M::commissionAmount,
                   {"commission_amount", "total_commission", "commissionAmount"},
                   rules::numberOrTextToDecimal)
            .orDefault(0.0)
            .field(&M::deliveryCount, {"delivery_count", "deliveries", "deliveryCount"},
                   rules::numberOrTextToInteger)
            .orDefault(0)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeReportData)

const ModelSpec& EmployeeReportEntity::modelSpec() {
    using M = EmployeeReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeReportEntity")
            .field(&M::status, "status", rules::numberOrTextToInteger)
            .orDefault(0)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPage, {"total_page", "totalPage"}, rules::numberOrTextToInteger)
            .orDefault(0)
            .record(&M::summary, "summary", rules::recordIfObject)
            .records(&M::data, "data", rules::recordListIfListOrEmpty)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeReportEntity)

} // namespace corvane
