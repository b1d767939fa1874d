#include "corvane/widget/controllers/list_requests.h"

#include "corvane/api/controller_request.h"
#include "platform/json/text_forms.h"

#include <QStringList>

#include <stdexcept>

namespace corvane::listrequests {

using platform::json::Json;
using platform::json::JsonObject;

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

QCoro::Task<ApiResult> postJson(QString endpoint, JsonObject body) {
    auto sending = ControllerRequest::post(nullptr, std::move(endpoint), std::move(body));
    ApiResult result = co_await std::move(sending);
    // The list belongs to an account that has ended: nothing of it lands.
    if (result.ownerGone())
        throw std::runtime_error("The answer came after its account's session ended");
    if (!result.hasAnswer())
        result.throwIfFailed();
    co_return result;
}

const JsonObject& answerObject(const ApiResult& result) {
    result.throwIfFailed();
    return result.object();
}

QString requestKey(const JsonObject& body) {
    return platform::json::compactJson(Json(body));
}

QString requestKey(std::initializer_list<QString> parts) {
    QStringList list;
    for (const QString& part : parts)
        list.append(part.isNull() ? QStringLiteral("\x01") : part);
    return list.join(QChar(0x1F));
}

QString boolText(bool value) {
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

JsonObject bodyWith(std::initializer_list<std::pair<const char*, Json>> entries) {
    JsonObject body;
    for (const auto& [key, value] : entries)
        body[key] = value;
    return body;
}

} // namespace corvane::listrequests
