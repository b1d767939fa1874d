/*
 * Adapts the garage home frame to a shop, for the owner and the employee alike. The overrides
 * mostly take the garage's configuration and replace the parts that differ, while ShopBusinessFlow
 * is asked again for the core business each time a callback runs. Job card rows come from one
 * ShopJobCardItem, which the constructor must create before it starts the frame. The stat tiles
 * read the home controller and refresh when its overview, or the employee's vehicle list, changes.
 */
#include "corvane/screens/shop/shop_home_frame.h"

#include "corvane/screens/garage/job_card_item_values.h"
#include "corvane/screens/shop/first_screen_shop_controller.h"
#include "corvane/screens/shop/shop_job_card_item.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/work_report_tab.h"
#include "corvane/widget/cards/stat/stat_card.h"
#include "corvane/widget/cards/stat/stat_cards_row_widget.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/number/amount.h"
#include "platform/state/registry.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// Keeps a subscription as long as the widget it is parented to.
class TileWatch final : public QObject {
public:
    TileWatch(platform::state::Subscription subscription, QObject* parent)
        : QObject(parent)
        , subscription_(std::move(subscription)) {}

private:
    // Deleting the parent widget deletes this object and the subscription with it, so the listener
    // does not outlast the tiles it refreshes.
    platform::state::Subscription subscription_;
};

// The arguments are taken by value because the coroutine can suspend after the caller's strings
// are gone.
QCoro::Task<> updateStatusThrough(std::weak_ptr<GarageEmpHomeController> home, QString id,
                                  QString status) {
    // The strong pointer lives in the coroutine until the update has finished, so the controller
    // cannot be destroyed half way. If the home is already gone the status change is dropped
    // quietly.
    const std::shared_ptr<GarageEmpHomeController> alive = home.lock();
    if (!alive)
        co_return;
    auto updating = alive->statusUpdateJobsheet(std::move(id), std::move(status));
    co_await std::move(updating);
}

} // namespace

// The delayed call captures the tab number alone and reads nothing from the home when it runs.
void ShopHomeFrame::selectReportTabLater(int tab, const QObject* context) {
    platform::async::Clock::instance().callAfter(100, context,
                                                 [tab] { WorkReportTab::select(tab); });
}

ShopHomeFrame::ShopHomeFrame(QString role, bool employee, QWidget* parent)
    : GarageHomeFrame(std::move(role), employee, parent, false) {
    // The flags callback holds the controller itself and no pointer to this frame, so copies of
    // the row item may outlive the frame. Core business and login are read at each call, which
    // lets a row built later see a profile loaded in the meantime.
    const std::shared_ptr<GarageEmpHomeController> home = homeController();
    shopItem_ = std::make_unique<ShopJobCardItem>(
        jobCardItem(),
        [home, employee](const Job& job) {
            return ShopBusinessFlow::itemFlags(ShopBusinessFlow::coreBusinessValue(employee), job,
                                               home->loginTypeData.get());
        },
        employee);
    // Comes last on purpose: buildJobsheetTabConfig dereferences shopItem_, and the overrides of
    // this class are not reachable while the base constructor runs. Starting the frame earlier
    // would risk a null item or the garage's own tabs.
    startFrame();
}

ShopHomeFrame::~ShopHomeFrame() = default;

GenericHomeConfig ShopHomeFrame::buildHomeConfig() {
    // Starts from the garage's configuration, so whatever is not overwritten below stays as the
    // garage has it.
    GenericHomeConfig c = GarageHomeFrame::buildHomeConfig();
    c.title =
        isEmployeeHome() ? QStringLiteral("Employee Reports") : QStringLiteral("Shop Reports");
    c.subtitle = QStringLiteral("Track your business insights");
    c.showBranchSelector = !isEmployeeHome();
    return c;
}

