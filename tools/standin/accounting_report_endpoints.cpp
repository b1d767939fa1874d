#include "standin/accounting_report_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QDate>
#include <QList>

#include <algorithm>
#include <optional>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

constexpr qint64 kPageSize = 10;

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

// The day of a stored date ("2026-12-16 10:00:00", "2026-12-16", "16-12-2026 ...").
std::optional<QDate> dayOf(const QString& stored) {
    const QString head = stored.left(10);
    for (const char* format : {"yyyy-MM-dd", "dd-MM-yyyy"}) {
        const QDate day = QDate::fromString(head, QString::fromLatin1(format));
        if (day.isValid())
            return day;
    }
    return std::nullopt;
}

// The narrowing of a report: search text and day bounds.
struct Narrowing {
    QString search;
    std::optional<QDate> start;
    std::optional<QDate> end;

    [[nodiscard]] bool takes(const QString& storedDate, const QStringList& words) const {
        const std::optional<QDate> day = dayOf(storedDate);
        if (start && (!day || *day < *start))
            return false;
        if (end && (!day || *day > *end))
            return false;
        if (search.isEmpty())
            return true;
        for (const QString& word : words)
            if (word.contains(search, Qt::CaseInsensitive))
                return true;
        return false;
    }
};

std::optional<QDate> dateIn(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (value == nullptr || !value->is_string())
        return std::nullopt;
    const QString stored = platform::json::toQString(value->get_string());
    if (stored.trimmed().isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    return day;
}

Narrowing narrowingOf(const JsonObject& object) {
    Narrowing n;
    if (const Json* search = platform::json::find(object, "search"); search && search->is_string())
        n.search = platform::json::toQString(search->get_string()).trimmed();
    n.start = dateIn(object, "start_date");
    n.end = dateIn(object, "end_date");
    return n;
}

qint64 pageOf(EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    return page;
}

JsonObject pageOfRows(const QList<JsonObject>& rows, qint64 page) {
    JsonArray data;
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    answer["total_page"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["current_page"] = page;
    answer["data"] = std::move(data);
    return answer;
}

JsonObject accountDetail(const QString& name, const QString& mobile = QString(),
                         const QString& countryCode = QString()) {
    JsonObject detail;
    detail["name"] = text(name);
    if (!mobile.isEmpty())
        detail["mobile"] = text(mobile);
    if (!countryCode.isEmpty())
        detail["countryCode"] = text(countryCode);
    return detail;
}

// A seeded journal voucher: its lines (account, group, debit paise, credit paise).
struct SeedLine {
    const char* account;
    const char* group;
    qint64 debit;
    qint64 credit;
};
struct SeedVoucher {
    const char* number;
    int daysAgo;
    const char* remark;
    QList<SeedLine> lines;
};

const QList<SeedVoucher>& seededJournal() {
    static const QList<SeedVoucher> vouchers{
        {"JV-1",
         20,
         "Workshop rent for the month",
         {{"Rent", "Indirect Expenses", 1200000, 0}, {"Cash", "Cash-in-hand", 0, 1200000}}},
        {"JV-2",
         12,
         "Depreciation of the wheel balancer",
         {{"Depreciation", "Indirect Expenses", 450050, 0},
          {"Workshop Equipment", "Fixed Assets", 0, 450050}}},
        {"JV-3",
         5,
         "Salary provision",
         {{"Salary", "Indirect Expenses", 3500000, 0},
          {"Staff Welfare", "Indirect Expenses", 150000, 0},
          {"Salary Payable", "Current Liabilities", 0, 3600000}}},
    };
    return vouchers;
}

} // namespace

void AccountingReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("cash_report"),
              [this](EndpointCall& call) { return cashBankReport(call, true); });
    table.add(QStringLiteral("bank_report"),
              [this](EndpointCall& call) { return cashBankReport(call, false); });
    table.add(QStringLiteral("journal_report"),
              [this](EndpointCall& call) { return journalReport(call); });
}

