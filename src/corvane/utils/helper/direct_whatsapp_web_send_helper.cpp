#include "corvane/utils/helper/direct_whatsapp_web_send_helper.h"

#include "corvane/api/api_helper.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/config/app_config.h"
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

bool isTrueOrOne(const boost::json::value& value) {
    if (value.is_bool())
        return value.get_bool();
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_double())
        return value.get_double() == 1.0;
    return false;
}

// The gateway's status answer, as the request path read it on the way in.
bool answersConnected(const ApiResponse& response) {
    const auto& parsed = response.json;
    if (!parsed || !parsed->is_object())
        throw std::runtime_error("The gateway status is not a JSON object");
    const boost::json::object& status = parsed->get_object();
    if (const auto* ready = status.if_contains("ready");
        ready && ready->is_bool() && ready->get_bool())
        return true;
    if (const auto* state = status.if_contains("connection_status");
        state && state->is_string() && state->get_string() == "CONNECTED")
        return true;
    if (const auto* flag = status.if_contains("status"); flag && isTrueOrOne(*flag)) {
        QString message;
        if (const auto* text = status.if_contains("message"); text && !text->is_null())
            message = platform::json::anyAsText(*text).toLower();
        return message.contains(QLatin1String("connected")) ||
               message.contains(QLatin1String("ready"));
    }
    return false;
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
    QString base = platform::config::AppConfig::gatewayBaseUrl();
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

void DirectWhatsappWebSendHelper::forgetConnections() {
    lastConnectedCheckTime().clear();
}

QString DirectWhatsappWebSendHelper::_normalizePhone(const QString& phone) {
    QString out;
    out.reserve(phone.size());
    for (const QChar c : phone) {
        if (c.isSpace() || QStringLiteral("+-()[]").contains(c))
            continue;
        out.append(c);
    }
    if (out.size() == 10)
        out.prepend(QStringLiteral("91"));
    return out;
}

QCoro::Task<bool> DirectWhatsappWebSendHelper::isProfileConnected(QString profileId) {
    // No business profile: there is no gateway session to ask about.
    if (profileId.isEmpty())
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
            ApiHelper::request(QStringLiteral("GET"),
                               gatewayBase() + QStringLiteral("status/profile_") +
                                   QString::fromLatin1(QUrl::toPercentEncoding(profileId)),
                               ApiHelper::RequestOptions{.gateway = true});
        const ApiResponse response = co_await std::move(asking);
        if (response.statusCode != 200) {
            lastConnectedCheckTime().remove(profileId);
            co_return false;
        }
        const bool connected = answersConnected(response);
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
    if (profileId.isEmpty())
        co_return false;
    const QString userId = QStringLiteral("profile_") + profileId;
    const QString recipient = _normalizePhone(phone);
    try {
        QCoro::Task<bool> checking = isProfileConnected(profileId);
        const bool connected = co_await std::move(checking);
        if (!connected)
            co_return false;
        boost::json::object body;
        body["userId"] = platform::json::toJsonString(userId);
        body["to"] = platform::json::toJsonString(recipient);
        body["message"] = platform::json::toJsonString(message);
        QCoro::Task<ApiResponse> sending =
            ApiHelper::request(QStringLiteral("POST"), gatewayBase() + QStringLiteral("send"),
                               ApiHelper::RequestOptions{.body = body, .gateway = true});
        const ApiResponse response = co_await std::move(sending);
        if (response.statusCode != 200) {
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
