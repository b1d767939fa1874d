// What the selection screen, its launchers and its item editors use of a selection controller,
// whoever implements it: the shared `GenericServiceSelectionController` or a commission screen's
// controller that hands its calls on to one. It holds no state; an observable field of the
// implementation is reached through the accessor named after it with "Ref" appended.
#pragma once

#include "corvane/models/entity/complain_list_complaints.h"
#include "corvane/models/entity/hsn_code_data.h"
#include "corvane/models/entity/service_list_vehicle_service.h"
#include "corvane/models/entity/vehicle_amc_subscription.h"
#include "corvane/models/entity/vehicle_product_list_vehicle_products.h"
#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/rx_map.h"
#include "platform/state/rx_set.h"

#include <QList>
#include <QMap>
#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

class QWidget;

namespace corvane {

class TextEditingController;

// The named flags of a save of the selection.
struct SelectionSaveOptions {
    // Picked parts need a quantity above 0.
    bool validateQuantity = true;
    // The commission inputs are shown and must be filled (at most the item's price).
    bool showCommissionFields = false;
    // A chosen AMC plan may be sold. Only an explicit confirm passes true: the back flow of the
    // selection screen passes false, so leaving the page never spends the customer's money.
    bool purchasePlan = true;
};

// Why the selection screen is open; set by the launchers, read by the screen and the editors.
enum class SelectionFlow { simple, commission, account };

class ServiceSelectionControllerInterface {
public:
    // The arguments of a service or spare-part page; what is left out takes these defaults.
    struct ListFetch {
        std::optional<QString> search{};
        int page = 1;
        bool reset = false;
        std::optional<qint64> employeeId{};
        std::optional<QList<qint64>> employeeIds{};
        std::optional<qint64> coreServiceId{};
    };
    // The arguments of a complaint page.
    struct ComplaintFetch {
        std::optional<QString> search{};
        int page = 1;
        bool reset = false;
        std::optional<qint64> coreServiceId{};
    };

    using TextField = std::shared_ptr<TextEditingController>;
    using TextFields = QMap<qint64, TextField>;
    using Quantity = std::shared_ptr<platform::state::Rx<double>>;
    using LockedFields = std::shared_ptr<platform::state::RxSet<QString>>;

    ServiceSelectionControllerInterface() = default;
    ServiceSelectionControllerInterface(const ServiceSelectionControllerInterface&) = delete;
    ServiceSelectionControllerInterface&
    operator=(const ServiceSelectionControllerInterface&) = delete;
    virtual ~ServiceSelectionControllerInterface() = default;

    // The lists.
    virtual QCoro::Task<> fetchServiceList(ListFetch args) = 0;
    virtual QCoro::Task<> fetchSpareproductList(ListFetch args) = 0;
    virtual void resetSearchState() = 0;
    virtual void onAmcPlanSearchChanged(const QString& text) = 0;

    // What the selection screen drives: the first load, the GST mode, the keyboard picks and
    // the save.
    virtual QCoro::Task<> refreshAllData(bool force = true) = 0;
    virtual void updateGstStatus() = 0;
    [[nodiscard]] virtual QList<ComplainListComplaints> sortedComplaintList() const = 0;
    [[nodiscard]] virtual QList<ServiceListVehicleService> sortedServiceList() const = 0;
    [[nodiscard]] virtual QList<VehicleProductListVehicleProducts>
    sortedVehicleProductList() const = 0;
    virtual void toggleComplaintSelection(const ComplainListComplaints& complaint) = 0;
    virtual void toggleServiceSelection(const ServiceListVehicleService& service) = 0;
    virtual void toggleVehicleProductsSelection(const VehicleProductListVehicleProducts& part) = 0;
    [[nodiscard]] virtual QList<ServiceListVehicleService> getServicesWithoutPrice() const = 0;
    [[nodiscard]] virtual QList<VehicleProductListVehicleProducts>
    getVehicleProductsWithoutPrice() const = 0;
    [[nodiscard]] virtual QList<VehicleProductListVehicleProducts>
    getVehicleProductsWithoutQuantity() const = 0;
    virtual QCoro::Task<bool> save(QWidget* context, SelectionSaveOptions options = {}) = 0;
    virtual platform::state::Rx<TextField>& newComplaintControllerRef() = 0;
    virtual platform::state::Rx<TextField>& newServiceControllerRef() = 0;
    virtual platform::state::Rx<TextField>& newVehicleProductControllerRef() = 0;

