// One service row. `price` is the price the row is offered at ("price", else "selling_price";
// 0.0 only when neither is sent). Catalogue prices, HSN/SAC code, GST rate, quantity and the
// flags are texts as the server sends them; `isGst` is 1 when GST applies, 0 when not.
#pragma once

#include "corvane/models/entity/service_image.h"
#include "corvane/models/entity/service_list_vehicle_service_employee_commission.h"
#include "corvane/models/entity/service_specification.h"
#include "platform/json/model.h"

namespace corvane {

struct ServiceListVehicleService final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> profileId{};
    std::optional<QString> categoryId{};
    std::optional<QString> subCategoryId{};
    std::optional<qint64> sequence{};
    std::optional<QString> isFavourite{};
    std::optional<double> price{};
    std::optional<QString> hsnCode{};
    std::optional<QString> gstTax{};
    std::optional<QString> unitOfMeasure{};
    std::optional<QString> mrp{};
    std::optional<QString> description{};
    std::optional<QString> status{};
    std::optional<QString> ownerTag{};
    std::optional<QString> sellingPrice{};
    std::optional<QString> sellingPriceGst{};
    std::optional<QString> purchasePrice{};
    std::optional<QString> purchasePriceGst{};
    std::optional<QString> quantity{};
    std::optional<QString> reverseCharge{};
    std::optional<QString> timeAgo{};
    std::optional<QString> updateCheck{};
    std::optional<qint64> isGst{};
    std::optional<QString> isAmcService{};
    std::optional<QString> amcRemainingQuantity{};
    std::optional<QString> amcSubscriptionId{};
    std::optional<QList<ServiceImage>> serviceImage{};
    std::optional<QList<ServiceSpecification>> serviceSpecification{};
    std::optional<QList<ServiceListVehicleServiceEmployeeCommission>> employeeCommission{};

    VELKORA_MODEL(ServiceListVehicleService);
};

} // namespace corvane
