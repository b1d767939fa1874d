// The answer of "profile_setting_list": the business's profile settings. The record is found under
// "profile_setting" or flat, in the answer or inside "data"; it is written back under
// "profile_setting".
#pragma once

#include "corvane/models/entity/profile_setting_list_profile_setting.h"
#include "platform/json/model.h"

namespace corvane {

struct ProfileSettingListEntity final {
    std::optional<qint64> status{};
    std::optional<ProfileSettingListProfileSetting> profileSetting{};
    std::optional<QString> message{};

    VELKORA_MODEL(ProfileSettingListEntity);
};

} // namespace corvane
