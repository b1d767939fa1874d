/*
 * Shows the work report under an app bar as two stacked tabs: the job cards, and a payment tab
 * made on first need by a builder from the inputs. The controller holds filters, answer and rows;
 * the widgets call it to change a filter or load a page, and listeners on its fields bring the
 * outcome back to the tiles, the dropdown and the list. The job tab has to be built before those
 * listeners are added, because they use its widgets. Loads are started here and not waited for.
 */
#include "corvane/widget/screen/report/generic/generic_report.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_employee_avatar.h"
#include "corvane/widget/custom_search_dropdown.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/generic/work_report_rows.h"
#include "platform/async/fire_and_forget.h"
#include "platform/ui/material_icon.h"

#include <QHBoxLayout>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

const QString kAllEmployees = QStringLiteral("All Employees");
const QString kUnknownEmployee = QStringLiteral("Unknown Employee");

// Rethrows the error to find its type; one not derived from std::exception has no text to show.
// The pointer must not be null, which holds when it is taken inside a catch block.
QString errorText(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    } catch (...) {
        return QStringLiteral("unknown error");
    }
}

// Runs a date action; an error is written to the debug output after `prefix`, and the filters
// stay as the action left them.
void guarded(const QString& prefix, const std::function<void()>& action) {
    // Covers only what the action throws while it runs. A load it starts goes on after this
    // returns, so a later error of that load does not arrive here.
    try {
        action();
    } catch (...) {
        AppLogger::d(prefix + errorText(std::current_exception()));
    }
}

// A totals tile.
StatCard* statCard(const QString& title, std::function<QString()> value, bool fillWidth) {
    // The value is passed as a function, not as a text, so that refresh() on the tile can read the
    // current answer again.
    StatCard::Params params;
    params.title = title;
    params.getValue = std::move(value);
    params.fillWidth = fillWidth;
    return new StatCard(std::move(params));
}

} // namespace

