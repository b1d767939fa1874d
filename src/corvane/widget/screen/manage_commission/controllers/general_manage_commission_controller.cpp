/*
 * Loads the saved general commission, fills the picked services and parts from it, checks the
 * entered commissions and posts them back. Picks and text holders live in the selection controller
 * behind the base class, while filters, flags and original prices are kept here. Loads go through
 * one shared fetch at a time, and the outcome of the last one decides whether a save may be sent.
 * A save validates first, posts, then clears the form, closes its screen and loads the list again.
 * After each wait the code checks that the controller still exists before touching it.
 */
#include "corvane/widget/screen/manage_commission/controllers/general_manage_commission_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/date_preset_helper.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_amounts.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_registration.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/number/money.h"

#include <QPointer>

namespace corvane {

using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::number::Money;

namespace {

const QString kListEndpoint = QStringLiteral("general_commission_list");
const QString kSaveEndpoint = QStringLiteral("general_commission_add_update");
const QString kLoadFailedText =
    QStringLiteral("Could not load the general commission. Please reload and try again.");

// Evaluated while the program's globals are set up; the side effect of the call is what counts.
// The bool exists to give that call a place to run and is not read, hence the attribute.
[[maybe_unused]] const bool listed = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<GeneralManageCommissionController>(
        QStringLiteral("GeneralManageCommissionController"));
});

// A missing id becomes an empty text, so saveBody still writes an entry for such a row instead of
// leaving it out.
QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

// A saved amount as the form shows it: its paise kept, no trailing ".0" (150, 150.5).
QString amountText(const std::optional<double>& commission) {
    // With no saved amount the field is left empty, so it does not look as if a commission of 0
    // had been entered.
    return commission ? Money::fromNumberOrZero(*commission).toTextWithoutPointZero() : QString();
}

} // namespace

GeneralManageCommissionController::GeneralManageCommissionController()
    : GeneralManageCommissionController(CommissionRegistration::selection()) {}

// GST and HSN members are passed on, holders are made directly in the embedded maps and the AMC
// plan search is dropped. Because plain holders use their text only when first created,
// populateFormForEdit has to set texts explicitly.
GeneralManageCommissionController::GeneralManageCommissionController(
    std::shared_ptr<ServiceSelectionControllerInterface> selection)
    : CommissionSelectionForwarder(
          std::move(selection),
          {.forwardsGstAndHsn = true, .plainHolders = true, .forwardsAmcPlanSearch = false}) {}

GeneralManageCommissionController::~GeneralManageCommissionController() = default;

void GeneralManageCommissionController::onInit() {
    CommissionSelectionForwarder::onInit();
    // A list that is already present is kept, so starting again does not send a request. The fetch
    // is silent, which leaves isLoading untouched.
    if (!commissionList.get())
        platform::async::fireAndForget(fetchCommissionList(true), this);
}

// Lets one request run at a time. The first caller creates a completion and does the work; later
// callers wait on it and return when it is done. Their own silent, refresh and search arguments
// are not used, as they share the running request's result.
QCoro::Task<>
GeneralManageCommissionController::fetchCommissionList(bool silent, bool isRefresh,
                                                       std::optional<QString> search) {
    if (fetchDone_) {
        AppLogger::d(QStringLiteral(
            "Commission list fetch already in progress, awaiting existing request."));
        // The local copy keeps the completion alive while waiting, since the member is reset
        // before the waiters are released and the controller itself may be gone.
        const auto done = fetchDone_;
        co_await platform::async::detail::Completion::wait(done);
        co_return;
    }
    const auto done = std::make_shared<platform::async::detail::Completion>();
    // Set before the request is started, so a call arriving during it finds the completion and
    // joins instead of sending a second request.
    fetchDone_ = done;
    QPointer<GeneralManageCommissionController> self(this);
    auto fetching = doFetch(silent, isRefresh, std::move(search));
    co_await std::move(fetching);
    // Cleared before the waiters are released: a waiter that fetches again at once then starts a
    // new request rather than waiting on a finished one. The comparison makes sure just this
    // call's own completion is removed.
    if (self && fetchDone_ == done)
        fetchDone_.reset();
    // Runs even when the controller is gone, because done is a local; otherwise the waiting
    // coroutines would never resume.
    done->complete();
}

