// The remark list answers of a job sheet, a lead or a business: remarks exchanged between a
// business and a customer (or a salesman).
#pragma once

#include "corvane/models/entity/remark_garage_customer_list_data.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer; its only page key is "totalPages".
struct RemarkGarageCustomerListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<RemarkGarageCustomerListData>> data{};
    std::optional<qint64> totalPages{};

    VELKORA_MODEL(RemarkGarageCustomerListEntity);
};

} // namespace corvane
