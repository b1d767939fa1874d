/*
 * Stores ten kinds of bookkeeping voucher in one table and answers their add, update, list and
 * delete requests. `addTo` binds each kind's entry to the shared `save` and `list`, so a kind
 * differs by its data and a few branches. `save` checks the request, then writes the voucher, its
 * lines and, for a return note, the quantities it took back, which `checkReturn` and `voucherOf`
 * read again later. Refusals are thrown, and the request's transaction undoes what was written
 * before them. `seed` goes through the same endpoints, so they have to be registered and a
 * transaction open.
 */
#include "standin/stored_voucher_endpoints.h"

#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <array>
#include <cmath>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

using Kind = StoredVoucherEndpoints::Kind;

// In order: the stem of the endpoint names, the label in the answers, the id key an update needs,
// and the preferred keys for number and date. The stem is also stored as the voucher's `kind`, so
// renaming one would hide the vouchers already saved under it.
constexpr std::array<Kind, 10> kKinds{{
    {"sale", "Sales invoice", "sale_id", "voucher_number", "voucher_date"},
    {"purchase", "Purchase entry", "purchase_id", "voucher_number", "voucher_date"},
    {"estimate_sale", "Sales order", "sale_id", "voucher_number", "voucher_date"},
    {"estimate_purchase", "Purchase order", "purchase_id", "voucher_number", "voucher_date"},
    {"credit_note", "Credit note", "credit_note_id", "cn_number", "cn_date"},
    {"debit_note", "Debit note", "debit_note_id", "dn_number", "dn_date"},
    {"gst_expense", "GST expense", "gst_expense_id", "voucher_number", "voucher_date"},
    {"expense", "Expense", "expense_voucher_id", "voucher_number", "voucher_date"},
    {"cash", "Cash entry", "cash_bank_voucher_id", "voucher_number_manual", "entry_date"},
    {"bank", "Bank entry", "cash_bank_voucher_id", "voucher_number_manual", "entry_date"},
}};

// These two kinds name an opposite account and a cash or bank account instead of a party, and
// carry a single amount, so `save` takes another branch for them.
bool isCashBank(const Kind& kind) {
    const QLatin1String stem(kind.stem);
    return stem == QLatin1String("cash") || stem == QLatin1String("bank");
}

// An empty QVariant binds as SQL null, so a field sent empty is stored as null and answered as
// null by `textOrNull`.
QVariant orNull(const QString& text) {
    return text.isEmpty() ? QVariant() : QVariant(text);
}

QVariant orNull(const std::optional<qint64>& value) {
    return value ? QVariant(*value) : QVariant();
}

// The first of the keys that holds a text.
QString firstText(const FieldReader& fields, std::initializer_list<const char*> keys) {
    // The order of the keys is their precedence: with "payment_type" and "entry_type" both filled,
    // the one listed first wins. An empty text is passed over for the next key.
    for (const char* key : keys) {
        const QString text = fields.text(key);
        if (!text.isEmpty())
            return text;
    }
    return {};
}

// The amount columns are NOT NULL, so an amount without a value is stored as 0. Where missing and
// zero differ, `fields.paise` is asked directly, as `save` does for the final total.
qint64 paiseOrZero(const FieldReader& fields, const char* key) {
    return fields.paise(key).value_or(0);
}

} // namespace

void StoredVoucherEndpoints::addTo(EndpointTable& table) {
    // The lambdas keep a reference to the entry of `kKinds`, which lives as long as the program,
    // and to this object, which therefore has to outlive the table's use. "sale" becomes
    // "sale_add", "sale_update" and "sale_list"; the one delete endpoint serves all kinds.
    for (const Kind& kind : kKinds) {
        const QString stem = QString::fromLatin1(kind.stem);
        table.add(stem + QStringLiteral("_add"),
                  [this, &kind](EndpointCall& c) { return save(c, kind, false); });
        table.add(stem + QStringLiteral("_update"),
                  [this, &kind](EndpointCall& c) { return save(c, kind, true); });
        table.add(stem + QStringLiteral("_list"),
                  [this, &kind](EndpointCall& c) { return list(c, kind); });
    }
    table.add(QStringLiteral("account_entry_delete"),
              [this](EndpointCall& c) { return remove(c); });
}

