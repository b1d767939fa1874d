/*
 * Keeps journals with their lines in two tables and answers the default numbering settings of the
 * voucher types. A save reads and checks all lines before it writes the journal, and then writes
 * the lines in the order they were sent. A list builds one filter for the count, the sum and the
 * page, and turns each row into JSON through journalOf. Amounts are whole paise from reading to
 * storage and are converted only for the answer. Endpoints of the other voucher kinds are
 * registered by m_stored.
 */
#include "standin/voucher_endpoints.h"

#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <algorithm>
#include <array>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// The voucher types and the prefix each numbers with.
struct NumberedType {
    const char* type;
    const char* prefix;
};

// The order counts: numberSettings gives ids by position, so "sales_invoice" is 1 and
// "purchase_order" is 4. VoucherNumberEndpoints saves a user's changes under such ids, so
// reordering or inserting in the middle would attach saved changes to another type; new types
// belong at the end.
constexpr std::array<NumberedType, 13> kTypes{{
    {"sales_invoice", "SI"},
    {"purchase_voucher", "PV"},
    {"sales_order_performa_eastimate", "SO"},
    {"purchase_order", "PO"},
    {"cash_voucher", "CV"},
    {"bank_voucher", "BV"},
    {"journal_voucher", "JV"},
    {"expense_voucher", "EV"},
    {"gst_expense_voucher", "GE"},
    {"credit_note_with_stock", "CN"},
    {"credit_note_without_stock", "CNW"},
    {"debit_note_with_stock", "DN"},
    {"debit_note_without_stock", "DNW"},
}};

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

} // namespace

// The handlers capture this object, so it must outlive the table's use of them. Add and update
// share journalSave and differ only in the flag.
void VoucherEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("voucher_number_setting_list"),
              [this](EndpointCall& c) { return numberSettings(c); });
    table.add(QStringLiteral("journal_add"),
              [this](EndpointCall& c) { return journalSave(c, false); });
    table.add(QStringLiteral("journal_update"),
              [this](EndpointCall& c) { return journalSave(c, true); });
    table.add(QStringLiteral("journal_list"), [this](EndpointCall& c) { return journalList(c); });
    m_stored.addTo(table);
}

// Every call makes sure: a refused request rolls back its transaction, tables made in it too.
void VoucherEndpoints::ensureTables() {
    StandinStore& store = m_server.store();
    // The total is stored with the journal so that lists can sum it without reading the lines.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS journals (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " voucher_type TEXT, voucher_date TEXT, voucher_number TEXT, doc_number TEXT,"
        " doc_date TEXT, remark TEXT, total_paise INTEGER NOT NULL)"));
    // The position column keeps the order of the lines as sent, which journalOf sorts by. The
    // party may be null; the side and both amounts may not.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS journal_lines (id INTEGER PRIMARY KEY,"
        " journal_id INTEGER NOT NULL, position INTEGER NOT NULL, party_user_id INTEGER,"
        " entry_type TEXT NOT NULL, debit_paise INTEGER NOT NULL, credit_paise INTEGER NOT NULL)"));
}

