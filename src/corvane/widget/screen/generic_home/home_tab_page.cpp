/*
 * Shows one HomeTab as a page: a header with the search row, the refresh and add buttons and the
 * tab's own views, above a paged list of cards. The constructor builds the fixed widgets and runs
 * bindTab(), which setTab() runs again for a newer description, replacing the search row and the
 * list watches when what they depend on differs. Callbacks of widgets that stay look up tab_ when
 * they fire, so they act on the newest description. Row changes and loading flags both end in
 * updateListState(), which chooses between rows, skeleton, spinner and empty text.
 */
#include "corvane/widget/screen/generic_home/home_tab_page.h"

#include "corvane/widget/screen/generic_home/home_scroll_position.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/generic_skeleton_loader.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/preset_menu_key.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "corvane/widget/web_preset_dropdown.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"
#include "platform/ui/rx_rebuilder.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// A function rather than a constant, so the accent is read at each use and an icon drawn later
// takes the colour of that moment.
QColor kHomePageBrand() {

    return ThemeColors::accent();
}
constexpr int kHomePageSpinnerSize = 40;

// The observables that decide whether a tab's filter is active.
std::vector<const void*> homeFilterSources(const HomeTab& tab) {
    // The result is compared element by element, so the order of the sections counts, and a
    // section without options still takes a place as null. With a custom flag the sections are
    // left out, because isFilterActive() does not look at them either.
    std::vector<const void*> out;
    if (tab.isFilterActiveCustom) {
        out.push_back(tab.isFilterActiveCustom().get());
        return out;
    }
    QList<GenericFilterTab> sections = tab.filterTabs.value_or(QList<GenericFilterTab>{});
    if (tab.getFilterTabs)
        sections.append(tab.getFilterTabs());
    for (const GenericFilterTab& section : sections)
        out.push_back(section.selectedOptions.get());
    return out;
}

// Whether two descriptions watch the same observables of their search row, so that the row
// (and the focus in its search field) can stay.
bool sameSearchRowSources(const HomeTab& a, const HomeTab& b) {
    // Handles are compared by identity, not by value: typing in the search field leaves this true,
    // while a new Rx holding the same text makes it false. A getFilterTabs that creates new
    // selection objects on each call also makes it false, and the row is then rebuilt on every
    // setTab().
    return a.searchQuery == b.searchQuery && a.selectedPresetLabel == b.selectedPresetLabel &&
           a.filterStartDate == b.filterStartDate && a.filterEndDate == b.filterEndDate &&
           a.showSearch == b.showSearch && a.showDatePicker == b.showDatePicker &&
           a.hasFilterSheet() == b.hasFilterSheet() && homeFilterSources(a) == homeFilterSources(b);
}

// When this holds, bindTab() keeps its subscriptions, so each observable watched there has to be
// compared here. The search query is among them because the empty text follows it.
bool sameListSources(const HomeTab& a, const HomeTab& b) {
    return a.itemsIdentity() == b.itemsIdentity() && a.isLoading == b.isLoading &&
           a.isLoadingMore == b.isLoadingMore && a.isInitialLoading == b.isInitialLoading &&
           a.searchQuery == b.searchQuery;
}

} // namespace