// Every call makes sure: a refused request rolls back its transaction, tables made in it too.
void StoredVoucherEndpoints::ensureTables() {
    StandinStore& store = m_server.store();
    // One wide table for all kinds: a column that a kind does not use stays null or 0. Ids
    // therefore run across the kinds, which is why lookups by id also test the owner and the kind.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS vouchers (id INTEGER PRIMARY KEY, owner_id INTEGER NOT NULL,"
        " kind TEXT NOT NULL, party_user_id INTEGER, payment_type TEXT, invoice_type TEXT,"
        " entry_number TEXT, entry_date TEXT, inv_number TEXT, inv_date TEXT, doc_number TEXT,"
        " doc_date TEXT, remark TEXT, effect_on TEXT, expense_account_id INTEGER,"
        " cash_bank_account_id INTEGER, payment_receipt_type TEXT, check_dd_number TEXT,"
        " check_dd_date TEXT, original_bill_number TEXT, original_bill_date TEXT,"
        " is_round_off INTEGER NOT NULL DEFAULT 0, taxable_paise INTEGER NOT NULL DEFAULT 0,"
        " sgst_paise INTEGER NOT NULL DEFAULT 0, cgst_paise INTEGER NOT NULL DEFAULT 0,"
        " igst_paise INTEGER NOT NULL DEFAULT 0, tax_paise INTEGER NOT NULL DEFAULT 0,"
        " total_paise INTEGER NOT NULL DEFAULT 0, round_off_paise INTEGER NOT NULL DEFAULT 0,"
        " transport_paise INTEGER NOT NULL DEFAULT 0, discount_paise INTEGER NOT NULL DEFAULT 0,"
        " final_paise INTEGER NOT NULL DEFAULT 0, return_type TEXT, source_entry_type TEXT,"
        " source_entry_id INTEGER, created_at TEXT)"));
    // `position` keeps the order in which the items were sent. `quantity` is null when none was
    // sent, which `checkReturn` counts as one piece.
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS voucher_lines (id INTEGER PRIMARY KEY,"
        " voucher_id INTEGER NOT NULL, position INTEGER NOT NULL, item_name TEXT, hsn_code TEXT,"
        " gst_tax TEXT, quantity REAL, rate_paise INTEGER NOT NULL DEFAULT 0,"
        " taxable_paise INTEGER NOT NULL DEFAULT 0, sgst_paise INTEGER NOT NULL DEFAULT 0,"
        " cgst_paise INTEGER NOT NULL DEFAULT 0, igst_paise INTEGER NOT NULL DEFAULT 0,"
        " total_paise INTEGER NOT NULL DEFAULT 0, item_type TEXT, type_id INTEGER)"));
    // A sale's vehicle and a line's GST rates, kept as sent.
    store.addColumns(QStringLiteral("vouchers"),
                     {{QStringLiteral("vehicle_id"), QStringLiteral("INTEGER")}});
    // Kept as text so that a rate comes back as it was sent, "2.50" staying "2.50". The call has
    // to follow the CREATE, since it alters an existing table, and it changes nothing once the
    // columns are there.
    store.addColumns(QStringLiteral("voucher_lines"),
                     {{QStringLiteral("sgst_percentage"), QStringLiteral("TEXT")},
                      {QStringLiteral("cgst_percentage"), QStringLiteral("TEXT")},
                      {QStringLiteral("igst_percentage"), QStringLiteral("TEXT")}});
    // What each return note took back of a sold or bought line, in thousandths.
    store.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS voucher_line_returns (id INTEGER PRIMARY KEY,"
                       " source_line_id INTEGER NOT NULL, note_id INTEGER NOT NULL,"
                       " quantity_milli INTEGER NOT NULL)"));
}

namespace {

// A quantity in thousandths; none when it is not a number.
std::optional<qint64> milliOf(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value) || std::abs(value) > 9.0e12)
        return std::nullopt;
    // Rounds to the nearest thousandth: "1.5" gives 1500 and "0.3336" gives 334, while "0.0004"
    // gives 0, which `checkReturn` refuses as not positive.
    return std::llround(value * 1000.0);
}

} // namespace

// Matches the items of a return note to the lines of its bill and gives back which line loses how
// much; the first item that does not fit throws. It only reads: `save` writes the result once the
// note has its id.
QList<StoredVoucherEndpoints::ReturnedLine> StoredVoucherEndpoints::checkReturn(EndpointCall& call,
                                                                                const Kind& kind) {
    const FieldReader& f = call.fields;
    const QLatin1String stem(kind.stem);
    const bool note = stem == QLatin1String("credit_note") || stem == QLatin1String("debit_note");
    // A note that is no return, or names no bill, passes with an empty list and takes nothing back
    // from any line.
    if (!note || f.text("is_return_flow") != QLatin1String("1"))
        return {};
    const std::optional<qint64> source = f.integer("source_entry_id");
    if (!source)
        return {};
    StandinStore& store = m_server.store();
    // A credit note takes back sold goods and a debit note bought ones, so the kind of the bill
    // follows from the note and not from the "source_entry_type" that was sent.
    const QString sourceKind =
        stem == QLatin1String("credit_note") ? QStringLiteral("sale") : QStringLiteral("purchase");
    // With the owner and kind tested here, the query for the lines below can go by the bill's id
    // alone.
    if (store.number(QStringLiteral("SELECT count(*) FROM vouchers WHERE id = ? AND owner_id = ?"
                                    " AND kind = ?"),
                     {*source, call.userId(), sourceKind}) == 0)
        throw RequestRefused(QStringLiteral("The bill returned against was not found"));
    // A line of the bill with the quantity, in thousandths, that the notes stored so far have left
    // to return.
    struct Open {
        qint64 lineId;
        QString name;
        QVariant typeId;
        qint64 open;
    };
    QList<Open> lines;
    for (const QVariantMap& row : store.rows(
             QStringLiteral("SELECT l.id, l.item_name, l.type_id, l.quantity, coalesce((SELECT"
                            " sum(r.quantity_milli) FROM voucher_line_returns r WHERE"
                            " r.source_line_id = l.id), 0) AS returned FROM voucher_lines l"
                            " WHERE l.voucher_id = ? ORDER BY l.position"),
             {*source})) {
        const QVariant sold = row.value(QStringLiteral("quantity"));
        // A line without a quantity counts as one piece, 1000. With 2.5 sold and 1 returned, 2500
        // - 1000 leaves 1500 open, so 1.5 is accepted and 1.501 refused.
        const qint64 soldMilli = sold.isNull() ? 1000 : std::llround(sold.toDouble() * 1000.0);
        lines.append({row.value(QStringLiteral("id")).toLongLong(),
                      row.value(QStringLiteral("item_name")).toString(),
                      row.value(QStringLiteral("type_id")),
                      soldMilli - row.value(QStringLiteral("returned")).toLongLong()});
    }
    QList<ReturnedLine> returned;
    // The bill's lines this note has used. Without it two items of one name would both be measured
    // against the same line and could together take too much, such as 2 and 2 from an open 3.
    QList<qint64> taken;
    for (const Json& value : f.objectList("items")) {
        const FieldReader line(value.as_object());
        const std::optional<qint64> quantity = milliOf(line.text("quantity"));
        const std::optional<qint64> typeId = line.integer("type_id");
        const QString name = line.text("item_name");
        // The bill's line: by its item id when the note names one, else the first line of
        // the same name not matched yet.
        const Open* match = nullptr;
        for (const Open& open : lines) {
            if (taken.contains(open.lineId))
                continue;
            // An item with a "type_id" is matched by that alone, with no second try by name. Names
            // have to be equal to the letter, case included.
            const bool same = typeId ? !open.typeId.isNull() && open.typeId.toLongLong() == *typeId
                                     : open.name == name;
            if (same) {
                // The pointer stays good because `lines` does not change once it has been filled.
                match = &open;
                break;
            }
        }
        // An item that matches no line, or whose quantity is missing, unreadable, zero or
        // negative, gets the same refusal as one that asks for too much.
        if (match == nullptr || !quantity || *quantity <= 0 || *quantity > match->open)
            throw RequestRefused(QStringLiteral("Return quantity for \"") + name +
                                 QStringLiteral("\" exceeds the quantity open on the bill"));
        taken.append(match->lineId);
        returned.append({match->lineId, *quantity});
    }
    return returned;
}

