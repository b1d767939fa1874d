// The commissions of a business's employees:
//
// - "garage_shop_employee_commission_list": the business's employees, 10 a page ("page"),
//   searched by name ("search"), each with its service and spare-part commissions (catalogue
//   name and price, the amount, a part's quantity); with "employee_id" only that employee.
// - "garage_shop_employee_commission_add_update": replaces one employee's commissions with the
//   JSON texts "service_id" and "product_id" (arrays of {"service_id", "commission"} and
//   {"product_id", "commission", "quantity"}); an absent text clears that kind.
// - "general_commission_list" / "general_commission_add_update": the one table that holds for
//   every employee, read and replaced the same way (a part's quantity sent as a text).
//
// Amounts are kept in paise. An unknown employee, service or spare part, a negative amount or
// a text that is no JSON array is refused with `status` 0 and changes nothing.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class CommissionEndpoints final {
public:
    explicit CommissionEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureTables();
    [[nodiscard]] platform::json::JsonObject employeeList(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject employeeSave(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject generalList(EndpointCall& call);
    [[nodiscard]] platform::json::JsonObject generalSave(EndpointCall& call);
    // Replaces the rows of `employeeId` (0: the general table) with what the call sends.
    void replaceCommissions(EndpointCall& call, qint64 employeeId);
    [[nodiscard]] platform::json::JsonObject employeeRow(qint64 ownerId,
                                                         const QVariantMap& employee);

    StandinServer& m_server;
};

} // namespace standin
