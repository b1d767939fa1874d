/*
 * Builds a commission report page around a paged list and keeps it in step with a shared
 * controller. Search text, date choices, the employee dropdown and scrolling call into the
 * controller, and listeners on its reactive fields redraw the headings, dropdown and summary tile.
 * Row changes go straight to the list, which asks for cards by index. Each card joins the host's
 * reader functions with the line rules of CommissionReportRows. The constructor wires all this
 * before it fills the page once, and the first load waits for the event loop.
 */
#include "corvane/widget/screen/commission_report/generic/generic_commission_report_list.h"

#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/commission/commission_report_card_config.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/commission_report/generic/commission_report_rows.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace corvane {

namespace {

// Shown for the entry with the empty id, which stands for no employee filter.
const QString kAllEmployees = QStringLiteral("All Employees");
// Replaces a missing name both in the dropdown and in the name sent to selectEmployee, so the two
// agree.
const QString kUnknownEmployee = QStringLiteral("Unknown Employee");

QLabel* heading(const QString& name) {
    auto* label = new QLabel();
    label->setObjectName(name);
    // Headings can carry an employee's name, so the text is never read as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setStyleSheet(
        themed(QStringLiteral("font-size: 16px; font-weight: 700; color: @headingText;")));
    return label;
}

// With "Commission Reports" and "Asha" this gives "Commission Reports - Asha"; with an empty name
// the title stands alone, without the dash.
QString withName(const QString& title, const QString& name) {
    return name.isEmpty() ? title : title + QStringLiteral(" - ") + name;
}

} // namespace

