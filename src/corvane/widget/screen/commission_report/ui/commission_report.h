// "Commission Report" ("/commissionReport"): for owners, every job card of a period with the
// commission each employee earned on it, the totals and one performance tile per employee; for
// an employee, the own commissions. The screen registers the controller (no tag; one already
// registered is used), hands the list the readers of a row, the performance block, the
// commission details and the card actions, and loads page 1.
#pragma once

#include "corvane/widget/screen/commission_report/controllers/generic_commission_report_controller.h"
#include "corvane/widget/screen/commission_report/ui/commission_details_section.h"

#include <QWidget>

#include <memory>

namespace corvane {

class GenericCommissionReportList;

class CommissionReport final : public QWidget {
    Q_OBJECT
public:
    using Row = GarageShopEmployeeCommissionReportData;

    explicit CommissionReport(bool hideScaffold = false, QWidget* parent = nullptr);
    ~CommissionReport() override;

    // The employees of the shared cache (CustomListController, found or registered), as
    // choices; nothing is fetched. A failure is logged and gives none.
    [[nodiscard]] static QList<ReportEmployeeChoice> cachedEmployees();
    // The business's core business from the profile; none when unknown.
    [[nodiscard]] static std::optional<QString> coreBusiness();
    // "Commission Amount" for an employee login, else "Bill Amount".
    [[nodiscard]] static QString billAmountLabel(const QString& loginType);
    // The repair history of the row's vehicle, or the toast "No vehicle data available for this
    // report" without a vehicle id.
    static void openHistory(QWidget* context, const Row& row);

    [[nodiscard]] GenericCommissionReportController* controller() const {
        return controller_.get();
    }
    [[nodiscard]] GenericCommissionReportList* list() const { return list_; }
    [[nodiscard]] const CommissionDetailsSection::ExpandedRows& expandedRows() const {
        return expandedRows_;
    }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void readLoginType();

    std::shared_ptr<GenericCommissionReportController> controller_;
    CommissionDetailsSection::ExpandedRows expandedRows_;
    GenericCommissionReportList* list_ = nullptr;
    QString loginType_;
};

} // namespace corvane
