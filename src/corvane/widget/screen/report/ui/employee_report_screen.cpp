/*
 * Lays out the employee report page over a controller kept in the registry: a search row and a
 * strip of totals above a paged list of cards. User input is written to the controller first and a
 * fetch follows; the controller's reactive list and summary then drive the cards and
 * refreshSummary(). The filter sheet works through chip selections in the controller: filterTabs()
 * fills them from the filters in force and applyFilters() turns them back into filters, so the two
 * must use the same labels. The constructor wires these parts together, and showEvent() starts the
 * load.
 */
#include "corvane/widget/screen/report/ui/employee_report_screen.h"

#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/ui/employee_report_card.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Controller = EmployeeReportController;

// Uses the aliasing constructor of shared_ptr: the result points at the member but shares
// ownership of the whole controller. A search row or sheet that holds such a pointer therefore
// keeps the controller alive. `member` must belong to `*owner`, otherwise its lifetime is not
// covered.
template <typename T>
std::shared_ptr<T> alias(const std::shared_ptr<Controller>& owner, T* member) {
    return std::shared_ptr<T>(owner, member);
}

// The icon and colour (a palette shade by name) of each item of the strip, in order.
struct StatLook {
    const char* icon;
    const char* shade;
    // The item's background; the shade colours the icon, the caption and the value.
    const char* tint;
};
// Matched by position with summaryItems(): index 3, "work_outline", goes with "Total Jobs".
// refreshSummary() reads this array with the index of the total, so a total added, removed or
// moved there needs the same change here.
constexpr StatLook kStatLooks[] = {
    {"people_outline", "blue600", "blue50"},
    {"check_circle_outline", "green600", "green50"},
    {"cancel", "red600", "red50"},
    {"work_outline", "orange600", "orange50"},
    {"task_alt", "teal600", "teal50"},
    {"pending_actions", "amber600", "amber50"},
    {"account_balance_wallet", "violet600", "violet50"},
    {"payments", "indigo600", "indigo50"},
};

// The item is returned without a parent; the row layout in refreshSummary() takes it over.
QWidget* statItem(const QString& caption, const QString& value, const StatLook& look) {
    auto* item = new QWidget();
    item->setObjectName(QStringLiteral("employeeReportStat"));
    item->setAttribute(Qt::WA_StyledBackground, true);
    item->setFixedSize(EmployeeReportScreen::statWidth, EmployeeReportScreen::statHeight);
    const QString shade = QString::fromLatin1(look.shade);
    // The tint's name goes in before themed() sees the text, so the first item hands it
    // "background: @blue50". The selector by object name keeps the border and background off the
    // labels inside the item.
    item->setStyleSheet(themed(QStringLiteral("#employeeReportStat { background: @%1; border: 1px "
                                              "solid @line; border-radius: 12px; }")
                                   .arg(QString::fromLatin1(look.tint))));
    // A shade name the palette does not know gives the icon the accent colour instead.
    const QColor colour = ThemeColors::byName(shade).value_or(ThemeColors::accent());
    auto* layout = new QVBoxLayout(item);
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);
    auto* top = new QHBoxLayout();
    top->setSpacing(6);
    top->addWidget(platform::ui::makeMaterialIcon(QString::fromLatin1(look.icon), 18, colour));
    auto* name = new QLabel();
    name->setTextFormat(Qt::PlainText);
    name->setStyleSheet(themed(QStringLiteral("font-size: 12px; color: @%1;").arg(shade)));
    name->setText(name->fontMetrics().elidedText(caption, Qt::ElideRight, 110));
    // The label may hold a shortened caption, so the full one stays readable here.
    name->setToolTip(caption);
    top->addWidget(name, 1);
    layout->addLayout(top);
    auto* shown = new QLabel(value);
    // refreshSummary() finds the value labels by this name to update them in place; rename it in
    // both places or the strip is rebuilt on each change.
    shown->setObjectName(QStringLiteral("employeeReportStatValue"));
    shown->setAccessibleName(caption);
    shown->setTextFormat(Qt::PlainText);
    shown->setStyleSheet(
        themed(QStringLiteral("font-size: 18px; font-weight: 700; color: @%1;").arg(shade)));
    layout->addWidget(shown);
    layout->addStretch(1);
    return item;
}

} // namespace

