/*
 * Answers the cash, bank and journal reports of a business from its ledger postings. A request
 * passes through the page check and the narrowing first; then the postings are gathered into one
 * row per voucher, filtered by the search text, summed and cut to the page asked for. Amounts stay
 * whole paise while they are summed and become rupees as they are written into the answer. The
 * report totals cover every matching row, not just the page returned. Page and date checks throw
 * RequestRefused before the books are read.
 */
#include "standin/accounting_report_endpoints.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include <QDate>
#include <QHash>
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

// The narrowing of a report: search text and day bounds.
struct Narrowing {
    // Trimmed by narrowingOf; empty means no narrowing by text.
    QString search;
    std::optional<QDate> start;
    std::optional<QDate> end;

    // ISO text, so that bounds compare with a posting's day as plain strings: "2024-03-09" sorts
    // before "2024-03-10". Empty when there is no bound, so callers test `start` or `end` before
    // comparing.
    [[nodiscard]] QString from() const { return start ? start->toString(Qt::ISODate) : QString(); }
    [[nodiscard]] QString to() const { return end ? end->toString(Qt::ISODate) : QString(); }
    // Each word is tested by itself, ignoring case: "hdfc" finds "HDFC Bank", but a search running
    // from one word into the next finds nothing. An empty search accepts even an empty list.
    [[nodiscard]] bool finds(const QStringList& words) const {
        if (search.isEmpty())
            return true;
        for (const QString& word : words)
            if (word.contains(search, Qt::CaseInsensitive))
                return true;
        return false;
    }
};

// A missing, non-string or blank value means no bound; other text that does not begin with a real
// date refuses the request.
std::optional<QDate> dateIn(const JsonObject& object, const char* key) {
    const Json* value = platform::json::find(object, key);
    if (value == nullptr || !value->is_string())
        return std::nullopt;
    const QString stored = platform::json::toQString(value->get_string());
    if (stored.trimmed().isEmpty())
        return std::nullopt;
    // The first ten characters are the day, so "2024-03-05 10:30:00" is read as 5 March 2024.
    const QDate day = QDate::fromString(stored.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    return day;
}

// A search that is not a string is ignored, while a malformed date throws out of here through
// dateIn.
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

// `rows` must already be filtered and sorted, since the slice goes by position. With 23 rows, page
// 3 takes indexes 20 to 22; a page past the end gives empty data and still reports the page asked
// for.
JsonObject pageOfRows(const QList<JsonObject>& rows, qint64 page) {
    JsonArray data;
    for (qsizetype i = (page - 1) * kPageSize; i < rows.size() && i < page * kPageSize; ++i)
        data.push_back(rows.at(i));
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("Report fetched successfully"));
    // Rounds up: 23 rows make (23 + 9) / 10 = 3 pages. No rows still count as one page.
    answer["total_page"] = std::max<qint64>(1, (qint64(rows.size()) + kPageSize - 1) / kPageSize);
    answer["current_page"] = page;
    answer["data"] = std::move(data);
    return answer;
}

// The phone and country code keys are left out when blank, so a reader must allow for their
// absence.
JsonObject accountDetail(const Chart::Account& account) {
    JsonObject detail;
    detail["id"] = account.id;
    detail["name"] = text(account.name);
    detail["group_name"] = text(account.groupName);
    if (!account.phone.isEmpty())
        detail["mobile"] = text(account.phone);
    if (!account.countryCode.isEmpty())
        detail["countryCode"] = text(account.countryCode);
    return detail;
}

