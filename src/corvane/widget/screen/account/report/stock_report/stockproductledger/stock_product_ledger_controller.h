// The stock ledger of one product: the opening line and every voucher that moved it, with the
// period's totals, whole in one answer of "stock_product_ledger". One controller, registered
// without a tag and bound to its screen's page, so each product's screen gets its own. The
// filters are the shared report filters of preset family B and the party filters of the sheet
// (applied on Apply); every change loads the ledger again, the newest load wins.
//
// Body, all texts: "product_id", then "search", "customer_group_id", "start_date", "end_date",
// "city", "state", "country" when set. A refused or failed load leaves no answer and no lines
// and logs "Error fetching Stock Product Ledger: " + the error. A silent load (pull-to-refresh,
// the search, the end of the list) does not raise the loading flag.
//
// A line's voucher opens in the entry form of its kind (notes and returns before the trading
// kinds they come from; cash and bank vouchers do not move stock and are refused) and is
// deleted as that kind: "credit note", "sales return", "sale return" -> "credit_note";
// "debit note", "purchase return" -> "debit_note"; then "purchase", "sale(s)" -> "sale",
// "journal", "expense" -> "gst_expense"; any other type is sent lower-cased as it is.
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/widget/screen/account/report/report_common_widgets/party_filter_fields.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

class QWidget;

namespace corvane {

class StockProductLedgerController final : public platform::state::Controller {
    Q_OBJECT
public:
    static const QString kEndpoint; // "stock_product_ledger"
    static const QString kLoadLog;  // "Error fetching Stock Product Ledger: "

    explicit StockProductLedgerController(qint64 productId);

    const qint64 productId;
    account_report::ReportFilters filters;
    account_report::PartyFilterFields party;
    // The lines (list.items) and the loading flag (list.loading) of the last load.
    PagedList<StockProductLedgerData> list;
    // The last answer applied; none after a failed load.
    platform::state::Rx<std::optional<StockProductLedgerEntity>> answer;

    // The delete type of a line's type.
    [[nodiscard]] static QString deleteTypeFor(const QString& type);

    [[nodiscard]] boost::json::object body() const;
    [[nodiscard]] QString filterKey() const;
    [[nodiscard]] QString emptyTitle() const;
    // The totals block shows: an answer is held and lines are shown.
    [[nodiscard]] bool showsTotals() const;

    QCoro::Task<> fetchLedger(bool silent = false);
    void startLoad(bool silent = false);
    void onSearchChanged(const QString& text) { filters.onSearchChanged(text); }
    void openSheet() { party.openSheet(); }
    void applyFilters();
    // Empties the party filters and the period; the search stays.
    void clearFilters();

    // Deletes the voucher; true when the server took it. A refusal shows the answer's message
    // (else "Failed to delete entry") in an error toast; a failed request logs "Error deleting
    // entry: " + the error and shows the same toast.
    QCoro::Task<bool> deleteEntry(qint64 voucherId, QString type);

    // The line's voucher in the entry form; the ledger reloads after a save.
    QCoro::Task<> handleEdit(StockProductLedgerData line);
    // Asks "Delete Entry" and deletes the line's voucher; the ledger reloads after a delete.
    QCoro::Task<> handleDelete(StockProductLedgerData line);

protected:
    void onInit() override;
    void onClose() override;

private:
    // The search text of the last load asked for.
    QString searchSent_;
};

} // namespace corvane