// Builds the same settings for every user from kTypes, with only the profile id taken from the
// call. Nothing is read from or written to the store.
JsonObject VoucherEndpoints::numberSettings(EndpointCall& call) {
    JsonArray settings;
    // Counts up through the loop, so the ids run from 1 to 13 in the order of kTypes.
    qint64 id = 1;
    for (const NumberedType& numbered : kTypes) {
        JsonObject setting;
        setting["id"] = id++;
        setting["profile_id"] = call.userId();
        setting["voucher_type"] = numbered.type;
        setting["prefix"] = numbered.prefix;
        setting["start_number"] = 1;
        setting["last_number"] = 0;
        setting["show_prefix"] = "on";
        setting["show_year"] = "off";
        setting["show_voucher_number"] = "on";
        setting["show_voucher_number_lable"] = "Voucher Number";
        setting["show_voucher_number_editable"] = true;
        setting["show_document_number_date"] = "off";
        setting["cheque_number"] = "off";
        setting["cheque_date"] = "off";
        settings.push_back(std::move(setting));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Voucher number settings"));
    answer["voucher_number_settings"] = std::move(settings);
    return answer;
}

// Saves a new journal or replaces an existing one. All refusals come before the first write to the
// journal tables, so a rejected update leaves the old header and lines in place.
JsonObject VoucherEndpoints::journalSave(EndpointCall& call, bool update) {
    ensureTables();
    StandinStore& store = m_server.store();
    std::optional<qint64> id;
    if (update) {
        id = call.fields.requiredInteger("journal_id");
        // The owner is checked here because the UPDATE and DELETE further down filter by the
        // journal's id alone.
        if (store.number(QStringLiteral("SELECT count(*) FROM journals WHERE id = ? AND"
                                        " owner_id = ?"),
                         {*id, call.userId()}) == 0)
            throw RequestRefused(QStringLiteral("Journal not found"));
    }
    const JsonArray lines = call.fields.objectList("items");
    if (lines.empty())
        throw RequestRefused(QStringLiteral("Add at least one line"));
    // Running totals over all lines, compared once the last line has been read.
    qint64 debit = 0;
    qint64 credit = 0;
    struct Line {
        std::optional<qint64> party;
        QString side;
        qint64 debit = 0;
        qint64 credit = 0;
    };
    // Lines are held in memory first, since neither the balance nor the journal's id is known
    // until all of them have been read.
    QList<Line> read;
    for (const Json& value : lines) {
        const FieldReader line(value.as_object());
        Line one;
        one.party = line.integer("party_user_id");
        // Each line posts to an account of the business.
        m_server.chart().require(call.userId(), one.party);
        // Any value other than exactly "debit", a missing one included, is stored as "credit".
        one.side = line.text("entry_type") == QLatin1String("debit") ? QStringLiteral("debit")
                                                                     : QStringLiteral("credit");
        // An amount that is not given counts as 0, so a line may carry just one side. Lines of
        // 500.00 debit, 300.00 credit and 200.00 credit give 50000 paise on both sides and pass.
        one.debit = line.paise("debit_amount").value_or(0);
        one.credit = line.paise("credit_amount").value_or(0);
        debit += one.debit;
        credit += one.credit;
        read.append(one);
    }
    // Whole paise make this an exact comparison with no rounding tolerance. Two totals of 0 are
    // equal and pass too.
    if (debit != credit)
        throw RequestRefused(QStringLiteral("Debit and credit amounts must be equal"));
    // The order matches the placeholders of both the UPDATE and the INSERT below, so a new column
    // has to be added at the same place in all three. The debit sum serves as the total because it
    // equals the credit sum by now.
    const QVariantList header{call.fields.text("voucher_type"),
                              call.fields.text("voucher_date"),
                              call.fields.text("voucher_number"),
                              call.fields.text("doc_number"),
                              call.fields.text("doc_date"),
                              call.fields.text("remark"),
                              debit};
    if (id) {
        QVariantList values = header;
        // Goes last, for the WHERE clause that follows the header's placeholders.
        values << *id;
        store.exec(QStringLiteral("UPDATE journals SET voucher_type = ?, voucher_date = ?,"
                                  " voucher_number = ?, doc_number = ?, doc_date = ?, remark = ?,"
                                  " total_paise = ? WHERE id = ?"),
                   values);
        // An update replaces the lines as a whole; without this delete the old lines would stay
        // beside the new ones and the journal would no longer match its total.
        store.exec(QStringLiteral("DELETE FROM journal_lines WHERE journal_id = ?"), {*id});
    } else {
        // The owner comes first here, ahead of the shared header values, as in the INSERT's column
        // list.
        QVariantList values{call.userId()};
        values << header;
        id = store.insert(QStringLiteral("INSERT INTO journals (owner_id, voucher_type,"
                                         " voucher_date, voucher_number, doc_number, doc_date,"
                                         " remark, total_paise) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
                          values);
    }
    int position = 0;
    for (const Line& line : read) {
        // By now id is set on both paths, from the request or from the insert. A line without a
        // party is bound as an invalid QVariant, which is stored as NULL.
        store.insert(QStringLiteral("INSERT INTO journal_lines (journal_id, position,"
                                    " party_user_id, entry_type, debit_paise, credit_paise)"
                                    " VALUES (?, ?, ?, ?, ?, ?)"),
                     {*id, position++, line.party ? QVariant(*line.party) : QVariant(), line.side,
                      line.debit, line.credit});
    }
    JsonObject answer =
        StandinServer::envelope(1, update ? QStringLiteral("Journal updated successfully")
                                          : QStringLiteral("Journal added successfully"));
    answer["journal_id"] = *id;
    return answer;
}

// Each condition adds its text to where and its values to the list in the same step, which keeps
// placeholders and values in line. Request values are always bound and never joined into the SQL.
JsonObject VoucherEndpoints::journalList(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    // The owner condition is always present, so asking for another business's journal id gives an
    // empty list.
    QString where = QStringLiteral("owner_id = ?");
    QVariantList values{call.userId()};
    if (const std::optional<qint64> id = f.integer("journal_id")) {
        where += QStringLiteral(" AND id = ?");
        values << *id;
    }
    if (const QString search = f.text("search"); !search.isEmpty()) {
        where += QStringLiteral(" AND (voucher_number LIKE ? OR remark LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern;
    }
    // Both dates are inclusive. The comparison is between texts, which works as a date comparison
    // for ISO dates because year, month and day stand in that order.
    if (const std::optional<QDate> start = f.date("start_date")) {
        where += QStringLiteral(" AND voucher_date >= ?");
        values << start->toString(Qt::ISODate);
    }
    if (const std::optional<QDate> end = f.date("end_date")) {
        where += QStringLiteral(" AND voucher_date <= ?");
        values << end->toString(Qt::ISODate);
    }
    // Pages of 10; the totals are those of the whole filtered list.
    constexpr qint64 kPageSize = 10;
    // A missing page, 0 and negative numbers all give page 1, so the offset cannot become
    // negative.
    const qint64 page = std::max<qint64>(1, f.integer("page").value_or(1));
    const qint64 count =
        store.number(QStringLiteral("SELECT count(*) FROM journals WHERE ") + where, values);
    // The sum over no rows is NULL in SQL; coalesce turns it into 0.
    const qint64 total = store.number(
        QStringLiteral("SELECT coalesce(sum(total_paise), 0) FROM journals WHERE ") + where,
        values);
    // A copy, because the limit and offset belong only to the page query; the count and the sum
    // have no placeholders for them.
    QVariantList pageValues = values;
    // Page 3 skips (3 - 1) * 10 = 20 journals and returns the next 10 at most.
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray data;
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM journals WHERE ") + where +
                        QStringLiteral(" ORDER BY id DESC LIMIT ? OFFSET ?"),
                    pageValues))
        data.push_back(journalOf(row));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Journal list"));
    answer["data"] = std::move(data);
    answer["current_page"] = page;
    // Rounds up: 21 journals give (21 + 9) / 10 = 3 pages. An empty list still reports 1 page.
    answer["total_page"] = std::max<qint64>(1, (count + kPageSize - 1) / kPageSize);
    // One sum serves both totals, since journalSave stores a journal only when its debit and
    // credit are equal.
    answer["total_debit_amount"] = text(Paise::toText(total));
    answer["total_credit_amount"] = text(Paise::toText(total));
    return answer;
}

// Needs a full journals row: the owner is read from it to look up accounts, and the id to fetch
// the lines. Each journal costs one query for its lines and a chart lookup for each line with a
// party.
JsonObject VoucherEndpoints::journalOf(const QVariantMap& row) {
    StandinStore& store = m_server.store();
    const qint64 owner = row.value(QStringLiteral("owner_id")).toLongLong();
    const qint64 id = row.value(QStringLiteral("id")).toLongLong();
    JsonObject journal;
    journal["id"] = id;
    journal["voucher_type"] = text(row.value(QStringLiteral("voucher_type")).toString());
    journal["voucher_date"] = text(row.value(QStringLiteral("voucher_date")).toString());
    journal["voucher_number"] = text(row.value(QStringLiteral("voucher_number")).toString());
    journal["doc_number"] = text(row.value(QStringLiteral("doc_number")).toString());
    journal["doc_date"] = text(row.value(QStringLiteral("doc_date")).toString());
    journal["remark"] = text(row.value(QStringLiteral("remark")).toString());
    journal["total_amount"] =
        text(Paise::toText(row.value(QStringLiteral("total_paise")).toLongLong()));
    JsonArray items;
    for (const QVariantMap& line :
         store.rows(QStringLiteral("SELECT * FROM journal_lines WHERE journal_id = ?"
                                   " ORDER BY position"),
                    {id})) {
        JsonObject item;
        // A line without a party keeps the member with an explicit null, so the key is present on
        // every line.
        const QVariant party = line.value(QStringLiteral("party_user_id"));
        if (party.isNull())
            item["party_user_id"] = nullptr;
        else
            item["party_user_id"] = party.toLongLong();
        // The account as the journal form shows it again: its name, its record, and its id
        // where the form keeps it.
        if (!party.isNull())
            if (const std::optional<Chart::Account> account =
                    m_server.chart().find(owner, party.toLongLong())) {
                // These members are added only when the chart still finds the account. Otherwise
                // the line keeps its party id and amounts but has no name or account record.
                item["item_name"] = text(account->name);
                // This member holds the account's id, not a number of pieces.
                item["quantity"] = account->id;
                item["account_detail"] = JsonObject{{"id", account->id},
                                                    {"name", text(account->name)},
                                                    {"group_name", text(account->groupName)}};
            }
        item["entry_type"] = text(line.value(QStringLiteral("entry_type")).toString());
        item["debit_amount"] =
            Paise::toRupees(line.value(QStringLiteral("debit_paise")).toLongLong());
        item["credit_amount"] =
            Paise::toRupees(line.value(QStringLiteral("credit_paise")).toLongLong());
        items.push_back(std::move(item));
    }
    journal["items"] = std::move(items);
    return journal;
}

} // namespace standin
