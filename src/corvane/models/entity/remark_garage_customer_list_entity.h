// The remark list answers of a job sheet, a lead or a business: remarks exchanged between a
// business and a customer (or a salesman).
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One remark. `profileId` null or 0 marks a remark written by the customer.
struct RemarkGarageCustomerListData final {
    std::optional<qint64> id;
    std::optional<qint64> customerId;
    std::optional<QString> remark;
    std::optional<QString> status;
    std::optional<qint64> profileId;
    std::optional<QString> loginType;
    std::optional<qint64> jobsheetId;
    std::optional<QString> timeAgo;
    std::optional<QString> createdDate;
    std::optional<platform::json::Json> followUp;
    std::optional<QString> customerName;
    std::optional<QString> businessName;

    VELKORA_MODEL(RemarkGarageCustomerListData);
};

// Root of the answer; its only page key is "totalPages".
struct RemarkGarageCustomerListEntity final {
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<QList<RemarkGarageCustomerListData>> data;
    std::optional<qint64> totalPages;

    VELKORA_MODEL(RemarkGarageCustomerListEntity);
};

} // namespace corvane
