// The compact list of one owner's vehicles on the vehicle registration screen: pick one to
// edit, delete one, or start a further vehicle for the same owner. The rows and the selection
// are the host's observables; every action is a host callback.
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace corvane {

struct VehicleListWidgetOptions {
    using IdCallback = std::function<void(const QString& id)>;

    platform::state::RxList<GarageVehicleListData>* vehicles = nullptr;
    platform::state::Rx<std::optional<QString>>* selectedVehicleId = nullptr;
    std::function<bool()> isEditMode{};
    // When given, the list is drawn again whenever it changes (what isEditMode reads).
    platform::state::Rx<bool>* editModeChanges = nullptr;
    IdCallback onVehicleSelected{};
    std::function<void()> onAddNewVehicle{};
    IdCallback onFetchDetail{};
    IdCallback onDeleteVehicle{};
};

class VehicleListWidget final : public QWidget {
    Q_OBJECT

public:
    explicit VehicleListWidget(VehicleListWidgetOptions options, QWidget* parent = nullptr);

    // Each word (split at single spaces) with its first character upper-cased and the rest
    // lower-cased; empty for a blank text.
    [[nodiscard]] static QString capitalizeWords(const QString& text);
    // The one-line description of a vehicle: brand, name and model, capitalised.
    [[nodiscard]] static QString subtitleOf(const GarageVehicleListData& vehicle);

    // A row's choice (its radio or the row itself).
    void choose(const GarageVehicleListData& vehicle);
    void addNewVehicle();

private:
    QWidget* build();
    QWidget* buildRow(const GarageVehicleListData& vehicle);

    VehicleListWidgetOptions options_;
};

} // namespace corvane
