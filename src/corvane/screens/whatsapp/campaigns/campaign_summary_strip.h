// The delivery totals above the campaign list: six small tiles (total, sent, delivered, read,
// pending, failed), each its count and, when above 0, its charge. A missing summary shows
// zeros.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace corvane {

class CampaignSummaryStrip final : public QWidget {
    Q_OBJECT
public:
    explicit CampaignSummaryStrip(QWidget* parent = nullptr);

    void setSummary(const std::optional<WhatsAppTemplateReportSummary>& summary);
    // The amount text of the tile titled `title` ("Sent", ...).
    [[nodiscard]] QString amountOf(const QString& title) const;

private:
    QList<QLabel*> amounts_;
};

} // namespace corvane
