// The business's WhatsApp message templates ("whatsapp_template_*"), the option lists of the
// template form ("wp_*_list") and the template send ("user_whatsapp_template_send_msg"). Each
// owner starts with an approved, a pending and a rejected template; a created or updated
// template waits for review ("PENDING") until a sync approves it. A send writes one message
// log row per customer, which the template list's summary counts.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
class StandinStore;
struct EndpointCall;

class WhatsAppTemplateEndpoints final {
public:
    explicit WhatsAppTemplateEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

    // One message of the log: the templates' sends and the campaigns write them.
    struct LogRow {
        QString number;
        QString customerName;
        QString type;
        QString status;
        QString templateName;
        QString templateCategory;
        QString message;
    };
    static void ensureLogTable(StandinStore& store);
    static void recordMessage(StandinStore& store, qint64 ownerId, const LogRow& row);
    // The delivery totals of the owner's message log, as the list answers carry them.
    [[nodiscard]] static platform::json::JsonObject summaryOf(StandinStore& store, qint64 ownerId);

private:
    void ensureTables(qint64 ownerId);
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject save(EndpointCall& call, bool update);
    platform::json::JsonObject remove(EndpointCall& call);
    platform::json::JsonObject sync(EndpointCall& call);
    platform::json::JsonObject send(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
