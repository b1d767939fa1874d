#include "corvane/widget/controllers/vehicle_lists.h"

#include "corvane/api/controller_request.h"
#include "corvane/api/page_rules.h"
#include "corvane/core/session.h"
#include "corvane/models/entity/garage_vehicle_list_entity.h"
#include "corvane/widget/controllers/list_requests.h"

namespace corvane {

using listrequests::requestKey;
using listrequests::text;
using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;

VehicleLists::VehicleLists(QObject* parent)
    : platform::state::Controller(parent)
    , vehicles(this, {.logPrefix = QStringLiteral("Error fetching vehicle list: "),
                      .rows = [this](const JsonObject& answer) { return vehicleRows(answer); },
                      .hasMore = PageRules::rowsBrought()}) {}

VehicleLists::~VehicleLists() = default;

void VehicleLists::clear() {
    vehicles.clear();
    vehicleListStatus.set(0);
}

QList<GarageVehicleListData> VehicleLists::vehicleRows(const JsonObject& answer) {
    // The rows come under "vehicle", else under "data".
    JsonObject adapted = answer;
    Json rows = JsonArray();
    if (const Json* vehicles = platform::json::find(answer, "vehicle");
        vehicles && !vehicles->is_null())
        rows = *vehicles;
    else if (const Json* data = platform::json::find(answer, "data"); data)
        rows = *data;
    adapted["data"] = std::move(rows);
    const auto entity = GarageVehicleListEntity::fromJson(adapted);
    if (const Json* status = platform::json::find(adapted, "status");
        status && !status->is_null() && entity.status)
        vehicleListStatus.set(*entity.status);
    return entity.data.value_or(QList<GarageVehicleListData>());
}

QCoro::Task<bool> VehicleLists::fetchVehicleList(bool reset, VehicleListQuery options) {
    const int page = options.page;
    const bool firstPage = page == 1 || reset;
    const QString key = requestKey({options.customerId, options.query});
    if (firstPage) {
        // Reset always asks again; an identical first page already on its way is not repeated.
        if (!reset && vehicles.isLoadingFirstPage(key))
            co_return false;
    } else if (isVehicleLoadingMore.get()) {
        co_return false;
    }
    if (firstPage)
        vehicleList.clear();

    JsonObject body;
    if (!options.query.isEmpty())
        body["search"] = text(options.query);
    if (!options.customerId.isEmpty())
        body["customer_id"] = text(options.customerId);
    body["page"] = page;
    const QString loginType = Session::loginTypeOrEmpty();
    const QString endpoint = loginType.isEmpty() || Session::isBusinessLoginType(loginType)
                                 ? QStringLiteral("garage_shop_vehicle_list")
                                 : QStringLiteral("customer_vehicle_list");
    auto fetching = vehicles.fetch({.call = ApiCall::post(endpoint, std::move(body)),
                                    .page = page,
                                    .firstPage = firstPage,
                                    .key = key});
    const bool applied = co_await std::move(fetching);
    co_return applied;
}

} // namespace corvane
