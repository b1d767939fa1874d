// The employees' work report and payment report screen: on "/workReport" (mode 1), on
// "/paymentReport" (mode 2) and as the business shells' report tab. It registers the two report
// controllers (the first registration wins, outside any page, so the shell tab and the pages
// share them), sets the report number `selectedTab` to its mode, loads the current report and
// loads again whenever the number changes; closing it gives the number back.
#pragma once

#include "corvane/models/entity/garage_shop_employee_report_entity.h"
#include "corvane/widget/cards/report/report_card_config.h"
#include "platform/state/subscription.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class EmployeePermissionController;
class GenericReport;
class PaymentReportController;
template <typename Row, typename Answer>
class TypedReportController;

class GarageEmployeeReport final : public QWidget {
    Q_OBJECT
public:
    using WorkReport =
        TypedReportController<GarageShopEmployeeReportData, GarageShopEmployeeReportEntity>;

    // mode 1: the work report; 2: the payment report.
    explicit GarageEmployeeReport(int mode, QWidget* parent = nullptr);
    ~GarageEmployeeReport() override;

    // Back to the top of the report shown.
    void scrollToTop();
    // Page 1 again of the report shown.
    void refresh();

    [[nodiscard]] GenericReport* body() const { return body_; }
    [[nodiscard]] const std::shared_ptr<WorkReport>& reportController() const {
        return reportController_;
    }
    [[nodiscard]] const std::shared_ptr<PaymentReportController>& paymentReportController() const {
        return paymentReportController_;
    }
    // Whether the labels and amounts are the employee's (read when shown).
    [[nodiscard]] bool showsEmployeeTexts() const { return employeeTexts_; }

    // The card texts of the two roles, as the cards show them.
    [[nodiscard]] static QString cardAmount(const GarageShopEmployeeReportData& row, bool employee);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void loadDataForCurrentTab(int tab);
    void readLoginType();
    [[nodiscard]] ReportCardConfig<GarageShopEmployeeReportData> cardTemplate();

    int mode_;
    std::shared_ptr<WorkReport> reportController_;
    std::shared_ptr<PaymentReportController> paymentReportController_;
    std::shared_ptr<EmployeePermissionController> permissionController_;
    std::optional<int> previousTab_;
    GenericReport* body_ = nullptr;
    bool shownOnce_ = false;
    bool employeeTexts_ = false;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
