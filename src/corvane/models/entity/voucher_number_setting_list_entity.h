// The answer of "voucher_number_setting_list": one numbering row per voucher type. Strict: a value
// of another kind fails the read. "voucher_number_settings" is left out of the JSON form while the
// list is null. No text form.
#pragma once

#include "corvane/models/entity/voucher_number_setting_data.h"
#include "platform/json/model.h"

namespace corvane {

struct VoucherNumberSettingListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<VoucherNumberSettingData>> voucherNumberSettings{};

    VELKORA_MODEL(VoucherNumberSettingListEntity);
};

} // namespace corvane
