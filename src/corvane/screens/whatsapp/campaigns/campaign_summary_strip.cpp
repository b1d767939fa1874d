#include "corvane/screens/whatsapp/campaigns/campaign_summary_strip.h"

#include "corvane/whatsapp_integration/widgets/whatsapp_status_tint.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace corvane {

namespace {

struct Count {
    std::optional<qint64> count;
    platform::number::Money charge;
};

Count countOf(const WhatsAppTemplateReportSummary& s, WhatsAppStatus status) {
    switch (status) {
    case WhatsAppStatus::total:
        return {s.total, s.totalCharge};
    case WhatsAppStatus::sent:
        return {s.sent, s.sentCharge};
    case WhatsAppStatus::delivered:
        return {s.delivered, s.deliveredCharge};
    case WhatsAppStatus::read:
        return {s.read, s.readCharge};
    case WhatsAppStatus::pending:
        return {s.pending, s.pendingCharge};
    case WhatsAppStatus::failed:
        return {s.failed, s.failedCharge};
    }
    return {};
}

} // namespace

CampaignSummaryStrip::CampaignSummaryStrip(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("campaignSummaryStrip"));
    setAccessibleName(QStringLiteral("Campaign totals"));
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(8);
    const QList<WhatsAppStatus> statuses = WhatsAppStatusTint::all();
    for (int i = 0; i < statuses.size(); ++i) {
        const WhatsAppStatusTint tint = WhatsAppStatusTint::of(statuses.at(i));
        auto* tile = new QFrame();
        tile->setObjectName(QStringLiteral("campaignSummaryTile"));
        tile->setAccessibleName(tint.title);
        tile->setStyleSheet(
            QStringLiteral("QFrame#campaignSummaryTile { background: %1; border: "
                           "1px solid %2; border-radius: 10px; }")
                .arg(tint.background.name(QColor::HexArgb), tint.border().name(QColor::HexArgb)));
        auto* column = new QVBoxLayout(tile);
        column->setContentsMargins(10, 8, 10, 8);
        column->setSpacing(2);
        auto* title = new QLabel(tint.title);
        title->setStyleSheet(QStringLiteral("color: %1; font-size: 11px; font-weight: 600;")
                                 .arg(tint.accent.name(QColor::HexArgb)));
        auto* amount = new QLabel();
        amount->setObjectName(tint.title);
        amount->setStyleSheet(QStringLiteral("color: %1; font-size: 15px; font-weight: 700;")
                                  .arg(tint.accent.name(QColor::HexArgb)));
        column->addWidget(title);
        column->addWidget(amount);
        amounts_.append(amount);
        grid->addWidget(tile, i / 3, i % 3);
    }
    setSummary(std::nullopt);
}

void CampaignSummaryStrip::setSummary(const std::optional<WhatsAppTemplateReportSummary>& summary) {
    const WhatsAppTemplateReportSummary shown = summary.value_or(WhatsAppTemplateReportSummary{});
    const QList<WhatsAppStatus> statuses = WhatsAppStatusTint::all();
    for (int i = 0; i < statuses.size() && i < amounts_.size(); ++i) {
        const Count c = countOf(shown, statuses.at(i));
        amounts_.at(i)->setText(whatsAppAmountText(c.count.value_or(0), c.charge.toJsonText()));
    }
}

QString CampaignSummaryStrip::amountOf(const QString& title) const {
    for (const QLabel* label : amounts_)
        if (label->objectName() == title)
            return label->text();
    return {};
}

} // namespace corvane
