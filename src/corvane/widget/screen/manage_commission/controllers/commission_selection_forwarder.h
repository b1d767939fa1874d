// The selection side of the two commission controllers: both are selection controllers, so the
// picked-items card binds to them directly, while the picks and every per-item holder live in
// one embedded selection controller shared by the commission screens. This base hands the
// selection members on to that controller; what a commission form never edits (GST, HSN, the
// entry type) is either handed on too or answered with neutral values, as each controller asks.
#pragma once

#include "corvane/widget/bottomsheets/services/generic/controllers/service_selection_controller_interface.h"
#include "platform/state/controller.h"

#include <memory>

namespace corvane {

class GenericServiceSelectionController;

class CommissionSelectionForwarder : public platform::state::Controller,
                                     public ServiceSelectionControllerInterface {
    Q_OBJECT

public:
    // How the members that differ between the two commission controllers are answered.
    struct Options {
        // GST, HSN, locked fields, the entry type and the refresh counter are handed on; when
        // false they are answered with neutral values (an entry type "sale", empty maps and
        // lists, fresh empty holders) and HSN edits do nothing.
        bool forwardsGstAndHsn = false;
        // The price, commission and quantity holders are only created in (and read from) the
        // embedded controller's maps, without the remembered first text and after-frame updates
        // of its own getters; a part's commission holder is then always created empty.
        bool plainHolders = false;
        // The AMC plan search field is handed on (false: it does nothing).
        bool forwardsAmcPlanSearch = true;
    };

    CommissionSelectionForwarder(std::shared_ptr<ServiceSelectionControllerInterface> selection,
                                 Options options);
    ~CommissionSelectionForwarder() override;

    // The embedded selection controller.
    [[nodiscard]] const std::shared_ptr<ServiceSelectionControllerInterface>&
    serviceSelectionController() const {
        return selection_;
    }
    // The embedded controller when it is the shared one; null otherwise.
    [[nodiscard]] GenericServiceSelectionController* genericSelection() const;

    // ---- ServiceSelectionControllerInterface ----
    QCoro::Task<> fetchServiceList(ListFetch args) override;
    QCoro::Task<> fetchSpareproductList(ListFetch args) override;
    void resetSearchState() override;
    void onAmcPlanSearchChanged(const QString& text) override;
    QCoro::Task<> refreshAllData(bool force = true) override;
    void updateGstStatus() override;
    [[nodiscard]] QList<ComplainListComplaints> sortedComplaintList() const override;
    [[nodiscard]] QList<ServiceListVehicleService> sortedServiceList() const override;
    [[nodiscard]] QList<VehicleProductListVehicleProducts>
    sortedVehicleProductList() const override;
    void toggleComplaintSelection(const ComplainListComplaints& complaint) override;
    void toggleServiceSelection(const ServiceListVehicleService& service) override;
    void toggleVehicleProductsSelection(const VehicleProductListVehicleProducts& part) override;
    [[nodiscard]] QList<ServiceListVehicleService> getServicesWithoutPrice() const override;
    [[nodiscard]] QList<VehicleProductListVehicleProducts>
    getVehicleProductsWithoutPrice() const override;
    [[nodiscard]] QList<VehicleProductListVehicleProducts>
    getVehicleProductsWithoutQuantity() const override;
    QCoro::Task<bool> save(QWidget* context, SelectionSaveOptions options = {}) override;
    platform::state::Rx<TextField>& newComplaintControllerRef() override;
    platform::state::Rx<TextField>& newServiceControllerRef() override;
    platform::state::Rx<TextField>& newVehicleProductControllerRef() override;

    platform::state::RxList<ServiceListVehicleService>& selectedServicesRef() override;
    platform::state::RxList<VehicleProductListVehicleProducts>&
    selectedVehicleProductsRef() override;
    platform::state::RxList<ComplainListComplaints>& selectedComplaintsRef() override;
    platform::state::RxList<ServiceListVehicleService>& serviceListRef() override;
    platform::state::RxList<VehicleProductListVehicleProducts>& vehicleproductListRef() override;

    TextFields& commissionControllersRef() override;
    TextFields& vehicleProductCommissionControllersRef() override;
    TextFields& priceControllersRef() override;
    TextFields& vehicleProductPriceControllersRef() override;
    QMap<qint64, Quantity>& vehicleProductQuantityControllersRef() override;
    void clearCommissionControllers() override;
    TextField getPriceController(qint64 id, const QString& text) override;
    TextField getvehicleproductsPriceController(qint64 id, const QString& text) override;
    TextField getCommissionController(qint64 id, const QString& text) override;
    TextField getVehicleProductCommissionController(qint64 id, const QString& text) override;
    Quantity getVehicleProductQuantityController(qint64 id, double initialQuantity = 1.0) override;
    TextField getServiceGstTaxController(qint64 id, const QString& text) override;
    TextField getProductGstTaxController(qint64 id, const QString& text) override;
    TextField getServiceHsnController(qint64 id, const QString& text,
                                      const std::optional<QString>& description) override;
    TextField getProductHsnController(qint64 id, const QString& text) override;

    platform::state::RxMap<qint64, LockedFields>& serviceLockedFieldsRef() override;
    platform::state::RxMap<qint64, LockedFields>& productLockedFieldsRef() override;
    platform::state::RxMap<qint64, QString>& serviceHsnDescriptionsRef() override;
    platform::state::RxMap<qint64, QString>& productHsnDescriptionsRef() override;
    platform::state::Rx<bool>& isLoadingHsnCodeRef() override;
    platform::state::RxList<HsnCodeData>& hsnCodeSuggestionsRef() override;
    platform::state::RxMap<qint64, QString>& serviceGstTaxsRef() override;
    platform::state::RxMap<qint64, QString>& productGstTaxsRef() override;
    platform::state::Rx<bool>& isWithGstRef() override;
    platform::state::Rx<int>& refreshUIRef() override;
    platform::state::Rx<QString>& entryTypeRef() override;

    [[nodiscard]] bool isServiceInAMC(qint64 serviceId) const override;
    platform::state::Rx<TextField>& newAmcPlanControllerRef() override;
    platform::state::Rx<std::optional<AmcListPlans>>& selectedAmcPlanRef() override;
    platform::state::RxList<AmcListPlans>& availableAmcPlansRef() override;
    platform::state::Rx<std::optional<VehicleAmcSubscription>>&
    selectedAmcSubscriptionRef() override;
    platform::state::RxList<VehicleAmcSubscription>& availableAmcSubscriptionsRef() override;

    // ---- Members of the shared selection controller only; without it they do nothing and
    // the readers give false or empty values ----
    void onServiceSearchChanged(const QString& text);
    void onVehicleProductSearchChanged(const QString& text);
    void onComplaintSearchChanged(const QString& text);
    QCoro::Task<> serviceAdd(QString name);
    QCoro::Task<> vehicleProductsAdd(QString name);
    QCoro::Task<> complainServiceadd(QString name);
    QCoro::Task<> serviceFaviourite(QString serviceId);
    QCoro::Task<> vehicleproductFaviourite(QString productId);
    QCoro::Task<> complainFaviourite(QString complaintId);
    QCoro::Task<> openAddService(QWidget* context, std::optional<QString> name = std::nullopt);
    QCoro::Task<> openAddProduct(QWidget* context, std::optional<QString> name = std::nullopt);
    QCoro::Task<> openAddAmcPlan(QWidget* context, std::optional<QString> name = std::nullopt);
    QCoro::Task<> openEditService(QWidget* context, ServiceListVehicleService service);
    QCoro::Task<> openEditProduct(QWidget* context, VehicleProductListVehicleProducts part);
    void handlePriceFocusLost(qint64 serviceId);
    void handleCommissionFocusLost(qint64 serviceId);
    void handlevehicleproductsPriceFocusLost(qint64 productId);
    void handleVehicleProductQuantityFocusLost(qint64 productId);
    void handleVehicleProductCommissionFocusLost(qint64 productId);
    void onHsnCodeChanged(const QString& text, bool isService);
    void onHsnCodeSuggestionTap(const HsnCodeData& record, qint64 id, bool isService);
    [[nodiscard]] bool isLoadingMoreServices() const;
    [[nodiscard]] bool isLoadingMoreVehicleProducts() const;
    [[nodiscard]] bool isLoadingMoreComplaints() const;

    // Picked items of a commission: rows and their holders (shared by both controllers).
    [[nodiscard]] platform::state::RxList<ServiceListVehicleService>& selectedServices() {
        return selectedServicesRef();
    }
    [[nodiscard]] platform::state::RxList<VehicleProductListVehicleProducts>&
    selectedVehicleProducts() {
        return selectedVehicleProductsRef();
    }
    [[nodiscard]] platform::state::RxList<ComplainListComplaints>& selectedComplaints() {
        return selectedComplaintsRef();
    }
    [[nodiscard]] platform::state::RxList<ServiceListVehicleService>& serviceList() {
        return serviceListRef();
    }
    [[nodiscard]] platform::state::RxList<VehicleProductListVehicleProducts>& vehicleproductList() {
        return vehicleproductListRef();
    }

    // The text of an item's commission holder; none without a holder.
    [[nodiscard]] std::optional<QString> getServiceCommission(qint64 id);
    [[nodiscard]] std::optional<QString> getProductCommission(qint64 id);

private:
    // A neutral value, reset to its start on every read.
    template <typename T, typename Reset>
    T& neutral(T& value, Reset reset) {
        reset(value);
        return value;
    }
    [[nodiscard]] static TextField freshField();

    std::shared_ptr<ServiceSelectionControllerInterface> selection_;
    Options options_;

    platform::state::Rx<QString> neutralEntryType_{QStringLiteral("sale")};
    platform::state::Rx<int> neutralRefreshUI_{0};
    platform::state::Rx<bool> neutralLoadingHsn_{false};
    platform::state::RxList<HsnCodeData> neutralHsnSuggestions_;
    platform::state::RxMap<qint64, LockedFields> neutralServiceLocked_;
    platform::state::RxMap<qint64, LockedFields> neutralProductLocked_;
    platform::state::RxMap<qint64, QString> neutralServiceGst_;
    platform::state::RxMap<qint64, QString> neutralProductGst_;
    platform::state::RxMap<qint64, QString> neutralServiceHsn_;
    platform::state::RxMap<qint64, QString> neutralProductHsn_;
};

} // namespace corvane
