/*
 * Sets up the garage owner's shell: it registers the controllers, starts loading the profile, sees
 * to a default branch and then starts BusinessShell with a ShellRole. The role's callbacks send
 * scrolling, refreshing and the back button to the live screens by tab index. Profile and branch
 * loading run unawaited, so the shell starts without waiting for them and the branch may be set
 * later. Leaving the job card goes through saveDraft, which collects the form's photos for the job
 * sheet controller.
 */
#include "corvane/screens/garage/first_screen_garage.h"

#include "corvane/screens/garage/first_screen_garage_controller.h"
#include "corvane/screens/garage/garage_home.h"
#include "corvane/screens/garage/garage_more.h"
#include "corvane/screens/garage/web_settings_or_garage_more.h"
#include "corvane/screens/home/business_shell_parts.h"
#include "corvane/utils/bottom_bar_items.h"
#include "corvane/utils/send_email_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/generic_home/home_branch_selection.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/shop/generic_shop_screen.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

namespace corvane {

FirstScreenGarage::FirstScreenGarage(QVariantMap arguments, QWidget* parent)
    : BusinessShell(std::move(arguments), parent) {
    setObjectName(QStringLiteral("firstScreenGarage"));
    auto& registry = platform::state::Registry::instance();
    tabs_ = registry.put<FirstScreenGarageController>(
        [] { return std::make_shared<FirstScreenGarageController>(); }, {}, true);
    jobsheet_ = BusinessShellParts::registerJobsheet(true);
    vehicles_ = registry.put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
    home_ = BusinessShellParts::registerHome();
    sendEmail_ =
        registry.put<SendEmailController>([] { return std::make_shared<SendEmailController>(); });
    profile_ = registry.put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); }, {}, true);

    // Reads through jobsheet_, so it must follow the registration above.
    country_.initCountry(jobsheet_->mobileCountry);
    ProfileFetchOptions options;
    options.skipCategoryData = true;
    platform::async::fireAndForget(profile_->fetchUserProfile(options), this);
    // Uses home_, so it cannot move above registerHome.
    startDefaultBranch();

    start(makeRole());
}

FirstScreenGarage::~FirstScreenGarage() = default;

void FirstScreenGarage::startDefaultBranch() {
    const auto branches = BranchProfileController::findOrPut();
    // With the list already loaded, the branch is chosen at once, before the shell starts, and no
    // fetch is made.
    if (!branches->branchList.get().isEmpty()) {
        pickDefaultBranch(*home_, branches->branchList.get());
        return;
    }
    const std::weak_ptr<GarageEmpHomeController> weakHome = home_;
    // The pointers are passed as parameters, not captured: a coroutine copies its parameters into
    // its frame, while this temporary lambda and its captures would be gone once the statement
    // ends. The list controller is held strongly through the fetch; the home controller is held
    // weakly, so the result is dropped if it has gone by then.
    platform::async::fireAndForget(
        [](std::shared_ptr<BranchProfileController> list,
           std::weak_ptr<GarageEmpHomeController> weak) -> QCoro::Task<> {
            auto loading = list->fetchBranchList();
            co_await std::move(loading);
            if (const auto home = weak.lock())
                pickDefaultBranch(*home, list->branchList.get());
        }(branches, weakHome),
        this);
}

// Runs after the fetch in the slow case, so the check for an existing choice also covers one made
// while the list was loading.
void FirstScreenGarage::pickDefaultBranch(GarageEmpHomeController& home,
                                          const QList<GetBranchListBranchs>& branches) {
    // A branch the owner (or the home's own start) already chose is never replaced.
    if (home.selectedBranch.get())
        return;
    // When no branch comes back, the selection stays unset.
    if (const auto branch = HomeBranchSelection::mainOrFirst(branches))
        home.selectedBranch.set(*branch);
}

ShellRole FirstScreenGarage::makeRole() {
    ShellRole role;
    role.loginType = QStringLiteral("garage");
    role.barTexts = BottomBarItems::bottomBarTextsGarage();
    role.barIcons = BottomBarItems::bottomBarIconsGarage();
    role.tabControllerKeeper = tabs_;
    // Points into the controller that the keeper above holds alive.
    role.currentIndex = &tabs_->currentIndex;
    role.makeScreen = [this](int index) { return makeScreen(index); };
    BusinessShellParts::addJobCardPreparation(role, BusinessShellParts::JobCardKind::Garage,
                                              jobsheet_, this);
    // Tabs 2 and 3 have no entry, so a request for them does nothing. The indices must match those
    // in makeScreen, and refresh below uses the same set.
    role.scrollToTop = [](int index) {
        if (index == 0)
            GarageHome::scrollToTop();
        else if (index == 1)
            GenericShopScreen::scrollToTop();
        else if (index == 4)
            GarageMore::scrollToTop();
    };
    // A coroutine without captures, so nothing depends on the lambda's own lifetime; index is
    // copied into the frame. It ends when the chosen screen's refresh has ended, or straight away
    // for a tab without one.
    role.refresh = [](int index) -> QCoro::Task<> {
        if (index == 0) {
            auto refreshing = GarageHome::refresh();
            co_await std::move(refreshing);
        } else if (index == 1) {
            auto refreshing = GenericShopScreen::refresh();
            co_await std::move(refreshing);
        } else if (index == 4) {
            auto refreshing = GarageMore::refresh();
            co_await std::move(refreshing);
        }
    };
    // Passes on the home's answer, waiting for as long as the home takes to give it.
    role.homeBack = []() -> QCoro::Task<bool> {
        auto asking = GarageHome::handleBackButton();
        const bool leave = co_await std::move(asking);
        co_return leave;
    };
    // Captures the shell itself, because the draft needs both the form on screen and the job sheet
    // controller.
    role.leaveJobCard = [this] { saveDraft(); };
    BusinessShellParts::addProfileGate(role, home_);
    role.visitBeforeChecks = false;
    role.firstTabThroughTap = true;
    role.firstTabByDefault = true;
    role.initialTabVisited = true;
    role.businessName = [] { return BusinessShellParts::registeredBusinessName(); };
    return role;
}

// The indices are fixed by the order of the bottom bar. Screens created here have no parent and
// are left to the caller to own; index 3 falls to the shared screens.
QWidget* FirstScreenGarage::makeScreen(int index) {
    switch (index) {
    case 0:
        return new GarageHome();
    case 1:
        return new GenericShopScreen(QStringLiteral("Marketplace"), false,
                                     ShopScreenType::products);
    case 2:
        return BusinessShellParts::jobCardForm(jobsheet_, vehicles_, country_, true);
    case 4:
        return new WebSettingsOrGarageMore();
    default:
        return BusinessShellParts::sharedScreen(index);
    }
}

void FirstScreenGarage::saveDraft() {
    JobsheetDraftPhotos photos;
    // The cast gives null when the job card tab holds no JobSheetForm, for example before it has
    // been built. The draft is then still saved, with the photo fields left at their defaults.
    if (auto* form = qobject_cast<JobSheetForm*>(screenAt(kJobCardIndex))) {
        photos.imageFiles = form->getImageFiles();
        photos.imageStatuses = form->getImageStatuses();
        photos.webImageFiles = form->getWebImageFiles();
    }
    // The photos are collected before this call and moved into it, so the save does not go back to
    // the form for them. Nothing waits for the save to finish.
    platform::async::fireAndForget(jobsheet_->saveAsDraft(true, std::move(photos)), this);
}

} // namespace corvane
