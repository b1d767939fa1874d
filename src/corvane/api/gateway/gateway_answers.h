// Reading the WhatsApp Web gateway's answers: the tolerant decoding, when a send counts as
// accepted, the two judges of "connected" read from a raw status answer, and the two phone
// rules of the numbers sent to it. Pure functions; the connection screen's own judge, which
// reads the parsed status record, stands beside that record (WhatsappWebStatusEntity).
#pragma once

#include "platform/json/json.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace corvane {

struct ApiResponse;

// The answer's bytes as UTF-8 (malformed sequences replaced), then as JSON. Throws
// platform::json::JsonParseError when the text is no JSON.
[[nodiscard]] platform::json::Json decodeGatewayJson(const QByteArray& bytes);

// The same for a list answer read once and dropped: the tree is held with all its memory by
// the pointer (platform::json::parseAnswer), so that it goes at once instead of node by node.
[[nodiscard]] std::shared_ptr<const platform::json::Json>
decodeGatewayAnswer(const QByteArray& bytes);
// A list answer's tree as it came in: the tree the request path already read from the answer's
// bytes as they are (UTF-8, no byte-order mark: ApiHelper::readBody), else decodeGatewayAnswer
// of the bytes. Reading the bytes again parsed every list answer twice.
[[nodiscard]] std::shared_ptr<const platform::json::Json>
gatewayAnswerOf(const ApiResponse& response);

// The bytes parsed as they are when they are valid UTF-8 and valid JSON; nullopt otherwise
// (the caller then takes its own tolerant route). Readers that first turn an answer into text
// and back (replacing malformed sequences, trimming) get the same tree this way for the usual
// answer, without the two conversions.
[[nodiscard]] std::optional<platform::json::Json> tryParseValidUtf8(const QByteArray& bytes);

// A send went out: HTTP 200 or 201, and "success" true or "status" 1.
[[nodiscard]] bool gatewaySendAccepted(int httpStatus, const platform::json::Json& answer);

// The gateway chat list's test (HTTP 200): "ready" true, or "connection_status" in upper case
// "CONNECTED", or "status" as text in upper case "CONNECTED" or "1".
[[nodiscard]] bool chatListSaysConnected(int httpStatus, const platform::json::Json& answer);
// The direct send's test (HTTP 200): "ready" true, or "connection_status" exactly
// "CONNECTED", or "status" 1 or true with a "message" that holds "connected" or "ready" in
// any letter case.
[[nodiscard]] bool directSendSaysConnected(int httpStatus, const platform::json::Json& answer);

// The pairing-code phone: its digits alone; exactly 10 digits get "91" in front.
[[nodiscard]] QString normalizePairingPhone(const QString& phone);
// The direct-send phone: white space, "+", "-", "(", ")", "[" and "]" removed (nothing else);
// exactly 10 characters left get "91" in front.
[[nodiscard]] QString normalizeDirectSendPhone(const QString& phone);

// What happened to the business's link with the gateway, for the screens that show its chats:
// they listen while they live, so a reload reaches only what is open and creates nothing.
class WhatsAppGatewayEvents final : public QObject {
    Q_OBJECT
public:
    [[nodiscard]] static WhatsAppGatewayEvents& instance();

signals:
    // A status poll found the account linked: open chat lists and the inbox reload.
    void accountLinked();
    // The owner unlinked the account: open chat lists show "not connected" and drop their chats.
    void accountLoggedOut();

private:
    explicit WhatsAppGatewayEvents(QObject* parent = nullptr);
};

} // namespace corvane
