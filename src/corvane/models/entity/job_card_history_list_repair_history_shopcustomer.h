// The customer of a past job sheet (under "shopcustomer").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct JobCardHistoryListRepairHistoryShopcustomer final {
    std::optional<QString> username{};
    std::optional<QString> countryCode{};
    std::optional<QString> phoneno{};
    std::optional<QString> email{};

    VELKORA_MODEL(JobCardHistoryListRepairHistoryShopcustomer);
};

} // namespace corvane
