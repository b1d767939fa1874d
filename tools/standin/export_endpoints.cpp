/*
 * Turns an export link into a downloadable workbook or PDF by calling the same list endpoints the
 * screens use and laying their answers out as a table. The link's endpoint name picks a row of one
 * kind table, and that row's stem yields the list endpoint to call, the title and the file name.
 * Each answer is reduced to a sheet of text cells, with rows built in the order of that sheet's
 * titles. All reading happens inside one store transaction, which ends before the file is built. A
 * refusal or failure on the way is answered as a JSON envelope instead of a file.
 */
#include "standin/export_endpoints.h"

#include "standin/due_payment_endpoints.h"
#include "standin/request_refused.h"
#include "standin/spreadsheet_file.h"
#include "standin/staff_endpoints.h"
#include "standin/standin_server.h"
#include "standin/standin_store.h"

#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QUrlQuery>

namespace standin {

namespace {

using platform::json::Json;
using platform::json::JsonObject;
using Column = SpreadsheetFile::Column;

// The stem is the common root of a kind's names: "sale" gives the list endpoint "sale_list", the
// links "sale_export" and "sale_single_export", and files such as "sale_report.xlsx". Changing a
// stem therefore changes which endpoint is called.
struct Kind {
    const char* stem;
    const char* title;
    // The id the voucher form's single export sends; none: the kind has no single export.
    const char* singleId;
};

// Several kinds share an id name, such as "sale_id" for sales and sales orders. That is no
// conflict, because the kind is settled by the endpoint name before the id is read.
constexpr Kind kKinds[] = {
    {"sale", "Sales", "sale_id"},
    {"purchase", "Purchase", "purchase_id"},
    {"estimate_sale", "Sales Order", "sale_id"},
    {"estimate_purchase", "Purchase Order", "purchase_id"},
    {"expense", "Expense", nullptr},
    {"gst_expense", "GST Expense", "gst_expense_id"},
    {"credit_note", "Credit Note", "credit_note_id"},
    {"debit_note", "Debit Note", "debit_note_id"},
    {"cash", "Cash", "cash_bank_voucher_id"},
    {"bank", "Bank", "cash_bank_voucher_id"},
    {"journal", "Journal", "journal_id"},
};

constexpr const char* kGroupExport = "group_name_list_export";

QString listExport(const Kind& kind) {
    return QLatin1String(kind.stem) + QLatin1String("_export");
}

QString singleExport(const Kind& kind) {
    return QLatin1String(kind.stem) + QLatin1String("_single_export");
}

// The kind of an export link, and whether it is the single export.
std::optional<std::pair<const Kind*, bool>> kindOf(const QString& endpoint) {
    // Whole names are compared, so "estimate_sale_export" cannot be taken for "sale_export". The
    // returned pointer refers into the constant table and stays valid for the whole run.
    for (const Kind& kind : kKinds) {
        if (endpoint == listExport(kind))
            return std::pair{&kind, false};
        // A kind without an id name is skipped here, so "expense_single_export" matches nothing
        // and is not an export link.
        if (kind.singleId != nullptr && endpoint == singleExport(kind))
            return std::pair{&kind, true};
    }
    return std::nullopt;
}

QByteArray jsonBytes(const JsonObject& object) {
    return platform::json::compactJson(object).toUtf8();
}

// Gives an empty cell for a missing key, a null, an array or an object, so a row keeps its width
// whatever the record leaves out.
QString cell(const JsonObject& record, const char* key) {
    const Json* value = platform::json::find(record, key);
    if (value == nullptr || value->is_null() || value->is_structured())
        return {};
    return platform::json::anyAsText(*value);
}

// A missing key or a value that is no array gives an empty list, and elements that are not objects
// are dropped, so the result can be shorter than the array.
QList<JsonObject> rowsOf(const JsonObject& answer, const char* key = "data") {
    QList<JsonObject> rows;
    if (const Json* data = platform::json::find(answer, key); data && data->is_array())
        for (const Json& row : data->get_array())
            if (row.is_object())
                rows.append(row.get_object());
    return rows;
}

// Cash and bank vouchers get their own columns, and their single export reuses the list layout
// instead of listing items.
bool isCashBank(const Kind& kind) {
    return QLatin1String(kind.stem) == QLatin1String("cash") ||
           QLatin1String(kind.stem) == QLatin1String("bank");
}

bool isJournal(const Kind& kind) {
    return QLatin1String(kind.stem) == QLatin1String("journal");
}

// A sheet: its column titles, their kinds, its rows.
struct Sheet {
    // Titles, kinds and the cells of each row are matched by position, so a column added to one
    // has to be added to the others at the same place.
    QStringList titles;
    // Left empty by the group sheet, which names no column kinds.
    QList<Column> kinds;
    QList<QStringList> rows;
};

// Gives the titles and column kinds with no rows yet. The three layouts must keep the column order
// of listRow, which branches on the same tests; nothing checks that the two agree.
Sheet listSheet(const Kind& kind) {
    if (isJournal(kind))
        return {{QStringLiteral("Voucher No"), QStringLiteral("Date"), QStringLiteral("Type"),
                 QStringLiteral("Amount"), QStringLiteral("Remark")},
                {Column::Text, Column::Date, Column::Text, Column::Amount, Column::Text},
                {}};
    if (isCashBank(kind))
        return {
            {QStringLiteral("Voucher No"), QStringLiteral("Date"), QStringLiteral("Account"),
             QStringLiteral("Type"), QStringLiteral("Amount"), QStringLiteral("Remark")},
            {Column::Text, Column::Date, Column::Text, Column::Text, Column::Amount, Column::Text},
            {}};
    return {{QStringLiteral("Voucher No"), QStringLiteral("Date"), QStringLiteral("Party"),
             QStringLiteral("Invoice No"), QStringLiteral("Taxable Amount"), QStringLiteral("CGST"),
             QStringLiteral("SGST"), QStringLiteral("IGST"), QStringLiteral("Total Amount")},
            {Column::Text, Column::Date, Column::Text, Column::Text, Column::Amount, Column::Amount,
             Column::Amount, Column::Amount, Column::Amount},
            {}};
}

// The voucher's total as the list shows it: its final total, else its total.
QString totalOf(const JsonObject& voucher) {
    // A final total that is empty, zero or not a number falls back to the plain total: "0.00"
    // beside a total of "118" gives "118", while "120.50" is kept as it is.
    const QString final = cell(voucher, "final_total_amount");
    bool ok = false;
    return !final.isEmpty() && final.toDouble(&ok) != 0 && ok ? final
                                                              : cell(voucher, "total_amount");
}

// Cells follow the titles of listSheet for the same kind. For cash and bank the "Account" column
// is filled from the party name.
QStringList listRow(const Kind& kind, const JsonObject& voucher) {
    if (isJournal(kind))
        return {cell(voucher, "voucher_number"), cell(voucher, "voucher_date"),
                cell(voucher, "voucher_type"), cell(voucher, "total_amount"),
                cell(voucher, "remark")};
    if (isCashBank(kind))
        return {cell(voucher, "voucher_number"), cell(voucher, "voucher_date"),
                cell(voucher, "party_name"),     cell(voucher, "payment_receipt_type"),
                cell(voucher, "amount"),         cell(voucher, "remark")};
    return {cell(voucher, "voucher_number"),
            cell(voucher, "voucher_date"),
            cell(voucher, "party_name"),
            cell(voucher, "inv_number"),
            cell(voucher, "taxable_amount"),
            cell(voucher, "cgst_amount"),
            cell(voucher, "sgst_amount"),
            cell(voucher, "igst_amount"),
            totalOf(voucher)};
}

// Every page of the kind's list for the link's filters.
QList<JsonObject> listed(StandinServer& server, qint64 owner, const Kind& kind,
                         const QUrlQuery& query) {
    // Only filters with a value are passed on; an absent or empty one is left out of the call
    // rather than sent as empty text.
    JsonObject fields;
    for (const char* key : {"start_date", "end_date", "search"})
        if (const QString value = query.queryItemValue(QLatin1String(key), QUrl::FullyDecoded);
            !value.isEmpty())
            fields[key] = platform::json::toJsonString(value);
    QList<JsonObject> out;
    const QString list = QLatin1String(kind.stem) + QLatin1String("_list");
    // The first page is always asked for, since the page count is known only from an answer. With
    // a "total_page" of 3 the loop asks for pages 1, 2 and 3 and then returns; with 0, or with a
    // count that is missing or no integer, it stops after page 1.
    for (qint64 page = 1;; ++page) {
        fields["page"] = page;
        const JsonObject answer = server.callAs(owner, list, fields);
        out << rowsOf(answer);
        const Json* pages = platform::json::find(answer, "total_page");
        if (pages == nullptr || !pages->is_int64() || page >= pages->get_int64())
            return out;
    }
}

// One voucher: its lines (a journal's accounts, a bill's items), each row naming the voucher.
Sheet singleSheet(StandinServer& server, qint64 owner, const Kind& kind, qint64 id) {
    JsonObject fields;
    // The journal list is asked for one voucher under another field name than the other lists.
    fields[isJournal(kind) ? "journal_id" : "id"] = id;
    const QList<JsonObject> found =
        rowsOf(server.callAs(owner, QLatin1String(kind.stem) + QLatin1String("_list"), fields));
    // Exactly one row has to come back. No match is refused, and so is an answer with several
    // rows, so that the export never picks one of them by chance.
    if (found.size() != 1)
        throw RequestRefused(QStringLiteral("Entry not found"));
    const JsonObject& voucher = found.first();
    // These vouchers are exported as the single row the list would show, without reading any
    // lines.
    if (isCashBank(kind)) {
        Sheet sheet = listSheet(kind);
        sheet.rows.append(listRow(kind, voucher));
        return sheet;
    }
    // Repeated at the start of each row. The voucher number must stay the first cell, because
    // serve takes it from there for the document's title.
    const QStringList head{cell(voucher, "voucher_number"), cell(voucher, "voucher_date")};
    if (isJournal(kind)) {
        Sheet sheet{{QStringLiteral("Voucher No"), QStringLiteral("Date"),
                     QStringLiteral("Account"), QStringLiteral("Debit"), QStringLiteral("Credit")},
                    {Column::Text, Column::Date, Column::Text, Column::Amount, Column::Amount},
                    {}};
        // A journal without lines leaves the sheet with titles only, and there is no closing total
        // row.
        for (const JsonObject& line : rowsOf(voucher, "items"))
            sheet.rows.append(head + QStringList{cell(line, "item_name"),
                                                 cell(line, "debit_amount"),
                                                 cell(line, "credit_amount")});
        return sheet;
    }
    Sheet sheet{{QStringLiteral("Voucher No"), QStringLiteral("Date"), QStringLiteral("Party"),
                 QStringLiteral("Item"), QStringLiteral("HSN/SAC"), QStringLiteral("Quantity"),
                 QStringLiteral("Rate"), QStringLiteral("Taxable Amount"), QStringLiteral("CGST"),
                 QStringLiteral("SGST"), QStringLiteral("IGST"), QStringLiteral("Total Amount")},
                {Column::Text, Column::Date, Column::Text, Column::Text, Column::Text,
                 Column::Count, Column::Amount, Column::Amount, Column::Amount, Column::Amount,
                 Column::Amount, Column::Amount},
                {}};
    // Adds the party as the third leading cell, so each item line below supplies the remaining
    // nine of the twelve columns.
    const QStringList party = head + QStringList{cell(voucher, "party_name")};
    for (const JsonObject& line : rowsOf(voucher, "items"))
        sheet.rows.append(party + QStringList{cell(line, "item_name"), cell(line, "hsn_code"),
                                              cell(line, "quantity"), cell(line, "rate"),
                                              cell(line, "taxable_amount"),
                                              cell(line, "cgst_amount"), cell(line, "sgst_amount"),
                                              cell(line, "igst_amount"),
                                              cell(line, "total_amount")});
    // The closing row takes its amounts from the voucher itself and does not add up the lines.
    // "Total" stands under Item and the three empty cells under HSN/SAC, Quantity and Rate, which
    // keeps the amounts in their columns. It is added even for a bill without items, so the sheet
    // has at least one row to take the voucher number from.
    sheet.rows.append(party + QStringList{QStringLiteral("Total"),
                                          {},
                                          {},
                                          {},
                                          cell(voucher, "taxable_amount"),
                                          cell(voucher, "cgst_amount"),
                                          cell(voucher, "sgst_amount"),
                                          cell(voucher, "igst_amount"),
                                          totalOf(voucher)});
    return sheet;
}

// Makes a single call without filters or a page number, unlike the voucher lists.
Sheet groupSheet(StandinServer& server, qint64 owner) {
    Sheet sheet{
        {QStringLiteral("Group Name"), QStringLiteral("Under Group"), QStringLiteral("Main Group")},
        {},
        {}};
    for (const JsonObject& group :
         rowsOf(server.callAs(owner, QStringLiteral("group_name_list"), {})))
        sheet.rows.append(
            {cell(group, "name"), cell(group, "under_group_name"), cell(group, "main_group_name")});
    return sheet;
}

} // namespace

// Has to hold before serve is called with a name, since serve dereferences the kind lookup without
// testing it.
bool ExportEndpoints::isExport(const QString& endpoint) {
    return endpoint == QLatin1String(kGroupExport) || kindOf(endpoint).has_value();
}

QStringList ExportEndpoints::names() {
    QStringList out{QString::fromLatin1(kGroupExport)};
    for (const Kind& kind : kKinds) {
        out << listExport(kind);
        // Mirrors the test in kindOf, so each name listed here is also accepted by isExport.
        if (kind.singleId != nullptr)
            out << singleExport(kind);
    }
    return out;
}

void ExportEndpoints::serve(StandinServer& server, const QString& endpoint,
                            const QHttpServerRequest& request, QHttpServerResponder& responder) {
    // The filters, the voucher id and the link's own fields all come from the query part of the
    // address.
    const QUrlQuery query(request.url());
    const std::optional<DuePaymentEndpoints::Link> link =
        DuePaymentEndpoints::openLink(server, endpoint, query, responder);
    // Nothing is written here without a link; openLink was handed the responder for that case.
    if (!link)
        return;
    const QString& format = link->format;
    // The list calls are made as the business the signed-in user belongs to, not as the user, so
    // an employee's link reads the business's vouchers.
    const qint64 owner = server.staff().businessOf(link->userId);
    StandinStore& store = server.store();
    try {
        QString title;
        QString sheetName = QStringLiteral("Account Groups");
        QString fileStem;
        Sheet sheet;
        // One transaction spans all the list calls, so the pages of a long export are read
        // together. It must end on each path out of the inner block: by commit, or by rollback
        // before the exception goes on to the outer handlers.
        store.begin();
        try {
            if (endpoint == QLatin1String(kGroupExport)) {
                title = QStringLiteral("Account Group Report");
                fileStem = QStringLiteral("account_groups");
                sheet = groupSheet(server, owner);
            } else {
                const auto [kind, single] = *kindOf(endpoint);
                sheetName = QLatin1String(kind->title);
                if (single) {
                    bool ok = false;
                    // A missing id reads as empty text, which fails to convert just as letters or
                    // an overflowing number do, and gets the same refusal as an unknown voucher.
                    const qint64 id =
                        query.queryItemValue(QLatin1String(kind->singleId)).toLongLong(&ok);
                    if (!ok)
                        throw RequestRefused(QStringLiteral("Entry not found"));
                    sheet = singleSheet(server, owner, *kind, id);
                    // The value() lookups give empty text when the sheet has no rows, so a journal
                    // without lines gets a title without a number instead of an out-of-range
                    // access.
                    title = QLatin1String(kind->title) + QLatin1Char(' ') +
                            sheet.rows.value(0).value(0);
                    // Uses the id from the link, not the voucher number: sale 42 is saved as
                    // "sale_42".
                    fileStem = QLatin1String(kind->stem) + QLatin1Char('_') + QString::number(id);
                } else {
                    sheet = listSheet(*kind);
                    for (const JsonObject& voucher : listed(server, owner, *kind, query))
                        sheet.rows.append(listRow(*kind, voucher));
                    title = QLatin1String(kind->title) + QLatin1String(" Report");
                    fileStem = QLatin1String(kind->stem) + QLatin1String("_report");
                }
            }
            store.commit();
        } catch (...) {
            store.rollback();
            throw;
        }
        // Any format other than exactly "pdf" takes the workbook branch. The column kinds are
        // passed only there; the PDF gets titles and text alone.
        const bool asPdf = format == QLatin1String("pdf");
        const QByteArray file =
            asPdf ? DuePaymentEndpoints::pdf(title, sheet.titles, sheet.rows)
                  : SpreadsheetFile::write(sheetName, sheet.titles, sheet.rows, sheet.kinds);
        const QByteArray disposition =
            "attachment; filename=\"" + fileStem.toUtf8() + (asPdf ? ".pdf\"" : ".xlsx\"");
        responder.write(
            file, {{"Content-Type", asPdf ? "application/pdf" : DuePaymentEndpoints::kXlsxType},
                   {"Content-Disposition", disposition}});
    } catch (const RequestRefused& refused) {
        // The refusal's own message goes both to the console and into the answer.
        server.console(QStringLiteral("%1 refused: %2").arg(endpoint, refused.message()));
        responder.write(jsonBytes(StandinServer::envelope(0, refused.message())),
                        "application/json");
    } catch (const std::exception& failure) {
        // The failure's text is kept to the console, and the client gets a general sentence.
        server.console(
            QStringLiteral("%1 failed: %2").arg(endpoint, QString::fromUtf8(failure.what())));
        responder.write(jsonBytes(StandinServer::envelope(
                            0, QStringLiteral("The request could not be carried out"))),
                        "application/json");
    }
}

} // namespace standin
