/*
 * Answers the selection interface by passing calls to one embedded selection controller, so picks,
 * lists and per-item holders are read and written there rather than copied here. Options set at
 * construction decide where a call leaves that path: holder getters may work straight on the
 * embedded maps, GST and HSN members may answer with neutral values, and the AMC plan search may
 * be dropped. Members outside the interface first cast the embedded controller to its concrete
 * shared type, and do nothing or give false when the cast fails. Asynchronous calls hold their own
 * reference to the embedded controller, so it lives until the awaited work ends even if this
 * object goes first.
 */
#include "corvane/widget/screen/manage_commission/controllers/commission_selection_forwarder.h"

#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/text_editing_controller.h"

namespace corvane {

namespace state = platform::state;

// The selection must not be null, since the forwarding methods dereference it without a check.
// Ownership is shared, so several forwarders can work on the same picks. The options are copied
// here and only read afterwards, so a forwarder keeps one behaviour for its whole life.
CommissionSelectionForwarder::CommissionSelectionForwarder(
    std::shared_ptr<ServiceSelectionControllerInterface> selection, Options options)
    : selection_(std::move(selection))
    , options_(options) {}

CommissionSelectionForwarder::~CommissionSelectionForwarder() = default;

// The pointer is borrowed from selection_ and must not be kept beyond it. Callers have to test it,
// because an embedded controller of another type gives null.
GenericServiceSelectionController* CommissionSelectionForwarder::genericSelection() const {
    // The cast needs the complete class, which is why this file includes its header while the
    // forwarder's own header only declares the name.
    return dynamic_cast<GenericServiceSelectionController*>(selection_.get());
}

// Each call makes a separate empty field that is stored nowhere here, so text typed into one is
// not found again by the next call.
ServiceSelectionControllerInterface::TextField CommissionSelectionForwarder::freshField() {
    return std::make_shared<TextEditingController>();
}

// ---- Handed on unchanged ----

QCoro::Task<> CommissionSelectionForwarder::fetchServiceList(ListFetch args) {
    // The local copy sits in the coroutine's frame and keeps the embedded controller alive across
    // the wait. Reading selection_ after the wait would need this object to still exist.
    auto selection = selection_;
    auto fetching = selection->fetchServiceList(std::move(args));
    // Nothing of this object is used from here on, so it may be destroyed while the fetch is
    // pending.
    co_await std::move(fetching);
}

QCoro::Task<> CommissionSelectionForwarder::fetchSpareproductList(ListFetch args) {
    // Same ownership rule as in fetchServiceList: the frame's copy, not the member, carries the
    // controller through the wait.
    auto selection = selection_;
    auto fetching = selection->fetchSpareproductList(std::move(args));
    co_await std::move(fetching);
}

void CommissionSelectionForwarder::resetSearchState() {
    selection_->resetSearchState();
}

void CommissionSelectionForwarder::onAmcPlanSearchChanged(const QString& text) {
    // With the option off the text is dropped, so typing in the plan field leaves the embedded
    // controller's plan search as it was.
    if (options_.forwardsAmcPlanSearch)
        selection_->onAmcPlanSearchChanged(text);
}

QCoro::Task<> CommissionSelectionForwarder::refreshAllData(bool force) {
    auto selection = selection_;
    // The force flag goes on as given; its default of true comes from the declaration, so a call
    // without an argument forces the refresh.
    auto refreshing = selection->refreshAllData(force);
    co_await std::move(refreshing);
}

void CommissionSelectionForwarder::updateGstStatus() {
    selection_->updateGstStatus();
}

// The list is returned by value, so changing the result does not change the embedded controller's
// own list. The other sorted and "without" readers work the same way.
QList<ComplainListComplaints> CommissionSelectionForwarder::sortedComplaintList() const {
    return selection_->sortedComplaintList();
}

QList<ServiceListVehicleService> CommissionSelectionForwarder::sortedServiceList() const {
    return selection_->sortedServiceList();
}

QList<VehicleProductListVehicleProducts>
CommissionSelectionForwarder::sortedVehicleProductList() const {
    return selection_->sortedVehicleProductList();
}

// The pick changes in the embedded controller, so each forwarder built on the same controller sees
// it at once, with no copy to bring up to date.
void CommissionSelectionForwarder::toggleComplaintSelection(
    const ComplainListComplaints& complaint) {
    selection_->toggleComplaintSelection(complaint);
}

void CommissionSelectionForwarder::toggleServiceSelection(
    const ServiceListVehicleService& service) {
    selection_->toggleServiceSelection(service);
}

void CommissionSelectionForwarder::toggleVehicleProductsSelection(
    const VehicleProductListVehicleProducts& part) {
    selection_->toggleVehicleProductsSelection(part);
}

QList<ServiceListVehicleService> CommissionSelectionForwarder::getServicesWithoutPrice() const {
    return selection_->getServicesWithoutPrice();
}

QList<VehicleProductListVehicleProducts>
CommissionSelectionForwarder::getVehicleProductsWithoutPrice() const {
    return selection_->getVehicleProductsWithoutPrice();
}

QList<VehicleProductListVehicleProducts>
CommissionSelectionForwarder::getVehicleProductsWithoutQuantity() const {
    return selection_->getVehicleProductsWithoutQuantity();
}

QCoro::Task<bool> CommissionSelectionForwarder::save(QWidget* context,
                                                     SelectionSaveOptions options) {
    // As in the fetches, this copy keeps the embedded controller alive, here until its answer has
    // been read.
    auto selection = selection_;
    auto saving = selection->save(context, options);
    // The result is taken into a local before returning, so callers get the embedded controller's
    // own success flag and not merely the news that the save ended.
    const bool saved = co_await std::move(saving);
    co_return saved;
}

// The reference reaches the reactive slot that holds the field, so a caller can replace the whole
// field as well as edit its text. It stays valid only as long as the embedded controller does.
state::Rx<ServiceSelectionControllerInterface::TextField>&
CommissionSelectionForwarder::newComplaintControllerRef() {
    return selection_->newComplaintControllerRef();
}

state::Rx<ServiceSelectionControllerInterface::TextField>&
CommissionSelectionForwarder::newServiceControllerRef() {
    return selection_->newServiceControllerRef();
}

state::Rx<ServiceSelectionControllerInterface::TextField>&
CommissionSelectionForwarder::newVehicleProductControllerRef() {
    return selection_->newVehicleProductControllerRef();
}

// This is the live list, not a snapshot: adding or clearing through it changes the picks for
// everyone who shares the embedded controller. The other list accessors give the same kind of
// reference.
state::RxList<ServiceListVehicleService>& CommissionSelectionForwarder::selectedServicesRef() {
    return selection_->selectedServicesRef();
}

state::RxList<VehicleProductListVehicleProducts>&
CommissionSelectionForwarder::selectedVehicleProductsRef() {
    return selection_->selectedVehicleProductsRef();
}

state::RxList<ComplainListComplaints>& CommissionSelectionForwarder::selectedComplaintsRef() {
    return selection_->selectedComplaintsRef();
}

state::RxList<ServiceListVehicleService>& CommissionSelectionForwarder::serviceListRef() {
    return selection_->serviceListRef();
}

state::RxList<VehicleProductListVehicleProducts>&
CommissionSelectionForwarder::vehicleproductListRef() {
    return selection_->vehicleproductListRef();
}

// The map of commission holders by service id. The plain getters below insert into this same map,
// and getServiceCommission reads from it, so a holder made by one is found by the other.
ServiceSelectionControllerInterface::TextFields&
CommissionSelectionForwarder::commissionControllersRef() {
    return selection_->commissionControllersRef();
}

// Parts have a map of their own, so a service and a part with the same id do not share a
// commission field.
ServiceSelectionControllerInterface::TextFields&
CommissionSelectionForwarder::vehicleProductCommissionControllersRef() {
    return selection_->vehicleProductCommissionControllersRef();
}

ServiceSelectionControllerInterface::TextFields&
CommissionSelectionForwarder::priceControllersRef() {
    return selection_->priceControllersRef();
}

ServiceSelectionControllerInterface::TextFields&
CommissionSelectionForwarder::vehicleProductPriceControllersRef() {
    return selection_->vehicleProductPriceControllersRef();
}

QMap<qint64, ServiceSelectionControllerInterface::Quantity>&
CommissionSelectionForwarder::vehicleProductQuantityControllersRef() {
    return selection_->vehicleProductQuantityControllersRef();
}

// Empties state in the embedded controller, so the effect reaches the other users of it too.
// Holders already handed out are shared pointers and stay alive for whoever still keeps one.
void CommissionSelectionForwarder::clearCommissionControllers() {
    selection_->clearCommissionControllers();
}

// ---- Holders: handed on, or only created in the embedded maps ----

namespace {

// Finds or creates a holder in the given map. The text counts only at creation: asking for id 7
// with "150" makes a field showing "150", and asking again with "200" returns that same field
// unchanged. A caller who wants a new text in an existing field must set it afterwards.
ServiceSelectionControllerInterface::TextField
plainField(ServiceSelectionControllerInterface::TextFields& fields, qint64 id,
           const QString& text) {
    auto found = fields.constFind(id);
    // A null pointer stored under the id counts as missing, so callers of this function do not
    // receive null; the insert below then replaces the null entry.
    if (found != fields.constEnd() && *found)
        return *found;
    auto made = std::make_shared<TextEditingController>(text);
    // Storing the holder before returning it is what makes the next call with this id return the
    // same field, and with it what the user typed.
    fields.insert(id, made);
    return made;
}

} // namespace

ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getPriceController(qint64 id, const QString& text) {
    // The plain path works on the embedded map itself, so the holder is still shared with others;
    // it only skips whatever else the embedded getter does.
    if (options_.plainHolders)
        return plainField(selection_->priceControllersRef(), id, text);
    return selection_->getPriceController(id, text);
}

ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getvehicleproductsPriceController(qint64 id, const QString& text) {
    // Part prices use the part map, never the service map, because the two kinds of id may
    // overlap.
    if (options_.plainHolders)
        return plainField(selection_->vehicleProductPriceControllersRef(), id, text);
    return selection_->getvehicleproductsPriceController(id, text);
}

ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getCommissionController(qint64 id, const QString& text) {
    // The given text seeds a new service commission field here, unlike the part version below,
    // which drops it.
    if (options_.plainHolders)
        return plainField(selection_->commissionControllersRef(), id, text);
    return selection_->getCommissionController(id, text);
}

// A part's commission holder never takes the text it is asked with: the commission form fills
// it itself.
ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getVehicleProductCommissionController(qint64 id,
                                                                    const QString& /*text*/) {
    if (options_.plainHolders)
        return plainField(selection_->vehicleProductCommissionControllersRef(), id, QString());
    // The empty text is passed on in this branch too, so the caller's text has no effect whichever
    // option is set.
    return selection_->getVehicleProductCommissionController(id, QString());
}

ServiceSelectionControllerInterface::Quantity
CommissionSelectionForwarder::getVehicleProductQuantityController(qint64 id,
                                                                  double initialQuantity) {
    // The test is turned round compared with the text getters, as quantities are reactive numbers
    // and cannot go through plainField.
    if (!options_.plainHolders)
        return selection_->getVehicleProductQuantityController(id, initialQuantity);
    // Must be a reference: a copy of the map would take the insert below and then be thrown away,
    // leaving the holder unknown to the embedded controller.
    auto& quantities = selection_->vehicleProductQuantityControllersRef();
    auto found = quantities.constFind(id);
    // An existing holder wins over initialQuantity. If part 4 already has 3.0 and is asked for
    // with 1.0, it stays at 3.0.
    if (found != quantities.constEnd() && *found)
        return *found;
    // The initial value is stored as given, with no check of its range; zero or a negative number
    // would be kept.
    auto made = std::make_shared<state::Rx<double>>(initialQuantity);
    quantities.insert(id, made);
    return made;
}

// ---- GST and HSN: handed on, or neutral ----

ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getServiceGstTaxController(qint64 id, const QString& text) {
    if (options_.forwardsGstAndHsn)
        return selection_->getServiceGstTaxController(id, text);
    // The id and text are ignored here, so the field starts empty even when the caller passes a
    // saved tax rate.
    return freshField();
}

ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getProductGstTaxController(qint64 id, const QString& text) {
    if (options_.forwardsGstAndHsn)
        return selection_->getProductGstTaxController(id, text);
    return freshField();
}

ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getServiceHsnController(qint64 id, const QString& text,
                                                      const std::optional<QString>& description) {
    // The description belongs to the forwarded call alone; the neutral branch neither stores it
    // nor adds it to the descriptions map.
    if (options_.forwardsGstAndHsn)
        return selection_->getServiceHsnController(id, text, description);
    return freshField();
}

ServiceSelectionControllerInterface::TextField
CommissionSelectionForwarder::getProductHsnController(qint64 id, const QString& text) {
    if (options_.forwardsGstAndHsn)
        return selection_->getProductHsnController(id, text);
    return freshField();
}

// In the neutral case this returns a member of this object, so such a reference lives as long as
// the forwarder and not as long as the embedded controller.
state::RxMap<qint64, ServiceSelectionControllerInterface::LockedFields>&
CommissionSelectionForwarder::serviceLockedFieldsRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->serviceLockedFieldsRef();
    // The map is emptied on each read, so an entry written through an earlier reference is gone
    // after the next call. A caller that holds the reference sees its contents vanish at that
    // moment, as it is the same object.
    return neutral(neutralServiceLocked_, [](auto& map) { map.clear(); });
}

