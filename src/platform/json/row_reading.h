// Helpers for a record read in one pass of its own rather than by the model engine's table:
// a list whose rows are many and alike (thousands of ledger lines, pages of customers), where the
// table's work for each field of each row is most of the reading. Each reader keeps every rule
// of the fields it reads; these are the parts such readers share.
#pragma once

#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/rules.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>
#include <boost/json/string.hpp>

#include <QList>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

namespace platform::json {

// Whether `key` is `name`, for a key already known to have the name's length (a reader sorts a
// record's keys by their length first).
template <std::size_t N>
bool keyIs(boost::json::string_view key, const char (&name)[N]) {
    return std::memcmp(key.data(), name, N - 1) == 0;
}

// Whether every byte is below 0x80, eight bytes at a time.
inline bool isAsciiBytes(std::string_view bytes) {
    constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
    std::size_t at = 0;
    for (; at + 8 <= bytes.size(); at += 8) {
        std::uint64_t word = 0;
        std::memcpy(&word, bytes.data() + at, 8);
        if (word & kHighBits)
            return false;
    }
    for (; at < bytes.size(); ++at)
        if (static_cast<unsigned char>(bytes[at]) >= 0x80)
            return false;
    return true;
}

// Bytes of an answer as text: plain ASCII (most names, dates, numbers, ids and phones) widened
// as it is, anything else decoded from UTF-8 as every text of an answer is.
inline QString textOfBytes(std::string_view bytes) {
    return isAsciiBytes(bytes) ? QString::fromLatin1(bytes.data(), qsizetype(bytes.size()))
                               : QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

// A JSON string as text, through `textOfBytes`; an empty string as every reader makes it.
inline QString textOfString(const boost::json::string& value) {
    if (value.empty())
        return toQString(value);
    return textOfBytes(std::string_view(value.data(), value.size()));
}

// The JSON string a text field of a list's rows read last and the text made of it: rows repeat
// their texts (dates, names, kinds, country codes), and a row whose string has the same bytes
// shares the text read before (a reference, not a copy). Points into the answer being read, so
// it lives no longer than that reading.
struct RowTextMemo {
    const char* data = nullptr;
    std::size_t size = 0;
    QString text;
};

// The text of a value by the any-as-text rule: null (or no value) gives none, a string is taken
// as it is (through `memo` when given), any other value its text form.
inline std::optional<QString> anyAsTextOf(const Json* value, RowTextMemo* memo) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        return rules::anyAsText(*value);
    const boost::json::string& string = value->get_string();
    if (memo == nullptr)
        return textOfString(string);
    if (memo->data != nullptr && memo->size == string.size() &&
        std::memcmp(memo->data, string.data(), string.size()) == 0)
        return memo->text;
    memo->data = string.data();
    memo->size = string.size();
    memo->text = textOfString(string);
    return memo->text;
}

// A strict text field of a row: absent or null gives none, a JSON string its text (through
// `memo` when given), any other kind refuses with `key` in the error's path.
inline std::optional<QString> strictTextOf(const Json* value, std::string_view key,
                                           RowTextMemo* memo) {
    if (value == nullptr)
        return std::nullopt;
    if (value->is_string())
        return anyAsTextOf(value, memo);
    try {
        return rules::textOrNull(*value);
    } catch (ModelTypeError& error) {
        error.prependKey(key);
        throw;
    }
}

// Whether two values are the same to the letter: of one kind, strings byte for byte, decimals
// bit for bit (0.0 and -0.0 have different texts), lists and objects member for member in their
// order. (JSON's own equality takes 1 and 1.0 or 0.0 and -0.0 for the same.)
inline bool sameJsonToTheLetter(const Json& a, const Json& b) {
    if (a.kind() != b.kind())
        return false;
    switch (a.kind()) {
    case boost::json::kind::string: {
        const boost::json::string& x = a.get_string();
        const boost::json::string& y = b.get_string();
        return x.size() == y.size() && std::memcmp(x.data(), y.data(), x.size()) == 0;
    }
    case boost::json::kind::double_: {
        const double x = a.get_double();
        const double y = b.get_double();
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    case boost::json::kind::array: {
        const boost::json::array& x = a.get_array();
        const boost::json::array& y = b.get_array();
        if (x.size() != y.size())
            return false;
        for (std::size_t i = 0; i < x.size(); ++i)
            if (!sameJsonToTheLetter(x[i], y[i]))
                return false;
        return true;
    }
    case boost::json::kind::object: {
        const JsonObject& x = a.get_object();
        const JsonObject& y = b.get_object();
        if (x.size() != y.size())
            return false;
        for (auto i = x.begin(), j = y.begin(); i != x.end(); ++i, ++j)
            if (i->key() != j->key() || !sameJsonToTheLetter(i->value(), j->value()))
                return false;
        return true;
    }
    default:
        return a == b;
    }
}

// The JSON value a list field of a list's rows read last and what was read of it: a row whose
// value is the same to the letter shares what was read there (a reference, not a copy), as rows
// repeat their samples, tags or buttons. Points into the answer being read.
template <class T>
struct RowListMemo {
    const Json* value = nullptr;
    T read{};
};

// `read(value)`, or what the row before read when its value is the same to the letter (through
// `memo` when given; a missing value is read each time).
template <class T, class Read>
T sharedOrReadOf(const Json* value, RowListMemo<T>* memo, Read read) {
    if (memo == nullptr)
        return read(value);
    if (value != nullptr && memo->value != nullptr && sameJsonToTheLetter(*memo->value, *value))
        return memo->read;
    memo->value = value;
    memo->read = read(value);
    return memo->read;
}

// The rows of `rows` (the value under `key`, present and not null) as a strict list of records,
// each read by `readRow(T&, const JsonObject&)` into a row as its constructor left it: a value
// that is no list, or an element that is no object, refuses the answer, as a refusal inside a
// row does, with the key and the row's index in the error's path.
template <class T, class ReadRow>
QList<T> readRecordRows(const Json& rows, std::string_view key, ReadRow&& readRow) {
    if (!rows.is_array()) {
        ModelTypeError error("a list", kindName(kindOf(rows)));
        error.prependKey(key);
        throw error;
    }
    const boost::json::array& elements = rows.get_array();
    QList<T> out;
    out.reserve(qsizetype(elements.size()));
    for (std::size_t i = 0; i < elements.size(); ++i) {
        const Json& element = elements[i];
        try {
            if (!element.is_object())
                throw ModelTypeError("an object", kindName(kindOf(element)));
            readRow(out.emplaceBack(), element.get_object());
        } catch (ModelTypeError& error) {
            error.prependIndex(qsizetype(i));
            error.prependKey(key);
            throw;
        }
    }
    return out;
}

// A record list field read in one pass of its own: the rows under `key` of `json` (found by a
// search of the record), none when the key is absent or null, else readRecordRows.
template <class T, class ReadRow>
void readRowsUnder(std::optional<QList<T>>& rows, const JsonObject& json, std::string_view key,
                   ReadRow&& readRow) {
    const Json* value = find(json, key);
    if (value == nullptr || value->is_null()) {
        rows.reset();
        return;
    }
    rows = readRecordRows<T>(*value, key, std::forward<ReadRow>(readRow));
}

// Such a field written as the table writes a record list: each row's own toJson under `key`,
// null when there are none.
template <class T>
void writeRowsUnder(const std::optional<QList<T>>& rows, JsonObject& out, std::string_view key) {
    const boost::json::string_view name(key.data(), key.size());
    if (!rows) {
        out.insert_or_assign(name, Json());
        return;
    }
    boost::json::array array;
    array.reserve(std::size_t(rows->size()));
    for (const T& row : *rows)
        array.push_back(row.toJson());
    out.insert_or_assign(name, std::move(array));
}

} // namespace platform::json
