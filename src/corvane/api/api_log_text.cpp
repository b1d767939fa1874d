#include "corvane/api/api_log_text.h"

#include "corvane/api/api_response.h"
#include "corvane/api/header_map.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QRegularExpression>
#include <QStringDecoder>
#include <QStringList>

#include <boost/json/value.hpp>

namespace corvane {

namespace {

QString keyText(boost::json::string_view key) {
    return platform::json::toQString(std::string_view(key.data(), key.size()));
}

constexpr QLatin1String kSecretKeys[] = {
    QLatin1String("Authorization"),
    QLatin1String("userToken"),
    QLatin1String("user_token"),
    QLatin1String("otp"),
    QLatin1String("sms_code"),
    QLatin1String("email_code"),
    QLatin1String("remember_token"),
    QLatin1String("bank_account_number"),
    QLatin1String("aadhar_number"),
    QLatin1String("pan_number"),
    QLatin1String("driving_licence_number"),
    QLatin1String("light_bill_number"),
    QLatin1String("referral_code"),
    QLatin1String("referral_link"),
};
constexpr QLatin1String kGatewaySecretKeys[] = {QLatin1String("code"), QLatin1String("qrCode"),
                                                QLatin1String("qr_code")};

void maskInPlace(boost::json::value& value, bool gateway, bool& changed) {
    if (auto* object = value.if_object()) {
        for (auto& member : *object) {
            const QString key = keyText(member.key());
            if (ApiLogText::isSecretKey(key, gateway)) {
                if (!member.value().is_null()) {
                    member.value() = platform::json::toJsonString(ApiLogText::kMask);
                    changed = true;
                }
            } else {
                maskInPlace(member.value(), gateway, changed);
            }
        }
    } else if (auto* array = value.if_array()) {
        for (auto& item : *array)
            maskInPlace(item, gateway, changed);
    }
}

// Whether a secret value lies anywhere in the tree (a clean answer is logged as it came).
bool holdsSecret(const boost::json::value& value, bool gateway) {
    if (const auto* object = value.if_object()) {
        for (const auto& member : *object) {
            if (ApiLogText::isSecretKey(keyText(member.key()), gateway)) {
                if (!member.value().is_null())
                    return true;
            } else if (holdsSecret(member.value(), gateway)) {
                return true;
            }
        }
    } else if (const auto* array = value.if_array()) {
        for (const auto& item : *array)
            if (holdsSecret(item, gateway))
                return true;
    }
    return false;
}

// Where a logged text is cut: never between the two halves of a surrogate pair.
qsizetype cutAt(const QString& text) {
    qsizetype at = ApiLogText::kMaxLoggedChars;
    if (at > 0 && text.at(at - 1).isHighSurrogate())
        --at;
    return at;
}

QString withTail(QString head, qsizetype total) {
    const qsizetype more = total - head.size();
    return head + QStringLiteral("... (%1 more characters)").arg(more);
}

// Valid UTF-8 bytes as logged: only the logged head is decoded, the rest only counted.
QString loggedUtf8(const QByteArray& bytes) {
    qsizetype total = 0; // in UTF-16 code units, as a text's size counts
    for (const char byte : bytes) {
        const auto b = static_cast<unsigned char>(byte);
        if ((b & 0xC0) != 0x80)
            total += b >= 0xF0 ? 2 : 1;
    }
    if (total <= ApiLogText::kMaxLoggedChars)
        return QString::fromUtf8(bytes);
    // Three bytes at most per code unit.
    QStringDecoder decoder(QStringDecoder::Utf8);
    const QString head = decoder(bytes.left(ApiLogText::kMaxLoggedChars * 3 + 3));
    return withTail(head.left(cutAt(head)), total);
}

// Every secret key of this mode as one alternation for the fallback pattern.
QString secretKeyPattern(bool gateway) {
    QStringList keys;
    for (const auto key : kSecretKeys)
        keys.append(QRegularExpression::escape(key));
    if (gateway)
        for (const auto key : kGatewaySecretKeys)
            keys.append(QRegularExpression::escape(key));
    return keys.join(QLatin1Char('|'));
}

const QRegularExpression& pairPattern(bool gateway) {
    // "key": "text with \" escapes" | number | true | false, the key in any letter case.
    static const auto build = [](bool withGateway) {
        return QRegularExpression(
            QStringLiteral(R"re(("(?:%1)"\s*:\s*)("(?:[^"\\]|\\.)*"|[-+0-9.eE]+|true|false))re")
                .arg(secretKeyPattern(withGateway)),
            QRegularExpression::CaseInsensitiveOption);
    };
    static const QRegularExpression plain = build(false);
    static const QRegularExpression withGateway = build(true);
    return gateway ? withGateway : plain;
}

} // namespace

const QString ApiLogText::kMask = QStringLiteral("***");

bool ApiLogText::isSecretKey(const QString& key, bool gateway) {
    for (const auto secret : kSecretKeys)
        if (key.compare(secret, Qt::CaseInsensitive) == 0)
            return true;
    if (gateway)
        for (const auto secret : kGatewaySecretKeys)
            if (key.compare(secret, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

QString ApiLogText::urlText(const QString& text) {
    static const QRegularExpression tokenParameter(QStringLiteral("([?&]userToken=)[^&#\\s]*"),
                                                   QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(tokenParameter, QStringLiteral("\\1") + kMask);
    return out;
}

QString ApiLogText::headersText(const HeaderMap& headers) {
    QStringList entries;
    entries.reserve(headers.size());
    for (const auto& [name, value] : headers.entries()) {
        QString shown = value;
        if (name.compare(QLatin1String("Authorization"), Qt::CaseInsensitive) == 0) {
            // Keep the scheme visible; the credential never is.
            shown = value.startsWith(QLatin1String("Bearer ")) ? QStringLiteral("Bearer ") + kMask
                                                               : kMask;
        }
        entries.append(name + QStringLiteral(": ") + shown);
    }
    return QLatin1Char('{') + entries.join(QStringLiteral(", ")) + QLatin1Char('}');
}

QString ApiLogText::jsonText(const boost::json::value& body, bool gateway) {
    return platform::json::compactJson(masked(body, gateway));
}

QString ApiLogText::mapText(const boost::json::object& map, bool gateway) {
    return platform::json::anyAsText(masked(boost::json::value(map), gateway));
}

QString ApiLogText::answerText(const QString& text, bool gateway) {
    const QByteArray utf8 = text.toUtf8();
    if (auto parsed =
            platform::json::tryParseJson(std::string_view(utf8.constData(), size_t(utf8.size())))) {
        bool changed = false;
        boost::json::value copy = masked(*parsed, gateway, &changed);
        return changed ? platform::json::compactJson(copy) : text;
    }
    QString out = text;
    out.replace(pairPattern(gateway), QStringLiteral("\\1\"") + kMask + QLatin1Char('"'));
    return out;
}

QString ApiLogText::answerText(const ApiResponse& response, bool gateway) {
    if (response.json) {
        if (holdsSecret(*response.json, gateway))
            return loggedBody(platform::json::compactJson(masked(*response.json, gateway)));
        if (response.treeReadsTheBytes())
            return loggedUtf8(response.bodyBytes);
        return loggedBody(response.body.text());
    }
    QString out = response.body.text();
    out.replace(pairPattern(gateway), QStringLiteral("\\1\"") + kMask + QLatin1Char('"'));
    return loggedBody(out);
}

QString ApiLogText::loggedBody(const QString& text) {
    if (text.size() <= kMaxLoggedChars)
        return text;
    return withTail(text.left(cutAt(text)), text.size());
}

boost::json::value ApiLogText::masked(const boost::json::value& value, bool gateway,
                                      bool* changed) {
    boost::json::value copy = value;
    bool anyChanged = false;
    maskInPlace(copy, gateway, anyChanged);
    if (changed)
        *changed = anyChanged;
    return copy;
}

} // namespace corvane
