/*
 * Answers the numbering settings of each voucher type, with the user's saved changes applied and
 * the last used number worked out from the saved vouchers. records takes the defaults from the
 * handler that was registered before, adjusts some types, adds two more and then merges the
 * changes stored under each setting's id. update checks a request against that same merged list
 * before saving. addTo therefore has to run after the default list is in the table; without it
 * only the two added types exist.
 */
#include "standin/voucher_number_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QRegularExpression>

#include <algorithm>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

const char* const kKind = "voucher_numbers";
// An update must send each of these, and each is saved as "on", "off" or "disable".
const char* const kFlagKeys[] = {"show_prefix",         "show_year",
                                 "show_voucher_number", "show_document_number_date",
                                 "cheque_number",       "cheque_date"};

// Builds a default record for a type the earlier list does not have. It mirrors those defaults
// except for the two cheque fields, which are left out.
JsonObject extra(qint64 id, qint64 owner, const char* type, const char* prefix) {
    JsonObject record;
    record["id"] = id;
    record["profile_id"] = owner;
    record["voucher_type"] = type;
    record["prefix"] = prefix;
    record["start_number"] = 1;
    record["last_number"] = 0;
    record["show_prefix"] = "on";
    record["show_year"] = "off";
    record["show_voucher_number"] = "on";
    record["show_voucher_number_lable"] = "Voucher Number";
    record["show_voucher_number_editable"] = true;
    record["show_document_number_date"] = "off";
    return record;
}

// Where the vouchers of a numbered type are kept: the stored kind in "vouchers", or "journal"
// for the journals' own table; empty for a type that numbers no stored voucher.
QString storedKindOf(std::string_view type) {
    // Several types can share one stored kind, as the two credit note types do. Their vouchers are
    // then told apart only by the prefix in sequenceOf.
    static const std::pair<std::string_view, const char*> kinds[] = {
        {"sales_invoice", "sale"},
        {"purchase_voucher", "purchase"},
        {"sales_order_performa_eastimate", "estimate_sale"},
        {"purchase_order", "estimate_purchase"},
        {"cash_voucher", "cash"},
        {"bank_voucher", "bank"},
        {"journal_voucher", "journal"},
        {"expense_voucher", "expense"},
        {"gst_expense_voucher", "gst_expense"},
        {"gst_expenses", "gst_expense"},
        {"credit_note_with_stock", "credit_note"},
        {"credit_note_without_stock", "credit_note"},
        {"debit_note_with_stock", "debit_note"},
        {"debit_note_without_stock", "debit_note"},
    };
    for (const auto& [name, kind] : kinds)
        if (name == type)
            return QString::fromLatin1(kind);
    // Reached for "inquiry_reference_no", for example, whose last number therefore stays 0.
    return {};
}

// Asks SQLite's own catalogue. The journals table is created when a journal endpoint is first
// used, so a numbering request can come before it exists, and selecting from a missing table is an
// error.
bool hasTable(StandinStore& store, const char* name) {
    return store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table'"
                                       " AND name = ?"),
                        {QString::fromLatin1(name)}) > 0;
}

// A missing member and one that is not a string both read as empty text.
QString textAt(const JsonObject& record, const char* key) {
    const Json* value = record.if_contains(key);
    return value && value->is_string()
               ? QString::fromUtf8(value->as_string().data(), qsizetype(value->as_string().size()))
               : QString();
}

// The sequence number in a voucher number the app made ("SI-007", "SI-007-26/27", "007"):
// the digits after the record's prefix; 0 when the number is not of this record.
qint64 sequenceOf(QString number, const QString& prefix) {
    number = number.trimmed();
    if (!prefix.isEmpty()) {
        // The dash is part of what must match, which keeps similar prefixes apart: "CNW-003" does
        // not start with "CN-" and so does not count for prefix "CN".
        const QString head = prefix + QLatin1Char('-');
        if (!number.startsWith(head, Qt::CaseInsensitive))
            return 0;
        number = number.mid(head.size());
    }
    // The digits must be followed by a dash or the end: "007-26/27" gives 7, while "12A" gives no
    // match and so 0. At most 15 digits are taken, which fits a qint64 without overflow; a longer
    // run does not match at all.
    static const QRegularExpression digits(QStringLiteral("^([0-9]{1,15})(?:-|$)"));
    const QRegularExpressionMatch match = digits.match(number);
    return match.hasMatch() ? match.captured(1).toLongLong() : 0;
}

} // namespace

