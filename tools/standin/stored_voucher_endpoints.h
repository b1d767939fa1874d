// The vouchers of every kind but the journal, kept in one table with a kind column and their
// lines in another, all money in paise: "sale_add"/"sale_update" and the like for sales,
// purchases, orders, notes, GST expenses, expenses, cash and bank. A body without its party
// (or, for cash and bank, its accounts) and a number that a voucher of the same kind already
// has are refused with status 0 and a message. The list endpoints ("sale_list", ...) answer
// pages of 10 with the search, the dates, "total_page" and the totals of the whole filtered
// list summed in paise, or one voucher for {"id"}; "account_entry_delete" removes one voucher.
// A credit or debit note saved as a return ("is_return_flow" 1 with "source_entry_id") takes
// its lines back from the sale or purchase returned: a quantity above what is still open on
// the bill's line (matched by item id, else by name) is refused with status 0, and the bill's
// lines then list "already_returned_quantity". A listed voucher carries its party's record
// ("party_detail": id, name and company name) beside the party's name.
#pragma once

#include "platform/json/json.h"

#include <QList>
#include <QString>
#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class StoredVoucherEndpoints final {
public:
    explicit StoredVoucherEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);
    // Seeds `count` sales invoices, purchases and cash entries of the first garage, so that long
    // lists can be tried: sales to its first customer, purchases from `suppliers` in turn (the
    // customer when there are none), cash received from the customer and paid to the suppliers.
    void seed(int count, const QList<qint64>& suppliers);

    // The kinds of voucher kept here, by the stem of their endpoints ("sale", "cash", ...).
    struct Kind {
        const char* stem;
        const char* label;
        const char* idKey;
        const char* numberKey;
        const char* dateKey;
    };

private:
    struct ReturnedLine {
        qint64 sourceLineId;
        qint64 quantityMilli;
    };
    void ensureTables();
    // The bill's lines a return note takes back, checked against what is still open on them;
    // empty for any other save.
    QList<ReturnedLine> checkReturn(EndpointCall& call, const Kind& kind);
    platform::json::JsonObject save(EndpointCall& call, const Kind& kind, bool update);
    platform::json::JsonObject list(EndpointCall& call, const Kind& kind);
    platform::json::JsonObject remove(EndpointCall& call);
    platform::json::JsonObject voucherOf(const QVariantMap& row);

    StandinServer& m_server;
};

} // namespace standin
