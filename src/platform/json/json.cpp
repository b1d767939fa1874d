#include "platform/json/json.h"

#include "platform/json/model_type_error.h"

#include <QByteArray>

#include <boost/json/parse.hpp>

namespace platform::json {

namespace {

// Answers nest a few levels; the limit only stops pathological input from exhausting the stack
// of the recursive readers.
constexpr std::size_t kMaxDepth = 64;

Json parseOrThrow(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code error;
    Json value =
        boost::json::parse(boost::json::string_view(text.data(), text.size()), error, {}, options);
    if (error)
        throw JsonParseError("Invalid JSON: " + error.message());
    return value;
}

JsonObject takeObject(Json&& value) {
    if (!value.is_object())
        throw ModelTypeError("an object", kindName(kindOf(value)));
    return std::move(value.get_object());
}

} // namespace

Json parseJson(std::string_view text) {
    return parseOrThrow(text);
}

Json parseJson(const QByteArray& text) {
    return parseOrThrow(std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

JsonObject parseJsonObject(std::string_view text) {
    return takeObject(parseOrThrow(text));
}

JsonObject parseJsonObject(const QByteArray& text) {
    return takeObject(parseJson(text));
}

std::optional<Json> tryParseJson(std::string_view text, QString* error) {
    try {
        return parseOrThrow(text);
    } catch (const JsonParseError& e) {
        if (error)
            *error = QString::fromUtf8(e.what());
        return std::nullopt;
    }
}

JsonKind kindOf(const Json& value) noexcept {
    switch (value.kind()) {
    case boost::json::kind::null:
        return JsonKind::Null;
    case boost::json::kind::bool_:
        return JsonKind::Boolean;
    case boost::json::kind::int64:
        return JsonKind::Integer;
    case boost::json::kind::uint64:
    case boost::json::kind::double_:
        return JsonKind::Decimal;
    case boost::json::kind::string:
        return JsonKind::Text;
    case boost::json::kind::array:
        return JsonKind::List;
    case boost::json::kind::object:
        return JsonKind::Object;
    }
    return JsonKind::Null;
}

const char* kindName(JsonKind kind) noexcept {
    switch (kind) {
    case JsonKind::Null:
        return "null";
    case JsonKind::Boolean:
        return "boolean";
    case JsonKind::Integer:
        return "integer";
    case JsonKind::Decimal:
        return "decimal";
    case JsonKind::Text:
        return "text";
    case JsonKind::List:
        return "list";
    case JsonKind::Object:
        return "object";
    }
    return "null";
}

QString toQString(const boost::json::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString toQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

Json toJsonString(const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    return Json(boost::json::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
}

const Json* find(const JsonObject& object, std::string_view key) noexcept {
    return object.if_contains(boost::json::string_view(key.data(), key.size()));
}

} // namespace platform::json