QString AccountingReportEndpoints::accountName(qint64 owner, const QVariant& id) {
    if (id.isNull())
        return QString();
    StandinStore& store = m_server.store();
    const qint64 key = id.toLongLong();
    if (const auto row =
            store.row(QStringLiteral("SELECT name FROM customers WHERE id = ? AND owner_id = ?"),
                      {key, owner}))
        return row->value(QStringLiteral("name")).toString();
    const bool ledger =
        store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                    " 'ledger_accounts'")) > 0;
    if (ledger)
        if (const auto row =
                store.row(QStringLiteral("SELECT name FROM ledger_accounts WHERE id = ?"
                                         " AND owner_id = ?"),
                          {key - 900000, owner}))
            return row->value(QStringLiteral("name")).toString();
    return QString();
}

JsonObject AccountingReportEndpoints::cashBankReport(EndpointCall& call, bool cash) {
    const qint64 page = pageOf(call);
    const qint64 owner = call.userId();
    JsonObject filter;
    if (const Json* given = platform::json::find(call.request.fields, "filter")) {
        if (!given->is_object() && !given->is_null())
            throw RequestRefused(QStringLiteral("\"filter\" must be an object"));
        if (given->is_object())
            filter = given->get_object();
    }
    const Narrowing narrowing = narrowingOf(filter);
    StandinStore& store = m_server.store();

    struct Row {
        QString sortKey;
        JsonObject json;
    };
    QList<Row> rows;
    qint64 receipted = 0;
    qint64 paid = 0;

    // The money the business's job cards received.
    const QString how = cash ? QStringLiteral("lower(coalesce(p.payment_by, '')) = 'cash'")
                             : QStringLiteral("lower(coalesce(p.payment_by, '')) NOT IN"
                                              " ('cash', 'discount', '')");
    for (const QVariantMap& p : store.rows(
             QStringLiteral("SELECT p.id, p.payment_by, p.amount_paise, p.note, p.payment_date,"
                            " j.number, c.name, c.phone, c.country_code FROM payments p"
                            " JOIN job_cards j ON j.id = p.job_card_id"
                            " LEFT JOIN customers c ON c.id = j.customer_id"
                            " WHERE j.owner_id = ? AND p.payment_type <> 'Discount' AND ") +
                 how + QStringLiteral(" ORDER BY p.id"),
             {owner})) {
        const QString date = p.value(QStringLiteral("payment_date")).toString();
        const QString customer = p.value(QStringLiteral("name")).toString();
        const QString number =
            QStringLiteral("RCPT-%1").arg(p.value(QStringLiteral("id")).toLongLong());
        const QString remark =
            QStringLiteral("Job card #%1").arg(p.value(QStringLiteral("number")).toLongLong());
        if (!narrowing.takes(date, {customer, number, remark}))
            continue;
        const qint64 amount = p.value(QStringLiteral("amount_paise")).toLongLong();
        receipted += amount;
        JsonObject row;
        row["id"] = p.value(QStringLiteral("id")).toLongLong();
        row["voucher_number"] = text(number);
        row["voucher_date"] = text(date.left(10));
        row["entry_date"] = text(date.left(10));
        row["payment_receipt_type"] = "Receipt";
        row["amount"] = Paise::toRupees(amount);
        row["remark"] = text(remark);
        row["opposite_account_detail"] =
            accountDetail(customer.isEmpty() ? QStringLiteral("-") : customer,
                          p.value(QStringLiteral("phone")).toString(),
                          p.value(QStringLiteral("country_code")).toString());
        const QString by = p.value(QStringLiteral("payment_by")).toString();
        row["cash_bank_account_detail"] = accountDetail(cash ? QStringLiteral("Cash") : by);
        rows.append({date, std::move(row)});
    }

    // The stored cash or bank vouchers.
    const bool vouchers =
        store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'vouchers'")) >
        0;
    if (vouchers) {
        for (const QVariantMap& v :
             store.rows(QStringLiteral("SELECT id, entry_number, entry_date, payment_receipt_type,"
                                       " total_paise, remark, check_dd_number, check_dd_date,"
                                       " party_user_id, cash_bank_account_id FROM vouchers"
                                       " WHERE owner_id = ? AND kind = ? ORDER BY id"),
                        {owner, cash ? QStringLiteral("cash") : QStringLiteral("bank")})) {
            const QString date = v.value(QStringLiteral("entry_date")).toString();
            const QString party = accountName(owner, v.value(QStringLiteral("party_user_id")));
            const QString account =
                accountName(owner, v.value(QStringLiteral("cash_bank_account_id")));
            const QString number = v.value(QStringLiteral("entry_number")).toString();
            const QString remark = v.value(QStringLiteral("remark")).toString();
            if (!narrowing.takes(date, {party, account, number, remark}))
                continue;
            const QString type = v.value(QStringLiteral("payment_receipt_type")).toString();
            const qint64 amount = v.value(QStringLiteral("total_paise")).toLongLong();
            const bool payment = type.contains(QLatin1String("payment"), Qt::CaseInsensitive);
            (payment ? paid : receipted) += amount;
            JsonObject row;
            row["id"] = v.value(QStringLiteral("id")).toLongLong() + 500000;
            row["voucher_number"] = text(number);
            row["voucher_date"] = text(date.left(10));
            row["entry_date"] = text(date.left(10));
            row["payment_receipt_type"] = text(type.isEmpty() ? QStringLiteral("Receipt") : type);
            row["amount"] = Paise::toRupees(amount);
            row["remark"] = text(remark.isEmpty() ? QStringLiteral("-") : remark);
            if (!v.value(QStringLiteral("check_dd_number")).toString().isEmpty()) {
                row["check_dd_number"] =
                    text(v.value(QStringLiteral("check_dd_number")).toString());
                row["check_dd_date"] = text(v.value(QStringLiteral("check_dd_date")).toString());
            }
            if (!party.isEmpty())
                row["opposite_account_detail"] = accountDetail(party);
            row["cash_bank_account_detail"] = accountDetail(
                account.isEmpty() ? (cash ? QStringLiteral("Cash") : QStringLiteral("Bank"))
                                  : account);
            rows.append({date, std::move(row)});
        }
    }

    std::stable_sort(rows.begin(), rows.end(),
                     [](const Row& a, const Row& b) { return a.sortKey > b.sortKey; });
    QList<JsonObject> ordered;
    for (Row& row : rows)
        ordered.append(std::move(row.json));
    JsonObject answer = pageOfRows(ordered, page);
    answer["total_receipted"] = Paise::toRupees(receipted);
    answer["total_payment"] = Paise::toRupees(paid);
    answer["total_amount"] = Paise::toRupees(receipted - paid);
    return answer;
}