HomeTabPage::HomeTabPage(HomeTab tab, Reload reload, QWidget* parent)
    : QWidget(parent)
    , tab_(std::move(tab))
    , reload_(std::move(reload))
    , dateMenuKey_(std::make_shared<PresetMenuKey>()) {
    setObjectName(QStringLiteral("homeTabPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    list_ = new PagedListView(this);
    AppTheme::clearScrollBackground(list_->scrollArea());
    column->addWidget(list_);

    header_ = new QWidget;
    header_->setObjectName(QStringLiteral("homeTabHeader"));
    auto* headerColumn = new QVBoxLayout(header_);
    headerColumn->setContentsMargins(PagedListView::sideMargin, 12, PagedListView::sideMargin, 0);
    headerColumn->setSpacing(12);
    auto* searchLine = new QHBoxLayout;
    searchLine->setSpacing(8);
    // buildSearchRow() finds this layout by its object name, so the two strings must stay the
    // same.
    searchLine->setObjectName(QStringLiteral("homeSearchLine"));
    headerColumn->addLayout(searchLine);

    refresh_ = new QToolButton(header_);
    refresh_->setObjectName(QStringLiteral("homeRefreshButton"));
    AppTheme::makeIconButton(refresh_);
    refresh_->setIcon(
        QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22, kHomePageBrand())));
    refresh_->setIconSize(QSize(22, 22));
    refresh_->setFixedSize(38, 38);
    refresh_->setToolTip(QStringLiteral("Refresh (F5)"));
    refresh_->setAccessibleName(QStringLiteral("Refresh"));
    refreshSpinner_ = new ScrollToLoadSpinner(false, 0, 20, kHomePageBrand(), 2.5, refresh_);
    // Centres the 20 px spinner in the 38 px button: (38 - 20) / 2 = 9 on each side. It is a child
    // of the button, so it is drawn over the button's face.
    refreshSpinner_->setGeometry(9, 9, 20, 20);
    refreshSpinner_->hide();
    connect(refresh_, &QToolButton::clicked, this,
            [this] { platform::async::fireAndForget(runRefresh(), this); });

    // The tab's add action as a labelled button; its action is read when it is pressed, so a
    // newer description of the tab is the one that runs.
    add_ = new NormalButton(QString(), [this] {
        if (tab_.onAdd)
            tab_.onAdd();
    });
    add_->setParent(header_);
    add_->setObjectName(QStringLiteral("homeTabAddButton"));
    add_->setButtonHeight(38);
    add_->setFontSize(14);
    add_->setIcon(NormalButtonIcon{QStringLiteral("add"), 20});
    add_->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    add_->hide();

    headerViews_ = new QVBoxLayout;
    headerViews_->setContentsMargins(0, 0, 0, 0);
    headerViews_->setSpacing(12);
    headerColumn->addLayout(headerViews_);
    headerColumn->addSpacing(headerGap);
    list_->setHeader(header_);

    // Both functions go through tab_ on each call, so they are set once and setTab() need not
    // replace them.
    list_->setRows([this] { return tab_.itemCount(); },
                   [this](QWidget* parent, int index) { return tab_.buildCard(parent, index); });
    // On the first run tab_ also stands in for the previous description; the comparisons would
    // find no difference, so the flag forces every part to be built.
    bindTab(tab_, true);
}

HomeTabPage::~HomeTabPage() = default;

void HomeTabPage::setTab(HomeTab tab) {
    // The old description lives until bindTab() returns. It still holds its list and observables,
    // so their addresses cannot be reused by new ones while the two descriptions are compared by
    // pointer.
    const HomeTab previous = std::exchange(tab_, std::move(tab));
    bindTab(previous, false);
}

void HomeTabPage::bindTab(const HomeTab& previous, bool first) {
    // Done on every bind, since a new description may bring another position object for the same
    // list.
    if (tab_.scrollPosition)
        tab_.scrollPosition->attach(list_->scrollArea());
    list_->setAccessibleName(tab_.title);
    if (first || !sameSearchRowSources(previous, tab_))
        buildSearchRow();
    updateAddButton();
    buildHeaderViews();
    // The scroller is given the two loading flags themselves, so it is bound anew only when one of
    // them is another object. Otherwise just the action is renewed, because onLoadMore may have
    // appeared or gone while the flags stayed.
    if (first || previous.isLoading != tab_.isLoading ||
        previous.isLoadingMore != tab_.isLoadingMore)
        bindScroller();
    else
        list_->setLoadMoreAction(tab_.onLoadMore ? std::function<void()>([this] {
            if (tab_.onLoadMore)
                tab_.onLoadMore();
        })
                                                 : std::function<void()>());
    // The present subscriptions still fit: they capture the page and read tab_, which already
    // holds the new description.
    if (!first && sameListSources(previous, tab_))
        return;
    // The watches on the former sources go first; otherwise changes in the old list would still be
    // applied to the rows of the new one.
    listWatches_.clear();
    listWatches_.push_back(tab_.listenItems(
        [this](const platform::state::RxListChange& change) { onItemsChanged(change); }));
    const auto follow = [this](const HomeTab::Handle<bool>& flag) {
        if (flag)
            listWatches_.push_back(flag->listen([this](const bool&) { updateListState(); }));
    };
    follow(tab_.isLoading);
    follow(tab_.isLoadingMore);
    follow(tab_.isInitialLoading);
    if (tab_.searchQuery) {
        // The empty text follows the search text without a reload.
        listWatches_.push_back(tab_.searchQuery->listen([this](const QString&) {
            if (auto* empty = qobject_cast<EmptyStateWidget*>(list_->placeholder()))
                empty->setSearching(tab_.isSearching());
        }));
    }
    // With the same list behind both descriptions the rows stay, even if a loading flag was
    // replaced; another list makes the rows start afresh.
    if (!first && previous.itemsIdentity() != tab_.itemsIdentity())
        list_->resetRows();
    updateListState();
}