// Add and update share one path, and the steps that differ test `id`, which until the insert is
// set only for an update. The checks that refuse a request stand before the voucher's own row is
// written.
JsonObject StoredVoucherEndpoints::save(EndpointCall& call, const Kind& kind, bool update) {
    ensureTables();
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    const QString kindName = QString::fromLatin1(kind.stem);
    std::optional<qint64> id;
    if (update) {
        id = f.requiredInteger(kind.idKey);
        // The id of another business's voucher, or a purchase's id sent to "sale_update", is
        // refused here. The UPDATE further down relies on this and goes by id alone.
        if (store.number(QStringLiteral("SELECT count(*) FROM vouchers WHERE id = ? AND"
                                        " owner_id = ? AND kind = ?"),
                         {*id, call.userId(), kindName}) == 0)
            throw RequestRefused(QStringLiteral("Voucher not found"));
    }
    const bool cashBank = isCashBank(kind);
    // The opposite account of a cash or bank entry goes into the `party_user_id` column, and
    // `voucherOf` answers that column under both names.
    const std::optional<qint64> party =
        cashBank ? f.integer("opposite_account_id") : f.integer("party_user_id");
    if (!party)
        throw RequestRefused(QStringLiteral("Please select a party"));
    if (cashBank && !f.integer("cash_bank_account_id"))
        throw RequestRefused(QStringLiteral("Please select a cash or bank account"));
    // Every account the voucher names is one of the business's.
    Chart& chart = m_server.chart();
    chart.require(call.userId(), party);
    if (cashBank)
        chart.require(call.userId(), f.integer("cash_bank_account_id"));
    if (f.has("expense_account_id"))
        chart.require(call.userId(), f.integer("expense_account_id"));
    // Paid with "Debit" (on account) or into a cash or bank account named by its id; the
    // expense sends it as its "entry_type".
    if (const QString paidBy = firstText(f, {"payment_type", "entry_type"});
        !paidBy.isEmpty() && paidBy.compare(QLatin1String("Debit"), Qt::CaseInsensitive) != 0) {
        // Only a number is looked up as an account. A word such as "Cash", which `seed` sends, is
        // kept as text.
        bool numeric = false;
        const qint64 account = paidBy.toLongLong(&numeric);
        if (numeric)
            chart.require(call.userId(), account);
    }

    // The kind's own key comes first, then the common ones. A sale sent with nothing but
    // "inv_number" "SALE-1" gets that as its entry number too, and both uniqueness checks below
    // apply to it.
    const QString number = firstText(f, {kind.numberKey, "voucher_number", "inv_number"});
    if (!number.isEmpty()) {
        QString sql = QStringLiteral("SELECT count(*) FROM vouchers WHERE owner_id = ? AND"
                                     " kind = ? AND entry_number = ?");
        QVariantList values{call.userId(), kindName, number};
        // An update leaves its own row out of the count; otherwise saving a voucher with its
        // number unchanged would be refused.
        if (id) {
            sql += QStringLiteral(" AND id <> ?");
            values << *id;
        }
        if (store.number(sql, values) > 0)
            throw RequestRefused(QStringLiteral("Voucher number already exists"));
    }
    // A sales invoice number is the business's once; a purchase bill's number is its
    // supplier's, once per supplier.
    const bool sale = kindName == QLatin1String("sale");
    if (const QString invoice = f.text("inv_number").trimmed();
        !invoice.isEmpty() && (sale || kindName == QLatin1String("purchase"))) {
        QString sql = QStringLiteral("SELECT count(*) FROM vouchers WHERE owner_id = ? AND"
                                     " kind = ? AND inv_number = ?");
        QVariantList values{call.userId(), kindName, invoice};
        // For a purchase the supplier joins the condition, so in this check "A-1" from supplier 7
        // does not stand in the way of "A-1" from supplier 8. Each added condition appends its
        // value at once, since values bind by position.
        if (!sale) {
            sql += QStringLiteral(" AND party_user_id IS ?");
            values << (f.integer("party_user_id") ? QVariant(*f.integer("party_user_id"))
                                                  : QVariant());
        }
        if (id) {
            sql += QStringLiteral(" AND id <> ?");
            values << *id;
        }
        if (store.number(sql, values) > 0)
            throw RequestRefused(QStringLiteral("Invoice number already taken"));
    }
    // `list` compares this column as text with ISO dates, so a date range finds the voucher
    // correctly only when the date is written as yyyy-MM-dd.
    const QString date = firstText(f, {kind.dateKey, "voucher_date", "inv_date"});

    qint64 total = 0;
    qint64 finalTotal = 0;
    if (cashBank) {
        // A cash or bank entry has one amount, stored as both the total and the final total, and
        // it has to be above zero.
        total = paiseOrZero(f, "amount");
        finalTotal = total;
        if (total <= 0)
            throw RequestRefused(QStringLiteral("Please enter amount"));
    } else {
        total = paiseOrZero(f, "total_amount");
        // Without a final total the total counts: 118.00 sent alone is stored as 11800 paise in
        // both columns. Unlike a cash entry, these vouchers may total 0.
        finalTotal = f.paise("final_total_amount").value_or(total);
    }
    const std::optional<qint64> source = f.integer("source_entry_id");
    // A return note saved again takes back its lines anew.
    if (id && f.text("is_return_flow") == QLatin1String("1"))
        store.exec(QStringLiteral("DELETE FROM voucher_line_returns WHERE note_id = ?"), {*id});
    // Runs after the note's earlier quantities were deleted, so they do not count against it: with
    // 5 sold and 3 taken by this very note, saving it again with 4 finds 5 open, not 2. A refusal
    // here rolls that deletion back too.
    const QList<ReturnedLine> returned = checkReturn(call, kind);
    // The order follows `kColumns`, all 34 of them, because the values bind by position; a new
    // column goes into both lists at the same place. Owner and creation time are left out, as an
    // update does not touch them.
    const QVariantList values{
        kindName,
        *party,
        orNull(f.text("payment_type").isEmpty() ? f.text("entry_type") : f.text("payment_type")),
        orNull(f.text("invoice_type")),
        orNull(number),
        orNull(date),
        orNull(f.text("inv_number")),
        orNull(f.text("inv_date")),
        orNull(f.text("doc_number")),
        orNull(f.text("doc_date")),
        orNull(f.text("remark")),
        orNull(f.text("effect_on")),
        orNull(f.integer("expense_account_id")),
        orNull(f.integer("cash_bank_account_id")),
        orNull(f.text("payment_receipt_type")),
        orNull(f.text("check_dd_number")),
        orNull(f.text("check_dd_date")),
        orNull(f.text("original_bill_number")),
        orNull(f.text("original_bill_date")),
        f.text("is_check_round_off") == QLatin1String("1") ? 1 : 0,
        paiseOrZero(f, "taxable_amount"),
        paiseOrZero(f, "sgst_amount"),
        paiseOrZero(f, "cgst_amount"),
        paiseOrZero(f, "igst_amount"),
        paiseOrZero(f, "total_tax"),
        total,
        paiseOrZero(f, "round_off_amount"),
        paiseOrZero(f, "transportation_amount"),
        paiseOrZero(f, "discount_amount"),
        finalTotal,
        orNull(f.text("return_type")),
        orNull(f.text("source_entry_type")),
        orNull(source),
        orNull(f.integer("vehicle_id"))};
    static const QString kColumns = QStringLiteral(
        "kind, party_user_id, payment_type, invoice_type, entry_number, entry_date, inv_number,"
        " inv_date, doc_number, doc_date, remark, effect_on, expense_account_id,"
        " cash_bank_account_id, payment_receipt_type, check_dd_number, check_dd_date,"
        " original_bill_number, original_bill_date, is_round_off, taxable_paise, sgst_paise,"
        " cgst_paise, igst_paise, tax_paise, total_paise, round_off_paise, transport_paise,"
        " discount_paise, final_paise, return_type, source_entry_type, source_entry_id,"
        " vehicle_id");
    if (id) {
        QString assignments = kColumns;
        // Turns the column list into assignments: "kind, party_user_id" becomes "kind = ?,
        // party_user_id". The last column has no comma behind it and gets its " = ?" from the text
        // below. `changed` ends with the id for the WHERE.
        assignments.replace(QLatin1String(","), QLatin1String(" = ?,"));
        QVariantList changed = values;
        changed << *id;
        store.exec(QStringLiteral("UPDATE vouchers SET ") + assignments +
                       QStringLiteral(" = ? WHERE id = ?"),
                   changed);
        store.exec(QStringLiteral("DELETE FROM voucher_lines WHERE voucher_id = ?"), {*id});
    } else {
        // The owner goes in front and the creation time at the end, as in the column list below: 1
        // + 34 + 1 makes 36 values. The marks are counted from this list, so they follow when a
        // column is added.
        QVariantList inserted{call.userId()};
        inserted << values << m_server.nowText();
        QStringList marks;
        for (qsizetype i = 0; i < inserted.size(); ++i)
            marks << QStringLiteral("?");
        id = store.insert(QStringLiteral("INSERT INTO vouchers (owner_id, ") + kColumns +
                              QStringLiteral(", created_at) VALUES (") + marks.join(", ") +
                              QStringLiteral(")"),
                          inserted);
    }
    int position = 0;
    for (const Json& value : f.objectList("items")) {
        const FieldReader line(value.as_object());
        // Columns, marks and values number 17 each, in one order. A quantity that was not sent is
        // stored as null rather than 0, which keeps it apart from a real zero.
        store.insert(QStringLiteral("INSERT INTO voucher_lines (voucher_id, position, item_name,"
                                    " hsn_code, gst_tax, quantity, rate_paise, taxable_paise,"
                                    " sgst_paise, cgst_paise, igst_paise, total_paise,"
                                    " item_type, type_id, sgst_percentage, cgst_percentage,"
                                    " igst_percentage) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?,"
                                    " ?, ?, ?, ?, ?, ?)"),
                     {*id, position++, orNull(line.text("item_name")),
                      orNull(line.text("hsn_code")), orNull(line.text("gst_tax")),
                      line.text("quantity").isEmpty() ? QVariant()
                                                      : QVariant(line.text("quantity").toDouble()),
                      paiseOrZero(line, "rate"), paiseOrZero(line, "taxable_amount"),
                      paiseOrZero(line, "sgst_amount"), paiseOrZero(line, "cgst_amount"),
                      paiseOrZero(line, "igst_amount"), paiseOrZero(line, "total_amount"),
                      orNull(line.text("item_type")), orNull(line.integer("type_id")),
                      orNull(line.text("sgst_percentage")), orNull(line.text("cgst_percentage")),
                      orNull(line.text("igst_percentage"))});
    }
    for (const ReturnedLine& line : returned)
        store.insert(QStringLiteral("INSERT INTO voucher_line_returns (source_line_id, note_id,"
                                    " quantity_milli) VALUES (?, ?, ?)"),
                     {line.sourceLineId, *id, line.quantityMilli});
    JsonObject answer = StandinServer::envelope(
        1, QString::fromLatin1(kind.label) + (update ? QStringLiteral(" updated successfully")
                                                     : QStringLiteral(" added successfully")));
    // Answered for an add as well, so that the caller can name the new voucher in a later update
    // or delete.
    answer["id"] = *id;
    return answer;
}

