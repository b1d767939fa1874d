// One reading of an answer's "status": accepted by the operation's own success test (as its
// requirement names it, so nothing it refuses becomes a success), refused (0, "0" or false:
// the operation's failure text with the answer's message), or unreadable (absent, null, or
// anything else, such as the text "1" under a test that wants the number). An unreadable
// status of a write is an unknown outcome (SaveGuard checks it); a read shows
// kUnreadableAnswer.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <functional>

namespace corvane {

enum class StatusReading { Accepted, Refused, Unreadable };

using SuccessTest = std::function<bool(const platform::json::JsonObject& answer)>;

[[nodiscard]] StatusReading readStatus(const platform::json::JsonObject& answer,
                                       const SuccessTest& accepted);

// "The service's answer could not be read."
extern const QString kUnreadableAnswer;

class ApiResult;

// Why a page of a list was not shown, for the user: the fixed text of a failed request ("Network
// Error", "Request Timed Out", ...), the service's message, kUnreadableAnswer for an answer that
// could not be read, "Server error: " and the HTTP status for another status without a message.
// Never empty.
[[nodiscard]] QString listFailureReason(const ApiResult& result);

} // namespace corvane
