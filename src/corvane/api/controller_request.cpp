/*
 * Sends a controller's request and reports back how it ended and whether the caller may still act
 * on it. send() notes the owner, the account session and the generation ticket, awaits exchange(),
 * and wraps the answer or the exception in an ApiResult. It then compares the notes with the
 * present state and marks the result, the owner check coming first because later steps read the
 * result or the generation. The remaining functions log failures, start tasks nobody awaits and
 * prepare body values.
 */
#include "corvane/api/controller_request.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/api_log_text.h"
#include "corvane/api/create_table.h"
#include "corvane/api/save_guard.h"
#include "corvane/api/unconfirmed_creates.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/session.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/config/app_config.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"

namespace corvane {

namespace {

// Task and prefix are taken by value so that they live in the coroutine's frame: the caller of
// startLogged() may be long gone when an exception arrives.
QCoro::Task<> runLogged(QCoro::Task<> task, QString prefix) {
    try {
        co_await std::move(task);
    } catch (...) {
        AppLogger::e(prefix + ControllerRequest::errorText(std::current_exception()));
    }
}

QCoro::Task<ApiResponse> exchange(ApiCall call) {
    const QString url =
        platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") + call.endpoint;
    if (call.encoding == ApiCall::Encoding::Multipart) {
        ApiMultipartOptions options;
        options.fields = std::move(call.body);
        options.fileField = std::move(call.fileField);
        // Empty lists are not assigned, so the options keep their default for them.
        if (!call.files.isEmpty())
            options.files = std::move(call.files);
        if (!call.fileFields.isEmpty())
            options.fileFields = std::move(call.fileFields);
        if (!call.fileParts.isEmpty())
            options.multipartFiles = std::move(call.fileParts);
        options.keepEmpty = std::move(call.keepEmpty);
        auto sending = ApiHelper::multipartRequest(url, std::move(options));
        co_return co_await std::move(sending);
    }
    ApiRequestOptions options;
    options.body = std::move(call.body);
    options.isJson = call.encoding == ApiCall::Encoding::Json;
    options.keepEmpty = std::move(call.keepEmpty);
    auto sending = ApiHelper::request(call.method, url, std::move(options));
    co_return co_await std::move(sending);
}

} // namespace

QCoro::Task<ApiResult> ControllerRequest::send(RequestScope scope, ApiCall call) {
    // Taken before the first suspension: the owner exists now.
    const bool guarded = scope.owner != nullptr;
    const platform::async::Guard alive(scope.owner);
    const quint64 accountSession = Session::accountSession();
    platform::async::RequestGeneration::Ticket ticket = 0;
    // A request that opens a new generation takes the next ticket; one that joins takes the
    // current ticket and is overtaken only when a later request moves the generation on.
    if (scope.generation)
        ticket = scope.newGeneration ? scope.generation->next() : scope.generation->current();

    // Looked up before the call is moved into exchange(), which takes the endpoint with it.
    const CreateTable::Entry* create = CreateTable::find(call.endpoint);
    ApiResult result;
    try {
        auto sending = exchange(std::move(call));
        ApiResponse response = co_await std::move(sending);
        result = ApiResult::fromResponse(std::move(response));
    } catch (...) {
        // Whatever the exchange throws becomes a failed result, so callers check failed() rather
        // than catch.
        result = ApiResult::fromFailure(std::current_exception());
    }
    const bool accountEnded = Session::accountSession() != accountSession;
    if (accountEnded)
        AppLogger::i(QStringLiteral("An answer came after its account's session ended: dropped"));
    // A null owner is never counted as gone, but an ended account session marks the result even
    // then. The page is looked at only when neither applies.
    if ((guarded && !alive) || accountEnded)
        result.markOwnerGone();
    else if (screenGone(scope))
        result.markScreenGone();
    // A create with no check of its own whose answer never came may have been stored.
    if (create != nullptr && !result.ownerGone() && SaveGuard::outcomeUnknown(result)) {
        // Only the toast text depends on the kind of create; the announcement below is made for
        // each create whose outcome is unknown. The ownerGone() test has to come first, as reading
        // a result marked gone throws.
        if (create->onLoss == CreateTable::OnLoss::Unconfirmed)
            result.showFailureAs(SaveGuard::kUnconfirmed);
        // The lists that would show the record load again.
        UnconfirmedCreates::announce(create->endpoint);
    }
    // The generation is the owner's: read only while the owner stands.
    if (!result.ownerGone() && scope.generation && !scope.generation->isCurrent(ticket))
        result.markOvertaken();
    co_return result;
}

QCoro::Task<ApiResult> ControllerRequest::post(RequestScope scope, QString endpoint,
                                               boost::json::object body) {
    auto sending = send(scope, ApiCall::post(std::move(endpoint), std::move(body)));
    co_return co_await std::move(sending);
}

bool ControllerRequest::screenGone(const RequestScope& scope) {
    // A scope that names no page can't lose one. For a named page, a destroyed object counts as
    // gone, and so does one the navigator no longer has open; without a navigator, a page that
    // still exists counts as present.
    if (!scope.namesPage)
        return false;
    if (scope.page.isNull())
        return true;
    const platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    return navigator != nullptr && !navigator->isOpen(scope.page.data());
}

void ControllerRequest::logFailure(const ApiResult& result, const QString& prefix) {
    // Check ownerGone() before calling this: failureLog() throws on a result whose owner is gone.
    AppLogger::e(prefix + result.failureLog());
}

void ControllerRequest::logCaught(const QString& prefix) {
    // Works only inside a catch block; elsewhere there is no current exception and just the prefix
    // is logged.
    AppLogger::e(prefix + errorText(std::current_exception()));
}

QString ControllerRequest::errorText(std::exception_ptr error) {
    return ApiLogText::urlText(ApiResult::errorText(std::move(error)));
}

void ControllerRequest::startLogged(QCoro::Task<> task, QString errorPrefix,
                                    const QObject* context) {
    platform::async::fireAndForget(runLogged(std::move(task), std::move(errorPrefix)), context);
}

boost::json::value ControllerRequest::textOrNull(const std::optional<QString>& text) {
    // An unset text becomes JSON null, while an empty one is still sent as a string.
    if (!text)
        return nullptr;
    return platform::json::toJsonString(*text);
}

} // namespace corvane
