#include "standin/balance_report_endpoints.h"

#include "standin/endpoint_table.h"
#include "standin/model_shape.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "corvane/models/entity/payable_receivable_report_entity.h"

#include <QDate>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

constexpr qint64 kPageSize = 10;

struct Supplier {
    const char* name;
    const char* mobile;
    qint64 openingPaise;
    qint64 debitPaise;
    qint64 creditPaise;
    int lastTransactionDaysAgo;
};

// What every business owes its seeded suppliers.
const Supplier kSuppliers[] = {
    {"SHREE AUTO PARTS", "9000000101", 500000, 250000, 1200050, 24},
    {"DECCAN LUBRICANTS", "9000000102", 0, 100000, 345025, 17},
    {"KRISHNA TYRES", "9000000103", 120000, 0, 120000, 60},
};

qint64 pageOf(EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    return page;
}

std::optional<QDate> dateOf(EndpointCall& call, const char* key) {
    const QString text = call.fields.text(key).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
    if (!date.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QString::fromLatin1(key)));
    return date;
}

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
    const qint64 page = pageOf(call);
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    QString where = QStringLiteral("j.owner_id = ?");
    QVariantList values{call.userId()};
    if (start) {
        where += QStringLiteral(" AND substr(j.created_at, 1, 10) >= ?");
        values << start->toString(Qt::ISODate);
    }
    if (end) {
        where += QStringLiteral(" AND substr(j.created_at, 1, 10) <= ?");
        values << end->toString(Qt::ISODate);
    }
    if (const QString search = call.fields.text("search").trimmed(); !search.isEmpty()) {
        where += QStringLiteral(" AND (c.name LIKE ? OR c.phone LIKE ?)");
        const QString pattern = QLatin1Char('%') + search + QLatin1Char('%');
        values << pattern << pattern;
    }
    // Per customer: the bills, what was paid on them, and the last bill's day.
    const QString sql =
        QStringLiteral(
            "SELECT c.id AS id, c.name AS name, c.phone AS phone,"
            " sum(j.final_total_paise) AS billed,"
            " sum((SELECT coalesce(sum(amount_paise), 0) FROM payments WHERE job_card_id = j.id))"
            " AS paid, max(substr(j.updated_at, 1, 10)) AS last"
            " FROM job_cards j JOIN customers c ON c.id = j.customer_id WHERE ") +
        where + QStringLiteral(" GROUP BY c.id HAVING billed > paid ORDER BY c.id");
    JsonArray rows;
    qint64 total = 0;
    for (const QVariantMap& r : m_server.store().rows(sql, values)) {
        const qint64 billed = r.value(QStringLiteral("billed")).toLongLong();
        const qint64 paid = r.value(QStringLiteral("paid")).toLongLong();
        total += billed - paid;
        rows.push_back(row(
            r.value(QStringLiteral("id")).toLongLong(), r.value(QStringLiteral("name")).toString(),
            r.value(QStringLiteral("phone")).toString(), QStringLiteral("Sundry Debtors"), 0,
            billed, paid, billed - paid, false, r.value(QStringLiteral("last")).toString()));
    }
    return answerOf(std::move(rows), page, total, false);
}

JsonObject BalanceReportEndpoints::payable(EndpointCall& call) {
    const qint64 page = pageOf(call);
    const std::optional<QDate> start = dateOf(call, "start_date");
    const std::optional<QDate> end = dateOf(call, "end_date");
    const QString search = call.fields.text("search").trimmed();
    JsonArray rows;
    qint64 total = 0;
    qint64 id = 0;
    const QDate today = m_server.today();
    for (const Supplier& s : kSuppliers) {
        ++id;
        const QString name = QString::fromLatin1(s.name);
        const QString mobile = QString::fromLatin1(s.mobile);
        const QDate last = today.addDays(-s.lastTransactionDaysAgo);
        if (!search.isEmpty() && !name.contains(search, Qt::CaseInsensitive) &&
            !mobile.contains(search))
            continue;
        if ((start && last < *start) || (end && last > *end))
            continue;
        const qint64 balance = s.openingPaise + s.creditPaise - s.debitPaise;
        total += balance;
        rows.push_back(row(id, name, mobile, QStringLiteral("Sundry Creditors"), s.openingPaise,
                           s.debitPaise, s.creditPaise, balance, true, last.toString(Qt::ISODate)));
    }
    return answerOf(std::move(rows), page, total, true);
}

} // namespace standin