// The controller must not be null, as it is used at once. It is read from inputs_, not from the
// parameter, which has been moved from by then; this relies on inputs_ being declared before
// controller_.
GenericCommissionReportList::GenericCommissionReportList(Inputs inputs, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , controller_(inputs_.controller) {
    setObjectName(QStringLiteral("genericCommissionReportList"));
    // Callbacks capture this raw pointer, while the shared one below is for parts that need to
    // hold the controller themselves.
    GenericCommissionReportController* c = controller_.get();
    const std::shared_ptr<GenericCommissionReportController> shared = controller_;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // One action serves both the app bar button and the list's own refresh, so the two cannot
    // drift apart.
    const auto refresh = [c] { platform::async::fireAndForget(c->refreshAllData(true), c); };
    if (!inputs_.hideScaffold) {
        AppBarOptions bar;
        bar.showBackButton = inputs_.showBackButton;
        QWidget* refreshButton =
            appBarRefreshButton(this, refresh, QStringLiteral("commissionRefresh"));
        bar.actions = {refreshButton};
        layout->addWidget(customAppBar(inputs_.title, bar, this));
    }

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("commissionReportList"));
    list_->setAccessibleName(inputs_.title);
    list_->setOpaquePage();
    // The list gets its own share of the controller because its config further down holds raw
    // pointers to the controller's fields.
    list_->keepAlive(shared);
    layout->addWidget(list_, 1);

    // The filters: search and dates, then the employee choice.
    GenericSearchFilterRow::Config search;
    // This form of shared_ptr points at one field but counts as an owner of the whole controller,
    // so the field stays valid as long as the filter row holds the pointer. The label and date
    // fields below are passed the same way.
    search.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(shared, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->updateSearch(text); };
    search.showDateFilter = true;
    search.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(shared, &c->selectedPresetLabel);
    search.date.filterStartDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterStartDate);
    search.date.filterEndDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterEndDate);
    search.date.onPresetSelected = [this](const QString& label) { applyPreset(label); };
    // applyDateFilter takes no dates, so the range has to be stored before it is started.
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
    employees_ = new CustomSearchDropdown(
        QStringLiteral("Select Employee"), {}, QVariant(), [this](const QVariant& value) {
            GenericCommissionReportController* report = controller_.get();
            // The "All Employees" entry carries an empty id, so choosing it ends up in the same
            // branch as an invalid value and clears the filter.
            const QString id = value.isValid() ? value.toString() : QString();
            if (id.isEmpty()) {
                platform::async::fireAndForget(report->clearEmployeeFilter(), report);
                return;
            }
            // The dropdown hands back only the id, so the name is looked up in the current
            // employee list. A listed employee without a name gives "Unknown Employee"; an id that
            // is not in the list leaves the name empty.
            QString name;
            for (const ReportEmployeeChoice& choice : report->employeeList()) {
                if (choice.id == id) {
                    name = choice.name.value_or(kUnknownEmployee);
                    break;
                }
            }
            platform::async::fireAndForget(report->selectEmployee(id, name), report);
        });
    employees_->setObjectName(QStringLiteral("commissionEmployeeDropdown"));
    employees_->setAccessibleName(QStringLiteral("Select Employee"));
    employees_->setPrefixIcon(QStringLiteral("people"));
    employees_->setOnClear([c] { platform::async::fireAndForget(c->clearEmployeeFilter(), c); });
    filterColumn->addWidget(employees_);
    list_->setTopBar(filters);

    // Above the rows, scrolling with them.
    auto* header = new QWidget();
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 12);
    column->setSpacing(10);
    nameLine_ = new QLabel();
    nameLine_->setObjectName(QStringLiteral("commissionSelectedEmployee"));
    nameLine_->setTextFormat(Qt::PlainText);
    nameLine_->setStyleSheet(
        themed(QStringLiteral("font-size: 14px; font-weight: 600; color: @accent;")));
    column->addWidget(nameLine_);
    performance_ = new QWidget();
    performance_->setObjectName(QStringLiteral("commissionPerformance"));
    auto* performanceColumn = new QVBoxLayout(performance_);
    performanceColumn->setContentsMargins(0, 0, 0, 0);
    performanceColumn->setSpacing(8);
    QLabel* performanceHeading = heading(QStringLiteral("commissionPerformanceHeading"));
    performanceHeading->setText(QStringLiteral("Employee Performance"));
    performanceColumn->addWidget(performanceHeading);
    // The host's block is built once, here; later changes of employee only show or hide
    // performance_. Without a function, or when it gives null, the heading stands alone.
    if (inputs_.buildEmployeeList)
        if (QWidget* block = inputs_.buildEmployeeList())
            performanceColumn->addWidget(block);
    column->addWidget(performance_);
    summaryHeading_ = heading(QStringLiteral("commissionSummaryHeading"));
    column->addWidget(summaryHeading_);
    summaryTile_ = new QWidget();
    summaryTile_->setObjectName(QStringLiteral("commissionSummaryTile"));
    summaryTile_->setAttribute(Qt::WA_StyledBackground, true);
    // The selector names this one object, so the border and radius do not spread to the labels
    // inside the tile.
    summaryTile_->setStyleSheet(themed(
        QStringLiteral("#commissionSummaryTile { background: @surface; border: 1px solid @line; "
                       "border-radius: 12px; }")));
    auto* tileRow = new QHBoxLayout(summaryTile_);
    tileRow->setContentsMargins(14, 12, 14, 12);
    // The three cells match the three figures summaryFigures returns, and the two label lists
    // share one index. The cells stay blank until refreshSummary runs at the end of the
    // constructor.
    for (int i = 0; i < 3; ++i) {
        auto* cell = new QVBoxLayout();
        cell->setSpacing(4);
        auto* label = new QLabel();
        label->setStyleSheet(themed(QStringLiteral("font-size: 12px; color: @mutedText;")));
        auto* value = new QLabel();
        value->setObjectName(QStringLiteral("commissionSummaryValue"));
        value->setStyleSheet(
            themed(QStringLiteral("font-size: 17px; font-weight: 700; color: @strongText;")));
        cell->addWidget(label, 0, Qt::AlignHCenter);
        cell->addWidget(value, 0, Qt::AlignHCenter);
        tileRow->addLayout(cell, 1);
        summaryLabels_.append(label);
        summaryValues_.append(value);
    }
    column->addWidget(summaryTile_);
    reportsHeading_ = heading(QStringLiteral("commissionReportsHeading"));
    column->addWidget(reportsHeading_);
    list_->setHeader(header);

    PagedListView::Config config;
    config.isLoading = &c->isLoading;
    config.isLoadingMore = &c->isLoadingMore;
    config.hasFetched = &c->hasLoadedOnce;
    config.count = PagedListView::countOf(&c->reportList);
    // A row with id 57 is known as "57"; a row without an id at index 4 becomes "#4", a name tied
    // to its position.
    config.idAt = [c](int index) {
        const auto& row = c->reportList.at(index);
        return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
    };
    // The state passed in is ignored, because buildCard asks the list for it by the host's id.
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildCard(parent, index);
    };
    config.emptyText = [this] { return inputs_.emptyMessage; };
    config.onRefresh = refresh;
    config.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreData(), c); };
    // This must come before configure, since config is moved from there and its callback would no
    // longer be usable.
    list_->setOnLoadMore(config.onLoadMore, &c->isLoading, &c->isLoadingMore);
    list_->configure(std::move(config));
    // The list keeps this subscription itself, while those in watches_ belong to this widget.
    list_->keep(
        c->reportList.listenChanges([list = list_](const platform::state::RxListChange& change) {
            list->applyChange(change);
        }));

    // Both the totals and the employee choices are read again whenever a new answer arrives.
    watches_.push_back(c->reportData.listen([this](const auto&) {
        refreshSummary();
        refreshEmployeeChoices();
    }));
    // The summary also depends on the rows, because their number is shown when the answer gives no
    // total.
    watches_.push_back(c->reportList.listen([this](const auto&) { refreshSummary(); }));
    // Id and name are separate fields and may change one after the other. Each change reads both
    // again, so the last one leaves the page consistent.
    watches_.push_back(
        c->selectedEmployeeId.listen([this](const QString&) { refreshSelection(); }));
    watches_.push_back(
        c->selectedEmployeeName.listen([this](const QString&) { refreshSelection(); }));
    // The listeners cover later changes; these calls show what the controller holds already, for
    // instance when it comes with rows or a chosen employee.
    refreshEmployeeChoices();
    refreshSelection();
    refreshSummary();

    // After the first frame: the first load when nothing is shown, and the spinner until the
    // first page has arrived (also when that load is silent).
    QTimer::singleShot(0, this, [c] {
        // A controller that already has rows is not loaded again. The timer is bound to this
        // widget, so nothing here runs if the widget is destroyed first.
        if (c->reportList.isEmpty())
            platform::async::fireAndForget(c->initializeData(), c);
        // Runs in both cases, whether or not a load was started just above.
        c->hasLoadedOnce.set(false);
    });
}

