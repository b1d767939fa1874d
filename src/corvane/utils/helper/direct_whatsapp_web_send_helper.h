// One direct send of a WhatsApp message from the business's linked account through the
// WhatsApp Web gateway, without opening any messaging app. It answers true only when the
// gateway accepted the message (gatewaySendAccepted); on false the caller opens the messaging
// app itself. A short
// memory of the profiles found connected (per profile id, reused while at most 4 whole
// minutes old on the app's Clock) spares a status request for each send of a run.
#pragma once

#include <QObject>
#include <QString>

#include <qcoro/qcorotask.h>

namespace corvane {

class DirectWhatsappWebSendHelper final : public QObject {
    Q_OBJECT
public:
    // Never throws; false for an empty profile id or no gateway (no request), a profile not
    // connected, a send the gateway did not accept (gatewaySendAccepted), or any failure.
    static QCoro::Task<bool> sendViaWhatsappWeb(QString message, QString profileId, QString phone);
    // Whether the gateway reports the profile connected (or did within the memory window).
    static QCoro::Task<bool> isProfileConnected(QString profileId);
    // The direct-send phone rule: white space, "+", "-", "(", ")", "[" and "]" removed;
    // exactly 10 characters left get "91" in front.
    [[nodiscard]] static QString _normalizePhone(const QString& phone);

    // The gateway base URL with exactly one "/" at its end (WhatsAppChatConstants).
    [[nodiscard]] static QString gatewayBase();
    // Forgets every remembered connection (tests, sign-out).
    static void forgetConnections();

    // The notifier of sent messages: the gateway chat list and conversation reload on it.
    [[nodiscard]] static DirectWhatsappWebSendHelper& events();

signals:
    // A message went out through the gateway: open gateway chat lists and conversations
    // reload from their first page.
    void messageSent();

private:
    explicit DirectWhatsappWebSendHelper(QObject* parent = nullptr);
};

} // namespace corvane
