/*
 * Serves the due payment report as an Excel or PDF download, and adds the cash and bank accounts
 * to the "customer_list" endpoint. A download passes through `serve`, which has `openLink` check
 * the session and format, collects the rows page by page from the server's own list endpoint, and
 * hands them to one of two file writers. Column titles, row cells and spreadsheet column types are
 * three separate lists that must keep the same order. The PDF writer knows nothing of due payments
 * and draws any titled table.
 */
#include "standin/due_payment_endpoints.h"

#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/spreadsheet_file.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"
#include "platform/number/money.h"

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QUrlQuery>

#include <stdexcept>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

// Bound to the layout in `pdf`: the last of 40 rows stands at 77 + 39 * 12 = 545 points, and a
// landscape A4 page is about 595 high. Many more rows would run off the page.
constexpr int kRowsPerPage = 40;

QByteArray jsonBytes(const JsonObject& object) {
    return platform::json::compactJson(object).toUtf8();
}

// A value of an answer's record as text; nested objects by a second key.
QString textOf(const JsonObject& record, const char* key, const char* inner = nullptr) {
    // A missing key and a JSON null both read as empty text, so a record with gaps still fills all
    // its cells.
    const Json* value = platform::json::find(record, key);
    if (value == nullptr || value->is_null())
        return {};
    // The inner call passes no second key, so the search goes one level down. If the outer value
    // is not an object the cell stays empty.
    if (inner != nullptr) {
        if (!value->is_object())
            return {};
        return textOf(value->get_object(), inner);
    }
    if (value->is_string())
        return platform::json::toQString(value->get_string());
    return platform::json::anyAsText(*value);
}

// An amount as a report prints it, in rupees and paise ("2248.00", not the answer's "2248.0");
// a text that is no amount as it stands.
QString amountOf(const JsonObject& record, const char* key) {
    const QString text = textOf(record, key);
    const std::optional<platform::number::Money> amount = platform::number::Money::fromText(text);
    return amount ? amount->toFixed2() : text;
}

// The report's text font: Noto Sans, with the Devanagari and Gujarati faces for the letters
// it lacks (the rupee sign is in all three).
QFont reportFont(qreal points, bool bold = false) {
    QFont font;
    // The order matters: a later family is used for letters that the earlier ones lack.
    font.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Devanagari"),
                      QStringLiteral("Noto Sans Gujarati")});
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

} // namespace

// Wraps the "customer_list" handler that is in the table at this moment, so that one must be added
// before this runs. The handler is copied out first, since the new entry takes the same name. The
// lambda holds a bare `this`, so the object must outlive the table's use of it.
void DuePaymentEndpoints::addTo(EndpointTable& table) {
    const EndpointTable::Endpoint* parties = table.find(QStringLiteral("customer_list"));
    const EndpointTable::Handler otherTypes = parties ? parties->handler : EndpointTable::Handler{};
    table.add(QStringLiteral("customer_list"), [this, otherTypes](EndpointCall& call) {
        // With no earlier handler to pass on to, all types get the account list, because an empty
        // handler cannot be called.
        if (call.fields.text("type") == QLatin1String("cash_bank") || !otherTypes)
            return cashBankAccounts(call);
        return otherTypes(call);
    });
}

JsonObject DuePaymentEndpoints::cashBankAccounts(EndpointCall& call) {
    StandinStore& store = m_server.store();
    const qint64 owner = call.userId();
    // Every business has a cash account and a discount account from its first use (with the
    // rest of its starting ledger accounts, which this list does not offer).
    Chart& chart = m_server.chart();
    // Asked for before the query, so that on a business's first use the two accounts exist by the
    // time it runs.
    const qint64 cash = chart.standard(owner, Chart::Standard::Cash);
    const qint64 discount = chart.standard(owner, Chart::Standard::Discount);
    JsonArray data;
    const auto add = [&data](const QVariantMap& row) {
        JsonObject record;
        record["id"] = row.value(QStringLiteral("id")).toLongLong();
        record["username"] =
            platform::json::toJsonString(row.value(QStringLiteral("name")).toString());
        record["group_name"] =
            platform::json::toJsonString(row.value(QStringLiteral("group_name")).toString());
        data.push_back(std::move(record));
    };
    // Ledger ids leave here with a base added, since ledger and bank accounts share one list:
    // without it, row 3 of each table would have the same id. `cash` and `discount` already
    // include the base, so it is added before comparing.
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id + ? AS id, name, group_name FROM ledger_accounts"
                                   " WHERE owner_id = ? AND id + ? IN (?, ?) ORDER BY id"),
                    {Chart::kLedgerIdBase, owner, Chart::kLedgerIdBase, cash, discount}))
        add(row);
    // The table may not exist yet, and selecting from it would then fail; the answer simply has no
    // bank accounts. An account with an empty name is listed under its bank's name.
    if (store.number(QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name ="
                                    " 'bank_accounts'")) > 0) {
        for (const QVariantMap& row :
             store.rows(QStringLiteral("SELECT id, coalesce(nullif(name, ''), bank_name) AS name,"
                                       " coalesce(group_name, 'Bank Accounts') AS group_name"
                                       " FROM bank_accounts WHERE owner_id = ? ORDER BY id"),
                        {owner}))
            add(row);
    }
    JsonObject answer = StandinServer::envelope(1, QString());
    answer["data"] = std::move(data);
    // All accounts come in one answer, whatever page was asked for.
    answer["total_page"] = 1;
    return answer;
}

