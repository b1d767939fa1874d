#include "corvane/widget/screen/sales/generic_sales_garage_list.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/custom_segmented_tab_bar.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/page_return_watcher.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

GenericSalesGarageList::GenericSalesGarageList(Erased erased, QWidget* parent)
    : QWidget(parent)
    , tabs_(std::move(erased.tabs))
    , searchText_(erased.searchText ? std::move(erased.searchText)
                                    : std::make_shared<platform::state::Rx<QString>>())
    , onSearchChanged_(std::move(erased.onSearchChanged))
    , onRefresh_(std::move(erased.onRefresh))
    , onLoadMore_(std::move(erased.onLoadMore))
    , onAddGarage_(std::move(erased.onAddGarage))
    , onAddLead_(std::move(erased.onAddLead)) {
    setObjectName(QStringLiteral("genericSalesGarageList"));
    setAutoFillBackground(true);
    QPalette background = palette();
    background.setColor(QPalette::Window, ThemeColors::surface());
    setPalette(background);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* refresh = new QToolButton;
    refresh->setObjectName(QStringLiteral("salesListRefresh"));
    refresh->setText(QStringLiteral("Refresh"));
    refresh->setToolTip(QStringLiteral("Refresh (F5)"));
    refresh->setAccessibleName(QStringLiteral("Refresh"));
    refresh->setIcon(QIcon::fromTheme(QStringLiteral("view-refresh")));
    refresh->setCursor(Qt::PointingHandCursor);
    refresh->setAutoRaise(true);
    connect(refresh, &QToolButton::clicked, this, [this] { refreshCurrent(); });
    refresh_ = refresh;
    AppBarOptions bar;
    bar.showBackButton = false;
    bar.actions = {refresh};
    QWidget* appBar = customAppBar(erased.title, bar, this);
    appBar->setObjectName(QStringLiteral("salesListAppBar"));
    column->addWidget(appBar);

    auto* searchRow = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(searchRow);
    searchLayout->setContentsMargins(16, 8, 16, 0);
    search_ = new CustomSearchField(
        *searchText_, QStringLiteral("Search"),
        [this](const QString& query) { onSearchChanged(query); }, searchRow);
    search_->setObjectName(QStringLiteral("salesListSearch"));
    search_->setOnClear([this] {
        searchText_->set(QString());
        onSearchChanged(QString());
    });
    searchLayout->addWidget(search_);
    column->addWidget(searchRow);

    column->addWidget(buildSegmentedTabs());

    stack_ = new QStackedWidget(this);
    stack_->setObjectName(QStringLiteral("salesListPages"));
    pages_.resize(tabs_.size());
    for (int i = 0; i < tabCount(); ++i)
        stack_->addWidget(buildTabContent(i));
    column->addWidget(stack_, 1);
    column->addWidget(buildFloatingActionButtons());

    for (int i = 0; i < tabCount(); ++i) {
        const SalesGarageTab& tab = tabs_.at(static_cast<size_t>(i));
        watches_.push_back(tab.listenChanges(
            [this, i](const platform::state::RxListChange& change) { notePageChange(i, change); }));
        watches_.push_back(tab.listen([this, i] { applyPageChanges(i); }));
    }
    watches_.push_back(searchText_->listen([this](const QString&) {
        for (int i = 0; i < tabCount(); ++i)
            filterPage(i);
    }));

    // Showing the list and coming back to it from a pushed page clear the search.
    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this, [this](bool current) { onRouteCurrent(current); }, this, erased.navigator);
    QTimer::singleShot(0, this, [this] { routeWatcher_->check(); });
}

GenericSalesGarageList::~GenericSalesGarageList() {
    watches_.clear();
    // The child widgets read this widget's members: they go before the members do.
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
}

QList<int> GenericSalesGarageList::shownRows(int index) const {
    if (index < 0 || index >= tabCount())
        return {};
    return pages_.at(static_cast<size_t>(index)).shown;
}

PagedListView* GenericSalesGarageList::page(int index) const {
    if (index < 0 || index >= tabCount())
        return nullptr;
    return pages_.at(static_cast<size_t>(index)).body;
}

QWidget* GenericSalesGarageList::buildSegmentedTabs() {
    QStringList titles;
    for (const SalesGarageTab& tab : tabs_)
        titles.append(tab.title);
    CustomSegmentedTabBar::Options options;
    options.tabs = titles;
    options.selectedColor = QColor(Qt::black);
    options.onTap = [this](int index) { selectTab(index); };
    tabBar_ = new CustomSegmentedTabBar(currentTab_, options, this);
    tabBar_->setObjectName(QStringLiteral("salesListTabs"));
    for (int index = 0; index < titles.size(); ++index)
        if (QWidget* segment = tabBar_->segment(index))
            segment->setAccessibleName(titles.at(index));
    return tabBar_;
}

