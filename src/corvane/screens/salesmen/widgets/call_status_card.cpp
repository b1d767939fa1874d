/*
 * Draws one row per dashboard call status, or a single line of text when the list is empty. The
 * constructor builds the frame and title once and then listens to the controller's list; redraw()
 * empties and refills the rows on a change. The texts kept for rowTexts() are rebuilt in the same
 * pass, so they stay in step with the rows.
 */
#include "corvane/screens/salesmen/widgets/call_status_card.h"

#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/screens/salesmen/widgets/sales_status_row.h"
#include "corvane/utils/theme_colors.h"

#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

CallStatusCard::CallStatusCard(std::shared_ptr<GenericSalesmenHomeController> controller,
                               QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller)) {
    // The stylesheet selects by this name, which keeps the border and background off the child
    // labels.
    setObjectName(QStringLiteral("callStatusCard"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#callStatusCard { background: @surface; border: 1px solid "
                                        "@line; border-radius: 12px; }")));
    setAccessibleName(QStringLiteral("Call Status"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 12, 14, 12);
    column->setSpacing(8);
    auto* title = new QLabel(QStringLiteral("Call Status"), this);
    title->setTextFormat(Qt::PlainText);
    title->setStyleSheet(
        themed(QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    column->addWidget(title);
    rows_ = new QVBoxLayout();
    rows_->setSpacing(6);
    column->addLayout(rows_);
    watch_ = controller_->dashboardCallStatuses.listen([this](const auto&) { redraw(); });
    // Shows what the list holds now, without waiting for its next change.
    redraw();
}

void CallStatusCard::redraw() {
    // takeAt() hands over only the layout item; the widget is still a child of the card and has to
    // be deleted separately.
    while (QLayoutItem* item = rows_->takeAt(0)) {
        if (QWidget* widget = item->widget())
            widget->deleteLater();
        delete item;
    }
    texts_.clear();
    const QList<DashboardCountReportCallStatus> statuses = controller_->dashboardCallStatuses.get();
    if (statuses.isEmpty()) {
        auto* empty = new QLabel(QStringLiteral("No call status data available"), this);
        empty->setTextFormat(Qt::PlainText);
        empty->setAlignment(Qt::AlignCenter);
        empty->setStyleSheet(themed(QStringLiteral("font-size: 13px; color: @secondaryText;")));
        rows_->addWidget(empty);
        texts_.append(empty->text());
        return;
    }
    for (int i = 0; i < statuses.size(); ++i) {
        const QString name = statuses.at(i).name.value_or(QStringLiteral("Unknown"));
        const QString count = QString::number(statuses.at(i).count.value_or(0));
        rows_->addWidget(new SalesStatusRow(i, name, count, this));
        // A status without a name and with a count of 4 gives "Unknown=4".
        texts_.append(name + u'=' + count);
    }
}

} // namespace corvane
