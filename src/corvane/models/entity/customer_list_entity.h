// The "customer_list" answer and the customer record. `CustomerListData` is the one record of a
// customer or an account party (cash, bank, expense, trading party) used across the app: forms,
// lists, voucher screens and ledgers read its members by these names.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the "customer_list" answer. Rows come under "data", else "customer_list".
struct CustomerListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<CustomerListData>> data{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(CustomerListEntity);
};

} // namespace corvane
