/*
 * Registers the controllers the business shells share, builds their tab screens and fills the
 * callbacks of a ShellRole, which run later as tabs are opened, re-clicked or left. State lives in
 * registry-held controllers: one CustomListController supplies the employee list, receives the job
 * card fetches and holds the marketplace page. Callbacks that work on a shell's job sheet or home
 * controller hold it weakly, so a role does not keep it alive and has to cope with its absence.
 * Preparing the Job Card tab resets the form at once and queues validation for later, so the reset
 * comes before the pass.
 */
#include "corvane/screens/home/business_shell_parts.h"

#include "corvane/screens/home/business_home.h"
#include "corvane/screens/home/shell_pending_tab.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/screen/customer/ui/customer_list.h"
#include "corvane/widget/screen/due_payment/ui/due_payments.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/report/ui/garage_employee_report.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>

namespace corvane {

namespace {

using platform::state::Registry;

// Both preparations in addJobCardPreparation compare against this index, so moving the Job Card
// tab in the bar means changing it here too.
constexpr int kJobCardIndex = 2;

// Goes through put at each use, so no shell has to register the lists beforehand: the factory
// builds the controller if there is none yet.
std::shared_ptr<CustomListController> sharedLists() {
    return Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
}

} // namespace

std::shared_ptr<GenericJobsheetController> BusinessShellParts::registerJobsheet(bool permanent) {
    GenericJobsheetController::Callbacks callbacks;
    callbacks.onStatusUpdate = [](QString id, QString status) -> QCoro::Task<> {
        auto& registry = Registry::instance();
        // Without a registered home controller the update is dropped quietly; the check has to
        // come before find.
        if (!registry.isRegistered<GarageEmpHomeController>())
            co_return;
        const auto home = registry.find<GarageEmpHomeController>();
        auto updating = home->statusUpdateJobsheet(std::move(id), std::move(status));
        co_await std::move(updating);
    };
    callbacks.getEmployeeList = []() -> platform::state::RxList<EmployeeListData>& {
        // The shared_ptr is a temporary, but the returned reference points into the controller, so
        // it stays valid only while another owner, such as the registry, keeps that controller.
        return sharedLists()->employeeList;
    };
    // The callbacks reach only a controller built by this factory. When an earlier registration
    // wins, that controller keeps the callbacks it was built with and the ones above are
    // discarded.
    return Registry::instance().put<GenericJobsheetController>(
        [callbacks] { return std::make_shared<GenericJobsheetController>(callbacks); }, {},
        permanent);
}

std::shared_ptr<GarageEmpHomeController> BusinessShellParts::registerHome() {
    return Registry::instance().put<GarageEmpHomeController>(
        [] { return std::make_shared<GarageEmpHomeController>(); });
}

// Each call builds a new form and sets no parent here, so the caller has to take it over. The
// controllers are shared with the form, which is why the resets below show up in it.
QWidget* BusinessShellParts::jobCardForm(const std::shared_ptr<GenericJobsheetController>& jobsheet,
                                         const std::shared_ptr<GenericVehicleController>& vehicles,
                                         const CountryInitializer& country,
                                         bool showVehicleSection) {
    JobSheetFormParams params;
    params.controller = jobsheet;
    params.showVehicleSection = showVehicleSection;
    params.vehicleController = vehicles;
    params.countryInitializer = country;
    params.isNestedInTabBar = true;
    return new JobSheetForm(std::move(params));
}

// Clears the chosen vehicle but does not itself touch selectedJobsheetId; the shop's reset does
// the reverse. The two are not interchangeable.
void BusinessShellParts::resetGarageJobCard(GenericJobsheetController& jobsheet) {
    jobsheet.resetForm();
    jobsheet.isEditMode.set(false);
    jobsheet.selectedVehicle().set(std::nullopt);
}

void BusinessShellParts::resetShopJobCard(GenericJobsheetController& jobsheet) {
    jobsheet.resetAllFormFields();
    jobsheet.isEditMode.set(false);
    jobsheet.selectedJobsheetId.set(std::nullopt);
}

void BusinessShellParts::clearJobCardLists(GenericJobsheetController& jobsheet) {
    jobsheet.vehicleList.clear();
    jobsheet.jobListDetail.clear();
}

void BusinessShellParts::fetchJobCardLists(QObject* context) {
    const auto lists = sharedLists();
    // The controller is passed as a coroutine parameter, not captured: parameters are kept in the
    // coroutine frame, while a capture would die with this temporary lambda at the first
    // suspension. The three fetches start independently, so none waits for another and they may
    // finish in any order.
    platform::async::fireAndForget(
        [](std::shared_ptr<CustomListController> c) -> QCoro::Task<> {
            auto months = c->fetchReminderMonths();
            co_await std::move(months);
        }(lists),
        context);
    platform::async::fireAndForget(
        [](std::shared_ptr<CustomListController> c) -> QCoro::Task<> {
            auto km = c->fetchReminderKm();
            co_await std::move(km);
        }(lists),
        context);
    platform::async::fireAndForget(
        [](std::shared_ptr<CustomListController> c) -> QCoro::Task<> {
            auto categories = c->fetchFilterCategories(true);
            co_await std::move(categories);
        }(lists),
        context);
}

void BusinessShellParts::scheduleValidation(
    const std::shared_ptr<GenericJobsheetController>& jobsheet, QObject* context) {
    // A weak pointer, so a pending pass does not keep the controller alive after its shell is
    // gone.
    const std::weak_ptr<GenericJobsheetController> weak = jobsheet;
    platform::async::Clock::instance().callAfter(kValidationDelayMs, context, [weak] {
        const auto live = weak.lock();
        if (!live)
            return;
        // The kind of pass is decided when the timer fires, from the controller's own user type
        // and not from the JobCardKind given to prepareJobCard. Each call queues its own pass; an
        // earlier one is not cancelled here.
        if (live->isShopUserSync())
            live->triggerInitialValidationShop();
        else
            live->triggerInitialValidation();
    });
}

void BusinessShellParts::prepareJobCard(JobCardKind kind,
                                        const std::shared_ptr<GenericJobsheetController>& jobsheet,
                                        QObject* context, bool withFetches) {
    // The garage's lists are cleared before the fetches start. As the initial tab (withFetches
    // false) the garage skips both, leaving vehicleList and jobListDetail as they were.
    if (kind == JobCardKind::Garage) {
        resetGarageJobCard(*jobsheet);
        if (withFetches) {
            clearJobCardLists(*jobsheet);
            fetchJobCardLists(context);
        }
        scheduleValidation(jobsheet, context);
        return;
    }
    // The shop's path never calls clearJobCardLists, even with fetches.
    resetShopJobCard(*jobsheet);
    scheduleValidation(jobsheet, context);
    if (withFetches)
        fetchJobCardLists(context);
}

void BusinessShellParts::addJobCardPreparation(
    ShellRole& role, JobCardKind kind, const std::shared_ptr<GenericJobsheetController>& jobsheet,
    QObject* context) {
    const std::weak_ptr<GenericJobsheetController> weak = jobsheet;
    const QPointer<QObject> owner(context);
    // Opening tab 2 while controller and owner both live resets, validates and fetches; index 3,
    // or either of them gone, does nothing. There is no suspension, so the work is done before the
    // task is handed back.
    role.prepareTab = [kind, weak, owner](int index) -> QCoro::Task<> {
        const auto live = weak.lock();
        if (index == kJobCardIndex && live && owner)
            prepareJobCard(kind, live, owner.data(), true);
        co_return;
    };
    role.prepareInitialTab = [kind, weak, owner](int tab) {
        const auto live = weak.lock();
        if (tab == kJobCardIndex && live && owner)
            prepareJobCard(kind, live, owner.data(), false);
    };
}

void BusinessShellParts::resetMarketplaceList() {
    const auto lists = sharedLists();
    // These three values belong together: an emptied list with the page still at 4, say, would no
    // longer describe what has been loaded.
    lists->productServiceList.clear();
    lists->productServicePage.set(1);
    lists->hasMoreProductServices.set(true);
}

void BusinessShellParts::addTabEntries(ShellRole& role, const QString& homeRole,
                                       TabEntry marketplace, TabEntry dashboard) {
    // Returns pointers into the lambda's own copies of the entries. Each callback below captures a
    // copy of entryOf, so the pointers hold as long as that callback does.
    const auto entryOf = [marketplace, dashboard](int index) -> const TabEntry* {
        if (index == 1)
            return &marketplace;
        if (index == 4)
            return &dashboard;
        return nullptr;
    };
    role.scrollToTop = [homeRole, entryOf](int index) {
        if (index == 0) {
            BusinessHome::scrollToTopOf(homeRole);
        } else if (const TabEntry* entry = entryOf(index); entry && entry->scrollToTop) {
            entry->scrollToTop();
        }
    };
    role.refresh = [homeRole, entryOf](int index) -> QCoro::Task<> {
        if (index == 0) {
            auto refreshing = BusinessHome::refreshOf(homeRole);
            co_await std::move(refreshing);
        } else if (const TabEntry* entry = entryOf(index); entry && entry->refresh) {
            auto refreshing = entry->refresh();
            co_await std::move(refreshing);
        }
    };
    // The home's answer is passed on unchanged: true means the shell may be left.
    role.homeBack = [homeRole]() -> QCoro::Task<bool> {
        auto asking = BusinessHome::handleBackButtonOf(homeRole);
        const bool leave = co_await std::move(asking);
        co_return leave;
    };
}

// Each call creates a fresh, parentless widget that the caller must own. A null result means the
// index belongs to the shell itself, so callers have to check for it.
QWidget* BusinessShellParts::sharedScreen(int index) {
    switch (index) {
    case 3:
        return new GarageEmployeeReport(1);
    case 5:
        return new CustomerList();
    case 6:
        return new VehicleList();
    case 7:
        return new ShellPendingTab(QStringLiteral("Employees"));
    case 8:
        return new DuePayments();
    default:
        return nullptr;
    }
}

void BusinessShellParts::addProfileGate(ShellRole& role,
                                        const std::weak_ptr<GarageEmpHomeController>& home) {
    // An expired home controller and one with no current step both give nullopt, so the reader of
    // the step cannot tell them apart.
    role.profileStep = [home]() -> std::optional<qint64> {
        const auto live = home.lock();
        return live ? live->currentStep : std::nullopt;
    };
    role.showProfileDialog = [home] {
        if (const auto live = home.lock())
            live->showCustomDialog();
    };
}

QString BusinessShellParts::registeredBusinessName() {
    // tryFind only looks the controller up, so asking for the name does not register a profile
    // controller as a side effect.
    const auto profile = Registry::instance().tryFind<ProfileDetailController>();
    return profile ? profile->businessNameController.text() : QString();
}

} // namespace corvane
