// The catalogue item form: the screen body on which one service or product is added or
// edited. It holds no catalogue data of its own: every value lives in the item's
// GenericProductServiceController (or the shared CustomListController), which the form reads
// and edits directly; the host screen gives the change handlers that live outside the
// controller, the saving-blocked query and the save itself.
//
// Sections, in order: "SKU & Barcode" (products), the name, "Pricing", "GST DETAILS" (when the
// business charges GST with sub-GST on), then the lower sections of the item's kind. The app
// bar's GST switch turns the business's sub-GST on or off; the bottom bar holds the one submit
// button ("Submit" or "Update").
#pragma once

#include "corvane/models/entity/fuel_type_fuel_type.h"
#include "corvane/models/entity/gear_type_gear_type.h"
#include "corvane/models/entity/gst_tax_data.h"
#include "corvane/models/entity/vehicle_category_vehicle_category.h"
#include "corvane/models/entity/vehicle_type_vehicle_type.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace corvane {

class AccountSettingController;
class GenericBusinessImageSection;
class GenericProductServiceController;
class NormalButton;
class ShakeWidget;
class TextEditingController;

// What the host gives the form besides the controller.
struct GenericProductServiceFormOptions {
    QString title{};
    bool isEdit = false;
    bool isService = false;
    // Embedded in another screen: no app bar, transparent background.
    bool hideScaffold = false;
    std::shared_ptr<GenericProductServiceController> controller{};

    // Host callbacks (each may be empty).
    std::function<bool()> showVehicleFields{};
    std::function<void(const QString&)> onMrpChanged{};
    std::function<void(const QString&)> onSellingPriceChanged{};
    std::function<void(const QString&)> onPurchasePriceChanged{};
    std::function<void(const QString&)> onUnitChanged{};
    std::function<void(const QString&)> onReverseChargeChanged{};
    std::function<void(const QString&)> onSerialNoFlagChanged{};
    std::function<void(const QString&)> onOpeningAmountChanged{};
    std::function<void(const QString&)> onProductCategoryChanged{};
    std::function<void(std::optional<GstTaxData>)> onGstTaxChanged{};
    std::function<void(std::optional<VehicleCategoryVehicleCategory>)> onVehicleCategoryChanged{};
    std::function<void(std::optional<VehicleTypeVehicleType>)> onVehicleTypeChanged{};
    std::function<void(std::optional<FuelTypeFuelType>)> onFuelTypeChanged{};
    std::function<void(std::optional<GearTypeGearType>)> onGearTypeChanged{};
    // Asked at every press of the submit button: true refuses the save.
    std::function<bool()> isSavingBlocked{};
    // Says why the save is refused.
    std::function<void()> onSavingBlocked{};
    // The save (create or update), called with the form still shown after the check passed.
    std::function<QCoro::Task<>()> onSave{};
    // The host's handle on the picture section, pointed at the section of the latest build.
    std::shared_ptr<QPointer<GenericBusinessImageSection>> imageSectionKey{};
};

class GenericProductServiceForm final : public QWidget {
    Q_OBJECT

public:
    // The services' units; a product offers every other unit of the controller's list.
    static inline const QStringList kServiceUnits = {QStringLiteral("Hour"), QStringLiteral("Day"),
                                                     QStringLiteral("Visit"), QStringLiteral("Job"),
                                                     QStringLiteral("Service")};

    explicit GenericProductServiceForm(GenericProductServiceFormOptions options,
                                       QWidget* parent = nullptr);
    ~GenericProductServiceForm() override;

    [[nodiscard]] ShakeWidget* shakeKey() const;
    [[nodiscard]] NormalButton* submitButton() const;
    // The units offered for the item's kind, in the controller's order.
    [[nodiscard]] static QStringList unitsFor(bool isService, const QStringList& units);
    // A HSN suggestion's text: the code, then " [type]" when it has a type.
    [[nodiscard]] static QString hsnText(const std::optional<QString>& code,
                                         const std::optional<QString>& type);

    // The submit button's press: busy at once; blocked -> explanation only; else check, then
    // the save.
    void submit();
    // Turns sub-GST on or off as the app bar's switch does.
    void switchGst(bool on);

    // The section-expanded flags, all closed at start.
    platform::state::Rx<bool> skuExpanded{false};
    platform::state::Rx<bool> stockExpanded{false};
    platform::state::Rx<bool> marketplaceExpanded{false};
    platform::state::Rx<bool> detailsExpanded{false};
    platform::state::Rx<bool> descriptionExpanded{false};
    platform::state::Rx<bool> imageExpanded{false};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The GST details apply: the business's GST and sub-GST switches both on.
    [[nodiscard]] bool shouldShowAccounting() const;
    void syncGstWithSettings();
    QCoro::Task<> runSubmit();
    // A save refused for missing serial numbers: opens "Stock & Inventory" and focuses the
    // first empty serial-number field.
    void showMissingSerialNumbers();
    QCoro::Task<> runGstSwitch(bool on);

    QWidget* buildGstAction();
    QWidget* buildFlowChildren();
    QWidget* buildSkuSection();
    QWidget* buildNameSection();
    QWidget* buildPricingSection();
    QWidget* buildUnitField();
    QWidget* buildReverseChargeToggle();
    QWidget* buildAccountingBlock();
    QWidget* buildUnifiedButton();

    // A removable similar-SKU or similar-name row.
    QWidget* buildSimilarRow(TextEditingController* row, const QString& label, const QString& hint,
                             bool capitalising, std::function<void()> onRemove);
    GenericProductServiceFormOptions options_;
    std::shared_ptr<GenericProductServiceController> c_;
    std::shared_ptr<AccountSettingController> settings_;
    QPointer<ShakeWidget> shakeKey_;
    QPointer<NormalButton> submitButton_;
    // Busy from the press until the save has ended, whatever the saving flag says.
    platform::state::Rx<bool> submitting_{false};
    platform::state::Rx<bool> buttonBusy_{false};
    std::vector<platform::state::Subscription> subscriptions_;
};

} // namespace corvane
