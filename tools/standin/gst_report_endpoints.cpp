/*
 * Builds a paged GST report straight from a business's postings and stores nothing. GST postings
 * are gathered by voucher into rows, the rows are filtered and sorted, and the totals are summed
 * over what is left before one page is cut out. Each row holds its tax twice: by part, with a
 * return's sign turned for display, and by output and input side, with the sign as posted. The
 * columns and tax totals use the first form, the net payable the second.
 */
#include "standin/gst_report_endpoints.h"

#include "standin/books.h"
#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/paise.h"
#include "standin/request_refused.h"
#include "standin/standin_server.h"

#include <QDate>
#include <QHash>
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
    // The output and input tax the row posted (a return's less than nothing).
    qint64 output = 0;
    qint64 input = 0;
    [[nodiscard]] qint64 gst() const { return cgst + sgst + igst; }
};

// Missing, null and blank all mean no bound, while other types and unreadable text are refused.
// Only the first 10 characters are read, so "2024-05-01T10:30" gives 2024-05-01.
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

// Unlike dayIn, a value of the wrong type is not refused: a "search" sent as a number reads as
// empty and so filters nothing.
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
    // Page 0 would start the loop over the matched rows at index -10, so it has to be refused
    // here.
    if (page < 1)
        throw RequestRefused(QStringLiteral("\"page\" must be 1 or more"));
    const JsonObject& body = call.request.fields;
    const std::optional<QDate> start = dayIn(body, "start_date");
    const std::optional<QDate> end = dayIn(body, "end_date");
    const QString search = textIn(body, "search");
    QString type = textIn(body, "type");
    if (type.isEmpty())
        type = QStringLiteral("all");

    // One row per GST-bearing voucher: the sums of its GST postings.
    Chart& chart = m_server.chart();
    Books& books = m_server.books();
    QList<GstRow> rows;
    // Maps a voucher's key to its position in rows, which keeps the rows in the order the books
    // first name each voucher.
    QHash<QString, qsizetype> index;
    for (const Books::Posting& posting : books.postings(call.userId())) {
        if (posting.gstPart.isEmpty())
            continue;
        // The kind is part of the key because the id alone need not be unique across kinds: sale:7
        // and purchase:7 are two rows.
        const QString key = posting.source.kind + u':' + QString::number(posting.source.id);
        if (!index.contains(key)) {
            GstRow row;
            const QString kind = posting.source.kind;
            if (kind == QLatin1String("sale") || kind == QLatin1String("job_card")) {
                row.kind = QStringLiteral("sales");
                row.entryType = QStringLiteral("Sales Invoice");
            } else if (kind == QLatin1String("purchase")) {
                row.kind = QStringLiteral("purchase");
                row.entryType = QStringLiteral("Purchase Invoice");
            } else if (kind == QLatin1String("credit_note")) {
                row.kind = QStringLiteral("sales_return");
                row.entryType = QStringLiteral("Sales Return");
            } else if (kind == QLatin1String("debit_note")) {
                row.kind = QStringLiteral("purchase_return");
                row.entryType = QStringLiteral("Purchase Return");
            } else {
                // Any kind not named above lands here, so a new voucher kind that posts GST shows
                // as an expense until it gets its own branch.
                row.kind = QStringLiteral("expense");
                row.entryType = QStringLiteral("GST Expense");
            }
            row.number = posting.source.number;
            row.day = posting.day;
            // Set once, from the voucher's first GST posting; later ones add tax to the row but
            // leave the taxable value as it is.
            row.taxable = posting.taxable;
            // The party and its GSTIN, as the document names them.
            for (const Books::Posting& line :
                 books.postingsOf(call.userId(), posting.source.kind, posting.source.id)) {
                if (line.role != QLatin1String("party"))
                    continue;
                if (const std::optional<Chart::Account> party =
                        chart.find(call.userId(), line.account)) {
                    row.party = party->name;
                    row.gstNumber = party->gstNumber;
                }
                // The sum gives the amount whichever side the party line is on. It is set even
                // when the chart does not know the account, and with several party lines the last
                // one counts.
                row.total = line.debit + line.credit;
            }
            index.insert(key, rows.size());
            rows.append(row);
        }
        // Looked up only after the append, which may move the list's storage; the reference must
        // not be kept past this posting.
        GstRow& row = rows[index.value(key)];
        // Output tax is what a sale credits, input tax what a purchase debits; a return
        // reverses its bill's side, so each part is counted as its side gives it.
        const qint64 amount = posting.gstSide == QLatin1String("output")
                                  ? posting.credit - posting.debit
                                  : posting.debit - posting.credit;
        // Relies on the spelling of the kinds set above. A credit note debiting 900 paise of
        // output CGST gives amount -900: the row shows cgst 900 but keeps output -900, which takes
        // it off the net.
        const bool returned = row.kind.endsWith(QLatin1String("_return"));
        const qint64 shown = returned ? -amount : amount;
        if (posting.gstPart == QLatin1String("CGST"))
            row.cgst += shown;
        else if (posting.gstPart == QLatin1String("SGST"))
            row.sgst += shown;
        else
            row.igst += shown;
        if (posting.gstSide == QLatin1String("output"))
            row.output += amount;
        else
            row.input += amount;
    }

    const auto takes = [&](const GstRow& row) {
        // The type is compared as sent, case included, so an unknown one simply matches no row.
        if (type != QLatin1String("all") && row.kind != type)
            return false;
        const QDate day = QDate::fromString(row.day, QStringLiteral("yyyy-MM-dd"));
        // Both bounds are inclusive. A row whose day cannot be read is dropped once either bound
        // is set, but stays in a report without bounds.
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
    // Days compare as text, which follows the calendar as long as they are yyyy-MM-dd. The stable
    // sort keeps vouchers of one day in the order of the books.
    std::stable_sort(matched.begin(), matched.end(),
                     [](const GstRow& a, const GstRow& b) { return a.day > b.day; });

    // With sales tax of 1800, purchase tax of 500 and a credit note of 300, the tax parts add up
    // to 2600, while output is 1500 and input 500, for a net of 1000.
    qint64 taxable = 0, cgst = 0, sgst = 0, igst = 0, output = 0, input = 0;
    QMap<QString, qint64> byKind;
    for (const GstRow& row : matched) {
        taxable += row.taxable;
        cgst += row.cgst;
        sgst += row.sgst;
        igst += row.igst;
        output += row.output;
        input += row.input;
        byKind[row.kind] += row.gst();
    }
    // Output tax less input tax, returns taken off their side.
    const qint64 net = output - input;

    JsonArray data;
    // Page 2 covers indexes 10 to 19. A page past the end answers an empty list, with the totals
    // still filled.
    for (qsizetype i = (page - 1) * kPageSize; i < matched.size() && i < page * kPageSize; ++i) {
        const GstRow& row = matched.at(i);
        JsonObject out;
        // The position among all matched rows, not the voucher's id: page 2 starts at 11, and the
        // same voucher gets another number under another filter.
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
    // Rounds up, and is at least 1 even without rows: 21 rows give (21 + 9) / 10 = 3 pages.
    answer["total_page"] =
        std::max<qint64>(1, (qint64(matched.size()) + kPageSize - 1) / kPageSize);
    answer["total_taxable"] = Paise::toRupees(taxable);
    answer["total_cgst"] = Paise::toRupees(cgst);
    answer["total_sgst"] = Paise::toRupees(sgst);
    answer["total_igst"] = Paise::toRupees(igst);
    answer["total_gst"] = Paise::toRupees(cgst + sgst + igst);
    // Negative when the input tax is larger than the output tax.
    answer["net_gst_payable"] = Paise::toRupees(net);
    JsonObject summary;
    // A kind with no matching rows is absent from the map, and value() then gives 0.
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
