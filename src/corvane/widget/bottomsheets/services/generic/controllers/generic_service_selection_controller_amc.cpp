// The AMC lists of the selection: the plans that can be sold and the business's sold
// subscriptions of this shop. The AMC plan form opened from the "AMC Plans" tab is opened beside
// the plan controller (widget/screen/amc/controllers/plan_services), as this folder does not
// know that class.
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/screen/amc/models/amc_list_response.h"
#include "corvane/widget/screen/amc/models/amc_subscription_list_response.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/state/registry.h"

#include <QPointer>

#include <exception>

namespace corvane {

namespace {

using platform::state::Registry;

QString caughtText() {
    return ControllerRequest::errorText(std::current_exception());
}

// The signed-in profile, when a profile controller is registered and holds one.
std::optional<GetAllProfileProfile> registeredProfile() {
    Registry& registry = Registry::instance();
    if (!registry.isRegistered<ProfileDetailController>())
        return std::nullopt;
    return registry.find<ProfileDetailController>()->userProfile.get();
}

QString shopKey(const std::optional<QString>& name) {
    return name.value_or(QString()).trimmed().toLower();
}

} // namespace

QCoro::Task<>
GenericServiceSelectionController::fetchAmcPlanList(std::optional<QString> customerId) {
    boost::json::object body;
    if (customerId && !customerId->isEmpty())
        body["customer_id"] = ControllerRequest::textOrNull(customerId);
    try {
        const std::optional<GetAllProfileProfile> profile = registeredProfile();
        const qint64 profileId = profile ? profile->bussinessProfileId.value_or(0) : 0;
        if (profileId > 0)
            body["profile_id"] = ControllerRequest::textOrNull(QString::number(profileId));
    } catch (...) {
        AppLogger::e(
            QStringLiteral("Error getting businessProfileId fallback for AMC plan list: ") +
            caughtText());
    }
    // A plan list asked for one customer and then for another (or for none) must show the
    // newest answer, whichever comes first.
    auto sending = ControllerRequest::post(RequestScope(this, amcPlanGeneration_),
                                           QStringLiteral("amc_plan_list"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!result.isCurrent())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching AMC plan list: "));
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const std::optional<AmcListResponse> answer = ControllerRequest::read(
        result, QStringLiteral("Error fetching AMC plan list: "), &AmcListResponse::fromJson);
    if (!answer)
        co_return;
    if (answer->status.value_or(0) != 1 || !answer->plans) {
        availableAmcPlans.clear();
        co_return;
    }
    availableAmcPlans.assignAll(*answer->plans);
}

void GenericServiceSelectionController::resolveShopNameFallback() {
    if (currentShopName && !currentShopName->isEmpty())
        return;
    try {
        const std::optional<GetAllProfileProfile> profile = registeredProfile();
        if (!profile || !profile->bussinessProfileData)
            return;
        const QString name =
            profile->bussinessProfileData->businessName.value_or(QString()).trimmed();
        if (!name.isEmpty())
            currentShopName = name;
    } catch (...) {
        AppLogger::e(
            QStringLiteral("Error resolving fallback shop name in fetchAmcSubscriptions: ") +
            caughtText());
    }
}

QCoro::Task<> GenericServiceSelectionController::fetchAmcSubscriptions() {
    resolveShopNameFallback();
    auto sending = ControllerRequest::post(this, QStringLiteral("amc_subscription_list"),
                                           boost::json::object());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching AMC subscriptions: "));
        co_return;
    }
    if (!result.isHttpOk())
        co_return;
    const std::optional<AmcSubscriptionListResponse> answer =
        ControllerRequest::read(result, QStringLiteral("Error fetching AMC subscriptions: "),
                                &AmcSubscriptionListResponse::fromJson);
    if (!answer)
        co_return;
    if (!answer->amcList) {
        availableAmcSubscriptions.clear();
        co_return;
    }
    const QString shop = shopKey(currentShopName);
    QList<VehicleAmcSubscription> kept;
    for (const AmcSubscriptionListPackages& package : *answer->amcList) {
        VehicleAmcSubscription subscription = package.toSubscription();
        // A subscription without a shop name is not known to be another shop's.
        if (!shop.isEmpty() && subscription.shopName && shopKey(subscription.shopName) != shop)
            continue;
        kept.append(std::move(subscription));
    }
    availableAmcSubscriptions.assignAll(kept);
    if (!kept.isEmpty())
        selectedAmcSubscription.set(kept.first());
}

} // namespace corvane
