#include "corvane/utils/report_force_refresh_helper.h"

#include "corvane/utils/pending_voucher_controllers.h"

namespace corvane {

namespace {

using Row = ReportForceRefreshHelper::Row;

Row pendingRow(QStringList routes, QString controller, QString tag = {}) {
    return Row{std::move(routes), std::move(controller), std::move(tag), {}};
}

template <typename C>
Row voucherRow(QString route, QString controller, QString tag = {}, bool untaggedFallback = false) {
    return Row{QStringList{route}, std::move(controller), tag,
               ReportForceRefreshHelper::refresherOf<C>(tag, untaggedFallback)};
}

QList<Row> buildRows() {
    namespace P = pending;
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
    rows << pendingRow(
        {s("/salesRegisterReport"), s("/purchaseRegisterReport"),
         s("/creditNoteWithStockRegisterReport"), s("/creditNoteWithoutStockRegisterReport"),
         s("/debitNoteWithStockRegisterReport"), s("/debitNoteWithoutStockRegisterReport")},
        s("RegisterReportController"));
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
    // Voucher controllers (those the voucher list routes register).
    rows << voucherRow<P::GstExpenseController>(s("/gstExpenseEntry"), s("GstExpenseController"));
    rows << voucherRow<P::ExpenseController>(s("/expenseEntry"), s("ExpenseController"));
    rows << voucherRow<P::SalesEntryController>(s("/salesEntry"), s("SalesEntryController"));
    rows << voucherRow<P::PurchaseEntryController>(s("/purchaseEntry"),
                                                   s("PurchaseEntryController"));
    rows << voucherRow<P::JournalEntryController>(s("/journalEntry"), s("JournalEntryController"));
    rows << voucherRow<P::CreditNoteController>(s("/creditNoteWithStock"),
                                                s("CreditNoteController"), s("credit_with_stock"));
    rows << voucherRow<P::CreditNoteController>(
        s("/creditNoteWithoutStock"), s("CreditNoteController"), s("credit_without_stock"), true);
    rows << voucherRow<P::DebitNoteController>(s("/debitNoteWithStock"), s("DebitNoteController"),
                                               s("debit_with_stock"));
    rows << voucherRow<P::DebitNoteController>(
        s("/debitNoteWithoutStock"), s("DebitNoteController"), s("debit_without_stock"), true);
    rows << voucherRow<P::CashBankController>(s("/cashEntry"), s("CashBankController"), s("cash"));
    rows << voucherRow<P::CashBankController>(s("/bankEntry"), s("CashBankController"), s("bank"));
    rows << voucherRow<P::EstimateSaleEntryController>(s("/estimateSaleEntry"),
                                                       s("EstimateSaleEntryController"));
    rows << voucherRow<P::EstimatePurchaseEntryController>(s("/estimatePurchaseEntry"),
                                                           s("EstimatePurchaseEntryController"));
    return rows;
}

} // namespace

const QList<ReportForceRefreshHelper::Row>& ReportForceRefreshHelper::rows() {
    static const QList<Row> table = buildRows();
    return table;
}

QCoro::Task<> ReportForceRefreshHelper::refreshByRoute(QString route) {
    for (const Row& row : rows()) {
        if (!row.routes.contains(route)) {
            continue;
        }
        if (!row.refresh) {
            co_return;
        }
        std::optional<QCoro::Task<>> reload = row.refresh();
        if (reload.has_value()) {
            co_await std::move(*reload);
        }
        co_return;
    }
}

} // namespace corvane
