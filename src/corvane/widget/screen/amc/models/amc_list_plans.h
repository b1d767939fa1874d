// One AMC plan (package) of the business, an element of the "amc_plan_list" answer's "plans".
// Values of the wrong JSON kind fail the read; only the three prices take any value as text.
#pragma once

#include "corvane/widget/screen/amc/models/amc_list_plans_services.h"
#include "platform/json/model.h"

namespace corvane {

struct AmcListPlans final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<platform::json::Json> description{};
    std::optional<QString> priceInr{};
    std::optional<QString> offerPriceInr{};
    // The price the plan is sold at.
    std::optional<QString> effectivePrice{};
    std::optional<bool> isOnOffer{};
    std::optional<platform::json::Json> offerStartDate{};
    std::optional<platform::json::Json> offerEndDate{};
    std::optional<QString> includedServices{};
    std::optional<QString> excludedServices{};
    std::optional<QString> status{};
    std::optional<QString> amcTypes{};
    std::optional<QList<AmcListPlansServices>> services{};
    std::optional<QList<platform::json::Json>> images{};
    std::optional<qint64> isActive{};
    // "active" in any letter case when the customer the list was asked for holds the plan.
    std::optional<QString> customerActivePlan{};

    VELKORA_MODEL(AmcListPlans);
};

} // namespace corvane
