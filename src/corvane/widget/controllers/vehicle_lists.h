// The paged vehicle list of the vehicle screens and pickers. One part of the list cache
// (CustomListController).
#pragma once

#include "corvane/api/paged_list.h"
#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

// Arguments of a vehicle page.
struct VehicleListQuery {
    QString customerId{};
    int page = 1;
    QString query{};
};

class VehicleLists final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit VehicleLists(QObject* parent = nullptr);
    ~VehicleLists() override;

    PagedList<GarageVehicleListData> vehicles;
    platform::state::RxList<GarageVehicleListData>& vehicleList = vehicles.items;
    platform::state::Rx<bool>& isVehicleLoading = vehicles.loading;
    platform::state::Rx<bool>& isVehicleLoadingMore = vehicles.loadingMore;
    platform::state::Rx<int>& vehiclePage = vehicles.page;
    platform::state::Rx<bool>& hasMoreVehicles = vehicles.hasMore;
    platform::state::Rx<bool>& hasFetchedVehicles = vehicles.hasFetched;
    // The "status" of the last vehicle answer.
    platform::state::Rx<qint64> vehicleListStatus{0};

    // The endpoint follows the stored login type. A first page empties vehicleList at once.
    QCoro::Task<bool> fetchVehicleList(bool reset, VehicleListQuery options = {});

    // The session ends: the rows, the paging and the last status go.
    void clear();

private:
    // The rows of a vehicle answer (under "vehicle", else "data"); keeps its "status".
    QList<GarageVehicleListData> vehicleRows(const platform::json::JsonObject& answer);
};

} // namespace corvane
