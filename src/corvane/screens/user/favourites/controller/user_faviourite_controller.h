// The customer's favourite garages and shops: the list ("customer_favourite_garage_list") and the
// bookmark toggle ("customer_favourite_garage_add_remove"). A toggle counts only when the server
// answers `status` 1; the list and the home then reload. While a business's toggle waits for its
// answer its bookmark is busy, so a second click sends nothing.
#pragma once

#include "corvane/models/entity/sales_garage_add_list_garage.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/rx_set.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvane {

class GenericUserHomeController;

class UserFaviouriteController final : public platform::state::Controller {
    Q_OBJECT

public:
    static inline const QString kListEndpoint = QStringLiteral("customer_favourite_garage_list");
    static inline const QString kToggleEndpoint =
        QStringLiteral("customer_favourite_garage_add_remove");

    explicit UserFaviouriteController(QObject* parent = nullptr);
    ~UserFaviouriteController() override;

    // Refreshed after a favourite changes.
    std::shared_ptr<GenericUserHomeController> homeController;
    platform::state::Rx<bool> isLoadingFavourites{false};
    platform::state::Rx<bool> hasFavouritesError{false};
    platform::state::Rx<QString> favouritesErrorMessage;
    platform::state::RxList<SalesGarageAddListGarage> favouriteGarages;
    // The businesses (by id text) whose toggle waits for its answer.
    platform::state::RxSet<QString> togglesInFlight;

    // Reloads the list; a failed load keeps the list and sets the error flags.
    QCoro::Task<> fetchGarageFaviouriteList();
    // Adds or removes a favourite; `isMarkedFavourite` picks the toast when the answer has no
    // message. Nothing is sent while the same business's toggle is on its way. True when the
    // server took the change.
    QCoro::Task<bool> garageFaviourite(QString garageId, bool isMarkedFavourite = true);

protected:
    void onInit() override;
};

} // namespace corvane
