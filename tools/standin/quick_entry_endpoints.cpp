/*
 * Answers the quick entry calls from one SQLite table, which the list, save and remove methods
 * create on demand before they touch it. Reads build one filter with its bound values, use it for
 * the count, the sum and the page of rows, and turn each row into JSON through a shared builder.
 * Writes check the request from top to bottom and throw a refusal before any change is made, so an
 * UPDATE or DELETE by id alone relies on the ownership check above it. Cash and bank accounts are
 * not read from a table here but asked for through the "customer_list" endpoint, both to validate
 * a save and to name accounts in the list.
 */
#include "standin/quick_entry_endpoints.h"

#include "standin/account_party_endpoints.h"
#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/field_reader.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QHash>

#include <algorithm>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

// A column that is NULL or not in the row comes back as an empty text, so an entry without a
// remark is answered with "" and not with null.
QString columnText(const QVariantMap& row, const char* column) {
    return row.value(QString::fromLatin1(column)).toString();
}

} // namespace

// The handlers capture this object, so it has to outlive the table. Add and update share save(),
// told apart by the flag alone.
void QuickEntryEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("quick_entry_list"), [this](EndpointCall& c) { return list(c); });
    table.add(QStringLiteral("quick_entry_add"),
              [this](EndpointCall& c) { return save(c, false); });
    table.add(QStringLiteral("quick_entry_update"),
              [this](EndpointCall& c) { return save(c, true); });
    table.add(QStringLiteral("quick_entry_delete"), [this](EndpointCall& c) { return remove(c); });
}

// Every call makes sure: a refused request rolls back its transaction, tables made in it too.
void QuickEntryEndpoints::ensureTable() {
    // Amounts are whole paise, so sums stay exact. Dates are kept as ISO text, whose alphabetical
    // order is also the order of the calendar; the date filters of the list depend on that.
    m_server.store().exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS quick_entries (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, account_id INTEGER NOT NULL, entry_type TEXT NOT NULL,"
        " party_id INTEGER, voucher_date TEXT NOT NULL, voucher_day TEXT,"
        " amount_paise INTEGER NOT NULL, remark TEXT, created_at TEXT NOT NULL)"));
}

// Runs the account list endpoint as the given user, so a quick entry accepts the accounts that
// this list answers and no others. An answer without a "data" array gives an empty map: save()
// then refuses every account, and the list shows entries with empty account names.
QHash<qint64, QString> QuickEntryEndpoints::cashBankAccounts(qint64 userId) {
    JsonObject fields;
    fields["type"] = "cash_bank";
    const JsonObject answer = m_server.callAs(userId, QStringLiteral("customer_list"), fields);
    QHash<qint64, QString> accounts;
    const Json* data = platform::json::find(answer, "data");
    if (!data || !data->is_array())
        return accounts;
    for (const Json& value : data->get_array()) {
        if (!value.is_object())
            continue;
        const FieldReader account(value.get_object());
        // An account without an integer id is passed over, because the id is what entries are
        // matched on.
        if (const std::optional<qint64> id = account.integer("id"))
            accounts.insert(*id, account.text("username"));
    }
    return accounts;
}

