#include "corvane/widget/screen/history/generic_activity_widget.h"

namespace corvane {

GenericActivityWidget::GenericActivityWidget(QString title, QString subtitle,
                                             std::function<void()> onClose, Rows rows,
                                             QWidget* parent)
    : PagedSheet(Texts{.icon = QStringLiteral("timeline"),
                       .title = std::move(title),
                       .subtitle = std::move(subtitle),
                       .emptyTitle = QStringLiteral("No Activity"),
                       .emptyText = QStringLiteral("No activity found for this item")},
                 std::move(rows), std::move(onClose), parent) {}

} // namespace corvane