// The controller may outlive this widget, so the listeners are dropped while the labels and
// dropdown they write to still exist.
GenericCommissionReportList::~GenericCommissionReportList() {
    watches_.clear();
}

void GenericCommissionReportList::applyPreset(const QString& label) {
    GenericCommissionReportController* c = controller_.get();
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
    // Reached only after one of the six presets was set; an unknown label has returned above and
    // starts no load.
    platform::async::fireAndForget(c->applyDateFilter(), c);
}

// Builds the whole dropdown anew, with "All Employees" first under the empty id that the selection
// callback reads as clearing the filter.
void GenericCommissionReportList::refreshEmployeeChoices() {
    QList<DropdownItem> items;
    items.append(
        {QString(), kAllEmployees, [] { return new CustomEmployeeAvatar(kAllEmployees, 24, 9); }});
    for (const ReportEmployeeChoice& choice : controller_->employeeList()) {
        // An entry with an empty id could not be told apart from "All Employees".
        if (choice.id.isEmpty())
            continue;
        const QString name = choice.name.value_or(kUnknownEmployee);
        // The name is captured by value because the avatar may be made after this loop has ended.
        items.append({choice.id, name, [name] { return new CustomEmployeeAvatar(name, 24, 9); }});
    }
    employees_->setItems(std::move(items));
    // The selection is set again after the items are replaced. With nobody chosen the id is empty
    // and equals that of the first entry.
    employees_->setValue(QVariant(controller_->selectedEmployeeId.get()));
}

