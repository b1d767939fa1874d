// The page of "/vehiclelist": the business's vehicles. Its rows are the vehicle list of the
// business home controller; it owns a GenericVehicleController for the registration screen it
// opens (a row opens that vehicle for editing, "Add Vehicle" a new one) and wires the actions of
// GenericVehicleList: search (500 ms after each keystroke), quiet refresh, paging, call, the
// WhatsApp reminder picker, delete after a confirmation, bulk import and the sample export.
#pragma once

#include "corvane/widget/country_initializer.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"

#include "corvane/widget/owned_part.h"
#include "platform/ui/controller_page.h"

#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class CustomListController;
class EmployeePermissionController;
class GarageEmpHomeController;
class GenericVehicleList;
class VehicleForm;

class VehicleList final : public platform::ui::ControllerPage<GenericVehicleController> {
    Q_OBJECT
public:
    explicit VehicleList(QWidget* parent = nullptr);
    ~VehicleList() override;

    [[nodiscard]] GenericVehicleList* list() const { return list_; }
    [[nodiscard]] bool isEmployee() const { return isEmployee_; }
    [[nodiscard]] const std::shared_ptr<GarageEmpHomeController>& home() const { return home_; }

private:
    [[nodiscard]] GenericVehicleList* buildList();
    void initializePermissions();
    void onSearchChanged(const QString& text);
    void refresh();
    void handleAddVehicle();
    void handleVehicleTap(const GarageVehicleListData& vehicle);
    void handleBackPressed();
    void openForm(QString vehicleId, bool withDetailLoader);
    QCoro::Task<> confirmDelete(GarageVehicleListData vehicle);

    std::shared_ptr<GarageEmpHomeController> home_;
    std::shared_ptr<CustomListController> lists_;
    std::shared_ptr<EmployeePermissionController> permissions_;
    std::shared_ptr<platform::state::Rx<QString>> searchText_;
    std::unique_ptr<platform::state::Rx<bool>> compactSubtitle_;
    std::unique_ptr<platform::state::Rx<bool>> hideServiceInfo_;
    std::unique_ptr<platform::state::Rx<bool>> hideMeterReading_;
    CountryInitializer countryInitializer_;
    bool countryInitialized_ = false;
    bool isEmployee_ = false;
    // Goes first: the list reads the members above.
    OwnedPart<GenericVehicleList> list_;
};

} // namespace corvane
