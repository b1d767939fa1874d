/*
 * Shows the salesmen report as one paged list whose rows are people, a summary and report cards.
 * The controller from the registry holds the data and filters: user actions call it, and listeners
 * on its values rebuild the people, the selection and the rows. Row numbers are translated by
 * rowKind, and the row count, ids and widgets must agree with that translation. The visibility of
 * the performance heading is also state, since it decides whether people rows exist. Static
 * functions reach the current screen through a guarded pointer.
 */
#include "corvane/screens/salesmen/report/sales_report_screen.h"

#include "corvane/screens/salesmen/report/sales_report_figures.h"
#include "corvane/screens/salesmen/report/sales_report_person_row.h"
#include "corvane/screens/salesmen/widgets/sales_status_row.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/jobsheet/all_custom_card_config.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QLabel>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

using Controller = SalesmenCommissionReportController;

const QString kTitle = QStringLiteral("Salesmen Report");
const QString kEmptyReport = QStringLiteral("No commission report data available");
const QString kNoPeople = QStringLiteral("No employee data available");
const QString kAllEmployees = QStringLiteral("All Employees");

QLabel* heading(const QString& objectName, const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(objectName);
    label->setTextFormat(Qt::PlainText);
    // The colour token is resolved by themed() at the time the label is built.
    label->setStyleSheet(
        themed(QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    return label;
}

// The avatar is given as a function, so a widget is made when one is asked for; the name is
// captured by copy.
DropdownItem personChoice(const QString& id, const QString& name) {
    return {id, name, [name] { return new CustomEmployeeAvatar(name, 24, 9); }};
}

QLabel* greyNote(const QString& text) {
    auto* label = new QLabel(text);
    label->setObjectName(QStringLiteral("salesReportNote"));
    label->setTextFormat(Qt::PlainText);
    // Plain text is set above so that characters such as "<" are shown as they are.
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(themed(QStringLiteral("font-size: 13px; color: @secondaryText;")));
    return label;
}

} // namespace

// A function-local static, created at first use. The QPointer becomes null by itself when the
// screen is destroyed, so callers test it and do not need to track the screen's life.
QPointer<SalesReportScreen>& SalesReportScreen::current() {
    static QPointer<SalesReportScreen> screen;
    return screen;
}

SalesReportScreen* SalesReportScreen::live() {
    return current().data();
}

QCoro::Task<> SalesReportScreen::refresh() {
    const QPointer<SalesReportScreen> screen = current();
    if (!screen)
        co_return;
    // This copy keeps the controller alive in the coroutine's frame, so the load can finish even
    // if the screen is closed while it is awaited.
    const std::shared_ptr<Controller> c = screen->controller_;
    QCoro::Task<> loading = c->refreshAllData(true);
    co_await std::move(loading);
}

void SalesReportScreen::scrollToTop() {
    SalesReportScreen* screen = current();
    if (screen == nullptr)
        return;
    QScrollBar* bar = screen->list_->verticalScrollBar();
    if (bar == nullptr)
        return;
    // No start value is set, so the movement begins at the bar's present position. The bar owns
    // the animation, which also deletes itself when it stops.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(kScrollToTopMs);
    animation->setEasingCurve(QEasingCurve::InOutCubic);
    animation->setEndValue(0);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

QWidget* SalesReportScreen::buildCallStatusWidget(const Report& report) {
    const QList<QPair<QString, qint64>> totals = sales_report::callStatusTotals(report);
    // Null tells the card that there is no such section, so no bare heading is shown.
    if (totals.isEmpty())
        return nullptr;
    auto* block = new QWidget();
    block->setObjectName(QStringLiteral("salesCallStatusBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(6);
    column->addWidget(
        heading(QStringLiteral("salesCallStatusTitle"), QStringLiteral("Call Status")));
    // The position in the totals picks the icon and colour of the row, so a status keeps its look
    // as long as the order stays the same.
    for (int i = 0; i < totals.size(); ++i)
        column->addWidget(
            new SalesStatusRow(i, totals.at(i).first, QString::number(totals.at(i).second)));
    return block;
}

SalesReportScreen::SalesReportScreen(QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("salesReportScreen"));
    controller_ = platform::state::Registry::instance().put<Controller>(
        [] { return std::make_shared<Controller>(); });
    // A newer screen replaces an older one here; the destructor takes that into account.
    current() = this;
    Controller* c = controller_.get();
    // Callbacks use the plain pointer c, while this shared pointer goes to the parts that must
    // keep the controller alive.
    const std::shared_ptr<Controller> shared = controller_;

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Used by both the app bar button and the list's own refresh, so the two load in the same way.
    const auto reload = [c] { platform::async::fireAndForget(c->refreshAllData(true), c); };
    AppBarOptions bar;
    bar.showBackButton = false;
    QWidget* refreshButton =
        appBarRefreshButton(this, reload, QStringLiteral("salesReportRefresh"));
    bar.actions = {refreshButton};
    layout->addWidget(customAppBar(kTitle, bar, this));

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("salesReportList"));
    list_->setAccessibleName(kTitle);
    list_->setOpaquePage();
    // The list is given addresses of controller fields below, so it must hold the controller for
    // as long as it may read them.
    list_->keepAlive(shared);
    layout->addWidget(list_, 1);

    // Search and dates, then the person choice ("All Employees", and the person chosen from
    // the performance list while there is one).
    GenericSearchFilterRow::Config search;
    // An aliasing shared pointer: it points at a field but shares ownership of the whole
    // controller. The field is not deleted separately and cannot vanish while the filter row uses
    // it. The date bindings below do the same.
    search.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(shared, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->updateSearch(text); };
    search.showDateFilter = true;
    search.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(shared, &c->selectedPresetLabel);
    search.date.filterStartDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterStartDate);
    search.date.filterEndDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterEndDate);
    // The preset is set first and then applied by one call at the end. An unknown label returns
    // before that call and so starts no load.
    search.date.onPresetSelected = [c](const QString& label) {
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
        else
            return;
        platform::async::fireAndForget(c->applyDateFilter(), c);
    };
    // As with the presets, the range is stored before the filter is applied, because
    // applyDateFilter receives no dates itself.
    search.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        c->setCustomRange(start, end);
        platform::async::fireAndForget(c->applyDateFilter(), c);
    };
    search.date.onClearDateFilter = [c] {
        platform::async::fireAndForget(c->clearDateFilter(), c);
    };
    auto* filters = new QWidget();
    auto* filterColumn = new QVBoxLayout(filters);
    filterColumn->setContentsMargins(0, 0, 0, 0);
    filterColumn->setSpacing(8);
    filterColumn->addWidget(new GenericSearchFilterRow(std::move(search)));
    // The empty id stands for everyone. The handler reacts to that choice alone; picking the named
    // person again changes nothing.
    employees_ = new CustomSearchDropdown(
        QStringLiteral("Select Employee"), {personChoice(QString(), kAllEmployees)}, QVariant(),
        [c](const QVariant& value) {
            if (!value.isValid() || value.toString().isEmpty())
                platform::async::fireAndForget(c->clearEmployeeFilter(), c);
        });
    employees_->setObjectName(QStringLiteral("salesReportEmployeeDropdown"));
    employees_->setAccessibleName(QStringLiteral("Select Employee"));
    employees_->setPrefixIcon(QStringLiteral("people"));
    employees_->setOnClear([c] { platform::async::fireAndForget(c->clearEmployeeFilter(), c); });
    filterColumn->addWidget(employees_);
    list_->setTopBar(filters);

    // Above the rows, scrolling with them: the chosen person and the heading of the people, who
    // are the list's first rows (before the summary and the report's row).
    auto* header = new QWidget();
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 12);
    column->setSpacing(10);
    nameLine_ = new QLabel();
    nameLine_->setObjectName(QStringLiteral("salesReportSelectedEmployee"));
    nameLine_->setTextFormat(Qt::PlainText);
    nameLine_->setStyleSheet(
        themed(QStringLiteral("font-size: 14px; font-weight: 600; color: @accent;")));
    column->addWidget(nameLine_);
    // More than a heading: its hidden flag is what showsPerformance reads to decide whether the
    // list has people rows.
    performance_ = heading(QStringLiteral("salesReportPerformanceHeading"),
                           QStringLiteral("Employee Performance"));
    column->addWidget(performance_);
    list_->setHeader(header);

    // The list asks for its rows through these functions, which read the current data when called.
    // After a data change resetRows is therefore enough, and the configuration stays as it is.
    PagedListView::Config config;
    config.isLoading = &c->isLoading;
    config.isLoadingMore = &c->isLoadingMore;
    config.hasFetched = &c->hasLoadedOnce;
    config.count = [this] { return rowCount(); };
    config.idAt = [this](int row) { return rowId(row); };
    // The card state passed in is not used; buildCard asks the list for it under the card's own
    // key.
    config.factory = [this](QWidget* parent, int row, std::shared_ptr<RecordCardState>) {
        return buildRow(parent, row);
    };
    config.emptyText = [] { return kEmptyReport; };
    config.onRefresh = reload;
    config.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreData(), c); };
    // Reads the callback from config and so must come before config is moved away on the next
    // line.
    list_->setOnLoadMore(config.onLoadMore, &c->isLoading, &c->isLoadingMore);
    list_->configure(std::move(config));

    // The people are rebuilt first, because the row count and ids that the list asks for
    // afterwards are taken from people_.
    watches_.push_back(c->reportData.listen([this](const auto&) {
        reloadPeople();
        resetRows();
    }));
    watches_.push_back(c->reportList.listen([this](const auto&) { resetRows(); }));
    // The selection goes first: it shows or hides the performance heading, and the number of rows
    // depends on that.
    watches_.push_back(c->selectedEmployeeId.listen([this](const QString&) {
        refreshSelection();
        resetRows();
    }));
    watches_.push_back(
        c->selectedEmployeeName.listen([this](const QString&) { refreshSelection(); }));
    // The listeners cover later changes; these calls bring in what the controller already holds,
    // in the same order of people, selection and rows.
    reloadPeople();
    refreshSelection();
    resetRows();

    // After the first frame: the first load when nothing is shown, and the spinner until it
    // has ended (also when that load is silent).
    QTimer::singleShot(0, this, [c] {
        c->hasLoadedOnce.set(false);
        // A controller that already has rows shows them without the initial load.
        if (c->reportList.isEmpty())
            platform::async::fireAndForget(c->initializeData(), c);
    });
}

