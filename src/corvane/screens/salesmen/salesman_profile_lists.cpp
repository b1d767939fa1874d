// Hands the salesman's business lists and his access flow to the public business page, which sits
// in a lower layer: it reloads the business it shows from the lists, and its "Request Access"
// runs the flow.
#include "corvane/screens/salesmen/controllers/generic_salesmen_home_controller.h"
#include "corvane/widget/screen/garage_shop_detail/controller/garage_shop_profile_controller.h"
#include "platform/state/registry.h"

namespace corvane {

namespace {

// Looks the controller up afresh on each call and asks isRegistered first, so that without a
// salesman controller the result is null. The callbacks below keep no pointer between calls, so
// binding them does not prolong the controller's life.
std::shared_ptr<GenericSalesmenHomeController> salesmanHome() {
    auto& registry = platform::state::Registry::instance();
    if (!registry.isRegistered<GenericSalesmenHomeController>())
        return nullptr;
    return registry.find<GenericSalesmenHomeController>();
}

std::optional<SalesGarageAddListGarage>
firstWithId(const platform::state::RxList<SalesGarageAddListGarage>& list, qint64 id) {
    for (const auto& record : list) {
        if (record.id == id)
            return record;
    }
    return std::nullopt;
}

bool bindLists() {
    GarageShopProfileController::SalesmanLists lists;
    lists.isActive = [] { return salesmanHome() != nullptr; };
    // The local shared pointer stays in the coroutine's frame, so the controller outlives the wait
    // even if it is unregistered during the reload.
    lists.refresh = []() -> QCoro::Task<> {
        const auto home = salesmanHome();
        if (!home)
            co_return;
        auto refreshing = home->refreshSalesGarageData();
        co_await std::move(refreshing);
    };
    lists.find = [](qint64 id) -> std::optional<SalesGarageAddListGarage> {
        const auto home = salesmanHome();
        if (!home)
            return std::nullopt;
        // The lists are searched in this order, so a business that is in both nearMeGarageList and
        // leadGarageList is returned as its nearMeGarageList record.
        for (const auto* list :
             {&home->addGarageList, &home->nearMeGarageList, &home->leadGarageList}) {
            if (auto found = firstWithId(*list, id))
                return found;
        }
        return std::nullopt;
    };
    lists.showAccessChoice = [](QString garageId, std::function<void(QString)> onAccessGranted,
                                std::function<void()> onRequestSent,
                                QList<SalesGarageAddListGaragePartner> partners) -> QCoro::Task<> {
        const auto home = salesmanHome();
        if (!home)
            co_return;
        auto choosing =
            home->showAccessChoiceDialog(std::move(garageId), std::move(onAccessGranted),
                                         std::move(onRequestSent), std::move(partners));
        co_await std::move(choosing);
    };
    GarageShopProfileController::bindSalesmanLists(std::move(lists));
    return true;
}

// Initialising this constant calls bindLists() during static initialisation. That works so early
// because the lambdas are merely stored there; the registry is first asked when one of them runs.
[[maybe_unused]] const bool kListsBound = bindLists();

} // namespace

} // namespace corvane
