// The vehicles of the job sheet's customer under the header "Customer vehicles", as a single
// choice list with an "Add New Vehicle" row at the bottom (not for an existing job sheet).
// Choosing a row makes it the job sheet's vehicle. The widget keeps no data: the host passes
// the list, the selection and the two callbacks; it redraws whenever the list or the
// selection changes.
//
//     JobsheetVehicleListParams p;
//     p.vehicles = &c.vehicleList;
//     p.selectedVehicle = &screen.pickedVehicle;
//     p.onVehicleSelected = [this](const GarageVehicleListData& v) { fillFrom(v); };
//     auto* list = new JobsheetVehicleListWidget(std::move(p));
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

// The inputs of the list, in their order; the observables belong to the host.
struct JobsheetVehicleListParams {
    platform::state::RxList<GarageVehicleListData>* vehicles = nullptr;
    // The job sheet's vehicle; the list writes it when a row is chosen.
    platform::state::Rx<std::optional<GarageVehicleListData>>* selectedVehicle = nullptr;
    bool isEditMode = false;
    std::function<void(const GarageVehicleListData&)> onVehicleSelected{};
    std::function<void()> onAddNewVehicle{};
};

class JobsheetVehicleListWidget final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kTitle = QStringLiteral("Customer vehicles");

    explicit JobsheetVehicleListWidget(JobsheetVehicleListParams params, QWidget* parent = nullptr);
    ~JobsheetVehicleListWidget() override;

    // The rows drawn: the selected vehicle first when the list lacks its id, then the list.
    [[nodiscard]] static QList<GarageVehicleListData>
    displayedVehicles(const QList<GarageVehicleListData>& vehicles,
                      const std::optional<GarageVehicleListData>& selected);

    // --- What is drawn now (tests and the gallery read it) ------------------------------------
    // The vehicle rows in order; each carries its vehicle number as accessible name and the
    // property "highlighted".
    [[nodiscard]] QList<QWidget*> rows() const;
    // The "Add New Vehicle" row, or null.
    [[nodiscard]] QWidget* addNewVehicleRow() const;

    // Choosing a row (a click on it or on its radio mark).
    void chooseVehicle(const GarageVehicleListData& vehicle);
    void chooseAddNewVehicle();

private:
    QWidget* build();

    JobsheetVehicleListParams params_;
    platform::ui::RxRebuilder* block_ = nullptr;
};

} // namespace corvane
