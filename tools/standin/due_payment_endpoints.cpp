#include "standin/due_payment_endpoints.h"

#include "standin/chart.h"
#include "standin/endpoint_call.h"
#include "standin/endpoint_table.h"
#include "standin/spreadsheet_file.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/text_forms.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

#include <stdexcept>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

constexpr int kRowsPerPage = 40;

QByteArray jsonBytes(const JsonObject& object) {
    return platform::json::compactJson(object).toUtf8();
}

// A value of an answer's record as text; nested objects by a second key.
QString textOf(const JsonObject& record, const char* key, const char* inner = nullptr) {
    const Json* value = platform::json::find(record, key);
    if (value == nullptr || value->is_null())
        return {};
    if (inner != nullptr) {
        if (!value->is_object())
            return {};
        return textOf(value->get_object(), inner);
    }
    if (value->is_string())
        return platform::json::toQString(value->get_string());
    return platform::json::anyAsText(*value);
}

// A text as a PDF string: Latin-1, with the three special characters escaped.
QByteArray pdfString(const QString& text) {
    QByteArray out = "(";
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        if (code == u'\\' || code == u'(' || code == u')')
            out += '\\';
        out += code >= 32 && code < 256 ? char(code) : '?';
    }
    out += ')';
    return out;
}

} // namespace

void DuePaymentEndpoints::addTo(EndpointTable& table) {
    const EndpointTable::Endpoint* parties = table.find(QStringLiteral("customer_list"));
    const EndpointTable::Handler otherTypes = parties ? parties->handler : EndpointTable::Handler{};
    table.add(QStringLiteral("customer_list"), [this, otherTypes](EndpointCall& call) {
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
    for (const QVariantMap& row :
         store.rows(QStringLiteral("SELECT id + ? AS id, name, group_name FROM ledger_accounts"
                                   " WHERE owner_id = ? AND id + ? IN (?, ?) ORDER BY id"),
                    {Chart::kLedgerIdBase, owner, Chart::kLedgerIdBase, cash, discount}))
        add(row);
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
    answer["total_page"] = 1;
    return answer;
}

bool DuePaymentEndpoints::isExport(const QString& endpoint) {
    return endpoint == QLatin1String(kEndpoint);
}

const QStringList& DuePaymentEndpoints::columns() {
    static const QStringList titles{QStringLiteral("Job Card No"),  QStringLiteral("Customer"),
                                    QStringLiteral("Phone"),        QStringLiteral("Vehicle"),
                                    QStringLiteral("Billing Date"), QStringLiteral("Due Amount")};
    return titles;
}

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
                rows.append({textOf(record, "job_card_number"),
                             textOf(record, "shopcustomer", "username"),
                             textOf(record, "shopcustomer", "phoneno"),
                             textOf(record, "vehicle_info", "vehicle_number"),
                             textOf(record, "created_date"), textOf(record, "due_amount")});
            }
        }
        const Json* total = platform::json::find(answer, "total_page");
        const qint64 pages = total != nullptr && total->is_int64() ? total->get_int64() : 1;
        if (page >= pages)
            break;
    }
    return rows;
}

QByteArray DuePaymentEndpoints::pdf(const QString& title, const QStringList& titles,
                                    const QList<QStringList>& rows) {
    // The pages' contents: the title and the column titles on each, then up to 40 rows.
    QList<QByteArray> contents;
    const qsizetype pageCount = qMax<qsizetype>(1, (rows.size() + kRowsPerPage - 1) / kRowsPerPage);
    for (qsizetype page = 0; page < pageCount; ++page) {
        QByteArray stream = "BT /F1 14 Tf 40 560 Td " + pdfString(title) + " Tj ET\n";
        const auto line = [&stream](int y, const QStringList& cells) {
            int x = 40;
            for (const QString& cell : cells) {
                stream += "BT /F1 9 Tf " + QByteArray::number(x) + ' ' + QByteArray::number(y) +
                          " Td " + pdfString(cell) + " Tj ET\n";
                x += 125;
            }
        };
        line(535, titles);
        int y = 518;
        for (qsizetype i = page * kRowsPerPage; i < qMin(rows.size(), (page + 1) * kRowsPerPage);
             ++i) {
            line(y, rows.at(i));
            y -= 12;
        }
        contents.append(stream);
    }

    QList<QByteArray> objects;
    objects.append("<< /Type /Catalog /Pages 2 0 R >>");
    QByteArray kids;
    for (qsizetype i = 0; i < pageCount; ++i)
        kids += QByteArray::number(4 + 2 * i) + " 0 R ";
    objects.append("<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) +
                   " >>");
    objects.append("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>");
    for (qsizetype i = 0; i < pageCount; ++i) {
        objects.append("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 842 595] /Resources "
                       "<< /Font << /F1 3 0 R >> >> /Contents " +
                       QByteArray::number(5 + 2 * i) + " 0 R >>");
        objects.append("<< /Length " + QByteArray::number(contents.at(i).size()) + " >>\nstream\n" +
                       contents.at(i) + "endstream");
    }
    QByteArray out = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets.append(out.size());
        out += QByteArray::number(i + 1) + " 0 obj\n" + objects.at(i) + "\nendobj\n";
    }
    const qsizetype xref = out.size();
    out += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (const qsizetype offset : offsets)
        out += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    out += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(xref) + "\n%%EOF\n";
    return out;
}

void DuePaymentEndpoints::serve(const QHttpServerRequest& request,
                                QHttpServerResponder& responder) {
    const QUrlQuery query(request.url());
    const QString token = query.queryItemValue(QStringLiteral("userToken"), QUrl::FullyDecoded);
    const auto session =
        token.isEmpty()
            ? std::nullopt
            : m_server.store().row(QStringLiteral("SELECT user_id FROM sessions WHERE token = ?"),
                                   {token});
    if (!session) {
        responder.write(
            jsonBytes(StandinServer::envelope(0, QStringLiteral("User Not Authorized"))),
            "application/json");
        return;
    }
    const qint64 userId = session->value(QStringLiteral("user_id")).toLongLong();
    const QString format = query.queryItemValue(QStringLiteral("format"));
    const QString search =
        query.queryItemValue(QStringLiteral("search"), QUrl::FullyDecoded).trimmed();
    if (format != QLatin1String("excel") && format != QLatin1String("pdf")) {
        m_server.console(
            QStringLiteral("%1 refused: format %2").arg(QLatin1String(kEndpoint), format));
        responder.write(jsonBytes(StandinServer::envelope(
                            0, QStringLiteral("\"format\" must be excel or pdf"))),
                        "application/json");
        return;
    }
    try {
        const QList<QStringList> rows = rowsFor(userId, search);
        const bool asPdf = format == QLatin1String("pdf");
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
