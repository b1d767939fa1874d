// The one request path of controllers: sends an ApiCall to the service, reads the answer once
// into an ApiResult, and keeps the owner guard and the request generation, so that a caller
// acts only on an answer that may still land.
//
//     auto sending = ControllerRequest::post(this, QStringLiteral("lead_status_update"), body);
//     const ApiResult result = co_await std::move(sending);
//     if (result.ownerGone())
//         co_return false;
//     if (result.failed()) {
//         ControllerRequest::logFailure(result, QStringLiteral("Error updating Lead Status: "));
//         ...
//     }
//
// Transport failures never throw here: they come back as a failed result. Lists that drop an
// older answer pass their generation in the scope; paged lists use PagedList, status changes
// of a list row StatusAction (both on top of this path). See CONTROLLER_GUIDE.md.
#pragma once

#include "corvane/api/api_call.h"
#include "corvane/api/api_result.h"
#include "platform/async/request_generation.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <qcoro/qcorotask.h>

#include <cstddef>
#include <exception>
#include <functional>
#include <optional>
#include <type_traits>

namespace corvane {

// Who a request belongs to, and the generation of the list it fills. Every request also
// belongs to the account's session open when it starts (Session::accountSession): an answer
// that comes after that session ended is marked ownerGone, whatever the scope, a null one too.
struct RequestScope {
    // A request of no object (a helper that touches nothing after the answer).
    RequestScope(std::nullptr_t) {}
    // The answer is marked ownerGone when `owner` is destroyed, or closed as a controller,
    // before it comes.
    RequestScope(const QObject* requestOwner)
        : owner(requestOwner) {}
    // With a generation (a member of the owner): a new request takes a new ticket, so the
    // answer of an older one is marked overtaken; with `startsGeneration` false it belongs to
    // the generation current when it starts (a further page of a list).
    RequestScope(const QObject* requestOwner, platform::async::RequestGeneration& listGeneration,
                 bool startsGeneration = true)
        : owner(requestOwner)
        , generation(&listGeneration)
        , newGeneration(startsGeneration) {}

    // The same scope for a request of the screen `screen` (a page of the navigator, or a
    // widget on one): its answer is marked screenGone once that page has been closed (or
    // destroyed) meanwhile. A save names the page it was pressed on, so that its answer
    // resets, closes or toasts nothing of a page opened after it.
    [[nodiscard]] RequestScope onScreen(const QWidget* screen) const {
        RequestScope out = *this;
        out.page = screen;
        out.namesPage = true;
        return out;
    }

    const QObject* owner = nullptr;
    platform::async::RequestGeneration* generation = nullptr;
    bool newGeneration = true;
    QPointer<const QWidget> page;
    bool namesPage = false;
};

class ControllerRequest final {
public:
    ControllerRequest() = delete;

    // Sends the call with the common headers; never throws for a failed request.
    static QCoro::Task<ApiResult> send(RequestScope scope, ApiCall call);
    // A POST of a JSON body (the client leaves out keys whose value is null or "").
    static QCoro::Task<ApiResult> post(RequestScope scope, QString endpoint,
                                       boost::json::object body);

    // Whether the page a scope names has left the navigator's stack (or is destroyed); false
    // for a scope that names none.
    [[nodiscard]] static bool screenGone(const RequestScope& scope);

    // Logs a failed result at error level: `prefix` followed by its failure text.
    static void logFailure(const ApiResult& result, const QString& prefix);

    // Reads the answer's object with `reader` (a model's fromJson, or any reading of the
    // object). A read that throws (a value of a kind its model refuses) is logged at error
    // level as `logPrefix` followed by its text, and gives nothing.
    //
    //     const auto entity = ControllerRequest::read(result, prefix, &LogoutEntity::fromJson);
    template <typename Reader>
    static auto read(const ApiResult& result, const QString& logPrefix, Reader&& reader)
        -> std::optional<
            std::decay_t<std::invoke_result_t<Reader, const platform::json::JsonObject&>>> {
        try {
            return std::invoke(std::forward<Reader>(reader), result.object());
        } catch (...) {
            logCaught(logPrefix);
        }
        return std::nullopt;
    }
    // Logs the exception being handled at error level, after `prefix`.
    static void logCaught(const QString& prefix);
    // The text of a caught failure as it follows a log prefix (ApiResult::errorText), with the
    // value of every "userToken" in a URL it holds masked.
    [[nodiscard]] static QString errorText(std::exception_ptr error);

    // Runs a task without anyone awaiting it; whatever it throws is logged as `errorPrefix`
    // followed by the error. `context` only labels what escapes even that.
    static void startLogged(QCoro::Task<> task, QString errorPrefix,
                            const QObject* context = nullptr);

    // A text as a JSON value; an absent text gives null (left out by the client).
    [[nodiscard]] static boost::json::value textOrNull(const std::optional<QString>& text);
};

} // namespace corvane
