// The answer of "garage_shop_jobcard_create", "garage_shop_jobcard_update" and
// "customer_job_draft_update": the stored job sheet row under "garage_jobsheet".
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The job sheet columns that the create and update endpoints return.
struct AddJobSheetGarageJobsheet final {
    std::optional<qint64> userId;
    std::optional<QString> vehicleId;
    std::optional<QString> countryCode;
    std::optional<QString> ownerMobileNumber;
    std::optional<QString> ownerName;
    std::optional<QString> ownerEmail;
    std::optional<QString> meterReading;
    std::optional<QString> serviceType;
    std::optional<QString> appVersion;
    std::optional<QString> device;
    std::optional<QString> deviceName;
    std::optional<QString> androidVersion;
    std::optional<QString> updatedAt;
    std::optional<QString> createdAt;
    std::optional<qint64> id;

    VELKORA_MODEL(AddJobSheetGarageJobsheet);
};

struct AddJobSheetEntity final {
    std::optional<QString> message;
    std::optional<qint64> status;
    std::optional<AddJobSheetGarageJobsheet> garageJobsheet;

    VELKORA_MODEL(AddJobSheetEntity);
};

} // namespace corvane
