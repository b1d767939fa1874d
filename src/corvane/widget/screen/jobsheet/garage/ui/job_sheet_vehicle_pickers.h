// The vehicle and customer pickers of the job card screen and what the screen does in their
// callbacks: the vehicle search card (searches through the job sheet controller), the list of
// the customer's vehicles, the customer card of shop logins, the filling of the job card's
// vehicle and customer from a picked vehicle, and the add-vehicle form opened pre-filled from
// what was typed (also the screen's keyboard "add" action); the job card is left as it was
// while the form is open, and a vehicle saved there comes back picked.
//
// Owned by the screen's JobSheetFormState; the views it builds are handed to the form body,
// which places them. Each view follows the observables it depends on by itself.
#pragma once

#include "corvane/models/entity/garage_vehicle_list_data.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "platform/state/subscription.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QWidget;

namespace corvane {

class GenericJobsheetController;
class GenericVehicleController;
class JobSheetForm;

// The pre-fills of the add-vehicle form.
struct AddVehicleFormArgs {
    std::optional<QString> preFilledVehicleNumber{};
    std::optional<QString> preFilledCustomerPhone{};
    std::optional<QString> preFilledCustomerName{};
    std::optional<QString> preFilledCustomerEmail{};
    std::optional<QString> preFilledCountryCode{};
};

// What the add-vehicle page is opened with.
struct AddVehicleFormRequest {
    // Show the owner block (and require an owner): no customer was pre-filled.
    bool showOwner = true;
    VehicleFormOptions options{};
};

class JobSheetVehiclePickers final : public QObject {
    Q_OBJECT

public:
    // Opens the add-vehicle page and answers whether it was closed with true.
    using FormOpener = std::function<QCoro::Task<bool>(AddVehicleFormRequest request)>;

    // `clearImages` clears the job card's photos (the form body's).
    JobSheetVehiclePickers(JobSheetForm* screen, std::shared_ptr<GenericJobsheetController> c,
                           std::function<void()> clearImages, QObject* parent = nullptr);
    ~JobSheetVehiclePickers() override;

    // How the add-vehicle page is opened; by default the vehicle form is pushed on the
    // current navigator.
    FormOpener openForm;

    // --- The views (the form body takes them over) --------------------------------------------
    // Shop logins: the customer card; empty for everyone else.
    QWidget* _buildCustomerSelectionWidget();
    // The vehicle search card; empty when the vehicle section is off, the login is not a shop
    // and the core business is unknown.
    QWidget* _buildVehicleSelectionWidget();
    // The customer's vehicles; empty unless the vehicle section is on or the login is a shop.
    QWidget* _buildVehicleListWidget();

    // --- Callbacks ----------------------------------------------------------------------------
    // The customer card searched a mobile number (the found customer's id is not used).
    QCoro::Task<> onFetchVehicleList(QString customerId);
    // The search card was cleared.
    void onSearchCleared();
    // A vehicle picked in the search card: the job card's vehicle and its owner.
    QCoro::Task<> onSearchCardVehicleSelected(GarageVehicleListData vehicle);
    // A vehicle chosen in the customer's list: the vehicle and its owner's place and dates.
    void onListVehicleSelected(const GarageVehicleListData& vehicle);
    // "Add New Vehicle" of the search card, with the typed number or none.
    QCoro::Task<> onSearchCardAddNewVehicle(std::optional<QString> number);
    // The keyboard "add" action and "Add New Vehicle" of the customer's list.
    void _handleAddVehicleShortcut();
    QCoro::Task<> _openAddVehicleForm(AddVehicleFormArgs args);

private:
    [[nodiscard]] GenericJobsheetController& c() const { return *controller_; }
    // The vehicle, its number and the owner's place and dates (steps shared by both pickers).
    void applyVehicle(const GarageVehicleListData& vehicle);
    void applyOwnerPlaceAndDates(const GarageVehicleListData& vehicle);
    void applyOwner(const GarageVehicleListData& vehicle);
    [[nodiscard]] bool hasVehicleSearchCard() const;
    [[nodiscard]] bool hasVehicleList() const;
    [[nodiscard]] std::optional<QString> countryCode() const;
    // The screen's vehicle controller, else the registered one.
    [[nodiscard]] std::shared_ptr<GenericVehicleController> vehicleController() const;

    QPointer<JobSheetForm> screen_;
    std::shared_ptr<GenericJobsheetController> controller_;
    std::function<void()> clearImages_;
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
