// One specification of the product of a shop job card: a label and its value.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification final {
    std::optional<qint64> id{};
    std::optional<QString> key{};
    std::optional<QString> specifications{};

    VELKORA_MODEL(GarageShopCustomerEmployeeReminderJobCardListDataShopproductProductSpecification);
};

} // namespace corvane