void AccountingReportEndpoints::ensureJournal(qint64 owner) {
    StandinStore& store = m_server.store();
    store.exec(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS journal_vouchers (id INTEGER PRIMARY KEY,"
        " owner_id INTEGER NOT NULL, voucher_number TEXT NOT NULL, voucher_date TEXT NOT NULL,"
        " doc_number TEXT, remark TEXT)"));
    store.exec(
        QStringLiteral("CREATE TABLE IF NOT EXISTS journal_lines (id INTEGER PRIMARY KEY,"
                       " voucher_id INTEGER NOT NULL, account_name TEXT NOT NULL, group_name TEXT,"
                       " debit_paise INTEGER NOT NULL, credit_paise INTEGER NOT NULL)"));
    if (store.number(QStringLiteral("SELECT count(*) FROM journal_vouchers WHERE owner_id = ?"),
                     {owner}) > 0)
        return;
    const QDate today = m_server.today();
    for (const SeedVoucher& seed : seededJournal()) {
        const qint64 id = store.insert(
            QStringLiteral("INSERT INTO journal_vouchers (owner_id, voucher_number, voucher_date,"
                           " doc_number, remark) VALUES (?, ?, ?, ?, ?)"),
            {owner, QString::fromLatin1(seed.number),
             today.addDays(-seed.daysAgo).toString(QStringLiteral("yyyy-MM-dd")),
             QStringLiteral("DOC-") + QString::fromLatin1(seed.number).mid(3),
             QString::fromLatin1(seed.remark)});
        for (const SeedLine& line : seed.lines)
            store.insert(QStringLiteral("INSERT INTO journal_lines (voucher_id, account_name,"
                                        " group_name, debit_paise, credit_paise)"
                                        " VALUES (?, ?, ?, ?, ?)"),
                         {id, QString::fromLatin1(line.account), QString::fromLatin1(line.group),
                          line.debit, line.credit});
    }
}

