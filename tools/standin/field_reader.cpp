/*
 * Turns the loosely typed values of a request into texts, numbers, amounts, lists and dates. Each
 * reader first settles whether the value is absent, null or blank, which gives an empty result,
 * and then throws RequestRefused for a value it cannot convert. The required forms call the
 * optional ones and refuse the empty result too. The fields are held by reference, so they must
 * outlive the reader.
 */
#include "standin/field_reader.h"

#include "standin/paise.h"
#include "standin/request_refused.h"

#include "platform/json/text_forms.h"

#include <QDateTime>

namespace standin {

namespace {

using platform::json::Json;

QString keyName(std::string_view key) {
    // The size is passed because a string_view need not end in a null character.
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

} // namespace

// Only null and blank text count as missing; 0, false and an empty list are present.
bool FieldReader::has(std::string_view key) const {
    const Json* value = platform::json::find(m_fields, key);
    if (value == nullptr || value->is_null())
        return false;
    if (value->is_string())
        return !platform::json::toQString(value->get_string()).trimmed().isEmpty();
    return true;
}

QString FieldReader::text(std::string_view key) const {
    const Json* value = platform::json::find(m_fields, key);
    if (value == nullptr || value->is_null())
        return {};
    if (value->is_string())
        return platform::json::toQString(value->get_string()).trimmed();
    // Numbers pass because a JSON body may send 7 where a form sends "7". Flags, lists and objects
    // fall through to the refusal.
    if (value->is_int64() || value->is_uint64() || value->is_double())
        return platform::json::anyAsText(*value);
    throw RequestRefused(QStringLiteral("\"%1\" must be a text").arg(keyName(key)));
}

QString FieldReader::requiredText(std::string_view key) const {
    const QString value = text(key);
    if (value.isEmpty())
        throw RequestRefused(QStringLiteral("\"%1\" is required").arg(keyName(key)));
    return value;
}

std::optional<qint64> FieldReader::integer(std::string_view key) const {
    const Json* value = platform::json::find(m_fields, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    // A JSON number held as a double, such as 12.5, is not accepted here and ends in the refusal
    // below.
    if (value->is_int64())
        return value->get_int64();
    if (value->is_string()) {
        const QString digits = platform::json::toQString(value->get_string()).trimmed();
        if (digits.isEmpty())
            return std::nullopt;
        bool ok = false;
        // Fails on "12.5", on "12a" and on digits beyond the 64-bit range, so none of these is cut
        // down to a number.
        const qint64 number = digits.toLongLong(&ok);
        if (ok)
            return number;
    }
    throw RequestRefused(QStringLiteral("\"%1\" must be a whole number").arg(keyName(key)));
}

// Zero is a value and passes; only an absent, null or blank field is refused as required.
qint64 FieldReader::requiredInteger(std::string_view key) const {
    const std::optional<qint64> value = integer(key);
    if (!value)
        throw RequestRefused(QStringLiteral("\"%1\" is required").arg(keyName(key)));
    return *value;
}

std::optional<qint64> FieldReader::paise(std::string_view key) const {
    // Makes a blank text read as no amount, and guarantees that the find below returns a pointer
    // that can be dereferenced.
    if (!has(key))
        return std::nullopt;
    const std::optional<qint64> amount = Paise::fromJson(*platform::json::find(m_fields, key));
    if (!amount)
        throw RequestRefused(QStringLiteral("\"%1\" must be an amount").arg(keyName(key)));
    return amount;
}

platform::json::JsonArray FieldReader::objectList(std::string_view key) const {
    const Json* value = platform::json::find(m_fields, key);
    if (value == nullptr || value->is_null())
        return {};
    // Starts as null, so text that does not parse and values of another kind both fail the array
    // check below.
    Json list;
    if (value->is_array()) {
        list = *value;
    } else if (value->is_string()) {
        const QString text = platform::json::toQString(value->get_string()).trimmed();
        if (text.isEmpty())
            return {};
        const std::optional<Json> parsed = platform::json::tryParseJson(text.toStdString());
        if (parsed)
            list = *parsed;
    }
    if (!list.is_array())
        throw RequestRefused(QStringLiteral("\"%1\" must be a JSON list").arg(keyName(key)));
    // Checks every entry before returning, so callers can treat each one as an object.
    for (const Json& item : list.get_array()) {
        if (!item.is_object())
            throw RequestRefused(
                QStringLiteral("Every entry of \"%1\" must be a JSON object").arg(keyName(key)));
    }
    return list.get_array();
}

std::optional<QDate> FieldReader::date(std::string_view key) const {
    const QString value = text(key);
    if (value.isEmpty())
        return std::nullopt;
    // Each form must match the whole text, first as date and time, then as a plain day.
    // "05-03-2024 02:05 PM" therefore fails the first form and is taken by the second as 5 March.
    for (const QString& format :
         {QStringLiteral("yyyy-MM-dd"), QStringLiteral("dd-MM-yyyy hh:mm AP"),
          QStringLiteral("dd-MM-yyyy"), QStringLiteral("dd/MM/yyyy")}) {
        const QDateTime parsed = QDateTime::fromString(value, format);
        if (parsed.isValid())
            return parsed.date();
        const QDate day = QDate::fromString(value, format);
        if (day.isValid())
            return day;
    }
    // Takes texts with an ISO time part, such as "2024-03-05T00:00:00.000", which none of the
    // forms above match.
    const QDateTime iso = QDateTime::fromString(value, Qt::ISODateWithMs);
    if (iso.isValid())
        return iso.date();
    throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(keyName(key)));
}

} // namespace standin
