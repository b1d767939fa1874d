// What a job card carries beyond the garage's own items, and the answers built on the job card
// record: the garments of a laundry card, the product and core service of a shop card (kept
// beside the job card row), the worded age, reminder figures, payment dates and employees'
// commissions of every listed card, and the due payment list. It wraps the job card save and
// list endpoints, so it is added to the table right after them.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinStore;
class StandinServer;
struct EndpointCall;

class JobCardFlowEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit JobCardFlowEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Makes the table of the flow fields (a refused request rolls back the one it made).
    static void ensureTables(StandinStore& store);

private:
    // Stores the garments, product and core service sent with a save of job card `id`.
    void writeFlowFields(EndpointCall& call, qint64 id);
    // Completes one record of the job card list in place.
    void completeRecord(EndpointCall& call, platform::json::JsonObject& record);
    platform::json::JsonArray garmentsOf(EndpointCall& call, const QString& stored);
    platform::json::JsonObject duePaymentList(EndpointCall& call);

    StandinServer& m_server;
    EndpointTable* m_table = nullptr;
};

} // namespace standin