state::RxMap<qint64, ServiceSelectionControllerInterface::LockedFields>&
CommissionSelectionForwarder::productLockedFieldsRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->productLockedFieldsRef();
    return neutral(neutralProductLocked_, [](auto& map) { map.clear(); });
}

state::RxMap<qint64, QString>& CommissionSelectionForwarder::serviceHsnDescriptionsRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->serviceHsnDescriptionsRef();
    // Services and parts have separate neutral maps, so reading one does not clear a reference
    // held to the other.
    return neutral(neutralServiceHsn_, [](auto& map) { map.clear(); });
}

state::RxMap<qint64, QString>& CommissionSelectionForwarder::productHsnDescriptionsRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->productHsnDescriptionsRef();
    return neutral(neutralProductHsn_, [](auto& map) { map.clear(); });
}

state::Rx<bool>& CommissionSelectionForwarder::isLoadingHsnCodeRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->isLoadingHsnCodeRef();
    // Setting false again on each read keeps the form from being stuck in a loading state if
    // someone sets the flag through the reference.
    return neutral(neutralLoadingHsn_, [](auto& flag) { flag.set(false); });
}

state::RxList<HsnCodeData>& CommissionSelectionForwarder::hsnCodeSuggestionsRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->hsnCodeSuggestionsRef();
    // The suggestions are cleared rather than rebuilt, so the returned reference names the same
    // list on each call and can be bound to.
    return neutral(neutralHsnSuggestions_, [](auto& list) { list.clear(); });
}

