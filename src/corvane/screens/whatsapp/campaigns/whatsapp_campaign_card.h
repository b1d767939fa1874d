// One campaign of the "WhatsApp Campaigns" list: the title and the status badge, the customer
// type over the schedule tag, the date and time, and the actions (the delivery report, and the
// pause or start toggle that campaignToggle decides). While the controller changes this
// campaign's status the card is dimmed under a small spinner; no other card is.
#pragma once

#include "corvane/screens/whatsapp/campaigns/campaign_card_text.h"
#include "corvane/whatsapp_integration/controllers/whatsapp_campaign_controller.h"
#include "platform/state/subscription.h"

#include <QFrame>

#include <functional>
#include <optional>
#include <vector>

class QLabel;
class QToolButton;

namespace corvane {

class WhatsAppCampaignCard final : public QFrame {
    Q_OBJECT
public:
    // `controller` gives the status-change flags the veil follows; it outlives the card.
    WhatsAppCampaignCard(const WhatsAppCampaignData& row, WhatsAppCampaignController* controller,
                         std::function<void()> onReport, std::function<void()> onToggle,
                         QWidget* parent = nullptr);
    ~WhatsAppCampaignCard() override;

    [[nodiscard]] const CampaignCardText& shown() const { return text_; }
    [[nodiscard]] QToolButton* reportButton() const { return report_; }
    // Null when the campaign has no toggle (completed, or no status).
    [[nodiscard]] QToolButton* toggleButton() const { return toggle_; }
    [[nodiscard]] bool isBusy() const;

    [[nodiscard]] bool hasHeightForWidth() const override { return true; }
    [[nodiscard]] int heightForWidth(int width) const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updateBusy();

    CampaignCardText text_;
    std::optional<qint64> id_;
    WhatsAppCampaignController* controller_;
    QToolButton* report_ = nullptr;
    QToolButton* toggle_ = nullptr;
    QWidget* veil_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
