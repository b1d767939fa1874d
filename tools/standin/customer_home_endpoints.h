// What the customer home's work tabs ask of the service: the job cards that businesses opened
// for the signed-in customer ("customer_jobsheet_dashboard_list": every business whose customer
// row carries the customer's country code and mobile number, newest first, with search, dates
// and pages), the same job cards that carry a service reminder ("customer_reminder_jobsheet_list",
// with `reminder_status`, `days_until_reminder` and `next_reminder_km`), and the customer's update
// of a shop job card's complaints ("customer_shop_jobcard_update", only on the customer's own job
// cards).
#pragma once

#include "platform/json/json.h"

#include <QVariantMap>

namespace standin {

class EndpointTable;
class JobCardEndpoints;
class StandinServer;
struct EndpointCall;

class CustomerHomeEndpoints final {
public:
    static constexpr int kPageSize = 10;

    CustomerHomeEndpoints(StandinServer& server, JobCardEndpoints& jobCards)
        : m_server(server)
        , m_jobCards(jobCards) {}

    void addTo(EndpointTable& table);

    // The business of `ownerId` as a customer's job card rows carry it ("profile_info"): its
    // name, phone, category and the owner as its one partner.
    [[nodiscard]] static platform::json::JsonObject profileInfo(StandinServer& server,
                                                                qint64 ownerId);

private:
    // `reminders`: only the job cards with a reminder month or kilometres, with the reminder's
    // values.
    platform::json::JsonObject jobCards(EndpointCall& call, bool reminders);
    void addReminderValues(platform::json::JsonObject& card, const QVariantMap& row);
    platform::json::JsonObject updateComplaints(EndpointCall& call);
    // The job card with the business and vehicle the customer's list shows.
    [[nodiscard]] platform::json::JsonObject customerJobCard(const QVariantMap& row);

    StandinServer& m_server;
    JobCardEndpoints& m_jobCards;
};

} // namespace standin