state::RxMap<qint64, QString>& CommissionSelectionForwarder::serviceGstTaxsRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->serviceGstTaxsRef();
    return neutral(neutralServiceGst_, [](auto& map) { map.clear(); });
}

state::RxMap<qint64, QString>& CommissionSelectionForwarder::productGstTaxsRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->productGstTaxsRef();
    return neutral(neutralProductGst_, [](auto& map) { map.clear(); });
}

// Both controllers hand on the GST switch: the sheet shows GST fields by it.
state::Rx<bool>& CommissionSelectionForwarder::isWithGstRef() {
    return selection_->isWithGstRef();
}

state::Rx<int>& CommissionSelectionForwarder::refreshUIRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->refreshUIRef();
    // The counter goes back to 0 on each read: a caller that raises it to 1 through the reference
    // finds 0 the next time, so it cannot be used to count refreshes in this mode.
    return neutral(neutralRefreshUI_, [](auto& counter) { counter.set(0); });
}

state::Rx<QString>& CommissionSelectionForwarder::entryTypeRef() {
    if (options_.forwardsGstAndHsn)
        return selection_->entryTypeRef();
    // Writing another entry type through this reference does not last, since the next read puts
    // "sale" back.
    return neutral(neutralEntryType_, [](auto& type) { type.set(QStringLiteral("sale")); });
}