SalesReportScreen::~SalesReportScreen() {
    // The listeners capture this, so they are dropped before the rest of the screen is torn down.
    watches_.clear();
    // Another screen may have taken the place in the meantime; its entry must then stay.
    if (current() == this)
        current() = nullptr;
}

QList<QPair<QString, QString>> SalesReportScreen::summaryFigures() const {
    const std::optional<Report>& report = controller_->reportData.get();
    const std::optional<qint64> count = sales_report::totalJobsheet(report);
    return {
        {QStringLiteral("Sales"),
         QString::number(count ? *count : qint64(controller_->reportList.size()))},
        {QStringLiteral("Commission"),
         sales_report::rupeesToThePaisa(sales_report::totalAmount(report))},
        {QStringLiteral("With Referral"),
         sales_report::rupeesToThePaisa(sales_report::totalCommission(report))},
    };
}

bool SalesReportScreen::showsPerformance() const {
    // isHidden reports the flag set on the label itself. isVisible would also be false while the
    // screen is not yet shown, and the people rows would be missing from the first layout.
    return !performance_->isHidden();
}

void SalesReportScreen::refreshSelection() {
    const QString id = controller_->selectedEmployeeId.get();
    const QString name = controller_->selectedEmployeeName.get();
    // The person picked from the list is the choice's second item, so that it names him.
    QList<DropdownItem> choices{personChoice(QString(), kAllEmployees)};
    if (!id.isEmpty())
        choices.append(personChoice(id, name));
    // The items are set before the value, so that the chosen id has an item to match.
    employees_->setItems(std::move(choices));
    // An empty id matches the "All Employees" item.
    employees_->setValue(QVariant(id));
    nameLine_->setText(name);
    nameLine_->setVisible(!name.isEmpty());
    // With a person chosen the heading is hidden, which makes peopleRowCount return 0 and takes
    // the people out of the list.
    performance_->setVisible(id.isEmpty());
}

