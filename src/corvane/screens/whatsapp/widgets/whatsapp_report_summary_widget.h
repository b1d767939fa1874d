// The six delivery totals of the WhatsApp lists and reports in three rows 8 apart (Total and
// Sent, Delivered and Read, Pending and Failed): each row the left tile at its own width and
// the right tile filling the rest, each tile the status's title, its amount text and its tint.
// No tile reacts to a tap; an absent summary reads 0 everywhere.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_status_tint.h"

#include <QList>
#include <QWidget>

#include <optional>

class QVBoxLayout;

namespace corvane {

class StatCard;
class StatCardsRowWidget;

class WhatsAppReportSummaryWidget final : public QWidget {
    Q_OBJECT
public:
    explicit WhatsAppReportSummaryWidget(std::optional<WhatsAppTemplateReportSummary> summary,
                                         QWidget* parent = nullptr);

    // Shows another summary (the tiles ask for their values again).
    void setSummary(std::optional<WhatsAppTemplateReportSummary> summary);

    // The amount text of one status of a summary ("12 - ₹3.50", or the count alone).
    [[nodiscard]] static QString amountOf(const std::optional<WhatsAppTemplateReportSummary>& s,
                                          WhatsAppStatus status);

    // The tile of a status title ("Total", "Sent", ...); null when none.
    [[nodiscard]] StatCard* tile(const QString& title) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // Builds the rows once; a new width is then given to the rows built (a list lays its header
    // out several times as it fills, and the tiles were built again each time).
    void rebuild();

    std::optional<WhatsAppTemplateReportSummary> summary_;
    QVBoxLayout* column_ = nullptr;
    QList<StatCard*> tiles_;
    QList<StatCardsRowWidget*> rows_;
    int builtForWidth_ = -1;
};

} // namespace corvane