// The tag is part of the key, so the check, the lookup and the registration must use the same one.
// The factory passed to put() builds a controller when none is registered; later screens then find
// that instance with its filters.
std::shared_ptr<EmployeeReportController> EmployeeReportScreen::findOrRegister() {
    auto& registry = platform::state::Registry::instance();
    if (registry.isRegistered<Controller>(Controller::kTag))
        return registry.find<Controller>(Controller::kTag);
    return registry.put<Controller>([] { return std::make_shared<Controller>(); },
                                    Controller::kTag);
}

// Callbacks below use the raw pointer `c`, while the reactive fields handed to the search row go
// through alias() and share ownership.
EmployeeReportScreen::EmployeeReportScreen(QWidget* parent)
    : ControllerPage(findOrRegister(), parent) {
    setObjectName(QStringLiteral("employeeReportScreen"));
    // A subclass of QWidget does not paint a style sheet background by itself; this attribute
    // makes Qt draw it.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(themed(QStringLiteral("#employeeReportScreen { background: @pageBackground; }")));
    Controller* c = controller();
    const std::shared_ptr<Controller>& shared = sharedController();

    AppBarOptions bar;
    bar.actions = {
        appBarRefreshButton(this, [c] { platform::async::fireAndForget(c->refreshReport(), c); })};
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(customAppBar(QStringLiteral("Employee Report"), bar));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("employeeReportList"));
    list_->setAccessibleName(QStringLiteral("Employee Report"));
    list_->setOpaquePage();
    // The list gets a share in the controller because its configuration below holds plain pointers
    // into it, such as &c->isLoading.
    list_->keepAlive(shared);
    column->addWidget(list_, 1);

    GenericSearchFilterRow::Config search;
    search.searchQuery = alias(shared, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->onSearchChanged(text); };
    search.showFilter = true;
    search.onFilterTap = [this] { openFilterSheet(); };
    search.showDateFilter = true;
    search.date.selectedPresetLabel = alias(shared, &c->selectedPresetLabel);
    search.date.filterStartDate = alias(shared, &c->filterStartDate);
    search.date.filterEndDate = alias(shared, &c->filterEndDate);
    search.date.onPresetSelected = [this](const QString& label) { applyPreset(label); };
    // The range is stored before the fetch starts, so that the request is made for the new dates.
    search.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        c->setCustomRange(start, end);
        platform::async::fireAndForget(c->fetchReport(true), c);
    };
    search.date.onClearDateFilter = [c] { c->clearDateFilter(); };

    // The search row and, below it, the strip of totals; neither scrolls with the cards.
    auto* top = new QWidget();
    auto* topColumn = new QVBoxLayout(top);
    topColumn->setContentsMargins(0, 0, 0, 0);
    topColumn->setSpacing(10);
    topColumn->addWidget(new GenericSearchFilterRow(std::move(search)));
    // A lasting place for the strip: refreshSummary() removes and rebuilds the strip inside this
    // host without touching the search row above it.
    stripHost_ = new QWidget();
    auto* stripLayout = new QVBoxLayout(stripHost_);
    stripLayout->setContentsMargins(0, 0, 0, 0);
    topColumn->addWidget(stripHost_);
    list_->setTopBar(top);

    PagedListView::Config config;
    config.isLoading = &c->isLoading;
    config.isLoadingMore = &c->isLoadingMore;
    config.count = PagedListView::countOf(&c->reportList);
    // The index is appended so that ids stay distinct when an employee id is missing or repeated:
    // id "12" at index 3 gives "12#3", and a row without an id gives "#3".
    config.idAt = [c](int index) {
        return c->reportList.at(index).employeeId.value_or(QString()) + QLatin1Char('#') +
               QString::number(index);
    };
    config.factory = [this, c](QWidget* parent, int index,
                               std::shared_ptr<RecordCardState>) -> QWidget* {
        // An index the report list does not hold gives no card rather than a read out of range.
        if (index < 0 || index >= c->reportList.size())
            return nullptr;
        return new EmployeeReportCard(
            c->reportList.at(index), [this](const EmployeeReportData& row) { openDetail(row); },
            parent);
    };
    // Worked out when the list asks for it, so the text follows the current search; the
    // searchQuery listener below repaints the list for that reason.
    config.emptyText = [c] {
        return c->searchQuery.get().isEmpty() ? QStringLiteral("No Employee Report Data")
                                              : QStringLiteral("No records matching your search");
    };
    config.onRefresh = [c] { platform::async::fireAndForget(c->refreshReport(), c); };
    config.onLoadMore = [c] { platform::async::fireAndForget(c->loadMore(), c); };
    // This must come before configure(), which moves `config` and its callbacks away.
    list_->setOnLoadMore(config.onLoadMore, &c->isLoading, &c->isLoadingMore);
    list_->configure(std::move(config));
    // This subscription is handed to the list, unlike those in watches_, which belong to the
    // screen.
    list_->keep(
        c->reportList.listenChanges([list = list_](const platform::state::RxListChange& change) {
            list->applyChange(change);
        }));
    // Both sources are watched because either one can make the strip appear or vanish: it shows
    // when there is a summary or at least one row.
    watches_.push_back(c->reportList.listen([this](const auto&) { refreshSummary(); }));
    watches_.push_back(c->reportSummary.listen([this](const auto&) { refreshSummary(); }));
    watches_.push_back(c->searchQuery.listen([this](const QString&) {
        if (list_)
            list_->update();
    }));
    // The controller may come from the registry with a report already loaded, in which case no
    // change would arrive to build the strip.
    refreshSummary();
}