QCoro::Task<> GeneralManageCommissionController::doFetch(bool silent, bool isRefresh,
                                                         std::optional<QString> search) {
    QPointer<GeneralManageCommissionController> self(this);
    // A refresh drops the old list before the request, so it stays empty if the load fails.
    // Without a refresh, a failed load leaves the previous list in place.
    if (isRefresh)
        commissionList.set(std::nullopt);
    if (!silent)
        isLoading.set(true);

    boost::json::object body;
    body["page"] = "1";
    // An empty search is treated like none and the key is left out. The two dates below are also
    // independent: with just a start date set, the body has start_date and no end_date.
    if (search && !search->isEmpty())
        body["search"] = platform::json::toJsonString(*search);
    if (startDate.get())
        body["start_date"] =
            platform::json::toJsonString(DatePresetHelper::formatDate(*startDate.get()));
    if (endDate.get())
        body["end_date"] =
            platform::json::toJsonString(DatePresetHelper::formatDate(*endDate.get()));
    auto sending = ControllerRequest::post(this, kListEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    // The controller may have been destroyed during the wait. Returning here comes before any
    // member is used.
    if (!self || result.ownerGone())
        co_return;

    bool loaded = false;
    if (!result.failed() && result.isHttpOk()) {
        try {
            JsonObject answer = result.object();
            // The status key is taken out first, so the entity is read from the remaining fields.
            answer.erase("status");
            // The entity is parsed in full before the list is set, so an answer that throws while
            // being read leaves the list as it was and loaded stays false.
            commissionList.set(GenaralCommissionListEntity::fromJson(answer));
            loaded = true;
        } catch (...) {
            ControllerRequest::logCaught(QStringLiteral("Error reading general commission: "));
        }
    }
    // Transport failure, a bad HTTP status and an unreadable answer all end up here as true.
    // submitCommission reads this flag and refuses to save while it is set.
    loadFailed.set(!loaded);
    if (!silent)
        isLoading.set(false);
}

// Fetches with no search text, but doFetch still applies the dates that are set, so this reloads
// within the current date range.
QCoro::Task<> GeneralManageCommissionController::refreshAllData(Refresh options) {
    auto fetching = fetchCommissionList(options.silent, true);
    co_await std::move(fetching);
}

void GeneralManageCommissionController::populateFormFromSelectedCommission() {
    if (const auto& selected = selectedCommission.get()) {
        // Works on a copy, so the rows being read stay intact even if something that reacts to the
        // form's changes replaces the selected commission meanwhile.
        const GenaralCommissionListEntity entity = *selected;
        populateFormForEdit(entity);
    }
}

// Clears the picks, the remembered prices and the holders together, since getServicePrice and
// getProductPrice would otherwise fall back on prices of an earlier form. Edit mode and dates are
// left alone, which populateFormForEdit relies on.
void GeneralManageCommissionController::clearServicesAndPartsOnly() {
    selectedServices().clear();
    selectedVehicleProducts().clear();
    selectedComplaints().clear();
    originalServicePrices.clear();
    originalProductPrices.clear();
    clearCommissionControllers();
}

// Also drops the dates, which doFetch uses as filters: a fetch after this call covers the whole
// range. The search text is not touched.
void GeneralManageCommissionController::clearAllSelections() {
    isEditMode.set(false);
    startDate.set(std::nullopt);
    endDate.set(std::nullopt);
    clearServicesAndPartsOnly();
}

void GeneralManageCommissionController::populateFormForEdit(
    const GenaralCommissionListEntity& entity) {
    isEditMode.set(true);
    clearServicesAndPartsOnly();

    for (const auto& row :
         entity.serviceCommission.value_or(QList<GenaralCommissionListServiceCommission>{})) {
        // Points into the loaded catalogue list, so that list must not change until this row has
        // been handled.
        const ServiceListVehicleService* catalogue = nullptr;
        for (const auto& service : serviceList().get()) {
            // The first test matters because two empty optionals compare equal: without it, a row
            // with no id would match a catalogue entry with no id.
            if (service.id && service.id == row.serviceId) {
                catalogue = &service;
                break;
            }
        }
        // A saved row outside the loaded catalogue stays picked under its saved name, so the
        // next save sends it back rather than deleting it.
        const QString price =
            catalogue ? commission::priceText(catalogue->price) : QStringLiteral("0");
        // Only a real catalogue price is remembered. The "0" used for an unknown row is no known
        // price, and getServicePrice ends at "0" anyway.
        if (catalogue && row.serviceId)
            originalServicePrices.insert(*row.serviceId, price);
        ServiceListVehicleService picked;
        picked.id = catalogue ? catalogue->id : row.serviceId;
        picked.name = catalogue ? catalogue->name
                                : std::optional<QString>(
                                      row.serviceName.value_or(QStringLiteral("Unknown Service")));
        // The price is shown by its holder, so the row itself carries 0. getServicePrice skips a
        // row price of 0, so this value is not mistaken for a real one.
        picked.price = 0.0;
        selectedServices().add(picked);

        // Rows without an id fall back to key 0 and so share one holder. saveBody uses the same
        // fallback, which keeps writing and reading on the same key.
        const qint64 id = picked.id.value_or(0);
        // The text is passed twice on purpose: a new holder starts with it, while one that already
        // exists ignores it and needs setText.
        getPriceController(id, price)->setText(price);
        getCommissionController(id, QString())->setText(amountText(row.commission));
    }

    for (const auto& row :
         entity.productCommission.value_or(QList<GenaralCommissionListProductCommission>{})) {
        const VehicleProductListVehicleProducts* catalogue = nullptr;
        for (const auto& part : vehicleproductList().get()) {
            if (part.id && part.id == row.productId) {
                catalogue = &part;
                break;
            }
        }
        const QString price =
            catalogue ? commission::priceText(catalogue->price) : QStringLiteral("0");
        if (catalogue && row.productId)
            originalProductPrices.insert(*row.productId, price);
        VehicleProductListVehicleProducts picked;
        picked.id = catalogue ? catalogue->id : row.productId;
        picked.name =
            catalogue ? catalogue->name
                      : std::optional<QString>(row.name.value_or(QStringLiteral("Unknown Part")));
        picked.price = 0.0;
        // The quantity goes to a part that has no holder yet; picking the row would give it
        // one of 1, so the holder is asked for first.
        const double quantity =
            commission::quantityOf(row.quantity.value_or(QStringLiteral("1.0")), 1.0);
        getVehicleProductQuantityController(picked.id.value_or(0), quantity);
        selectedVehicleProducts().add(picked);

        const qint64 id = picked.id.value_or(0);
        getvehicleproductsPriceController(id, price)->setText(price);
        getVehicleProductCommissionController(id, QString())->setText(amountText(row.commission));
    }
}

// Takes the first usable price in order: the text in the price field, the remembered catalogue
// price, a picked row's price above 0, then "0". With a blank field and a remembered "250" the
// answer is "250"; with "300" typed, it is "300". The const_cast is needed because the base
// accessors are not const; nothing is changed through it.
QString GeneralManageCommissionController::getServicePrice(qint64 id) const {
    auto* self = const_cast<GeneralManageCommissionController*>(this);
    // value() returns a null holder for an unknown id without adding an entry to the map, so
    // asking for a price has no side effect.
    if (const auto holder = self->priceControllersRef().value(id)) {
        const QString text = holder->text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    const QString original = originalServicePrices.value(id);
    if (!original.isEmpty())
        return original;
    for (const auto& service : self->selectedServices().get()) {
        if (service.id == id && service.price && *service.price > 0)
            return commission::priceText(service.price);
    }
    return QStringLiteral("0");
}

// Follows the same order on the part maps. The result is the price of one part; the picked
// quantity plays no role in it.
QString GeneralManageCommissionController::getProductPrice(qint64 id) const {
    auto* self = const_cast<GeneralManageCommissionController*>(this);
    if (const auto holder = self->vehicleProductPriceControllersRef().value(id)) {
        const QString text = holder->text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    const QString original = originalProductPrices.value(id);
    if (!original.isEmpty())
        return original;
    for (const auto& part : self->selectedVehicleProducts().get()) {
        if (part.id == id && part.price && *part.price > 0)
            return commission::priceText(part.price);
    }
    return QStringLiteral("0");
}

// No value means acceptable, and that includes a text that does not count as entered, so a
// commission may be left blank. Otherwise the error text depends on the price found at this
// moment, so changing a price can make the same commission invalid.
std::optional<QString>
GeneralManageCommissionController::validateCommissionValue(qint64 id, const QString& text,
                                                           bool isService) const {
    const QString trimmed = text.trimmed();
    if (!commission::isEnteredCommission(trimmed))
        return std::nullopt;
    return commission::commissionError(trimmed,
                                       isService ? getServicePrice(id) : getProductPrice(id));
}

// Stops at the first invalid commission. Rows without an id, without a holder or without an
// entered commission are passed over, and an empty form counts as valid.
bool GeneralManageCommissionController::areAllCommissionsValid() const {
    auto* self = const_cast<GeneralManageCommissionController*>(this);
    const auto& services = self->selectedServices().get();
    const auto& parts = self->selectedVehicleProducts().get();
    if (services.isEmpty() && parts.isEmpty())
        return true;
    for (const auto& service : services) {
        if (!service.id)
            continue;
        const auto holder = self->commissionControllersRef().value(*service.id);
        if (!holder || !commission::isEnteredCommission(holder->text()))
            continue;
        if (validateCommissionValue(*service.id, holder->text(), true))
            return false;
    }
    for (const auto& part : parts) {
        if (!part.id)
            continue;
        const auto holder = self->vehicleProductCommissionControllersRef().value(*part.id);
        if (!holder || !commission::isEnteredCommission(holder->text()))
            continue;
        if (validateCommissionValue(*part.id, holder->text(), false))
            return false;
    }
    return true;
}

bool GeneralManageCommissionController::validateForm() {
    if (areAllCommissionsValid())
        return true;
    ModernToast::showError(
        QStringLiteral("Please fix commission validation errors before submitting"));
    return false;
}

// Builds the body from the live holders at the time of the call. A list with no picks leaves its
// key out entirely instead of sending an empty array.
boost::json::object GeneralManageCommissionController::saveBody() const {
    auto* self = const_cast<GeneralManageCommissionController*>(this);
    boost::json::object body;
    const auto& services = self->selectedServices().get();
    if (!services.isEmpty()) {
        JsonArray entries;
        for (const auto& service : services) {
            JsonObject entry;
            entry["service_id"] = platform::json::toJsonString(idText(service.id));
            const auto holder = self->commissionControllersRef().value(service.id.value_or(0));
            // A pick without a holder is treated as an empty text, so its entry is still sent. The
            // commission goes out as a JSON number, while the id beside it is text.
            entry["commission"] =
                commission::amountOf(holder ? holder->text() : QString()).toJsonNumber();
            entries.push_back(std::move(entry));
        }
        // The array is turned into text first, so the field holds a string containing JSON and not
        // a nested array. The products below are sent the same way.
        body["service_id"] = platform::json::toJsonString(platform::json::compactJson(entries));
    }
    const auto& parts = self->selectedVehicleProducts().get();
    if (!parts.isEmpty()) {
        JsonArray entries;
        for (const auto& part : parts) {
            const qint64 id = part.id.value_or(0);
            JsonObject entry;
            entry["product_id"] = platform::json::toJsonString(idText(part.id));
            const auto holder = self->vehicleProductCommissionControllersRef().value(id);
            entry["commission"] =
                commission::amountOf(holder ? holder->text() : QString()).toJsonNumber();
            // The quantity as a text with exactly two decimals, rounded on its decimal value.
            const auto quantity = self->vehicleProductQuantityControllersRef().value(id);
            // A part without a quantity holder counts as one piece and is sent as "1.00"; a
            // quantity of 2.5 is sent as "2.50".
            const double value = quantity ? quantity->get() : 1.0;
            entry["quantity"] =
                platform::json::toJsonString(Money::fromNumberOrZero(value).toFixed2());
            entries.push_back(std::move(entry));
        }
        body["product_id"] = platform::json::toJsonString(platform::json::compactJson(entries));
    }
    return body;
}

QCoro::Task<> GeneralManageCommissionController::submitCommission() {
    QPointer<GeneralManageCommissionController> self(this);
    if (!validateForm() || !areAllCommissionsValid())
        co_return;
    // Saved rows left out of a save are deleted, and after a failed load the form may lack them.
    // Refusing here keeps such a save from wiping what could not be shown.
    if (loadFailed.get()) {
        ModernToast::showError(kLoadFailedText);
        co_return;
    }
    // Set after the refusals above, so those early returns do not have to reset it.
    isSubmitting.set(true);
    // The form that saved closes by identity once saved.
    const QPointer<QWidget> screen = AppNavigation::currentScreen();
    // The body is built before the wait begins, so edits made while the request is running do not
    // change what is sent.
    auto sending = ControllerRequest::post(this, kSaveEndpoint, saveBody());
    const ApiResult result = co_await std::move(sending);
    if (!self || result.ownerGone())
        co_return;

    // The outcomes are tested from the outside in: no usable answer, then a bad HTTP status, then
    // the status inside the answer. An HTTP success can therefore still end in an error message.
    if (result.failed()) {
        ModernToast::showError(SaveGuard::failureText(
            result, QStringLiteral("Something went wrong: ") + result.failure()));
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to add commission: ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(
            result.plainMessageOr(QStringLiteral("Commission added successfully")));
        // Comes before the fetch below, so the dates are already gone and the list is reloaded
        // without a date filter.
        clearAllSelections();
        AppNavigation::close(screen);
        // The search text survives the clearing, so the reloaded list still matches what the user
        // searched for. An empty text is passed as no search.
        const QString search = searchQuery.get();
        auto refetching = fetchCommissionList(
            true, true, search.isEmpty() ? std::nullopt : std::optional<QString>(search));
        co_await std::move(refetching);
        // The second wait needs its own check, as closing the screen may have ended the
        // controller's life before the fetch finished.
        if (!self)
            co_return;
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to add commission")));
    }
    // Reached by each outcome that leaves the controller alive, after a success only once the list
    // has been reloaded, so the form counts as submitting until then.
    isSubmitting.set(false);
}

// Clears this controller's own search text, which the fetch after a save would otherwise reuse,
// and then the embedded controller's search state. It does not load the list again itself.
void GeneralManageCommissionController::resetSearchState() {
    searchQuery.set(QString());
    CommissionSelectionForwarder::resetSearchState();
}

} // namespace corvane