QList<HomeTab> ShopHomeFrame::buildTabConfigurations() {
    QList<HomeTab> tabs;
    tabs.append(buildJobsheetTabConfig());
    // The number given to each tab builder is the tab's position in the list, with "Job Card" at
    // 0. The employee has no salesmen tab, so the order tab moves from 4 to 3. Inserting a tab
    // means renumbering those after it.
    HomeTab reminder = reminderTab(1);
    reminder.title = isEmployeeHome() ? QStringLiteral("Reminder") : QStringLiteral("Reminders");
    tabs.append(reminder);
    tabs.append(inquiryTab(2));
    if (!isEmployeeHome()) {
        tabs.append(salesmenTab(3));
        tabs.append(orderTab(4));
    } else {
        tabs.append(orderTab(3));
    }
    return tabs;
}

GarageHomeTabConfig<GarageHomeFrame::Job> ShopHomeFrame::buildJobsheetTabConfig() {
    GarageHomeTabConfig<Job> c = GarageHomeFrame::buildJobsheetTabConfig();
    // A shop's job cards open from the card itself; the tab has no add button.
    c.onAdd = {};
    c.addButtonLabel.reset();
    c.onRowTap = {};
    // The builder captures a copy of the item, not the unique pointer or this frame, so cards can
    // still be built from a configuration that outlives the frame.
    const ShopJobCardItem item = *shopItem_;
    c.cardBuilder = [item](QWidget* parent, int index, const Job& job) {
        return item.build(parent, index, job);
    };
    return c;
}

std::optional<QString> ShopHomeFrame::getCoreBusinessValue() const {
    return ShopBusinessFlow::coreBusinessValue(isEmployeeHome());
}

ReminderTab::Context ShopHomeFrame::reminderTabContext() {
    ReminderTab::Context context = GarageHomeFrame::reminderTabContext();
    context.business = ReminderTab::Business::Shop;
    // The flow callback below captures the controller and a flag instead of this frame, so the tab
    // may call it at any time without checking whether the home still exists.
    const std::shared_ptr<GarageEmpHomeController> home = homeController();
    const bool employee = isEmployeeHome();
    // A record's garments do not make the tab a laundry: the flags of an empty record are the
    // business's own (core business and login type).
    context.flow = [home, employee] {
        const ShopBusinessFlow::ItemFlags flags = ShopBusinessFlow::itemFlags(
            ShopBusinessFlow::coreBusinessValue(employee), Job{}, home->loginTypeData.get());
        return ReminderTab::Flow{.product = flags.product,
                                 .serviceOnly = flags.serviceOnly,
                                 .laundry = flags.itemLaundry,
                                 .garage = flags.garage};
    };
    return context;
}

InquiryTab::Context ShopHomeFrame::inquiryTabContext() {
    InquiryTab::Context context = GarageHomeFrame::inquiryTabContext();
    context.business = InquiryTab::Business::Shop;
    const bool employee = isEmployeeHome();
    // Asked at each call and not stored, so the tab follows a core business that is loaded or
    // edited later.
    context.isProductFlow = [employee] {
        return CoreBusinessFlowHelper::isProductFlow(ShopBusinessFlow::coreBusinessValue(employee));
    };
    return context;
}

SalesmenAccessTab::Context ShopHomeFrame::salesmenTabContext(int scrollTab) {
    SalesmenAccessTab::Context context = GarageHomeFrame::salesmenTabContext(scrollTab);
    context.business = SalesmenAccessTab::Business::Shop;
    context.brandOnly = true;
    return context;
}

OrderTab::Context ShopHomeFrame::orderTabContext(int scrollTab) {
    OrderTab::Context context = GarageHomeFrame::orderTabContext(scrollTab);
    context.business = OrderTab::Business::Shop;
    // This callback calls a member of the frame, so it holds a guarded pointer and answers false
    // once the home has been deleted.
    const QPointer<ShopHomeFrame> self(this);
    context.isProductFlow = [self] {
        return self && CoreBusinessFlowHelper::isProductFlow(self->getCoreBusinessValue());
    };
    return context;
}

