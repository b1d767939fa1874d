// The "service_list" answer as the job sheet side reads it: catalogue services that the service
// and part selection sheet lists, picks and prices, with per-employee commissions.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One employee's commission on a service (elements of "employee_commission").
struct ServiceListVehicleServiceEmployeeCommission final {
    std::optional<qint64> id;
    std::optional<qint64> employeeId;
    std::optional<QString> employeeName;
    std::optional<QString> commission;

    VELKORA_MODEL(ServiceListVehicleServiceEmployeeCommission);
};

// One specification line of a service (elements of "service_specification").
struct ServiceSpecification final {
    std::optional<qint64> id;
    std::optional<QString> key;
    std::optional<QString> specifications;

    VELKORA_MODEL(ServiceSpecification);
};

// One picture of a service (elements of "service_image").
struct ServiceImage final {
    std::optional<qint64> id;
    std::optional<QString> imageUrl;

    VELKORA_MODEL(ServiceImage);
};

// One service row. `price` is the price the row is offered at ("price", else "selling_price";
// 0.0 only when neither is sent). Catalogue prices, HSN/SAC code, GST rate, quantity and the
// flags are texts as the server sends them; `isGst` is 1 when GST applies, 0 when not.
struct ServiceListVehicleService final {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> profileId;
    std::optional<QString> categoryId;
    std::optional<QString> subCategoryId;
    std::optional<qint64> sequence;
    std::optional<QString> isFavourite;
    std::optional<double> price;
    std::optional<QString> hsnCode;
    std::optional<QString> gstTax;
    std::optional<QString> unitOfMeasure;
    std::optional<QString> mrp;
    std::optional<QString> description;
    std::optional<QString> status;
    std::optional<QString> ownerTag;
    std::optional<QString> sellingPrice;
    std::optional<QString> sellingPriceGst;
    std::optional<QString> purchasePrice;
    std::optional<QString> purchasePriceGst;
    std::optional<QString> quantity;
    std::optional<QString> reverseCharge;
    std::optional<QString> timeAgo;
    std::optional<QString> updateCheck;
    std::optional<qint64> isGst;
    std::optional<QString> isAmcService;
    std::optional<QString> amcRemainingQuantity;
    std::optional<QString> amcSubscriptionId;
    std::optional<QList<ServiceImage>> serviceImage;
    std::optional<QList<ServiceSpecification>> serviceSpecification;
    std::optional<QList<ServiceListVehicleServiceEmployeeCommission>> employeeCommission;

    VELKORA_MODEL(ServiceListVehicleService);
};

// Root of the answer. Rows come under "services" or "vehicle_service" and are written under
// "vehicle_service"; the page count comes from "totalPages" or "total_page" and is written
// under "total_page".
struct ServiceListEntity final {
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<QList<ServiceListVehicleService>> services;
    std::optional<qint64> totalPages;

    VELKORA_MODEL(ServiceListEntity);
};

} // namespace corvane
