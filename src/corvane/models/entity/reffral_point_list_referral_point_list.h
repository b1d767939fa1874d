// Points earned for one referral.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct ReffralPointListReferralPointList final {
    std::optional<qint64> id{};
    std::optional<qint64> points{};
    std::optional<QString> pointType{};
    std::optional<QString> referralUserName{};
    std::optional<QString> createdDate{};

    VELKORA_MODEL(ReffralPointListReferralPointList);
};

} // namespace corvane
