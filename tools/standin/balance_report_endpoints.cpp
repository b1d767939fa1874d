/*
 * Answers the two outstanding-balance reports from one routine, with a flag choosing the side. The
 * page, dates and search text are read first, then the period's totals are fetched once for the
 * owner and joined to the chart's accounts by id. Accounts that pass the filters become rows. Only
 * then is the requested page cut out, so the grand total covers the whole result and not just the
 * rows shown.
 */
#include "standin/balance_report_endpoints.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/payable_receivable_report_entity.h"

#include <QDate>
#include <QHash>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

constexpr qint64 kPageSize = 10;

// A missing page means the first. The lower bound matters because answerOf turns (page - 1) * 10
// into an index, which must not be negative.
qint64 pageOf(EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    return page;
}

// A blank date leaves that end of the period open. Text that is no real day, such as "2026-02-30",
// is refused, so a mistyped filter is not quietly dropped.
std::optional<QDate> dateOf(EndpointCall& call, const char* key) {
    const QString text = call.fields.text(key).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QString::fromLatin1(key)));
    return date;
}

// Takes amounts in paise and a positive balance, which goes to one of the two columns while the
// other shows 0.
JsonObject row(qint64 id, const QString& name, const QString& mobile, const QString& group,
               qint64 opening, qint64 debit, qint64 credit, qint64 balance, bool payable,
               const QString& last) {
    JsonObject out;
    out["id"] = id;
    out["name"] = platform::json::toJsonString(name);
    out["country_code"] = "+91";
    out["mobile"] = platform::json::toJsonString(mobile);
    out["group_name"] = platform::json::toJsonString(group);
    out["opening_balance"] = Paise::toRupees(opening);
    out["debit_amount"] = Paise::toRupees(debit);
    out["credit_amount"] = Paise::toRupees(credit);
    out["payable_amount"] = Paise::toRupees(payable ? balance : 0);
    out["receivable_amount"] = Paise::toRupees(payable ? 0 : balance);
    if (!last.isEmpty())
        out["last_transaction_date"] = platform::json::toJsonString(last);
    return out;
}

// With 23 rows, page 3 shows indexes 20 to 22 and total_page is (23 + 9) / 10 = 3. A page past the
// end gives empty data, and an empty report still counts one page.
JsonObject answerOf(JsonArray rows, qint64 page, qint64 totalPaise, bool payable) {
    const qint64 count = qint64(rows.size());
    JsonArray shown;
    for (qint64 i = (page - 1) * kPageSize; i < std::min(count, page * kPageSize); ++i)
        shown.push_back(rows.at(std::size_t(i)));
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["total_page"] = std::max<qint64>(1, (count + kPageSize - 1) / kPageSize);
    answer[payable ? "total_payable" : "total_receivable"] = Paise::toRupees(totalPaise);
    answer[payable ? "total_receivable" : "total_payable"] = 0;
    answer["data"] = std::move(shown);
    return shapedAs<corvane::PayableReceivableReportEntity>(answer);
}

} // namespace

void BalanceReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("receivable_report"),
              [this](EndpointCall& c) { return receivable(c); });
    table.add(QStringLiteral("payable_report"), [this](EndpointCall& c) { return payable(c); });
}

JsonObject BalanceReportEndpoints::receivable(EndpointCall& call) {
    return balances(call, false);
}

JsonObject BalanceReportEndpoints::payable(EndpointCall& call) {
    return balances(call, true);
}

JsonObject BalanceReportEndpoints::balances(EndpointCall& call, bool payable) {
    const qint64 page = pageOf(call);
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    const qint64 owner = call.userId();
    const QHash<qint64, Books::Totals> totals =
        m_server.books().totals(owner, start ? start->toString(Qt::ISODate) : QString(),
                                end ? end->toString(Qt::ISODate) : QString());
    JsonArray rows;
    qint64 total = 0;
    // The customers' debit balances, or the suppliers' credit balances, as their ledgers close.
    for (const Chart::Account& account : m_server.chart().accounts(owner)) {
        const bool debtor = account.groupName == QLatin1String("Sundry Debtors");
        const bool creditor = account.groupName == QLatin1String("Sundry Creditors");
        if (payable ? !creditor : !debtor)
            continue;
        if (!search.isEmpty() && !account.name.contains(search, Qt::CaseInsensitive) &&
            !account.phone.contains(search))
            continue;
        // An account without postings gets default totals, so with no dates given it can still be
        // listed by its opening balance.
        const Books::Totals moved = totals.value(account.id);
        // A period lists the accounts that moved in it.
        if ((start || end) && moved.debit == 0 && moved.credit == 0)
            continue;
        // Balances count debit as positive. A supplier opening at -50000 with 20000 debited and
        // 30000 credited closes at -60000, which the sign flip below turns into 60000 payable.
        const qint64 opening = account.openingPaise + moved.before;
        const qint64 closing = opening + moved.debit - moved.credit;
        const qint64 balance = payable ? -closing : closing;
        // A customer who has overpaid closes in credit and is left out here. The group filter
        // keeps that account out of the payable report as well.
        if (balance <= 0)
            continue;
        total += balance;
        rows.push_back(row(account.id, account.name, account.phone, account.groupName,
                           payable ? -opening : opening, moved.debit, moved.credit, balance,
                           payable, moved.lastDay));
    }
    return answerOf(std::move(rows), page, total, payable);
}

} // namespace standin