// The highest sequence number among the business's saved vouchers of this record's type.
qint64 VoucherNumberEndpoints::lastNumber(qint64 owner, const JsonObject& record) {
    // Works on the record after the user's changes, because the prefix and its switch decide which
    // vouchers count.
    StandinStore& store = m_server.store();
    const Json* typeValue = record.if_contains("voucher_type");
    if (typeValue == nullptr || !typeValue->is_string())
        return 0;
    const QString kind = storedKindOf(typeValue->as_string());
    if (kind.isEmpty())
        return 0;
    // With the prefix switched off, only numbers that begin with digits count, so "007" is read
    // and "SI-007" is not. Any other value of the switch keeps the prefix.
    const QString prefix = textAt(record, "show_prefix") == QLatin1String("off")
                               ? QString()
                               : textAt(record, "prefix").trimmed();
    QList<QVariantMap> numbers;
    // Journals have their own table and number column; the other kinds share one table and are
    // filtered by kind. A missing table leaves the list empty and the result 0.
    if (kind == QLatin1String("journal")) {
        if (hasTable(store, "journals"))
            numbers = store.rows(
                QStringLiteral("SELECT voucher_number AS n FROM journals WHERE owner_id = ?"),
                {owner});
    } else if (hasTable(store, "vouchers")) {
        numbers = store.rows(QStringLiteral("SELECT entry_number AS n FROM vouchers WHERE"
                                            " owner_id = ? AND kind = ?"),
                             {owner, kind});
    }
    // Compared as numbers and not as text, so 10 ranks above 9. Numbers that do not fit the prefix
    // yield 0 and cannot raise the result.
    qint64 last = 0;
    for (const QVariantMap& row : numbers)
        last = std::max(last, sequenceOf(row.value(QStringLiteral("n")).toString(), prefix));
    return last;
}

void VoucherNumberEndpoints::addTo(EndpointTable& table) {
    // The earlier handler has to be fetched before the add below registers the same name;
    // otherwise records could end up calling itself through m_defaults.
    if (const EndpointTable::Endpoint* list =
            table.find(QStringLiteral("voucher_number_setting_list")))
        m_defaults = list->handler;
    table.add(QStringLiteral("voucher_number_setting_list"), [this](EndpointCall& call) {
        JsonObject answer = StandinServer::envelope(1, QStringLiteral("Voucher number settings"));
        answer["voucher_number_settings"] = records(call);
        return answer;
    });
    table.add(QStringLiteral("voucher_number_setting_update"),
              [this](EndpointCall& c) { return update(c); });
}

// Gives the owner's changes as one object keyed by setting id, such as "4" for the fourth setting.
// No row or unusable JSON gives an empty object, which means no changes.
JsonObject VoucherNumberEndpoints::stored(qint64 owner) {
    const auto row = m_server.store().row(
        QStringLiteral("SELECT json FROM settings WHERE owner_id = ? AND kind = ?"),
        {owner, QString::fromLatin1(kKind)});
    if (row) {
        const auto parsed = platform::json::tryParseJson(
            row->value(QStringLiteral("json")).toString().toStdString());
        if (parsed && parsed->is_object())
            return parsed->get_object();
    }
    return {};
}