namespace {

// `list` uses it for the LIMIT, the offset and the page count, which have to agree.
constexpr qint64 kPageSize = 10;

// Gives an amount as a JSON string. `voucherOf` answers other amounts, such as the final total,
// through `Paise::toRupees`, so moving a field from one to the other may change the form its
// reader gets.
Json rupeesText(qint64 paise) {
    return platform::json::toJsonString(Paise::toText(paise));
}

// Without the test a null would be answered as an empty text; `integerOrNull` likewise keeps a
// missing id from turning into 0.
Json textOrNull(const QVariant& value) {
    return value.isNull() ? Json(nullptr) : platform::json::toJsonString(value.toString());
}

Json integerOrNull(const QVariant& value) {
    return value.isNull() ? Json(nullptr) : Json(value.toLongLong());
}

} // namespace

JsonObject StoredVoucherEndpoints::list(EndpointCall& call, const Kind& kind) {
    ensureTables();
    StandinStore& store = m_server.store();
    const FieldReader& f = call.fields;
    // The condition and its values are built once and used for both the totals and the page, so
    // the two describe the same vouchers. Each part added appends its values in the order of its
    // marks.
    QString where = QStringLiteral("owner_id = ? AND kind = ?");
    QVariantList values{call.userId(), QString::fromLatin1(kind.stem)};
    if (const std::optional<qint64> id = f.integer("id")) {
        where += QStringLiteral(" AND id = ?");
        values << *id;
    }
    const QString search = f.text("search").isEmpty() ? f.text("search_query") : f.text("search");
    // The parentheses hold the ORs together: AND binds tighter, so without them a match on the
    // remark would bring in vouchers of other owners and kinds. One pattern serves all five marks;
    // "12" becomes "%12%" and also finds "A-120".
    if (!search.isEmpty()) {
        where += QStringLiteral(" AND (entry_number LIKE ? OR inv_number LIKE ? OR remark LIKE ?"
                                " OR party_user_id IN (SELECT id FROM customers WHERE name LIKE ?"
                                " OR company_name LIKE ?))");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern << pattern << pattern << pattern;
    }
    // ISO dates sort as text in the order of the days, and both ends belong to the range. A
    // voucher without a date drops out as soon as either end is given, since a comparison with
    // null is not true.
    if (const std::optional<QDate> start = f.date("start_date")) {
        where += QStringLiteral(" AND entry_date >= ?");
        values << start->toString(Qt::ISODate);
    }
    if (const std::optional<QDate> end = f.date("end_date")) {
        where += QStringLiteral(" AND entry_date <= ?");
        values << end->toString(Qt::ISODate);
    }
    // Page 0 or below counts as page 1, which keeps the offset from going negative. A page past
    // the end answers empty data with the same totals.
    const qint64 page = std::max<qint64>(1, f.integer("page").value_or(1));
    // An aggregate without GROUP BY gives one row even when nothing matches, so the optional can
    // be dereferenced; `coalesce` turns the null sum of no rows into 0. The sums cover every
    // matching voucher, not just the page.
    const QVariantMap sums = *store.row(
        QStringLiteral("SELECT count(*) AS n, coalesce(sum(taxable_paise), 0) AS taxable,"
                       " coalesce(sum(sgst_paise), 0) AS sgst, coalesce(sum(cgst_paise), 0) AS"
                       " cgst, coalesce(sum(igst_paise), 0) AS igst, coalesce(sum(tax_paise), 0)"
                       " AS tax, coalesce(sum(total_paise), 0) AS total FROM vouchers WHERE ") +
            where,
        values);
    const qint64 count = sums.value(QStringLiteral("n")).toLongLong();
    QVariantList pageValues = values;
    // Page 3 reads 10 rows from offset 20.
    pageValues << kPageSize << (page - 1) * kPageSize;
    JsonArray data;
    // `rows` has copied the page out, so `voucherOf` can run its own queries inside the loop. The
    // order is by id, newest entry first, whatever the vouchers' dates are.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT * FROM vouchers WHERE ") + where +
                        QStringLiteral(" ORDER BY id DESC LIMIT ? OFFSET ?"),
                    pageValues))
        data.push_back(voucherOf(row));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Voucher list"));
    answer["data"] = std::move(data);
    answer["current_page"] = page;
    // Rounds up: 10 vouchers give (10 + 9) / 10 = 1 page and 11 give 2. With none the answer is
    // still 1.
    answer["total_page"] = std::max<qint64>(1, (count + kPageSize - 1) / kPageSize);
    answer["total_count"] = count;
    answer["total_taxable_amount"] = rupeesText(sums.value(QStringLiteral("taxable")).toLongLong());
    answer["total_sgst_amount"] = rupeesText(sums.value(QStringLiteral("sgst")).toLongLong());
    answer["total_cgst_amount"] = rupeesText(sums.value(QStringLiteral("cgst")).toLongLong());
    answer["total_igst_amount"] = rupeesText(sums.value(QStringLiteral("igst")).toLongLong());
    answer["total_tax"] = rupeesText(sums.value(QStringLiteral("tax")).toLongLong());
    answer["total_amount"] = rupeesText(sums.value(QStringLiteral("total")).toLongLong());
    return answer;
}

