// The screen on which a user registers a vehicle with its owner, or edits a registered one:
// the vehicle details form wired to the caller's GenericVehicleController, the owner block
// (customer card with account group and registration or tax type) and the owner's registered
// vehicles. It runs the opening steps (master lists, detail load, pre-filled owner and number,
// defaults, opening validation), applies the employee permissions and saves by default.
//
//     auto vehicles = Registry::instance().put<GenericVehicleController>(
//         [] { return std::make_shared<GenericVehicleController>(); });
//     vehicles->resetForm();
//     navigator->push([vehicles](const auto&) {
//         return new VehicleForm(vehicles, CountryInitializer{}, true, QString());
//     }, QStringLiteral("VehicleForm"));
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/country_initializer.h"
#include "platform/state/rx.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class EmployeePermissionController;
class GenericVehicleController;
class GenericVehicleForm;

struct VehicleFormOptions {
    std::optional<QString> preFilledVehicleNumber{};
    std::optional<QString> preFilledCustomerPhone{};
    std::optional<QString> preFilledCustomerName{};
    std::optional<QString> preFilledCustomerEmail{};
    std::optional<QString> preFilledCountryCode{};
    // Loads the vehicle into the controller (normally fetchVehicleListDetail).
    std::function<QCoro::Task<>(QString vehicleId)> onFetchVehicleDetail{};
    // Embeds the screen: no app bar, the save button inside the form.
    bool hideScaffold = false;
    std::function<void()> onCancel{};
    // Replaces the default save; the caller closes the screen itself.
    std::function<QCoro::Task<>(std::optional<QString> vehicleId,
                                std::optional<QString> customerId)>
        onSubmit{};
};

class VehicleForm final : public QWidget {
    Q_OBJECT

public:
    // `showOwner`: show the owner block and require an owner when saving. An empty
    // `vehicleId` registers a new vehicle.
    VehicleForm(std::shared_ptr<GenericVehicleController> controller,
                CountryInitializer countryInitializer, bool showOwner, QString vehicleId,
                VehicleFormOptions options = {}, QWidget* parent = nullptr);
    ~VehicleForm() override;

    // The screen's owner (the vehicle list's detail loader may set it before the opening
    // steps run) and the vehicle picked from the owner's list.
    platform::state::Rx<std::optional<CustomerListData>> selectedCustomer;
    platform::state::Rx<std::optional<QString>> selectedVehicleId;

    [[nodiscard]] GenericVehicleForm* form() const { return form_; }
    [[nodiscard]] const std::shared_ptr<GenericVehicleController>& controller() const { return c_; }
    [[nodiscard]] QString title() const;
    // The save-blocked query of the save button, read at the press.
    [[nodiscard]] bool isSaveBlocked() const;
    // True once the opening steps have all run.
    [[nodiscard]] bool isOpened() const { return opened_; }

private:
    void wireForm();
    QWidget* buildOwnerBlock();
    QWidget* buildGroupNameField();
    QWidget* buildRegistrationTypeField();
    QWidget* buildVehicleListBlock();
    void refreshHeader();
    void endValidationDisplay();
    void saveBlockedAction();
    QCoro::Task<> open();
    void handlePreSelectedCustomer();
    void handlePreFilledCustomerDetails();
    void handlePreFilledVehicleNumber();
    QCoro::Task<> searchAndFetchCustomerVehicles(QString phone);
    QCoro::Task<> afterOwnerSearch(QString customerId);
    QCoro::Task<> confirmDelete(QString vehicleId);
    QCoro::Task<> submitVehicle(std::optional<QString> vehicleId,
                                std::optional<QString> customerId);
    [[nodiscard]] std::optional<QString> ownerId() const;

    std::shared_ptr<GenericVehicleController> c_;
    CountryInitializer countryInitializer_;
    bool showOwner_;
    QString vehicleId_;
    VehicleFormOptions options_;
    bool isEmployee_ = false;
    std::shared_ptr<EmployeePermissionController> permissionController_;
    bool ownerCardBuilt_ = false;
    bool opened_ = false;
    // A child of this page.
    GenericVehicleForm* form_ = nullptr;
};

} // namespace corvane
