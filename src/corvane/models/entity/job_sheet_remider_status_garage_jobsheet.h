// The job sheet row that "garage_shop_jobcard_reminder_status_update" returns.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The members follow the three kinds of rule in the table: qint64 for ids, QString for values
// turned into text, and Json for values kept as sent.
struct JobSheetRemiderStatusGarageJobsheet final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<qint64> vehicleId{};
    // This and the three owner members are raw JSON, so test the kind before reading one as text.
    std::optional<platform::json::Json> countryCode{};
    std::optional<platform::json::Json> ownerMobileNumber{};
    std::optional<platform::json::Json> ownerName{};
    std::optional<platform::json::Json> ownerEmail{};
    std::optional<QString> meterReading{};
    std::optional<platform::json::Json> serviceType{};
    std::optional<qint64> reminderMonthId{};
    std::optional<qint64> reminderKmId{};
    std::optional<QString> status{};
    std::optional<QString> reminderStatus{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<platform::json::Json> createdBy{};
    std::optional<platform::json::Json> updatedBy{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    // Unlike the other two timestamps, this one is not turned into text, so it can't be compared
    // with them directly.
    std::optional<platform::json::Json> deletedAt{};

    VELKORA_MODEL(JobSheetRemiderStatusGarageJobsheet);
};

} // namespace corvane
