// The owner's employee report ("employee_report"): one row per employee of the business with
// attendance days (the attendance report's present, half and absent days; a day still to come
// counts neither way), jobs (the job cards the employee is assigned
// to: total, completed as "Ready" or "Delivered", pending the rest, cancelled ones left out),
// deliveries, collection (the money received on those cards) and commission (the employee's
// item commissions on them), the last activity (the newest such card's day), and a summary
// over every matching employee. 10 rows a page ("page"), narrowed by "start_date" / "end_date"
// (the cards' creation day and the attendance days), "search" (name, phone or job title),
// "employee_id" (a row's id: the employee's user id; an employee without an account has
// none) and "type" (one of "attendance", "work", "payment", "commission", "delivery"; every
// type answers the same rows).
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class EmployeeReportEndpoints final {
public:
    explicit EmployeeReportEndpoints(StandinServer& server)
        : m_server(server) {}

    // After the job card list it reads.
    void addTo(EndpointTable& table);

private:
    [[nodiscard]] platform::json::JsonObject report(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