// The parameter is already moved from when controller_ is set, so the controller is read from
// inputs_. This needs inputs_ to be declared before controller_ in the class.
GenericReport::GenericReport(Inputs inputs, QWidget* parent)
    : QWidget(parent)
    , inputs_(std::move(inputs))
    , controller_(inputs_.controller) {
    setObjectName(QStringLiteral("genericReport"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    QToolButton* refreshButton = appBarRefreshButton(
        this, [this] { refresh(); }, QStringLiteral("reportRefreshButton"));
    AppBarOptions bar;
    bar.actions = {refreshButton};
    layout->addWidget(customAppBar(inputs_.title, bar, this));

    stack_ = new QStackedWidget(this);
    layout->addWidget(stack_, 1);
    jobTab_ = buildJobTab();
    stack_->addWidget(jobTab_);

    WorkReportBase* c = controller_.get();
    watches_.push_back(c->selectedTab.listen([this](int) { chooseTab(); }));
    // The role decides more than the dropdown: tab 1 means job cards for other users but payments
    // for an employee, so the page is chosen again.
    watches_.push_back(c->isEmployee.listen([this](bool employee) {
        employees_->setVisible(!employee);
        chooseTab();
    }));
    // The load stores the answer before it changes the rows, so totals must come from the answer
    // alone and not from the list. The choices are read again here because nothing listens to
    // employeeList() itself.
    watches_.push_back(c->reportData.listen([this](const auto&) {
        refreshTotals();
        refreshEmployeeChoices();
    }));
    // Keeps the dropdown in step when the filter changes elsewhere, as when a load stores an
    // employee user's own id.
    watches_.push_back(c->selectedEmployeeId.listen([this](const QString& id) {
        employees_->setValue(id.isEmpty() ? QVariant() : QVariant(id));
    }));
    // Picks the page for the tab and role the controller holds already, without waiting for a
    // change.
    chooseTab();
}

GenericReport::~GenericReport() {
    // The listeners capture this and use its widgets, so they are dropped first, before other
    // members and the child widgets are destroyed.
    watches_.clear();
}

QWidget* GenericReport::buildJobTab() {
    WorkReportBase* c = controller_.get();
    const std::shared_ptr<WorkReportBase> shared = controller_;
    jobList_ = new PagedListView;
    jobList_->setObjectName(QStringLiteral("workReportList"));
    jobList_->setAccessibleName(QStringLiteral("Delivered job cards"));
    jobList_->setOpaquePage();
    // The list's config points straight at controller fields and its callbacks hold the bare
    // pointer c, so the list needs its own share of the controller.
    jobList_->keepAlive(shared);

    GenericSearchFilterRow::Config search;
    // An aliasing pointer: it points at one field but shares ownership of the whole controller, so
    // the field stays valid for as long as the filter row holds it. The date bindings below work
    // the same way.
    search.searchQuery = std::shared_ptr<platform::state::Rx<QString>>(shared, &c->searchQuery);
    search.onSearchChanged = [c](const QString& text) { c->updateSearch(text); };
    search.showDateFilter = true;
    search.date.selectedPresetLabel =
        std::shared_ptr<platform::state::Rx<QString>>(shared, &c->selectedPresetLabel);
    search.date.filterStartDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterStartDate);
    search.date.filterEndDate =
        std::shared_ptr<DateFilterBinding::DateRx>(shared, &c->filterEndDate);
    search.date.onPresetSelected = [this](const QString& label) { onPreset(label); };
    search.date.onCustomRangeSelected = [c](const QDate& start, const QDate& end) {
        guarded(QStringLiteral("Error applying custom range: "), [&] {
            // The range is stored first because applyDateFilter takes no dates and has to find
            // them in the controller.
            c->setCustomRange(start, end);
            platform::async::fireAndForget(c->applyDateFilter(), c);
        });
    };
    search.date.onClearDateFilter = [c] {
        guarded(QStringLiteral("Error clearing date filter: "),
                [&] { platform::async::fireAndForget(c->clearDateFilter(), c); });
    };
    jobList_->setTopBar(new GenericSearchFilterRow(std::move(search)));

    auto* header = new QWidget;
    auto* headerLayout = new QVBoxLayout(header);
    headerLayout->setContentsMargins(PagedListView::sideMargin, 0, PagedListView::sideMargin, 12);
    headerLayout->setSpacing(8);
    employees_ = new CustomSearchDropdown(
        QStringLiteral("Select Employee"), {}, QVariant(), [this](const QVariant& value) {
            WorkReportBase* report = controller_.get();
            const QString id = value.isValid() ? value.toString() : QString();
            // An empty id stands for no filter, which differs from "all": an employee user's load
            // turns an empty filter into the user's own id, while "all" sends no id.
            if (id.isEmpty()) {
                platform::async::fireAndForget(report->clearEmployeeFilter(), report);
                return;
            }
            if (id == u"all") {
                platform::async::fireAndForget(report->selectEmployee(id, kAllEmployees), report);
                return;
            }
            // Stays empty when the id is not among the choices; a choice that is found but has no
            // name gives "Unknown Employee".
            QString name;
            for (const ReportEmployeeChoice& choice : report->employeeList()) {
                if (choice.id == id) {
                    name = choice.name.value_or(kUnknownEmployee);
                    break;
                }
            }
            platform::async::fireAndForget(report->selectEmployee(id, name), report);
        });
    employees_->setObjectName(QStringLiteral("reportEmployeeDropdown"));
    employees_->setAccessibleName(QStringLiteral("Select Employee"));
    employees_->setOnClear([c] { platform::async::fireAndForget(c->clearEmployeeFilter(), c); });
    refreshEmployeeChoices();
    // In its parent first: a widget without one shown would open as a window of its own.
    headerLayout->addWidget(employees_);
    employees_->setVisible(!c->isEmployee.get());

    auto* totals = new QHBoxLayout;
    // Kept so that setRoleTexts can later put a new amount tile in the old one's place.
    totals_ = totals;
    totals->setSpacing(12);
    countCard_ = statCard(
        QStringLiteral("Job Card"),
        [c] {
            // The count comes from the answer, not from the rows loaded: with 20 rows shown and a
            // totalDeleverCount of 57 the tile reads 57. Before the first answer it reads 0.
            const auto& answer = c->reportData.get();
            return QString::number(answer ? answer->totalDeleverCount.value_or(0) : 0);
        },
        false);
    countCard_->setObjectName(QStringLiteral("reportCountCard"));
    // The getter goes through this to inputs_ at each reading, so an amount function replaced
    // later takes effect without a new tile.
    amountCard_ = statCard(
        inputs_.amountStatTitle, [this] { return amountText(); }, true);
    amountCard_->setObjectName(QStringLiteral("reportAmountCard"));
    totals->addWidget(countCard_);
    totals->addWidget(amountCard_, 1);
    headerLayout->addLayout(totals);
    jobList_->setHeader(header);

    PagedListView::Config config;
    config.isLoading = &c->isLoading;
    config.isLoadingMore = &c->isLoadingMore;
    // Goes false when a first page starts and true when it ends, also after a failure, so the list
    // can tell "nothing found" from "not loaded yet".
    config.hasFetched = &c->hasLoadedOnce;
    config.count = PagedListView::countOf(&c->reportList);
    config.idAt = PagedListView::idsOf(&c->reportList);
    // The offered card state is left unused; buildCard asks the list for the state by row id
    // instead.
    config.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return buildCard(parent, index);
    };
    config.emptyText = [] { return QStringLiteral("No Delivery Reports Found"); };
    config.onRefresh = [this] { refresh(); };
    config.onLoadMore = [c] { platform::async::fireAndForget(c->loadMoreData(), c); };
    jobList_->configure(std::move(config));
    jobList_->keep(
        c->reportList.listenChanges([list = jobList_](const platform::state::RxListChange& change) {
            list->applyChange(change);
        }));
    return jobList_;
}

