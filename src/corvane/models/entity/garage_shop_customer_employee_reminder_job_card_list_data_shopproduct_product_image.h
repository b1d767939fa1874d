// A picture of the product of a shop job card.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductImage);
};

} // namespace corvane