EmployeeReportScreen::~EmployeeReportScreen() {
    // The listeners capture `this`, so they are dropped before the rest of the screen is torn
    // down.
    watches_.clear();
}

QList<std::pair<QString, QString>>
EmployeeReportScreen::summaryItems(const std::optional<EmployeeReportSummary>& summary) {
    // Without a summary the totals come from a default-constructed one, so the strip keeps its
    // eight entries when there are rows but no summary.
    const EmployeeReportSummary s = summary.value_or(EmployeeReportSummary{});
    using Card = EmployeeReportCard;
    return {
        {QStringLiteral("Total Employees"), Card::countText(s.totalEmployee)},
        {QStringLiteral("Present"), Card::countText(s.present)},
        {QStringLiteral("Absent"), Card::countText(s.absent)},
        {QStringLiteral("Total Jobs"), Card::countText(s.totalJob)},
        {QStringLiteral("Completed Jobs"), Card::countText(s.completedJob)},
        {QStringLiteral("Pending Jobs"), Card::countText(s.pendingJob)},
        {QStringLiteral("Total Collection"), Card::amountText(s.totalCollection)},
        {QStringLiteral("Total Commission"), Card::amountText(s.totalCommission)},
    };
}

// Has three outcomes: an existing strip takes new values, a strip no longer wanted is removed, or
// a new one is built. The header's summaryStrip() returns whatever this leaves in strip_.
void EmployeeReportScreen::refreshSummary() {
    const Controller* c = controller();
    const bool shown = c->reportSummary.get() || !c->reportList.isEmpty();
    // A strip that stays only takes the new values: every page and every total changes it,
    // and building its eight items again cost more than the page's own cards.
    if (strip_ && shown) {
        const auto values = summaryItems(c->reportSummary.get());
        // findChildren() walks the items in the order they were added to the row, so label i
        // belongs to value i.
        const QList<QLabel*> labels =
            strip_->findChildren<QLabel*>(QStringLiteral("employeeReportStatValue"));
        // If the counts differ, the code falls through, drops the strip and builds it anew.
        if (labels.size() == values.size()) {
            for (qsizetype i = 0; i < values.size(); ++i)
                labels.at(i)->setText(values.at(i).second);
            return;
        }
    }
    if (strip_) {
        // deleteLater() deletes the strip only once control is back in the event loop, so it is
        // hidden now; otherwise it would still show beside its replacement. Clearing strip_ makes
        // summaryStrip() report null at once.
        strip_->hide();
        strip_->deleteLater();
        strip_ = nullptr;
    }
    if (!shown)
        return;
    auto* scroll = new QScrollArea();
    scroll->setObjectName(QStringLiteral("employeeReportSummary"));
    scroll->setAccessibleName(QStringLiteral("Summary"));
    // Scrolled by the wheel or its bar; no stop of its own for the keyboard.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(false);
    // 102 in all: the 90 of an item and 12 more, which leaves room for the horizontal bar.
    scroll->setFixedHeight(statHeight + 12);
    auto* row = new QWidget();
    auto* items = new QHBoxLayout(row);
    items->setContentsMargins(0, 0, 0, 0);
    items->setSpacing(statGap);
    const auto values = summaryItems(c->reportSummary.get());
    for (qsizetype i = 0; i < values.size(); ++i)
        items->addWidget(statItem(values.at(i).first, values.at(i).second, kStatLooks[i]));
    // The scroll area does not resize its content, so the row must have its full width first: 8
    // items of 150 and 7 gaps of 8 make 1256 pixels. A narrower page scrolls.
    row->adjustSize();
    scroll->setWidget(row);
    strip_ = scroll;
    // The layout makes the host the strip's parent, which then owns it.
    stripHost_->layout()->addWidget(scroll);
}

