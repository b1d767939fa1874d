// The page "WhatsApp Campaigns": the business's campaigns under their delivery totals, searched
// (500 ms after the last key) and paged as the list nears its end (within 200 points), with
// the round add button that opens a new campaign's form, the refresh button and F5 (page 1,
// silently), and per campaign its delivery report and the pause or start toggle, confirmed
// first. All data and requests are the shared WhatsAppCampaignController's: a registered one
// reloads page 1 silently, else a new one is put and makes its own first load.
#pragma once

#include "corvane/whatsapp_integration/controllers/whatsapp_campaign_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <qcoro/qcorotask.h>

#include <functional>
#include <vector>

class QStackedWidget;
class QToolButton;

namespace corvane {

class CampaignSummaryStrip;
class CustomSearchField;
class EmptyStateWidget;
class FloatingAddButton;
class PagedListView;
class WhatsAppCampaignCard;

class WhatsAppCampaignListScreen final
    : public platform::ui::ControllerPage<WhatsAppCampaignController> {
    Q_OBJECT
public:
    // The pages this one opens; tests and the route table may replace them.
    struct Destinations {
        // The new campaign's form; it closes with true after a campaign was created.
        std::function<QWidget*()> createForm;
        // The delivery report of one campaign (its id and the page title).
        std::function<QWidget*(qint64 campaignId, const QString& title)> report;
    };
    [[nodiscard]] static Destinations& destinations();

    explicit WhatsAppCampaignListScreen(QWidget* parent = nullptr);
    ~WhatsAppCampaignListScreen() override;

    // The confirmation asked before a toggle: the title and the message.
    [[nodiscard]] static QString toggleTitle(const CampaignToggle& toggle);
    [[nodiscard]] static QString toggleMessage(const CampaignToggle& toggle, const QString& title);

    // For tests.
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] CampaignSummaryStrip* summaryStrip() const { return summary_; }
    [[nodiscard]] EmptyStateWidget* emptyState() const { return empty_; }
    [[nodiscard]] bool showsSpinner() const;
    [[nodiscard]] WhatsAppCampaignCard* cardAt(int index) const;
    [[nodiscard]] QToolButton* refreshButton() const { return refresh_; }
    [[nodiscard]] FloatingAddButton* addButton() const { return add_; }

    QCoro::Task<> _openCampaignForm();
    QCoro::Task<> _toggleStatus(WhatsAppCampaignData row);
    void _handleViewReport(const WhatsAppCampaignData& row);

private:
    void present();
    void loadMore();
    QWidget* buildCard(QWidget* parent, int index);

    QToolButton* refresh_ = nullptr;
    CustomSearchField* search_ = nullptr;
    QStackedWidget* body_ = nullptr;
    QWidget* spinner_ = nullptr;
    PagedListView* list_ = nullptr;
    CampaignSummaryStrip* summary_ = nullptr;
    EmptyStateWidget* empty_ = nullptr;
    FloatingAddButton* add_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