// Two conditions must hold before an edit goes on: the GST and HSN option is set, and the embedded
// controller is the concrete shared one. The second is needed because this method is not part of
// the interface.
void CommissionSelectionForwarder::onHsnCodeChanged(const QString& text, bool isService) {
    if (!options_.forwardsGstAndHsn)
        return;
    if (auto* generic = genericSelection())
        generic->onHsnCodeChanged(text, isService);
}

void CommissionSelectionForwarder::onHsnCodeSuggestionTap(const HsnCodeData& record, qint64 id,
                                                          bool isService) {
    // Stops before the cast, so a tapped suggestion changes nothing when the form works with
    // neutral HSN values.
    if (!options_.forwardsGstAndHsn)
        return;
    if (auto* generic = genericSelection())
        generic->onHsnCodeSuggestionTap(record, id, isService);
}

// ---- AMC ----

bool CommissionSelectionForwarder::isServiceInAMC(qint64 serviceId) const {
    return selection_->isServiceInAMC(serviceId);
}

state::Rx<ServiceSelectionControllerInterface::TextField>&
CommissionSelectionForwarder::newAmcPlanControllerRef() {
    return selection_->newAmcPlanControllerRef();
}

// The optional inside the reactive value is empty while no plan is picked, so readers must test it
// before use. The subscription accessor below follows the same pattern.
state::Rx<std::optional<AmcListPlans>>& CommissionSelectionForwarder::selectedAmcPlanRef() {
    return selection_->selectedAmcPlanRef();
}

