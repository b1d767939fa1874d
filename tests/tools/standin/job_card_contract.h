// Reading stand-in answers the way the app reads them: through the app's own answer model,
// then the values it kept, written back by the model, compared to what a test stored.
#pragma once

#include "standin/paise.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QString>

namespace standintest {

// The answer as `Model` reads it (a reading error fails the test that called it), written
// back by the same model: only what the app keeps, with the kinds it keeps.
template <class Model>
platform::json::JsonObject asAppReads(const platform::json::JsonObject& answer) {
    return Model::fromJson(answer).toJson();
}

// The amount at `key` in paise (a number or a numeric text); kNoAmount when absent or no
// amount.
constexpr qint64 kNoAmount = -999'999'999'999;
inline qint64 paiseAt(const platform::json::JsonObject& object, const char* key) {
    const platform::json::Json* value = platform::json::find(object, key);
    if (value == nullptr || value->is_null())
        return kNoAmount;
    return standin::Paise::fromJson(*value).value_or(kNoAmount);
}

// The JSON text of the value at `key`; "null" when absent.
inline QString jsonAt(const platform::json::JsonObject& object, const char* key) {
    const platform::json::Json* value = platform::json::find(object, key);
    return value == nullptr ? QStringLiteral("null") : platform::json::compactJson(*value);
}

// Whether `text` is a payment date as the app sends and shows it: "05-03-2024 02:05 PM".
inline bool isPaymentDate(const QString& text) {
    static const QRegularExpression form(
        QStringLiteral("^(0[1-9]|[12]\\d|3[01])-(0[1-9]|1[0-2])-\\d{4} (0[1-9]|1[0-2]):[0-5]\\d"
                       " (AM|PM)$"));
    return form.match(text).hasMatch();
}

// Whether `text` is an age as the service words it: "just now", "1 hour ago", "3 days ago".
inline bool isWordedAge(const QString& text) {
    static const QRegularExpression form(QStringLiteral(
        "^(just now|1 (minute|hour|day|month|year) ago|\\d+ (minute|hour|day|month|year)s ago)$"));
    return form.match(text).hasMatch();
}

} // namespace standintest