// Besides building the tabs, this overwrites the chip selections in the controller. Chips picked
// in an earlier sheet but not applied are thus replaced by the filters actually in force.
QList<GenericFilterTab> EmployeeReportScreen::filterTabs() {
    Controller* c = controller();
    const std::shared_ptr<Controller>& shared = sharedController();
    QList<GenericFilterTab> tabs;
    // The employee tab is left out for an employee's login and while there are no employees to
    // choose from; the type tab is always added.
    if (!c->isEmployee.get() && !c->employeeDropdownList.isEmpty()) {
        QStringList names;
        std::optional<QString> chosen;
        for (const QVariantMap& choice : c->employeeDropdownList.get()) {
            const QString name = choice.value(QStringLiteral("name")).toString();
            names.append(name);
            // The first choice with the selected id wins. When none matches, `chosen` stays empty
            // and the chip falls back to the "all employees" label.
            if (!chosen &&
                choice.value(QStringLiteral("id")).toString() == c->selectedEmployeeId.get())
                chosen = name;
        }
        c->selectedEmployeeNames.assignAll(
            QList<QString>{chosen.value_or(Controller::kAllEmployees)});
        GenericFilterTab employees;
        employees.title = QStringLiteral("Employee");
        employees.options = names;
        employees.selectedOptions = alias(shared, &c->selectedEmployeeNames);
        employees.selectionType = FilterSelectionType::chip;
        // One chip at a time, because applyFilters() reads just the first entry of the selection.
        employees.isMultiSelect = false;
        tabs.append(employees);
    }
    c->selectedTypeLabels.assignAll(QList<QString>{Controller::labelOfType(c->selectedType.get())});
    GenericFilterTab types;
    types.title = QStringLiteral("Type Filter");
    types.options = Controller::typeLabels();
    types.selectedOptions = alias(shared, &c->selectedTypeLabels);
    types.selectionType = FilterSelectionType::chip;
    types.isMultiSelect = false;
    tabs.append(types);
    return tabs;
}

