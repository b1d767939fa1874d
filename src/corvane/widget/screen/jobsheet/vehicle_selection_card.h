// The search box at the top of a new job sheet in the vehicle flow: the user types a vehicle
// number, a mobile number or an owner name, the matching vehicles show under the box and a
// click picks one; when a successful search finds nothing, "Add New Vehicle" is offered.
//
// The card owns no data and calls no endpoint: the host hands in the observables it writes and
// the callbacks that search and fill the job sheet, so the business job card and the customer
// app's booking form share it. Searches are not delayed; the newest search alone decides
// whether the list opens, and an older answer arriving later changes nothing.
//
//     VehicleSelectionCardParams p;
//     p.vehicleNumberController = &c.vehicleNumberController;
//     ...
//     p.onSearch = [&c](QString text) { return c.searchVehicleByNumber(std::move(text)); };
//     auto* card = new VehicleSelectionCard(std::move(p));
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "platform/async/request_generation.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QMetaObject>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

class CustomSearchField;
class TextEditingController;
class ValidationRxBool;

// The inputs of the card, in their order; every observable belongs to the host and must
// outlive the card.
struct VehicleSelectionCardParams {
    TextEditingController* vehicleNumberController = nullptr;
    platform::state::Rx<bool>* vehicleNumberError = nullptr;
    platform::state::Rx<bool>* vehicleNumberSuccess = nullptr;
    platform::state::Rx<bool>* vehicleNumberTouched = nullptr;
    ValidationRxBool* showValidationErrors = nullptr;
    platform::state::Rx<std::optional<GarageVehicleListData>>* selectedVehicle = nullptr;
    platform::state::RxList<GarageVehicleListData>* vehicleSearchList = nullptr;
    // The status of the last search answer (1: success).
    platform::state::Rx<qint64>* vehicleSearchStatus = nullptr;
    // Searches vehicles for the text into vehicleSearchList and vehicleSearchStatus.
    std::function<QCoro::Task<>(QString text)> onSearch{};
    // Lists every vehicle of the owner with this phone number into vehicleSearchList.
    std::function<QCoro::Task<>(QString phone)> onFetchOwnerVehicles{};
    // The host's own reset after the search was cleared.
    std::function<void()> onClear{};
    // Fills the job sheet from the picked vehicle.
    std::function<QCoro::Task<>(GarageVehicleListData vehicle)> onVehicleSelected{};
    // Opens the add-vehicle form pre-filled with the number (none for digits only).
    std::function<QCoro::Task<>(std::optional<QString> number)> onAddNewVehicle{};
    // An existing job sheet is shown: the card draws nothing.
    bool isEditMode = false;
};

class VehicleSelectionCard final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kHint = QStringLiteral("Vehicle Number, Mobile, Name");
    static inline const QString kAddNewVehicle = QStringLiteral("Add New Vehicle");
    static inline const QString kUnknown = QStringLiteral("Unknown");
    // From this many characters the typed text is searched.
    static constexpr int kSearchLength = 3;

    explicit VehicleSelectionCard(VehicleSelectionCardParams params, QWidget* parent = nullptr);
    ~VehicleSelectionCard() override;

    // --- State -------------------------------------------------------------------------------
    platform::state::Rx<bool> isSearching{false};
    // The last search has completed (or failed).
    platform::state::Rx<bool> hasSearched{false};
    // The result list may be shown.
    platform::state::Rx<bool> showResults{false};
    // The box's text, kept equal to the vehicle number controller's.
    platform::state::Rx<QString> searchText;

    // --- Row texts, shared with the customer vehicle list -------------------------------------
    // The vehicle number, "Unknown" when it has none.
    [[nodiscard]] static QString numberText(const GarageVehicleListData& vehicle);
    // Brand, vehicle name and variant, the non-empty ones joined by a blank.
    [[nodiscard]] static QString descriptionText(const GarageVehicleListData& vehicle);
    // "Name · +91 98765..." (the parts present); empty without name and phone.
    [[nodiscard]] static QString ownerText(const GarageVehicleListData& vehicle);
    // What "Add New Vehicle" passes for a typed text: trimmed and upper-cased when it holds a
    // letter, else none.
    [[nodiscard]] static std::optional<QString> addVehicleValue(const QString& typed);

    // --- What the box and rows do (also driven by tests) --------------------------------------
    [[nodiscard]] CustomSearchField* searchField() const { return field_; }
    // The result rows now shown (none while the list is closed).
    [[nodiscard]] QList<QWidget*> resultRows() const;
    // The "Add New Vehicle" row, or null while it is not offered.
    [[nodiscard]] QWidget* addNewVehicleRow() const;
    void onTextChanged(const QString& text);
    QCoro::Task<> _searchVehicleByNumber(QString text);
    QCoro::Task<> _selectVehicle(GarageVehicleListData vehicle);
    void _clearAllSearchData();
    void _resetFormState();
    void onAddNewVehicleTap();

private:
    QWidget* buildBelowBox();
    QWidget* buildResults();
    QWidget* buildAddRow();
    void clearListAfterFrame();

    VehicleSelectionCardParams params_;
    QMetaObject::Connection textListener_;
    // Every search takes a ticket; only the newest one's end changes the card's state.
    platform::async::RequestGeneration searches_;
    // Every pick takes a ticket, and emptying the search or adding a vehicle drops them all: a
    // pick still waiting for its owner's vehicles when it is overtaken fills nothing.
    platform::async::RequestGeneration picks_;
    CustomSearchField* field_ = nullptr;
    QPointer<platform::ui::RxRebuilder> below_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
