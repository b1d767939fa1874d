#include "corvane/models/entity/voucher_number_setting_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VoucherNumberSettingListEntity::modelSpec() {
    using M = VoucherNumberSettingListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("VoucherNumberSettingListEntity")
            .field(&M::status, "status", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .records(&M::voucherNumberSettings, "voucher_number_settings", rules::recordListOrNull)
            .omitWhenNull()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VoucherNumberSettingListEntity)

} // namespace corvane