QWidget* GenericSalesGarageList::buildTabContent(int index) {
    const SalesGarageTab& tab = tabs_.at(static_cast<size_t>(index));
    Page& page = pages_.at(static_cast<size_t>(index));
    for (int row = 0; row < tab.count(); ++row)
        page.shown.append(row);
    page.records = tab.count();

    PagedListView::Config config;
    config.isLoading = tab.isLoading.get();
    config.count = [this, index] {
        return static_cast<int>(pages_.at(static_cast<size_t>(index)).shown.size());
    };
    config.idAt = [this, index](int at) {
        const QList<int>& shown = pages_.at(static_cast<size_t>(index)).shown;
        return at >= 0 && at < shown.size() ? QString::number(shown.at(at)) : QString();
    };
    config.factory = [this, index](QWidget* parent, int at,
                                   std::shared_ptr<RecordCardState>) -> QWidget* {
        const QList<int>& shown = pages_.at(static_cast<size_t>(index)).shown;
        if (at < 0 || at >= shown.size())
            return nullptr;
        return tabs_.at(static_cast<size_t>(index)).buildCard(parent, shown.at(at), index);
    };
    config.emptyText = [this, index] {
        return searchText_->get().isEmpty() ? tabs_.at(static_cast<size_t>(index)).emptyMessage
                                            : QStringLiteral("No Data found");
    };
    config.onRefresh = [this, index] {
        if (onRefresh_)
            platform::async::fireAndForget(onRefresh_(index), this);
    };
    // Every tab's list watches its own position; only the shown tab asks for more.
    config.onLoadMore = [this, index] {
        if (currentTab_.get() == index && onLoadMore_)
            onLoadMore_(index);
    };
    page.body = new PagedListView(this);
    page.body->setOpaquePage();
    // A business card is dear to build: the page that lands shows its rows in view first.
    page.body->setBuildInViewFirst(true);
    page.body->configure(std::move(config));
    page.body->setObjectName(QStringLiteral("salesListPage%1").arg(index));
    return page.body;
}

QWidget* GenericSalesGarageList::buildFloatingActionButtons() {
    auto* bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("salesListButtons"));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(16, 8, 16, 12);
    row->setSpacing(12);
    auto* garage = new NormalButton(QStringLiteral("Add Garage"), [this] {
        if (onAddGarage_)
            onAddGarage_();
    });
    garage->setObjectName(QStringLiteral("addGarageButton"));
    auto* lead = new NormalButton(QStringLiteral("Add Lead"), [this] {
        if (onAddLead_)
            onAddLead_();
    });
    lead->setObjectName(QStringLiteral("addLeadButton"));
    for (QWidget* button : {static_cast<QWidget*>(garage), static_cast<QWidget*>(lead)}) {
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
        button->setMaximumWidth(QWIDGETSIZE_MAX);
        row->addWidget(button, 1);
    }
    garage->setAccessibleName(QStringLiteral("Add Garage"));
    lead->setAccessibleName(QStringLiteral("Add Lead"));
    addGarage_ = garage;
    addLead_ = lead;
    return bar;
}

void GenericSalesGarageList::filterPage(int index) {
    if (index < 0 || index >= tabCount())
        return;
    const SalesGarageTab& tab = tabs_.at(static_cast<size_t>(index));
    Page& page = pages_.at(static_cast<size_t>(index));
    const QString query = searchText_->get();
    page.shown.clear();
    for (int row = 0; row < tab.count(); ++row) {
        if (query.isEmpty() || tab.matches(row, query))
            page.shown.append(row);
    }
    page.records = tab.count();
    if (page.body != nullptr)
        page.body->rowsReset();
}

void GenericSalesGarageList::notePageChange(int index,
                                            const platform::state::RxListChange& change) {
    if (index < 0 || index >= tabCount() || change.isBefore())
        return;
    Page& page = pages_.at(static_cast<size_t>(index));
    const bool appended = change.kind == platform::state::RxListChange::Kind::Insert &&
                          change.first == page.records && page.appendedFrom < 0;
    if (appended && !page.changedOtherwise)
        page.appendedFrom = static_cast<int>(change.first);
    else
        page.changedOtherwise = true;
}

// A page appended to a tab's records adds its matching rows after the shown ones: the cards
// built so far and the heights measured stay, so the list keeps its place (built again, every
// row above the view would count with an estimated height and the view would jump back).
// Anything else filters the tab again.
void GenericSalesGarageList::applyPageChanges(int index) {
    if (index < 0 || index >= tabCount())
        return;
    Page& page = pages_.at(static_cast<size_t>(index));
    const int from = std::exchange(page.appendedFrom, -1);
    if (std::exchange(page.changedOtherwise, false) || from < 0 || from != page.records) {
        filterPage(index);
        return;
    }
    const SalesGarageTab& tab = tabs_.at(static_cast<size_t>(index));
    const QString query = searchText_->get();
    const int before = static_cast<int>(page.shown.size());
    for (int row = from; row < tab.count(); ++row) {
        if (query.isEmpty() || tab.matches(row, query))
            page.shown.append(row);
    }
    page.records = tab.count();
    const int after = static_cast<int>(page.shown.size());
    if (page.body != nullptr && after > before)
        page.body->rowsInserted(before, after - 1);
}

void GenericSalesGarageList::onSearchChanged(const QString& query) {
    searchText_->set(query);
    platform::async::Clock::instance().callAfter(searchPauseMs, this, [this, query] {
        if (searchText_->get() == query && onSearchChanged_)
            onSearchChanged_(query);
    });
}

void GenericSalesGarageList::clearSearch() {
    searchText_->set(QString());
    if (search_ != nullptr)
        search_->editor()->clearFocus();
    bool anyRecord = false;
    for (const SalesGarageTab& tab : tabs_)
        anyRecord = anyRecord || tab.count() > 0;
    if (!anyRecord) {
        QTimer::singleShot(0, this, [this] {
            if (onSearchChanged_)
                onSearchChanged_(QString());
        });
    }
}

void GenericSalesGarageList::selectTab(int index) {
    if (index < 0 || index >= tabCount())
        return;
    const bool changed = index != currentTab_.get();
    currentTab_.set(index);
    stack_->setCurrentIndex(index);
    // The page switch completes at once: the search is cleared right after it.
    if (changed)
        clearSearch();
}

void GenericSalesGarageList::refreshCurrent() {
    if (PagedListView* body = page(currentTab_.get()))
        body->refresh();
}

void GenericSalesGarageList::onRouteCurrent(bool current) {
    if (!current)
        return;
    QTimer::singleShot(0, this, [this] { clearSearch(); });
}

void GenericSalesGarageList::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5) {
        refreshCurrent();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace corvane
