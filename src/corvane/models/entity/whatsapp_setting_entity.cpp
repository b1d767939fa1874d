#include "corvane/models/entity/whatsapp_setting_entity.h"

#include "platform/json/model_builder.h"

#include <QLoggingCategory>
#include <QStringList>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

Q_LOGGING_CATEGORY(lcWhatsAppSetting, "corvane.models.whatsapp", QtInfoMsg)

using platform::json::Json;
using platform::json::JsonObject;

// The object that holds the settings and the templates: "data" when that is an object, else
// the answer itself.
const JsonObject& baseObject(const JsonObject& json) {
    if (const Json* data = platform::json::find(json, "data"); data && data->is_object())
        return data->get_object();
    return json;
}

bool hasData(const JsonObject& json) {
    const Json* data = platform::json::find(json, "data");
    return data && data->is_object();
}

// The settings stand under "whatsapp_setting", else under "setting", else flat in the base
// object (marked by one of three keys). Values of those two keys that are no objects are
// passed over.
void readSetting(WhatsAppSettingEntity& model, const JsonObject& json) {
    model.whatsappSetting.reset();
    const JsonObject& base = baseObject(json);
    for (const char* key : {"whatsapp_setting", "setting"}) {
        if (const Json* value = platform::json::find(base, key); value && value->is_object()) {
            model.whatsappSetting = WhatsAppSettingData::fromJson(value->get_object());
            return;
        }
    }
    for (const char* key :
         {"whatsapp_status_type", "whatsapp_selected_statuses", "whatsapp_service_reminder"}) {
        if (base.contains(key)) {
            model.whatsappSetting = WhatsAppSettingData::fromJson(base);
            return;
        }
    }
}

void writeSetting(const WhatsAppSettingEntity& model, JsonObject& out) {
    out["whatsapp_setting"] =
        model.whatsappSetting ? Json(model.whatsappSetting->toJson()) : Json();
}

QString keyList(const JsonObject& object) {
    QStringList keys;
    for (const auto& member : object)
        keys << platform::json::toQString(std::string_view(member.key()));
    return QLatin1Char('(') + keys.join(QLatin1String(", ")) + QLatin1Char(')');
}

// The templates are read from the base object only; every element must be an object. They
// are not written back.
void readTemplates(WhatsAppSettingEntity& model, const JsonObject& json) {
    model.sampleTemplates.reset();
    const JsonObject& base = baseObject(json);
    const Json* value = platform::json::find(base, "sample_templates");
    if (!value || !value->is_array()) {
        qCDebug(lcWhatsAppSetting).noquote()
            << QStringLiteral(
                   "❌ [WhatsAppSettingEntity] NO sample_templates found in JSON! Keys: ") +
                   keyList(base);
        return;
    }
    const platform::json::JsonArray& array = value->get_array();
    qCDebug(lcWhatsAppSetting).noquote()
        << QStringLiteral("✅ [WhatsAppSettingEntity] Found sample_templates array with length: ") +
               QString::number(array.size());
    QList<SampleTemplate> templates;
    templates.reserve(static_cast<qsizetype>(array.size()));
    try {
        for (std::size_t i = 0; i < array.size(); ++i) {
            try {
                if (!array[i].is_object()) {
                    throw platform::json::ModelTypeError(
                        "an object", platform::json::kindName(platform::json::kindOf(array[i])));
                }
                templates.append(SampleTemplate::fromJson(array[i].get_object()));
            } catch (platform::json::ModelTypeError& error) {
                error.prependIndex(static_cast<qsizetype>(i));
                throw;
            }
        }
    } catch (platform::json::ModelTypeError& error) {
        error.prependKey("sample_templates");
        if (hasData(json))
            error.prependKey("data");
        throw;
    }
    model.sampleTemplates = std::move(templates);
}

} // namespace

const ModelSpec& WhatsAppSettingEntity::modelSpec() {
    using M = WhatsAppSettingEntity;
    static const ModelSpec spec = ModelBuilder<M>("WhatsAppSettingEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .custom("whatsapp_setting", readSetting, writeSetting)
                                      .custom("sample_templates", readTemplates, nullptr)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(WhatsAppSettingEntity)

} // namespace corvane
