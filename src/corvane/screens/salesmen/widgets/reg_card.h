// The salesman Home's "Garage" card: the first three business categories registered in the
// chosen range, with their count and commission; redrawn whenever the counts change.
#pragma once

#include "corvane/screens/salesmen/widgets/sales_metric_card.h"

#include <memory>

namespace corvane {

class GenericSalesmenHomeController;

class RegCard final : public SalesMetricCard {
    Q_OBJECT
public:
    explicit RegCard(std::shared_ptr<GenericSalesmenHomeController> controller,
                     QWidget* parent = nullptr);

private:
    void redraw();
    std::shared_ptr<GenericSalesmenHomeController> controller_;
};

} // namespace corvane
