#include "standin/gst_report_endpoints.h"

#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/job_card_tax.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"

#include <QDate>
#include <QList>
#include <QMap>

#include <algorithm>
#include <optional>

namespace standin {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

constexpr qint64 kPageSize = 10;

struct GstRow {
    QString kind; // the "type" key of the kind
    QString entryType;
    QString number;
    QString day;
    QString party;
    QString gstNumber;
    qint64 taxable = 0;
    qint64 cgst = 0;
    qint64 sgst = 0;
    qint64 igst = 0;
    qint64 total = 0;
    [[nodiscard]] qint64 gst() const { return cgst + sgst + igst; }
};

struct Seed {
    const char* kind;
    const char* entryType;
    const char* number;
    int daysAgo;
    const char* party;
    const char* gstNumber;
    qint64 taxable;
    qint64 cgst;
    qint64 sgst;
    qint64 igst;
};

const QList<Seed>& seeds() {
    static const QList<Seed> list{
        {"purchase", "Purchase Invoice", "PI-101", 18, "Shree Auto Spares", "24AAACS1234F1Z5",
         1000000, 90000, 90000, 0},
        {"purchase", "Purchase Invoice", "PI-102", 9, "Patel Lubricants", "24AABCP5678K1Z2", 450000,
         40500, 40500, 0},
        {"expense", "GST Expense", "EXP-7", 6, "Power Grid Electricity", "27AAACP0001A1Z9", 200000,
         0, 0, 36000},
        {"purchase_return", "Purchase Return", "DN-3", 3, "Shree Auto Spares", "24AAACS1234F1Z5",
         100000, 9000, 9000, 0},
    };
    return list;
}

std::optional<QDate> dayIn(const JsonObject& body, const char* key) {
    const Json* value = platform::json::find(body, key);
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (!value->is_string())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    const QString text = platform::json::toQString(value->get_string()).trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const QDate day = QDate::fromString(text.left(10), QStringLiteral("yyyy-MM-dd"));
    if (!day.isValid())
        throw RequestRefused(QStringLiteral("\"%1\" must be a date").arg(QLatin1String(key)));
    return day;
}

QString textIn(const JsonObject& body, const char* key) {
    const Json* value = platform::json::find(body, key);
    return value != nullptr && value->is_string()
               ? platform::json::toQString(value->get_string()).trimmed()
               : QString();
}

Json text(const QString& value) {
    return platform::json::toJsonString(value);
}

} // namespace

void GstReportEndpoints::addTo(EndpointTable& table) {
    table.add(QStringLiteral("gst_report"), [this](EndpointCall& call) { return gstReport(call); });
}

