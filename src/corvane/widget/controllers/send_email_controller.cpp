/*
 * Posts one e-mail request at a time and turns its outcome into a toast. isLoading is both the
 * busy sign for the screens and the lock against a second send. The result is judged in steps: a
 * failed request, then the HTTP status, then the status inside the answer, which decides between
 * success and error.
 */
#include "corvane/widget/controllers/send_email_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "platform/json/json.h"

#include <QHash>

#include <exception>
#include <stdexcept>

namespace corvane {

namespace {

// The answer's "message", or `fallback` when it is absent or null. Throws when it is no text.
QString messageOr(const platform::json::JsonObject& answer, const QString& fallback) {
    const platform::json::Json* message = platform::json::find(answer, "message");
    if (message == nullptr || message->is_null()) {
        return fallback;
    }
    if (!message->is_string()) {
        // Thrown inside the try of sendEmail, where it is logged and shown as an error toast, even
        // when the answer itself was accepted.
        throw std::runtime_error(std::string("\"message\" is not a text: ") +
                                 platform::json::kindName(platform::json::kindOf(*message)));
    }
    return platform::json::toQString(message->get_string());
}

} // namespace

SendEmailController::SendEmailController(QObject* parent)
    : platform::state::Controller(parent) {}

SendEmailController::~SendEmailController() = default;

// The address is taken by value because the coroutine may still run after the caller's own text is
// gone.
QCoro::Task<> SendEmailController::sendEmail(QString email) {
    if (isLoading.get()) {
        co_return;
    }
    // Set before the first wait; a second call made while this one is suspended then finds it true
    // and returns.
    isLoading.set(true);
    boost::json::object body;
    body["email"] = email.toStdString();
    auto sending = ControllerRequest::post(this, QStringLiteral("click_to_mail_send"), body);
    const ApiResult result = co_await std::move(sending);
    // Returns before anything else, since isLoading belongs to a controller that no longer exists.
    if (result.ownerGone()) {
        co_return;
    }
    try {
        // The order matters: the status is read only from a request that did not fail, and the
        // answer's body only after an HTTP 200. A 500 shows "Email sending failed: Internal Server
        // Error"; a 200 that passes isStatusOne without a message shows "Email sent successfully".
        if (result.failed()) {
            ControllerRequest::logFailure(result, QStringLiteral("Error sending email: "));
            ModernToast::showError(QStringLiteral("Something went wrong: ") + result.failureLog());
        } else if (!result.isHttpOk()) {
            ModernToast::showError(QStringLiteral("Email sending failed: ") +
                                   reasonPhrase(result.httpStatus()));
        } else if (isStatusOne(result)) {
            ModernToast::showSuccess(
                messageOr(result.object(), QStringLiteral("Email sent successfully")));
        } else {
            ModernToast::showError(
                messageOr(result.object(), QStringLiteral("Failed to send email")));
        }
    } catch (const std::exception& error) {
        const QString text = QString::fromUtf8(error.what());
        AppLogger::e(QStringLiteral("Error sending email: ") + text);
        ModernToast::showError(QStringLiteral("Something went wrong: ") + text);
    }
    // Follows the catch, so the lock is released after success, refusal and exception alike;
    // otherwise further sends would be ignored.
    isLoading.set(false);
}

QString SendEmailController::reasonPhrase(int statusCode) {
    // A function-local static, built on the first call and reused afterwards.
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
    // The default covers codes outside the table: 418 comes back as "418", so the toast text never
    // ends blank.
    return phrases.value(statusCode, QString::number(statusCode));
}

} // namespace corvane
