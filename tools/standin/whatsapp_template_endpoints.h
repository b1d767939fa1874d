// The business's WhatsApp message templates ("whatsapp_template_*"), the option lists of the
// template form ("wp_*_list") and the template send ("user_whatsapp_template_send_msg"). A
// new business starts with none; a demo business (StandinServer::isDemoBusiness) with an
// approved, a pending and a rejected template. A created or updated
// template waits for review ("PENDING") until a sync approves it. A send writes one message
// log row per customer. The template list's summary counts the whole log, the campaigns'
// messages with the rest (a demo business's campaigns are seeded before it counts).
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QVariantMap>

#include <optional>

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

    // What one delivered, read, sent or pending message costs, in paise; a failed one costs
    // nothing.
    static constexpr qint64 kChargePaise = 35;

    // One message of the log: the templates' sends and the campaigns write them.
    struct LogRow {
        QString number;
        QString customerName;
        QString type;
        QString status;
        QString templateName;
        QString templateCategory;
        QString message;
        // The campaign that sent it; none for a template sent on its own.
        std::optional<qint64> campaignId{};
        // When it was sent ("yyyy-MM-dd HH:mm:ss"); empty: now.
        QString createdAt{};
    };
    // Which of the owner's logged messages a summary counts: those of one template (by name),
    // of one campaign, of every campaign or of none (the templates' own sends), sent on the
    // days from `firstDay` to `lastDay` ("yyyy-MM-dd", both included; empty: no bound).
    // Nothing set: every message.
    struct LogScope {
        QString templateName{};
        std::optional<qint64> campaignId{};
        bool campaignsOnly = false;
        bool outsideCampaigns = false;
        QString firstDay{};
        QString lastDay{};
    };
    // Makes the message log; a log an older stand-in wrote gets the columns added since.
    static void ensureLogTable(StandinStore& store);
    static void recordMessage(StandinServer& server, qint64 ownerId, const LogRow& row);
    // The delivery totals of the owner's logged messages in `scope`, each state with its charge,
    // as the list answers and the report carry them ("Total", "total_charge").
    [[nodiscard]] static platform::json::JsonObject summaryOf(StandinStore& store, qint64 ownerId,
                                                              const LogScope& scope);
    // The totals of every message of the owner.
    [[nodiscard]] static platform::json::JsonObject summaryOf(StandinStore& store, qint64 ownerId);

    // Creates the tables and seeds the owner's templates once.
    void ensureTables(qint64 ownerId);
    // A stored template of the owner: its record with "template_status"; none when unknown.
    [[nodiscard]] std::optional<platform::json::JsonObject> storedTemplate(qint64 ownerId,
                                                                           qint64 id);
    // The template's body with each {{n}} filled from its samples, {{1}} with `name`.
    // The log row of a send of `record` to a customer (a row of the customers table).
    [[nodiscard]] static LogRow logRowFor(const QVariantMap& customer,
                                          const platform::json::JsonObject& record);
    [[nodiscard]] static QString filledBody(const platform::json::JsonObject& record,
                                            const QString& name);

private:
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject save(EndpointCall& call, bool update);
    platform::json::JsonObject remove(EndpointCall& call);
    platform::json::JsonObject sync(EndpointCall& call);
    platform::json::JsonObject send(EndpointCall& call);
    platform::json::JsonObject messageLogs(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
