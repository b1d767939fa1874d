// Linking the business's WhatsApp account to the WhatsApp Web gateway: the connection status,
// the QR image while the gateway waits for a scan, a pairing code for a phone number as the
// other way of linking, the 4 s status poll until the account is linked, and unlinking
// (logout). The connection screen registers it and draws from its observable fields.
#pragma once

#include "corvane/whatsapp_connect/models/whatsapp_web_status_entity.h"
#include "platform/async/timer.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class TextEditingController;

class WhatsappWebConnectController final : public platform::state::Controller {
    Q_OBJECT
public:
    static constexpr qint64 kPollIntervalMs = 4000;
    static constexpr qint64 kStatusAfterLogoutMs = 500;

    explicit WhatsappWebConnectController(QObject* parent = nullptr);
    ~WhatsappWebConnectController() override;

    platform::state::Rx<bool> isLoading{true};
    platform::state::Rx<bool> isLoggingOut{false};
    platform::state::Rx<std::optional<WhatsappWebStatusEntity>> webStatus;
    platform::state::Rx<QString> errorMessage;
    platform::state::Rx<bool> isPairingMode{false};
    platform::state::Rx<bool> isRequestingCode{false};
    platform::state::Rx<QString> pairingCode;
    platform::state::Rx<QString> pairingError;
    // The phone number typed on the pairing card (made in the init hook).
    std::unique_ptr<TextEditingController> phoneNumberController;

    // A full status fetch that reports its errors on the screen.
    QCoro::Task<> fetchStatus();
    // "Refresh QR" and "Try Again": loading again, the poll stopped, then a full fetch.
    QCoro::Task<> refreshQr();
    void togglePairingMode();
    void clearPairingCode();
    // Checks the typed number and asks the gateway for a pairing code. A press while a request
    // runs does nothing.
    QCoro::Task<> requestPairingCode();
    // Unlinks the account; true when the gateway's logout call returned. A press while a
    // logout runs does nothing (false).
    QCoro::Task<bool> logout();

    void startPolling();
    void stopPolling();
    [[nodiscard]] bool isPolling() const { return pollTimer_.isActive(); }
    // Whether a status request (full or a poll tick) awaits its answer.
    [[nodiscard]] bool isFetchingStatus() const { return statusInFlight_ > 0; }

    // One poll tick (tests call it as the timer does).
    QCoro::Task<> _fetchStatusSilently();

    // Error texts.
    static inline const QString kProfileMissing = QStringLiteral("Business profile not found.");
    static inline const QString kFailedToFetch = QStringLiteral("Failed to fetch status");
    static inline const QString kFetchError =
        QStringLiteral("An error occurred while fetching status.");
    static inline const QString kEnterNumber = QStringLiteral("Enter WhatsApp phone number");
    static inline const QString kInvalidNumber = QStringLiteral("Enter valid WhatsApp number");
    static inline const QString kBadCharacters =
        QStringLiteral("Only digits, +, and spaces are allowed");
    static inline const QString kNoPairingCode = QStringLiteral("Unable to generate pairing code");
    static inline const QString kNetworkError =
        QStringLiteral("Network error. Please check your connection and try again.");

protected:
    void onInit() override;
    void onClose() override;

private:
    // A status answer, with the QR image merged in when it was fetched.
    struct StatusRead {
        int httpStatus = 0;
        platform::json::Json answer;
    };
    // GET the status of `uid`; on an HTTP 200 whose "status" is 1 or a text and that says
    // QR_READY, and when `withQr`, also the QR image (its failure logged after `qrLogPrefix`).
    // Throws on a transport failure or an answer that is no JSON.
    QCoro::Task<StatusRead> readStatus(QString uid, bool withQr, QString qrLogPrefix);
    // The pairing-number checks in order; empty when the number passes.
    [[nodiscard]] static QString pairingNumberError(const QString& input);

    platform::async::Timer pollTimer_;
    // Every status request takes the next number; an answer that is not the newest is dropped.
    quint64 statusGeneration_ = 0;
    // Status requests awaiting their answer: a poll tick is skipped while one is out.
    int statusInFlight_ = 0;
};

} // namespace corvane
