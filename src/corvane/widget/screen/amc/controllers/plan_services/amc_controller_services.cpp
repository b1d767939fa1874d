// The plan controller's work on its embedded service selection: making it, the plan price from
// the covered services, the services as the requests send them, and loading a plan's services.
// Kept apart from the requests (amc_controller.cpp) in a folder of its own, because the
// selection's folder includes the AMC sale controller beside amc_controller.h.
#include "corvane/widget/screen/amc/controllers/amc_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <boost/json/array.hpp>

#include <exception>

namespace corvane {

using platform::number::Money;

namespace {

QString caughtText() {
    return ControllerRequest::errorText(std::current_exception());
}

// The text form of a stored date value; empty for none.
QString dateValueText(const std::optional<platform::json::Json>& value) {
    // An absent value and a JSON null are treated alike.
    if (!value || value->is_null())
        return {};
    if (value->is_string())
        return platform::json::toQString(value->as_string());
    return platform::json::anyAsText(*value);
}

} // namespace

// The selection is made and emptied before the listeners are attached, so this first reset cannot
// reach updatePriceFromServices and mark the price as touched on a new form.
void AmcController::onInit() {
    CustomAddUpdateController::onInit();
    serviceSelectionController = std::make_shared<GenericServiceSelectionController>(
        GenericServiceSelectionController::complaintIdBody(),
        GenericServiceSelectionController::serviceIdBody(),
        GenericServiceSelectionController::productIdBody());
    serviceSelectionController->initialize();
    resetServiceSelection();
    // Runs when the list of services changes. Typing in a service's price field changes that
    // field's text and not the list, so it does not set this off by itself.
    ever(serviceSelectionController->selectedServices,
         [this](const QList<ServiceListVehicleService>&) { updatePriceFromServices(); });
    ever(offerStartDate, [this](const std::optional<QDate>& start) { applyEndDateDefault(start); });
}

void AmcController::onClose() {
    for (TextEditingController* field :
         {&planNameController, &priceController, &offerPriceController, &includedServicesController,
          &excludedServicesController, &packageTypeTextController})
        field->clear();
    // onInit made and initialized the selection by hand, so it is closed by hand too. The test
    // covers a close without an onInit before it.
    if (serviceSelectionController)
        serviceSelectionController->close();
    CustomAddUpdateController::onClose();
}

// Fills the form from a plan already in packageList and sends no request. Ids are compared as
// decimal text, so "12" finds the plan with id 12 but "012" does not.
void AmcController::loadPlanDetails(const QString& planId) {
    isLoading.set(true);
    resetValidation();
    try {
        std::optional<AmcListPlans> found;
        for (const AmcListPlans& plan : packageList.get()) {
            if (plan.id && QString::number(*plan.id) == planId) {
                found = plan;
                break;
            }
        }
        if (!found) {
            showError(QStringLiteral("Plan not found"));
            // This return skips the reset at the end of the method, so the flag is cleared here as
            // well.
            isLoading.set(false);
            return;
        }
        const AmcListPlans& plan = *found;
        amcPlanId = planId;
        planNameController.setText(plan.name.value_or(QString()));
        offerPriceController.setText(plan.offerPriceInr.value_or(QString()));
        includedServicesController.setText(plan.includedServices.value_or(QString()));
        excludedServicesController.setText(plan.excludedServices.value_or(QString()));

        const QString type = plan.amcTypes.value_or(QString());
        if (!type.isEmpty()) {
            packageTypeTextController.setText(type);
            // "MEN" plans may name a type of another spelling: the type with id 8 stands for it.
            const bool men = type.toUpper() == QLatin1String("MEN");
            std::optional<AmcTypeListTypes> chosen;
            // The first match in list order wins. For a plan type "men" both an entry named
            // exactly "men" and the entry with id 8 qualify, whichever comes first. With no match
            // the selected type is cleared, while the text field still shows the plan's type.
            for (const AmcTypeListTypes& candidate : packageTypes.get()) {
                if (candidate.name == type || (men && candidate.id == 8)) {
                    chosen = candidate;
                    break;
                }
            }
            selectedPackageType.set(chosen);
        }

        // The start is set before the end because its listener calls applyEndDateDefault; the
        // plan's own end date is written after it.
        if (const std::optional<QDate> start =
                parseFlexibleDate(dateValueText(plan.offerStartDate)))
            offerStartDate.set(start);
        if (const std::optional<QDate> end = parseFlexibleDate(dateValueText(plan.offerEndDate)))
            offerEndDate.set(end);

        // Must come before the loop: the loop takes a price field that already exists as the sign
        // of a repeated service, so fields left from an earlier plan would keep their services out
        // of the list.
        resetServiceSelection();
        GenericServiceSelectionController& selection = *serviceSelectionController;
        for (const AmcListPlansServices& service :
             plan.services.value_or(QList<AmcListPlansServices>())) {
            // Quantities and price fields are keyed by service id, so an entry without one cannot
            // be kept.
            if (!service.serviceId)
                continue;
            const qint64 id = *service.serviceId;
            const QString priceText = service.price.value_or(QStringLiteral("0"));
            // insert replaces an earlier value, so a service listed twice keeps its later
            // quantity, as it does its later price. A missing quantity counts as 1.
            planQuantities_.insert(id, service.quantity.value_or(1));
            const auto existing = selection.priceControllers.constFind(id);
            if (existing != selection.priceControllers.cend() && *existing) {
                // A service listed twice is covered once, at its later price.
                (*existing)->setText(priceText);
                continue;
            }
            // The field is stored before the service joins selectedServices, so the sum taken by
            // that list's listener finds it.
            selection.priceControllers.insert(id,
                                              std::make_shared<TextEditingController>(priceText));
            ServiceListVehicleService picked;
            picked.id = id;
            picked.name = service.serviceName;
            picked.price = Money::fromTextOrZero(priceText).toNumber();
            selection.selectedServices.add(picked);
        }
        // A later price of a repeated service changed no list entry: the sum is taken again.
        updatePriceFromServices();
        AppLogger::d(QStringLiteral("Loaded plan details for ID: ") + planId);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error loading plan details: ") + caughtText());
        showError(QStringLiteral("Error loading plan details"));
    }
    isLoading.set(false);
}

// The text of the service's price field goes first, then the list price, then zero. An existing
// field wins even when its text cannot be read: with a list price of 500, "450" gives 450 and
// "abc" gives 0, not 500.
Money AmcController::servicePrice(qint64 serviceId, std::optional<double> listPrice) const {
    if (serviceSelectionController) {
        const auto typed = serviceSelectionController->priceControllers.constFind(serviceId);
        if (typed != serviceSelectionController->priceControllers.cend() && *typed)
            return Money::fromTextOrZero((*typed)->text());
    }
    if (listPrice)
        return Money::fromNumberOrZero(*listPrice);
    return Money();
}

// Each selected service counts once, whatever its quantity: prices of 200 and 150.50 give 350.50,
// even if the first has quantity 3.
Money AmcController::getTotalServicesCost() const {
    Money total;
    if (!serviceSelectionController)
        return total;
    for (const ServiceListVehicleService& service :
         serviceSelectionController->selectedServices.get())
        total = total + servicePrice(service.id.value_or(0), service.price);
    return total;
}

void AmcController::updatePriceFromServices() {
    // A service no longer covered forgets the quantity its plan gave it.
    if (serviceSelectionController) {
        // Rebuilt from the services still selected. If a plan gave service 1 quantity 3 and
        // service 2 quantity 5, deselecting 2 leaves only the entry for 1, and picking 2 again by
        // hand sends it with quantity 1.
        QMap<qint64, qint64> kept;
        for (const ServiceListVehicleService& service :
             serviceSelectionController->selectedServices.get()) {
            const qint64 id = service.id.value_or(0);
            if (planQuantities_.contains(id))
                kept.insert(id, planQuantities_.value(id));
        }
        planQuantities_ = kept;
    }
    const Money total = getTotalServicesCost();
    // Replaces whatever the price field held, including an amount typed by hand.
    priceController.setText(formatCurrency(total));
    priceTouched.set(true);
    // A total of zero counts as an error, so an empty selection and one whose prices are all zero
    // are both marked.
    priceHasError.set(!total.isPositive());
}

// Returns the array as JSON text, not as a JSON value. One service gives, for example,
// [{"service_id":"12","price":450,"quantity":1}], with the id as a string and the price as a
// number.
QString AmcController::servicesJson() const {
    boost::json::array services;
    if (serviceSelectionController) {
        for (const ServiceListVehicleService& service :
             serviceSelectionController->selectedServices.get()) {
            const qint64 id = service.id.value_or(0);
            const Money price = servicePrice(id, service.price);
            boost::json::object line;
            line["service_id"] = platform::json::toJsonString(service.id ? QString::number(id)
                                                                         : QStringLiteral("0"));
            // Whole rupees go out as an integer: 45000 paise become 450. A price with paise, such
            // as 45050, takes the other branch and keeps its fraction.
            if (price.paisePart().isZero())
                line["price"] = price.paise() / 100;
            else
                line["price"] = price.toJsonNumber();
            // planQuantities_ has entries only for services that came with a loaded plan, so one
            // picked by hand is sent with quantity 1.
            line["quantity"] = service.id ? planQuantities_.value(id, 1) : 1;
            services.push_back(std::move(line));
        }
    }
    return platform::json::compactJson(platform::json::Json(services));
}

void AmcController::resetServiceSelection() {
    planQuantities_.clear();
    if (!serviceSelectionController)
        return;
    GenericServiceSelectionController& selection = *serviceSelectionController;
    selection.priceControllers.clear();
    selection.vehicleProductPriceControllers.clear();
    selection.vehicleProductQuantityControllers.clear();
    selection.serviceList.clear();
    selection.selectedVehicleProducts.clear();
    selection.vehicleproductList.clear();
    // Cleared last, so the repricing its listener does finds the price fields and the plan
    // quantities already empty.
    selection.selectedServices.clear();
}

// Also false before onInit has made the selection.
bool AmcController::hasSelectedServices() const {
    return serviceSelectionController &&
           !serviceSelectionController->selectedServices.get().isEmpty();
}

} // namespace corvane
