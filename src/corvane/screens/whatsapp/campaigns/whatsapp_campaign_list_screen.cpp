#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_list_screen.h"

#include "corvane/screens/whatsapp/templates/whatsapp_template_report_screen.h"

#include "corvane/screens/whatsapp/campaigns/campaign_summary_strip.h"
#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_card.h"
#include "corvane/screens/whatsapp/campaigns/whatsapp_campaign_create_screen.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/floating_add_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/state/registry.h"

#include <QLabel>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// The registered controller, reloading page 1 silently; else a new one, whose own start
// loads the first page with the spinner and the templates.
std::shared_ptr<WhatsAppCampaignController> openingController() {
    auto& registry = platform::state::Registry::instance();
    if (registry.isRegistered<WhatsAppCampaignController>()) {
        std::shared_ptr<WhatsAppCampaignController> found =
            registry.find<WhatsAppCampaignController>();
        platform::async::fireAndForget(found->fetchCampaigns(1, true, true), found.get());
        return found;
    }
    return WhatsAppCampaignController::findOrPut();
}

// A page of its own title until the delivery report screen exists.
} // namespace

WhatsAppCampaignListScreen::Destinations& WhatsAppCampaignListScreen::destinations() {
    static Destinations table{
        [] { return static_cast<QWidget*>(new WhatsAppCampaignCreateScreen()); },
        [](qint64 campaignId, const QString& title) {
            return static_cast<QWidget*>(
                new WhatsAppTemplateReportScreen(std::nullopt, campaignId, title));
        },
    };
    return table;
}

QString WhatsAppCampaignListScreen::toggleTitle(const CampaignToggle& toggle) {
    return toggle.verb + QStringLiteral(" Campaign");
}

QString WhatsAppCampaignListScreen::toggleMessage(const CampaignToggle& toggle,
                                                  const QString& title) {
    return QStringLiteral("Are you sure you want to ") + toggle.verb + QStringLiteral(" \"") +
           title + QStringLiteral("\"?");
}

WhatsAppCampaignListScreen::WhatsAppCampaignListScreen(QWidget* parent)
    : ControllerPage(openingController(), parent) {
    setObjectName(QStringLiteral("whatsAppCampaignListScreen"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppCampaignListScreen { background: @panel; }")));
    WhatsAppCampaignController* c = controller();

    refresh_ = appBarRefreshButton(
        this, [c] { platform::async::fireAndForget(c->fetchCampaigns(1, true, true), c); },
        QStringLiteral("campaignRefresh"));
    AppBarOptions bar;
    bar.actions = {refresh_};

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("WhatsApp Campaigns"), bar));

    auto* band = new QWidget();
    auto* bandRow = new QVBoxLayout(band);
    bandRow->setContentsMargins(12, 10, 12, 6);
    search_ = new CustomSearchField(c->searchQuery, QStringLiteral("Search"),
                                    [c](const QString& text) { c->updateSearch(text); });
    search_->setObjectName(QStringLiteral("campaignSearch"));
    search_->setAccessibleName(QStringLiteral("Search"));
    search_->setOnClear([c] { c->updateSearch(QString()); });
    bandRow->addWidget(search_);
    column->addWidget(band);

    body_ = new QStackedWidget();
    spinner_ = new QWidget();
    auto* spinnerColumn = new QVBoxLayout(spinner_);
    spinnerColumn->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);
    body_->addWidget(spinner_);

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("campaignList"));
    list_->setAccessibleName(QStringLiteral("Campaigns"));
    summary_ = new CampaignSummaryStrip();
    auto* header = new QWidget();
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(PagedListView::sideMargin, 4, PagedListView::sideMargin, 8);
    headerColumn->addWidget(summary_);
    list_->setHeader(header);
    list_->setRows(PagedListView::countOf(&c->campaigns),
                   [this](QWidget* parent, int index) { return buildCard(parent, index); });
    list_->followRows(c->campaigns);
    list_->setOnLoadMore([this] { loadMore(); }, &c->isLoading, &c->isLoadingMore);
    body_->addWidget(list_);
    column->addWidget(body_, 1);

    add_ = new FloatingAddButton(
        ThemeColors::accent(),
        [this] { platform::async::fireAndForget(_openCampaignForm(), this); }, this);
    add_->setObjectName(QStringLiteral("campaignAdd"));
    add_->setAccessibleName(QStringLiteral("Create Campaign"));

    const auto watch = [this](auto& rx) {
        watches_.push_back(rx.listen([this](const auto&) { present(); }));
    };
    watch(c->isLoading);
    watch(c->isLoadingMore);
    watch(c->campaigns);
    watch(c->searchQuery);
    watch(c->summary);
    present();
}