// Builds the filter once and runs three queries on it: count, sum and page. The totals therefore
// cover every match, not just the rows of the page answered.
JsonObject QuickEntryEndpoints::list(EndpointCall& call) {
    ensureTable();
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const qint64 page = f.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    // The condition text and the bound values grow side by side. Placeholders are positional, so
    // each added "?" needs its value appended at the same moment and in the same order. The owner
    // condition comes first and is never left out.
    QString where = QStringLiteral("q.owner_id = ?");
    QVariantList values{call.userId()};
    // Both bounds are compared as ISO text and include the day itself: start and end on 2024-03-05
    // give the entries of that one day.
    if (const std::optional<QDate> start = f.date("start_date")) {
        where += QStringLiteral(" AND q.voucher_date >= ?");
        values << start->toString(Qt::ISODate);
    }
    if (const std::optional<QDate> end = f.date("end_date")) {
        where += QStringLiteral(" AND q.voucher_date <= ?");
        values << end->toString(Qt::ISODate);
    }
    if (const std::optional<qint64> account = f.integer("cash_bank_account_id")) {
        where += QStringLiteral(" AND q.account_id = ?");
        values << *account;
    }
    const QString search = f.text("search");
    // The number "QE-12" is not stored but put together from the id, so the search rebuilds it in
    // SQL. As the pattern may match anywhere, "QE-1" finds QE-1 as well as QE-10 and QE-12. A NULL
    // remark does not match, yet the other three columns can still bring the entry in.
    if (!search.isEmpty()) {
        where += QStringLiteral(" AND (q.remark LIKE ? OR ('QE-' || q.id) LIKE ? OR"
                                " c.name LIKE ? OR c.company_name LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern << pattern;
    }
    // The party is a customer or one of the business's other account parties.
    const bool accountParties =
        store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                    " 'account_parties'")) > 0;
    // The account_parties table may not exist yet, and naming it in a query would then fail, hence
    // the look into sqlite_master. Where it exists, its ids are moved up by kIdBase to keep them
    // apart from customer ids: account party 5 is stored in an entry as kIdBase + 5. The two
    // halves of the union are matched by position, so mobile_number is read as phone.
    const QString parties =
        accountParties
            ? QStringLiteral("(SELECT id, name, company_name, phone, country_code FROM customers"
                             " UNION ALL SELECT id + %1, name, company_name, mobile_number,"
                             " country_code FROM account_parties)")
                  .arg(AccountPartyEndpoints::kIdBase)
            : QStringLiteral("customers");
    // The left join keeps an entry whose party is no longer found; its party columns are then
    // NULL. An inner join would drop it from the page and from the totals.
    const QString from = QStringLiteral(" FROM quick_entries q LEFT JOIN ") + parties +
                         QStringLiteral(" c ON c.id = q.party_id WHERE ");
    const qint64 total = store.number(QStringLiteral("SELECT count(*)") + from + where, values);
    // sum() over no rows is NULL in SQL; coalesce makes it 0.
    qint64 totalPaise = store.number(
        QStringLiteral("SELECT coalesce(sum(q.amount_paise), 0)") + from + where, values);
    // The page bounds go on a copy, placed last because LIMIT and OFFSET end the statement. Page 3
    // skips (3 - 1) * 10 = 20 rows.
    QVariantList pageValues = values;
    pageValues << kPageSize << (page - 1) * kPageSize;
    // Asked for once, before the loop, since each call runs a whole endpoint.
    const QHash<qint64, QString> accounts = cashBankAccounts(call.userId());
    JsonArray data;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT q.*, c.name AS party_name,"
                                   " c.company_name AS party_company, c.phone AS party_phone,"
                                   " c.country_code AS party_country_code") +
                        from + where + QStringLiteral(" ORDER BY q.id DESC LIMIT ? OFFSET ?"),
                    pageValues))
        data.push_back(entryOf(row, accounts));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Quick entry list"));
    // Rounds up: 21 entries give (21 + 9) / 10 = 3 pages. No entries give 0, raised to 1 so that
    // there is always a first page.
    answer["total_page"] = std::max<qint64>(1, (total + kPageSize - 1) / kPageSize);
    answer["current_page"] = page;
    answer["total_count"] = total;
    answer["total_amount"] = text(Paise::toText(totalPaise));
    answer["data"] = std::move(data);
    return answer;
}

// Expects a row of the list query, with the party columns under their aliases, and the account
// names looked up beforehand. The voucher number, date and amount appear twice, on the entry and
// on its single line, because an entry has just one line and its total is that line's amount.
JsonObject QuickEntryEndpoints::entryOf(const QVariantMap& row,
                                        const QHash<qint64, QString>& accountNames) {
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    const qint64 accountId = row.value(QStringLiteral("account_id")).toLongLong();
    const QString amount = Paise::toText(row.value(QStringLiteral("amount_paise")).toLongLong());
    const QString date = columnText(row, "voucher_date");
    const QString number = QStringLiteral("QE-%1").arg(id);

    JsonObject line;
    const QVariant partyId = row.value(QStringLiteral("party_id"));
    // Without a party the id is an explicit null and "party_user_detail" is left out altogether.
    if (partyId.isNull()) {
        line["party_user_id"] = nullptr;
    } else {
        line["party_user_id"] = partyId.toLongLong();
        JsonObject party;
        party["id"] = partyId.toLongLong();
        party["username"] = text(columnText(row, "party_name"));
        party["company_name"] = text(columnText(row, "party_company"));
        party["phoneno"] = text(columnText(row, "party_phone"));
        party["countryCode"] = text(columnText(row, "party_country_code"));
        line["party_user_detail"] = std::move(party);
    }
    line["voucher_number"] = text(number);
    line["voucher_date"] = text(date);
    line["voucher_day"] = text(columnText(row, "voucher_day"));
    line["amount"] = text(amount);
    line["remark"] = text(columnText(row, "remark"));

    JsonObject account;
    account["id"] = accountId;
    // An account that is missing from the map gets an empty name; the entry itself is still
    // answered.
    account["name"] = text(accountNames.value(accountId));

    JsonObject entry;
    entry["id"] = id;
    entry["quick_entry_id"] = id;
    entry["cash_bank_account_id"] = accountId;
    entry["payment_receipt_type"] = text(columnText(row, "entry_type"));
    entry["voucher_number"] = text(number);
    entry["voucher_date"] = text(date);
    entry["total_amount"] = text(amount);
    entry["created_at"] = text(columnText(row, "created_at"));
    entry["cash_bank_account_detail"] = std::move(account);
    entry["items_list"] = JsonArray{Json(std::move(line))};
    return entry;
}