bool DuePaymentEndpoints::isExport(const QString& endpoint) {
    return endpoint == QLatin1String(kEndpoint);
}

// The cells in `rowsFor` and the column types in `serve` follow this order; a column added here
// has to be added there too.
const QStringList& DuePaymentEndpoints::columns() {
    static const QStringList titles{QStringLiteral("Job Card No"),  QStringLiteral("Customer"),
                                    QStringLiteral("Phone"),        QStringLiteral("Vehicle"),
                                    QStringLiteral("Billing Date"), QStringLiteral("Due Amount")};
    return titles;
}

// Reads through the list endpoint as the user, so the report has the rows and search rules of the
// list itself. Pages are read from 1 up to the answer's "total_page".
QList<QStringList> DuePaymentEndpoints::rowsFor(qint64 userId, const QString& search) {
    QList<QStringList> rows;
    for (qint64 page = 1;; ++page) {
        JsonObject fields;
        fields["page"] = page;
        if (!search.isEmpty())
            fields["search"] = platform::json::toJsonString(search);
        const JsonObject answer =
            m_server.callAs(userId, QStringLiteral("garage_shop_jobcard_due_payment_list"), fields);
        const Json* data = platform::json::find(answer, "data");
        if (data != nullptr && data->is_array()) {
            for (const Json& value : data->get_array()) {
                if (!value.is_object())
                    continue;
                const JsonObject& record = value.get_object();
                // One cell per title, in the order of `columns`. The billing date is the record's
                // "created_date".
                rows.append({textOf(record, "job_card_number"),
                             textOf(record, "shopcustomer", "username"),
                             textOf(record, "shopcustomer", "phoneno"),
                             textOf(record, "vehicle_info", "vehicle_number"),
                             textOf(record, "created_date"), amountOf(record, "due_amount")});
            }
        }
        const Json* total = platform::json::find(answer, "total_page");
        // The count is read anew from each answer. With 3 the loop stops after page 3; a count
        // that is missing, or not an integer, is taken as 1, so an error answer ends the loop
        // instead of repeating it.
        const qint64 pages = total != nullptr && total->is_int64() ? total->get_int64() : 1;
        if (page >= pages)
            break;
    }
    return rows;
}

QByteArray DuePaymentEndpoints::pdf(const QString& title, const QStringList& titles,
                                    const QList<QStringList>& rows) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // A4 landscape in points: the title, the column titles on each page, then up to 40
        // rows; the fonts are embedded (as subsets) by the writer.
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageOrientation(QPageLayout::Landscape);
        writer.setPageMargins(QMarginsF(0, 0, 0, 0));
        // At 72 dots per inch one painter unit is one point, and with no margins the coordinates
        // start at the paper's corner. The numbers below rely on both.
        writer.setResolution(72);
        writer.setTitle(title);
        writer.setCreator(QStringLiteral("velkora-standin"));
        QPainter painter(&writer);
        // Callers have to expect this exception; `serve` turns it into an error answer.
        if (!painter.isActive())
            throw std::runtime_error("the PDF could not be written");
        constexpr int kColumnWidth = 125;
        // Columns start at 40, 165, 290 and so on; six of them end at 790, within the page's width
        // of about 842. A longer text is cut with an ellipsis at 120 points, which leaves a gap of
        // 5. The metrics are made for the PDF device, as those of a screen would measure other
        // widths.
        const auto line = [&painter](int y, const QStringList& cells, const QFont& font) {
            painter.setFont(font);
            const QFontMetrics metrics(font, painter.device());
            int x = 40;
            for (const QString& cell : cells) {
                painter.drawText(QPointF(x, y),
                                 metrics.elidedText(cell, Qt::ElideRight, kColumnWidth - 5));
                x += kColumnWidth;
            }
        };
        // Rounds up: 41 rows give 80 / 40 = 2 pages. No rows give 39 / 40 = 0, raised to 1, so an
        // empty report still has a page with its titles.
        const qsizetype pageCount =
            qMax<qsizetype>(1, (rows.size() + kRowsPerPage - 1) / kRowsPerPage);
        for (qsizetype page = 0; page < pageCount; ++page) {
            // The writer opens with a first page, so a new one is asked for from the second on.
            if (page > 0)
                writer.newPage();
            painter.setFont(reportFont(14, true));
            painter.drawText(QPointF(40, 35), title);
            line(60, titles, reportFont(9, true));
            int y = 77;
            for (qsizetype i = page * kRowsPerPage;
                 i < qMin(rows.size(), (page + 1) * kRowsPerPage); ++i) {
                line(y, rows.at(i), reportFont(9));
                y += 12;
            }
        }
        // The painter must finish before the writer goes, and the block ends the writer before the
        // buffer is read, so the returned bytes are a complete PDF.
        painter.end();
    }
    return buffer.data();
}

