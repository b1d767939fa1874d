// What the customer's booking form asks of the service: the garages and shops it may book with
// ("user_garage_list"), with their category, address, owner, reviews and, when the customer's
// position is sent, the distance to each in kilometres (nearest first); the customer's draft job
// cards (listed, created, updated, with their photos); an appointment with a business against
// one of them; and the customer's own vehicles, found through the customer rows of every
// business whose country code and mobile number are the signed-in user's.
#pragma once

#include "platform/json/json.h"

#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
class StandinStore;
struct EndpointCall;

class CustomerBookingEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit CustomerBookingEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // A business's reviews as its rows in the customer's lists carry them, newest first.
    [[nodiscard]] static platform::json::JsonArray reviewsOf(StandinStore& store,
                                                             qint64 businessId);
    // How many job cards the business has made, as those rows count its repairs.
    [[nodiscard]] static qint64 repairCountOf(StandinStore& store, qint64 businessId);

private:
    platform::json::JsonObject businesses(EndpointCall& call);
    platform::json::JsonObject drafts(EndpointCall& call);
    platform::json::JsonObject saveDraft(EndpointCall& call, bool update);
    // Deletes the customer's own draft with its images; another's is "Draft not found".
    platform::json::JsonObject deleteDraft(EndpointCall& call);
    platform::json::JsonObject bookAppointment(EndpointCall& call);
    platform::json::JsonObject ownVehicles(EndpointCall& call);
    void ensureTables();
    [[nodiscard]] platform::json::JsonObject draftJson(const QVariantMap& row);
    // The caller's own draft `id`; refused when it is another's or missing.
    void requireOwnDraft(qint64 userId, qint64 id);
    void storeImages(EndpointCall& call, qint64 draftId);

    bool m_tablesReady = false;

    StandinServer& m_server;
};

} // namespace standin
