/*
 * Turns the controller's categories into base-class rows, with comPrice as the amount, once at
 * construction and again at each notification; the full list is handed over, since the base does
 * the cutting.
 */
#include "corvane/screens/salesmen/widgets/reg_card.h"

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"

namespace corvane {

RegCard::RegCard(std::shared_ptr<GenericSalesmenHomeController> controller, QWidget* parent)
    : SalesMetricCard(QStringLiteral("Garage"), parent)
    , controller_(std::move(controller)) {
    watch_ = controller_->dashboardCategories.listen([this](const auto&) { redraw(); });
    redraw();
}

void RegCard::redraw() {
    QList<Row> rows;
    for (const DashboardCountReportCategory& category : controller_->dashboardCategories.get())
        rows.append({category.name, category.count, category.comPrice});
    setRows(rows);
}

} // namespace corvane
