// The JSON value tree of the app: answers are parsed once into `Json` and models are read from
// it. Parsing keeps integers (12) apart from decimals (12.0) and keeps the key order of objects.
#pragma once

#include <QString>

#include <boost/json/value.hpp>

#include <optional>
#include <stdexcept>
#include <string_view>

class QByteArray;

namespace platform::json {

using Json = boost::json::value;
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

// The JSON text could not be parsed (syntax error, nesting too deep).
class JsonParseError final : public std::runtime_error {
public:
    explicit JsonParseError(const std::string& message)
        : std::runtime_error(message) {}
};

// Parses one JSON text. Throws JsonParseError when the text is no valid JSON.
[[nodiscard]] Json parseJson(std::string_view text);
[[nodiscard]] Json parseJson(const QByteArray& text);

// Parses one JSON text that must hold an object, as every answer of the API does.
// Throws JsonParseError for invalid JSON and ModelTypeError (empty path) for another kind.
[[nodiscard]] JsonObject parseJsonObject(std::string_view text);
[[nodiscard]] JsonObject parseJsonObject(const QByteArray& text);

// Parses without throwing: nullopt and the reason in `error` (when given) for invalid JSON.
[[nodiscard]] std::optional<Json> tryParseJson(std::string_view text, QString* error = nullptr);

// The kinds the reading rules tell apart. An unsigned integer beyond the signed 64-bit range
// counts as a decimal, as the server's numbers are read as signed 64-bit integers.
enum class JsonKind { Null, Boolean, Integer, Decimal, Text, List, Object };

[[nodiscard]] JsonKind kindOf(const Json& value) noexcept;
// "null", "boolean", "integer", "decimal", "text", "list", "object": used in error messages.
[[nodiscard]] const char* kindName(JsonKind kind) noexcept;

// Conversions between JSON strings (UTF-8) and QString.
[[nodiscard]] QString toQString(const boost::json::string& text);
[[nodiscard]] QString toQString(std::string_view text);
[[nodiscard]] Json toJsonString(const QString& text);
// The value under `key` of an object, or nullptr when absent.
[[nodiscard]] const Json* find(const JsonObject& object, std::string_view key) noexcept;

} // namespace platform::json
