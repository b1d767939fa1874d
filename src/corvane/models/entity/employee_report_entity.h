// The owner's report over the employees ("employee_report"): one record per employee
// (attendance days, job counts, collection, commission, deliveries in the period) and a
// summary over all of them. Read tolerantly: numbers may come as texts, most fields accept
// alternative keys, and no field but "message" and the summary is ever null (0, 0.0, "-" and
// an empty list stand in for what the answer lacks).
#pragma once

#include "platform/json/model.h"

namespace corvane {

// All employees together. Has toJson but no text form of its own.
struct EmployeeReportSummary final {
    std::optional<qint64> totalEmployee = 0;
    std::optional<qint64> present = 0;
    std::optional<qint64> absent = 0;
    std::optional<qint64> totalJob = 0;
    std::optional<qint64> completedJob = 0;
    std::optional<qint64> pendingJob = 0;
    std::optional<double> totalCollection = 0.0;
    std::optional<double> totalCommission = 0.0;

    VELKORA_MODEL(EmployeeReportSummary);
};

// One employee; the id is held as text. Has toJson but no text form of its own.
struct EmployeeReportData final {
    std::optional<QString> employeeId = QStringLiteral("-");
    std::optional<QString> employeeName = QStringLiteral("-");
    std::optional<QString> mobile = QStringLiteral("-");
    std::optional<QString> email = QStringLiteral("-");
    std::optional<QString> jobTitle = QStringLiteral("-");
    std::optional<qint64> presentDays = 0;
    std::optional<qint64> absentDays = 0;
    std::optional<qint64> halfDays = 0;
    std::optional<QString> lastActivityDate = QStringLiteral("-");
    std::optional<qint64> totalJobs = 0;
    std::optional<qint64> completedJobs = 0;
    std::optional<qint64> pendingJobs = 0;
    std::optional<double> totalCollection = 0.0;
    std::optional<double> commissionAmount = 0.0;
    std::optional<qint64> deliveryCount = 0;

    VELKORA_MODEL(EmployeeReportData);
};

struct EmployeeReportEntity final {
    std::optional<qint64> status = 0;
    std::optional<QString> message{};
    std::optional<qint64> totalPage = 0;
    std::optional<EmployeeReportSummary> summary{};
    std::optional<QList<EmployeeReportData>> data = QList<EmployeeReportData>{};

    VELKORA_MODEL(EmployeeReportEntity);
};

} // namespace corvane
