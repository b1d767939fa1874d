// The export links of the voucher screens and the group chart, opened with the session token in
// "userToken" and "format" ("excel" or "pdf"), as the due payment export is:
//
// - a list export ("sale_export" ... "journal_export"): the rows the kind's list answers for the
//   same "start_date", "end_date" and "search", every page;
// - a single export ("sale_single_export" ...): the one voucher named by the id the form sends
//   ("sale_id", "purchase_id", "cash_bank_voucher_id", "journal_id", ...), with its lines;
// - "group_name_list_export": the groups of the chart.
//
// Amounts are number cells of the workbook. A link without a signed-in token answers
// "User Not Authorized"; an unknown voucher "Entry not found".
#pragma once

#include <QString>

class QHttpServerRequest;
class QHttpServerResponder;

namespace standin {

class StandinServer;

class ExportEndpoints final {
public:
    ExportEndpoints() = delete;

    [[nodiscard]] static bool isExport(const QString& endpoint);
    // Every export link's endpoint name (tests: each is answered).
    [[nodiscard]] static QStringList names();
    static void serve(StandinServer& server, const QString& endpoint,
                      const QHttpServerRequest& request, QHttpServerResponder& responder);
};

} // namespace standin
