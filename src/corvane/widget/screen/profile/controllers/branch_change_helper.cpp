#include "corvane/widget/screen/profile/controllers/branch_change_helper.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/core/constants.h"
#include "corvane/utils/helper/api_refresh_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/catalogue_lists.h"
#include "corvane/widget/controllers/customer_lists.h"
#include "corvane/widget/controllers/due_payment_lists.h"
#include "corvane/widget/controllers/employee_lists.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/controllers/vehicle_lists.h"
#include "corvane/widget/screen/profile/controllers/branch_profile_controller.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/guard.h"
#include "platform/nav/navigator.h"
#include "platform/services/preferences.h"
#include "platform/state/registry.h"

#include <QVariantMap>

#include <array>

namespace corvane {

namespace {

const QString kFailedToChange = QStringLiteral("Failed to change branch");

struct BranchKind {
    QLatin1String kind;
    QLatin1String home;
    std::array<QLatin1String, 5> routes; // empty entries unused
};

// The screens of each kind of branch: being on one of them counts as being on that kind.
const std::array kKinds{
    BranchKind{QLatin1String("shop"),
               QLatin1String("/shop"),
               {QLatin1String("/shop"), QLatin1String("/shopEmployee"),
                QLatin1String("/manageCommissionList"), QLatin1String("/customerlist"),
                QLatin1String("/commissionReport")}},
    BranchKind{QLatin1String("garage"),
               QLatin1String("/garage"),
               {QLatin1String("/garage"), QLatin1String("/employee"),
                QLatin1String("/garagereviews"), QLatin1String(), QLatin1String()}},
    BranchKind{QLatin1String("salesmen"),
               QLatin1String("/salesmen"),
               {QLatin1String("/salesmen"), QLatin1String(), QLatin1String(), QLatin1String(),
                QLatin1String()}},
};

const BranchKind* kindOf(const QString& kind) {
    for (const BranchKind& entry : kKinds)
        if (kind == entry.kind)
            return &entry;
    return nullptr;
}

QString currentRouteName() {
    const platform::nav::Navigator* const navigator = platform::nav::Navigator::current();
    return navigator ? navigator->currentRoute().section(QLatin1Char('?'), 0, 0) : QString();
}

QString errorText() {
    return ControllerRequest::errorText(std::current_exception());
}

// A refresh that fails is logged; the change goes on.
QCoro::Task<> refreshBranchList() {
    auto& registry = platform::state::Registry::instance();
    try {
        if (!registry.isRegistered<BranchProfileController>())
            co_return;
        const auto branches = registry.find<BranchProfileController>();
        auto refreshing = branches->refreshBranchList();
        co_await std::move(refreshing);
    } catch (...) {
        AppLogger::w(QStringLiteral("Error refreshing branch list: ") + errorText());
    }
}

QCoro::Task<> refreshProfile() {
    auto& registry = platform::state::Registry::instance();
    try {
        if (!registry.isRegistered<ProfileDetailController>())
            co_return;
        const auto profile = registry.find<ProfileDetailController>();
        auto fetching = profile->fetchUserProfile({.skipCategoryData = true});
        co_await std::move(fetching);
    } catch (...) {
        AppLogger::w(QStringLiteral("Error refreshing profile data: ") + errorText());
    }
}

// Empties the registered list part of type Part, when there is one.
template <typename Part>
void clearRegistered() {
    if (const auto part = platform::state::Registry::instance().tryFind<Part>())
        part->clear();
}

// The cached lists of the branch that was open (its customers, vehicles, employees, due
// payments and catalogue) are that branch's records: each registered list part of them is
// emptied, so that no screen shows them as the new branch's until its next load. The masters
// every branch shares stay, and so do the cart and the wishlist (the signed-in user's).
void forgetTheBranchsLists() {
    clearRegistered<CustomerLists>();
    clearRegistered<VehicleLists>();
    clearRegistered<EmployeeLists>();
    clearRegistered<DuePaymentLists>();
    clearRegistered<CatalogueLists>();
}

QCoro::Task<> refreshHome() {
    auto& registry = platform::state::Registry::instance();
    try {
        if (!registry.isRegistered<GarageEmpHomeController>())
            co_return;
        const auto home = registry.find<GarageEmpHomeController>();
        auto refreshing = home->refreshAllData();
        co_await std::move(refreshing);
        auto fetching = home->fetchLoginType();
        co_await std::move(fetching);
    } catch (...) {
        AppLogger::w(QStringLiteral("Error refreshing home data: ") + errorText());
    }
}

} // namespace

QString BranchChangeHelper::homeRouteOf(const QString& kind) {
    const BranchKind* const entry = kindOf(kind);
    return entry ? QString(entry->home) : QString();
}

bool BranchChangeHelper::isRouteOfKind(const QString& route, const QString& kind) {
    const BranchKind* const entry = kindOf(kind);
    if (!entry || route.isEmpty())
        return false;
    for (const QLatin1String& candidate : entry->routes)
        if (!candidate.isEmpty() && route == candidate)
            return true;
    return false;
}

QCoro::Task<> BranchChangeHelper::changeBranch(GetBranchListBranchs branch,
                                               BranchHolder& chosenBranch,
                                               platform::state::Rx<bool>& loading,
                                               BranchHolder& activeBranch,
                                               const QObject* holdersOwner) {
    if (!branch.id)
        co_return;
    // One change at a time: the flag goes up at the press, before the first wait, so a second
    // pick meanwhile does not start a second switch and a second navigation.
    if (loading.get())
        co_return;
    loading.set(true);
    const platform::async::Guard ownerAlive(holdersOwner);
    const bool ownerGiven = holdersOwner != nullptr;
    const auto holdersUsable = [&] { return !ownerGiven || ownerAlive.isAlive(); };

    const QString branchId = QString::number(*branch.id);
    boost::json::object body;
    body["branch_id"] = ControllerRequest::textOrNull(branchId);

    try {
        auto sending = ControllerRequest::post(nullptr, QStringLiteral("change_branch"), body);
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return;
        result.throwIfFailed();
        if (!result.isHttpOk()) {
            ModernToast::showError(kFailedToChange);
        } else if (!isStatusOne(result)) {
            ModernToast::showError(result.plainMessageOr(kFailedToChange));
        } else {
            Constants::prefs().setString(Constants::kSelectedBranchId, branchId);
            forgetTheBranchsLists();
            if (holdersUsable()) {
                chosenBranch.set(branch);
                activeBranch.set(branch);
            }
            auto branches = refreshBranchList();
            co_await std::move(branches);
            auto profile = refreshProfile();
            co_await std::move(profile);
            auto settings = ApiRefreshHelper::refreshEssentialApis();
            co_await std::move(settings);

            const QString kind = branch.isBranch.value_or(QString()).toLower();
            const QString home = homeRouteOf(kind);
            const QString route = currentRouteName();
            platform::nav::Navigator* const navigator = platform::nav::Navigator::current();
            if (!home.isEmpty() && !isRouteOfKind(route, kind) && navigator) {
                // The new home builds itself from scratch; it needs no toast.
                navigator->replaceAllNamed(home, QVariantMap{{QStringLiteral("initialTab"), 0}});
            } else {
                auto refreshing = refreshHome();
                co_await std::move(refreshing);
                ModernToast::showSuccess(QStringLiteral("Branch changed successfully"));
            }
        }
    } catch (...) {
        ModernToast::showError(QStringLiteral("Error changing branch: ") + errorText());
    }
    if (holdersUsable())
        loading.set(false);
}

} // namespace corvane
