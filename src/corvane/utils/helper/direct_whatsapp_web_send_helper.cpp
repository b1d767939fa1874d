#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"

#include "corvane/api/api_helper.h"
#include "corvane/api/gateway/gateway_answers.h"
#include "corvane/api/gateway/whatsapp_chat_constants.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QPointer>
#include <QUrl>

#include <boost/json/object.hpp>
#include <boost/json/value.hpp>

#include <exception>

namespace corvane {

namespace {

// Profile id -> the moment a status check that found it connected began.
QHash<QString, QDateTime>& lastConnectedCheckTime() {
    static QHash<QString, QDateTime> times;
    return times;
}

// The gateway's answer as JSON; none when its body is no JSON.
std::optional<platform::json::Json> answerOf(const ApiResponse& response) {
    try {
        return decodeGatewayJson(response.bodyBytes);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace

DirectWhatsappWebSendHelper::DirectWhatsappWebSendHelper(QObject* parent)
    : QObject(parent) {}

DirectWhatsappWebSendHelper& DirectWhatsappWebSendHelper::events() {
    static QPointer<DirectWhatsappWebSendHelper> instance;
    if (!instance)
        instance = new DirectWhatsappWebSendHelper(QCoreApplication::instance());
    return *instance;
}

QString DirectWhatsappWebSendHelper::gatewayBase() {
    return WhatsAppChatConstants::nodeApiBaseUrl();
}

void DirectWhatsappWebSendHelper::forgetConnections() {
    lastConnectedCheckTime().clear();
}

QString DirectWhatsappWebSendHelper::_normalizePhone(const QString& phone) {
    return normalizeDirectSendPhone(phone);
}

QCoro::Task<bool> DirectWhatsappWebSendHelper::isProfileConnected(QString profileId) {
    // No business profile (or no gateway): there is no linked account to ask about.
    const std::optional<QString> userId = WhatsAppChatConstants::formatGatewayUserId(profileId);
    if (!userId || !WhatsAppChatConstants::hasGateway())
        co_return false;
    const QDateTime now = platform::async::Clock::instance().now();
    auto& times = lastConnectedCheckTime();
    try {
        if (const auto it = times.constFind(profileId); it != times.constEnd()) {
            // Whole minutes, rounded toward zero; an entry later than now also counts.
            const qint64 minutes = it.value().msecsTo(now) / 60000;
            if (minutes <= 4)
                co_return true;
        }
        QCoro::Task<ApiResponse> asking =
            ApiHelper::request(QStringLiteral("GET"), WhatsAppChatConstants::statusUrl(*userId),
                               ApiHelper::RequestOptions{.gateway = true});
        const ApiResponse response = co_await std::move(asking);
        if (response.statusCode != 200) {
            lastConnectedCheckTime().remove(profileId);
            co_return false;
        }
        const bool connected =
            directSendSaysConnected(response.statusCode, decodeGatewayJson(response.bodyBytes));
        if (connected)
            lastConnectedCheckTime().insert(profileId, now);
        else
            lastConnectedCheckTime().remove(profileId);
        co_return connected;
    } catch (const std::exception&) {
        lastConnectedCheckTime().remove(profileId);
    }
    co_return false;
}

QCoro::Task<bool>
DirectWhatsappWebSendHelper::sendViaWhatsappWeb(QString message, QString profileId, QString phone) {
    // Sent only for a business profile, as its own gateway user.
    const std::optional<QString> userId = WhatsAppChatConstants::formatGatewayUserId(profileId);
    if (!userId || !WhatsAppChatConstants::hasGateway())
        co_return false;
    const QString recipient = normalizeDirectSendPhone(phone);
    try {
        QCoro::Task<bool> checking = isProfileConnected(profileId);
        const bool connected = co_await std::move(checking);
        if (!connected)
            co_return false;
        boost::json::object body;
        body["userId"] = platform::json::toJsonString(*userId);
        body["to"] = platform::json::toJsonString(recipient);
        body["message"] = platform::json::toJsonString(message);
        QCoro::Task<ApiResponse> sending =
            ApiHelper::request(QStringLiteral("POST"), WhatsAppChatConstants::sendUrl(),
                               ApiHelper::RequestOptions{.body = body, .gateway = true});
        const ApiResponse response = co_await std::move(sending);
        // Sent only when the gateway says so: an HTTP 200 with {"success": false} (or no JSON
        // at all) sent nothing, and a 201 with success did send.
        const std::optional<platform::json::Json> answer = answerOf(response);
        if (!answer || !gatewaySendAccepted(response.statusCode, *answer)) {
            lastConnectedCheckTime().remove(profileId);
            co_return false;
        }
        if (CardActionHelper::hasScreenContext())
            ModernToast::showSuccess(QStringLiteral("WhatsApp message sent successfully"));
        emit events().messageSent();
        co_return true;
    } catch (const std::exception& error) {
        lastConnectedCheckTime().remove(profileId);
        AppLogger::e(QStringLiteral("Error in DirectWhatsappWebSendHelper.sendViaWhatsappWeb: ") +
                         QString::fromUtf8(error.what()),
                     QString::fromUtf8(error.what()));
    }
    co_return false;
}

} // namespace corvane
