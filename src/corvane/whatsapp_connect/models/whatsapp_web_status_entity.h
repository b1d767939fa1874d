// One status answer of the WhatsApp Web gateway: how far the business's account is linked,
// and the QR image to scan while the gateway waits for it.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace corvane {

struct WhatsappWebStatusEntity final {
    static inline const QString kConnected = QStringLiteral("CONNECTED");
    static inline const QString kQrReady = QStringLiteral("QR_READY");
    static inline const QString kInitializing = QStringLiteral("INITIALIZING");
    static inline const QString kDisconnected = QStringLiteral("DISCONNECTED");
    static inline const QString kError = QStringLiteral("ERROR");

    // The answer's "status" when it is an integer, else 1; 0 in the record made at logout.
    int status = 1;
    QString connectionStatus;
    bool ready = false;
    // Base64 of the QR image, possibly behind a "data:image/...;base64," prefix.
    std::optional<QString> qrCode;
    std::optional<QString> message;

    // Reads a status answer. A value of another kind where one is read ("connection_status",
    // "qr_code", "qrCode" or "message" not a text, "ready" not a flag) throws
    // platform::json::ModelTypeError; so does an answer that is no object.
    [[nodiscard]] static WhatsappWebStatusEntity fromJson(const platform::json::Json& answer);
    // The local record of an unlinked account (made at logout).
    [[nodiscard]] static WhatsappWebStatusEntity disconnected();

    [[nodiscard]] bool isConnected() const { return connectionStatus == kConnected; }
    [[nodiscard]] bool isQrReady() const { return connectionStatus == kQrReady; }
    [[nodiscard]] bool isInitializing() const { return connectionStatus == kInitializing; }
    [[nodiscard]] bool isError() const { return connectionStatus == kError; }
    // Whether a QR text is there to show.
    [[nodiscard]] bool hasQr() const { return qrCode && !qrCode->isEmpty(); }

    // The same record carrying another QR text.
    [[nodiscard]] WhatsappWebStatusEntity withQrCode(std::optional<QString> qr) const;

    bool operator==(const WhatsappWebStatusEntity&) const = default;
};

// Whether an answer's "status" is one the connection screen reads: the number 1 or a text.
[[nodiscard]] bool statusIsOneOrText(const platform::json::Json& answer);
// Whether the answer says QR_READY, in "status" or in "connection_status".
[[nodiscard]] bool answerSaysQrReady(const platform::json::Json& answer);
// The connection screen's test (HTTP 200): "status" is 1 or a text and the record read from
// the answer is CONNECTED. An answer that cannot be read is not connected.
[[nodiscard]] bool connectControllerSaysConnected(int httpStatus,
                                                  const platform::json::Json& answer);

} // namespace corvane
