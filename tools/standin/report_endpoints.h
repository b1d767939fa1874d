// The staff reports of a business, built on its job cards:
//
// - "garage_shop_employee_delivery_report": the delivered job cards (as the job card list
//   answers them), 10 a page ("page"), narrowed by "employee_id" (one id or ids joined by ","; a
//   card counts when one of its assigned employees has such an id), "search" (vehicle number,
//   customer name or phone, job card number) and "start_date" / "end_date" (the card's
//   creation day). Each row carries "total_commission", its assigned employees' commission (of
//   the chosen employees when narrowed). The answer's "total_delever_count",
//   "total_earning" (bill amounts) and "total_commission" cover every matching card.
// - "receive_payment_report": one row per job card that received money (advance and received
//   payments, not discounts), narrowed the same way, 10 a page: vehicle, invoice (the job card
//   number), customer, "total_receved_amount" and its "payments"; "total_amount" is the money
//   received on every matching card.
#pragma once

#include "platform/json/json.h"

#include <QList>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class ReportEndpoints final {
public:
    explicit ReportEndpoints(StandinServer& server)
        : m_server(server) {}

    // After the job card list it reads.
    void addTo(EndpointTable& table);

private:
    // Every job card of the signed-in business matching the call's search and dates (and
    // `status` when not empty) and its employee filter, newest first.
    [[nodiscard]] QList<platform::json::JsonObject> matchingCards(EndpointCall& call,
                                                                  const QString& status);
    [[nodiscard]] platform::json::JsonObject deliveryReport(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject paymentReport(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
