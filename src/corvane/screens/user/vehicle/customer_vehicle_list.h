// The page of "/customervechiclelist": the customer's own vehicles in the shared vehicle list.
// Its rows are the customer home controller's vehicle records, converted in full into the
// business vehicle record the list's cards read whenever the records change. Search (500 ms
// after the last keystroke), refresh, paging, "Add Vehicle" and a tap open the vehicle form;
// leaving reloads the unfiltered first page, so the home never keeps a search's rows.
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/widget/country_initializer.h"
#include "corvane/widget/owned_part.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QString>

#include <memory>
#include <vector>

namespace corvane {

class GenericUserHomeController;
class GenericVehicleList;

class CustomerVehicleList final : public platform::ui::ControllerPage<GenericVehicleController> {
    Q_OBJECT
public:
    static constexpr qint64 kSearchDelayMs = 500;

    explicit CustomerVehicleList(QWidget* parent = nullptr);
    ~CustomerVehicleList() override;

    [[nodiscard]] GenericVehicleList* list() const { return list_; }
    [[nodiscard]] const std::shared_ptr<GenericUserHomeController>& home() const { return home_; }
    // The converted records the list shows.
    platform::state::RxList<GarageVehicleListData> convertedVehicles;

private:
    [[nodiscard]] GenericVehicleList* buildList();
    void updateConvertedList();
    void onSearchChanged(const QString& text);
    void handleAddVehicle();
    void handleVehicleTap(const GarageVehicleListData& vehicle);
    void handleBackPressed();
    void openForm(QString vehicleId, bool withDetailLoader);

    std::shared_ptr<GenericUserHomeController> home_;
    std::shared_ptr<platform::state::Rx<QString>> vehicleSearchText_;
    std::unique_ptr<platform::state::Rx<bool>> compactSubtitle_;
    std::unique_ptr<platform::state::Rx<bool>> hideServiceInfo_;
    std::unique_ptr<platform::state::Rx<bool>> hideMeterReading_;
    CountryInitializer countryInitializer_;
    bool dependenciesHandled_ = false;
    bool converting_ = false;
    std::vector<platform::state::Subscription> watches_;
    // Goes first: the list reads the members above.
    OwnedPart<GenericVehicleList> list_;
};

} // namespace corvane
