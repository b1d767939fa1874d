// The commission report ("garage_shop_employee_commission_report"), built on the business's
// job cards as the job card list answers them, with the commissions stored on their services
// and products: every matching card (newest first, 10 a page, "page") with "total_commission",
// the commission its chosen employee (or every employee) earns on its items; the answer's
// "total_jobsheet", "total_amount" (bill amounts) and "total_commission" over every matching
// card, and "employeeWiseCount": per employee with a card or a commission in the period, the
// cards, their bill amounts and the employee's commission, all in exact paise. Narrowed by
// "start_date" / "end_date" (the card's creation day), "search" (as the job card list searches)
// and "employee_id" (an employee's id; a signed-in employee's user id is taken as that
// employee): a card counts when the employee is assigned to it or earns a commission on it.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CommissionReportEndpoints final {
public:
    explicit CommissionReportEndpoints(StandinServer& server)
        : m_server(server) {}

    // After the job card list it reads.
    void addTo(EndpointTable& table);

private:
    [[nodiscard]] platform::json::JsonObject report(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
