/*
 * Builds one final account's screen and keeps it in step with a controller taken from the
 * registry. User actions either change the controller or set selectedTab_; the screen then redraws
 * from the observable values it listens to, not from the click itself. refreshBody() picks the
 * page of the body and refreshList() fills the model for the selected side, while the summary and
 * the tab bar are rebuilt as whole widgets when a value they watch changes. The constructor lays
 * everything out first and subscribes last, and showEvent() starts the load. Two stacked widgets
 * are driven by page number, so the order in which their pages are added matters.
 */
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_screen.h"

#include "corvane/api/controller_request.h"
#include "corvane/utils/app_colors.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_group_model.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_controller.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_formatters.h"
#include "corvane/widget/screen/account/widgets/accounting_stat_cards.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Side = FinalAccountReportController::Side;
using platform::json::Json;

// A field left out and a field sent as JSON null both count as absent. Callers may dereference the
// optional once this returns true.
bool present(const std::optional<Json>& value) {
    return value && !value->is_null();
}

// A value's text as the answer gave it: a text as is, a number's own text.
QString valueText(const std::optional<Json>& value) {
    // Reached with an absent value by the loss card: a profit of 0 with no loss in the answer
    // shows a loss of "0".
    if (!present(value))
        return QStringLiteral("0");
    return value->is_string() ? platform::json::toQString(value->get_string())
                              : platform::json::anyAsText(*value);
}

// The profit counts when present and not the number 0 (a text always counts).
bool profitCounts(const std::optional<Json>& profit) {
    if (!present(profit))
        return false;
    if (profit->is_string())
        return true;
    // A JSON number is held as one of three kinds, and each getter needs its own kind, so the kind
    // is tested before the read. A whole 0 and a 0.0 both come out as not counting, while a
    // negative profit counts.
    if (profit->is_int64())
        return profit->get_int64() != 0;
    if (profit->is_uint64())
        return profit->get_uint64() != 0;
    if (profit->is_double())
        return profit->get_double() != 0.0;
    return true;
}

// The "Expand All", "Collapse All" and "Refresh" buttons share this one object name, which the
// style rule selects on. Changing the name in one place without the other leaves the buttons
// unstyled.
QPushButton* textButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(text);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setObjectName(QStringLiteral("finalAccountTextButton"));
    button->setStyleSheet(themed(QStringLiteral(
        "#finalAccountTextButton { color: @accent; border: none; background: transparent;"
        " padding: 4px 8px; font-weight: 600; }")));
    return button;
}

} // namespace

