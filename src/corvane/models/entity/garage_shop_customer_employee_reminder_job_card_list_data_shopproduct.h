// The product that a shop job card is about ("shopproduct", or "products" in some
// answers). Prices, stock and status are held as sent.
#pragma once

#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopproduct_product_image.h"
#include "corvane/models/entity/garage_shop_customer_employee_reminder_job_card_list_data_shopproduct_product_specification.h"
#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataShopproduct final {
    std::optional<QString> vehicleName{};
    std::optional<QString> brandName{};
    std::optional<QString> modelName{};
    std::optional<qint64> categoryId{};
    std::optional<platform::json::Json> typeId{};
    std::optional<qint64> fuelTypeId{};
    std::optional<qint64> gearTypeId{};
    std::optional<QString> name{};
    std::optional<QString> skuItemCodeBarcode{};
    std::optional<QString> brandManufacturer{};
    std::optional<QString> warranty{};
    std::optional<platform::json::Json> description{};
    std::optional<platform::json::Json> mrp{};
    std::optional<platform::json::Json> sellingPrice{};
    std::optional<platform::json::Json> stockQuantity{};
    std::optional<platform::json::Json> unitOfMeasure{};
    std::optional<platform::json::Json> status{};
    std::optional<platform::json::Json> categoryName{};
    std::optional<platform::json::Json> typeName{};
    std::optional<QString> fuelTypeName{};
    std::optional<QString> gearTypeName{};
    std::optional<QList<GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage>>
        productImage{};
    std::optional<
        QList<GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification>>
        productSpecification{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataShopproduct);
};

} // namespace corvane
