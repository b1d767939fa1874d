#include "corvane/whatsapp_connect/controllers/whatsapp_web_connect_controller.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/clock.h"
#include "platform/async/delay.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"

#include <QPointer>

#include <boost/json/object.hpp>

#include <exception>
#include <stdexcept>

namespace corvane {

namespace {

using platform::json::Json;

// The caller's failure path when the build names no gateway: nothing is sent.
void requireGateway() {
    if (!WhatsAppChatConstants::hasGateway())
        throw std::runtime_error("No WhatsApp gateway is configured");
}

QString failureText() {
    return ControllerRequest::errorText(std::current_exception());
}

} // namespace

WhatsappWebConnectController::WhatsappWebConnectController(QObject* parent)
    : Controller(parent) {}

WhatsappWebConnectController::~WhatsappWebConnectController() {
    pollTimer_.cancel();
}

void WhatsappWebConnectController::onInit() {
    phoneNumberController = std::make_unique<TextEditingController>();
    platform::async::fireAndForget(fetchStatus(), this);
}

void WhatsappWebConnectController::onClose() {
    stopPolling();
    // Answers still on their way are dropped.
    ++statusGeneration_;
}

void WhatsappWebConnectController::startPolling() {
    if (pollTimer_.isActive())
        return;
    pollTimer_ = platform::async::Clock::instance().callEvery(kPollIntervalMs, this, [this] {
        platform::async::fireAndForget(_fetchStatusSilently(), this);
    });
}

void WhatsappWebConnectController::stopPolling() {
    pollTimer_.cancel();
    pollTimer_ = {};
}

QCoro::Task<WhatsappWebConnectController::StatusRead>
WhatsappWebConnectController::readStatus(QString uid, bool withQr, QString qrLogPrefix) {
    requireGateway();
    QCoro::Task<ApiResponse> asking =
        ApiHelper::request(QStringLiteral("GET"), WhatsAppChatConstants::statusUrl(uid),
                           ApiHelper::RequestOptions{.gateway = true});
    const ApiResponse response = co_await std::move(asking);
    StatusRead read;
    read.httpStatus = response.statusCode;
    if (response.statusCode != 200)
        co_return read;
    read.answer = decodeGatewayJson(response.bodyBytes);
    if (!withQr || !statusIsOneOrText(read.answer) || !answerSaysQrReady(read.answer))
        co_return read;
    try {
        QCoro::Task<ApiResponse> fetchingQr =
            ApiHelper::request(QStringLiteral("GET"), WhatsAppChatConstants::qrUrl(uid),
                               ApiHelper::RequestOptions{.gateway = true});
        const ApiResponse qr = co_await std::move(fetchingQr);
        if (qr.statusCode == 200) {
            const Json qrAnswer = decodeGatewayJson(qr.bodyBytes);
            if (!qrAnswer.is_object())
                throw std::runtime_error("The QR answer is no JSON object");
            const Json* code = qrAnswer.get_object().if_contains("qrCode");
            read.answer.as_object()["qrCode"] = code ? *code : Json(nullptr);
        }
    } catch (const std::exception&) {
        // The message names the failure only, never the image.
        AppLogger::e(qrLogPrefix + failureText());
    }
    co_return read;
}

QCoro::Task<> WhatsappWebConnectController::fetchStatus() {
    const QPointer<WhatsappWebConnectController> self(this);
    const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
    if (!uid) {
        // Without a business profile there is no account of this business to ask about.
        errorMessage.set(kProfileMissing);
        stopPolling();
        isLoading.set(false);
        co_return;
    }
    const quint64 ticket = ++statusGeneration_;
    ++statusInFlight_;
    bool failed = false;
    StatusRead read;
    try {
        QCoro::Task<StatusRead> reading =
            readStatus(*uid, true, QStringLiteral("Failed to fetch explicit QR code: "));
        read = co_await std::move(reading);
    } catch (const std::exception&) {
        failed = true;
        if (self)
            AppLogger::e(QStringLiteral("Error fetching WhatsApp Web Status: ") + failureText());
    }
    if (!self)
        co_return;
    --statusInFlight_;
    if (isClosed() || ticket != statusGeneration_)
        co_return;
    try {
        if (failed) {
            errorMessage.set(kFetchError);
            stopPolling();
        } else if (read.httpStatus != 200) {
            errorMessage.set(kFailedToFetch);
            stopPolling();
        } else if (statusIsOneOrText(read.answer)) {
            WhatsappWebStatusEntity status = WhatsappWebStatusEntity::fromJson(read.answer);
            const bool waiting = status.isInitializing() || status.isQrReady();
            webStatus.set(std::move(status));
            errorMessage.set(QString());
            if (waiting)
                startPolling();
            else
                stopPolling();
        } else {
            QString message = kFailedToFetch;
            if (read.answer.is_object())
                if (const Json* text = read.answer.get_object().if_contains("message");
                    text && !text->is_null()) {
                    if (!text->is_string())
                        throw std::runtime_error("The status message is no text");
                    message = QString::fromUtf8(text->get_string().data(),
                                                qsizetype(text->get_string().size()));
                }
            errorMessage.set(message);
            stopPolling();
        }
    } catch (const std::exception&) {
        AppLogger::e(QStringLiteral("Error fetching WhatsApp Web Status: ") + failureText());
        errorMessage.set(kFetchError);
        stopPolling();
    }
    isLoading.set(false);
}

QCoro::Task<> WhatsappWebConnectController::refreshQr() {
    isLoading.set(true);
    errorMessage.set(QString());
    stopPolling();
    QCoro::Task<> fetching = fetchStatus();
    co_await std::move(fetching);
}

QCoro::Task<> WhatsappWebConnectController::_fetchStatusSilently() {
    // One tick at a time: a gateway slower than the poll never gets a pile of requests.
    if (statusInFlight_ > 0)
        co_return;
    const QPointer<WhatsappWebConnectController> self(this);
    const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
    if (!uid) {
        stopPolling();
        co_return;
    }
    const quint64 ticket = ++statusGeneration_;
    ++statusInFlight_;
    bool failed = false;
    StatusRead read;
    try {
        QCoro::Task<StatusRead> reading =
            readStatus(*uid, !isPairingMode.get(),
                       QStringLiteral("Failed to fetch explicit QR code silently: "));
        read = co_await std::move(reading);
    } catch (const std::exception&) {
        failed = true;
        if (self)
            AppLogger::e(QStringLiteral("Error silently fetching WhatsApp Web Status: ") +
                         failureText());
    }
    if (!self)
        co_return;
    --statusInFlight_;
    if (isClosed() || ticket != statusGeneration_)
        co_return;
    if (failed || read.httpStatus != 200 || !statusIsOneOrText(read.answer)) {
        stopPolling();
        co_return;
    }
    try {
        const WhatsappWebStatusEntity fresh = WhatsappWebStatusEntity::fromJson(read.answer);
        const std::optional<WhatsappWebStatusEntity> shown = webStatus.get();
        if (shown && shown->connectionStatus == fresh.connectionStatus &&
            shown->qrCode == fresh.qrCode) {
            // Nothing changed: no redraw.
        } else if (fresh.isQrReady() && !fresh.hasQr() && shown && shown->hasQr()) {
            // The last QR stays on screen while the gateway answers without one.
            webStatus.set(fresh.withQrCode(shown->qrCode));
        } else {
            webStatus.set(fresh);
        }
        const std::optional<WhatsappWebStatusEntity> now = webStatus.get();
        if (now && now->isConnected()) {
            clearPairingCode();
            stopPolling();
            emit WhatsAppGatewayEvents::instance().accountLinked();
        } else if (now && now->isError()) {
            stopPolling();
        }
    } catch (const std::exception&) {
        AppLogger::e(QStringLiteral("Error silently fetching WhatsApp Web Status: ") +
                     failureText());
        stopPolling();
    }
}

void WhatsappWebConnectController::togglePairingMode() {
    isPairingMode.set(!isPairingMode.get());
    clearPairingCode();
}

void WhatsappWebConnectController::clearPairingCode() {
    pairingCode.set(QString());
    pairingError.set(QString());
}

QString WhatsappWebConnectController::pairingNumberError(const QString& input) {
    if (input.isEmpty())
        return kEnterNumber;
    int digits = 0;
    for (const QChar c : input)
        if (c >= u'0' && c <= u'9')
            ++digits;
    if (digits < 10)
        return kInvalidNumber;
    for (const QChar c : input)
        if (!((c >= u'0' && c <= u'9') || c == u'+' || c.isSpace()))
            return kBadCharacters;
    return {};
}

QCoro::Task<> WhatsappWebConnectController::requestPairingCode() {
    // The button is disabled while a request runs; Enter in the field is held back here.
    if (isRequestingCode.get())
        co_return;
    const QString input =
        phoneNumberController ? phoneNumberController->text().trimmed() : QString();
    if (const QString error = pairingNumberError(input); !error.isEmpty()) {
        pairingError.set(error);
        co_return;
    }
    const std::optional<QString> uid = WhatsAppChatConstants::gatewayUserId();
    if (!uid) {
        pairingError.set(kProfileMissing);
        co_return;
    }
    const QPointer<WhatsappWebConnectController> self(this);
    isRequestingCode.set(true);
    pairingError.set(QString());
    clearPairingCode();
    bool failed = false;
    int httpStatus = 0;
    Json answer;
    try {
        requireGateway();
        boost::json::object body;
        body["userId"] = platform::json::toJsonString(*uid);
        body["phoneNumber"] = platform::json::toJsonString(normalizePairingPhone(input));
        QCoro::Task<ApiResponse> asking =
            ApiHelper::request(QStringLiteral("POST"), WhatsAppChatConstants::pairingCodeUrl(),
                               ApiHelper::RequestOptions{.body = std::move(body), .gateway = true});
        const ApiResponse response = co_await std::move(asking);
        httpStatus = response.statusCode;
        answer = decodeGatewayJson(response.bodyBytes);
    } catch (const std::exception&) {
        failed = true;
        if (self)
            AppLogger::e(QStringLiteral("Error requesting WhatsApp pairing code: ") +
                         failureText());
    }
    if (!self || isClosed())
        co_return;
    if (failed) {
        pairingError.set(kNetworkError);
    } else {
        const boost::json::object empty;
        const boost::json::object& object = answer.is_object() ? answer.get_object() : empty;
        const Json* success = object.if_contains("success");
        if ((httpStatus == 200 || httpStatus == 201) && success && success->is_bool() &&
            success->get_bool()) {
            const Json* code = object.if_contains("code");
            const QString text =
                code && !code->is_null() ? platform::json::anyAsText(*code) : QString();
            if (!text.isEmpty()) {
                pairingCode.set(text);
                pairingError.set(QString());
                startPolling();
            } else {
                pairingError.set(kNoPairingCode);
            }
        } else {
            const Json* message = object.if_contains("message");
            const QString text =
                message && !message->is_null() ? platform::json::anyAsText(*message) : QString();
            pairingError.set(text.isEmpty() ? kNoPairingCode : text);
        }
    }
    isRequestingCode.set(false);
}

QCoro::Task<bool> WhatsappWebConnectController::logout() {
    if (isLoggingOut.get())
        co_return false;
    const QPointer<WhatsappWebConnectController> self(this);
    isLoggingOut.set(true);
    stopPolling();
    clearPairingCode();
    isPairingMode.set(false);
    // A status answer still on its way must not bring the old link back on screen.
    ++statusGeneration_;
    webStatus.set(WhatsappWebStatusEntity::disconnected());
    emit WhatsAppGatewayEvents::instance().accountLoggedOut();

    const QString id = WhatsAppChatConstants::businessProfileId();
    const std::optional<QString> uid = WhatsAppChatConstants::formatGatewayUserId(id);
    bool sent = false;
    if (uid) {
        try {
            requireGateway();
            boost::json::object body;
            body["userId"] = platform::json::toJsonString(*uid);
            body["profileId"] = platform::json::toJsonString(id);
            body["profile_id"] = platform::json::toJsonString(id);
            QCoro::Task<ApiResponse> first = ApiHelper::request(
                QStringLiteral("POST"), WhatsAppChatConstants::logoutUrl(),
                ApiHelper::RequestOptions{.body = std::move(body), .gateway = true});
            co_await std::move(first);
            sent = true;
        } catch (const std::exception&) {
            if (self)
                AppLogger::e(QStringLiteral("Error during WhatsApp Web logout: ") + failureText());
        }
        if (sent) {
            try {
                QCoro::Task<ApiResponse> second = ApiHelper::request(
                    QStringLiteral("POST"), WhatsAppChatConstants::logoutByPathUrl(*uid),
                    ApiHelper::RequestOptions{.gateway = true});
                co_await std::move(second);
            } catch (const std::exception&) {
                // The logout by path is a second way of asking; its failure changes nothing.
            }
        }
    }
    if (!self || isClosed())
        co_return sent;
    if (sent) {
        co_await platform::async::delay(kStatusAfterLogoutMs);
        if (!self || isClosed())
            co_return true;
    }
    QCoro::Task<> fetching = fetchStatus();
    co_await std::move(fetching);
    if (self)
        isLoggingOut.set(false);
    co_return sent;
}

} // namespace corvane
