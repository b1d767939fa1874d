#include "corvane/models/entity/profile_setting_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

using platform::json::Json;
using platform::json::JsonObject;

// The settings record stands under "profile_setting", or flat among the keys of the base
// object: "data" when that is an object, else the answer itself. Only three of the five import
// switches mark the flat form. A "profile_setting" that is no object is passed over.
void readProfileSetting(ProfileSettingListEntity& model, const JsonObject& json) {
    model.profileSetting.reset();
    const JsonObject* base = &json;
    if (const Json* data = platform::json::find(json, "data"); data && data->is_object())
        base = &data->get_object();
    if (const Json* setting = platform::json::find(*base, "profile_setting");
        setting && setting->is_object()) {
        model.profileSetting = ProfileSettingListProfileSetting::fromJson(setting->get_object());
        return;
    }
    for (const char* key : {"is_customer_import", "is_vehicle_import", "is_product_import"}) {
        if (base->contains(key)) {
            model.profileSetting = ProfileSettingListProfileSetting::fromJson(*base);
            return;
        }
    }
}

void writeProfileSetting(const ProfileSettingListEntity& model, JsonObject& out) {
    out["profile_setting"] = model.profileSetting ? Json(model.profileSetting->toJson()) : Json();
}

} // namespace

const ModelSpec& ProfileSettingListEntity::modelSpec() {
    using M = ProfileSettingListEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("ProfileSettingListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .custom("profile_setting", readProfileSetting, writeProfileSetting)
            .field(&M::message, "message", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ProfileSettingListEntity)

} // namespace corvane