void EmployeeReportScreen::openFilterSheet() {
    Controller* c = controller();
    const std::shared_ptr<Controller>& shared = sharedController();
    GenericFilterSheet::Config sheet;
    sheet.title = QStringLiteral("Filter Employee Report");
    sheet.filterTabs = filterTabs();
    // The sheet's callbacks that go through the screen test this pointer, so they do nothing once
    // the screen has been deleted.
    const QPointer<EmployeeReportScreen> self(this);
    sheet.onFilterApply = [self] {
        if (self)
            self->applyFilters();
    };
    sheet.onFilterReset = [c] { c->clearFilters(); };
    sheet.showDateFilter = true;
    sheet.date.selectedPresetLabel = alias(shared, &c->selectedPresetLabel);
    sheet.date.filterStartDate = alias(shared, &c->filterStartDate);
    sheet.date.filterEndDate = alias(shared, &c->filterEndDate);
    sheet.date.onPresetSelected = [self](const QString& label) {
        if (self)
            self->applyPreset(label);
    };
    sheet.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        c->setCustomRange(start, end);
        platform::async::fireAndForget(c->fetchReport(true), c);
    };
    sheet.date.onClearDateFilter = [c] { c->clearDateFilter(); };
    platform::async::fireAndForget(GenericFilterSheet::show(this, std::move(sheet)), this);
}

// Turns chip labels back into filter values. For an employee's login the selected employee id is
// left as it is, since filterTabs() offers no employee tab there.
void EmployeeReportScreen::applyFilters() {
    Controller* c = controller();
    if (!c->isEmployee.get()) {
        const QString name = c->selectedEmployeeNames.isEmpty() ? Controller::kAllEmployees
                                                                : c->selectedEmployeeNames.at(0);
        // Stays empty when no choice carries the name, which also clears an employee filter set
        // earlier.
        QString id;
        // Two employees of one name: the first is taken.
        for (const QVariantMap& choice : c->employeeDropdownList.get()) {
            if (choice.value(QStringLiteral("name")).toString() == name) {
                id = choice.value(QStringLiteral("id")).toString();
                // With ids 4 and 9 under one name, stopping here keeps 4.
                break;
            }
        }
        c->selectedEmployeeId.set(id);
    }
    const QString label =
        c->selectedTypeLabels.isEmpty() ? Controller::kAllTypes : c->selectedTypeLabels.at(0);
    // An empty type selection has become the "all types" label above. Both filters are set before
    // the fetch, so one request carries them together.
    c->selectedType.set(Controller::typeOfLabel(label));
    platform::async::fireAndForget(c->fetchReport(true), c);
}

// A label that matches none of the presets leaves the stored range alone, yet the report is still
// fetched from page 1 with that range.
void EmployeeReportScreen::applyPreset(const QString& label) {
    Controller* c = controller();
    if (label == DatePresetHelper::kToday)
        c->setPresetToday();
    else if (label == DatePresetHelper::kYesterday)
        c->setPresetYesterday();
    else if (label == DatePresetHelper::kLast7Days)
        c->setPresetLast7Days();
    else if (label == DatePresetHelper::kLast30Days)
        c->setPresetLast30Days();
    else if (label == DatePresetHelper::kThisMonth)
        c->setPresetThisMonth();
    else if (label == DatePresetHelper::kLastMonth)
        c->setPresetLastMonth();
    platform::async::fireAndForget(c->fetchReport(true), c);
}

void EmployeeReportScreen::openDetail(const EmployeeReportData& row) {
    SheetStyle style;
    style.isScrollControlled = true;
    style.topCornerRadius = 16;
    // The builder captures its own copy of the row, so the sheet does not depend on the caller's
    // reference, which a reload of the list could leave behind.
    platform::async::fireAndForget(
        AppDialogHelper::showModalBottomSheet(
            this, [row] { return new EmployeeReportDetailSheet(row); }, style),
        this);
}

// Qt also sends show events when a minimised window is restored, so the report can reload then
// too.
void EmployeeReportScreen::showEvent(QShowEvent* event) {
    ControllerPage::showEvent(event);
    // Every time the report comes into view it loads page 1 again (joining a load of the same
    // filters that runs already).
    platform::async::fireAndForget(controller()->forceRefreshOnOpen(), controller());
}

} // namespace corvane
