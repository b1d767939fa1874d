/*
 * Supplies the field tables that read a template create or update answer, each built on the first
 * call and shared by later ones. The envelope takes its status through the same envelopeStatus
 * rule as the list answer. Its data object has no field to land in: the short record is read only
 * so that a wrong kind inside it refuses the answer.
 */
#include "corvane/whatsapp_integration/models/whatsapp_template_entity.h"

#include "corvane/whatsapp_integration/models/whatsapp_template_list_entity.h"
#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& WhatsAppTemplateData::modelSpec() {
    using M = WhatsAppTemplateData;
    // The id may arrive as a number or a text and is kept as text (12 becomes "12"), while a name
    // or status of another kind refuses the record.
    static const ModelSpec spec = ModelBuilder<M>("WhatsAppTemplateData")
                                      .field(&M::id, "id", rules::anyAsText)
                                      .field(&M::name, "name", rules::textOrNull)
                                      .field(&M::status, "status", rules::textOrNull)
                                      .noToJson()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateData)

const ModelSpec& WhatsAppTemplateEntity::modelSpec() {
    using M = WhatsAppTemplateEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("WhatsAppTemplateEntity")
            .field(&M::status, {"status", "success"}, whatsapp_template_rules::envelopeStatus)
            .field(&M::message, "message", rules::textOrNull)
            .custom(
                "data",
                [](M&, const JsonObject& j) {
                    const Json* value = platform::json::find(j, "data");
                    if (value == nullptr || value->is_null())
                        return;
                    try {
                        // The kind is tested inside the try so that this refusal, like one from a
                        // field within the object, passes through the catch below and carries the
                        // key "data".
                        if (!value->is_object())
                            throw platform::json::ModelTypeError(
                                "an object",
                                platform::json::kindName(platform::json::kindOf(*value)));
                        (void)WhatsAppTemplateData::fromJson(value->get_object());
                    } catch (platform::json::ModelTypeError& error) {
                        error.prependKey("data");
                        throw;
                    }
                },
                nullptr)
            .noToJson()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(WhatsAppTemplateEntity)

} // namespace corvane
