// The vehicle details form: the owner and owner-vehicle blocks its host gives, "Vehicle
// Details" (number, name, brand, variant, category, type, fuel, gear, colours), the collapsible
// "Identity & Documents" (chassis, engine, purchase date, policy, insurance and PUC expiry),
// "Service Reminders" and the save button. It holds no data: every text, flag, list and action
// is the host's (normally a GenericVehicleController and the shared CustomListController).
//
//     GenericVehicleFormOptions form;
//     form.vehicleNumber = {&c->vehicleNumberController, &c->vehicleNumberError,
//                           &c->vehicleNumberSuccess, &c->vehicleNumberTyping};
//     ...
//     auto* page = new GenericVehicleForm(std::move(form));
#pragma once

#include "corvane/models/entity/fetch_vehicle_company_company.h"
#include "corvane/models/entity/fetch_vehicle_name_v_name.h"
#include "corvane/models/entity/fuel_type_fuel_type.h"
#include "corvane/models/entity/gear_type_gear_type.h"
#include "corvane/models/entity/number_plate_color_list_number_plate_color.h"
#include "corvane/models/entity/reminder_km_list_reminder_km.h"
#include "corvane/models/entity/remindermonth_list_reminder_month.h"
#include "corvane/models/entity/vehicle_category_vehicle_category.h"
#include "corvane/models/entity/vehicle_color_vehicle_color.h"
#include "corvane/models/entity/vehicle_type_vehicle_type.h"
#include "corvane/models/entity/vehicle_variant_v_variant.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <optional>
#include <vector>

namespace corvane {

class CustomListController;
class NormalButton;
class ShakeWidget;
class TextEditingController;
class ValidationRxBool;
class WebFormLayout;

// One text field's text and flags (typing only for the vehicle number and name).
struct VehicleTextInput {
    TextEditingController* text = nullptr;
    platform::state::Rx<bool>* error = nullptr;
    platform::state::Rx<bool>* success = nullptr;
    platform::state::Rx<bool>* typing = nullptr;
};

struct GenericVehicleFormOptions {
    using Flag = platform::state::Rx<bool>;
    using DateRx = platform::state::Rx<std::optional<QDate>>;
    using TextChanged = std::function<void(const QString&)>;
    using DatePicked = std::function<void(std::optional<QDate>)>;

    QString title{};
    // Only handed back to onSubmit.
    std::optional<QString> vehicleId{};
    std::optional<QString> customerId{};

    VehicleTextInput vehicleNumber{};
    VehicleTextInput vehicleName{};
    VehicleTextInput brand{};
    VehicleTextInput variant{};
    VehicleTextInput chassisNumber{};
    VehicleTextInput engineNumber{};
    VehicleTextInput policyNumber{};
    DateRx* purchaseDate = nullptr;
    DateRx* insuranceExpiryDate = nullptr;
    DateRx* pucExpiryDate = nullptr;

    Flag* isLoading = nullptr;
    Flag* isPopulating = nullptr;
    ValidationRxBool* showValidation = nullptr;
    Flag* isEditMode = nullptr;
    Flag* identitySectionExpanded = nullptr;

    // Master lists, their chosen entries and the suggestion loading flags.
    CustomListController* customListController = nullptr;
    platform::state::RxList<FetchVehicleNameVName>* vehicleNameSuggestions = nullptr;
    platform::state::RxList<FetchVehicleCompanyCompany>* brandSuggestions = nullptr;
    platform::state::RxList<VehicleVariantVVariant>* variantSuggestions = nullptr;

    // The controller's handlers.
    TextChanged onVehicleNameChanged{};
    TextChanged onVehicleBrandChanged{};
    TextChanged onVehicleVariantChanged{};
    std::function<void(const FetchVehicleNameVName&)> onVehicleNameSuggestionTap{};
    std::function<void(const FetchVehicleCompanyCompany&)> onVehicleBrandSuggestionTap{};
    std::function<void(const VehicleVariantVVariant&)> onVehicleVariantSuggestionTap{};
    DatePicked onPurchaseDateSelected{};
    DatePicked onInsuranceExpiryDateSelected{};
    DatePicked onPucExpiryDateSelected{};

