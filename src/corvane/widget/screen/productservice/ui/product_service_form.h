// The screen that adds or edits one catalogue item, opened with the item's controller by the
// catalogue manage screen, the item selection sheet and the stock report. It sets the
// controller's edit and kind flags, loads the account settings and the master lists, then the
// item through the opener's loader, keeps the core business current in the add flow, applies
// the employee's add and edit rights, and builds the catalogue form with the change handlers
// that live here.
//
//     ProductServiceFormOptions o{.productServiceController = products, .isService = true};
//     AppNavigation::to([o](const auto&) { return new ProductServiceForm(o); },
//                       QStringLiteral("ProductServiceForm"));
#pragma once

#include "corvane/models/entity/fuel_type_fuel_type.h"
#include "corvane/models/entity/gear_type_gear_type.h"
#include "corvane/models/entity/gst_tax_data.h"
#include "corvane/models/entity/vehicle_category_vehicle_category.h"
#include "corvane/models/entity/vehicle_type_vehicle_type.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>

namespace corvane {

class CoreBusinessRefreshMixin;
class GenericProductServiceController;
class GenericProductServiceForm;
class GenericBusinessImageSection;

struct ProductServiceFormOptions {
    std::shared_ptr<GenericProductServiceController> productServiceController{};
    bool isEdit = false;
    bool isService = false;
    std::optional<QString> productServiceId{};
    // The opener's way to load the item into the controller.
    std::function<QCoro::Task<>(QString id)> onFetchProductServiceDetail{};
    bool hideScaffold = false;
    // Called after a successful save instead of closing the screen.
    std::function<void()> onSaved{};
    // Whether the signed-in employee holds a permission ("add items", "edit items"), asked at
    // each press. Without it the screen asks the employee permission controller it registers.
    std::function<bool(const QString& permission)> employeeHasPermission{};
};

class EmployeePermissionController;

class ProductServiceForm final : public QWidget {
    Q_OBJECT

public:
    static inline const QString kAddItems = QStringLiteral("add items");
    static inline const QString kEditItems = QStringLiteral("edit items");

    explicit ProductServiceForm(ProductServiceFormOptions options, QWidget* parent = nullptr);
    ~ProductServiceForm() override;

    // "Edit Service", "Edit Product", "Add Service" or "Add Product".
    [[nodiscard]] static QString titleFor(bool isEdit, bool isService);
    [[nodiscard]] GenericProductServiceForm* form() const;
    // The picture section of the form's latest build (null before the first).
    [[nodiscard]] GenericBusinessImageSection* imageSection() const;
    [[nodiscard]] bool isEmployee() const { return isEmployee_; }

    // --- The screen's own change handlers (what the form calls) ------------------------------
    void onMrpChanged(const QString& text);
    void onSellingPriceChanged(const QString& text);
    void onPurchasePriceChanged(const QString& text);
    void onUnitChanged(const QString& unit);
    void onReverseChargeChanged(const QString& value);
    void onSerialNoFlagChanged(const QString& value);
    void onOpeningAmountChanged(const QString& text);
    void onProductCategoryChanged(const QString& name);
    void onGstTaxChanged(std::optional<GstTaxData> slab);
    void onVehicleCategoryChanged(std::optional<VehicleCategoryVehicleCategory> category);
    void onVehicleTypeChanged(std::optional<VehicleTypeVehicleType> type);
    void onFuelTypeChanged(std::optional<FuelTypeFuelType> fuel);
    void onGearTypeChanged(std::optional<GearTypeGearType> gear);
    // True when an employee lacks the right of this flow; read at the moment of asking.
    [[nodiscard]] bool isSavingBlocked() const;
    // Shows the permission toast of this flow when the right is missing; true when it is held.
    bool checkPermission();
    QCoro::Task<> save();

private:
    [[nodiscard]] bool isVehicleFlow() const;
    QWidget* buildForm();
    QCoro::Task<> prepare();
    void refreshCoreBusiness();

    ProductServiceFormOptions options_;
    std::shared_ptr<GenericProductServiceController> c_;
    CoreBusinessRefreshMixin* coreBusiness_ = nullptr;
    QPointer<GenericProductServiceForm> form_;
    bool isEmployee_ = false;
    std::shared_ptr<EmployeePermissionController> permissionController_;
    std::shared_ptr<QPointer<GenericBusinessImageSection>> imageSectionKey_ =
        std::make_shared<QPointer<GenericBusinessImageSection>>();
};

} // namespace corvane
