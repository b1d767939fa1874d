/*
 * Keeps a business's party, cash, bank and expense accounts in a SQLite table and blends them into
 * the app's customer list. addTo takes over the names customer_list and account_party_add_update
 * but holds on to the handlers found there, so that list can add to the earlier answer and save
 * can pass a call on. Ids leave this code raised by kIdBase, and save and remove use that offset
 * to tell these accounts from others. The table is reached through store, which makes it and gives
 * a business its first accounts once. Other endpoints are called through callAs, among them
 * customer_list itself.
 */
#include "standin/account_party_endpoints.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/field_reader.h"
#include "standin/model_shape.h"
#include "standin/request_refused.h"
#include "standin/row_json.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/customer_list_entity.h"

#include "platform/json/text_forms.h"

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// These words are stored in the `kind` column, and the starting accounts in store() spell them out
// in their SQL, so a changed word must change there and in the rows already kept.
const QString kParty = QStringLiteral("party");
const QString kCash = QStringLiteral("cash");
const QString kBank = QStringLiteral("bank");
const QString kExpense = QStringLiteral("expense");

// The text fields an account keeps as sent, by the key the app sends and reads back.
const char* const kTexts[] = {"company_name",
                              "mobile_number",
                              "country_code",
                              "email",
                              "address",
                              "location",
                              "city",
                              "state",
                              "country",
                              "pin_code",
                              "gst_number",
                              "pan_number",
                              "aadhar_number",
                              "opening_balance",
                              "ac_entry_type",
                              "credit_limit",
                              "credit_days",
                              "tds",
                              "tax_type",
                              "bank_name",
                              "ifsc_code",
                              "branch_name",
                              "bank_account_number"};

// An empty text is stored as NULL, so emptying a field in an edit clears its column.
QVariant orNull(const QString& value) {
    return value.isEmpty() ? QVariant() : QVariant(value);
}

// Where an account of a group is listed: its kind by the group's name.
QString kindOfGroup(const QString& group) {
    // The order of the tests decides when a name holds more than one word: "Cash at Bank" is a
    // bank account, not a cash one. "Expenses (Indirect)" gives expense, and a name with none of
    // the words, the empty one included, gives party.
    const QString lower = group.toLower();
    if (lower.contains(QLatin1String("bank")))
        return kBank;
    if (lower.contains(QLatin1String("cash")))
        return kCash;
    if (lower.contains(QLatin1String("expense")))
        return kExpense;
    return kParty;
}

// The request's list kind as the kinds kept here; none for a list this table has no part in.
QStringList kindsOf(const QString& type) {
    // The account list is every account of the business: the journal and the account master
    // offer ledger accounts beside the parties (the cash and bank ones are added from the cash
    // and bank list, which also holds the cash ledger).
    if (type == QLatin1String("account_customer") || type == QLatin1String("party"))
        return {kParty, kExpense};
    // The two kinds here are also served singly below, and list() builds those single lists by
    // splitting the answer to this type.
    if (type == QLatin1String("cash_bank"))
        return {kCash, kBank};
    if (type == QLatin1String("cash"))
        return {kCash};
    if (type == QLatin1String("bank"))
        return {kBank};
    if (type == QLatin1String("expenses_account"))
        return {kExpense};
    // list() takes the empty result as its sign to return the earlier handler's answer unchanged.
    return {};
}