void SalesReportScreen::reloadPeople() {
    const std::optional<Report>& report = controller_->reportData.get();
    // A report that is absent or has a status other than 1 empties the list, so people from an
    // earlier answer do not remain.
    people_ = report && report->status == 1 ? controller_->extractEmployeesFromEntity()
                                            : QList<SalesReportPerson>{};
}

QString SalesReportScreen::peopleNote() const {
    return people_.isEmpty() ? kNoPeople : QString();
}

void SalesReportScreen::resetRows() {
    list_->resetRows();
    list_->update();
}

// An empty team still takes one row, which carries the note; a hidden performance part takes none.
int SalesReportScreen::peopleRowCount() const {
    if (!showsPerformance())
        return 0;
    return people_.isEmpty() ? 1 : int(people_.size());
}

// Without a report row there is nothing to show: the list's empty page says so.
int SalesReportScreen::rowCount() const {
    // The rows are the people, one summary and the reports: 3 people and 2 reports make 3 + 1 + 2
    // = 6.
    const int reports = int(controller_->reportList.size());
    return reports == 0 ? 0 : peopleRowCount() + 1 + reports;
}

// With 3 people, rows 0 to 2 are people, row 3 is the summary and the rows from 4 on are reports.
// There is no upper limit here, so callers check the range.
SalesReportScreen::RowKind SalesReportScreen::rowKind(int row) const {
    const int people = peopleRowCount();
    if (row < people)
        return people_.isEmpty() ? RowKind::PeopleNote : RowKind::Person;
    return row == people ? RowKind::Summary : RowKind::Report;
}

