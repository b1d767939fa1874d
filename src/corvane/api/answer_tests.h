// The success tests of answers, by name. Each feature names the test its requirement gives at
// the place it decides, so the rule stays visible there:
//
//     if (isStatusOne(result)) ...                 // "status" is the number 1
//     if (isStatusOneOrTrue(result.object())) ...  // 1, true or "true"
//
// Tests of one feature only (the write controller's payment, change, order, assignment and
// image rules) are built from the value tests below where that feature decides.
#pragma once

#include "platform/json/json.h"

#include <QLatin1String>
#include <QtGlobal>

#include <string_view>

namespace corvane {

class ApiResult;

// The value under `key` is the number `number` (an integer, or a decimal equal to it).
[[nodiscard]] bool isNumber(const platform::json::JsonObject& answer, std::string_view key,
                            qint64 number);
// The value under `key` is exactly this text.
[[nodiscard]] bool isText(const platform::json::JsonObject& answer, std::string_view key,
                          QLatin1String text);
// The value under `key` is the boolean true.
[[nodiscard]] bool isTrue(const platform::json::JsonObject& answer, std::string_view key);

// "status" is the number 1 (1 or 1.0; the text "1" is not).
[[nodiscard]] bool isStatusOne(const platform::json::JsonObject& answer);
// The same for an answer of any HTTP status whose body is a JSON object.
[[nodiscard]] bool isStatusOne(const ApiResult& result);
// "status" is the number 1, the boolean true or the text "true".
[[nodiscard]] bool isStatusOneOrTrue(const platform::json::JsonObject& answer);

} // namespace corvane