// The name line follows the name, but the performance block follows the id. An employee chosen
// without a name therefore hides both, and the headings show their plain titles.
void GenericCommissionReportList::refreshSelection() {
    const QString id = controller_->selectedEmployeeId.get();
    const QString name = controller_->selectedEmployeeName.get();
    employees_->setValue(QVariant(id));
    nameLine_->setText(name);
    nameLine_->setVisible(!name.isEmpty());
    performance_->setVisible(id.isEmpty());
    summaryHeading_->setText(withName(QStringLiteral("Commission Summary"), name));
    reportsHeading_->setText(withName(QStringLiteral("Commission Reports"), name));
}

QList<std::pair<QString, QString>> GenericCommissionReportList::summaryFigures() const {
    const auto& answer = controller_->reportData.get();
    // An empty std::function throws when called, so each reader is tested first. Without
    // isSalesman the ordinary figures are used.
    const bool salesman = inputs_.isSalesman && inputs_.isSalesman();
    const std::optional<qint64> count =
        inputs_.getTotalJobsheet ? inputs_.getTotalJobsheet(answer) : std::nullopt;
    const auto figure = [&answer](const Figure& get) {
        return CommissionReportRows::rupees(get ? get(answer) : std::nullopt);
    };
    // If the answer gives 42 while 20 rows are loaded, "42" is shown; if it gives none, "20". A
    // total of 0 counts as given and shows "0".
    const QString shownCount =
        count ? QString::number(*count) : QString::number(controller_->reportList.size());
    // A salesman's totals are his commissions: the categories' and, with the referrals added,
    // the whole; both to the paisa.
    if (salesman) {
        const auto paise = [&answer](const Figure& get) {
            return CommissionReportRows::rupeesToThePaisa(get ? get(answer) : std::nullopt);
        };
        return {
            {QStringLiteral("Sales"), shownCount},
            {QStringLiteral("Commission"), paise(inputs_.getTotalAmount)},
            {QStringLiteral("With Referral"), paise(inputs_.getTotalCommission)},
        };
    }
    // The same two readers serve both layouts under other labels: getTotalAmount is "Commission"
    // for a salesman but "Billing" here, and getTotalCommission is "With Referral" there but
    // "Commission" here.
    return {
        {QStringLiteral("Vehicle"), shownCount},
        {QStringLiteral("Billing"), figure(inputs_.getTotalAmount)},
        {QStringLiteral("Commission"), figure(inputs_.getTotalCommission)},
    };
}

QStringList GenericCommissionReportList::headings() const {
    return {summaryHeading_->text(), reportsHeading_->text()};
}

bool GenericCommissionReportList::showsPerformance() const {
    // isHidden tells whether the block itself was hidden; isVisible would also be false while the
    // window is not yet on screen.
    return !performance_->isHidden();
}

// isSalesman is a plain function without a listener, so a change of its answer shows only when
// this is called.
void GenericCommissionReportList::refreshSummary() {
    const auto figures = summaryFigures();
    for (qsizetype i = 0; i < figures.size() && i < summaryLabels_.size(); ++i) {
        summaryLabels_.at(i)->setText(figures.at(i).first);
        summaryValues_.at(i)->setText(figures.at(i).second);
        // The value label takes its caption as accessible name, so the bare figure can be told
        // apart by assistive tools.
        summaryValues_.at(i)->setAccessibleName(figures.at(i).first);
    }
}

void GenericCommissionReportList::setBillAmountLabel(std::optional<QString> label) {
    // An unchanged label returns early and spares the rebuild of the rows.
    if (label == inputs_.billAmountLabel)
        return;
    inputs_.billAmountLabel = std::move(label);
    // Cards receive the label when they are built, so existing ones have to be made again.
    list_->resetRows();
}

