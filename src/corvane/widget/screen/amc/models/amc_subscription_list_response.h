// The "amc_subscription_list" answer: the business's sold AMC packages and their totals. Values
// of the wrong JSON kind fail the read; only "total_revenue" takes any value as text. The paging
// keys ("total_page" and its spellings) are read by the fetching controller, not kept here.
#pragma once

#include "corvane/widget/screen/amc/models/amc_subscription_list_packages.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcSubscriptionListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalSubscriptions{};
    std::optional<qint64> activeSubscriptions{};
    std::optional<qint64> expiredSubscriptions{};
    // Any value the server sends, kept as its text.
    std::optional<QString> totalRevenue{};
    // Null when the answer has no "amc_list".
    std::optional<QList<AmcSubscriptionListPackages>> amcList{};

    VELKORA_MODEL(AmcSubscriptionListResponse);
};

} // namespace corvane
