// The salesman Home's "Plan" card: the first three plans sold in the chosen range, with their
// count and total; redrawn whenever the counts change.
#pragma once

#include "corvane/screens/salesmen/widgets/sales_metric_card.h"

#include <memory>

namespace corvane {

class GenericSalesmenHomeController;

class PlanCard final : public SalesMetricCard {
    Q_OBJECT
public:
    explicit PlanCard(std::shared_ptr<GenericSalesmenHomeController> controller,
                      QWidget* parent = nullptr);

private:
    void redraw();
    std::shared_ptr<GenericSalesmenHomeController> controller_;
};

} // namespace corvane