JsonObject AccountingReportEndpoints::journalReport(EndpointCall& call) {
    const qint64 page = pageOf(call);
    const qint64 owner = call.userId();
    const Narrowing narrowing = narrowingOf(call.request.fields);
    ensureJournal(owner);
    StandinStore& store = m_server.store();
    QList<JsonObject> rows;
    qint64 debitSum = 0;
    qint64 creditSum = 0;
    for (const QVariantMap& v :
         store.rows(QStringLiteral("SELECT id, voucher_number, voucher_date, doc_number, remark"
                                   " FROM journal_vouchers WHERE owner_id = ?"
                                   " ORDER BY voucher_date DESC, id DESC"),
                    {owner})) {
        const QList<QVariantMap> lines = store.rows(
            QStringLiteral("SELECT account_name, group_name, debit_paise, credit_paise FROM"
                           " journal_lines WHERE voucher_id = ? ORDER BY id"),
            {v.value(QStringLiteral("id"))});
        QStringList words{v.value(QStringLiteral("voucher_number")).toString(),
                          v.value(QStringLiteral("remark")).toString()};
        for (const QVariantMap& line : lines)
            words.append(line.value(QStringLiteral("account_name")).toString());
        if (!narrowing.takes(v.value(QStringLiteral("voucher_date")).toString(), words))
            continue;
        qint64 debit = 0;
        qint64 credit = 0;
        JsonArray items;
        for (const QVariantMap& line : lines) {
            const qint64 d = line.value(QStringLiteral("debit_paise")).toLongLong();
            const qint64 c = line.value(QStringLiteral("credit_paise")).toLongLong();
            debit += d;
            credit += c;
            JsonObject item;
            item["entry_type"] = d > 0 ? "Debit" : "Credit";
            item["debit_amount"] = Paise::toRupees(d);
            item["credit_amount"] = Paise::toRupees(c);
            item["account_name"] = text(line.value(QStringLiteral("account_name")).toString());
            JsonObject detail;
            detail["group_name"] = text(line.value(QStringLiteral("group_name")).toString());
            item["account_detail"] = std::move(detail);
            items.push_back(std::move(item));
        }
        debitSum += debit;
        creditSum += credit;
        JsonObject row;
        row["id"] = v.value(QStringLiteral("id")).toLongLong();
        row["voucher_number"] = text(v.value(QStringLiteral("voucher_number")).toString());
        row["voucher_date"] = text(v.value(QStringLiteral("voucher_date")).toString());
        row["doc_number"] = text(v.value(QStringLiteral("doc_number")).toString());
        row["remark"] = text(v.value(QStringLiteral("remark")).toString());
        row["total_debit"] = Paise::toRupees(debit);
        row["total_credit"] = Paise::toRupees(credit);
        row["items"] = std::move(items);
        rows.append(std::move(row));
    }
    JsonObject answer = pageOfRows(rows, page);
    answer["total_debit"] = Paise::toRupees(debitSum);
    answer["total_credit"] = Paise::toRupees(creditSum);
    return answer;
}

} // namespace standin