// Needs a complete row of `vouchers`, since a column that was not selected would read as null
// without an error. The party and the lines are queried here for each voucher, and the returned
// quantity for each line.
JsonObject StoredVoucherEndpoints::voucherOf(const QVariantMap& row) {
    const auto at = [&row](const char* column) { return row.value(QString::fromLatin1(column)); };
    const qint64 id = at("id").toLongLong();
    JsonObject voucher;
    voucher["id"] = id;
    voucher["entry_number"] = textOrNull(at("entry_number"));
    voucher["party_user_id"] = integerOrNull(at("party_user_id"));
    voucher["vehicle_id"] = integerOrNull(at("vehicle_id"));
    // The party's name, as the list cards show it, and the party itself.
    QVariant partyName;
    Json partyDetail(nullptr);
    if (!at("party_user_id").isNull()) {
        // The stored number is looked up among the customers. When none has it, name and detail
        // are answered as null while `party_user_id` keeps the number. A company name goes before
        // the customer's own name unless it is null or empty.
        if (const std::optional<QVariantMap> party = m_server.store().row(
                QStringLiteral("SELECT id, name, company_name, coalesce(nullif(company_name, ''),"
                               " name) AS party_name FROM customers WHERE id = ?"),
                {at("party_user_id")})) {
            partyName = party->value(QStringLiteral("party_name"));
            partyDetail = JsonObject{
                {"id", party->value(QStringLiteral("id")).toLongLong()},
                {"username", textOrNull(party->value(QStringLiteral("name")))},
                {"company_name", textOrNull(party->value(QStringLiteral("company_name")))}};
        }
    }
    voucher["party_name"] = textOrNull(partyName);
    voucher["party_detail"] = std::move(partyDetail);
    voucher["payment_type"] = textOrNull(at("payment_type"));
    voucher["invoice_type"] = textOrNull(at("invoice_type"));
    voucher["inv_number"] = textOrNull(at("inv_number"));
    voucher["inv_date"] = textOrNull(at("inv_date"));
    // Number and date go out under these common keys for every kind, also when they came in under
    // the kind's own, such as "cn_number" and "cn_date".
    voucher["voucher_date"] = textOrNull(at("entry_date"));
    voucher["voucher_number"] = textOrNull(at("entry_number"));
    voucher["doc_number"] = textOrNull(at("doc_number"));
    voucher["doc_date"] = textOrNull(at("doc_date"));
    voucher["remark"] = textOrNull(at("remark"));
    voucher["effect_on"] = textOrNull(at("effect_on"));
    voucher["expense_account_id"] = integerOrNull(at("expense_account_id"));
    voucher["cash_bank_account_id"] = integerOrNull(at("cash_bank_account_id"));
    voucher["opposite_account_id"] = integerOrNull(at("party_user_id"));
    voucher["payment_receipt_type"] = textOrNull(at("payment_receipt_type"));
    voucher["check_dd_number"] = textOrNull(at("check_dd_number"));
    voucher["check_dd_date"] = textOrNull(at("check_dd_date"));
    voucher["original_bill_number"] = textOrNull(at("original_bill_number"));
    voucher["original_bill_date"] = textOrNull(at("original_bill_date"));
    voucher["is_check_round_off"] = at("is_round_off").toLongLong();
    voucher["taxable_amount"] = rupeesText(at("taxable_paise").toLongLong());
    voucher["sgst_amount"] = rupeesText(at("sgst_paise").toLongLong());
    voucher["cgst_amount"] = rupeesText(at("cgst_paise").toLongLong());
    voucher["igst_amount"] = rupeesText(at("igst_paise").toLongLong());
    voucher["total_tax"] = rupeesText(at("tax_paise").toLongLong());
    voucher["total_amount"] = rupeesText(at("total_paise").toLongLong());
    // The same value as "total_amount": a cash or bank entry is sent with "amount" and finds it
    // again under that name.
    voucher["amount"] = rupeesText(at("total_paise").toLongLong());
    voucher["round_off_amount"] = Paise::toRupees(at("round_off_paise").toLongLong());
    voucher["transportation_amount"] = Paise::toRupees(at("transport_paise").toLongLong());
    voucher["discount_amount"] = Paise::toRupees(at("discount_paise").toLongLong());
    voucher["final_total_amount"] = Paise::toRupees(at("final_paise").toLongLong());
    voucher["created_at"] = textOrNull(at("created_at"));
    JsonArray items;
    for (const QVariantMap& line :
         m_server.store().rows(QStringLiteral("SELECT * FROM voucher_lines WHERE voucher_id = ?"
                                              " ORDER BY position"),
                               {id})) {
        const auto of = [&line](const char* column) {
            return line.value(QString::fromLatin1(column));
        };
        JsonObject item;
        item["item_name"] = textOrNull(of("item_name"));
        item["hsn_code"] = textOrNull(of("hsn_code"));
        item["gst_tax"] = textOrNull(of("gst_tax"));
        // A line without a quantity lacks the key altogether, whereas the texts above are answered
        // as null. The percentages and "type_id" below follow the same rule.
        if (!of("quantity").isNull())
            item["quantity"] = of("quantity").toDouble();
        item["rate"] = Paise::toRupees(of("rate_paise").toLongLong());
        item["taxable_amount"] = Paise::toRupees(of("taxable_paise").toLongLong());
        item["sgst_amount"] = Paise::toRupees(of("sgst_paise").toLongLong());
        item["cgst_amount"] = Paise::toRupees(of("cgst_paise").toLongLong());
        item["igst_amount"] = Paise::toRupees(of("igst_paise").toLongLong());
        item["total_amount"] = Paise::toRupees(of("total_paise").toLongLong());
        item["item_type"] = textOrNull(of("item_type"));
        for (const char* rate : {"sgst_percentage", "cgst_percentage", "igst_percentage"})
            if (!of(rate).isNull())
                item[rate] = textOrNull(of(rate));
        if (!of("type_id").isNull())
            item["type_id"] = of("type_id").toLongLong();
        // What return notes have taken back of the line so far.
        const qint64 returnedMilli = m_server.store().number(
            QStringLiteral("SELECT coalesce(sum(quantity_milli), 0) FROM voucher_line_returns"
                           " WHERE source_line_id = ?"),
            {of("id")});
        // Back from thousandths: 1500 is answered as 1.5. A line nothing was returned of has no
        // such key.
        if (returnedMilli > 0)
            item["already_returned_quantity"] = static_cast<double>(returnedMilli) / 1000.0;
        items.push_back(std::move(item));
    }
    voucher["items"] = std::move(items);
    return voucher;
}

