// One past job sheet. The four amounts are rupees with paise.
#pragma once

#include "corvane/models/entity/job_card_history_list_repair_history_shopcustomer.h"
#include "platform/json/model.h"

namespace corvane {

// A key that is missing or null leaves its member null, which differs from a zero or an empty
// text.
struct JobCardHistoryListRepairHistory final {
    std::optional<qint64> id{};
    std::optional<QString> invoiceNumber{};
    std::optional<qint64> profileId{};
    std::optional<qint64> customerId{};
    std::optional<qint64> vehicleId{};
    std::optional<qint64> reminderKm{};
    std::optional<QString> status{};
    std::optional<QString> reminderStatus{};
    std::optional<QString> meterReading{};
    std::optional<QString> date{};
    // The amounts are binary doubles, so paise are not always exact: 0.1 + 0.2 is not equal to
    // 0.3. Round before comparing or adding up.
    std::optional<double> totalAmount{};
    std::optional<double> advanceAmount{};
    std::optional<double> totalPaid{};
    std::optional<double> dueAmount{};
    std::optional<QString> invoiceUrl{};
    std::optional<qint64> nextReminderKm{};
    std::optional<QString> createdDate{};
    std::optional<QString> reminderDate{};
    // This is text, so convert it before comparing: as text, "10" sorts before "9".
    std::optional<QString> daysUntilReminder{};
    std::optional<QString> timeAgo{};
    // Held as raw JSON; check its kind before using it as text.
    std::optional<platform::json::Json> qrUrl{};
    std::optional<JobCardHistoryListRepairHistoryShopcustomer> shopcustomer{};

    VELKORA_MODEL(JobCardHistoryListRepairHistory);
};

} // namespace corvane