bool ShopHomeFrame::checkIsLaundryFlow() const {
    return ShopBusinessFlow::isLaundry(getCoreBusinessValue(), *homeController());
}

ShopBusinessFlow::StatusList ShopHomeFrame::jobStatusList() const {
    const std::optional<LoginTypeEntity>& login = homeController()->loginTypeData.get();
    // The login type is passed on as none when there is no login record; for a garage flow that is
    // not a laundry this leads to the Garage list.
    return ShopBusinessFlow::statusList(getCoreBusinessValue(), checkIsLaundryFlow(),
                                        login ? login->loginType : std::nullopt);
}

QList<GenericFilterTab> ShopHomeFrame::jobFilterTabs() const {
    const std::shared_ptr<GarageEmpHomeController>& home = homeController();
    // Core business, laundry and product are read once here and used for both the options and
    // their counts, so the two describe the same kind of shop within one build.
    const std::optional<QString> core = getCoreBusinessValue();
    const bool laundry = checkIsLaundryFlow();
    const bool product = CoreBusinessFlowHelper::isProductFlow(core);
    const std::optional<LoginTypeEntity>& login = home->loginTypeData.get();
    const std::optional<QString> loginType = login ? login->loginType : std::nullopt;

    GenericFilterTab status;
    status.title = QStringLiteral("Status Type");
    status.options.append(QStringLiteral("All"));
    for (const StatusEntry& entry :
         ShopBusinessFlow::statusEntries(ShopBusinessFlow::statusList(core, laundry, loginType)))
        status.options.append(entry.value);
    // An aliasing shared pointer: it points at the controller's own list but shares ownership of
    // the whole controller. Ticking an option changes the controller's selection directly, and the
    // list stays valid as long as a filter tab holds it.
    status.selectedOptions =
        std::shared_ptr<platform::state::RxList<QString>>(home, &home->selectedJobStatuses);
    status.isMultiSelect = true;
    if (const auto& overview = home->dashboardOverview.get()) {
        // Counts are added when the overview is loaded and the helper can map them; otherwise the
        // options appear without counts. The same laundry and product answers go in as were used
        // for the options above.
        if (const auto counts = StatusListHelper::mapJobStatusCounts(overview->jobsheetStatusCounts,
                                                                     loginType, laundry, product)) {
            QMap<QString, int> shown;
            for (const auto& [key, count] : counts->entries())
                shown.insert(key, int(count));
            status.optionCounts = shown;
        }
    }

    GenericFilterTab draft;
    draft.title = QStringLiteral("Draft Tag");
    draft.options = {QStringLiteral("Draft")};
    draft.selectedOptions =
        std::shared_ptr<platform::state::RxList<QString>>(home, &home->selectedDraftTags);
    draft.isMultiSelect = true;
    return {status, draft};
}

void ShopHomeFrame::openJobCard(const Job& job) {
    const std::shared_ptr<GenericJobsheetController>& jobsheet = jobsheetController();
    // Set once, and a handler that is already there is kept. The weak pointer lets the job sheet
    // controller outlive the home without holding the home's controller alive.
    if (isEmployeeHome() && !jobsheet->onStatusUpdate) {
        const std::weak_ptr<GarageEmpHomeController> home = homeController();
        jobsheet->onStatusUpdate = [home](QString id, QString status) {
            return updateStatusThrough(home, std::move(id), std::move(status));
        };
    }
    // The form is emptied before edit mode and the id are set. In the other order the reset would
    // act on the values just written for this record.
    jobsheet->resetForm();
    jobsheet->isEditMode.set(true);
    const QString id = JobCardItemValues::idText(job);
    jobsheet->selectedJobsheetId.set(id);
    JobCardFormRequest request;
    request.editMode = true;
    request.jobSheetId = id;
    // A record without a vehicle passes an empty id, not "0".
    request.vehicleId = job.vehicleId ? QString::number(*job.vehicleId) : QString();
    request.isGarageFlow = CoreBusinessFlowHelper::isGarageFlow(getCoreBusinessValue());
    request.jobsheetController = jobsheet;
    // A job sheet opened from the home gets a vehicle controller of its own.
    request.vehicleController = std::make_shared<GenericVehicleController>();
    // The callback owns a share of the job sheet controller, so the form can ask for the detail
    // even after this home has gone. The true asks for a silent load.
    request.onFetchJobSheetDetail = [jobsheet](QString detailId) {
        return jobsheet->fetchJobListDetail(std::move(detailId), true);
    };
    // The form runs detached and this method returns at once, so nothing here may depend on the
    // form's result.
    platform::async::fireAndForget(openFormWith(std::move(request), !isEmployeeHome()));
}

