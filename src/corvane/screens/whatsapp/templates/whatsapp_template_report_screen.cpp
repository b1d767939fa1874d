/*
 * Builds the delivery report page and keeps it matching its controller. show() pushes the page;
 * the constructor registers the controller, lays out the widgets and then watches the controller's
 * values. Loading and row changes go through updateBody(), sync changes through updateSync(), and
 * new totals straight to the summary widget. The list asks buildCard() for its recipient rows, and
 * buildCard() takes their wording from cardText(). The destructor takes this apart in a fixed
 * order, because the list reads the controller's rows directly.
 */
#include "corvane/screens/whatsapp/templates/whatsapp_template_report_screen.h"

#include "corvane/screens/whatsapp/widgets/whatsapp_mobile_card.h"
#include "corvane/screens/whatsapp/widgets/whatsapp_report_summary_widget.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/whatsapp_shades.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_badge_colours.h"
#include "corvane/whatsapp_integration/widgets/whatsapp_list_card.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStackedLayout>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Plain text is forced because QLabel otherwise guesses the format, and a name or error text
// containing markup would be rendered instead of shown as it came. Wrapping lets a long error grow
// downwards in the card.
QLabel* line(const QString& text, const QString& sheet, QWidget* parent = nullptr) {
    auto* label = new QLabel(text, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setStyleSheet(themed(sheet));
    return label;
}

} // namespace

// Only a missing value gets its fallback; one that is present but empty stays empty. No phone
// number gives "-", an empty one gives a blank line. The error differs: missing and empty both
// leave text.error empty, and buildCard() then leaves the line out.
WhatsAppTemplateReportScreen::CardText
WhatsAppTemplateReportScreen::cardText(const WhatsAppTemplateReportData& row) {
    CardText text;
    text.name = row.username.value_or(QStringLiteral("Unknown"));
    text.status = row.status.value_or(QStringLiteral("Unknown"));
    text.phone = row.phoneNumber.value_or(QStringLiteral("-"));
    text.updated = QStringLiteral("Updated: ") + row.lastUpdated.value_or(QStringLiteral("-"));
    if (row.errorInfo && !row.errorInfo->isEmpty())
        text.error = QStringLiteral("Error: ") + *row.errorInfo;
    return text;
}

void WhatsAppTemplateReportScreen::show(std::optional<qint64> templateId,
                                        std::optional<qint64> campaignId, const QString& title) {
    // The lambda runs when the navigation builds the page, so the ids and the title are captured
    // by value and do not depend on the caller's arguments still existing.
    auto opening = AppNavigation::to(
        [templateId, campaignId, title](const platform::nav::RouteSettings&) -> QWidget* {
            return new WhatsAppTemplateReportScreen(templateId, campaignId, title);
        },
        QStringLiteral("/whatsappTemplateReport"));
    platform::async::fireAndForget(std::move(opening));
}

// The ids change places here: the page takes the template first, while tagFor() and the controller
// take the campaign first. Both are optional numbers of the same type, so a mix-up would compile
// and report on the wrong thing. tag_ is stored because the destructor needs the same key to
// remove the registration.
WhatsAppTemplateReportScreen::WhatsAppTemplateReportScreen(std::optional<qint64> templateId,
                                                           std::optional<qint64> campaignId,
                                                           QString title, QWidget* parent)
    : QWidget(parent)
    , tag_(WhatsAppTemplateReportController::tagFor(campaignId, templateId)) {
    setObjectName(QStringLiteral("whatsAppTemplateReportScreen"));
    setAccessibleName(QStringLiteral("Report: ") + title);
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#whatsAppTemplateReportScreen { background: @panel; }")));
    controller_ = platform::state::Registry::instance().put<WhatsAppTemplateReportController>(
        [campaignId, templateId] {
            return std::make_shared<WhatsAppTemplateReportController>(campaignId, templateId);
        },
        tag_);
    WhatsAppTemplateReportController* c = controller_.get();

    sync_ = new QToolButton();
    sync_->setObjectName(QStringLiteral("whatsAppReportSync"));
    sync_->setAccessibleName(QStringLiteral("Sync"));
    sync_->setToolTip(QStringLiteral("Sync"));
    sync_->setAutoRaise(true);
    sync_->setIcon(QIcon(
        platform::ui::materialIconPixmap(QStringLiteral("sync"), 22, ThemeColors::headingText())));
    sync_->setIconSize(QSize(22, 22));
    connect(sync_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(controller_->syncStatus(), this); });
    syncSpinner_ = new ScrollToLoadSpinner(false, 0, 20);
    syncSpinner_->setObjectName(QStringLiteral("whatsAppReportSyncSpinner"));
    auto* action = new QWidget();
    auto* actionLine = new QHBoxLayout(action);
    actionLine->setContentsMargins(0, 0, 8, 0);
    actionLine->setSpacing(0);
    actionLine->addWidget(sync_);
    actionLine->addWidget(syncSpinner_);
    AppBarOptions bar;
    bar.actions = {action};

    spinnerPage_ = new QWidget();
    auto* centre = new QVBoxLayout(spinnerPage_);
    centre->addWidget(new ScrollToLoadSpinner(), 0, Qt::AlignCenter);

    list_ = new PagedListView();
    list_->setObjectName(QStringLiteral("whatsAppReportList"));
    list_->setAccessibleName(QStringLiteral("Recipients"));
    auto* header = new QWidget();
    auto* headerColumn = new QVBoxLayout(header);
    headerColumn->setContentsMargins(PagedListView::sideMargin, 12, PagedListView::sideMargin, 4);
    summary_ = new WhatsAppReportSummaryWidget(c->summary.get());
    headerColumn->addWidget(summary_);
    list_->setHeader(header);
    // The list keeps the address of the controller's rows and calls back into this page for the
    // cards, so it must go before the controller does.
    list_->setRows(PagedListView::countOf(&c->reportList),
                   [this](QWidget* parent, int index) { return buildCard(parent, index); });
    list_->followRows(c->reportList);

    auto* bodyHost = new QWidget();
    body_ = new QStackedLayout(bodyHost);
    body_->addWidget(spinnerPage_);
    body_->addWidget(list_);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Report: ") + title, bar));
    column->addWidget(bodyHost, 1);

    // The loading flag and the rows both lead to updateBody(), because the page to show and the
    // empty notice depend on the two together.
    watches_.push_back(c->isLoading.listen([this](bool) { updateBody(); }));
    watches_.push_back(c->summary.listen([this](const auto& s) { summary_->setSummary(s); }));
    watches_.push_back(c->reportList.listen([this](const auto&) { updateBody(); }));
    watches_.push_back(c->isSyncing.listen([this](bool) { updateSync(); }));
    // Shows the values the controller holds now, so the first picture does not wait for a change.
    updateBody();
    updateSync();
}

