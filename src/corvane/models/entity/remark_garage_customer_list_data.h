// One remark. `profileId` null or 0 marks a remark written by the customer.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct RemarkGarageCustomerListData final {
    std::optional<qint64> id{};
    std::optional<qint64> customerId{};
    std::optional<QString> remark{};
    std::optional<QString> status{};
    std::optional<qint64> profileId{};
    std::optional<QString> loginType{};
    std::optional<qint64> jobsheetId{};
    std::optional<QString> timeAgo{};
    std::optional<QString> createdDate{};
    std::optional<platform::json::Json> followUp{};
    std::optional<QString> customerName{};
    std::optional<QString> businessName{};

    VELKORA_MODEL(RemarkGarageCustomerListData);
};

} // namespace corvane
