// The answer of "whatsapp_setting_list": the settings of automatic WhatsApp messages and the sample
// templates that the settings page previews. The settings are found under "whatsapp_setting" or
// "setting", or flat, in the answer or inside "data"; they are written back under
// "whatsapp_setting". The templates are read but never written.
#pragma once

#include "corvane/models/entity/sample_template.h"
#include "corvane/models/entity/whatsapp_setting_data.h"
#include "platform/json/model.h"

namespace corvane {

struct WhatsAppSettingEntity final {
    std::optional<qint64> status{};
    std::optional<WhatsAppSettingData> whatsappSetting{};
    std::optional<QList<SampleTemplate>> sampleTemplates{};
    std::optional<QString> message{};

    VELKORA_MODEL(WhatsAppSettingEntity);
};

} // namespace corvane