void HomeTabPage::buildSearchRow() {
    auto* line = header_->findChild<QHBoxLayout*>(QStringLiteral("homeSearchLine"));
    // The old row is hidden at once but deleted later, so a handler of that row which led here can
    // still finish.
    if (searchRow_) {
        line->removeWidget(searchRow_);
        searchRow_->hide();
        searchRow_->deleteLater();
    }
    // Both buttons leave the line and are added again after the new row, which keeps the order
    // row, refresh, add. The row has stretch 1 and takes the spare width.
    line->removeWidget(refresh_);
    line->removeWidget(add_);
    auto* rebuilder = new platform::ui::RxRebuilder([this] { return makeSearchRow(); }, header_);
    rebuilder->setObjectName(QStringLiteral("homeSearchRowBuilder"));
    // The row is drawn again whenever what decides "a filter is active" changes.
    watchedSelections_.clear();
    if (tab_.isFilterActiveCustom) {
        if (const auto flag = tab_.isFilterActiveCustom())
            rebuilder->watch(*flag);
    } else {
        if (tab_.selectedPresetLabel)
            rebuilder->watch(*tab_.selectedPresetLabel);
        if (tab_.filterStartDate)
            rebuilder->watch(*tab_.filterStartDate);
        QList<GenericFilterTab> sections = tab_.filterTabs.value_or(QList<GenericFilterTab>{});
        if (tab_.getFilterTabs)
            sections.append(tab_.getFilterTabs());
        for (const GenericFilterTab& section : sections) {
            if (!section.selectedOptions)
                continue;
            // Sections from getFilterTabs() are temporaries here, so the page keeps the handle of
            // each selection that the rebuilder watches.
            watchedSelections_.push_back(section.selectedOptions);
            rebuilder->watch(*section.selectedOptions);
        }
    }
    searchRow_ = rebuilder;
    line->addWidget(rebuilder, 1);
    line->addWidget(refresh_, 0, Qt::AlignVCenter);
    line->addWidget(add_, 0, Qt::AlignVCenter);
}

void HomeTabPage::updateAddButton() {
    // A tab whose add action floats gets no button here, so the action is offered in one place.
    // For example, onAdd with the title "Inquiries" shows this button, as that title does not
    // contain "inquiry", while "Inquiry List" hides it.
    const bool shown = tab_.onAdd && !tab_.showsFloatingAdd();
    const QString label = tab_.addButtonLabel.value_or(QString()).trimmed();
    // A label of blanks only is empty after trimming and gives "Add", with the tooltip "Add
    // (Ctrl+N)".
    const QString text = label.isEmpty() ? QStringLiteral("Add") : label;
    add_->setText(text);
    add_->setAccessibleName(text);
    add_->setToolTip(text + QStringLiteral(" (Ctrl+N)"));
    add_->setVisible(shown);
}

QWidget* HomeTabPage::makeSearchRow() {
    // Nothing to search, no dates and no filter: only the refresh button at the right.
    if (!tab_.hasSearchRow()) {
        auto* none = new QWidget;
        none->setObjectName(QStringLiteral("homeNoSearchRow"));
        return none;
    }
    GenericSearchFilterRow::Config config;
    config.showSearch = tab_.showSearch;
    config.searchQuery = tab_.searchQuery;
    config.onSearchChanged = [this](const QString& text) {
        if (tab_.onSearchChanged)
            tab_.onSearchChanged(text);
    };
    config.showDateFilter = tab_.showDatePicker;
    config.showFilter = tab_.hasFilterSheet();
    if (config.showFilter)
        config.onFilterTap = [this] { openFilterSheet(); };
    config.date = tab_.dateBinding();
    // The callbacks of the newest description run, whatever description built the row.
    config.date.onPresetSelected = [this](const QString& label) {
        if (tab_.onPresetSelected)
            tab_.onPresetSelected(label);
    };
    config.date.onCustomRangeSelected = [this](const QDate& start, const QDate& end) {
        if (tab_.onCustomRangeSelected)
            tab_.onCustomRangeSelected(start, end);
    };
    config.date.onClearDateFilter = [this] {
        if (tab_.onClearDateFilter)
            tab_.onClearDateFilter();
    };
    // The key belongs to the page, so each row built in turn gets the same one.
    config.dateMenuKey = dateMenuKey_;
    auto* row = new GenericSearchFilterRow(std::move(config));
    // Setting this once per row is enough: the rebuilder calls this method again when a watched
    // filter source changes, and the new row gets the new value.
    row->setProperty("filterActive", tab_.isFilterActive());
    return row;
}

