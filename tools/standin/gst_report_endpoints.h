// The GST report of a business ("gst_report"), read from its books: one row per voucher that
// posted GST (sales and job card bills as sales, purchases, GST expenses, credit notes as sales
// returns and debit notes as purchase returns), 10 a page ("page"), newest first, with the sums
// of its GST postings and its party and GSTIN. Narrowed by "type" ("all", "sales", "purchase",
// "expense", "sales_return", "purchase_return"; any other kind has no rows), "search" (party,
// number or GSTIN) and "start_date" / "end_date" (the voucher's day). The six totals, the net
// GST payable (output tax less input tax) and the tax by kind cover every matching row. Money is
// kept in paise and answered in rupees.
#pragma once

#include "platform/json/json.h"

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class GstReportEndpoints final {
public:
    explicit GstReportEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    [[nodiscard]] platform::json::JsonObject gstReport(EndpointCall& call);

    StandinServer& m_server;
};

} // namespace standin
