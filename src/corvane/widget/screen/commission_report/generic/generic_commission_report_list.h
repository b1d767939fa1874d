// The body of a commission report screen: the app bar (no back button; none at all when the
// host embeds the list), the search and date row with the employee choice, the selected
// employee's name, the "Employee Performance" block while nobody is chosen, the "Commission
// Summary" tile and the rows as commission report cards, paged on scroll. The host gives the
// controller and functions that read a row or the answer; the list owns neither.
#pragma once

#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/commission_report/controllers/generic_commission_report_controller.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QLabel;
class QVBoxLayout;

namespace corvane {

class CustomSearchDropdown;

class GenericCommissionReportList final : public QWidget {
    Q_OBJECT
public:
    using Row = GarageShopEmployeeCommissionReportData;
    using Answer = GarageShopEmployeeCommissionReportEntity;
    using Text = std::function<std::optional<QString>(const Row&)>;
    using Figure = std::function<std::optional<double>(const std::optional<Answer>&)>;
    using Action = AllCustomCardConfig<Row>::Action;

    struct Inputs {
        QString title;
        std::shared_ptr<GenericCommissionReportController> controller;
        // The content of the "Employee Performance" block.
        std::function<QWidget*()> buildEmployeeList;
        // The section at the foot of a row's card; may give null.
        std::function<QWidget*(const Row&)> buildCommissionDetails;
        std::function<std::optional<qint64>(const std::optional<Answer>&)> getTotalJobsheet;
        Figure getTotalAmount;
        Figure getTotalCommission;
        std::function<QString(const Row&)> getId;
        Text getStatus;
        Text getVehicleNumber;
        Text getVehicleName;
        Text getVehicleModel;
        Text getCompanyBrand;
        Text getOwnerName;
        Text getOwnerMobileNumber;
        Text getBillAmount;
        Text getAssignedEmployeeName;
        Text getBillingDate;
        std::optional<QString> billAmountLabel;
        QString emptyMessage = QStringLiteral("No Reports Found");
        bool hideScaffold = false;
        // The app bar's back arrow: for a report pushed over another page (not a shell's tab).
        bool showBackButton = false;
        Action onCall, onWhatsApp, onEmail, onPdfView, onPdfShare, onHistory;
        // The business's core business, read for each card; none when unknown.
        std::function<std::optional<QString>()> coreBusiness;
        // The signed-in user is a salesman (false until known).
        std::function<bool()> isSalesman;
    };

    explicit GenericCommissionReportList(Inputs inputs, QWidget* parent = nullptr);
    ~GenericCommissionReportList() override;

    // The summary tile's labels and values, in order.
    [[nodiscard]] QList<std::pair<QString, QString>> summaryFigures() const;
    // The headings shown now ("Commission Summary", "Commission Reports", with " - " and the
    // name of the chosen employee).
    [[nodiscard]] QStringList headings() const;
    // Whether the performance block shows.
    [[nodiscard]] bool showsPerformance() const;
    // Redraws the summary tile (the labels follow the login type).
    void refreshSummary();
    // The cards are built again (the amount label changed).
    void setBillAmountLabel(std::optional<QString> label);

    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] CustomSearchDropdown* employeeDropdown() const { return employees_; }

    // A preset label chosen: its range stored, then page 1 (another label does nothing).
    void applyPreset(const QString& label);

private:
    void refreshEmployeeChoices();
    void refreshSelection();
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);

    Inputs inputs_;
    std::shared_ptr<GenericCommissionReportController> controller_;
    QPointer<PagedListView> list_;
    CustomSearchDropdown* employees_ = nullptr;
    QLabel* nameLine_ = nullptr;
    QWidget* performance_ = nullptr;
    QLabel* summaryHeading_ = nullptr;
    QLabel* reportsHeading_ = nullptr;
    QWidget* summaryTile_ = nullptr;
    QList<QLabel*> summaryLabels_;
    QList<QLabel*> summaryValues_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
