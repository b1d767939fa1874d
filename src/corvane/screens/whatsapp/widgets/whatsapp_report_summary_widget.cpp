/*
 * Shows a delivery summary as pairs of tiles whose values are read on demand. Each tile holds a
 * callback that passes the current summary through amountOf(), so a new summary needs only a
 * refresh of the tiles, not new ones. The constructor builds the rows; a later change of width
 * goes through the same rebuild(), which then finds the rows and only hands them the new width.
 */
#include "corvane/screens/whatsapp/widgets/whatsapp_report_summary_widget.h"

#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/cards/stat/stat_cards_row_widget.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace corvane {

WhatsAppReportSummaryWidget::WhatsAppReportSummaryWidget(
    std::optional<WhatsAppTemplateReportSummary> summary, QWidget* parent)
    : QWidget(parent)
    , summary_(std::move(summary)) {
    setObjectName(QStringLiteral("whatsAppReportSummary"));
    setAccessibleName(QStringLiteral("Delivery totals"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(8);
    rebuild();
}

void WhatsAppReportSummaryWidget::setSummary(std::optional<WhatsAppTemplateReportSummary> summary) {
    // An equal summary leaves the tiles alone, so a caller may pass the same totals again without
    // causing a refresh.
    if (summary == summary_ && !tiles_.isEmpty())
        return;
    summary_ = std::move(summary);
    for (StatCard* card : tiles_)
        card->refresh();
}

QString WhatsAppReportSummaryWidget::amountOf(const std::optional<WhatsAppTemplateReportSummary>& s,
                                              WhatsAppStatus status) {
    if (!s)
        return QStringLiteral("0");
    switch (status) {
    case WhatsAppStatus::total:
        return whatsAppAmountText(s->total, s->totalChargeText);
    case WhatsAppStatus::sent:
        return whatsAppAmountText(s->sent, s->sentChargeText);
    case WhatsAppStatus::delivered:
        return whatsAppAmountText(s->delivered, s->deliveredChargeText);
    case WhatsAppStatus::read:
        return whatsAppAmountText(s->read, s->readChargeText);
    case WhatsAppStatus::pending:
        return whatsAppAmountText(s->pending, s->pendingChargeText);
    case WhatsAppStatus::failed:
        return whatsAppAmountText(s->failed, s->failedChargeText);
    }
    // Reached only by a value outside the cases above; the switch has no default.
    return QStringLiteral("0");
}

StatCard* WhatsAppReportSummaryWidget::tile(const QString& title) const {
    for (StatCard* card : tiles_)
        if (card->objectName() == title)
            return card;
    return nullptr;
}

void WhatsAppReportSummaryWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (event->size().width() != builtForWidth_)
        rebuild();
}

void WhatsAppReportSummaryWidget::rebuild() {
    builtForWidth_ = width();
    // Rows are laid out for at least 320. A child widget that has not been laid out is 100 wide in
    // Qt, so its first build uses 320; at 500 the rows get 500. builtForWidth_ keeps the real
    // width, since resizeEvent() compares with that.
    const qreal rowWidth = qMax(width(), 320);
    if (!rows_.isEmpty()) {
        for (StatCardsRowWidget* row : rows_)
            row->setMaxWidth(rowWidth);
        return;
    }
    const auto statusTile = [this](WhatsAppStatus status, bool fill) {
        const WhatsAppStatusTint tint = WhatsAppStatusTint::of(status);
        StatCard::Params params;
        params.title = tint.title;
        // The callback reads summary_ when it is called, not when the tile is built; this is what
        // lets setSummary() change the shown amounts by a refresh alone.
        params.getValue = [this, status] { return amountOf(summary_, status); };
        params.backgroundColor = tint.background;
        params.borderColor = tint.border();
        params.fillWidth = fill;
        auto* card = new StatCard(params);
        card->setObjectName(tint.title);
        tiles_.append(card);
        return card;
    };
    const QList<QPair<WhatsAppStatus, WhatsAppStatus>> rows{
        {WhatsAppStatus::total, WhatsAppStatus::sent},
        {WhatsAppStatus::delivered, WhatsAppStatus::read},
        {WhatsAppStatus::pending, WhatsAppStatus::failed}};
    for (const auto& [left, right] : rows) {
        auto* row =
            new StatCardsRowWidget(rowWidth, statusTile(left, false), statusTile(right, true));
        row->setAccessibleName(WhatsAppStatusTint::of(left).title + QStringLiteral(" and ") +
                               WhatsAppStatusTint::of(right).title);
        row->setFrameShape(QFrame::NoFrame);
        // The viewport, the inner widget and the scroll area itself each have a background of
        // their own, so all three are cleared to let the page show through.
        row->viewport()->setAutoFillBackground(false);
        if (QWidget* inner = row->widget())
            inner->setAutoFillBackground(false);
        row->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        column_->addWidget(row);
        rows_.append(row);
    }
}

} // namespace corvane