JsonObject accountJson(const QVariantMap& row) {
    JsonObject raw;
    // The offset is added on the way out, and save and remove take it off again. For a table id of
    // 7 the app sees kIdBase + 7.
    raw["id"] = row.value(QStringLiteral("id")).toLongLong() + AccountPartyEndpoints::kIdBase;
    raw["username"] = RowJson::value(row.value(QStringLiteral("name")));
    raw["company_name"] = RowJson::value(row.value(QStringLiteral("company_name")));
    raw["phoneno"] = RowJson::value(row.value(QStringLiteral("mobile_number")));
    raw["countryCode"] = RowJson::value(row.value(QStringLiteral("country_code")));
    raw["group_name"] = RowJson::value(row.value(QStringLiteral("group_name")));
    // The two ids are left out when NULL, because toLongLong would turn a NULL into 0, which would
    // read as an id.
    if (!row.value(QStringLiteral("group_id")).isNull())
        raw["group_name_id"] = row.value(QStringLiteral("group_id")).toLongLong();
    if (!row.value(QStringLiteral("registration_type_id")).isNull())
        raw["registration_type_id"] =
            row.value(QStringLiteral("registration_type_id")).toLongLong();
    for (const char* key : {"email", "address", "location", "city", "state", "country", "pin_code",
                            "gst_number", "pan_number", "opening_balance", "ac_entry_type",
                            "credit_limit", "credit_days", "tds", "tax_type"})
        raw[key] = RowJson::value(row.value(QString::fromLatin1(key)));
    if (!row.value(QStringLiteral("created_by")).toString().isEmpty())
        raw["account_created_by"] = RowJson::value(row.value(QStringLiteral("created_by")));
    // The bank fields travel as a nested object, and the bank's name alone decides whether it is
    // there; the other three may be null inside it.
    if (!row.value(QStringLiteral("bank_name")).toString().isEmpty()) {
        JsonObject detail;
        for (const char* key : {"bank_name", "ifsc_code", "branch_name", "bank_account_number"})
            detail[key] = RowJson::value(row.value(QString::fromLatin1(key)));
        raw["user_bank_detail"] = std::move(detail);
    }
    return raw;
}

} // namespace

// Must run after the code that registers the two wrapped names: the handlers are looked up here,
// once, and a name not found leaves an empty handler that list and save then do without. Each
// handler is copied into its lambda, so it does not depend on the table's entry once the name is
// added again. The lambdas also hold `this`, which must outlive the table.
void AccountPartyEndpoints::addTo(EndpointTable& table) {
    const EndpointTable::Endpoint* lists = table.find(QStringLiteral("customer_list"));
    const EndpointTable::Handler earlierList = lists ? lists->handler : EndpointTable::Handler{};
    table.add(QStringLiteral("customer_list"),
              [this, earlierList](EndpointCall& c) { return list(c, earlierList); });
    const EndpointTable::Endpoint* saves = table.find(QStringLiteral("account_party_add_update"));
    const EndpointTable::Handler earlierSave = saves ? saves->handler : EndpointTable::Handler{};
    table.add(QStringLiteral("account_party_add_update"),
              [this, earlierSave](EndpointCall& c) { return save(c, earlierSave); });
    table.add(QStringLiteral("account_party_delete"),
              [this](EndpointCall& c) { return remove(c); });
}

StandinStore& AccountPartyEndpoints::store(qint64 owner) {
    StandinStore& store = m_server.store();
    // The columns must cover each key of kTexts, since save builds its SQL from those names.
    // CREATE TABLE IF NOT EXISTS leaves an existing table as it is, so a column added to this text
    // does not reach a database that already has the table.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS account_parties (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, kind TEXT NOT NULL, name TEXT, group_id INTEGER,"
        " group_name TEXT, registration_type_id INTEGER, created_by TEXT, company_name TEXT,"
        " mobile_number TEXT, country_code TEXT, email TEXT, address TEXT, location TEXT,"
        " city TEXT, state TEXT, country TEXT, pin_code TEXT, gst_number TEXT, pan_number TEXT,"
        " aadhar_number TEXT, opening_balance TEXT, ac_entry_type TEXT, credit_limit TEXT,"
        " credit_days TEXT, tds TEXT, tax_type TEXT, bank_name TEXT, ifsc_code TEXT,"
        " branch_name TEXT, bank_account_number TEXT)"));
    store.exec(QStringLiteral("CREATE TABLE IF NOT EXISTS account_party_owners"
                              " (owner_id INTEGER PRIMARY KEY)"));
    // A row in account_party_owners records that the business has had its starting accounts.
    // Testing for that row, and not for an empty account table, keeps a starting account from
    // coming back after the business deletes it.
    if (store.number(QStringLiteral("SELECT count(*) FROM account_party_owners WHERE"
                                    " owner_id = ?"),
                     {owner}) == 0) {
        store.exec(QStringLiteral("INSERT INTO account_party_owners (owner_id) VALUES (?)"),
                   {owner});
        // The accounts a business starts with (made by the system, not by the business). A
        // bank account is the business's own to add (Bank Details, which the pickers read too);
        // only a demo business has one already.
        if (m_server.isDemoBusiness(owner))
            store.exec(QStringLiteral("INSERT INTO account_parties (owner_id, kind, name,"
                                      " group_id, group_name, created_by, bank_name, ifsc_code,"
                                      " branch_name, bank_account_number) VALUES (?, 'bank',"
                                      " 'HDFC Bank', 4, 'Bank Accounts', 'admin', 'HDFC Bank',"
                                      " 'HDFC0000123', 'Fort, Mumbai', '50100012345678')"),
                       {owner});
        // The group's id and name are written out here and not looked up, so they have to agree
        // with the chart. created_by is set for the starting accounts alone; save never fills it,
        // so only these carry account_created_by in a list.
        store.exec(QStringLiteral("INSERT INTO account_parties (owner_id, kind, name, group_id,"
                                  " group_name, created_by) VALUES (?, 'expense',"
                                  " 'Office Expenses', 9, 'Expenses (Indirect)', 'admin')"),
                   {owner});
    }
    return store;
}

