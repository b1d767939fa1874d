// Helpers several stand-in tests share to read the stand-in's JSON answers and to build request
// bodies; textAt and intAt are in signed_in_standin.h.
#pragma once

#include "standin/paise.h"

#include "platform/json/json.h"

#include <QList>
#include <QString>

#include <initializer_list>
#include <utility>

namespace standintest {

// The list at `key` of `object`; throws when there is none.
inline const platform::json::JsonArray& listAt(const platform::json::JsonObject& object,
                                               const char* key) {
    return object.at(key).as_array();
}

// The first row of the list at `key` of `answer`; throws when there is none.
inline const platform::json::JsonObject& first(const platform::json::JsonObject& answer,
                                               const char* key) {
    return answer.at(key).as_array().at(0).as_object();
}

// The rows of the answer's "data" list.
inline QList<platform::json::JsonObject> rowsOf(const platform::json::JsonObject& answer) {
    QList<platform::json::JsonObject> out;
    for (const platform::json::Json& row : answer.at("data").as_array())
        out.append(row.as_object());
    return out;
}

// The amount at `key` of `record` in paise; -1 when missing or not an amount.
inline qint64 paiseOf(const platform::json::JsonObject& record, const char* key) {
    const platform::json::Json* value = record.if_contains(key);
    return value ? standin::Paise::fromJson(*value).value_or(-1) : -1;
}

// The answer's "status" as a number.
inline qint64 statusOf(const platform::json::JsonObject& answer) {
    return answer.at("status").to_number<qint64>();
}

// A request body of text fields.
inline platform::json::JsonObject
fields(std::initializer_list<std::pair<const char*, QString>> pairs) {
    platform::json::JsonObject body;
    for (const auto& [key, value] : pairs)
        body[key] = platform::json::toJsonString(value);
    return body;
}

} // namespace standintest