// controller_ must be set before any build method runs, because they all read it. The widgets must
// exist before the closing refreshBody(), which uses body_, side_ and model_ without a null check.
FinalAccountReportScreen::FinalAccountReportScreen(FinalAccountReportType type, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("finalAccountReportScreen"));
    const FinalAccountReportTypeInfo info = FinalAccountReportTypes::of(type);
    // The endpoint serves as the tag, so screens of different types get separate controllers,
    // while two screens of the same type share one, together with its report, filters and expanded
    // groups.
    controller_ = platform::state::Registry::instance().put<FinalAccountReportController>(
        [type] { return std::make_shared<FinalAccountReportController>(type); }, info.endpoint);
    // A plain pointer for the lambdas below. controller_ holds a share of the ownership for as
    // long as the screen has its members, so the lambdas need no share of their own.
    FinalAccountReportController* c = controller_.get();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(customAppBar(info.title, {}, this));
    layout->addWidget(buildFilterHeader());

    auto* summary = new platform::ui::RxRebuilder([this] { return buildSummarySection(); });
    summary->setObjectName(QStringLiteral("finalAccountSummary"));
    // The report is the one value watched, since the cards and the banner are worked out from it
    // and from the type, which stays fixed for this screen.
    summary->watch(c->report);
    layout->addWidget(summary);

    // The pages must be added in the order of the Body enum: progress is 0, tabs 1, empty 2.
    // refreshBody() and body() convert between the enum and the page number by a plain cast.
    body_ = new QStackedWidget(this);
    auto* progress = new QWidget(body_);
    auto* progressLayout = new QVBoxLayout(progress);
    progressLayout->addStretch();
    progressLayout->addWidget(new ScrollToLoadSpinner(false, 0, 32), 0, Qt::AlignCenter);
    progressLayout->addStretch();
    body_->addWidget(progress);

    auto* tabs = new QWidget(body_);
    auto* tabsLayout = new QVBoxLayout(tabs);
    tabsLayout->setContentsMargins(0, 8, 0, 0);
    tabsLayout->setSpacing(8);
    auto* tabBar = new platform::ui::RxRebuilder([this] { return buildTabBar(); });
    tabBar->watch(c->report);
    // The tab labels carry counts, so they are made again when the zero balance choice changes as
    // well as when a report arrives.
    tabBar->watch(c->showZeroBalance);
    tabsLayout->addWidget(tabBar);
    // Page 0 is the list and page 1 the "No entries" label; refreshList() and sideEmptyShown()
    // rely on these numbers.
    side_ = new QStackedWidget(tabs);
    model_ = new FinalAccountGroupModel(this);
    list_ = new QListView(side_);
    list_->setObjectName(QStringLiteral("finalAccountGroupList"));
    list_->setAccessibleName(info.title);
    list_->setModel(model_);
    list_->setItemDelegate(new FinalAccountRowDelegate(list_));
    // Group and account rows may differ in height. With true here, Qt would take the first row's
    // size for all the rows.
    list_->setUniformItemSizes(false);
    list_->setFrameShape(QFrame::NoFrame);
    list_->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Clicks need no selection: clicked() is still emitted and leads to activateRow().
    list_->setSelectionMode(QAbstractItemView::NoSelection);
    list_->setMouseTracking(true);
    list_->viewport()->setAutoFillBackground(false);
    connect(list_, &QListView::clicked, this,
            [this](const QModelIndex& index) { activateRow(index.row()); });
    side_->addWidget(list_);
    auto* noEntries = new QLabel(QStringLiteral("No entries"), side_);
    noEntries->setObjectName(QStringLiteral("finalAccountNoEntries"));
    noEntries->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    noEntries->setStyleSheet(
        themed(QStringLiteral("#finalAccountNoEntries { color: @secondaryText; padding: 24px; }")));
    side_->addWidget(noEntries);
    tabsLayout->addWidget(side_, 1);
    body_->addWidget(tabs);

    emptyBlock_ = new QWidget(body_);
    auto* emptyLayout = new QVBoxLayout(emptyBlock_);
    // Rebuilt when the search text or the start date changes, because emptyText() words the
    // message by whether the report is narrowed.
    auto* emptyContent = new platform::ui::RxRebuilder([this] {
        auto* box = new QWidget;
        box->setFixedHeight(400);
        auto* column = new QVBoxLayout(box);
        EmptyStateWidget::Options o;
        o.message = emptyText();
        o.icon = QStringLiteral("account_balance");
        column->addWidget(new EmptyStateWidget(o, box), 1);
        auto* refresh = textButton(QStringLiteral("Refresh"), box);
        FinalAccountReportController* ctl = controller_.get();
        // box is the context of the connection, so the connection ends with the box when a rebuild
        // replaces it.
        connect(refresh, &QPushButton::clicked, box, [ctl] {
            ControllerRequest::startLogged(
                ctl->refreshReport(),
                QStringLiteral("Error fetching ") + ctl->info.title + QStringLiteral(": "), ctl);
        });
        column->addWidget(refresh, 0, Qt::AlignHCenter);
        return box;
    });
    emptyContent->watch(*c->filters.searchText);
    emptyContent->watch(*c->filters.startDate);
    emptyLayout->addWidget(emptyContent);
    emptyLayout->addStretch();
    body_->addWidget(emptyBlock_);
    layout->addWidget(body_, 1);

    // The first three values can change which page is right, so they go through refreshBody(),
    // which also refreshes the list. Expanded groups and the selected tab affect the list alone.
    // subscriptions_ is the last member declared and so the first destroyed, before the controller
    // and selectedTab_ that it listens to.
    subscriptions_.push_back(c->report.listen([this](const auto&) { refreshBody(); }));
    subscriptions_.push_back(c->loading.listen([this](bool) { refreshBody(); }));
    subscriptions_.push_back(c->showZeroBalance.listen([this](bool) { refreshBody(); }));
    subscriptions_.push_back(c->expandedKeys.listen([this](const auto&) { refreshList(); }));
    subscriptions_.push_back(selectedTab_.listen([this](int) { refreshList(); }));
    // A controller found in the registry may already hold a report, so the page and the list are
    // set once from its present state.
    refreshBody();
}

