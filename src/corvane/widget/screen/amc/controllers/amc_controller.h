// The business's AMC plans ("Offer & Packages"): the plan list, the AMC types, and the one plan
// being created or edited with its checks, its covered services (whose prices add up to the
// plan's price), its offer price and offer dates, and the create, update and delete requests.
//
// The plan list screen and the purchase form find the registered instance or register one; the
// selection's "AMC Plans" tab registers one for the plan form it opens and removes it after.
//
//     auto amc = Registry::instance().put<AmcController>(
//         [] { return std::make_shared<AmcController>(); });
//     amc->clearForm();
//     amc->prefillName(QStringLiteral("Gold"));
//     ... the form fills the fields ...
//     if (!amc->validateAllFields())
//         const bool saved = co_await amc->submitForm();
#pragma once

#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/screen/amc/models/amc_list_plans.h"
#include "corvane/widget/screen/amc/models/amc_type_list_types.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/request_generation.h"
#include "platform/number/money.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>
#include <QMap>
#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class GenericServiceSelectionController;

class AmcController final : public CustomAddUpdateController {
    Q_OBJECT

public:
    // Registers the app's list controller permanently when none is.
    AmcController();
    ~AmcController() override;

    // The business's plans as last fetched.
    platform::state::RxList<AmcListPlans> packageList;
    // The AMC types a plan can be filed under.
    platform::state::RxList<AmcTypeListTypes> packageTypes;

    TextEditingController planNameController;
    // The sum of the covered services' prices, written by the controller.
    TextEditingController priceController;
    TextEditingController offerPriceController;
    // Free texts of the extra benefits and of the exclusions.
    TextEditingController includedServicesController;
    TextEditingController excludedServicesController;
    // The name of the chosen AMC type.
    TextEditingController packageTypeTextController;

    // Setting a start while the end is empty makes the end a year later, at once.
    platform::state::Rx<std::optional<QDate>> offerStartDate{};
    platform::state::Rx<std::optional<QDate>> offerEndDate{};
    platform::state::Rx<std::optional<AmcTypeListTypes>> selectedPackageType{};
    // The plan being edited; none while a new plan is made.
    std::optional<QString> amcPlanId{};
    // The plan's own selection of services and their prices (made in onInit).
    std::shared_ptr<GenericServiceSelectionController> serviceSelectionController;

    // isLoading (inherited): a plan list fetch, a plan load or a delete runs.
    // A create or update runs.
    platform::state::Rx<bool> isSubmitting{false};
    platform::state::Rx<bool> isLoadingTypes{false};
    // Every field shows its error state, touched or not.
    platform::state::Rx<bool> showAllErrors{false};

    platform::state::Rx<bool> nameTouched{false};
    platform::state::Rx<bool> nameHasError{false};
    platform::state::Rx<bool> nameIsValid{false};
    platform::state::Rx<bool> typeTouched{false};
    platform::state::Rx<bool> typeHasError{false};
    platform::state::Rx<bool> typeIsValid{false};
    platform::state::Rx<bool> priceTouched{false};
    platform::state::Rx<bool> priceHasError{false};
    platform::state::Rx<bool> offerPriceTouched{false};
    platform::state::Rx<bool> offerPriceHasError{false};
    platform::state::Rx<bool> startDateTouched{false};
    platform::state::Rx<bool> startDateHasError{false};
    platform::state::Rx<bool> endDateTouched{false};
    platform::state::Rx<bool> endDateHasError{false};

    // The name came from the opener (the selection's "+"), not from the user.
    bool isNamePrefilled = false;

    // "amc_plan_list"; `reset` empties the list first. Only the newest fetch's answer lands.
    // Failures are logged only.
    QCoro::Task<> fetchPackageList(bool reset = false);
    // "amc_type_list"; skipped while types are loaded, unless `force`. Failures are logged only.
    QCoro::Task<> fetchPackageTypeList(bool force = false);
    // Fills the form from plan `planId` of the list (edit mode); "Plan not found" otherwise.
    void loadPlanDetails(const QString& planId);

    // Empties the form (create mode).
    void clearForm();
    // Puts `name` into the name field and marks it prefilled; an empty name changes nothing.
    void prefillName(const QString& name);
    void resetValidation();
    // Sets showAllErrors and the fields' flags; the label of the first failing check, or none.
    std::optional<QString> validateAllFields();
    [[nodiscard]] bool validateFields() { return !validateAllFields().has_value(); }

    // Creates or updates, by amcPlanId; true when the server accepted.
    QCoro::Task<bool> submitForm();
    QCoro::Task<bool> createPackage();
    QCoro::Task<bool> updatePackage();
    // "amc_plan_status_update" for `planId`, then the list from scratch; true when accepted.
    QCoro::Task<bool> deletePackage(QString planId);

    // An amount as the plan texts write it: 1500, 1500.5, 99.05.
    [[nodiscard]] static QString formatCurrency(platform::number::Money value);
    // The sum of the selected services' prices.
    [[nodiscard]] platform::number::Money getTotalServicesCost() const;
    // The plan's services as the requests send them: a JSON text of [{"service_id", "price",
    // "quantity"}].
    [[nodiscard]] QString servicesJson() const;
    // The request body of a create (an update puts "amc_plan_id" in front).
    [[nodiscard]] boost::json::object planBody() const;

    // A date as plans store it: an ISO date or date-time (or its part before a blank), or
    // d-m-yyyy / d/m/yyyy with out-of-range days and months rolled over (31-02-2025 is
    // 3 March 2025); none otherwise.
    [[nodiscard]] static std::optional<QDate> parseFlexibleDate(const QString& text);
    // The same month and day a year on, rolled over (29 February 2028 gives 1 March 2029).
    [[nodiscard]] static QDate sameDayNextYear(const QDate& date);

protected:
    void onInit() override;
    void onClose() override;

private:
    // The price of one selected service: its typed price, else its list price, else 0.
    [[nodiscard]] platform::number::Money servicePrice(qint64 serviceId,
                                                       std::optional<double> listPrice) const;
    void updatePriceFromServices();
    [[nodiscard]] bool hasSelectedServices() const;
    void resetServiceSelection();
    void applyEndDateDefault(const std::optional<QDate>& start);
    static void showSuccess(const QString& text);
    static void showError(const QString& text);
    QCoro::Task<bool> save(bool update);

    platform::async::RequestGeneration packageGeneration_;
    // The covered quantity of each service of the loaded plan, sent back unchanged; a service
    // picked in the sheet covers 1.
    QMap<qint64, qint64> planQuantities_;
};

} // namespace corvane
