// The catalogue product behind an order's shop product row. The MRP keeps its paise.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct OrderAcceptRejectListOrdersUproductProduct final {
    std::optional<qint64> id{};
    std::optional<qint64> profileId{};
    std::optional<::platform::json::Json> employeeId{};
    std::optional<::platform::json::Json> vehicleName{};
    std::optional<::platform::json::Json> brandName{};
    std::optional<::platform::json::Json> modelName{};
    std::optional<::platform::json::Json> categoryId{};
    std::optional<::platform::json::Json> typeId{};
    std::optional<::platform::json::Json> fuelTypeId{};
    std::optional<::platform::json::Json> gearTypeId{};
    std::optional<::platform::json::Json> productTypeId{};
    std::optional<::platform::json::Json> productCategoryId{};
    std::optional<QString> name{};
    std::optional<QString> skuItemCodeBarcode{};
    std::optional<QString> brandManufacturer{};
    std::optional<::platform::json::Json> warranty{};
    std::optional<qint64> mainProductId{};
    std::optional<double> mrp{};
    std::optional<::platform::json::Json> description{};
    std::optional<QString> appVersion{};
    std::optional<QString> device{};
    std::optional<QString> deviceName{};
    std::optional<QString> androidVersion{};
    std::optional<::platform::json::Json> createdBy{};
    std::optional<::platform::json::Json> createdDevice{};
    std::optional<::platform::json::Json> createdPlatform{};
    std::optional<::platform::json::Json> updatedBy{};
    std::optional<::platform::json::Json> updatedDevice{};
    std::optional<::platform::json::Json> updatedPlatform{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(OrderAcceptRejectListOrdersUproductProduct);
};

} // namespace corvane
