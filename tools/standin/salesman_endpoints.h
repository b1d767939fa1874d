// The field salesman: the demo salesman account (seeded at every start, found again by its
// number), the garages and shops he works from around one city, and his register counts.
//
// The businesses live in a table of their own (not among the users), so the stand-in's garage
// and shop users are unchanged; "Near me" lists both the salesman's businesses and those users.
// Lists page ten records at a time and search business name, partner name, e-mail and phone.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class SalesmanEndpoints final {
public:
    static constexpr const char* kCountryCode = "+91";
    static constexpr const char* kPhone = "9000000003";
    // A second salesman, "Demo Salesman Two", whose registration stopped at step 3 and who has
    // no businesses: his shell keeps the work tabs behind the profile-completion dialog.
    static constexpr const char* kSecondPhone = "9000000006";

    explicit SalesmanEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // A remark of the business's thread for `salesman`, as a visit leaves it.
    static void addVisitRemark(StandinServer& server, qint64 salesman, qint64 businessId,
                               const QString& remark, const QString& status,
                               const QString& followUp, const QString& createdAt);
    // "1 day ago", "3 days ago".
    [[nodiscard]] static QString daysAgoText(qint64 days);
    // Makes the demo salesman and his businesses when they are not there yet, and names the
    // sign-in number on the console. Runs inside the store's transaction.
    void seed();
    // The registration step of a salesman account; nothing for any other user.
    [[nodiscard]] std::optional<qint64> registrationStepOf(qint64 userId);

private:
    void ensureTables();
    void seedSecondSalesman();
    void completeSeededRecords(qint64 salesman);
    // The record's last follow-up read from the newest remark of its thread, when it has one.
    void withNewestRemark(platform::json::JsonObject& record, qint64 salesman);
    platform::json::JsonObject addList(EndpointCall& call);
    platform::json::JsonObject nearbyList(EndpointCall& call);
    platform::json::JsonObject leadList(EndpointCall& call);
    platform::json::JsonObject followUpList(EndpointCall& call);
    platform::json::JsonObject registerReport(EndpointCall& call);
    platform::json::JsonObject userHistory(EndpointCall& call);
    platform::json::JsonObject listOf(EndpointCall& call, const QString& where);

    StandinServer& m_server;
};

} // namespace standin