// --- Tiles ---------------------------------------------------------------------------------------

QList<QList<ShopHomeFrame::ShopTile>> ShopHomeFrame::tileRows() const {
    // Rows hold one or two tiles and are never empty, which buildJobCardHeaderWidgets relies on
    // when it takes the first tile of each. After Due Payment and Job Card, an owner gets
    // Customer, with Vehicle beside it for a garage flow. An employee gets Customer and Product,
    // or for a garage flow Customer and Vehicle with Product alone in a third row.
    const bool garage = CoreBusinessFlowHelper::isGarageFlow(getCoreBusinessValue());
    QList<QList<ShopTile>> rows{{ShopTile::DuePayment, ShopTile::JobCard}};
    if (!isEmployeeHome()) {
        rows.append(garage ? QList<ShopTile>{ShopTile::Customer, ShopTile::Vehicle}
                           : QList<ShopTile>{ShopTile::Customer});
        return rows;
    }
    rows.append({ShopTile::Customer, garage ? ShopTile::Vehicle : ShopTile::Product});
    if (garage)
        rows.append({ShopTile::Product});
    return rows;
}

QString ShopHomeFrame::tileTitle(ShopTile tile) {
    switch (tile) {
    case ShopTile::DuePayment:
        return QStringLiteral("Due Payment");
    case ShopTile::JobCard:
        return QStringLiteral("Job Card");
    case ShopTile::Customer:
        return QStringLiteral("Customer");
    case ShopTile::Vehicle:
        return QStringLiteral("Vehicle");
    case ShopTile::Product:
        return QStringLiteral("Product");
    }
    return {};
}

QString ShopHomeFrame::shopTileValue(ShopTile tile) const {
    switch (tile) {
    case ShopTile::DuePayment:
        return tileValue(Tile::DuePayment);
    case ShopTile::JobCard:
        return tileValue(Tile::JobCard);
    case ShopTile::Customer:
        return tileValue(Tile::Customer);
    case ShopTile::Vehicle:
        // The employee counts the vehicles the home controller lists.
        return isEmployeeHome() ? QString::number(homeController()->vehicleList.size())
                                : tileValue(Tile::Vehicle);
    case ShopTile::Product:
        return QStringLiteral("0");
    }
    return QStringLiteral("0");
}

