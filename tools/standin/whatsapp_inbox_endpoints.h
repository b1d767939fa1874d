// The chat inbox of the service's own WhatsApp API: the customers who wrote to the business
// ("whatsapp_chat_contact_list": paged by 20, newest message first, searched by name or
// number), one customer's conversation ("whatsapp_chat_contact_messages_list") and the
// business's reply to it ("whatsapp_chat_contact_messages_send": a text as JSON, or a file as
// multipart under "media_file" with "media_type" and an optional "caption"; the file is kept in
// the files folder beside the database). A new business's inbox starts empty; a demo
// business's holds a few seeded customers, each with a short conversation holding a text, a
// template message, an image and a document.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class WhatsAppInboxEndpoints final {
public:
    static constexpr int kPageSize = 20;

    explicit WhatsAppInboxEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureSeeded(qint64 ownerId);
    platform::json::JsonObject contactList(EndpointCall& call);
    platform::json::JsonObject messageList(EndpointCall& call);
    platform::json::JsonObject send(EndpointCall& call);
    qint64 addMessage(qint64 ownerId, const QString& contactUid, bool incoming, const QString& text,
                      const QString& templateHtml, const QString& media, const QString& status,
                      const QString& at);

    StandinServer& m_server;
};

} // namespace standin
