// The answer of "referral_point_list": one row per referral that earned the user points.
#pragma once

#include "corvane/models/entity/reffral_point_list_referral_point_list.h"
#include "platform/json/model.h"

namespace corvane {

struct ReffralPointListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<ReffralPointListReferralPointList>> referralPointList{};

    VELKORA_MODEL(ReffralPointListEntity);
};

} // namespace corvane
