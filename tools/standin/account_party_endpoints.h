// Every account party of a business besides its customers and its own bank accounts: supplier
// and other party accounts, cash and bank ledger accounts and expense accounts, kept in one
// table. "customer_list" answers the account kinds ("account_customer", "party", "cash_bank",
// "cash", "bank", "expenses_account") with them added to what the handlers below already give
// (the customers, the cash and bank accounts); the account list ("account_customer", "party")
// holds every account of any kind beside the customers. "account_party_add_update" stores an
// account of any group; "account_party_delete" removes one. Each business starts with an
// "Office Expenses" account beside the cash account the due payments give it; its bank accounts
// are those it adds under Bank Details (a demo business also has an "HDFC Bank" account here).
#pragma once

#include "standin/endpoint_table.h"

#include "platform/json/json.h"

#include <QString>

namespace standin {

class StandinServer;
class StandinStore;
struct EndpointCall;

class AccountPartyEndpoints final {
public:
    // Ids of the accounts kept here start after this, apart from customers and bank accounts.
    static constexpr qint64 kIdBase = 500000;

    explicit AccountPartyEndpoints(StandinServer& server)
        : m_server(server) {}

    // Adds its endpoints; "customer_list" and "account_party_add_update" must be in the table
    // already (what they answered is still answered through them).
    void addTo(EndpointTable& table);

private:
    platform::json::JsonObject list(EndpointCall& call, const EndpointTable::Handler& earlier);
    platform::json::JsonObject save(EndpointCall& call, const EndpointTable::Handler& earlier);
    platform::json::JsonObject remove(EndpointCall& call);
    // The owner's cash and bank accounts (the cash ledger first) whose name or phone holds
    // `search` (every one for an empty search).
    platform::json::JsonArray cashBankRows(qint64 owner, const QString& search);
    // The owner's starting ledger accounts besides cash and discount (sales, purchase, the GST
    // accounts, capital...) whose name holds `search`: the journal names them.
    platform::json::JsonArray ledgerRows(qint64 owner, const QString& search);
    // The table, made on first use, with the owner's starting accounts.
    StandinStore& store(qint64 owner);
    // The group of `groupId` in the owner's chart; empty when there is none.
    QString groupName(qint64 owner, qint64 groupId);
    // The account rows of `kinds` ("party", "cash", "bank", "expense") matching `search`.
    platform::json::JsonArray rows(qint64 owner, const QStringList& kinds, const QString& search);

    StandinServer& m_server;
};

} // namespace standin