QList<QWidget*> ShopHomeFrame::buildJobCardHeaderWidgets(QWidget* parent) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("jobCardTiles"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addSpacing(6);
    // The cards keep callbacks into this frame. With a guarded pointer they show "0" and ignore
    // taps once the frame is gone.
    const QPointer<ShopHomeFrame> self(this);
    // Guarded pointers, because the cards are widgets that can be deleted before the listener that
    // refreshes them.
    QList<QPointer<StatCard>> cards;
    const auto card = [&](ShopTile tile) {
        StatCard::Params params;
        params.title = tileTitle(tile);
        params.getValue = [self, tile] {
            return self ? self->shopTileValue(tile) : QStringLiteral("0");
        };
        params.onTap = [self, tile] {
            if (self)
                self->onShopTileTap(tile);
        };
        auto* made = new StatCard(params);
        cards.append(made);
        return made;
    };
    // A row with one tile keeps its second place empty.
    const auto emptyPlace = [] {
        auto* place = new QWidget;
        place->setObjectName(QStringLiteral("emptyTilePlace"));
        return place;
    };
    // The width leaves 24 pixels off the parent but does not drop below 336. A parent 400 wide
    // gives 376; one 300 wide, or no parent at all, gives 336.
    const qreal width = std::max((parent ? parent->width() : 0) - 24, 336);
    const QList<QList<ShopTile>> rows = tileRows();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        if (i > 0)
            column->addSpacing(8);
        const QList<ShopTile>& row = rows.at(i);
        // The two cards may be created in either order, since C++ does not fix the order of
        // arguments. The cards list can therefore differ in order from the screen, which does no
        // harm as it is used just to refresh them all.
        auto* made = new StatCardsRowWidget(width, card(row.at(0)),
                                            row.size() > 1 ? card(row.at(1)) : emptyPlace(), box);
        // It spans the box as the box is laid out (the window may be resized at any time).
        made->followWidthOf(box);
        column->addWidget(made);
    }
    const std::shared_ptr<GarageEmpHomeController>& home = homeController();
    // Copies the card list, so it has to come after the loop that fills it. Made before the loop,
    // it would hold no cards and the tiles would keep their first values.
    const auto refreshAll = [cards](const auto&) {
        for (const QPointer<StatCard>& shown : cards)
            if (shown)
                shown->refresh();
    };
    new TileWatch(home->dashboardOverview.listen(refreshAll), box);
    // The vehicle list is watched for the employee alone, because shopTileValue counts it there;
    // the owner's vehicle figure comes from tileValue.
    if (isEmployeeHome())
        new TileWatch(home->vehicleList.listen(refreshAll), box);
    return {box};
}

void ShopHomeFrame::onShopTileTap(ShopTile tile) {
    const std::shared_ptr<GarageEmpHomeController>& home = homeController();
    // A step not loaded yet counts as complete.
    if (home->currentStep.value_or(4) <= 3) {
        home->showCustomDialog();
        return;
    }
    switch (tile) {
    case ShopTile::DuePayment:
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/duepaymentlist")));
        return;
    case ShopTile::Customer:
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/customerlist")));
        return;
    case ShopTile::Vehicle:
        platform::async::fireAndForget(
            AppNavigation::toNamedFromDashboard(QStringLiteral("/vehiclelist")));
        return;
    case ShopTile::Product:
        switchEmployeeShell(1, std::nullopt);
        return;
    // Leaves the switch instead of returning, because this tile goes to a different shell for the
    // employee and the owner, as handled below.
    case ShopTile::JobCard:
        break;
    }
    if (isEmployeeHome()) {
        // Page 3 of the employee shell with report tab 0; the owner's branch below uses page 3 of
        // its own shell with report tab 1.
        switchEmployeeShell(3, 0);
        return;
    }
    // A failure while the shell is looked up or switched is swallowed, so the tap then has no
    // further effect. When no shell is registered, the page stays as it is and the report tab is
    // still selected after the delay.
    try {
        if (const auto shell = Registry::instance().tryFind<FirstScreenShopController>())
            shell->changeIndex(3);
        selectReportTabLater(1, this);
    } catch (...) {
    }
}

// This base version just replaces the current route and passes the page as initialTab; the report
// tab is left to homes that override it. Without a navigator the call does nothing.
void ShopHomeFrame::switchEmployeeShell(int page, std::optional<int>) {
    // Without the employee shell: open it at that page.
    if (platform::nav::Navigator* navigator = platform::nav::Navigator::current())
        navigator->replaceNamed(QStringLiteral("/shopEmployee"),
                                QVariantMap{{QStringLiteral("initialTab"), page}});
}

} // namespace corvane
