/*
 * Sends JSON POST requests and turns answers and failures into the texts and checks that
 * controllers use. A failure in post reaches whoever awaits it; startLogged is for tasks nobody
 * awaits, and routes their exceptions through logFailure and errorText into the log. No state is
 * kept between calls.
 */
#include "corvane/widget/controllers/controller_request.h"

#include "corvane/api/api_exception.h"
#include "corvane/api/api_helper.h"
#include "corvane/api/build_headers.h"
#include "corvane/utils/app_logger.h"
#include "platform/async/fire_and_forget.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace {

// Takes the task and prefix by value, so the coroutine owns them after startLogged has returned.
QCoro::Task<> logFailure(QCoro::Task<> task, QString prefix) {
    try {
        co_await std::move(task);
    } catch (...) {
        AppLogger::e(prefix + ControllerRequest::errorText(std::current_exception()));
    }
}

} // namespace

QCoro::Task<ApiResponse> ControllerRequest::post(QString endpoint, boost::json::object body) {
    ApiHelper::RequestOptions options;
    options.body = std::move(body);
    options.headers = co_await buildHeaders();
    // The endpoint is appended as it is, so it is given without a leading slash: "service_list"
    // ends up as "/api/service_list" after the base URL.
    const QString url =
        platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/") + endpoint;
    auto pending = ApiHelper::request(QStringLiteral("POST"), url, std::move(options));
    co_return co_await std::move(pending);
}

// Rethrows the error to sort it by type. Handlers are tried in order, so the specific types must
// stay ahead of std::exception. A null pointer gives an empty text.
QString ControllerRequest::errorText(std::exception_ptr error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const ApiException& failure) {
        return failure.toString();
    } catch (const platform::json::ModelTypeError& failure) {
        return failure.message();
    } catch (const std::exception& failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
    return {};
}

QString ControllerRequest::messageOf(const boost::json::object& answer) {
    // A null counts as absent, so a null "message" with "msg" "Saved" gives "Saved". An empty
    // "message" text is present and wins over "msg".
    for (const std::string_view key : {std::string_view("message"), std::string_view("msg")}) {
        const auto* value = platform::json::find(answer, key);
        if (value && !value->is_null())
            return platform::json::anyAsText(*value);
    }
    return {};
}

QString ControllerRequest::plainMessageOf(const boost::json::object& answer) {
    const auto* value = platform::json::find(answer, "message");
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value);
}

// The parser may store a number in three forms, hence the three checks. The text "1" is not a
// number here and gives false.
bool ControllerRequest::isNumber(const boost::json::object& answer, std::string_view key,
                                 qint64 number) {
    const auto* value = platform::json::find(answer, key);
    if (!value)
        return false;
    if (value->is_int64())
        return value->as_int64() == number;
    // A negative number is ruled out before the cast, which would otherwise wrap -1 to the largest
    // unsigned value.
    if (value->is_uint64())
        return number >= 0 && value->as_uint64() == static_cast<quint64>(number);
    if (value->is_double())
        return value->as_double() == static_cast<double>(number);
    return false;
}

void ControllerRequest::startLogged(QCoro::Task<> task, QString errorPrefix,
                                    const QObject* context) {
    platform::async::fireAndForget(logFailure(std::move(task), std::move(errorPrefix)), context);
}

// An empty text stays a text here; only an absent one becomes null.
boost::json::value ControllerRequest::textOrNull(const std::optional<QString>& text) {
    if (!text)
        return nullptr;
    return platform::json::toJsonString(*text);
}

} // namespace corvane
