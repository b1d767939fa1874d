/*
 * Sorts an answer's "status" into accepted, refused or unreadable, and picks the text shown for a
 * list page that failed. Both functions test the most exact case first and fall back to the
 * unreadable one.
 */
#include "corvane/api/status_reading.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_result.h"

namespace corvane {

const QString kUnreadableAnswer = QStringLiteral("The service's answer could not be read.");

StatusReading readStatus(const platform::json::JsonObject& answer, const SuccessTest& accepted) {
    // The operation's test goes first, so an answer it accepts is never checked for refusal; an
    // empty test accepts nothing.
    if (accepted && accepted(answer))
        return StatusReading::Accepted;
    const platform::json::Json* status = platform::json::find(answer, "status");
    if (status != nullptr &&
        (isNumber(answer, "status", 0) || isText(answer, "status", QLatin1String("0")) ||
         (status->is_bool() && !status->as_bool())))
        return StatusReading::Refused;
    return StatusReading::Unreadable;
}

QString listFailureReason(const ApiResult& result) {
    if (result.failed())
        return result.hasAnswer() ? kUnreadableAnswer : result.failure();
    const QString message = result.message().trimmed();
    if (!message.isEmpty())
        return message;
    if (!result.isHttpOk())
        return QStringLiteral("Server error: ") + QString::number(result.httpStatus());
    return kUnreadableAnswer;
}

} // namespace corvane
