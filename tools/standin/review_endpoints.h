// The reviews customers wrote about a business, and the business's replies: a user reviews a
// garage or shop once (never the own business) and changes the text and stars of that review; a
// business lists the reviews of its business and adds, changes and deletes its own replies; a
// customer lists their own reviews and deletes them.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class ReviewEndpoints final {
public:
    explicit ReviewEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    [[nodiscard]] bool isCustomer(qint64 userId);
    // The "rating" field: a number from 1 to 5, as sent.
    [[nodiscard]] static double ratingOf(EndpointCall& call);
    platform::json::JsonObject addReview(EndpointCall& call);
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject addReply(EndpointCall& call);
    platform::json::JsonObject updateReply(EndpointCall& call);
    platform::json::JsonObject remove(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
