#include "corvane/models/entity/reffral_point_list_referral_point_list.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ReffralPointListReferralPointList::modelSpec() {
    using M = ReffralPointListReferralPointList;
    static const ModelSpec spec =
        ModelBuilder<M>("ReffralPointListReferralPointList")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::points, "points", rules::numberAsInteger)
            .field(&M::pointType, "point_type", rules::anyAsText)
            .field(&M::referralUserName, "referral_user_name", rules::anyAsText)
            .field(&M::createdDate, "created_date", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ReffralPointListReferralPointList)

} // namespace corvane