FinalAccountReportScreen::~FinalAccountReportScreen() = default;

void FinalAccountReportScreen::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Shown by the app (opened, or current again), not a window coming back from the system.
    if (!event->spontaneous()) {
        FinalAccountReportController* c = controller_.get();
        // The constructor's own code asks for no report; the first show does, and so does each
        // later one that comes from the program. With a report already held, the old one stays
        // visible meanwhile.
        ControllerRequest::startLogged(
            c->refreshReport(),
            QStringLiteral("Error fetching ") + c->info.title + QStringLiteral(": "), c);
    }
}

// Called once, from the constructor. The row, the box and the buttons created here are kept in
// members for the accessors.
QWidget* FinalAccountReportScreen::buildFilterHeader() {
    FinalAccountReportController* c = controller_.get();
    auto* header = new QWidget(this);
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(12, 8, 12, 0);
    column->setSpacing(4);
    GenericSearchFilterRow::Config search;
    search.searchQuery = c->filters.searchText;
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showDateFilter = true;
    search.date = c->binding();
    searchRow_ = new GenericSearchFilterRow(std::move(search), header);
    column->addWidget(searchRow_);

    auto* line = new QHBoxLayout;
    zeroBox_ = new QCheckBox(QStringLiteral("Show Zero Balance"), header);
    zeroBox_->setAccessibleName(QStringLiteral("Show Zero Balance"));
    // The box takes its state before toggled is connected, so setting it up does not write the
    // value back to the controller.
    zeroBox_->setChecked(c->showZeroBalance.get());
    connect(zeroBox_, &QCheckBox::toggled, this, [c](bool on) { c->showZeroBalance.set(on); });
    line->addWidget(zeroBox_);
    line->addStretch();
    auto* expand = textButton(QStringLiteral("Expand All"), header);
    connect(expand, &QPushButton::clicked, this, [c] { c->expandAll(); });
    expandAll_ = expand;
    line->addWidget(expand);
    auto* collapse = textButton(QStringLiteral("Collapse All"), header);
    connect(collapse, &QPushButton::clicked, this, [c] { c->collapseAll(); });
    collapseAll_ = collapse;
    line->addWidget(collapse);
    column->addLayout(line);
    return header;
}

