// The stand-in's WhatsApp Web gateway, under "/api/whatsapp/": the link of each business's
// account (known by its gateway user id "profile_<business id>", since no token travels to the
// gateway over plain http), kept in SQLite. A link waits with a QR image (QR_READY) and turns
// CONNECTED a few seconds after the QR was fetched or a pairing code was given (the code is
// printed on the console); then a demo business's account has seeded chats and messages (a new
// business's has none), and sends are stored as outgoing messages. The wait runs on the app's
// Clock, so tests move it with a FakeClock.
#pragma once

#include <QHash>
#include <QString>

class QHttpServerRequest;
class QHttpServerResponder;

namespace standin {

class StandinServer;

class GatewayEndpoints final {
public:
    static constexpr qint64 kLinkAfterMs = 3000;

    explicit GatewayEndpoints(StandinServer& server)
        : m_server(server) {}

    [[nodiscard]] static bool isGatewayPath(const QString& path);
    void serve(const QHttpServerRequest& request, QHttpServerResponder& responder);

    // The state of a user id's link ("QR_READY" when none was asked for yet).
    [[nodiscard]] QString linkState(const QString& userId);
    // The messages of a chat, oldest first, as "<me|them>: text" (tests).
    [[nodiscard]] QStringList messageLines(const QString& userId, const QString& chatId);

private:
    void ensureTables();
    void ensureLink(const QString& userId);
    void advanceLink(const QString& userId);
    void seedChats(const QString& userId);

    StandinServer& m_server;
    bool m_tablesReady = false;
    // When a waiting link turns CONNECTED, on the Clock's milliseconds.
    QHash<QString, qint64> m_linkDue;
};

} // namespace standin
