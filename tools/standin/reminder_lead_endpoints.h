// The work lists of the business homes' "Reminder" and "Inquiry" tabs:
//
// - "garage_shop_jobcard_reminder_list": the job cards with a service reminder (a reminder
//   month or KM set), each the job card list's record with `reminder_status` (default
//   "Pending"), `days_until_reminder` (the created date plus the reminder months, from today)
//   and `next_reminder_km` (the meter reading plus the reminder KM); filtered by `search`,
//   `reminder_status`, `reminder_pre_post` ("pre": due today or later, "post": overdue),
//   `service_name` ("Service", "Insurance", "PUC": the reminder itself, or the vehicle's
//   insurance or PUC expiry date) and `start_date`/`end_date` (created date), 10 a page.
// - "garage_shop_jobcard_reminder_status_update": `jobsheet_id`, `reminder_status`.
// - "lead_list": the leads, newest first, by `status`, `search` and created date, with
//   `totalPage` (for a customer session the leads of the customer rows with the user's number);
//   "lead_status_update": `lead_id`, `status`.
// - "customer_add_update" with an `inquiry` also records a lead for the saved customer, with
//   its `customer_status` (else "New Lead") and `follow_up`.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
class StandinStore;
struct EndpointCall;

class ReminderLeadEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit ReminderLeadEndpoints(StandinServer& server)
        : m_server(server) {}

    // After the job card and party endpoints, whose list and customer save it builds on.
    void addTo(EndpointTable& table);

private:
    StandinStore& store();
    platform::json::JsonObject reminderList(EndpointCall& call);
    platform::json::JsonObject reminderStatus(EndpointCall& call);
    platform::json::JsonObject leadList(EndpointCall& call);
    platform::json::JsonObject leadStatus(EndpointCall& call);
    void recordLead(EndpointCall& call, const platform::json::JsonObject& saved);

    StandinServer& m_server;
    const EndpointTable* m_table = nullptr;
};

} // namespace standin