// Run by the rebuilder for each new report. Besides the widgets it fills the lists and texts
// behind cardTitles(), cardValues(), cardColours(), bannerText() and bannerAmount(), so these
// describe what was built last.
QWidget* FinalAccountReportScreen::buildSummarySection() {
    FinalAccountReportController* c = controller_.get();
    // Cleared ahead of the early return, so that without a report the accessors come back empty
    // instead of describing earlier cards.
    cardTitles_.clear();
    cardValues_.clear();
    cardColours_.clear();
    bannerText_.clear();
    bannerAmount_.clear();
    const std::optional<FinalAccountReportEntity>& report = c->report.get();
    if (!report)
        return nullptr;
    struct Card {
        QColor colour;
        QString icon;
        QString title;
        QString value;
    };
    QList<Card> cards;
    const bool balanceSheet = c->info.type == FinalAccountReportType::balanceSheet;
    // A missing flag is read as no difference found.
    const bool found = report->differenceFound.value_or(false);
    if (balanceSheet) {
        if (present(report->totalLiabilities))
            cards.append({ThemeColors::accent(), QStringLiteral("account_balance"),
                          QStringLiteral("Total Liabilities"),
                          valueText(report->totalLiabilities)});
        if (present(report->totalAssets))
            cards.append({QColor::fromRgba(Shades::materialTeal),
                          QStringLiteral("account_balance_wallet"), QStringLiteral("Total Assets"),
                          valueText(report->totalAssets)});
        // The card depends on the value being there, not on the flag: a difference of 0 still gets
        // a card, in grey while the flag is false and in red when it is true.
        if (present(report->difference))
            cards.append({QColor::fromRgba(found ? Shades::materialRed : Shades::grey500),
                          QStringLiteral("compare_arrows"), QStringLiteral("Difference"),
                          valueText(report->difference)});
    } else {
        if (present(report->totalDebit))
            cards.append({QColor::fromRgba(Shades::materialOrange),
                          QStringLiteral("arrow_downward"), QStringLiteral("Total Debit"),
                          valueText(report->totalDebit)});
        if (present(report->totalCredit))
            cards.append({QColor::fromRgba(Shades::materialBlue), QStringLiteral("arrow_upward"),
                          QStringLiteral("Total Credit"), valueText(report->totalCredit)});
        const bool trading = c->info.type == FinalAccountReportType::trading;
        // Both references point into the controller's report without a copy. The type decides the
        // pair: gross values for trading, net values for profit and loss.
        const std::optional<Json>& profit = trading ? report->grossProfit : report->netProfit;
        const std::optional<Json>& loss = trading ? report->grossLoss : report->netLoss;
        // At most one of the two cards appears. A net profit of 1200 gives "Net Profit" with 1200;
        // a net profit of the number 0 and a net loss of 250 give "Net Loss" with 250; with both
        // absent there is no card.
        if (present(profit) || present(loss)) {
            if (profitCounts(profit))
                cards.append(
                    {QColor::fromRgba(Shades::materialGreen), QStringLiteral("trending_up"),
                     trading ? QStringLiteral("Gross Profit") : QStringLiteral("Net Profit"),
                     valueText(profit)});
            else
                cards.append({QColor::fromRgba(Shades::materialRed),
                              QStringLiteral("trending_down"),
                              trading ? QStringLiteral("Gross Loss") : QStringLiteral("Net Loss"),
                              valueText(loss)});
        }
    }

    auto* box = new QWidget;
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(12, 8, 12, 0);
    column->setSpacing(8);
    // The banner needs the flag as well as the type. The amount is added only when the answer
    // holds one, so the warning can stand without it.
    if (balanceSheet && found) {
        auto* banner = new QWidget(box);
        banner->setObjectName(QStringLiteral("finalAccountBanner"));
        banner->setAttribute(Qt::WA_StyledBackground);
        banner->setStyleSheet(themed(QStringLiteral(
            "#finalAccountBanner { background: @fieldErrorFill; border-radius: 8px; }")));
        auto* row = new QHBoxLayout(banner);
        auto* icon = new QLabel(banner);
        icon->setPixmap(platform::ui::materialIconPixmap(QStringLiteral("warning"), 20,
                                                         QColor::fromRgba(Shades::materialRed)));
        row->addWidget(icon);
        bannerText_ = QStringLiteral("Balance Sheet difference found!");
        auto* text = new QLabel(bannerText_, banner);
        text->setObjectName(QStringLiteral("finalAccountBannerText"));
        row->addWidget(text, 1);
        if (present(report->difference)) {
            bannerAmount_ = account_report::formatCurrencyValue(*report->difference);
            auto* amount = new QLabel(bannerAmount_, banner);
            amount->setObjectName(QStringLiteral("finalAccountBannerAmount"));
            row->addWidget(amount);
        }
        column->addWidget(banner);
    }
    if (!cards.isEmpty()) {
        auto* line = new QHBoxLayout;
        line->setSpacing(8);
        for (const Card& card : cards) {
            line->addWidget(AccountingStatCards::buildStatCard(card.colour, card.icon, card.title,
                                                               card.value, box),
                            1);
            // The three lists grow together, so the same index in each describes the same card.
            cardTitles_.append(card.title);
            cardValues_.append(AccountingStatCards::statValueText(card.value));
            cardColours_.append(card.colour);
        }
        column->addLayout(line);
    }
    return box;
}