// Handles add and update with the same checks. An update replaces all the editable columns, so the
// request has to carry the whole entry, not just what changed.
JsonObject QuickEntryEndpoints::save(EndpointCall& call, bool update) {
    ensureTable();
    StandinStore& store = m_server.store();
    std::optional<qint64> id;
    // The UPDATE further down selects by id alone. This check is what keeps a user from changing
    // another owner's entry, and it gives the same answer for a foreign id as for an unknown one.
    if (update) {
        id = call.fields.requiredInteger("quick_entry_id");
        if (store.number(QStringLiteral("SELECT count(*) FROM quick_entries WHERE id = ? AND"
                                        " owner_id = ?"),
                         {*id, call.userId()}) == 0)
            throw RequestRefused(QStringLiteral("Quick entry not found"));
    }
    const JsonArray entries = call.fields.objectList("entries");
    // The entry is sent as a list, but exactly one is taken. The size check also has to come
    // before front(), which needs a non-empty array.
    if (entries.size() != 1)
        throw RequestRefused(QStringLiteral("Send one entry"));
    const FieldReader entry(entries.front().as_object());

    const qint64 account = entry.requiredInteger("cash_bank_account_id");
    if (!cashBankAccounts(call.userId()).contains(account))
        throw RequestRefused(QStringLiteral("Choose a cash or bank account of your business"));
    const QString type = entry.text("payment_receipt_type");
    // The match is exact, case included: "payment" is refused.
    if (type != QLatin1String("Payment") && type != QLatin1String("Receipt"))
        throw RequestRefused(QStringLiteral("\"payment_receipt_type\" must be Payment or Receipt"));
    const std::optional<qint64> amount = entry.paise("amount");
    if (!amount || *amount <= 0)
        throw RequestRefused(QStringLiteral("Enter an amount above zero"));
    const std::optional<QDate> date = entry.date("voucher_date");
    if (!date || !date->isValid())
        throw RequestRefused(QStringLiteral("Enter a valid date"));
    // The party is the other side of the entry in the books.
    const std::optional<qint64> party = entry.integer("party_user_id");
    if (!party)
        throw RequestRefused(QStringLiteral("Please select a party"));
    // Runs before the write, so a refusal thrown here leaves the entry table as it was.
    m_server.chart().require(call.userId(), party);

    // Both statements below name these seven columns in this order. A new column has to be placed
    // at the same spot in the list, the UPDATE and the INSERT.
    const QVariantList values{account,
                              type,
                              party ? QVariant(*party) : QVariant(),
                              date->toString(Qt::ISODate),
                              entry.text("voucher_day"),
                              *amount,
                              entry.text("remark")};
    // The id is set only for an update. created_at and owner_id are not among the changed columns
    // and keep their first values.
    if (id) {
        QVariantList changed = values;
        changed << *id;
        store.exec(QStringLiteral("UPDATE quick_entries SET account_id = ?, entry_type = ?,"
                                  " party_id = ?, voucher_date = ?, voucher_day = ?,"
                                  " amount_paise = ?, remark = ? WHERE id = ?"),
                   changed);
    } else {
        // Appending a list adds its elements one by one, so the owner, the seven values and the
        // creation time fill the nine placeholders.
        QVariantList added{call.userId()};
        added << values << m_server.nowText();
        id = store.insert(QStringLiteral("INSERT INTO quick_entries (owner_id, account_id,"
                                         " entry_type, party_id, voucher_date, voucher_day,"
                                         " amount_paise, remark, created_at)"
                                         " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                          added);
    }
    JsonObject answer =
        StandinServer::envelope(1, update ? QStringLiteral("Entry updated successfully")
                                          : QStringLiteral("Entry added successfully"));
    answer["quick_entry_id"] = *id;
    return answer;
}

JsonObject QuickEntryEndpoints::remove(EndpointCall& call) {
    ensureTable();
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.requiredInteger("quick_entry_id");
    // Checked first because the DELETE names only the id, and because deleting no row would
    // otherwise be answered as a success.
    if (store.number(QStringLiteral("SELECT count(*) FROM quick_entries WHERE id = ? AND"
                                    " owner_id = ?"),
                     {id, call.userId()}) == 0)
        throw RequestRefused(QStringLiteral("Quick entry not found"));
    store.exec(QStringLiteral("DELETE FROM quick_entries WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Entry deleted successfully"));
}

} // namespace standin