QString AccountPartyEndpoints::groupName(qint64 owner, qint64 groupId) {
    // Asks the group list as this business, so its own groups are found as well as the system
    // ones. The ids are compared as texts, which works whether the answer holds a number or a
    // string. An empty result means no such group, and save turns it into a refusal.
    const JsonObject answer = m_server.callAs(owner, QStringLiteral("group_name_list"), {});
    if (const auto* data = answer.if_contains("data"); data && data->is_array()) {
        for (const auto& entry : data->get_array()) {
            if (!entry.is_object())
                continue;
            const JsonObject& group = entry.get_object();
            const auto* id = group.if_contains("id");
            if (id && platform::json::anyAsText(*id) == QString::number(groupId))
                return platform::json::anyAsText(group.at("name"));
        }
    }
    return {};
}

JsonArray AccountPartyEndpoints::rows(qint64 owner, const QStringList& kinds,
                                      const QString& search) {
    // `this->` is needed because the local variable hides the method of the same name.
    StandinStore& store = this->store(owner);
    QStringList marks;
    QVariantList values{owner};
    // Adds one placeholder and one value per kind, so the two stay in step: the kinds cash and
    // bank give IN (?,?) with both words bound after the owner.
    for (const QString& kind : kinds) {
        marks << QStringLiteral("?");
        values << kind;
    }
    QString where = QStringLiteral("owner_id = ? AND kind IN (%1)").arg(marks.join(u','));
    if (!search.isEmpty()) {
        where +=
            QStringLiteral(" AND (name LIKE ? OR company_name LIKE ? OR mobile_number LIKE ?)");
        // Bound three times, once for each column searched. A NULL column does not match, but the
        // row still counts if another column does.
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern;
    }
    JsonArray out;
    // Newest first, by the order in which the accounts were added.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM account_parties WHERE ") + where +
                        QStringLiteral(" ORDER BY id DESC"),
                    values))
        out.push_back(accountJson(row));
    return out;
}

