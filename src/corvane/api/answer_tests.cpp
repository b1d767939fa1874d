/*
 * Compares single fields of a JSON answer with expected values, strictly by kind: a missing key or
 * a value of another kind gives false. The status tests are built from these value tests.
 */
#include "corvane/api/answer_tests.h"

#include "corvane/api/api_result.h"

namespace corvane {

bool isNumber(const platform::json::JsonObject& answer, std::string_view key, qint64 number) {
    const auto* value = platform::json::find(answer, key);
    if (!value)
        return false;
    if (value->is_int64())
        return value->as_int64() == number;
    // The sign is checked first because the cast would turn -1 into 18446744073709551615, which a
    // huge unsigned value could equal.
    if (value->is_uint64())
        return number >= 0 && value->as_uint64() == static_cast<quint64>(number);
    // The comparison is exact up to 2^53 in magnitude; beyond that the cast may round `number`.
    if (value->is_double())
        return value->as_double() == static_cast<double>(number);
    return false;
}

bool isText(const platform::json::JsonObject& answer, std::string_view key, QLatin1String text) {
    const auto* value = platform::json::find(answer, key);
    return value && value->is_string() && platform::json::toQString(value->as_string()) == text;
}

bool isTrue(const platform::json::JsonObject& answer, std::string_view key) {
    const auto* value = platform::json::find(answer, key);
    return value && value->is_bool() && value->as_bool();
}

bool isStatusOne(const platform::json::JsonObject& answer) {
    return isNumber(answer, "status", 1);
}

bool isStatusOne(const ApiResult& result) {
    // The order matters: object() is asked for only once hasObject() holds.
    return result.hasObject() && isStatusOne(result.object());
}

bool isStatusOneOrTrue(const platform::json::JsonObject& answer) {
    return isStatusOne(answer) || isTrue(answer, "status") ||
           isText(answer, "status", QLatin1String("true"));
}

} // namespace corvane