    // The host's callbacks.
    TextChanged onVehicleNumberChanged{};
    TextChanged onChassisNumberChanged{};
    TextChanged onEngineNumberChanged{};
    TextChanged onPolicyNumberChanged{};
    std::function<void(const VehicleCategoryVehicleCategory&)> onCategorySelected{};
    std::function<void(const VehicleTypeVehicleType&)> onTypeSelected{};
    std::function<void(const FuelTypeFuelType&)> onFuelTypeSelected{};
    std::function<void(const GearTypeGearType&)> onGearTypeSelected{};
    std::function<void(const VehicleColorVehicleColor&)> onVehicleColorSelected{};
    std::function<void(const NumberPlateColorListNumberPlateColor&)> onNumberPlateColorSelected{};
    std::function<void(const RemindermonthListReminderMonth&)> onReminderMonthSelected{};
    std::function<void(const ReminderKmListReminderKm&)> onReminderKmSelected{};
    std::function<bool()> validate{};
    std::function<bool()> isSaveBlocked{};
    std::function<void()> onSaveBlocked{};
    std::function<QCoro::Task<>(std::optional<QString> vehicleId,
                                std::optional<QString> customerId)>
        onSubmit{};

    // Shown first, in this order (the form takes them over); either may be null.
    QWidget* ownerBlock = nullptr;
    QWidget* vehicleListBlock = nullptr;

    bool isEmbedded = false;
    std::function<void()> onCancel{};
};

class GenericVehicleForm final : public QWidget {
    Q_OBJECT

public:
    // What a vehicle number or name field shows.
    enum class FieldLook { Plain, Error, Valid };
    [[nodiscard]] static FieldLook displayState(bool populating, bool showValidation, bool typing,
                                                bool error, bool success);
    // A master entry's caption: its name in title case, "N/A" without one.
    [[nodiscard]] static QString titleCaption(const std::optional<QString>& name);

    explicit GenericVehicleForm(GenericVehicleFormOptions options, QWidget* parent = nullptr);
    ~GenericVehicleForm() override;

    // The host's title and ids change without building the form again.
    void setTitle(const QString& title);
    void setIds(std::optional<QString> vehicleId, std::optional<QString> customerId);

    [[nodiscard]] ShakeWidget* shakeKey() const { return shakeKey_; }
    [[nodiscard]] NormalButton* saveButton() const { return saveButton_; }
    [[nodiscard]] WebFormLayout* layout() const { return layout_; }
    // The save button's press: busy at once, then the blocked query, the check and onSubmit.
    void submit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildSpecificationsFields();
    QWidget* buildIdentityFields();
    QWidget* buildReminderFields();
    QWidget* buildVehicleNumberField();
    QWidget* buildVehicleNameField();
    QWidget* buildBrandField();
    QWidget* buildVariantField();
    // A master-list suggestion field (brand, variant): upper-case choices, its suggestions and
    // loading flag followed, its error and tick from its input.
    template <typename T>
    QWidget* buildMasterSuggestionField(const char* name, const QString& label, const QString& hint,
                                        const VehicleTextInput& in,
                                        platform::state::RxList<T>* suggestions,
                                        platform::state::Rx<bool>& loading,
                                        GenericVehicleFormOptions::TextChanged onChanged,
                                        std::function<void(const T&)> onSelected);
    QWidget* buildCategoryTypeRow();
    QWidget* buildChoiceFields();
    QWidget* buildPlainTextField(const char* name, const QString& label, const QString& hint,
                                 const VehicleTextInput& input,
                                 const GenericVehicleFormOptions::TextChanged& onChanged);
    QWidget* buildDateField(const char* name, const QString& label,
                            GenericVehicleFormOptions::DateRx* date,
                            GenericVehicleFormOptions::DatePicked onPicked);
    // Calls `refresh` now and whenever one of `sources` changes, while `owner` lives.
    template <typename... Sources>
    void follow(QWidget* owner, std::function<void()> refresh, Sources&... sources);
    QCoro::Task<> runSubmit();
    void refreshButton();

    GenericVehicleFormOptions options_;
    QPointer<WebFormLayout> layout_;
    QPointer<QWidget> appBar_;
    QPointer<ShakeWidget> shakeKey_;
    QPointer<NormalButton> saveButton_;
    // Busy from the press until the submit has ended, whatever the controller's own flag says.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
