// The product chosen for the draft (under "shopproduct").
#pragma once

#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list_shopproduct_product_image.h"
#include "platform/json/model.h"

namespace corvane {

// The raw fields can hold a value of any JSON kind, so check the kind before reading one as a
// number or a text.
struct CustomerDraftJobCardListJobsheetListShopproduct final {
    std::optional<platform::json::Json> vehicleName{};
    std::optional<platform::json::Json> brandName{};
    std::optional<platform::json::Json> modelName{};
    // Raw here, although the draft's own category id is an integer.
    std::optional<platform::json::Json> categoryId{};
    std::optional<platform::json::Json> typeId{};
    std::optional<platform::json::Json> fuelTypeId{};
    std::optional<platform::json::Json> gearTypeId{};
    std::optional<QString> name{};
    std::optional<QString> skuItemCodeBarcode{};
    std::optional<QString> brandManufacturer{};
    std::optional<QString> warranty{};
    std::optional<QString> description{};
    std::optional<platform::json::Json> categoryName{};
    std::optional<platform::json::Json> typeName{};
    std::optional<platform::json::Json> fuelTypeName{};
    std::optional<platform::json::Json> gearTypeName{};
    // Each picture is a typed record with an id and an address.
    std::optional<QList<CustomerDraftJobCardListJobsheetListShopproductProductImage>>
        productImage{};
    // The list is typed but its elements are not: each one is JSON as it was sent, and two
    // elements may differ in kind.
    std::optional<QList<platform::json::Json>> productSpecification{};

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListShopproduct);
};

} // namespace corvane
