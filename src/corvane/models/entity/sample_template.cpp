#include "corvane/models/entity/sample_template.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

#include <QLoggingCategory>
#include <QStringList>
#include <algorithm>

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

Q_LOGGING_CATEGORY(lcSampleTemplate, "corvane.models.whatsapp", QtInfoMsg)

using platform::json::Json;
using platform::json::JsonObject;

JsonObject withoutBlanks(const JsonObject& json) {
    JsonObject out;
    out.reserve(json.size());
    for (const auto& member : json) {
        std::string key(member.key());
        key.erase(std::remove(key.begin(), key.end(), ' '), key.end());
        out[key] = member.value();
    }
    return out;
}

// A template id: a text is read as a whole number (null when it is none); otherwise only an
// integer or null is taken.
std::optional<qint64> templateId(const Json& value) {
    if (value.is_string()) {
        const auto& text = value.get_string();
        return platform::json::parseIntegerText(std::string_view(text.data(), text.size()), true);
    }
    return rules::integerOrNull(value);
}

} // namespace

const ModelSpec& SampleTemplate::modelSpec() {
    using M = SampleTemplate;
    static const ModelSpec spec =
        ModelBuilder<M>("SampleTemplate")
            .field(&M::id, "id", templateId)
            .field(&M::templateName, "template_name", rules::anyAsText)
            .field(&M::templateBody, "template_body", rules::anyAsText)
            .field(&M::templateFooter, "template_footer", rules::anyAsText)
            .field(&M::headerParameter, "header_parameter", rules::anyAsText)
            .field(&M::bodySamples, "body_samples", rules::textListOrNull)
            .noToJson()
            .build();
    return spec;
}

SampleTemplate SampleTemplate::fromJson(const ::platform::json::JsonObject& json) {
    const JsonObject compact = withoutBlanks(json);
    const Json* name = ::platform::json::find(compact, "template_name");
    QStringList rawKeys;
    for (const auto& member : json)
        rawKeys << ::platform::json::toQString(std::string_view(member.key()));
    qCDebug(lcSampleTemplate).noquote()
        << QStringLiteral("✅ [SampleTemplate] Processing template_name: ") +
               (name ? ::platform::json::anyAsText(*name) : QStringLiteral("null")) +
               QStringLiteral(" | Raw Keys: (") + rawKeys.join(QLatin1String(", ")) +
               QLatin1Char(')');
    SampleTemplate model;
    ::platform::json::readNewModel(modelSpec(), compact, &model);
    return model;
}

QString SampleTemplate::toString() const {
    return ::platform::json::modelDescription(modelSpec());
}

} // namespace corvane