JsonObject AccountPartyEndpoints::list(EndpointCall& call, const EndpointTable::Handler& earlier) {
    const QString type = call.fields.text("type");
    const QStringList kinds = kindsOf(type);
    JsonObject answer;
    // The three types left out here are answered from this code alone. For any other type the
    // earlier handler runs first, and its rows are merged in below.
    if (earlier && type != QLatin1String("cash") && type != QLatin1String("bank") &&
        type != QLatin1String("expenses_account"))
        answer = earlier(call);
    // A type this table has no part in keeps the earlier answer as it is, or an empty object when
    // there was no earlier handler.
    if (kinds.isEmpty())
        return answer;
    // "cash" and "bank" are the two halves of the cash and bank list.
    if (type == QLatin1String("cash") || type == QLatin1String("bank")) {
        // Calls customer_list again with the type widened to "cash_bank" and the other fields
        // kept. That call comes back to this method, takes the path further down and not this one,
        // and so ends after one step.
        JsonObject fields = call.request.fields;
        fields["type"] = "cash_bank";
        const JsonObject whole =
            m_server.callAs(call.userId(), QStringLiteral("customer_list"), fields);
        JsonArray kept;
        const bool cash = type == QLatin1String("cash");
        if (const auto* data = whole.if_contains("data"); data && data->is_array()) {
            for (const auto& entry : data->get_array()) {
                const JsonObject& row = entry.get_object();
                // The split goes by group name, as rows of the earlier handler do not carry a
                // kind. An entry without a group name counts as a party and falls in neither half.
                const auto* group = row.if_contains("group_name");
                const QString name = group ? platform::json::anyAsText(*group) : QString();
                // The cash list holds the cash accounts, the bank list the bank accounts.
                if (kindOfGroup(name) == (cash ? kCash : kBank))
                    kept.push_back(row);
            }
        }
        JsonObject raw = StandinServer::envelope(1, QString());
        raw["data"] = std::move(kept);
        raw["total_page"] = 1;
        return shapedAs<corvane::CustomerListEntity>(raw);
    }
    const qint64 page = call.fields.integer("page").value_or(1);
    // The accounts kept here are not paged: all of them come with page 1, and later pages hold
    // only what the earlier handler returns.
    const JsonArray kept =
        page <= 1 ? rows(call.userId(), kinds, call.fields.text("search")) : JsonArray();
    // The cash and bank list keeps the business's cash account first; the party lists show
    // the accounts kept here before the customers.
    const bool after = type == QLatin1String("cash_bank");
    // Party lists run in the order own accounts, cash and bank, ledgers, then the earlier
    // handler's entries. For "cash_bank" the list starts empty, so that the earlier entries come
    // first and the own accounts are added at the end.
    JsonArray data = after ? JsonArray() : kept;
    // Does not double the accounts in `kept`, because for these two types kindsOf gives party and
    // expense only.
    if (page <= 1 && (type == QLatin1String("account_customer") || type == QLatin1String("party")))
        for (Json& ledger : cashBankRows(call.userId(), call.fields.text("search")))
            data.push_back(std::move(ledger));
    if (page <= 1 && (type == QLatin1String("account_customer") || type == QLatin1String("party")))
        for (Json& ledger : ledgerRows(call.userId(), call.fields.text("search")))
            data.push_back(std::move(ledger));
    // For "expenses_account" the earlier handler was not called, so `answer` is empty and this
    // adds nothing.
    if (const auto* before = answer.if_contains("data"); before && before->is_array())
        for (const auto& entry : before->get_array())
            data.push_back(entry);
    if (after)
        for (const auto& entry : kept)
            data.push_back(entry);
    JsonObject raw = StandinServer::envelope(1, QString());
    raw["data"] = std::move(data);
    // The page count is the earlier handler's, since the rows added here all sit on page 1;
    // without one it is 1.
    const auto* pages = answer.if_contains("total_page");
    raw["total_page"] = pages ? *pages : platform::json::Json(1);
    return shapedAs<corvane::CustomerListEntity>(raw);
}

// Goes through the server and not through rows(), so that the cash and bank entries of the earlier
// handler are included. That call ends in list() with type "cash_bank", which does not come back
// here, so the two do not call each other endlessly. Only page 1 is fetched.
JsonArray AccountPartyEndpoints::cashBankRows(qint64 owner, const QString& search) {
    const JsonObject whole = m_server.callAs(owner, QStringLiteral("customer_list"),
                                             JsonObject{{"type", "cash_bank"}, {"page", 1}});
    JsonArray out;
    const auto* data = whole.if_contains("data");
    if (data == nullptr || !data->is_array())
        return out;
    // An absent or null field counts as an empty text, so a search does not match it.
    const auto textOf = [](const JsonObject& row, const char* key) {
        const auto* value = row.if_contains(key);
        return value == nullptr || value->is_null() ? QString() : platform::json::anyAsText(*value);
    };
    for (const auto& entry : data->get_array()) {
        if (!entry.is_object())
            continue;
        const JsonObject& row = entry.get_object();
        // The search is applied here because the call above does not pass it on. Names are
        // compared without regard to case; a row stays if any of the three fields contains the
        // text.
        if (!search.isEmpty() && !textOf(row, "username").contains(search, Qt::CaseInsensitive) &&
            !textOf(row, "company_name").contains(search, Qt::CaseInsensitive) &&
            !textOf(row, "phoneno").contains(search))
            continue;
        out.push_back(row);
    }
    return out;
}

