// Job cards of a garage or shop: create and update (multipart: fields, JSON item lists,
// payments, photos), the paged list with its status and date filters and the detail by
// "jobsheet_id", status changes and payments. Amounts are kept in paise.
#pragma once

#include "platform/json/json.h"

#include <QString>
#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class JobCardEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit JobCardEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Fills the first garage (made when there is none) with `count` job cards, with the
    // customers, vehicles, items and payments they need.
    void seed(int count);
    // The job card of a stored row as the job card lists answer it.
    [[nodiscard]] platform::json::JsonObject record(const QVariantMap& row);

private:
    platform::json::JsonObject create(EndpointCall& call);
    platform::json::JsonObject update(EndpointCall& call);
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject changeStatus(EndpointCall& call);
    platform::json::JsonObject addPayment(EndpointCall& call);
    platform::json::JsonObject updatePayment(EndpointCall& call);
    platform::json::JsonObject deleteImage(EndpointCall& call);
    // Deletes a card of the business with its payments, images, bill documents and what other
    // screens kept on it; another business's card is "Job card not found".
    platform::json::JsonObject remove(EndpointCall& call);

    // Writes the job card's own fields from the request (both create and update).
    std::optional<qint64> customerTyped(EndpointCall& call);
    void writeFields(EndpointCall& call, qint64 jobCardId);
    void storeImages(EndpointCall& call, qint64 jobCardId);
    // The job card row of the signed-in business; refuses an unknown id.
    QVariantMap ownJobCard(EndpointCall& call, qint64 id);

    StandinServer& m_server;
};

} // namespace standin