// Stores the range for the label, then reloads. A label that matches none of the six leaves the
// lambda early: the range stays as it was and no load starts.
void GenericReport::onPreset(const QString& label) {
    WorkReportBase* c = controller_.get();
    guarded(QStringLiteral("Error applying preset: "), [&] {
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
    });
}

void GenericReport::refreshEmployeeChoices() {
    if (!employees_)
        return;
    QList<DropdownItem> items;
    items.append({QStringLiteral("all"), kAllEmployees,
                  [] { return new CustomEmployeeAvatar(kAllEmployees, 24, 9); }});
    for (const ReportEmployeeChoice& choice : controller_->employeeList()) {
        // An empty id already means no filter, so such a choice could not be told apart from a
        // cleared dropdown.
        if (choice.id.isEmpty())
            continue;
        const QString name = choice.name.value_or(kUnknownEmployee);
        items.append({choice.id, name, [name] { return new CustomEmployeeAvatar(name, 24, 9); }});
    }
    employees_->setItems(std::move(items));
    // Set again after the items: an id stored before its employee was in the choices, say "7", can
    // only be matched to a name once the new items are in.
    const QString selected = controller_->selectedEmployeeId.get();
    employees_->setValue(selected.isEmpty() ? QVariant() : QVariant(selected));
}

QString GenericReport::amountText() const {
    const auto& answer = controller_->reportData.get();
    return WorkReportRows::rupees(inputs_.getTotalAmount ? inputs_.getTotalAmount(answer)
                                                         : std::nullopt);
}

void GenericReport::refreshTotals() {
    if (countCard_)
        countCard_->refresh();
    if (amountCard_)
        amountCard_->refresh();
}

void GenericReport::setRoleTexts(
    QString amountStatTitle, QString billAmountLabel,
    std::function<std::optional<double>(const std::optional<GarageShopEmployeeReportEntity>&)>
        getTotalAmount) {
    // Compared before the moves below overwrite the old texts. The amount function cannot be
    // compared, so it is always replaced and the totals always refreshed.
    const bool changed =
        amountStatTitle != inputs_.amountStatTitle || billAmountLabel != inputs_.billAmountLabel;
    inputs_.amountStatTitle = std::move(amountStatTitle);
    inputs_.billAmountLabel = std::move(billAmountLabel);
    inputs_.getTotalAmount = std::move(getTotalAmount);
    if (changed) {
        // A tile's title fixes its colours: the amount tile is made again.
        auto* old = amountCard_;
        amountCard_ = statCard(
            inputs_.amountStatTitle, [this] { return amountText(); }, true);
        amountCard_->setObjectName(QStringLiteral("reportAmountCard"));
        totals_->replaceWidget(old, amountCard_);
        old->deleteLater();
        // deleteLater waits for the event loop, and until then the old tile is still a child of
        // the header; hiding it keeps it from showing beside the new one.
        old->hide();
    }
    refreshTotals();
    // Cards copy the bill label when they are built, so those already made must be built again to
    // show the new one.
    jobList_->resetRows();
}