JsonArray AccountPartyEndpoints::ledgerRows(qint64 owner, const QString& search) {
    Chart& chart = m_server.chart();
    // The standard cash and discount accounts are looked up by id so the loop can leave them out;
    // the cash one is already in the cash and bank list that comes before these rows.
    const qint64 cash = chart.standard(owner, Chart::Standard::Cash);
    const qint64 discount = chart.standard(owner, Chart::Standard::Discount);
    JsonArray out;
    for (const Chart::Account& account : chart.accounts(owner)) {
        // Only ids above kLedgerIdBase pass, so the chart's other accounts do not enter the list
        // from here.
        if (account.id <= Chart::kLedgerIdBase || account.id == cash || account.id == discount)
            continue;
        if (!search.isEmpty() && !account.name.contains(search, Qt::CaseInsensitive))
            continue;
        JsonObject row;
        row["id"] = account.id;
        row["username"] = platform::json::toJsonString(account.name);
        row["group_name"] = platform::json::toJsonString(account.groupName);
        // The group's id is known only for the chart's system groups; for another group the row
        // has the name alone.
        if (const Chart::Group* group = Chart::systemGroup(account.groupName))
            row["group_name_id"] = group->id;
        out.push_back(std::move(row));
    }
    return out;
}

JsonObject AccountPartyEndpoints::save(EndpointCall& call, const EndpointTable::Handler& earlier) {
    const qint64 owner = call.userId();
    // Comes first, as it makes the table that the ownership check below reads.
    StandinStore& store = this->store(owner);
    const FieldReader& f = call.fields;
    const std::optional<qint64> id = f.integer("customer_id");
    const std::optional<qint64> groupId = f.integer("group_name_id");
    // An unknown group is refused before the call can be passed on, so the rule holds for the
    // earlier handler's accounts too.
    const QString group = groupId ? groupName(owner, *groupId) : QString();
    if (groupId && group.isEmpty())
        throw RequestRefused(QStringLiteral("Unknown group: %1").arg(*groupId));
    // True only for an id above the offset whose row belongs to this business; the offset is taken
    // off before the lookup. Another business's account is therefore treated like an id that does
    // not exist.
    const bool ours = id && *id > kIdBase &&
                      store.number(QStringLiteral("SELECT count(*) FROM account_parties WHERE"
                                                  " id = ? AND owner_id = ?"),
                                   {*id - kIdBase, owner}) > 0;
    // The business's own bank accounts (a new one saved with its bank, or one of them edited)
    // stay where the bank screen lists them.
    const bool ownBank =
        !f.text("bank_name").isEmpty() && (group.isEmpty() || kindOfGroup(group) == kBank);
    // Passes on what belongs elsewhere: an id that is not in this table, or a new account that
    // names a bank and has a bank group or none. An account already kept here stays here even when
    // its bank fields are filled in.
    if (earlier && !ours && (id || ownBank))
        return earlier(call);
    // Reached with a foreign id only when there is no earlier handler. Without this refusal, an
    // edit would go on to the insert below and make a new account.
    if (id && !ours)
        throw RequestRefused(QStringLiteral("Unknown account: %1").arg(*id));

    // Names and values are paired by position, so each column added needs its value at the same
    // place. The names are joined into the SQL as text and come from constants here and in kTexts;
    // what the call sends is bound.
    QStringList columns{QStringLiteral("name"), QStringLiteral("kind"), QStringLiteral("group_id"),
                        QStringLiteral("group_name"), QStringLiteral("registration_type_id")};
    // The kind is worked out from the group on each save, so moving an account to another group
    // also moves it to another list.
    QVariantList values{orNull(f.text("name")), kindOfGroup(group),
                        groupId ? QVariant(*groupId) : QVariant(), orNull(group),
                        f.integer("registration_type_id")
                            ? QVariant(*f.integer("registration_type_id"))
                            : QVariant()};
    // Brings the 5 fixed columns to 28 with the 23 keys of kTexts.
    for (const char* key : kTexts) {
        columns << QString::fromLatin1(key);
        values << orNull(f.text(key));
    }
    qint64 saved = 0;
    if (ours) {
        // An edit writes all 28 columns, so a field that arrives empty becomes NULL. The id is
        // added last because its placeholder in the WHERE follows those of the SET list.
        QStringList sets;
        for (const QString& column : columns)
            sets << column + QStringLiteral(" = ?");
        values << (*id - kIdBase);
        store.exec(QStringLiteral("UPDATE account_parties SET ") + sets.join(QStringLiteral(", ")) +
                       QStringLiteral(" WHERE id = ?"),
                   values);
        saved = *id;
    } else {
        QStringList marks;
        // Runs one step further than the number of columns, for owner_id, which is in the SQL but
        // not in `columns`: 28 columns give 29 placeholders, matched by the owner put in front of
        // the values.
        for (int i = 0; i <= columns.size(); ++i)
            marks << QStringLiteral("?");
        QVariantList insert{owner};
        insert << values;
        // The statement names no id, so SQLite assigns one, and the offset is added to what insert
        // returns.
        saved = store.insert(QStringLiteral("INSERT INTO account_parties (owner_id, ") +
                                 columns.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                 marks.join(u',') + u')',
                             insert) +
                kIdBase;
    }
    JsonObject raw =
        StandinServer::envelope(1, ours ? QStringLiteral("Account updated successfully")
                                        : QStringLiteral("Account added successfully"));
    // Carries the offset in both cases, so it is the number the lists show and the one an edit
    // sends as customer_id.
    raw["id"] = saved;
    return raw;
}