// The remark of the document behind a source, as the user typed it.
QString remarkOf(StandinStore& store, const Books::Source& source) {
    // Looks for the table in sqlite_master first, because selecting from a table that does not
    // exist is an SQL error. The name is joined into the statement since a table name cannot be
    // bound; pass literals here, never request text. A missing table or row gives an empty remark.
    const auto column = [&store, &source](const char* table) {
        if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = ?"),
                         {QString::fromLatin1(table)}) == 0)
            return QString();
        const std::optional<QVariantMap> row = store.row(
            QStringLiteral("SELECT remark FROM %1 WHERE id = ?").arg(QLatin1String(table)),
            {source.id});
        return row ? row->value(QStringLiteral("remark")).toString() : QString();
    };
    if (source.kind == QLatin1String("journal"))
        return column("journals");
    if (source.kind == QLatin1String("quick_entry"))
        return column("quick_entries");
    // Job card and AMC sources get a text made from their number in place of a stored remark. The
    // reports' search sees this text too, so "job card" finds them.
    if (source.kind.startsWith(QLatin1String("job_card")))
        return QStringLiteral("Job card ") + source.number;
    if (source.kind.startsWith(QLatin1String("amc_")))
        return QStringLiteral("AMC ") + source.number;
    return column("vouchers");
}

} // namespace

// Cash and bank share one method and differ by the flag. The handlers capture `this`, so this
// object must outlive their use in the table.
void AccountingReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("cash_report"),
              [this](EndpointCall& call) { return cashBankReport(call, true); });
    table.add(QStringLiteral("bank_report"),
              [this](EndpointCall& call) { return cashBankReport(call, false); });
    table.add(QStringLiteral("journal_report"),
              [this](EndpointCall& call) { return journalReport(call); });
}

