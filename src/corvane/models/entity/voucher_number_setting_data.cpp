#include "corvane/models/entity/voucher_number_setting_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& VoucherNumberSettingData::modelSpec() {
    using M = VoucherNumberSettingData;
    static const ModelSpec spec =
        ModelBuilder<M>("VoucherNumberSettingData")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::profileId, "profile_id", rules::integerOrNull)
            .field(&M::voucherType, "voucher_type", rules::textOrNull)
            .field(&M::prefix, "prefix", rules::textOrNull)
            .field(&M::startNumber, "start_number", rules::integerOrNull)
            .field(&M::lastNumber, "last_number", rules::integerOrNull)
            .field(&M::showPrefix, "show_prefix", rules::textOrNull)
            .field(&M::showYear, "show_year", rules::textOrNull)
            .field(&M::showVoucherNumber, "show_voucher_number", rules::textOrNull)
            .field(&M::showVoucherNumberLable, "show_voucher_number_lable", rules::textOrNull)
            .field(&M::showVoucherNumberEditable, "show_voucher_number_editable",
                   rules::booleanOrNull)
            .field(&M::showDocumentNumberDate, "show_document_number_date", rules::textOrNull)
            .field(&M::chequeNumber, "cheque_number", rules::textOrNull)
            .field(&M::chequeDate, "cheque_date", rules::textOrNull)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(VoucherNumberSettingData)

} // namespace corvane
