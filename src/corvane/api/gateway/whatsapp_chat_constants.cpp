#include "corvane/api/gateway/whatsapp_chat_constants.h"

#include "corvane/core/constants.h"
#include "platform/config/app_config.h"
#include "platform/services/preferences.h"

#include <QRegularExpression>
#include <QUrl>

#include <exception>
#include <variant>

namespace corvane {

namespace {

using platform::config::AppConfig;

const QString kProfilePrefix = QStringLiteral("profile_");

QString segment(const QString& text) {
    return WhatsAppChatConstants::encodeUriComponent(text);
}

// The stored value as text, whatever kind it was stored as; none when absent or unreadable.
std::optional<QString> storedText(const QString& key) {
    std::optional<platform::services::PreferenceValue> value;
    try {
        value = Constants::prefs().value(key);
    } catch (const std::exception&) {
        return std::nullopt;
    }
    if (!value)
        return std::nullopt;
    return std::visit(
        [](const auto& v) -> QString {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, bool>)
                return v ? QStringLiteral("true") : QStringLiteral("false");
            else if constexpr (std::is_same_v<V, qint64>)
                return QString::number(v);
            else if constexpr (std::is_same_v<V, double>)
                return QString::number(v, 'g', 17);
            else if constexpr (std::is_same_v<V, QString>)
                return v;
            else
                return v.join(QLatin1Char(','));
        },
        *value);
}

} // namespace

QString WhatsAppChatConstants::nodeApiBaseUrl() {
    QString base = AppConfig::gatewayBaseUrl().trimmed();
    if (base.isEmpty())
        return {};
    if (!base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base;
}

bool WhatsAppChatConstants::isGatewayAddress(const QString& url) {
    const QString base = nodeApiBaseUrl();
    return !base.isEmpty() && url.startsWith(base);
}

QString WhatsAppChatConstants::upgradedPictureAddress(const QString& url) {
    if (url.startsWith(QLatin1String("http://")) && !isGatewayAddress(url))
        return QStringLiteral("https://") + url.mid(7);
    return url;
}

bool WhatsAppChatConstants::isPhoneLike(const QString& text) {
    // Texts of ASCII (every name and number the gateway sends, as a rule) are judged here; any
    // other text by the pattern, whose blanks include the other Unicode spaces.
    const qsizetype start = text.startsWith(QLatin1Char('+')) ? 1 : 0;
    if (text.size() <= start)
        return false;
    bool ascii = true;
    for (qsizetype i = start; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= 0x80)
            ascii = false;
        else if (!((c >= u'0' && c <= u'9') || c == u'-' || c == u' ' ||
                   (c >= u'\t' && c <= u'\r')))
            return false; // no pattern could take this character
    }
    if (ascii)
        return true;
    static const QRegularExpression pattern(QStringLiteral("^\\+?[0-9\\s-]+$"));
    return pattern.match(text).hasMatch();
}

QString WhatsAppChatConstants::userChatDomain() {
    return AppConfig::gatewayUserDomain();
}

QString WhatsAppChatConstants::groupChatDomain() {
    return AppConfig::gatewayGroupDomain();
}

QString WhatsAppChatConstants::mediaHost() {
    return AppConfig::gatewayMediaHost();
}

QString WhatsAppChatConstants::businessProfileId() {
    return storedText(QString(Constants::kBussinessProfileId)).value_or(QString()).trimmed();
}

std::optional<QString> WhatsAppChatConstants::formatGatewayUserId(const QString& profileId) {
    const QString id = profileId.trimmed();
    if (id.isEmpty() || id == kProfilePrefix)
        return std::nullopt;
    if (id.startsWith(kProfilePrefix))
        return id;
    return kProfilePrefix + id;
}

std::optional<QString> WhatsAppChatConstants::gatewayUserId() {
    return formatGatewayUserId(businessProfileId());
}

QString WhatsAppChatConstants::encodeUriComponent(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text, "!~*'()"));
}

QString WhatsAppChatConstants::statusUrl(const QString& uid) {
    return nodeApiBaseUrl() + QStringLiteral("status/") + segment(uid);
}

QString WhatsAppChatConstants::qrUrl(const QString& uid) {
    return nodeApiBaseUrl() + QStringLiteral("qr/") + segment(uid);
}

QString WhatsAppChatConstants::pairingCodeUrl() {
    return nodeApiBaseUrl() + QStringLiteral("pairing-code");
}

QString WhatsAppChatConstants::logoutUrl() {
    return nodeApiBaseUrl() + QStringLiteral("logout");
}

QString WhatsAppChatConstants::logoutByPathUrl(const QString& uid) {
    return nodeApiBaseUrl() + QStringLiteral("logout/") + segment(uid);
}

QString WhatsAppChatConstants::chatsUrl(const QString& uid, int page, const QString& search) {
    QString url = nodeApiBaseUrl() + QStringLiteral("chats/") + segment(uid) +
                  QStringLiteral("?page=") + QString::number(page) + QStringLiteral("&limit=") +
                  QString::number(kPageLimit);
    const QString trimmed = search.trimmed();
    if (!trimmed.isEmpty())
        url += QStringLiteral("&search=") + encodeUriComponent(trimmed);
    return url;
}

QString WhatsAppChatConstants::messagesUrl(const QString& uid, const QString& chatId, int page) {
    return nodeApiBaseUrl() + QStringLiteral("messages/") + segment(uid) + QLatin1Char('/') +
           encodeUriComponent(chatId) + QStringLiteral("?page=") + QString::number(page) +
           QStringLiteral("&limit=") + QString::number(kPageLimit);
}

QString WhatsAppChatConstants::sendUrl() {
    return nodeApiBaseUrl() + QStringLiteral("send");
}

QString WhatsAppChatConstants::mediaUrl(const QString& uid, const QString& chatId,
                                        const QString& messageId) {
    return nodeApiBaseUrl() + QStringLiteral("media/") + segment(uid) + QLatin1Char('/') +
           encodeUriComponent(chatId) + QLatin1Char('/') + messageId;
}

} // namespace corvane
