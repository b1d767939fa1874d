/*
 * Turns an HTTP answer or a caught exception into one result that callers can question without a
 * try block of their own. fromResponse() takes over the tree parsed earlier or parses the decoded
 * text, and a parse that throws is stored rather than passed on. The readings go through
 * checkOwner() first, directly or through object() or failed(), so they throw once the owner is
 * marked gone. The envelope readings all start from object(), and therefore find nothing after
 * takeObject() has handed the tree away.
 */
#include "corvane/api/api_result.h"

#include "corvane/api/api_exception.h"
#include "platform/json/json_storage.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

#include <stdexcept>
#include <string_view>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

// The value under `key` as text; empty when absent or null.
QString textUnder(const JsonObject& object, std::string_view key) {
    const Json* value = platform::json::find(object, key);
    if (value == nullptr || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// Static, because object() returns a reference that has to outlive the call.
const JsonObject& emptyObject() {
    static const JsonObject empty;
    return empty;
}

} // namespace

ApiResult ApiResult::fromResponse(ApiResponse response) {
    ApiResult result;
    result.answered_ = true;
    result.response_ = std::move(response);
    try {
        // The tree the request path read on the way in, taken over rather than copied where
        // no other copy of the answer holds it; else the decoded text, read here.
        const bool readsTheBytes = result.response_.treeReadsTheBytes();
        // treeReadsTheBytes() tests json, so it has to run before this move empties the field.
        std::shared_ptr<Json> parsed = std::move(result.response_.json);
        if (parsed && parsed->is_object()) {
            result.objectReadsTheBytes_ = readsTheBytes;
            // With json moved out of the response, a count of 1 means no other copy of the answer
            // shares the tree. At 2 or more the tree is copied, since takeObject() later hands out
            // a mutable object and a change there would show in the other answer.
            result.tree_ = parsed.use_count() == 1
                               ? std::move(parsed)
                               : std::make_shared<Json>(platform::json::heapCopy(*parsed));
        } else {
            // A tree that is an array or a plain value also lands here, so the parser's own
            // exception becomes the stored reason.
            result.tree_ = std::make_shared<Json>(
                platform::json::parseJsonObject(result.response_.body.toUtf8()));
        }
        // Set last: a throw above leaves it false, and object() then never dereferences an unset
        // tree_.
        result.hasObject_ = true;
    } catch (...) {
        result.error_ = std::current_exception();
        result.failureLog_ = errorText(result.error_);
        result.failure_ = result.failureLog_;
    }
    return result;
}

ApiResult ApiResult::fromFailure(std::exception_ptr error) {
    ApiResult result;
    result.error_ = error;
    result.failureLog_ = errorText(error);
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ApiException& failure) {
        // The toast gets the bare message, while failureLog_ keeps the longer toString() form for
        // the log.
        result.failure_ = failure.message();
    } catch (...) {
        result.failure_ = result.failureLog_;
    }
    return result;
}

QString ApiResult::errorText(std::exception_ptr error) {
    try {
        // Rethrowing is the only way to learn the type behind an exception_ptr; a null one falls
        // through to the empty text.
        if (error)
            std::rethrow_exception(error);
    } catch (const ApiException& failure) {
        return failure.toString();
    } catch (const platform::json::ModelTypeError& failure) {
        return failure.message();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return QStringLiteral("Unknown error");
    }
    return {};
}

void ApiResult::checkOwner() const {
    if (ownerGone_)
        throw std::logic_error("The answer was read after the owner of its request was gone");
}

bool ApiResult::hasAnswer() const {
    checkOwner();
    return answered_;
}

int ApiResult::httpStatus() const {
    checkOwner();
    return answered_ ? response_.statusCode : 0;
}

bool ApiResult::isHttpOk() const {
    return httpStatus() == 200;
}

bool ApiResult::failed() const {
    checkOwner();
    // A 500 with an HTML body has not failed, although its parse error is stored; a 200 with the
    // same body has. That is why failure() and failureLog() ask here before they return their
    // text.
    return !answered_ || (response_.statusCode == 200 && !hasObject_);
}

QString ApiResult::failure() const {
    return failed() ? failure_ : QString();
}

QString ApiResult::failureLog() const {
    return failed() ? failureLog_ : QString();
}

void ApiResult::throwIfFailed() const {
    if (!failed())
        return;
    // A default-constructed result counts as failed but holds no exception, hence the separate
    // error below.
    if (error_)
        std::rethrow_exception(error_);
    throw std::runtime_error("No request was made");
}

bool ApiResult::hasObject() const {
    checkOwner();
    return hasObject_;
}

bool ApiResult::objectReadsTheBytes() const {
    checkOwner();
    return hasObject_ && objectReadsTheBytes_;
}

const JsonObject& ApiResult::object() const {
    checkOwner();
    return hasObject_ ? tree_->get_object() : emptyObject();
}

std::shared_ptr<JsonObject> ApiResult::takeObject() {
    checkOwner();
    if (!hasObject_)
        return std::make_shared<JsonObject>();
    // Ask failed() before taking the object, because it reads this flag. With the flag down,
    // object() returns the shared empty object instead of following the moved-out tree_.
    hasObject_ = false;
    std::shared_ptr<Json> tree = std::move(tree_);
    // The tree itself where this result alone holds it; a copy of the result keeps its own.
    if (tree.use_count() != 1)
        tree = std::make_shared<Json>(platform::json::heapCopy(*tree));
    JsonObject* object = &tree->get_object();
    // The aliasing constructor points at the object but owns the whole tree, so the tree lives as
    // long as the returned pointer.
    return std::shared_ptr<JsonObject>(std::move(tree), object);
}

const Json* ApiResult::status() const {
    return platform::json::find(object(), "status");
}

QString ApiResult::message() const {
    // A "message" that is there (even empty) is the message; "msg" only stands in for none.
    const Json* message = platform::json::find(object(), "message");
    // For {"message": "", "msg": "Saved"} the result is the empty text; with "message" null it is
    // "Saved".
    if (message != nullptr && !message->is_null())
        return platform::json::anyAsText(*message);
    return textUnder(object(), "msg");
}

QString ApiResult::plainMessage() const {
    return textUnder(object(), "message");
}

QString ApiResult::messageOr(const QString& fallback) const {
    const QString text = message();
    return text.isEmpty() ? fallback : text;
}

QString ApiResult::plainMessageOr(const QString& fallback) const {
    const QString text = plainMessage();
    return text.isEmpty() ? fallback : text;
}

const Json* ApiResult::data() const {
    return platform::json::find(object(), "data");
}

const ApiResponse& ApiResult::response() const {
    checkOwner();
    return response_;
}

} // namespace corvane
