// "Payable Report" ("/payableReport") and "Receivable Report" ("/receivableReport"): the
// account parties with their opening balance, debits, credits and balance, the grand total
// above them, a search and a date range; a party opens its personal ledger.
#pragma once

#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/controllers/payable_receivable_report_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QPointer>

#include <vector>

class QVBoxLayout;

namespace corvane {

struct AccountCardOptions;

class PayableReceivableReportScreen final
    : public platform::ui::ControllerPage<PayableReceivableReportController> {
    Q_OBJECT

public:
    explicit PayableReceivableReportScreen(ReportBalanceType balanceType,
                                           QWidget* parent = nullptr);
    ~PayableReceivableReportScreen() override;

    [[nodiscard]] static QString titleOf(ReportBalanceType type);
    // What a party's card shows, and where its tap leads.
    [[nodiscard]] static AccountCardOptions cardOptions(ReportBalanceType type,
                                                        const PayableReceivableReportData& row);
    // Opens the party's ledger ("/personalLedger" with its id and name).
    static void openLedger(const PayableReceivableReportData& row);

    [[nodiscard]] PagedListView* list() const { return list_; }
    // The total card; null while hidden.
    [[nodiscard]] QWidget* totalCard() const { return totalCard_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshTotal();

    QPointer<PagedListView> list_;
    QPointer<QVBoxLayout> totalBox_;
    QPointer<QWidget> totalCard_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