state::RxList<AmcListPlans>& CommissionSelectionForwarder::availableAmcPlansRef() {
    return selection_->availableAmcPlansRef();
}

state::Rx<std::optional<VehicleAmcSubscription>>&
CommissionSelectionForwarder::selectedAmcSubscriptionRef() {
    return selection_->selectedAmcSubscriptionRef();
}

state::RxList<VehicleAmcSubscription>&
CommissionSelectionForwarder::availableAmcSubscriptionsRef() {
    return selection_->availableAmcSubscriptionsRef();
}

// ---- Members of the shared selection controller only ----

void CommissionSelectionForwarder::onServiceSearchChanged(const QString& text) {
    // The cast is repeated on each call instead of being stored, which leaves no second pointer to
    // keep in step with selection_.
    if (auto* generic = genericSelection())
        generic->onServiceSearchChanged(text);
}

void CommissionSelectionForwarder::onVehicleProductSearchChanged(const QString& text) {
    if (auto* generic = genericSelection())
        generic->onVehicleProductSearchChanged(text);
}

void CommissionSelectionForwarder::onComplaintSearchChanged(const QString& text) {
    if (auto* generic = genericSelection())
        generic->onComplaintSearchChanged(text);
}

namespace {

// Runs `call` on the shared selection controller when the embedded one is it, keeping it alive
// while the call runs.
template <typename Call>
QCoro::Task<> onGeneric(std::shared_ptr<ServiceSelectionControllerInterface> selection, Call call) {
    // Unlike genericSelection, this cast gives an owning pointer. It lives in the coroutine frame
    // together with the callable, so the controller and the values captured by the lambda outlast
    // the wait.
    auto generic = std::dynamic_pointer_cast<GenericServiceSelectionController>(selection);
    // With another controller type the task simply finishes, so awaiting callers go on as if the
    // work were done and get no error.
    if (!generic)
        co_return;
    auto running = call(*generic);
    co_await std::move(running);
}

} // namespace

// This method is no coroutine itself: its name parameter ends when it returns the task. The lambda
// therefore captures a copy, which onGeneric keeps until the work is over; a capture by reference
// would dangle.
QCoro::Task<> CommissionSelectionForwarder::serviceAdd(QString name) {
    return onGeneric(selection_, [name](GenericServiceSelectionController& generic) {
        return generic.serviceAdd(name);
    });
}

QCoro::Task<> CommissionSelectionForwarder::vehicleProductsAdd(QString name) {
    return onGeneric(selection_, [name](GenericServiceSelectionController& generic) {
        return generic.vehicleProductsAdd(name);
    });
}

QCoro::Task<> CommissionSelectionForwarder::complainServiceadd(QString name) {
    return onGeneric(selection_, [name](GenericServiceSelectionController& generic) {
        return generic.complainServiceadd(name);
    });
}

// The id is passed as text here, unlike the numeric ids of the holder maps, and is handed on
// without being parsed.
QCoro::Task<> CommissionSelectionForwarder::serviceFaviourite(QString serviceId) {
    return onGeneric(selection_, [serviceId](GenericServiceSelectionController& generic) {
        return generic.serviceFaviourite(serviceId);
    });
}

QCoro::Task<> CommissionSelectionForwarder::vehicleproductFaviourite(QString productId) {
    return onGeneric(selection_, [productId](GenericServiceSelectionController& generic) {
        return generic.vehicleproductFaviourite(productId);
    });
}

QCoro::Task<> CommissionSelectionForwarder::complainFaviourite(QString complaintId) {
    return onGeneric(selection_, [complaintId](GenericServiceSelectionController& generic) {
        return generic.complainFaviourite(complaintId);
    });
}

