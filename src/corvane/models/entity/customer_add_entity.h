// The "customer_add_update" answer: the created or changed customer's user account.
#pragma once

#include "corvane/models/entity/customer_add_customer.h"
#include "platform/json/model.h"

namespace corvane {

struct CustomerAddEntity final {
    std::optional<QString> message{};
    std::optional<qint64> status{};
    std::optional<CustomerAddCustomer> customer{};

    VELKORA_MODEL(CustomerAddEntity);
};

} // namespace corvane
