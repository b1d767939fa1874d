/*
 * Reads the JSON answers of the gateway and turns them into plain decisions: was a send accepted,
 * is the connection up. Decoding tries the bytes as they are first and falls back to a tolerant
 * route that replaces malformed UTF-8. The decision functions then take the HTTP status with the
 * decoded tree, and treat an answer that is not an object as a no. Phone clean-up and the shared
 * events object stand apart from that path.
 */
#include "corvane/api/gateway/gateway_answers.h"

#include "corvane/api/api_response.h"
#include "platform/json/json_storage.h"
#include "platform/json/text_forms.h"

#include <QCoreApplication>
#include <QPointer>

#include <boost/json/object.hpp>

namespace corvane {

namespace {

using platform::json::Json;

// The pointer refers into the answer, so it holds only while that answer lives.
const boost::json::object* objectOf(const Json& answer) {
    return answer.is_object() ? &answer.get_object() : nullptr;
}

// The parser may keep a number as signed, unsigned or floating point, so all three are tested. 1
// and 1.0 pass; the text "1" and the value true do not.
bool isOne(const Json& value) {
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_double())
        return value.get_double() == 1.0;
    return false;
}

bool isTrue(const Json* value) {
    return value && value->is_bool() && value->get_bool();
}

} // namespace

// Gives nothing both for malformed UTF-8 and for text that is not JSON, so the caller can try
// another way.
std::optional<Json> tryParseValidUtf8(const QByteArray& bytes) {
    if (!bytes.isValidUtf8())
        return std::nullopt;
    try {
        return platform::json::parseJson(bytes);
    } catch (const platform::json::JsonParseError&) {
        return std::nullopt;
    }
}

// The fast route may give no tree even for valid UTF-8. The slower one then decides, and its parse
// error reaches the caller.
std::shared_ptr<const Json> decodeGatewayAnswer(const QByteArray& bytes) {
    if (bytes.isValidUtf8())
        if (std::shared_ptr<const Json> tree = platform::json::parseAnswer(
                std::string_view(bytes.constData(), std::size_t(bytes.size()))))
            return tree;
    return std::make_shared<const Json>(decodeGatewayJson(bytes));
}

std::shared_ptr<const Json> gatewayAnswerOf(const ApiResponse& response) {
    // A byte-order mark, which the request path skips, is left to the tolerant route as before.
    if (response.treeReadsTheBytes())
        return response.json;
    return decodeGatewayAnswer(response.bodyBytes);
}

// Valid UTF-8 that is not JSON is parsed twice: the first failure is swallowed, the second is
// thrown.
Json decodeGatewayJson(const QByteArray& bytes) {
    if (std::optional<Json> direct = tryParseValidUtf8(bytes))
        return std::move(*direct);
    // fromUtf8 replaces every malformed sequence with U+FFFD.
    return platform::json::parseJson(QString::fromUtf8(bytes).toUtf8());
}

bool gatewaySendAccepted(int httpStatus, const Json& answer) {
    if (httpStatus != 200 && httpStatus != 201)
        return false;
    const auto* object = objectOf(answer);
    if (!object)
        return false;
    // A success that is missing or not the value true does not settle it; status is read next.
    if (isTrue(object->if_contains("success")))
        return true;
    const Json* status = object->if_contains("status");
    return status && isOne(*status);
}

bool chatListSaysConnected(int httpStatus, const Json& answer) {
    if (httpStatus != 200)
        return false;
    const auto* object = objectOf(answer);
    if (!object)
        return false;
    if (isTrue(object->if_contains("ready")))
        return true;
    // Compared as upper-case text, so "connected" counts as well. Any other value falls through to
    // status, where the number 1 and the text "1" both count.
    if (const Json* state = object->if_contains("connection_status");
        state && !state->is_null() &&
        platform::json::anyAsText(*state).toUpper() == QLatin1String("CONNECTED"))
        return true;
    if (const Json* status = object->if_contains("status"); status && !status->is_null()) {
        const QString text = platform::json::anyAsText(*status).toUpper();
        return text == QLatin1String("CONNECTED") || text == QLatin1String("1");
    }
    return false;
}

bool directSendSaysConnected(int httpStatus, const Json& answer) {
    if (httpStatus != 200)
        return false;
    const auto* object = objectOf(answer);
    if (!object)
        return false;
    if (isTrue(object->if_contains("ready")))
        return true;
    // Stricter than the chat list check: only a string spelled exactly CONNECTED counts here.
    if (const Json* state = object->if_contains("connection_status");
        state && state->is_string() && state->get_string() == "CONNECTED")
        return true;
    const Json* status = object->if_contains("status");
    // A good status alone is not enough. {"status":1} gives false, while the same with the message
    // "Ready" gives true.
    if (!status || !(isOne(*status) || isTrue(status)))
        return false;
    QString message;
    if (const Json* text = object->if_contains("message"); text && !text->is_null())
        message = platform::json::anyAsText(*text).toLower();
    return message.contains(QLatin1String("connected")) || message.contains(QLatin1String("ready"));
}

// Keeps only the digits 0 to 9 and puts 91 before exactly ten of them: "12345-67890" becomes
// 911234567890. Any other length stays without a prefix.
QString normalizePairingPhone(const QString& phone) {
    QString digits;
    for (const QChar c : phone)
        if (c >= u'0' && c <= u'9')
            digits.append(c);
    if (digits.size() == 10)
        digits.prepend(QStringLiteral("91"));
    return digits;
}

// Drops only spaces and the listed signs. Other characters, letters included, stay and count
// towards the ten that bring the prefix.
QString normalizeDirectSendPhone(const QString& phone) {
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

WhatsAppGatewayEvents::WhatsAppGatewayEvents(QObject* parent)
    : QObject(parent) {}

WhatsAppGatewayEvents& WhatsAppGatewayEvents::instance() {
    static QPointer<WhatsAppGatewayEvents> events;
    // The application object owns the instance and deletes it at its own end. The QPointer then
    // reads null, so a later call makes a new one instead of using a dead pointer.
    if (!events)
        events = new WhatsAppGatewayEvents(QCoreApplication::instance());
    return *events;
}

} // namespace corvane
