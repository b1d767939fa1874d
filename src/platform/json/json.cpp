#include "platform/json/json.h"

#include "platform/json/json_storage.h"
#include "platform/json/model_type_error.h"

#include <QByteArray>

#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <atomic>

namespace platform::json {

namespace {

// Answers nest a few levels; the limit only stops pathological input from exhausting the stack
// of the recursive readers.
constexpr std::size_t kMaxDepth = 64;

std::atomic<std::size_t> liveArenas{0};

// The arena of one parse: a monotonic resource (which allows no subclass), counted so that
// tests can see it go with the tree.
class ParseArena final : public boost::json::memory_resource {
public:
    ParseArena() { liveArenas.fetch_add(1, std::memory_order_relaxed); }
    ~ParseArena() override { liveArenas.fetch_sub(1, std::memory_order_relaxed); }
    ParseArena(const ParseArena&) = delete;
    ParseArena& operator=(const ParseArena&) = delete;

private:
    void* do_allocate(std::size_t size, std::size_t align) override {
        return m_blocks.allocate(size, align);
    }
    // Nothing goes back before the whole arena does.
    void do_deallocate(void*, std::size_t, std::size_t) override {}
    bool do_is_equal(const memory_resource& other) const noexcept override {
        return this == &other;
    }

    boost::json::monotonic_resource m_blocks;
};

Json parseOrThrow(std::string_view text) {
    boost::json::parse_options options;
    options.max_depth = kMaxDepth;
    boost::json::error_code error;
    // A counted storage: every value of the tree, and every copy made from one, holds the
    // arena, so it lives exactly as long as they do.
    Json value = boost::json::parse(boost::json::string_view(text.data(), text.size()), error,
                                    boost::json::make_shared_resource<ParseArena>(), options);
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

Json heapCopy(const Json& value) {
    return Json(value, boost::json::storage_ptr());
}

std::size_t liveParseArenas() noexcept {
    return liveArenas.load(std::memory_order_relaxed);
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