// The order of steps matters: defaults, adjustments by type, the added types, saved changes, and
// last the computed number, which depends on all the earlier ones.
JsonArray VoucherNumberEndpoints::records(EndpointCall& call) {
    JsonArray out;
    if (m_defaults) {
        const JsonObject base = m_defaults(call);
        if (const Json* list = base.if_contains("voucher_number_settings");
            list && list->is_array())
            out = list->get_array();
    }
    qint64 nextId = 1;
    for (Json& value : out) {
        JsonObject& record = value.as_object();
        // Ends one above the highest id in the list, so the added records cannot clash with it:
        // after ids 1 to 13 they get 14 and 15.
        nextId = std::max(nextId, record.at("id").to_number<qint64>() + 1);
        const std::string_view type = record.at("voucher_type").as_string();
        if (type == "bank_voucher") {
            // The bank voucher's record has no cheque fields: the page shows the two switches
            // off and sends them as "off".
            record.erase("cheque_number");
            record.erase("cheque_date");
        } else if (type == "journal_voucher") {
            // Here "disable" marks a locked part: update sees it in this list and keeps it
            // whatever the request sends.
            record["show_year"] = "disable";
        }
    }
    // Appended after the loop, since growing the array while iterating over it could invalidate
    // the iteration. Their ids follow from the length of the earlier list, and saved changes are
    // found by those ids.
    out.push_back(extra(nextId, call.userId(), "gst_expenses", "GX"));
    out.push_back(extra(nextId + 1, call.userId(), "inquiry_reference_no", "INQ"));
    const JsonObject changes = stored(call.userId());
    for (Json& value : out) {
        JsonObject& record = value.as_object();
        const std::string key = std::to_string(record.at("id").to_number<qint64>());
        // Only the members present in the saved change are replaced; the label, for instance,
        // stays at its default because update does not store it.
        if (const Json* change = changes.if_contains(key); change && change->is_object())
            for (const auto& member : change->get_object())
                record[member.key()] = member.value();
        // The last number follows what was saved under this numbering.
        record["last_number"] = lastNumber(call.userId(), record);
    }
    return out;
}

// Refusals return an envelope with status 0 before anything is written, so a request is saved
// completely or not at all.
JsonObject VoucherNumberEndpoints::update(EndpointCall& call) {
    const QString idText = call.fields.text("voucher_number_setting_id").trimmed();
    bool ok = false;
    const qint64 id = idText.toLongLong(&ok);
    // The merged list and not the bare defaults, so locks are judged on what the user currently
    // sees.
    JsonArray list = records(call);
    // Points into list, which must stay alive and unchanged for as long as found is used.
    const JsonObject* found = nullptr;
    // The ok flag guards against text that is not a number, for which toLongLong gives 0.
    for (const Json& value : list)
        if (ok && value.as_object().at("id").to_number<qint64>() == id)
            found = &value.as_object();
    if (found == nullptr)
        return StandinServer::envelope(0, QStringLiteral("Voucher number setting not found"));
    bool startOk = false;
    const qint64 start = call.fields.text("start_number").trimmed().toLongLong(&startOk);
    // Zero, negative numbers and text that is not a number are all refused.
    if (!startOk || start < 1)
        return StandinServer::envelope(0, QStringLiteral("Start number must be 1 or more"));
    JsonObject change;
    // An empty prefix is accepted; lastNumber then reads the vouchers as plain numbers. A changed
    // prefix starts a new count: after "SI" becomes "INV", a saved "SI-007" no longer counts.
    change["prefix"] = platform::json::toJsonString(call.fields.text("prefix").trimmed());
    change["start_number"] = start;
    for (const char* key : kFlagKeys) {
        const QString value = call.fields.text(key).trimmed();
        if (value != QLatin1String("on") && value != QLatin1String("off") &&
            value != QLatin1String("disable"))
            return StandinServer::envelope(
                0,
                QStringLiteral("\"%1\" must be on, off or disable").arg(QString::fromLatin1(key)));
        // A locked part stays locked whatever is sent.
        const Json* was = found->if_contains(key);
        // A field the record does not have is not locked, so the value sent is taken.
        const bool locked = was && was->is_string() && was->as_string() == "disable";
        change[key] = locked ? Json("disable") : platform::json::toJsonString(value);
    }
    // Read again so that changes to other settings survive, since the row holds all of them in one
    // object. Only the entry of this id is replaced, and it is replaced whole.
    JsonObject changes = stored(call.userId());
    changes[std::to_string(id)] = std::move(change);
    m_server.store().exec(
        QStringLiteral("INSERT OR REPLACE INTO settings (owner_id, kind, json) VALUES (?, ?, ?)"),
        {call.userId(), QString::fromLatin1(kKind), platform::json::compactJson(changes)});
    return StandinServer::envelope(1, QStringLiteral("Setting updated successfully."));
}

} // namespace standin