JsonObject GstReportEndpoints::gstReport(EndpointCall& call) {
    const qint64 page = call.fields.integer("page").value_or(1);
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const JsonObject& body = call.request.fields;
    const std::optional<QDate> start = dayIn(body, "start_date");
    const std::optional<QDate> end = dayIn(body, "end_date");
    const QString search = textIn(body, "search");
    QString type = textIn(body, "type");
    if (type.isEmpty())
        type = QStringLiteral("all");

    QList<GstRow> rows;
    for (const JobCardTax& card : jobCardTaxes(m_server.store(), call.userId())) {
        if (card.gst() == 0)
            continue;
        GstRow row;
        row.kind = QStringLiteral("sales");
        row.entryType = QStringLiteral("Sales Invoice");
        row.number = QStringLiteral("JC-%1").arg(card.number);
        row.day = card.day;
        row.party = card.customer;
        row.gstNumber = card.gstNumber;
        row.taxable = card.taxable();
        row.cgst = card.cgst;
        row.sgst = card.sgst;
        row.igst = card.igst;
        row.total = card.total;
        rows.append(row);
    }
    const QDate today = m_server.today();
    for (const Seed& seed : seeds()) {
        GstRow row;
        row.kind = QString::fromLatin1(seed.kind);
        row.entryType = QString::fromLatin1(seed.entryType);
        row.number = QString::fromLatin1(seed.number);
        row.day = today.addDays(-seed.daysAgo).toString(QStringLiteral("yyyy-MM-dd"));
        row.party = QString::fromLatin1(seed.party);
        row.gstNumber = QString::fromLatin1(seed.gstNumber);
        row.taxable = seed.taxable;
        row.cgst = seed.cgst;
        row.sgst = seed.sgst;
        row.igst = seed.igst;
        row.total = seed.taxable + seed.cgst + seed.sgst + seed.igst;
        rows.append(row);
    }

    const auto takes = [&](const GstRow& row) {
        if (type != QLatin1String("all") && row.kind != type)
            return false;
        const QDate day = QDate::fromString(row.day, QStringLiteral("yyyy-MM-dd"));
        if (start && (!day.isValid() || day < *start))
            return false;
        if (end && (!day.isValid() || day > *end))
            return false;
        if (search.isEmpty())
            return true;
        for (const QString& word : {row.party, row.number, row.gstNumber})
            if (word.contains(search, Qt::CaseInsensitive))
                return true;
        return false;
    };
    QList<GstRow> matched;
    for (const GstRow& row : rows)
        if (takes(row))
            matched.append(row);
    std::stable_sort(matched.begin(), matched.end(),
                     [](const GstRow& a, const GstRow& b) { return a.day > b.day; });

    qint64 taxable = 0, cgst = 0, sgst = 0, igst = 0;
    QMap<QString, qint64> byKind;
    for (const GstRow& row : matched) {
        taxable += row.taxable;
        cgst += row.cgst;
        sgst += row.sgst;
        igst += row.igst;
        byKind[row.kind] += row.gst();
    }
    const qint64 net =
        byKind.value(QStringLiteral("sales")) - byKind.value(QStringLiteral("purchase")) -
        byKind.value(QStringLiteral("expense")) - byKind.value(QStringLiteral("sales_return")) +
        byKind.value(QStringLiteral("purchase_return"));

    JsonArray data;
    for (qsizetype i = (page - 1) * kPageSize; i < matched.size() && i < page * kPageSize; ++i) {
        const GstRow& row = matched.at(i);
        JsonObject out;
        out["id"] = i + 1;
        out["entry_type"] = text(row.entryType);
        out["invoice_number"] = text(row.number);
        out["invoice_date"] = text(row.day);
        out["account_name"] = text(row.party.isEmpty() ? QStringLiteral("-") : row.party);
        out["gst_number"] = text(row.gstNumber.isEmpty() ? QStringLiteral("-") : row.gstNumber);
        out["taxable_amount"] = Paise::toRupees(row.taxable);
        out["cgst_amount"] = Paise::toRupees(row.cgst);
        out["sgst_amount"] = Paise::toRupees(row.sgst);
        out["igst_amount"] = Paise::toRupees(row.igst);
        out["total_gst"] = Paise::toRupees(row.gst());
        out["total_amount"] = Paise::toRupees(row.total);
        data.push_back(std::move(out));
    }
    JsonObject answer = StandinServer::envelope(1, QStringLiteral("GST report fetched"));
    answer["total_page"] =
        std::max<qint64>(1, (qint64(matched.size()) + kPageSize - 1) / kPageSize);
    answer["total_taxable"] = Paise::toRupees(taxable);
    answer["total_cgst"] = Paise::toRupees(cgst);
    answer["total_sgst"] = Paise::toRupees(sgst);
    answer["total_igst"] = Paise::toRupees(igst);
    answer["total_gst"] = Paise::toRupees(cgst + sgst + igst);
    answer["net_gst_payable"] = Paise::toRupees(net);
    JsonObject summary;
    summary["sales_gst"] = Paise::toRupees(byKind.value(QStringLiteral("sales")));
    summary["purchase_gst"] = Paise::toRupees(byKind.value(QStringLiteral("purchase")));
    summary["expense_gst"] = Paise::toRupees(byKind.value(QStringLiteral("expense")));
    summary["sales_return_gst"] = Paise::toRupees(byKind.value(QStringLiteral("sales_return")));
    summary["purchase_return_gst"] =
        Paise::toRupees(byKind.value(QStringLiteral("purchase_return")));
    answer["summary"] = std::move(summary);
    answer["data"] = std::move(data);
    return answer;
}

} // namespace standin