// Nets the postings per voucher over the accounts of the book, so a voucher gives at most one row.
// "page" is read beside "filter", while the search and the dates are read inside it.
JsonObject AccountingReportEndpoints::cashBankReport(EndpointCall& call, bool cash) {
    const qint64 page = pageOf(call);
    const qint64 owner = call.userId();
    JsonObject filter;
    // A missing or null filter leaves the report unnarrowed; any other non-object is refused.
    if (const Json* given = platform::json::find(call.request.fields, "filter")) {
        if (!given->is_object() && !given->is_null())
            throw RequestRefused(QStringLiteral("\"filter\" must be an object"));
        if (given->is_object())
            filter = given->get_object();
    }
    const Narrowing narrowing = narrowingOf(filter);
    Chart& chart = m_server.chart();
    Books& books = m_server.books();
    StandinStore& store = m_server.store();

    // The book's accounts: the cash-in-hand or the bank accounts of the chart.
    QHash<qint64, Chart::Account> accounts;
    // Keeps the accounts outside the book as well, to name the opposite side of a voucher.
    QHash<qint64, Chart::Account> everyone;
    for (const Chart::Account& account : chart.accounts(owner)) {
        everyone.insert(account.id, account);
        if (cash ? Chart::isCash(account.groupName) : Chart::isBank(account.groupName))
            accounts.insert(account.id, account);
    }
    // Starts from the accounts' own opening balances; postings before the start day are added
    // below. With 100000 paise at first and an earlier debit of 25000, the report opens at 125000.
    // The search text has no effect on it.
    qint64 opening = 0;
    for (const Chart::Account& account : accounts)
        opening += account.openingPaise;

    // One row per voucher touching the book, in the order of the postings.
    struct Voucher {
        QString day;
        Books::Source source;
        // Debits less credits over all accounts of the book: above zero is money in, below zero
        // money out.
        qint64 net = 0;
        // The account of the voucher's first posting in the book; it stands for the voucher even
        // when several book accounts are touched.
        qint64 bookAccount = 0;
        QList<Books::Posting> others;
    };
    QList<Voucher> vouchers;
    // Holds positions in `vouchers` rather than pointers, which would dangle when the list grows.
    QHash<QString, qsizetype> index;
    for (const Books::Posting& posting : books.postings(owner, std::nullopt, {}, narrowing.to())) {
        if (!accounts.contains(posting.account))
            continue;
        if (narrowing.start && posting.day < narrowing.from()) {
            opening += posting.debit - posting.credit;
            continue;
        }
        // The kind is part of the key because ids come from separate tables: "journal:7" and
        // "bank:7" are different vouchers.
        const QString key = posting.source.kind + u':' + QString::number(posting.source.id);
        if (!index.contains(key)) {
            index.insert(key, vouchers.size());
            vouchers.append(Voucher{posting.day, posting.source, 0, posting.account, {}});
        }
        vouchers[index.value(key)].net += posting.debit - posting.credit;
    }

    QList<JsonObject> rows;
    qint64 receipted = 0;
    qint64 paid = 0;
    for (Voucher& voucher : vouchers) {
        // A transfer inside the book cancels out: 5000 debited to one bank account and credited to
        // another nets to 0 and gives no row. Between cash and bank it stays, as a payment in one
        // report and a receipt in the other.
        if (voucher.net == 0)
            continue;
        // The other side: the party of the voucher when it has one, else its first other
        // account on the opposite side.
        std::optional<Chart::Account> opposite;
        for (const Books::Posting& other :
             books.postingsOf(owner, voucher.source.kind, voucher.source.id)) {
            if (accounts.contains(other.account))
                continue;
            // Money into the book is a debit there, so its counterpart is a credit, and the
            // reverse for money out.
            const bool oppositeSide = voucher.net > 0 ? other.credit > 0 : other.debit > 0;
            if (!oppositeSide || !everyone.contains(other.account))
                continue;
            // The first fitting account is kept until a party turns up, which replaces it and ends
            // the search. If a discount line comes before the party line, the party is still the
            // one shown.
            if (!opposite || other.role == QLatin1String("party"))
                opposite = everyone.value(other.account);
            if (other.role == QLatin1String("party"))
                break;
        }
        const Chart::Account book = accounts.value(voucher.bookAccount);
        const QString remark = remarkOf(store, voucher.source);
        // Must follow the choice of the opposite account, whose name is searched too, and precede
        // the sums, so that the totals leave out rows the search rejects.
        if (!narrowing.finds(
                {opposite ? opposite->name : QString(), book.name, voucher.source.number, remark}))
            continue;
        const bool payment = voucher.net < 0;
        // The amount is always positive and the type carries the direction: a net of -2500 becomes
        // a payment of 2500.
        const qint64 amount = payment ? -voucher.net : voucher.net;
        (payment ? paid : receipted) += amount;
        JsonObject row;
        row["id"] = voucher.source.id;
        row["voucher_number"] = text(voucher.source.number);
        row["voucher_date"] = text(voucher.day);
        row["entry_date"] = text(voucher.day);
        row["payment_receipt_type"] = payment ? "Payment" : "Receipt";
        row["amount"] = Paise::toRupees(amount);
        row["remark"] = text(remark.isEmpty() ? QStringLiteral("-") : remark);
        // A bank voucher's cheque, as it was typed.
        if (voucher.source.kind == QLatin1String("bank") ||
            voucher.source.kind == QLatin1String("cash"))
            if (const std::optional<QVariantMap> cheque = store.row(
                    QStringLiteral("SELECT check_dd_number, check_dd_date FROM vouchers WHERE"
                                   " id = ? AND coalesce(check_dd_number, '') <> ''"),
                    {voucher.source.id})) {
                // Both cheque keys are set together, and just when a cheque number is stored. The
                // kind test matters because the id of another kind of source could match an
                // unrelated row of `vouchers`.
                row["check_dd_number"] =
                    text(cheque->value(QStringLiteral("check_dd_number")).toString());
                row["check_dd_date"] =
                    text(cheque->value(QStringLiteral("check_dd_date")).toString());
            }
        if (opposite)
            row["opposite_account_detail"] = accountDetail(*opposite);
        row["cash_bank_account_detail"] = accountDetail(book);
        rows.append(std::move(row));
    }
    // Newest first.
    std::reverse(rows.begin(), rows.end());
    // The sort must be stable: within one day it keeps the reversed order, so the voucher posted
    // last comes first.
    std::stable_sort(rows.begin(), rows.end(), [](const JsonObject& a, const JsonObject& b) {
        return platform::json::toQString(a.at("voucher_date").get_string()) >
               platform::json::toQString(b.at("voucher_date").get_string());
    });
    JsonObject answer = pageOfRows(rows, page);
    answer["total_opening"] = Paise::toRupees(opening);
    answer["total_receipted"] = Paise::toRupees(receipted);
    answer["total_payment"] = Paise::toRupees(paid);
    // The movement of the period without the opening balance; negative when payments exceed
    // receipts.
    answer["total_amount"] = Paise::toRupees(receipted - paid);
    return answer;
}

