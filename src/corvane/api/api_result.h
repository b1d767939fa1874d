// What one request of the controllers' request path (ControllerRequest) came back with: the HTTP
// answer of any status with its envelope read once, or the failure that kept an answer from
// coming. It also says whether the caller may still act on it: the owner of the request may
// be gone, or a newer request of the same list may have overtaken it.
//
//     const ApiResult result = co_await std::move(sending);
//     if (result.ownerGone())
//         co_return;                 // touch nothing of the owner
//     if (result.failed())           // no answer, or an HTTP 200 that is no JSON object
//         return ControllerRequest::logFailure(result, "Error deleting remark: ");
//     if (result.isHttpOk() && isStatusOne(result))
//         ModernToast::showSuccess(result.messageOr("Remark deleted successfully"));
//
// Envelope: every answer is a JSON object with "status" (1 success, 0 failure), "message" (or
// "msg" on some endpoints) and its payload, often under "data". The body is read whatever the
// HTTP status, so an HTTP 500 with a JSON body still has its message.
//
// After the owner is gone every reading throws std::logic_error: the answer of a request whose
// owner went away must not be acted on.
#pragma once

#include "corvane/api/api_response.h"
#include "platform/json/json.h"

#include <QString>

#include <exception>
#include <memory>

namespace corvane {

class ApiResult final {
public:
    // No request was made (nothing answered, nothing failed).
    ApiResult() = default;

    // An answer as it came, its body read as a JSON object when it is one.
    [[nodiscard]] static ApiResult fromResponse(ApiResponse response);
    // A request that ended without an answer (ApiException and anything else thrown on the way).
    [[nodiscard]] static ApiResult fromFailure(std::exception_ptr error);

    // The text of a caught failure as it follows a log prefix: "Exception: No Internet
    // Connection" for a failed request, the reason for an unreadable answer or model, the
    // message of anything else.
    [[nodiscard]] static QString errorText(std::exception_ptr error);

    // --- Whether the caller may act on it -------------------------------------------------

    // The owner of the request was destroyed (or closed) while it ran, or the account's session
    // it was sent in ended meanwhile (logout, expiry, another sign-in).
    [[nodiscard]] bool ownerGone() const { return ownerGone_; }
    // A newer request of the same generation was sent meanwhile: this answer must not land.
    [[nodiscard]] bool overtaken() const { return overtaken_; }
    // Neither gone nor overtaken.
    [[nodiscard]] bool isCurrent() const { return !ownerGone_ && !overtaken_; }
    // The request named the page it was sent from (RequestScope::onScreen), and that page has
    // been closed meanwhile: the answer resets, navigates and toasts nothing (a list of the
    // same account may still reload). The answer itself stays readable.
    [[nodiscard]] bool screenGone() const { return screenGone_; }

    // --- How it ended -----------------------------------------------------------------------

    // An HTTP answer came (any status).
    [[nodiscard]] bool hasAnswer() const;
    // Its HTTP status; 0 without an answer.
    [[nodiscard]] int httpStatus() const;
    // HTTP 200, the only status whose answer the app reads for success.
    [[nodiscard]] bool isHttpOk() const;
    // No usable answer: the request failed on the way, or an HTTP 200 answer's body is no JSON
    // object (an answer of another status is never a failure: its status says what happened).
    [[nodiscard]] bool failed() const;
    // For a toast: the fixed text of a failed request ("No Internet Connection", "Request Timed
    // Out", ...), or the reason the body could not be read. Empty when nothing failed.
    [[nodiscard]] QString failure() const;
    // For a log line after a prefix (see errorText). Empty when nothing failed.
    [[nodiscard]] QString failureLog() const;
    // Throws the failure again when failed(): for a flow whose one handler treats a failed
    // request and an unreadable answer alike (its log line then reads as errorText says).
    void throwIfFailed() const;

    // --- The envelope -----------------------------------------------------------------------

    // The body is a JSON object.
    [[nodiscard]] bool hasObject() const;
    // That object is the request path's tree of the bytes as they are (see
    // ApiResponse::treeReadsTheBytes): a reader that would decode the bytes itself reads the
    // same from object(). Kept from before the result took the tree over, which leaves the
    // response without one.
    [[nodiscard]] bool objectReadsTheBytes() const;
    // The body as a JSON object; an empty object when it is none.
    [[nodiscard]] const platform::json::JsonObject& object() const;
    // The body object handed over, for a reader that reshapes the answer before it reads it (a
    // copy of a long list costs about as much as its parse): the pointer owns the answer's
    // tree, so a value moved out of the object must not outlive the pointer. The envelope
    // readings below see an empty object afterwards.
    [[nodiscard]] std::shared_ptr<platform::json::JsonObject> takeObject();
    // "status" as received; null when absent.
    [[nodiscard]] const platform::json::Json* status() const;
    // "message", else "msg" (a null value counts as absent), as text; empty when neither.
    [[nodiscard]] QString message() const;
    // "message" alone, as text; empty when absent or null.
    [[nodiscard]] QString plainMessage() const;
    // message(), or `fallback` when it is empty; plainMessageOr the same with plainMessage().
    [[nodiscard]] QString messageOr(const QString& fallback) const;
    [[nodiscard]] QString plainMessageOr(const QString& fallback) const;
    // "data" as received; null when absent.
    [[nodiscard]] const platform::json::Json* data() const;
    // The answer itself (status, body text, headers).
    [[nodiscard]] const ApiResponse& response() const;

    // Set by the request path after the answer came.
    void markOwnerGone() { ownerGone_ = true; }
    void markOvertaken() { overtaken_ = true; }
    void markScreenGone() { screenGone_ = true; }
    // A failed create whose request left (its outcome unknown) reads as `text` for a toast,
    // not as the failure (which a user would answer by saving again); the log keeps it.
    void showFailureAs(QString text) { failure_ = std::move(text); }

private:
    void checkOwner() const;

    bool answered_ = false;
    ApiResponse response_;
    bool hasObject_ = false;
    bool objectReadsTheBytes_ = false;
    // The answer's tree, an object when hasObject_. Held by pointer: the tree lives in the
    // arena of its parse, and assigning a tree to a value of another storage (as the move
    // assignment of a result would) copies every node.
    std::shared_ptr<platform::json::Json> tree_;
    // Why the request failed (bare, and as it follows a log prefix), or why the body is no
    // JSON object.
    QString failure_;
    QString failureLog_;
    std::exception_ptr error_;
    bool ownerGone_ = false;
    bool overtaken_ = false;
    bool screenGone_ = false;
};

} // namespace corvane
