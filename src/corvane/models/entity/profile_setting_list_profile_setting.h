// The profile settings: the default next-service reminder (distance and month options) and the five
// switches that show the spreadsheet imports, each with the time it was switched on. Never fails:
// unreadable numbers are null, switches false and texts empty.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ProfileSettingListProfileSetting final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<qint64> reminderMonthId{};
    std::optional<qint64> reminderKm{};
    std::optional<bool> isCustomerImport{};
    std::optional<bool> isVehicleImport{};
    std::optional<bool> isComplaintImport{};
    std::optional<bool> isServiceImport{};
    std::optional<bool> isProductImport{};
    std::optional<QString> customerImportOnAt{};
    std::optional<QString> vehicleImportOnAt{};
    std::optional<QString> complaintImportOnAt{};
    std::optional<QString> serviceImportOnAt{};
    std::optional<QString> productImportOnAt{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(ProfileSettingListProfileSetting);
};

} // namespace corvane