JsonObject StoredVoucherEndpoints::remove(EndpointCall& call) {
    ensureTables();
    StandinStore& store = m_server.store();
    const qint64 id = call.fields.requiredInteger("entry_id");
    const QString type = call.fields.requiredText("type");
    QStringList kinds;
    // "cash_bank" stands for either of two stored kinds; another type has to be the stem itself,
    // such as "credit_note". A type that is no stem matches no voucher and ends in "Entry not
    // found".
    if (type == QLatin1String("cash_bank"))
        kinds << QStringLiteral("cash") << QStringLiteral("bank");
    else
        kinds << type;
    if (type == QLatin1String("journal")) {
        // `journals` is not made by `ensureTables`, and a query on a missing table fails as an SQL
        // error. The `||` stops before that query, so the answer is "Entry not found" instead.
        if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                        " 'journals'")) == 0 ||
            store.number(QStringLiteral("SELECT count(*) FROM journals WHERE id = ? AND"
                                        " owner_id = ?"),
                         {id, call.userId()}) == 0)
            throw RequestRefused(QStringLiteral("Entry not found"));
        // Goes by the journal's id alone, which the check above has tied to the business.
        store.exec(QStringLiteral("DELETE FROM journal_lines WHERE journal_id = ?"), {id});
        store.exec(QStringLiteral("DELETE FROM journals WHERE id = ?"), {id});
        return StandinServer::envelope(1, QStringLiteral("Entry deleted successfully"));
    }
    const std::optional<QVariantMap> row =
        store.row(QStringLiteral("SELECT kind FROM vouchers WHERE id = ? AND owner_id = ?"),
                  {id, call.userId()});
    // The id would be enough to find the row, but the type has to agree: a purchase's id sent with
    // "sale" is refused and nothing is deleted.
    if (!row || !kinds.contains(row->value(QStringLiteral("kind")).toString()))
        throw RequestRefused(QStringLiteral("Entry not found"));
    // Deleting what the note took back opens those quantities on the bill again. For a voucher
    // that is no return note this matches nothing.
    store.exec(QStringLiteral("DELETE FROM voucher_line_returns WHERE note_id = ?"), {id});
    // The lines have to go with their voucher: SQLite can give the highest id out again after a
    // deletion, and lines left behind would then appear in the new voucher.
    store.exec(QStringLiteral("DELETE FROM voucher_lines WHERE voucher_id = ?"), {id});
    store.exec(QStringLiteral("DELETE FROM vouchers WHERE id = ?"), {id});
    return StandinServer::envelope(1, QStringLiteral("Entry deleted successfully"));
}