void GenericReport::setCardTemplate(
    std::function<ReportCardConfig<GarageShopEmployeeReportData>()> card) {
    inputs_.card = std::move(card);
    // Built cards keep the configuration they were made with; only new ones call the new template.
    jobList_->resetRows();
}

QWidget* GenericReport::buildCard(QWidget* parent, int index) {
    WorkReportBase* c = controller_.get();
    // An index outside the current rows, or a missing template, gives no card.
    if (index < 0 || index >= c->reportList.size() || !inputs_.card)
        return nullptr;
    ReportCardConfig<GarageShopEmployeeReportData> card = inputs_.card();
    // The card gets its own copy of the row, so it stays valid when the list is replaced or grows.
    const auto row = std::make_shared<const GarageShopEmployeeReportData>(c->reportList.at(index));
    const WorkReportRows::CardLines lines = WorkReportRows::cardLines(
        *row, inputs_.coreBusiness ? inputs_.coreBusiness() : std::nullopt);
    card.item = row;
    card.billAmountLabel = inputs_.billAmountLabel;
    // This getter and the three after it ignore their argument and return the lines worked out
    // above, replacing whatever the template had set.
    card.getVehicleNumber = [heading = lines.heading](const GarageShopEmployeeReportData&) {
        return std::optional<QString>(heading);
    };
    card.getVehicleName = [value = lines.vehicleName](const GarageShopEmployeeReportData&) {
        return value;
    };
    card.getVehicleModel = [value = lines.vehicleModel](const GarageShopEmployeeReportData&) {
        return value;
    };
    card.getCompanyBrand = [value = lines.companyBrand](const GarageShopEmployeeReportData&) {
        return value;
    };
    // Fixed for the card's life: the line rules were read when it was built.
    static platform::state::Rx<bool> vehicleLess{true};
    static platform::state::Rx<bool> withVehicle{false};
    // The card keeps a pointer to the flag, so the flag must outlive it; the two static ones are
    // shared by all cards and must never be changed. A row without a vehicle points at the one
    // holding true, which hides both blocks.
    card.hideVehicleInfo = lines.vehicleLess ? &vehicleLess : &withVehicle;
    card.hideMeterInfo = lines.vehicleLess ? &vehicleLess : &withVehicle;
    // The state is looked up by the row's id and not by its index, so it stays with the row when
    // positions shift.
    QWidget* built = makeReportCard(card, parent, jobList_->stateFor(card.getId(*row)));
    return built;
}

void GenericReport::chooseTab() {
    const int tab = controller_->selectedTab.get();
    const bool employee = controller_->isEmployee.get();
    // For an employee only tab 0 shows job cards, for others tabs 0 and 1 do. So tab 1 opens
    // payments for an employee, while an owner reaches them at tab 2.
    const bool jobCards = tab == 0 || (tab == 1 && !employee);
    if (jobCards) {
        stack_->setCurrentWidget(jobTab_);
        return;
    }
    // Built once and then reused. If there is no builder, or it returns null, the current page
    // stays and the next call tries again.
    if (!paymentTab_ && inputs_.paymentTabBuilder) {
        paymentTab_ = inputs_.paymentTabBuilder(stack_);
        if (paymentTab_)
            stack_->addWidget(paymentTab_);
    }
    if (paymentTab_)
        stack_->setCurrentWidget(paymentTab_);
}

bool GenericReport::showsJobCards() const {
    // Asks the stack and not selectedTab, since the job cards stay in view when a payment tab was
    // chosen but could not be made.
    return stack_->currentWidget() == jobTab_;
}

void GenericReport::scrollToTop() {
    if (showsJobCards())
        jobList_->verticalScrollBar()->setValue(0);
    else if (paymentTab_)
        QMetaObject::invokeMethod(paymentTab_, "scrollToTop");
}

// Serves both the app bar button and the list's own refresh, and reloads only the tab in view.
void GenericReport::refresh() {
    if (showsJobCards()) {
        platform::async::fireAndForget(controller_->refreshAllData(), controller_.get());
        return;
    }
    if (paymentTab_)
        QMetaObject::invokeMethod(paymentTab_, "refresh");
}

} // namespace corvane
