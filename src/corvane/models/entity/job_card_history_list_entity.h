// The "repair_history_list" answer: the past job sheets of a vehicle or a customer.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The customer of a past job sheet (under "shopcustomer").
struct JobCardHistoryListRepairHistoryShopcustomer final {
    std::optional<QString> username;
    std::optional<QString> countryCode;
    std::optional<QString> phoneno;
    std::optional<QString> email;

    VELKORA_MODEL(JobCardHistoryListRepairHistoryShopcustomer);
};

// One past job sheet. The four amounts are rupees with paise.
struct JobCardHistoryListRepairHistory final {
    std::optional<qint64> id;
    std::optional<QString> invoiceNumber;
    std::optional<qint64> profileId;
    std::optional<qint64> customerId;
    std::optional<qint64> vehicleId;
    std::optional<qint64> reminderKm;
    std::optional<QString> status;
    std::optional<QString> reminderStatus;
    std::optional<QString> meterReading;
    std::optional<QString> date;
    std::optional<double> totalAmount;
    std::optional<double> advanceAmount;
    std::optional<double> totalPaid;
    std::optional<double> dueAmount;
    std::optional<QString> invoiceUrl;
    std::optional<qint64> nextReminderKm;
    std::optional<QString> createdDate;
    std::optional<QString> reminderDate;
    std::optional<QString> daysUntilReminder;
    std::optional<QString> timeAgo;
    std::optional<platform::json::Json> qrUrl;
    std::optional<JobCardHistoryListRepairHistoryShopcustomer> shopcustomer;

    VELKORA_MODEL(JobCardHistoryListRepairHistory);
};

// Root of the answer; it has no "status".
struct JobCardHistoryListEntity final {
    std::optional<qint64> totalPage;
    std::optional<QList<JobCardHistoryListRepairHistory>> repairHistory;
    std::optional<QString> message;

    VELKORA_MODEL(JobCardHistoryListEntity);
};

} // namespace corvane
