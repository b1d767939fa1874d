// Small helpers shared by the model tests: read a model from JSON text and describe the
// outcome (the written JSON, or the failure and its key path) as one comparable text.
#pragma once

#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace modelchecks {

inline platform::json::JsonObject object(const QByteArray& text) {
    return platform::json::parseJsonObject(text);
}

inline QString failure(const platform::json::ModelTypeError& error) {
    return QStringLiteral("fail ") + error.path();
}

// The compact JSON that M writes after reading `input`, or "fail <path>".
template <class M>
QString written(const QByteArray& input) {
    try {
        return platform::json::compactJson(M::fromJson(object(input)).toJson());
    } catch (const platform::json::ModelTypeError& error) {
        return failure(error);
    }
}

// The compact JSON of one written key of M after reading `input`, or "fail <path>".
template <class M>
QString writtenKey(const QByteArray& input, const char* key) {
    try {
        const platform::json::JsonObject out = M::fromJson(object(input)).toJson();
        const platform::json::Json* value = platform::json::find(out, key);
        return value ? platform::json::compactJson(*value) : QStringLiteral("absent");
    } catch (const platform::json::ModelTypeError& error) {
        return failure(error);
    }
}

inline QStringList keysOf(const platform::json::JsonObject& written) {
    QStringList keys;
    for (const auto& member : written)
        keys << platform::json::toQString(std::string_view(member.key()));
    return keys;
}

// The keys that M writes for a record read from {}.
template <class M>
QStringList writtenKeys() {
    return keysOf(M::fromJson({}).toJson());
}

} // namespace modelchecks