// Each round makes a sale, a purchase and a cash entry, so a count of 10 gives 30 vouchers. The
// invoice numbers start at 1 on each call, so seeding the same garage again is refused while its
// "SALE-1" exists.
void StoredVoucherEndpoints::seed(int count, const QList<qint64>& suppliers) {
    if (count <= 0)
        return;
    StandinStore& store = m_server.store();
    // Takes the garage with the lowest id; 0 stands for none, and then nothing is seeded.
    const qint64 owner = store.number(
        QStringLiteral("SELECT coalesce(min(id), 0) FROM users WHERE login_type = 'garage'"));
    if (owner == 0)
        return;
    qint64 party = store.number(
        QStringLiteral("SELECT coalesce(min(id), 0) FROM customers WHERE owner_id = ?"), {owner});
    // Without a customer the owner's own id serves as the party, because `save` demands one.
    if (party == 0)
        party = owner;
    const qint64 cash = m_server.chart().standard(owner, Chart::Standard::Cash);
    // Spread over the 60 days before today.
    const QDate first = m_server.today().addDays(-60);
    for (int i = 0; i < count; ++i) {
        // Round 0 falls 60 days before today and round 59 on yesterday; round 60 starts over at
        // the first day.
        const QString date = first.addDays(i % 60).toString(Qt::ISODate);
        // 100.00 to 999.99 before 18 % GST, split in halves.
        const qint64 taxable = 10000 + (i * 7919) % 90000;
        // 9 % with 50 added before the division, which rounds to the nearest paisa. Round 1 has
        // 17919 taxable: (161271 + 50) / 100 = 1613, and the total is 17919 + 2 * 1613 = 21145, or
        // 211.45. Building the total from the rounded halves keeps the parts adding up.
        const qint64 half = (taxable * 9 + 50) / 100;
        const qint64 total = taxable + 2 * half;
        const auto text = [](qint64 paise) {
            return platform::json::toJsonString(Paise::toText(paise));
        };
        // The suppliers take turns by round; without any, purchases and payments go to the same
        // party as the sales.
        const qint64 supplier = suppliers.isEmpty() ? party : suppliers.at(i % suppliers.size());
        for (const char* stem : {"sale", "purchase"}) {
            // Sends the invoice's number and date only; `save` falls back on them for the entry's
            // own number and date.
            JsonObject body{
                {"payment_type", "Cash"},
                {"party_user_id", QLatin1String(stem) == QLatin1String("sale") ? party : supplier},
                {"invoice_type", "GST"},
                {"inv_number", QStringLiteral("%1-%2")
                                   .arg(QLatin1String(stem).toString().toUpper())
                                   .arg(i + 1)
                                   .toStdString()},
                {"inv_date", date.toStdString()},
                {"taxable_amount", text(taxable)},
                {"sgst_amount", text(half)},
                {"cgst_amount", text(half)},
                {"total_tax", text(2 * half)},
                {"total_amount", text(total)},
                {"final_total_amount", text(total)},
                {"remark", "Seeded"}};
            body["items"] = JsonArray{JsonObject{{"item_name", "General Service"},
                                                 {"hsn_code", "9987"},
                                                 {"gst_tax", "18"},
                                                 {"quantity", 1.0},
                                                 {"rate", Paise::toRupees(taxable)},
                                                 {"taxable_amount", Paise::toRupees(taxable)},
                                                 {"sgst_amount", Paise::toRupees(half)},
                                                 {"cgst_amount", Paise::toRupees(half)},
                                                 {"total_amount", Paise::toRupees(total)},
                                                 {"item_type", "service"}}};
            // Going through the endpoint puts seeded vouchers under the same checks as sent ones.
            // A refusal is thrown out of `seed` and ends it.
            m_server.callAs(owner, QString::fromLatin1(stem) + QStringLiteral("_add"), body);
        }
        // Even rounds receive money from the party and odd ones pay the supplier. The amount
        // passes the check for a positive one, as the taxable part alone is at least 100.00.
        m_server.callAs(owner, QStringLiteral("cash_add"),
                        JsonObject{{"cash_bank_account_id", cash},
                                   {"payment_receipt_type", i % 2 == 0 ? "Receipt" : "Payment"},
                                   {"opposite_account_id", i % 2 == 0 ? party : supplier},
                                   {"entry_date", date.toStdString()},
                                   {"amount", text(total)},
                                   {"remark", "Seeded"}});
    }
}

} // namespace standin