void HomeTabPage::buildHeaderViews() {
    // takeAt() hands over the layout item, which has to be deleted here; the widget is a separate
    // object and goes through deleteLater(). Hiding it first keeps it from showing beside its
    // successor until then.
    while (QLayoutItem* item = headerViews_->takeAt(0)) {
        if (QWidget* view = item->widget()) {
            view->hide();
            view->deleteLater();
        }
        delete item;
    }
    if (!tab_.headerWidgets)
        return;
    // The views are made anew on every bind, so state held only in such a widget does not outlast
    // a setTab(). Null entries are skipped.
    for (QWidget* view : tab_.headerWidgets(header_))
        if (view)
            headerViews_->addWidget(view);
}

void HomeTabPage::bindScroller() {
    std::function<void()> loadMore;
    if (tab_.onLoadMore) {
        loadMore = [this] {
            if (tab_.onLoadMore)
                tab_.onLoadMore();
        };
    }
    // The flags are passed as plain pointers, and the handles in tab_ keep them alive. This is why
    // bindTab() comes back here when either flag is replaced. A null handle passes null.
    list_->setOnLoadMore(std::move(loadMore), tab_.isLoading.get(), tab_.isLoadingMore.get());
}

void HomeTabPage::onItemsChanged(const platform::state::RxListChange& change) {
    using Kind = platform::state::RxListChange::Kind;
    // Each announcement made ahead of a change is ignored; the view is updated from the one that
    // follows, when itemCount() already gives the new count.
    if (change.isBefore())
        return;
    const int first = static_cast<int>(change.first);
    const int last = static_cast<int>(change.last);
    switch (change.kind) {
    case Kind::Insert:
        list_->rowsInserted(first, last);
        break;
    case Kind::Remove:
        list_->rowsRemoved(first, last);
        break;
    case Kind::Change:
        list_->rowsChanged(first, last);
        break;
    case Kind::Reset:
        list_->resetRows();
        break;
    }
    // A change can empty the list or bring its first row, and either one switches the state.
    updateListState();
}

void HomeTabPage::updateListState() {
    // Rows win over loading: 5 rows stay visible during a reload. With 0 rows, loading and initial
    // both true give the skeleton, loading alone the spinner, and neither the empty text. Initial
    // without loading also gives the empty text. A missing flag counts as false.
    const bool empty = tab_.itemCount() == 0;
    const bool loading = tab_.isLoading && tab_.isLoading->get();
    const bool initial = tab_.isInitialLoading && tab_.isInitialLoading->get();
    const bool loadingMore = tab_.isLoadingMore && tab_.isLoadingMore->get();
    QString state;
    if (!empty)
        state = QStringLiteral("rows");
    else if (loading && initial)
        state = QStringLiteral("skeleton");
    else if (loading)
        state = QStringLiteral("spinner");
    else
        state = QStringLiteral("empty");
    // Set before the early return below, because loading more can start and end while the state
    // stays "rows".
    list_->setLoadingMore(!empty && loadingMore);
    // An unchanged state keeps its placeholder, so a skeleton or spinner is not restarted by each
    // flag change; only the empty text may need its search wording switched.
    if (state == listState_) {
        if (auto* emptyState = qobject_cast<EmptyStateWidget*>(list_->placeholder()))
            emptyState->setSearching(tab_.isSearching());
        return;
    }
    listState_ = state;
    QWidget* placeholder = nullptr;
    if (state == QLatin1String("skeleton")) {
        auto* skeleton = new GenericSkeletonLoader(tab_.skeletonLoader.showHeader,
                                                   tab_.skeletonLoader.itemCount);
        skeleton->setObjectName(QStringLiteral("homeSkeleton"));
        skeleton->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 0);
        placeholder = skeleton;
    } else if (state == QLatin1String("spinner")) {
        auto* holder = new QWidget;
        holder->setObjectName(QStringLiteral("homeSpinner"));
        auto* centre = new QVBoxLayout(holder);
        centre->addStretch(1);
        centre->addWidget(
            new ScrollToLoadSpinner(false, 0, kHomePageSpinnerSize, kHomePageBrand(), 2.5, holder),
            0, Qt::AlignHCenter);
        centre->addStretch(1);
        placeholder = holder;
    } else if (state == QLatin1String("empty")) {
        EmptyStateWidget::Options options;
        options.isSearching = tab_.isSearching();
        options.message = tab_.emptyMessage;
        options.searchMessage = tab_.searchEmptyMessage;
        placeholder = new EmptyStateWidget(options);
    }
    // For "rows" the pointer is still null, which leaves the list without a placeholder.
    list_->setPlaceholder(placeholder);
}