QString SalesReportScreen::rowId(int row) const {
    switch (rowKind(row)) {
    case RowKind::Person:
        // The prefix keeps a person's id apart from the fixed ids and from the "#" ids of the
        // reports.
        return QStringLiteral("person:") + people_.at(row).id;
    case RowKind::PeopleNote:
        return QStringLiteral("people");
    case RowKind::Summary:
        return QStringLiteral("summary");
    case RowKind::Report:
        break;
    }
    // The number is the index in reportList: with 3 people, row 5 gives 5 - 3 - 1 = 1, so "#1".
    // buildCard uses the same key for the card's state.
    return QStringLiteral("#%1").arg(row - peopleRowCount() - 1);
}

QWidget* SalesReportScreen::buildRow(QWidget* parent, int row) {
    // Tested before rowKind, which would take any row past the summary for a report.
    if (row < 0 || row >= rowCount())
        return nullptr;
    switch (rowKind(row)) {
    case RowKind::Person: {
        // A copy, because the click handler keeps it while reloadPeople may replace people_.
        const SalesReportPerson person = people_.at(row);
        auto* shown = new SalesReportPersonRow(row, person.name, person.role, parent);
        Controller* c = controller_.get();
        // The handler calls the controller, whose change of selection comes back through the
        // listeners and redraws the rows.
        connect(shown, &QAbstractButton::clicked, this, [c, person] {
            platform::async::fireAndForget(c->selectEmployee(person.id, person.name), c);
        });
        return shown;
    }
    case RowKind::PeopleNote: {
        QLabel* note = greyNote(kNoPeople);
        // greyNote makes the label without a parent, so the row's parent is set here.
        note->setParent(parent);
        note->setContentsMargins(0, 4, 0, 10);
        return note;
    }
    case RowKind::Summary:
        return buildSummary(parent);
    case RowKind::Report:
        break;
    }
    // Skips the people and the one summary row to get the index of the report.
    return buildCard(parent, row - peopleRowCount() - 1);
}