// The order matters. Clearing the watches stops callbacks into a page that is going away. The list
// is deleted by hand because QWidget deletes its children only after the members, controller_
// among them, are gone, and the list still points into the controller's rows. Only then are the
// page's share and the registration released.
WhatsAppTemplateReportScreen::~WhatsAppTemplateReportScreen() {
    watches_.clear();
    delete list_;
    controller_.reset();
    platform::state::Registry::instance().remove<WhatsAppTemplateReportController>(tag_, true);
}

bool WhatsAppTemplateReportScreen::showsSpinner() const {
    return body_->currentWidget() == spinnerPage_;
}

// Exactly one of the two is visible, so the button cannot be clicked again while a sync runs.
void WhatsAppTemplateReportScreen::updateSync() {
    const bool syncing = controller_->isSyncing.get();
    sync_->setVisible(!syncing);
    syncSpinner_->setVisible(syncing);
}

// Loading wins over the rows: the spinner shows even if the list still holds some. Otherwise the
// list page shows, with its totals, whether or not there are recipients.
void WhatsAppTemplateReportScreen::updateBody() {
    const WhatsAppTemplateReportController* c = controller_.get();
    if (c->isLoading.get()) {
        body_->setCurrentWidget(spinnerPage_);
        return;
    }
    body_->setCurrentWidget(list_);
    if (!c->reportList.isEmpty()) {
        // An earlier call may have set the empty notice; now that there are rows it has to go.
        list_->setPlaceholder(nullptr);
        return;
    }
    EmptyStateWidget::Options options;
    options.message = QStringLiteral("No Data found");
    options.icon = QStringLiteral("description");
    auto* empty = new QWidget();
    auto* emptyColumn = new QVBoxLayout(empty);
    auto* title = line(QStringLiteral("No Report Data"),
                       QStringLiteral("color: @headingText; font-size: 16px; font-weight: 700;"));
    title->setAlignment(Qt::AlignCenter);
    emptyColumn->addStretch(1);
    emptyColumn->addWidget(title);
    auto* state = new EmptyStateWidget(options);
    state->setObjectName(QStringLiteral("whatsAppReportEmpty"));
    emptyColumn->addWidget(state);
    emptyColumn->addStretch(1);
    list_->setPlaceholder(empty);
}

QWidget* WhatsAppTemplateReportScreen::buildCard(QWidget* parent, int index) {
    const WhatsAppTemplateReportController* c = controller_.get();
    // With 3 rows, indexes 0 to 2 give a card; -1 and 3 give nullptr.
    if (index < 0 || index >= c->reportList.size())
        return nullptr;
    const WhatsAppTemplateReportData& row = c->reportList.at(index);
    const CardText text = cardText(row);
    // The colour lookup gets the raw status, not the wording on the badge: for a missing status
    // the badge reads "Unknown" while the lookup gets an empty string.
    const WhatsAppBadgeColours colours =
        WhatsAppBadgeColours::ofDeliveryStatus(row.status.value_or(QString()));
    WhatsAppMobileCard::Params params;
    params.title = text.name;
    params.badge = whatsAppBadge(text.status, colours.background, colours.text);
    params.leftColumn.append(
        line(text.phone, QStringLiteral("color: @neutralText; font-size: 13px;")));
    params.leftColumn.append(
        line(text.updated, QStringLiteral("color: @secondaryText; font-size: 12px;")));
    if (!text.error.isEmpty()) {
        // This colour comes from WhatsAppShades as a QColor and not from a theme name, so the
        // label starts without a sheet and gets its own here.
        QLabel* error = line(text.error, QString());
        error->setStyleSheet(QStringLiteral("color: %1; font-size: 12px;")
                                 .arg(WhatsAppShades::badBadgeText().name()));
        params.leftColumn.append(error);
    }
    auto* holder = new QWidget(parent);
    auto* column = new QVBoxLayout(holder);
    column->setContentsMargins(0, 0, 0, 8);
    auto* card = new WhatsAppMobileCard(params);
    card->setAccessibleName(text.name);
    column->addWidget(card);
    return holder;
}

} // namespace corvane