QString HomeTabPage::emptyText() const {
    // The cast fails for the skeleton and the spinner and on null, so the text is empty unless the
    // empty state is showing.
    auto* emptyState = qobject_cast<EmptyStateWidget*>(list_->placeholder());
    return emptyState ? emptyState->shownText() : QString();
}

SmoothScrollWrapper* HomeTabPage::scroller() const {
    return list_->scroller();
}

GenericSearchFilterRow* HomeTabPage::searchRow() const {
    // A tab without a search row has a plain widget as the rebuilder's child; the cast then gives
    // null.
    return searchRow_ ? qobject_cast<GenericSearchFilterRow*>(searchRow_->child()) : nullptr;
}

QWidget* HomeTabPage::searchFocusTarget() const {
    GenericSearchFilterRow* row = searchRow();
    // Null both without a search row and with a row that has no search field, so callers must
    // check it.
    return row && row->searchField() ? static_cast<QWidget*>(row->searchField()->editor())
                                     : nullptr;
}

void HomeTabPage::openFilterSheet() {
    if (!tab_.hasFilterSheet())
        return;
    GenericFilterSheet::Config config;
    config.title = QStringLiteral("Filter ") + tab_.title;
    config.filterTabs = tab_.sheetTabs();
    const auto apply = tab_.onFilterApply;
    const auto reset = tab_.onFilterReset;
    // The sheet gets a callable in either case; an absent callback becomes one that does nothing.
    config.onFilterApply = apply ? apply : [] {};
    config.onFilterReset = reset ? reset : [] {};
    config.showDateFilter = tab_.showDatePicker;
    // Unlike the search row, the sheet gets the callbacks of the description current at opening; a
    // later setTab() does not change an open sheet.
    config.date = tab_.dateBinding();
    auto showing = GenericFilterSheet::show(this, std::move(config));
    platform::async::fireAndForget(std::move(showing), this);
}

QCoro::Task<> HomeTabPage::runRefresh() {
    // The page can be destroyed while the reload is awaited, so a guarded pointer is taken before
    // the first suspension.
    const QPointer<HomeTabPage> self(this);
    // A counter rather than a flag, so overlapping runs work: two runs count 1, 2, 1, 0, and the
    // button is enabled again only after the last one ends.
    ++refreshing_;
    updateRefreshLook();
    // The copy lives in the coroutine's frame, so the callable outlasts the page if that is
    // deleted during the wait.
    const Reload reload = reload_;
    if (reload) {
        auto reloading = reload();
        co_await std::move(reloading);
    }
    // No member may be touched before this check, as `this` may be gone after the wait.
    if (!self)
        co_return;
    --refreshing_;
    updateRefreshLook();
}

void HomeTabPage::updateRefreshLook() {
    const bool busy = refreshing_ > 0;
    refresh_->setEnabled(!busy);
    refresh_->setProperty("busy", busy);
    refreshSpinner_->setVisible(busy);
    // The icon is taken away while busy, or it would show through behind the spinner.
    refresh_->setIcon(busy ? QIcon()
                           : QIcon(platform::ui::materialIconPixmap(QStringLiteral("refresh"), 22,
                                                                    kHomePageBrand())));
}

} // namespace corvane
