// Typed reading of a request's fields, whatever way they came (JSON body, form fields or
// multipart text parts: there every value is a text). A value of the wrong kind, or a
// required one that is missing, refuses the request with a message naming the field.
#pragma once

#include "platform/json/json.h"

#include <QDate>
#include <QString>

#include <optional>

namespace standin {

class FieldReader final {
public:
    explicit FieldReader(const platform::json::JsonObject& fields)
        : m_fields(fields) {}

    // Present with a value other than null or blank text.
    [[nodiscard]] bool has(std::string_view key) const;
    // A text or a number as its text, trimmed; empty when absent or null. A list, object or
    // flag refuses.
    [[nodiscard]] QString text(std::string_view key) const;
    [[nodiscard]] QString requiredText(std::string_view key) const;
    // A whole number, as a JSON integer or its digits in a text; nothing when absent or blank.
    [[nodiscard]] std::optional<qint64> integer(std::string_view key) const;
    [[nodiscard]] qint64 requiredInteger(std::string_view key) const;
    // An amount in paise (see Paise); nothing when absent or blank.
    [[nodiscard]] std::optional<qint64> paise(std::string_view key) const;
    // A list of JSON objects, sent as JSON text (the multipart job card lists) or as a list;
    // an empty list when absent or blank.
    [[nodiscard]] platform::json::JsonArray objectList(std::string_view key) const;
    // A date in one of the forms the app sends: "2024-03-05", "2024-03-05T00:00:00.000",
    // "05-03-2024 02:05 PM"; nothing when absent or blank.
    [[nodiscard]] std::optional<QDate> date(std::string_view key) const;

private:
    const platform::json::JsonObject& m_fields;
};

} // namespace standin
