/*
 * Stores the owner's bank accounts in one table and answers requests to list, save and suggest
 * banks. Handlers that need rows reach the table through store(), which creates it when missing.
 * Requests of other list types pass through to the handler that was registered before. Saving
 * checks the whole request before it writes a row, then may move the payment flag, which at most
 * one account of an owner carries.
 */
#include "standin/bank_endpoints.h"

#include "standin/chart.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/models/entity/fetch_branch_name_entity.h"

#include <boost/json.hpp>

namespace standin {

namespace {

using platform::json::JsonArray;
using platform::json::JsonObject;

const QString kBankList = QStringLiteral("bank_list");

const char* const kBanks[] = {"Axis Bank",           "Bank of Baroda",      "Bank of India",
                              "Canara Bank",         "HDFC Bank",           "ICICI Bank",
                              "Indian Bank",         "Kotak Mahindra Bank", "Punjab National Bank",
                              "State Bank of India", "Union Bank of India", "Yes Bank"};

// Turns blank text into SQL NULL. The update relies on this: COALESCE sees the NULL and keeps the
// stored company name.
QVariant orNull(const QString& value) {
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// The stored "upi_id" text: a JSON list of {"upi_id", "is_primary"}, or nothing.
QVariant upiText(const EndpointCall& call) {
    // No text gives a null value, and on an update that clears the stored list.
    const QString text = call.fields.text("upi_id");
    if (text.isEmpty())
        return {};
    // Passing an error code keeps the parser from throwing, so malformed JSON ends as a refused
    // request like any other bad field.
    boost::system::error_code error;
    const QByteArray utf8 = text.toUtf8();
    const boost::json::value list =
        boost::json::parse(std::string_view(utf8.constData(), std::size_t(utf8.size())), error);
    if (error || !list.is_array())
        throw RequestRefused(QStringLiteral("\"upi_id\" must be a JSON list"));
    // An empty list passes, and an entry is only asked to have the key. The text is then stored
    // exactly as it was sent.
    for (const boost::json::value& entry : list.get_array())
        if (!entry.is_object() || !entry.get_object().contains("upi_id"))
            throw RequestRefused(QStringLiteral("\"upi_id\" entries need an \"upi_id\""));
    return text;
}

} // namespace

BankEndpoints::BankEndpoints(StandinServer& server)
    : m_server(server) {}

// The table is made on first use: the store opens when the server starts.
StandinStore& BankEndpoints::store() {
    // The statement does nothing once the table exists, so each handler can call this without
    // tracking whether it was made.
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS bank_accounts (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, name TEXT, company_name TEXT, group_name TEXT,"
        " bank_name TEXT, ifsc_code TEXT, branch_name TEXT, bank_account_number TEXT,"
        " bank_holder_name TEXT, upi_id TEXT, use_for_bank INTEGER NOT NULL DEFAULT 0)"));
    return store;
}

void BankEndpoints::addTo(EndpointTable& table) {
    // The earlier handler is copied out before the name is added again, because the lambda
    // outlives this call and must not depend on a pointer into the table.
    const EndpointTable::Endpoint* parties = table.find(QStringLiteral("customer_list"));
    const EndpointTable::Handler otherTypes = parties ? parties->handler : EndpointTable::Handler{};
    table.add(QStringLiteral("customer_list"), [this, otherTypes](EndpointCall& c) {
        // Without an earlier handler every type gets the bank list, as there is nothing else to
        // hand the call to.
        if (c.fields.text("type") == kBankList || !otherTypes)
            return bankList(c);
        return otherTypes(c);
    });
    table.add(QStringLiteral("account_party_add_update"),
              [this](EndpointCall& c) { return saveAccount(c); });
    table.add(QStringLiteral("bank_suggestion"),
              [this](EndpointCall& c) { return bankSuggestions(c); });
}

// Splits each row in two: the names go on the record itself and the bank columns into the nested
// "user_bank_detail". The whole list is one page, hence the fixed page count.
JsonObject BankEndpoints::bankList(EndpointCall& call) {
    StandinStore& store = this->store();
    JsonArray data;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM bank_accounts WHERE owner_id = ? ORDER BY id"),
                    {call.userId()})) {
        JsonObject record;
        record["id"] = row.value(QStringLiteral("id")).toLongLong();
        record["username"] = RowJson::value(row.value(QStringLiteral("name")));
        record["company_name"] = RowJson::value(row.value(QStringLiteral("company_name")));
        record["group_name"] = RowJson::value(row.value(QStringLiteral("group_name")));
        JsonObject detail;
        for (const char* key :
             {"bank_name", "ifsc_code", "branch_name", "bank_account_number", "bank_holder_name"})
            detail[key] = RowJson::value(row.value(QString::fromLatin1(key)));
        detail["upi_id"] = RowJson::value(row.value(QStringLiteral("upi_id")));
        detail["use_for_bank"] = row.value(QStringLiteral("use_for_bank")).toLongLong();
        record["user_bank_detail"] = std::move(detail);
        data.push_back(std::move(record));
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(data);
    raw["total_page"] = 1;
    return shapedAs<corvane::CustomerListEntity>(raw);
}

