/*
 * Loads the favourite garages and toggles single ones, publishing the outcome through observable
 * fields. A successful toggle does not edit the list locally: it fetches the list again and then
 * refreshes the home data, so both follow the server. After each await of a request the code
 * checks that the controller still exists before touching a member.
 */
#include "corvane/screens/user/favourites/controller/user_faviourite_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/sales_garage_add_list_entity.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QPointer>

namespace corvane {

namespace {

const QString kSomethingWrong = QStringLiteral("Something went wrong");

} // namespace

UserFaviouriteController::UserFaviouriteController(QObject* parent)
    : Controller(parent)
    , homeController(platform::state::Registry::instance().put<GenericUserHomeController>(
          [] { return std::make_shared<GenericUserHomeController>(); })) {}

UserFaviouriteController::~UserFaviouriteController() = default;

void UserFaviouriteController::onInit() {
    platform::async::fireAndForget(fetchGarageFaviouriteList(), this);
}

QCoro::Task<> UserFaviouriteController::fetchGarageFaviouriteList() {
    const QPointer<UserFaviouriteController> self(this);
    // The old error is cleared before the request, but the old list stays, and it also survives a
    // failure because only a readable answer replaces it.
    isLoadingFavourites.set(true);
    hasFavouritesError.set(false);
    favouritesErrorMessage.set(QString());
    auto sending = ControllerRequest::post(this, kListEndpoint, boost::json::object{});
    const ApiResult result = co_await std::move(sending);
    // Members must not be touched past this point if the controller has gone, so even the loading
    // flag is left alone.
    if (result.ownerGone() || !self)
        co_return;
    if (result.hasAnswer() && result.isHttpOk() && result.hasObject()) {
        const auto entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching favourites: "),
                                    &SalesGarageAddListEntity::fromJson);
        if (entity) {
            // An answer without a garage list counts as success and empties the favourites.
            favouriteGarages.assignAll(entity->garage.value_or(QList<SalesGarageAddListGarage>()));
        } else {
            hasFavouritesError.set(true);
            favouritesErrorMessage.set(kSomethingWrong);
        }
    } else if (result.hasAnswer() && !result.isHttpOk()) {
        hasFavouritesError.set(true);
        favouritesErrorMessage.set(QStringLiteral("Failed to load favourites"));
    } else {
        // Reached without an answer, or with a successful HTTP status whose body is not an object.
        hasFavouritesError.set(true);
        favouritesErrorMessage.set(kSomethingWrong);
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching favourites: "));
    }
    isLoadingFavourites.set(false);
}

// Gives true once the server has accepted the toggle. isMarkedFavourite is the state before the
// tap; it is not sent and serves only to pick the fallback toast, so true leads to "Removed from
// favourites".
QCoro::Task<bool> UserFaviouriteController::garageFaviourite(QString garageId,
                                                             bool isMarkedFavourite) {
    // A second tap on the same garage during its request sends nothing and shows no toast; other
    // garages can be toggled meanwhile.
    if (togglesInFlight.contains(garageId))
        co_return false;
    const QPointer<UserFaviouriteController> self(this);
    togglesInFlight.add(garageId);
    boost::json::object body;
    body["garage_id"] = ControllerRequest::textOrNull(garageId);
    auto sending = ControllerRequest::post(this, kToggleEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return false;
    // Released before the outcome is examined, so a failed toggle can be tried again.
    togglesInFlight.remove(garageId);
    if (result.failed() || !result.isHttpOk()) {
        if (result.failed())
            ControllerRequest::logFailure(result, QStringLiteral("Error: "));
        else
            AppLogger::e(QStringLiteral("Error: HTTP %1").arg(result.httpStatus()));
        ModernToast::showError(kSomethingWrong);
        co_return false;
    }
    // An HTTP success can still carry a refusal in its body, which ends here without a reload.
    if (!isStatusOne(result)) {
        ModernToast::showError(result.messageOr(kSomethingWrong));
        co_return false;
    }
    ModernToast::showSuccess(result.messageOr(isMarkedFavourite
                                                  ? QStringLiteral("Removed from favourites")
                                                  : QStringLiteral("Added to favourites")));
    auto reloading = fetchGarageFaviouriteList();
    co_await std::move(reloading);
    // The toggle itself has succeeded, so the result is true even though the home refresh is
    // skipped.
    if (!self)
        co_return true;
    // The local copy keeps the home controller alive during the refresh, even if this controller
    // is destroyed.
    const std::shared_ptr<GenericUserHomeController> home = homeController;
    auto refreshing = home->refreshHome();
    co_await std::move(refreshing);
    co_return true;
}

} // namespace corvane