// "Commission Summary" with its tile of the three figures, then the heading of the report's rows.
QWidget* SalesReportScreen::buildSummary(QWidget* parent) const {
    // The tile is filled once, when the row is built. New figures appear because a change of the
    // report data resets the rows and so builds this block again.
    auto* block = new QWidget(parent);
    block->setObjectName(QStringLiteral("salesReportSummary"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 6, 0, 10);
    column->setSpacing(10);
    column->addWidget(
        heading(QStringLiteral("salesReportSummaryHeading"), QStringLiteral("Commission Summary")));
    auto* tile = new QWidget();
    tile->setObjectName(QStringLiteral("salesReportSummaryTile"));
    // A plain QWidget needs this attribute to paint the background and border of its style sheet.
    tile->setAttribute(Qt::WA_StyledBackground, true);
    tile->setStyleSheet(themed(
        QStringLiteral("#salesReportSummaryTile { background: @surface; border: 1px solid @line; "
                       "border-radius: 12px; }")));
    auto* tileRow = new QHBoxLayout(tile);
    tileRow->setContentsMargins(14, 12, 14, 12);
    for (const auto& [caption, figure] : summaryFigures()) {
        auto* cell = new QVBoxLayout();
        cell->setSpacing(4);
        auto* label = new QLabel(caption);
        label->setStyleSheet(themed(QStringLiteral("font-size: 12px; color: @mutedText;")));
        auto* value = new QLabel(figure);
        value->setObjectName(QStringLiteral("salesReportSummaryValue"));
        // The figure takes its caption as accessible name, so that a screen reader tells what the
        // number belongs to.
        value->setAccessibleName(caption);
        value->setStyleSheet(
            themed(QStringLiteral("font-size: 17px; font-weight: 700; color: @strongText;")));
        cell->addWidget(label, 0, Qt::AlignHCenter);
        cell->addWidget(value, 0, Qt::AlignHCenter);
        // Equal stretch gives the figures the same width, whatever the length of their texts.
        tileRow->addLayout(cell, 1);
    }
    column->addWidget(tile);
    column->addWidget(
        heading(QStringLiteral("salesReportRowsHeading"), QStringLiteral("Commission Reports")));
    return block;
}

QWidget* SalesReportScreen::buildCard(QWidget* parent, int index) {
    Controller* c = controller_.get();
    // The list can shrink between the request and the build, so the index is tested against its
    // present size.
    if (index < 0 || index >= c->reportList.size())
        return nullptr;
    // No vehicle on this report's row: its lines stay hidden for the card's life.
    static platform::state::Rx<bool> hidden{true};
    AllCustomCardConfig<Report> card;
    // The card gets its own copy of the report and does not point into reportList, whose contents
    // change with a load.
    card.item = std::make_shared<const Report>(c->reportList.at(index));
    card.getId = [](const Report& row) {
        return row.status ? QString::number(*row.status) : QStringLiteral("0");
    };
    // A report without a status compares unequal to 1 and so reads "Failed".
    card.getStatus = [](const Report& row) {
        return row.status == 1 ? QStringLiteral("Success") : QStringLiteral("Failed");
    };
    // Both settings take the address of the static flag above, which outlives the cards that hold
    // it.
    card.hideVehicleInfo = &hidden;
    card.hideMeterInfo = &hidden;
    // The row is the report of the person shown, not a vehicle's: his name heads it.
    const QString picked = c->selectedEmployeeName.get();
    const QString person = picked.isEmpty() ? QStringLiteral("All Employees") : picked;
    card.getVehicleNumber = [person](const Report&) { return std::optional<QString>(person); };
    card.buildCustomSection = [](const Report& row) { return buildCallStatusWidget(row); };
    // The key equals the one from rowId, so a card built again for the same index finds its
    // earlier state.
    return makeAllCustomCard(card, parent, list_->stateFor(QStringLiteral("#%1").arg(index)));
}

} // namespace corvane