// The labels are worked out on each rebuild, but the selection lives in selectedTab_, outside the
// widget, so a new tab bar keeps the tab the user had chosen.
QWidget* FinalAccountReportScreen::buildTabBar() {
    FinalAccountReportController* c = controller_.get();
    tabLabels_ = {c->tabLabel(Side::Left), c->tabLabel(Side::Right)};
    auto* holder = new QWidget;
    auto* row = new QHBoxLayout(holder);
    row->setContentsMargins(12, 0, 12, 0);
    CustomSegmentedTabBar::Options o;
    o.tabs = tabLabels_;
    row->addWidget(new CustomSegmentedTabBar(selectedTab_, o, holder));
    return holder;
}

// Setting the value is enough: the listener from the constructor calls refreshList(). Index 0
// means the left side and any other number the right.
void FinalAccountReportScreen::selectTab(int index) {
    selectedTab_.set(index);
}

FinalAccountReportScreen::Body FinalAccountReportScreen::body() const {
    return static_cast<Body>(body_->currentIndex());
}

QString FinalAccountReportScreen::emptyText() const {
    return controller_->narrowed() ? QStringLiteral("No matching records found.")
                                   : QStringLiteral("No accounting data available.");
}

bool FinalAccountReportScreen::sideEmptyShown() const {
    return side_->currentIndex() == 1;
}

// Chooses the page from three facts: whether a load runs, whether a report is held, and whether
// either side has groups left after filtering.
void FinalAccountReportScreen::refreshBody() {
    FinalAccountReportController* c = controller_.get();
    // Progress shows only while there is nothing to display. During a reload with a report in hand
    // the current page stays, so the list does not vanish.
    if (c->loading.get() && !c->report.get()) {
        body_->setCurrentIndex(int(Body::Progress));
        return;
    }
    // One side with groups is enough for the tabs; the other side then shows "No entries" under
    // its own tab.
    const bool any = !c->filteredLeftGroups().isEmpty() || !c->filteredRightGroups().isEmpty();
    body_->setCurrentIndex(int(any ? Body::Tabs : Body::Empty));
    // Done for the empty page too, so the model drops the rows of the previous report.
    refreshList();
}

void FinalAccountReportScreen::refreshList() {
    FinalAccountReportController* c = controller_.get();
    const Side side = selectedTab_.get() == 0 ? Side::Left : Side::Right;
    QList<FinalAccountGroup> groups = c->filteredGroups(side);
    // The emptiness test must come before the next line, which moves the groups into the model and
    // leaves this list unspecified.
    side_->setCurrentIndex(groups.isEmpty() ? 1 : 0);
    model_->setGroups(side, std::move(groups), c->expandedKeys.get());
}

void FinalAccountReportScreen::activateRow(int row) {
    // An invalid model index has row -1, and the method is public, so the number is checked before
    // rowAt().
    if (row < 0 || row >= model_->rowCount())
        return;
    const FinalAccountGroupModel::Row& line = model_->rowAt(row);
    FinalAccountReportController* c = controller_.get();
    if (line.isGroup) {
        if (line.hasAccounts)
            c->toggleGroupExpanded(line.key);
        return;
    }
    const FinalAccountGroup& group = model_->groups().at(line.groupIndex);
    // A group may come without an account list; an empty one stands in for it, and the range check
    // below then returns.
    const QList<FinalAccountAccount> accounts =
        group.accounts.value_or(QList<FinalAccountAccount>{});
    if (line.accountIndex < 0 || line.accountIndex >= accounts.size())
        return;
    const FinalAccountAccount& account = accounts.at(line.accountIndex);
    QVariantMap args;
    args.insert(QStringLiteral("accountId"),
                FinalAccountReportController::accountIdOf(account.accountId));
    // The key is put in even when the name is missing, with an empty text as its value.
    args.insert(QStringLiteral("accountName"), account.accountName.value_or(QString()));
    platform::async::fireAndForget(AppNavigation::toNamed(QStringLiteral("/personalLedger"), args),
                                   this);
}

} // namespace corvane
