// The payment report tab: the search and date row, the employee choice for owners, the
// "Payment" count and "Total Amount" totals, and one card per bill with its payments table,
// its payers and the call, WhatsApp, e-mail, PDF, share and job sheet print actions.
#pragma once

#include "corvane/widget/screen/report/controllers/payment_report_controller.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>
#include <vector>

namespace corvane {

class CustomSearchDropdown;
class PagedListView;
class StatCard;

class PaymentReportTab final : public QWidget {
    Q_OBJECT
public:
    explicit PaymentReportTab(std::shared_ptr<PaymentReportController> controller,
                              QWidget* parent = nullptr);
    ~PaymentReportTab() override;

    // The payments table of a bill, as the card's custom section.
    [[nodiscard]] static QWidget* buildPaymentsTable(const ReceivePayementReportData& row);
    // The payer chip of a bill; null when nobody is named.
    [[nodiscard]] static QWidget* buildPayerChip(const ReceivePayementReportData& row);

    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] CustomSearchDropdown* employeeDropdown() const { return employees_; }
    [[nodiscard]] StatCard* countCard() const { return countCard_; }
    [[nodiscard]] StatCard* amountCard() const { return amountCard_; }

public slots:
    void refresh();
    void scrollToTop();

private:
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);
    void refreshEmployeeChoices();
    void onPreset(const QString& label);

    std::shared_ptr<PaymentReportController> controller_;
    PagedListView* list_ = nullptr;
    CustomSearchDropdown* employees_ = nullptr;
    StatCard* countCard_ = nullptr;
    StatCard* amountCard_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
