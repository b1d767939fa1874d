#include "corvane/widget/screen/sales/generic_sales_garage_activities_widget.h"

namespace corvane {

PagedSheet::Texts GenericSalesGarageActivitiesWidget::textsFor(const QString& title) {
    return {.icon = QStringLiteral("timeline"),
            .title = QStringLiteral("Sales Activities"),
            .subtitle = title,
            .emptyTitle = QStringLiteral("No Activities"),
            .emptyText = QStringLiteral("No activities found for this garage")};
}

GenericSalesGarageActivitiesWidget::GenericSalesGarageActivitiesWidget(
    const QString& title, Rows rows, std::function<void()> onClose, QWidget* parent)
    : PagedSheet(textsFor(title), std::move(rows), std::move(onClose), parent) {
    setObjectName(QStringLiteral("salesActivitiesSheet"));
    setHeightShare(sheetHeightShare);
}

} // namespace corvane