JsonObject AccountPartyEndpoints::remove(EndpointCall& call) {
    const qint64 owner = call.userId();
    StandinStore& store = this->store(owner);
    // The id as the app knows it, with the offset where there is one. The books are asked with
    // this same number, before it is known what sort of account it is, so the check covers
    // accounts kept here and customers alike.
    const qint64 id = call.fields.requiredInteger("party_id");
    // An account the books name stays: its vouchers would point at nothing, and its ledger,
    // the parties' balances and the balance sheet would lose what they carry.
    if (!m_server.books().postings(owner, id).isEmpty())
        throw RequestRefused(QStringLiteral("Account is in use and cannot be deleted"));
    // The owner is part of the count, so the delete that follows can go by id alone. An id at or
    // below the offset skips the lookup and may still be a customer.
    if (id > kIdBase &&
        store.number(QStringLiteral("SELECT count(*) FROM account_parties WHERE id = ? AND"
                                    " owner_id = ?"),
                     {id - kIdBase, owner}) > 0) {
        store.exec(QStringLiteral("DELETE FROM account_parties WHERE id = ?"), {id - kIdBase});
        return StandinServer::envelope(1, QStringLiteral("Account deleted successfully"));
    }
    // An account customer that is one of the business's customers goes from the customer book.
    if (store.number(QStringLiteral("SELECT count(*) FROM customers WHERE id = ? AND"
                                    " owner_id = ?"),
                     {id, owner}) > 0) {
        // The customer's own endpoint does the deleting, so its rules apply and its answer is
        // returned as it is. The id is sent as a text.
        JsonObject fields;
        fields["customer_id"] = platform::json::toJsonString(QString::number(id));
        return m_server.callAs(owner, QStringLiteral("customer_delete"), fields);
    }
    // Also the answer for an id that belongs to another business, since both lookups above include
    // the owner.
    throw RequestRefused(QStringLiteral("Unknown account: %1").arg(id));
}

} // namespace standin
