// The answer of "invoice_setting_list": the business's invoice layout.
#pragma once

#include "corvane/models/entity/invoice_setting_data.h"
#include "platform/json/model.h"

namespace corvane {

struct InvoiceSettingEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<InvoiceSettingData> invoiceSetting{};

    VELKORA_MODEL(InvoiceSettingEntity);
};

} // namespace corvane