// The optional name is captured by value, but context is a plain pointer that is not owned.
// Holding the task does not keep that widget alive.
QCoro::Task<> CommissionSelectionForwarder::openAddService(QWidget* context,
                                                           std::optional<QString> name) {
    return onGeneric(selection_, [context, name](GenericServiceSelectionController& generic) {
        return generic.openAddService(context, name);
    });
}

QCoro::Task<> CommissionSelectionForwarder::openAddProduct(QWidget* context,
                                                           std::optional<QString> name) {
    return onGeneric(selection_, [context, name](GenericServiceSelectionController& generic) {
        return generic.openAddProduct(context, name);
    });
}

QCoro::Task<> CommissionSelectionForwarder::openAddAmcPlan(QWidget* context,
                                                           std::optional<QString> name) {
    return onGeneric(selection_, [context, name](GenericServiceSelectionController& generic) {
        return generic.openAddAmcPlan(context, name);
    });
}

// The whole service record is copied into the lambda, so the edit works on the row as it was when
// asked for, even if the list changes meanwhile.
QCoro::Task<> CommissionSelectionForwarder::openEditService(QWidget* context,
                                                            ServiceListVehicleService service) {
    return onGeneric(selection_, [context, service](GenericServiceSelectionController& generic) {
        return generic.openEditService(context, service);
    });
}

QCoro::Task<>
CommissionSelectionForwarder::openEditProduct(QWidget* context,
                                              VehicleProductListVehicleProducts part) {
    return onGeneric(selection_, [context, part](GenericServiceSelectionController& generic) {
        return generic.openEditProduct(context, part);
    });
}

// A field's loss of focus is passed on by item id alone; the new text is not a parameter, so the
// field in the holder map must already contain it.
void CommissionSelectionForwarder::handlePriceFocusLost(qint64 serviceId) {
    if (auto* generic = genericSelection())
        generic->handlePriceFocusLost(serviceId);
}

void CommissionSelectionForwarder::handleCommissionFocusLost(qint64 serviceId) {
    if (auto* generic = genericSelection())
        generic->handleCommissionFocusLost(serviceId);
}

void CommissionSelectionForwarder::handlevehicleproductsPriceFocusLost(qint64 productId) {
    if (auto* generic = genericSelection())
        generic->handlevehicleproductsPriceFocusLost(productId);
}

void CommissionSelectionForwarder::handleVehicleProductQuantityFocusLost(qint64 productId) {
    if (auto* generic = genericSelection())
        generic->handleVehicleProductQuantityFocusLost(productId);
}

void CommissionSelectionForwarder::handleVehicleProductCommissionFocusLost(qint64 productId) {
    if (auto* generic = genericSelection())
        generic->handleVehicleProductCommissionFocusLost(productId);
}

bool CommissionSelectionForwarder::isLoadingMoreServices() const {
    const auto* generic = genericSelection();
    // The null test comes first and cuts the expression short, so another controller type reads as
    // "not loading" instead of being dereferenced.
    return generic && generic->isLoadingMoreServices.get();
}

bool CommissionSelectionForwarder::isLoadingMoreVehicleProducts() const {
    const auto* generic = genericSelection();
    return generic && generic->isLoadingMoreVehicleProducts.get();
}

bool CommissionSelectionForwarder::isLoadingMoreComplaints() const {
    const auto* generic = genericSelection();
    return generic && generic->isLoadingMoreComplaints.get();
}

// ---- Commission texts ----

std::optional<QString> CommissionSelectionForwarder::getServiceCommission(qint64 id) {
    // Bound as a const reference, so the lookup neither copies the map nor adds an entry for an
    // unknown id.
    const auto& fields = selection_->commissionControllersRef();
    const auto found = fields.constFind(id);
    // No entry and a null entry both give no value. A present but empty field is different: it
    // gives an empty text, so callers can tell "no holder" from "nothing typed".
    if (found == fields.constEnd() || !*found)
        return std::nullopt;
    return (*found)->text();
}

// The same reading for parts, on the part map: service 7 may have a commission text while part 7
// has none.
std::optional<QString> CommissionSelectionForwarder::getProductCommission(qint64 id) {
    const auto& fields = selection_->vehicleProductCommissionControllersRef();
    const auto found = fields.constFind(id);
    if (found == fields.constEnd() || !*found)
        return std::nullopt;
    return (*found)->text();
}

} // namespace corvane