// Takes the voucher's heading from `journals` and its day, accounts and amounts from the postings.
// The search and dates are read straight from the request's fields here, not from a "filter"
// object.
JsonObject AccountingReportEndpoints::journalReport(EndpointCall& call) {
    const qint64 page = pageOf(call);
    const qint64 owner = call.userId();
    const Narrowing narrowing = narrowingOf(call.request.fields);
    StandinStore& store = m_server.store();
    Chart& chart = m_server.chart();
    Books& books = m_server.books();
    QList<JsonObject> rows;
    qint64 debitSum = 0;
    qint64 creditSum = 0;
    // Makes the table when it is absent, so the select below gives no rows instead of failing. An
    // existing table is left as it is, so a column added to this list would not reach it.
    if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                    " 'journals'")) == 0)
        store.exec(QStringLiteral(
            "CREATE TABLE IF NOT EXISTS journals (id INTEGER PRIMARY KEY, owner_id INTEGER NOT"
            " NULL, voucher_type TEXT, voucher_date TEXT, voucher_number TEXT, doc_number TEXT,"
            " doc_date TEXT, remark TEXT, total_paise INTEGER NOT NULL)"));
    for (const QVariantMap& v :
         store.rows(QStringLiteral("SELECT id, voucher_number, voucher_date, doc_number, remark"
                                   " FROM journals WHERE owner_id = ?"
                                   " ORDER BY voucher_date DESC, id DESC"),
                    {owner})) {
        const qint64 id = v.value(QStringLiteral("id")).toLongLong();
        const QList<Books::Posting> lines = books.postingsOf(owner, QStringLiteral("journal"), id);
        // A journal without postings is left out; the line below also relies on there being a
        // first one.
        if (lines.isEmpty())
            continue;
        const QString day = lines.first().day;
        // Both bounds are inclusive.
        if ((narrowing.start && day < narrowing.from()) || (narrowing.end && day > narrowing.to()))
            continue;
        QStringList words{v.value(QStringLiteral("voucher_number")).toString(),
                          v.value(QStringLiteral("remark")).toString()};
        // Runs parallel to `lines`, and the items below read it by the same index. An account that
        // is not found therefore still takes a slot, as an empty Account with a blank name.
        QList<Chart::Account> named;
        for (const Books::Posting& line : lines) {
            named.append(chart.find(owner, line.account).value_or(Chart::Account{}));
            words.append(named.last().name);
        }
        // One matching account name is enough to keep the whole voucher with all its lines, so its
        // debit and credit totals stay complete.
        if (!narrowing.finds(words))
            continue;
        qint64 debit = 0;
        qint64 credit = 0;
        JsonArray items;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const Books::Posting& line = lines.at(i);
            debit += line.debit;
            credit += line.credit;
            JsonObject item;
            item["entry_type"] = line.debit > 0 ? "Debit" : "Credit";
            item["debit_amount"] = Paise::toRupees(line.debit);
            item["credit_amount"] = Paise::toRupees(line.credit);
            item["account_name"] = text(named.at(i).name);
            item["account_detail"] = accountDetail(named.at(i));
            items.push_back(std::move(item));
        }
        debitSum += debit;
        creditSum += credit;
        JsonObject row;
        row["id"] = id;
        row["voucher_number"] = text(v.value(QStringLiteral("voucher_number")).toString());
        row["voucher_date"] = text(day);
        row["doc_number"] = text(v.value(QStringLiteral("doc_number")).toString());
        row["remark"] = text(v.value(QStringLiteral("remark")).toString());
        row["total_debit"] = Paise::toRupees(debit);
        row["total_credit"] = Paise::toRupees(credit);
        row["items"] = std::move(items);
        rows.append(std::move(row));
    }
    // The rows need no sorting here, as the query already returned them newest first.
    JsonObject answer = pageOfRows(rows, page);
    answer["total_debit"] = Paise::toRupees(debitSum);
    answer["total_credit"] = Paise::toRupees(creditSum);
    return answer;
}

} // namespace standin