    // The picks and the loaded rows.
    virtual platform::state::RxList<ServiceListVehicleService>& selectedServicesRef() = 0;
    virtual platform::state::RxList<VehicleProductListVehicleProducts>&
    selectedVehicleProductsRef() = 0;
    virtual platform::state::RxList<ComplainListComplaints>& selectedComplaintsRef() = 0;
    virtual platform::state::RxList<ServiceListVehicleService>& serviceListRef() = 0;
    virtual platform::state::RxList<VehicleProductListVehicleProducts>& vehicleproductListRef() = 0;

    // The per-item inputs.
    virtual TextFields& commissionControllersRef() = 0;
    virtual TextFields& vehicleProductCommissionControllersRef() = 0;
    virtual TextFields& priceControllersRef() = 0;
    virtual TextFields& vehicleProductPriceControllersRef() = 0;
    virtual QMap<qint64, Quantity>& vehicleProductQuantityControllersRef() = 0;
    virtual void clearCommissionControllers() = 0;
    virtual TextField getPriceController(qint64 id, const QString& text) = 0;
    virtual TextField getvehicleproductsPriceController(qint64 id, const QString& text) = 0;
    virtual TextField getCommissionController(qint64 id, const QString& text) = 0;
    virtual TextField getVehicleProductCommissionController(qint64 id, const QString& text) = 0;
    virtual Quantity getVehicleProductQuantityController(qint64 id,
                                                         double initialQuantity = 1.0) = 0;
    virtual TextField getServiceGstTaxController(qint64 id, const QString& text) = 0;
    virtual TextField getProductGstTaxController(qint64 id, const QString& text) = 0;
    virtual TextField
    getServiceHsnController(qint64 id, const QString& text,
                            const std::optional<QString>& description = std::nullopt) = 0;
    virtual TextField getProductHsnController(qint64 id, const QString& text) = 0;

    // GST and HSN.
    virtual platform::state::RxMap<qint64, LockedFields>& serviceLockedFieldsRef() = 0;
    virtual platform::state::RxMap<qint64, LockedFields>& productLockedFieldsRef() = 0;
    virtual platform::state::RxMap<qint64, QString>& serviceHsnDescriptionsRef() = 0;
    virtual platform::state::RxMap<qint64, QString>& productHsnDescriptionsRef() = 0;
    virtual platform::state::Rx<bool>& isLoadingHsnCodeRef() = 0;
    virtual platform::state::RxList<HsnCodeData>& hsnCodeSuggestionsRef() = 0;
    virtual platform::state::RxMap<qint64, QString>& serviceGstTaxsRef() = 0;
    virtual platform::state::RxMap<qint64, QString>& productGstTaxsRef() = 0;
    virtual platform::state::Rx<bool>& isWithGstRef() = 0;
    virtual platform::state::Rx<int>& refreshUIRef() = 0;
    virtual platform::state::Rx<QString>& entryTypeRef() = 0;

    // AMC.
    [[nodiscard]] virtual bool isServiceInAMC(qint64 serviceId) const = 0;
    virtual platform::state::Rx<TextField>& newAmcPlanControllerRef() = 0;
    virtual platform::state::Rx<std::optional<AmcListPlans>>& selectedAmcPlanRef() = 0;
    virtual platform::state::RxList<AmcListPlans>& availableAmcPlansRef() = 0;
    virtual platform::state::Rx<std::optional<VehicleAmcSubscription>>&
    selectedAmcSubscriptionRef() = 0;
    virtual platform::state::RxList<VehicleAmcSubscription>& availableAmcSubscriptionsRef() = 0;
};

} // namespace corvane
