/*
 * Maps each report or voucher route to the controller that serves it and to a function that
 * reloads that controller. The table is built on first use with every refresher empty;
 * setRefresher fills them in later, and refreshByRoute finds the row, calls its refresher and
 * awaits the reload. Until a row has its refresher, a refresh of its route does nothing.
 */
#include "corvane/utils/report_force_refresh_helper.h"

#include <utility>

namespace corvane {

namespace {

using Row = ReportForceRefreshHelper::Row;

// Leaves the refresher empty, which refreshByRoute takes as nothing to reload.
Row pendingRow(QStringList routes, QString controller, QString tag = {}) {
    return Row{std::move(routes), std::move(controller), std::move(tag), {}};
}

// Several routes share a controller class and differ only by tag, so the tag must match the one
// the controller is registered under. The register rows join a prefix and a type:
// "/salesRegisterReport" gets the tag "RegisterType.sales".
QList<Row> buildRows() {
    const auto s = [](const char* text) { return QString::fromUtf8(text); };
    QList<Row> rows;
    // Report controllers: their rows start refreshing once their classes exist.
    rows << pendingRow({s("/duepaymentlist")}, s("GenericDuePaymentController"));
    rows << pendingRow({s("/workReport")}, s("GenericReportController"));
    rows << pendingRow({s("/accountLedger")}, s("AccountLedgerController"));
    rows << pendingRow({s("/paymentReport")}, s("PaymentReportController"));
    rows << pendingRow({s("/employeeReport")}, s("EmployeeReportController"), s("employee_report"));
    rows << pendingRow({s("/stockReport")}, s("StockReportController"));
    rows << pendingRow({s("/payableReport")}, s("PayableReceivableReportController"),
                       s("payable_report"));
    rows << pendingRow({s("/receivableReport")}, s("PayableReceivableReportController"),
                       s("receivable_report"));
    // The six registers, each with its own controller under the register's tag.
    for (const auto& [route, type] :
         {std::pair{"/salesRegisterReport", "sales"},
          {"/purchaseRegisterReport", "purchase"},
          {"/creditNoteWithStockRegisterReport", "creditNoteWithStock"},
          {"/creditNoteWithoutStockRegisterReport", "creditNoteWithoutStock"},
          {"/debitNoteWithStockRegisterReport", "debitNoteWithStock"},
          {"/debitNoteWithoutStockRegisterReport", "debitNoteWithoutStock"}})
        rows << pendingRow({s(route)}, s("RegisterReportController"), s("RegisterType.") + s(type));
    rows << pendingRow({s("/amcRevenueReport")}, s("AmcRevenueReportController"));
    rows << pendingRow({s("/commissionReport")}, s("GenericCommissionReportController"));
    rows << pendingRow({s("/cashReport")}, s("CashBankReportController"), s("cash_report"));
    rows << pendingRow({s("/bankReport")}, s("CashBankReportController"), s("bank_report"));
    rows << pendingRow({s("/journalReport")}, s("JournalReportController"));
    rows << pendingRow({s("/gstReport")}, s("GstReportController"), s("gst_report"));
    rows << pendingRow({s("/balanceSheetReport")}, s("FinalAccountReportController"),
                       s("balance_sheet_report"));
    rows << pendingRow({s("/tradingReport")}, s("FinalAccountReportController"),
                       s("trading_report"));
    rows << pendingRow({s("/profitLossReport")}, s("FinalAccountReportController"),
                       s("profit_loss_report"));
    // Voucher controllers (those the voucher list routes register): their files set the
    // refreshers (setRefresher), as this helper sits below them.
    rows << pendingRow({s("/gstExpenseEntry")}, s("GstExpenseController"));
    rows << pendingRow({s("/expenseEntry")}, s("ExpenseController"));
    rows << pendingRow({s("/salesEntry")}, s("SalesEntryController"));
    rows << pendingRow({s("/purchaseEntry")}, s("PurchaseEntryController"));
    rows << pendingRow({s("/journalEntry")}, s("JournalEntryController"));
    rows << pendingRow({s("/creditNoteWithStock")}, s("CreditNoteController"),
                       s("credit_with_stock"));
    rows << pendingRow({s("/creditNoteWithoutStock")}, s("CreditNoteController"),
                       s("credit_without_stock"));
    rows << pendingRow({s("/debitNoteWithStock")}, s("DebitNoteController"), s("debit_with_stock"));
    rows << pendingRow({s("/debitNoteWithoutStock")}, s("DebitNoteController"),
                       s("debit_without_stock"));
    // These tags differ from "cash_report" and "bank_report" above, which belong to the report
    // controller.
    rows << pendingRow({s("/cashEntry")}, s("CashBankController"), s("cash"));
    rows << pendingRow({s("/bankEntry")}, s("CashBankController"), s("bank"));
    rows << pendingRow({s("/estimateSaleEntry")}, s("EstimateSaleEntryController"));
    rows << pendingRow({s("/estimatePurchaseEntry")}, s("EstimatePurchaseEntryController"));
    return rows;
}

// The one list behind both the read-only view of rows() and the writes of setRefresher. It lives
// until the process ends.
QList<Row>& table() {
    static QList<Row> rows = buildRows();
    return rows;
}

} // namespace

const QList<ReportForceRefreshHelper::Row>& ReportForceRefreshHelper::rows() {
    return table();
}

void ReportForceRefreshHelper::setRefresher(const QString& route, Refresher refresh) {
    // QList is implicitly shared, so this non-const loop detaches from any copy taken from rows()
    // earlier; such a copy keeps its old refreshers.
    for (Row& row : table()) {
        if (row.routes.contains(route)) {
            // Replaces a refresher set before, and applies to all routes of the row.
            row.refresh = std::move(refresh);
            return;
        }
    }
}

// The route is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could dangle once the caller has moved on.
QCoro::Task<> ReportForceRefreshHelper::refreshByRoute(QString route) {
    for (const Row& row : rows()) {
        if (!row.routes.contains(route)) {
            continue;
        }
        // An empty std::function must not be called: it would throw std::bad_function_call.
        if (!row.refresh) {
            co_return;
        }
        // The call itself starts the reload; no value means that no controller was there to
        // reload.
        std::optional<QCoro::Task<>> reload = row.refresh();
        if (reload.has_value()) {
            // A task can only be moved, not copied. An exception from the reload passes through
            // here to whoever awaits this task.
            co_await std::move(*reload);
        }
        // Only the first row that lists the route is used.
        co_return;
    }
}

} // namespace corvane
