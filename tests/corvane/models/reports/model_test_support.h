// Small helpers for the model tests of this folder: read an answer text with a model and look
// at what its toJson writes.
#pragma once

#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QStringList>

namespace model_test {

inline platform::json::JsonObject object(const QByteArray& text) {
    return platform::json::parseJsonObject(text);
}

inline QStringList keysOf(const platform::json::JsonObject& written) {
    QStringList keys;
    for (const auto& member : written)
        keys << platform::json::toQString(
            std::string_view(member.key().data(), member.key().size()));
    return keys;
}

// The value at `path` ("data[0].vehicle_info.id") of a written object as compact JSON, or
// "absent" when a key on the way is missing.
inline QString valueAt(const platform::json::JsonObject& written, const QString& path) {
    const platform::json::Json* current = nullptr;
    platform::json::Json root(written);
    current = &root;
    static const QRegularExpression step(QStringLiteral(R"(([^.\[\]]+)|\[(\d+)\])"));
    auto it = step.globalMatch(path);
    while (it.hasNext()) {
        const auto match = it.next();
        if (!match.captured(1).isEmpty()) {
            if (!current->is_object())
                return QStringLiteral("absent");
            const QByteArray key = match.captured(1).toUtf8();
            const platform::json::Json* next = platform::json::find(
                current->get_object(), std::string_view(key.data(), key.size()));
            if (!next)
                return QStringLiteral("absent");
            current = next;
        } else {
            const auto index = static_cast<std::size_t>(match.captured(2).toULongLong());
            if (!current->is_array() || index >= current->get_array().size())
                return QStringLiteral("absent");
            current = &current->get_array()[index];
        }
    }
    return platform::json::compactJson(*current);
}

// Reads `input` with M::fromJson and gives what toJson writes at `path`, or "fail <path of the
// refused value>" when the read fails.
template <class M>
QString readAt(const QByteArray& input, const QString& path) {
    try {
        return valueAt(M::fromJson(object(input)).toJson(), path);
    } catch (const platform::json::ModelTypeError& error) {
        return QStringLiteral("fail ") + error.path();
    }
}

} // namespace model_test