std::optional<DuePaymentEndpoints::Link>
DuePaymentEndpoints::openLink(StandinServer& server, const QString& endpoint,
                              const QUrlQuery& query, QHttpServerResponder& responder) {
    // The token comes in the address rather than a header, and is decoded fully so that
    // percent-encoded characters match the stored text.
    const QString token = query.queryItemValue(QStringLiteral("userToken"), QUrl::FullyDecoded);
    const auto session =
        token.isEmpty()
            ? std::nullopt
            : server.store().row(QStringLiteral("SELECT user_id FROM sessions WHERE token = ?"),
                                 {token});
    // On either refusal the answer is written here, and an empty result tells the caller to write
    // nothing more. An empty token counts as no session without a lookup.
    if (!session) {
        responder.write(
            jsonBytes(StandinServer::envelope(0, QStringLiteral("User Not Authorized"))),
            "application/json");
        return std::nullopt;
    }
    const QString format = query.queryItemValue(QStringLiteral("format"));
    // The match is exact: "PDF" or a missing format is refused.
    if (format != QLatin1String("excel") && format != QLatin1String("pdf")) {
        server.console(QStringLiteral("%1 refused: format %2").arg(endpoint, format));
        responder.write(jsonBytes(StandinServer::envelope(
                            0, QStringLiteral("\"format\" must be excel or pdf"))),
                        "application/json");
        return std::nullopt;
    }
    return Link{session->value(QStringLiteral("user_id")).toLongLong(), format};
}

void DuePaymentEndpoints::serve(const QHttpServerRequest& request,
                                QHttpServerResponder& responder) {
    const QUrlQuery query(request.url());
    const std::optional<Link> link = openLink(m_server, QLatin1String(kEndpoint), query, responder);
    if (!link)
        return;
    const qint64 userId = link->userId;
    const QString& format = link->format;
    // Trimmed, so a search of blanks alone lists everything.
    const QString search =
        query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
    // The whole file is built before anything is written, so a failure on the way can still be
    // answered with a JSON error instead of a broken download. The cause goes to the console and
    // the client gets a general sentence.
    try {
        const QList<QStringList> rows = rowsFor(userId, search);
        const bool asPdf = format == QLatin1String("pdf");
        // The types go with `columns` by position: four texts, the date, then the amount.
        const QByteArray file =
            asPdf ? pdf(QStringLiteral("Due Payment Report"), columns(), rows)
                  : SpreadsheetFile::write(
                        QStringLiteral("Due Payments"), columns(), rows,
                        {SpreadsheetFile::Column::Text, SpreadsheetFile::Column::Text,
                         SpreadsheetFile::Column::Text, SpreadsheetFile::Column::Text,
                         SpreadsheetFile::Column::Date, SpreadsheetFile::Column::Amount});
        const QByteArray disposition = asPdf ? "attachment; filename=\"due_payment_report.pdf\""
                                             : "attachment; filename=\"due_payment_report.xlsx\"";
        responder.write(file, {{"Content-Type", asPdf ? "application/pdf" : kXlsxType},
                               {"Content-Disposition", disposition}});
    } catch (const std::exception& failure) {
        m_server.console(QStringLiteral("%1 failed: %2")
                             .arg(QLatin1String(kEndpoint), QString::fromUtf8(failure.what())));
        responder.write(jsonBytes(StandinServer::envelope(
                            0, QStringLiteral("The request could not be carried out"))),
                        "application/json");
    }
}

} // namespace standin
