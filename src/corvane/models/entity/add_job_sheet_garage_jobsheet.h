// The job sheet columns that the create and update endpoints return.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The fields are independent optionals, so a row that lacks some columns can still be held.
struct AddJobSheetGarageJobsheet final {
    std::optional<qint64> userId{};
    // Text, unlike the two integer ids `userId` and `id`.
    std::optional<QString> vehicleId{};
    std::optional<QString> countryCode{};
    std::optional<QString> ownerMobileNumber{};
    std::optional<QString> ownerName{};
    std::optional<QString> ownerEmail{};
    // Kept as text, so it has to be parsed before readings are compared; as text, "9000" sorts
    // after "10000".
    std::optional<QString> meterReading{};
    std::optional<QString> serviceType{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<QString> updatedAt{};
    std::optional<QString> createdAt{};
    std::optional<qint64> id{};

    VELKORA_MODEL(AddJobSheetGarageJobsheet);
};

} // namespace corvane
