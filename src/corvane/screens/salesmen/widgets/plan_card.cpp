/*
 * Copies the controller's plans into base-class rows, once in the constructor and again at each
 * notification; the base cuts the list to its own shown limit, so nothing is trimmed here.
 */
#include "corvane/screens/salesmen/widgets/plan_card.h"

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"

namespace corvane {

PlanCard::PlanCard(std::shared_ptr<GenericSalesmenHomeController> controller, QWidget* parent)
    : SalesMetricCard(QStringLiteral("Plan"), parent)
    , controller_(std::move(controller)) {
    watch_ = controller_->dashboardPlans.listen([this](const auto&) { redraw(); });
    redraw();
}

void PlanCard::redraw() {
    QList<Row> rows;
    for (const DashboardCountReportPlanes& plan : controller_->dashboardPlans.get())
        rows.append({plan.name, plan.count, plan.amountTotal});
    setRows(rows);
}

} // namespace corvane
