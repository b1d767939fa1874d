// The request helpers the cached list families share: a text value, a POST that throws when no
// answer came, the answer as an object, and the key that tells identical requests apart.
#pragma once

#include "corvane/api/api_result.h"
#include "platform/json/json.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <initializer_list>
#include <utility>

namespace corvane::listrequests {

[[nodiscard]] platform::json::Json text(const QString& value);

// POSTs the body with the common headers. A request that got no answer throws its failure
// here, so that a caller handles it together with an unreadable answer.
QCoro::Task<ApiResult> postJson(QString endpoint, platform::json::JsonObject body);

// The answer's body as a JSON object; throws when it is none.
[[nodiscard]] const platform::json::JsonObject& answerObject(const ApiResult& result);

// The arguments of a request, to tell identical requests apart from others.
[[nodiscard]] QString requestKey(const platform::json::JsonObject& body);
[[nodiscard]] QString requestKey(std::initializer_list<QString> parts);

[[nodiscard]] QString boolText(bool value);

// A body of the given entries.
[[nodiscard]] platform::json::JsonObject
bodyWith(std::initializer_list<std::pair<const char*, platform::json::Json>> entries);

} // namespace corvane::listrequests
