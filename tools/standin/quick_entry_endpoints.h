// The one-line cash book: quick payments and receipts against a cash or bank account of the
// business, each naming a party, an amount (kept in paise), an optional remark and a date.
//
// - "quick_entry_list": newest first, pages of 10 with "total_page", filtered by "search" (the
//   remark, the voucher number or the party's name), "start_date"/"end_date" (inclusive) and
//   "cash_bank_account_id". Each entry carries its line in "items_list" (party, amount, remark,
//   date) and its account in "cash_bank_account_detail", as the service writes them.
// - "quick_entry_add" and "quick_entry_update" ("entries": one entry object of texts;
//   "quick_entry_id" for an update): the account must be one of the business's cash or bank
//   accounts, the type "Payment" or "Receipt", the amount above zero and the date a real day.
// - "quick_entry_delete" ({"quick_entry_id"}).
#pragma once

#include "platform/json/json.h"

#include <QVariantMap>

namespace standin {

class EndpointTable;
class StandinServer;
struct EndpointCall;

class QuickEntryEndpoints final {
public:
    static constexpr int kPageSize = 10;

    explicit QuickEntryEndpoints(StandinServer& server)
        : m_server(server) {}

    void addTo(EndpointTable& table);

private:
    void ensureTable();
    platform::json::JsonObject list(EndpointCall& call);
    platform::json::JsonObject save(EndpointCall& call, bool update);
    platform::json::JsonObject remove(EndpointCall& call);
    platform::json::JsonObject entryOf(const QVariantMap& row,
                                       const QHash<qint64, QString>& accountNames);
    // The business's cash and bank accounts by id, as its account list answers them.
    QHash<qint64, QString> cashBankAccounts(qint64 userId);

    StandinServer& m_server;
};

} // namespace standin