// A "customer_id" in the request makes this an update, and its absence an insert. Both paths leave
// the row's id in saved, which the payment flag and the answer then use.
JsonObject BankEndpoints::saveAccount(EndpointCall& call) {
    StandinStore& store = this->store();
    const FieldReader& f = call.fields;
    const std::optional<qint64> id = f.integer("customer_id");
    // The update further down selects by id alone, so this count is what keeps one owner from
    // changing another's account.
    if (id && store.number(QStringLiteral("SELECT count(*) FROM bank_accounts WHERE id = ? AND"
                                          " owner_id = ?"),
                           {*id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Unknown account: %1").arg(*id));
    const QString accountNumber = f.text("bank_account_number");
    // An empty number passes this loop and is stored as NULL.
    for (const QChar ch : accountNumber)
        if (!ch.isDigit())
            throw RequestRefused(QStringLiteral("\"bank_account_number\" takes digits only"));
    const QVariant upi = upiText(call);
    // The account chosen for payments: an account saved with its bank details becomes it.
    const bool forPayments = !f.text("bank_name").isEmpty();
    // The order must follow the placeholders of both statements, and the first value fills
    // bank_holder_name. The update appends the id for its WHERE, while the insert puts id, owner
    // and name in front.
    const QVariantList values{orNull(f.text("name")),
                              orNull(f.text("company_name")),
                              orNull(f.text("bank_name")),
                              orNull(f.text("ifsc_code")),
                              orNull(f.text("branch_name")),
                              orNull(accountNumber),
                              upi};
    qint64 saved = 0;
    if (id) {
        // Only the company name survives being left out. The other columns are overwritten, so a
        // caller has to send the full bank details each time.
        QVariantList update = values;
        update << *id;
        store.exec(QStringLiteral("UPDATE bank_accounts SET bank_holder_name = ?,"
                                  " company_name = COALESCE(?, company_name), bank_name = ?,"
                                  " ifsc_code = ?, branch_name = ?, bank_account_number = ?,"
                                  " upi_id = ? WHERE id = ?"),
                   update);
        saved = *id;
    } else {
        // Its id names it apart from the customers' ids in every posting and report.
        saved = m_server.chart().nextBankId();
        QVariantList insert{saved, call.userId(), orNull(f.text("name"))};
        insert << values;
        store.exec(QStringLiteral("INSERT INTO bank_accounts (id, owner_id, name, bank_holder_name,"
                                  " company_name, bank_name, ifsc_code, branch_name,"
                                  " bank_account_number, upi_id, group_name) VALUES"
                                  " (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 'Bank Accounts')"),
                   insert);
    }
    if (forPayments) {
        // The comparison yields 1 or 0, so one statement sets the chosen account and clears the
        // rest. With accounts 3 and 4 and 4 just saved, 3 gets 0 and 4 gets 1. A save without a
        // bank name leaves the flags alone.
        store.exec(QStringLiteral("UPDATE bank_accounts SET use_for_bank = (id = ?)"
                                  " WHERE owner_id = ?"),
                   {saved, call.userId()});
    }
    JsonObject raw = StandinServer::envelope(1, id ? QStringLiteral("Account updated successfully")
                                                   : QStringLiteral("Account added successfully"));
    raw["id"] = saved;
    return raw;
}

// Matches the search text anywhere in a name, ignoring case, and keeps the order of kBanks. An
// empty search returns the full list.
JsonObject BankEndpoints::bankSuggestions(EndpointCall& call) {
    const QString search = call.fields.text("search");
    JsonArray banks;
    for (const char* name : kBanks) {
        const QString text = QString::fromLatin1(name);
        if (search.isEmpty() || text.contains(search, Qt::CaseInsensitive)) {
            JsonObject bank;
            bank["name"] = name;
            banks.push_back(std::move(bank));
        }
    }
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["bank"] = std::move(banks);
    return shapedAs<corvane::FetchBranchNameEntity>(raw);
}

} // namespace standin
