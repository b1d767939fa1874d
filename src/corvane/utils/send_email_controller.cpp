/*
 * Posts an email address to the server and reports the outcome as a toast. isLoading guards the
 * whole request: it is set before the wait and cleared after success or failure alike. An answer
 * counts as success only with HTTP 200 and a JSON "status" of 1; the server's own "message" is
 * shown when there is one. Exceptions from the request or from reading the answer end in one
 * handler, which logs them and shows an error toast.
 */
#include "corvane/utils/send_email_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/utils/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "platform/config/app_config.h"
#include "platform/json/json.h"

#include <QHash>
#include <QPointer>

#include <exception>
#include <stdexcept>

namespace corvane {

namespace {

// Whether the answer's "status" is the number 1 (1 or 1.0; the text "1" is not).
bool isStatusOne(const platform::json::Json* status) {
    // The key is absent from the answer.
    if (status == nullptr) {
        return false;
    }
    // The number may be held as signed, unsigned or floating point, so each kind is tested before
    // its own getter is called.
    if (status->is_int64()) {
        return status->get_int64() == 1;
    }
    if (status->is_uint64()) {
        return status->get_uint64() == 1U;
    }
    return status->is_double() && status->get_double() == 1.0;
}

// The answer's "message", or `fallback` when it is absent or null. Throws when it is no text.
QString messageOr(const platform::json::JsonObject& answer, const QString& fallback) {
    const platform::json::Json* message = platform::json::find(answer, "message");
    if (message == nullptr || message->is_null()) {
        return fallback;
    }
    // The throw ends in sendEmail's handler, so a "message" of 5 gives an error toast even when
    // "status" is 1.
    if (!message->is_string()) {
        throw std::runtime_error(std::string("\"message\" is not a text: ") +
                                 platform::json::kindName(platform::json::kindOf(*message)));
    }
    return platform::json::toQString(message->get_string());
}

} // namespace

SendEmailController::SendEmailController(QObject* parent)
    : platform::state::Controller(parent) {}

SendEmailController::~SendEmailController() = default;

QCoro::Task<> SendEmailController::sendEmail(QString email) {
    // One request at a time: a call made while another is running returns at once, without a
    // toast.
    if (isLoading.get()) {
        co_return;
    }
    // The controller may be destroyed while the request is awaited. After the co_await, members
    // may be touched only once this pointer has been tested.
    const QPointer<SendEmailController> self(this);
    // Set before the co_await, so that a second call made during the wait sees it.
    isLoading.set(true);
    try {
        ApiRequestOptions options;
        boost::json::object body;
        body["email"] = email.toStdString();
        options.body = std::move(body);
        const QString url =
            platform::config::AppConfig::apiBaseUrl() + QStringLiteral("/api/click_to_mail_send");
        const ApiResponse response =
            co_await ApiHelper::request(QStringLiteral("POST"), url, std::move(options));
        // Every other code takes the error branch, 201 and 204 included.
        if (response.statusCode == 200) {
            const platform::json::JsonObject answer =
                platform::json::parseJsonObject(response.body.toUtf8());
            // HTTP 200 alone does not mean that the mail was sent; "status" decides which toast
            // appears.
            if (isStatusOne(platform::json::find(answer, "status"))) {
                ModernToast::showSuccess(
                    messageOr(answer, QStringLiteral("Email sent successfully")));
            } else {
                ModernToast::showError(messageOr(answer, QStringLiteral("Failed to send email")));
            }
        } else {
            ModernToast::showError(QStringLiteral("Email sending failed: ") +
                                   reasonPhrase(response.statusCode));
        }
    } catch (const std::exception& error) {
        // An ApiException is shown through its toString; other exceptions give only their what()
        // text.
        const auto* api = dynamic_cast<const ApiException*>(&error);
        const QString text = api != nullptr ? api->toString() : QString::fromUtf8(error.what());
        AppLogger::e(QStringLiteral("Error sending email: ") + text);
        ModernToast::showError(QStringLiteral("Something went wrong: ") + text);
    }
    // Reached after a std::exception too, as the handler above does not rethrow; otherwise
    // isLoading would stay true and block every later call.
    if (self) {
        isLoading.set(false);
    }
}

// Gives the text for the failure toast: 404 becomes "Not Found", while a code outside the table,
// such as 418, comes back as its digits.
QString SendEmailController::reasonPhrase(int statusCode) {
    static const QHash<int, QString> phrases{
        {400, QStringLiteral("Bad Request")},
        {401, QStringLiteral("Unauthorized")},
        {402, QStringLiteral("Payment Required")},
        {403, QStringLiteral("Forbidden")},
        {404, QStringLiteral("Not Found")},
        {405, QStringLiteral("Method Not Allowed")},
        {408, QStringLiteral("Request Timeout")},
        {409, QStringLiteral("Conflict")},
        {410, QStringLiteral("Gone")},
        {413, QStringLiteral("Payload Too Large")},
        {415, QStringLiteral("Unsupported Media Type")},
        {422, QStringLiteral("Unprocessable Entity")},
        {429, QStringLiteral("Too Many Requests")},
        {500, QStringLiteral("Internal Server Error")},
        {501, QStringLiteral("Not Implemented")},
        {502, QStringLiteral("Bad Gateway")},
        {503, QStringLiteral("Service Unavailable")},
        {504, QStringLiteral("Gateway Timeout")},
        {201, QStringLiteral("Created")},
        {202, QStringLiteral("Accepted")},
        {204, QStringLiteral("No Content")},
        {301, QStringLiteral("Moved Permanently")},
        {302, QStringLiteral("Found")},
        {304, QStringLiteral("Not Modified")},
    };
    return phrases.value(statusCode, QString::number(statusCode));
}

} // namespace corvane