QWidget* GenericCommissionReportList::buildCard(QWidget* parent, int index) {
    GenericCommissionReportController* c = controller_.get();
    // The rows may have changed since the index was handed out, so an index outside the list gives
    // null instead of a card.
    if (index < 0 || index >= c->reportList.size())
        return nullptr;
    // The card shares its own copy of the row, which stays as it is when the controller's list
    // changes.
    const auto row = std::make_shared<const Row>(c->reportList.at(index));
    const CommissionReportRows::Flows flows =
        CommissionReportRows::flowsOf(inputs_.coreBusiness ? inputs_.coreBusiness() : std::nullopt);
    // The list's line rules over the screen's readers.
    CommissionReportRows::CardLines lines = CommissionReportRows::cardLines(*row, flows);
    // The host's number replaces the rule's only for rows that name no product or service, in a
    // business that is neither product nor service-only. A placeholder such as "No Vehicle" is
    // blanked if the row has no vehicle or its vehicleId is missing or below 1: with id 0 it
    // becomes empty, with id 12 and a vehicle present it stays.
    if (inputs_.getVehicleNumber && !CommissionReportRows::productName(*row) &&
        !CommissionReportRows::serviceName(*row) && !flows.product && !flows.serviceOnly) {
        QString number = inputs_.getVehicleNumber(*row).value_or(QString());
        const bool vehicle = CommissionReportRows::hasVehicle(*row, flows);
        if ((number == QLatin1String("No Vehicle") ||
             number == QLatin1String("No Vehicle Number")) &&
            (!vehicle || row->vehicleId.value_or(0) < 1))
            number.clear();
        lines.vehicleNumber = number;
    }
    // Product rows keep the lines from cardLines. For others each reader the host supplied wins,
    // even when it returns nothing.
    const bool productLines = flows.product || CommissionReportRows::productMaker(*row);
    if (!productLines) {
        if (inputs_.getVehicleName)
            lines.vehicleName = inputs_.getVehicleName(*row);
        if (inputs_.getVehicleModel)
            lines.vehicleModel = inputs_.getVehicleModel(*row);
        if (inputs_.getCompanyBrand)
            lines.companyBrand = inputs_.getCompanyBrand(*row);
    }
    // Fixed for the card's life: the line rules were read when it was built.
    static platform::state::Rx<bool> hidden{true};
    static platform::state::Rx<bool> shown{false};
    // The card config takes pointers, so these two values are static and outlive every card. All
    // cards share them, so they must never be set; the one chosen here governs both the vehicle
    // and the meter part.
    platform::state::Rx<bool>* hide = lines.hideVehicle ? &hidden : &shown;
    // Wraps a finished value as a reader that ignores its row, since the config expects functions.
    const auto fixed = [](std::optional<QString> value) {
        return [value](const Row&) { return value; };
    };
    // Designated initialisers have to follow the order in which the struct declares its fields.
    CommissionReportCardConfig<Row> card{
        .item = row,
        .getId = inputs_.getId,
        .getVehicleNumber = fixed(lines.vehicleNumber),
        .getVehicleName = fixed(lines.vehicleName),
        .getVehicleModel = fixed(lines.vehicleModel),
        .getCompanyBrand = fixed(lines.companyBrand),
        .getStatus = inputs_.getStatus,
        .getOwnerName = inputs_.getOwnerName,
        .getOwnerMobileNumber = inputs_.getOwnerMobileNumber,
        .getBillAmount = inputs_.getBillAmount,
        .getAssignedEmployeeName = inputs_.getAssignedEmployeeName,
        .getBillingDate = inputs_.getBillingDate,
        .onCall = inputs_.onCall,
        .onWhatsApp = inputs_.onWhatsApp,
        .onEmail = inputs_.onEmail,
        .onPdfView = inputs_.onPdfView,
        .onPdfShare = inputs_.onPdfShare,
        .onHistory = inputs_.onHistory,
        .hideVehicleInfo = hide,
        .hideMeterInfo = hide,
        .billAmountLabel = inputs_.billAmountLabel,
        .buildCustomSection = inputs_.buildCommissionDetails,
    };
    // Card state is looked up by the host's id text rather than by index, so it does not depend on
    // the row's position.
    const QString id = inputs_.getId ? inputs_.getId(*row) : QString();
    return makeCommissionReportCard(card, parent, list_->stateFor(id));
}

} // namespace corvane