WhatsAppCampaignListScreen::~WhatsAppCampaignListScreen() {
    watches_.clear();
}

bool WhatsAppCampaignListScreen::showsSpinner() const {
    return body_->currentWidget() == spinner_;
}

WhatsAppCampaignCard* WhatsAppCampaignListScreen::cardAt(int index) const {
    return qobject_cast<WhatsAppCampaignCard*>(list_->cardAt(index));
}

void WhatsAppCampaignListScreen::present() {
    const WhatsAppCampaignController* c = controller();
    const bool noRows = c->campaigns.get().isEmpty();
    if (c->isLoading.get() && noRows) {
        body_->setCurrentWidget(spinner_);
        return;
    }
    body_->setCurrentWidget(list_);
    summary_->setSummary(c->summary.get());
    list_->setLoadingMore(c->isLoadingMore.get() && !noRows);
    const bool searching = !c->searchQuery.get().isEmpty();
    if (noRows) {
        if (!empty_) {
            EmptyStateWidget::Options options;
            options.message = QStringLiteral("No Campaigns Found");
            options.searchMessage = QStringLiteral("No campaigns match your search.");
            options.icon = QStringLiteral("description");
            options.isSearching = searching;
            empty_ = new EmptyStateWidget(options);
            empty_->setObjectName(QStringLiteral("campaignEmptyState"));
            list_->setPlaceholder(empty_);
        }
        empty_->setSearching(searching);
    } else if (empty_) {
        empty_ = nullptr;
        list_->setPlaceholder(nullptr);
    }
}

void WhatsAppCampaignListScreen::loadMore() {
    WhatsAppCampaignController* c = controller();
    if (c->isLoading.get() || c->isLoadingMore.get() || !c->hasMore.get())
        return;
    c->isLoadingMore.set(true);
    platform::async::fireAndForget(c->fetchCampaigns(c->currentPage.get() + 1, false, true), c);
}

QWidget* WhatsAppCampaignListScreen::buildCard(QWidget* parent, int index) {
    WhatsAppCampaignController* c = controller();
    if (index < 0 || index >= c->campaigns.size())
        return nullptr;
    const WhatsAppCampaignData row = c->campaigns.at(index);
    auto* card = new WhatsAppCampaignCard(
        row, c, [this, row] { _handleViewReport(row); },
        [this, row] { platform::async::fireAndForget(_toggleStatus(row), this); }, parent);
    return card;
}

QCoro::Task<> WhatsAppCampaignListScreen::_openCampaignForm() {
    const platform::async::Guard alive(this);
    const std::shared_ptr<WhatsAppCampaignController> c = sharedController();
    c->resetForm();
    const std::function<QWidget*()> builder = destinations().createForm;
    auto opening = AppNavigation::to(
        [builder](const platform::nav::RouteSettings&) -> QWidget* { return builder(); },
        QStringLiteral("/whatsappCampaignCreate"));
    const QVariant result = co_await std::move(opening);
    if (!alive || !(result.typeId() == QMetaType::Bool && result.toBool()))
        co_return;
    auto reloading = c->fetchCampaigns(1, true, true);
    co_await std::move(reloading);
}

QCoro::Task<> WhatsAppCampaignListScreen::_toggleStatus(WhatsAppCampaignData row) {
    if (!row.id || !row.status)
        co_return;
    const std::optional<CampaignToggle> toggle =
        WhatsAppCampaignController::campaignToggle(row.status);
    if (!toggle)
        co_return;
    const platform::async::Guard alive(this);
    const QString title = CampaignCardText::of(row).title;
    auto asking = AppDialogHelper::getDialog(
        new YesNoDialog(toggleTitle(*toggle), toggleMessage(*toggle, title), toggle->verb,
                        QStringLiteral("Cancel")),
        true, this);
    const QVariant answer = co_await std::move(asking);
    if (!alive || !(answer.typeId() == QMetaType::Bool && answer.toBool()))
        co_return;
    const std::shared_ptr<WhatsAppCampaignController> c = sharedController();
    auto updating = c->updateCampaignStatus(*row.id, *row.status, QPointer<QWidget>(this));
    co_await std::move(updating);
}

void WhatsAppCampaignListScreen::_handleViewReport(const WhatsAppCampaignData& row) {
    if (!row.id)
        return;
    const qint64 id = *row.id;
    const QString title = row.campaignTitle.value_or(QStringLiteral("Campaign Report"));
    const auto builder = destinations().report;
    platform::async::fireAndForget(
        AppNavigation::to([builder, id, title](const platform::nav::RouteSettings&)
                              -> QWidget* { return builder(id, title); },
                          QStringLiteral("/whatsappCampaignReport")),
        this);
}

} // namespace corvane
