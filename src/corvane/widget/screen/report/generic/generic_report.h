// The body of the work report screen: the app bar with the title and a refresh button, and the
// report that `selectedTab` and the user's role choose: the job card tab (search and date row,
// the employee choice for owners, the "Job Card" and amount totals and the delivered job cards
// as report cards) or the payment tab that the host builds.
#pragma once

#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/widget/cards/report/report_card_config.h"
#include "corvane/widget/screen/report/controllers/typed_report_controller.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QStackedWidget;
class QHBoxLayout;

namespace corvane {

class CustomSearchDropdown;
class PagedListView;
class StatCard;

using WorkReportBase =
    TypedReportController<GarageShopEmployeeReportData, GarageShopEmployeeReportEntity>;

class GenericReport final : public QWidget {
    Q_OBJECT
public:
    // What the host gives; the texts and the amount reader may change later (setRoleTexts).
    struct Inputs {
        QString title;
        std::shared_ptr<WorkReportBase> controller;
        // The payment tab; built when the payment report is first shown.
        std::function<QWidget*(QWidget* parent)> paymentTabBuilder;
        std::function<std::optional<qint64>(const std::optional<GarageShopEmployeeReportEntity>&)>
            getTotalCount;
        std::function<std::optional<double>(const std::optional<GarageShopEmployeeReportEntity>&)>
            getTotalAmount;
        QString amountStatTitle = QStringLiteral("Billing");
        QString billAmountLabel = QStringLiteral("Bill Amount");
        // The report card of a row without its record, accessors and actions set (the view
        // sets the record, the label and the line rules).
        std::function<ReportCardConfig<GarageShopEmployeeReportData>()> card;
        // The core business that the card lines follow; none when unknown.
        std::function<std::optional<QString>()> coreBusiness;
    };

    explicit GenericReport(Inputs inputs, QWidget* parent = nullptr);
    ~GenericReport() override;

    // The labels and the amount of the role (owner or employee): the cards are built again.
    void setRoleTexts(
        QString amountStatTitle, QString billAmountLabel,
        std::function<std::optional<double>(const std::optional<GarageShopEmployeeReportEntity>&)>
            getTotalAmount);
    void setCardTemplate(std::function<ReportCardConfig<GarageShopEmployeeReportData>()> card);

    // Whether the job card tab is shown now (else the payment tab).
    [[nodiscard]] bool showsJobCards() const;
    // Back to the top of the list shown.
    void scrollToTop();
    // Page 1 again of the job card list (the payment tab refreshes itself).
    void refresh();

    [[nodiscard]] PagedListView* jobList() const { return jobList_; }
    [[nodiscard]] QWidget* paymentTab() const { return paymentTab_; }
    [[nodiscard]] CustomSearchDropdown* employeeDropdown() const { return employees_; }
    [[nodiscard]] StatCard* countCard() const { return countCard_; }
    [[nodiscard]] StatCard* amountCard() const { return amountCard_; }
    [[nodiscard]] const QString& amountStatTitle() const { return inputs_.amountStatTitle; }

private:
    [[nodiscard]] QWidget* buildJobTab();
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);
    void chooseTab();
    void refreshEmployeeChoices();
    void refreshTotals();
    [[nodiscard]] QString amountText() const;
    void onPreset(const QString& label);

    Inputs inputs_;
    std::shared_ptr<WorkReportBase> controller_;
    QStackedWidget* stack_ = nullptr;
    QWidget* jobTab_ = nullptr;
    QWidget* paymentTab_ = nullptr;
    PagedListView* jobList_ = nullptr;
    CustomSearchDropdown* employees_ = nullptr;
    StatCard* countCard_ = nullptr;
    StatCard* amountCard_ = nullptr;
    QHBoxLayout* totals_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
