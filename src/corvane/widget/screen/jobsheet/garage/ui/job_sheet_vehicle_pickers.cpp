/*
 * Builds the three views through which a job card gets its customer and vehicle, and carries out
 * what a pick, a clear or an added vehicle does to the card. The views read the shared job sheet
 * controller, and their callbacks come back here through QPointer guards. The chosen vehicle is
 * held twice, in the controller's selectedVehicle and the screen's pickedVehicle; applyVehicle and
 * onSearchCleared write both, and the list view brings them together a frame later. Adding a
 * vehicle resets the vehicle controller, opens the form, waits for its result, searches the saved
 * number and ends in the same handler as a pick in the search card.
 */
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_vehicle_pickers.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/cards/customer/customer_selection_card.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/jobsheet/jobsheet_vehicle_list_widget.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QApplication>
#include <QDate>

#include <utility>

namespace corvane {

namespace {

using platform::async::afterNextFrame;
using platform::async::fireAndForget;
using platform::json::Json;

void removeFocus() {
    if (QWidget* focused = QApplication::focusWidget())
        focused->clearFocus();
}

// The trimmed text; none stays none.
std::optional<QString> trimmed(const std::optional<QString>& text) {
    // Blank text becomes an empty string, not none: "  " gives "". Callers that must skip blanks
    // therefore test for emptiness as well.
    if (!text)
        return std::nullopt;
    return text->trimmed();
}

// A record value that is present (not missing, not null).
bool present(const std::optional<Json>& value) {
    return value && !value->is_null();
}

// Missing and null both come out as an empty string, so callers need a single isEmpty() test.
// Values that are not strings are turned into text first.
QString textOf(const std::optional<Json>& value) {
    return present(value) ? platform::json::anyAsText(*value).trimmed() : QString();
}

// Missing and null pass through unchanged, so "no value" stays distinguishable; anything else
// comes back as a JSON string, whatever type it had.
std::optional<Json> trimmed(const std::optional<Json>& value) {
    if (!present(value))
        return value;
    return platform::json::toJsonString(textOf(value));
}

// An ISO date, else "dd-MM-yyyy"; none for anything else.
std::optional<QDate> dateOf(const std::optional<Json>& value) {
    const QString text = textOf(value);
    if (text.isEmpty())
        return std::nullopt;
    // The order matters for text such as "25-12-1990": it fails as ISO and is then read by the
    // second pattern as 25 December 1990.
    QDate date = QDate::fromString(text, Qt::ISODate);
    if (!date.isValid())
        date = QDate::fromString(text, QStringLiteral("dd-MM-yyyy"));
    if (!date.isValid())
        return std::nullopt;
    return date;
}

bool hasId(const std::optional<GarageVehicleListData>& vehicle) {
    return vehicle && vehicle->id;
}

// Does not trim: callers pass text that is already trimmed, otherwise a lone space would count as
// a value.
std::optional<QString> nonEmpty(const QString& text) {
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

// The first non-empty of the vehicle's value and the typed text.
std::optional<QString> firstOf(const std::optional<QString>& fromVehicle, const QString& typed) {
    // A vehicle value of blanks counts as absent: "  " with typed "Ann" gives "Ann", and with
    // nothing typed gives none.
    const QString own = fromVehicle.value_or(QString()).trimmed();
    return own.isEmpty() ? nonEmpty(typed) : std::optional<QString>(own);
}

// The default: the vehicle form as a page of the current navigator.
QCoro::Task<bool> pushVehicleForm(std::shared_ptr<GenericVehicleController> vehicles,
                                  CountryInitializer country, AddVehicleFormRequest request) {
    // The default opener passes null once the pickers are gone; that is answered like a form
    // closed without a save.
    if (!vehicles)
        co_return false;
    // The page builder holds its own copies of the controller, the country and the request, so it
    // does not depend on this function's parameters.
    auto opening = AppNavigation::to(
        [vehicles, country, request](const platform::nav::RouteSettings&) -> QWidget* {
            return new VehicleForm(vehicles, country, request.showOwner, QString(),
                                   request.options);
        },
        QStringLiteral("VehicleForm"));
    const QVariant result = co_await std::move(opening);
    // A page closed without a result yields an invalid variant, which does not equal true and so
    // counts as not saved.
    co_return result == QVariant(true);
}

} // namespace

// The screen must not be null here, because its params are read at once. Afterwards it is held by
// QPointer and may go away first.
JobSheetVehiclePickers::JobSheetVehiclePickers(JobSheetForm* screen,
                                               std::shared_ptr<GenericJobsheetController> c,
                                               std::function<void()> clearImages, QObject* parent)
    : QObject(parent)
    , screen_(screen)
    , controller_(std::move(c))
    , clearImages_(std::move(clearImages)) {
    const CountryInitializer country = screen->params().countryInitializer;
    const QPointer<JobSheetVehiclePickers> self(this);
    // The opener is a replaceable member that callers copy, so a copy can outlive this object;
    // hence the QPointer. The vehicle controller is looked up at each opening, while the country
    // is fixed at construction.
    openForm = [self, country](AddVehicleFormRequest request) -> QCoro::Task<bool> {
        return pushVehicleForm(self ? self->vehicleController() : nullptr, country,
                               std::move(request));
    };
}

JobSheetVehiclePickers::~JobSheetVehiclePickers() = default;

// The result is a shared_ptr, so a caller that keeps it across a wait keeps the controller alive
// even if the screen closes meanwhile.
std::shared_ptr<GenericVehicleController> JobSheetVehiclePickers::vehicleController() const {
    if (screen_ && screen_->params().vehicleController)
        return screen_->params().vehicleController;
    // A screen opened without one shares the registered vehicle controller.
    return platform::state::Registry::instance().put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
}

// --- Customer card -------------------------------------------------------------------------------

QWidget* JobSheetVehiclePickers::_buildCustomerSelectionWidget() {
    const QPointer<JobSheetVehiclePickers> self(this);
    // Only the first card prepares the controller: a card rebuilt for a new lock or edit mode
    // must not empty what was typed.
    auto started = std::make_shared<bool>(false);
    // The flag sits behind a shared_ptr because the builder runs many times and each run must see
    // what the earlier ones left there.
    auto* block = new platform::ui::RxRebuilder([self, started]() -> QWidget* {
        if (!self || !self->c().isShopUserSync() || !self->c().customerSelectionController)
            return nullptr;
        GenericJobsheetController& c = self->c();
        CustomerSelectionCardOptions o;
        o.isEditMode = c.isEditMode.get();
        o.isDisabled = c.shouldDisableFields.get();
        o.isMobileOptional = false;
        o.showIdentitySection = true;
        o.isContactSectionFixed = false;
        // The first card built gets resetOnInit = true, since exchange returns the old false;
        // later ones get false. The early return above comes before this, so a run that shows no
        // card does not use up the reset.
        o.resetOnInit = !std::exchange(*started, true);
        // A plain lambda that returns the member's task, not a coroutine itself: captures of a
        // coroutine lambda live in the closure and could be gone after a suspension. With the
        // pickers gone it returns a task that is already finished.
        o.onFetchVehicleList = [self](QString customerId) -> QCoro::Task<> {
            if (!self)
                return []() -> QCoro::Task<> { co_return; }();
            return self->onFetchVehicleList(std::move(customerId));
        };
        return new CustomerSelectionCard(*c.customerSelectionController, std::move(o));
    });
    block->setObjectName(QStringLiteral("customerSelectionView"));
    // Edit mode and the lock are copied into the card's options when it is built, so a change
    // reaches the card by building it again.
    block->watch(c().loginType);
    block->watch(c().isEditMode);
    block->watch(c().shouldDisableFields);
    return block;
}

QCoro::Task<> JobSheetVehiclePickers::onFetchVehicleList(QString /*customerId*/) {
    if (!c().isCoreBusinessGarageFlow())
        co_return;
    // The local shared_ptr keeps the controller alive while the search is awaited, even if the
    // pickers are destroyed meanwhile.
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    const QString mobile = controller->mobileSearchText.get().trimmed();
    // An emptied number drops the list and the controller's vehicle without searching. The
    // screen's pickedVehicle is not touched here; the list view drops it once it sees the empty
    // list on a new job card.
    if (mobile.isEmpty()) {
        controller->vehicleList.clear();
        controller->selectedVehicle().set(std::nullopt);
        co_return;
    }
    auto searching = controller->searchVehicleList(mobile, true);
    co_await std::move(searching);
}

// --- Vehicle search card -------------------------------------------------------------------------

bool JobSheetVehiclePickers::hasVehicleSearchCard() const {
    // One of the three is enough. The login and the core business can change while the screen is
    // open, which is why the view below listens to both.
    return screen_->params().showVehicleSection || c().isShopUserSync() ||
           !c().coreBusiness.get().isEmpty();
}

QWidget* JobSheetVehiclePickers::_buildVehicleSelectionWidget() {
    const QPointer<JobSheetVehiclePickers> self(this);
    auto* block = new platform::ui::RxRebuilder([self]() -> QWidget* {
        if (!self || !self->screen_ || !self->hasVehicleSearchCard())
            return nullptr;
        GenericJobsheetController& c = self->c();
        const std::shared_ptr<GenericJobsheetController> controller = self->controller_;
        VehicleSelectionCardParams p;
        // These are addresses of fields in the controller and the screen, not copies: the card
        // works on the same state as the handlers here, and both owners must outlive it.
        p.vehicleNumberController = &c.vehicleNumberController;
        p.vehicleNumberError = &c.vehicleError;
        p.vehicleNumberSuccess = &c.vehicleSuccess;
        p.vehicleNumberTouched = &c.vehicleNumberTyping;
        p.showValidationErrors = &c.isValidationTriggered;
        p.selectedVehicle = &self->screen_->pickedVehicle;
        p.vehicleSearchList = &c.vehicleList;
        p.vehicleSearchStatus = &c.vehicleSearchStatus();
        // The two search callbacks hold the controller by shared_ptr, so they work without the
        // pickers.
        p.onSearch = [controller](QString text) {
            return controller->searchVehicleByNumber(std::move(text));
        };
        p.onFetchOwnerVehicles = [controller](QString phone) {
            return controller->searchVehicleList(std::move(phone));
        };
        p.onClear = [self] {
            if (self)
                self->onSearchCleared();
        };
        p.onVehicleSelected = [self](GarageVehicleListData vehicle) -> QCoro::Task<> {
            if (!self)
                return []() -> QCoro::Task<> { co_return; }();
            return self->onSearchCardVehicleSelected(std::move(vehicle));
        };
        p.onAddNewVehicle = [self](std::optional<QString> number) -> QCoro::Task<> {
            if (!self)
                return []() -> QCoro::Task<> { co_return; }();
            return self->onSearchCardAddNewVehicle(std::move(number));
        };
        p.isEditMode = c.isEditMode.get();
        return new VehicleSelectionCard(std::move(p));
    });
    block->setObjectName(QStringLiteral("vehicleSelectionView"));
    // Built again only when the card's presence or the edit mode changes: a new card starts
    // from a clean search.
    auto key =
        std::make_shared<std::pair<bool, bool>>(hasVehicleSearchCard(), c().isEditMode.get());
    // The listeners can fire after the view or the pickers have been deleted, so both are held
    // weakly and checked before use.
    const QPointer<platform::ui::RxRebuilder> view(block);
    const auto follow = [self, view, key] {
        if (!self || !view)
            return;
        const std::pair<bool, bool> now{self->hasVehicleSearchCard(), self->c().isEditMode.get()};
        // With the vehicle section on, a core business that arrives late leaves the pair at (true,
        // false), so the card and the number typed in it survive. Rebuilding on every change would
        // lose that text.
        if (now == *key)
            return;
        *key = now;
        view->rebuild();
    };
    // The subscriptions are stored in the pickers, so they last beyond this function. Listening
    // with a comparison replaces the watch calls the other two views use.
    subscriptions_.push_back(c().isEditMode.listen([follow](const bool&) { follow(); }));
    subscriptions_.push_back(c().loginType.listen([follow](const QString&) { follow(); }));
    subscriptions_.push_back(c().coreBusiness.listen([follow](const QString&) { follow(); }));
    return block;
}

void JobSheetVehiclePickers::onSearchCleared() {
    c().vehicleList.clear();
    // Both selections are cleared together: on a new job card the list view copies the
    // controller's vehicle back to a screen that has none while the list is filled.
    c().selectedVehicle().set(std::nullopt);
    if (screen_)
        screen_->pickedVehicle.set(std::nullopt);
    c().jobListDetail.clear();
}

// --- Customer vehicle list -----------------------------------------------------------------------

bool JobSheetVehiclePickers::hasVehicleList() const {
    // Narrower than the search card's condition: a known core business alone does not bring up the
    // list.
    return screen_->params().showVehicleSection || c().isShopUserSync();
}

QWidget* JobSheetVehiclePickers::_buildVehicleListWidget() {
    const QPointer<JobSheetVehiclePickers> self(this);
    auto* block = new platform::ui::RxRebuilder([self]() -> QWidget* {
        if (!self || !self->screen_ || !self->hasVehicleList())
            return nullptr;
        GenericJobsheetController& c = self->c();
        JobSheetForm* screen = self->screen_;
        // One run works from these copies, so its decisions agree with each other even if a later
        // step changes the observables.
        const std::optional<GarageVehicleListData> picked = screen->pickedVehicle.get();
        const std::optional<GarageVehicleListData> selected = c.selectedVehicle().get();
        const qsizetype found = c.vehicleList.size();
        const bool edit = c.isEditMode.get();

        // The screen follows a vehicle the controller holds (a loaded or searched one).
        if (!edit && !picked && selected && found > 0) {
            // Put off to the next frame because this block watches pickedVehicle: setting it here
            // would ask for a rebuild in the middle of a build. The state is read again then, so a
            // pick made in between is not overwritten.
            afterNextFrame(self, [self] {
                if (!self || !self->screen_)
                    return;
                const auto now = self->c().selectedVehicle().get();
                if (!self->screen_->pickedVehicle.get() && now)
                    self->screen_->pickedVehicle.set(now);
            });
        }
        // A picked vehicle whose list has gone is dropped, unless a job card is being loaded.
        if (!edit && picked && found == 0 && !c.isLoading.get() && !c.isPopulatingForm.get()) {
            // Also put off, and the list is checked again: a search that fills it before the next
            // frame keeps the picked vehicle.
            afterNextFrame(self, [self] {
                if (!self || !self->screen_)
                    return;
                if (self->c().vehicleList.isEmpty())
                    self->screen_->pickedVehicle.set(std::nullopt);
            });
        }
        // In edit mode a loaded vehicle is enough, even with an empty list. On a new job card the
        // list must have entries and one of the two selections must carry an id: three vehicles
        // found but none picked shows nothing.
        const bool shown = edit ? (selected.has_value() || found > 0)
                                : ((hasId(picked) || hasId(selected)) && found > 0);
        if (!shown)
            return nullptr;
        JobsheetVehicleListParams p;
        p.vehicles = &c.vehicleList;
        // Edit mode works on the controller's vehicle, which comes with the loaded job card; a new
        // job card works on the screen's own pick.
        p.selectedVehicle = edit ? &c.selectedVehicle() : &screen->pickedVehicle;
        p.isEditMode = edit;
        p.onVehicleSelected = [self](const GarageVehicleListData& vehicle) {
            if (self)
                self->onListVehicleSelected(vehicle);
        };
        p.onAddNewVehicle = [self] {
            if (self)
                self->_handleAddVehicleShortcut();
        };
        return new JobsheetVehicleListWidget(std::move(p));
    });
    block->setObjectName(QStringLiteral("vehicleListView"));
    block->watch(screen_->pickedVehicle);
    block->watch(c().selectedVehicle());
    block->watch(c().vehicleList);
    block->watch(c().isEditMode);
    block->watch(c().loginType);
    return block;
}

// --- Filling the job card from a vehicle ---------------------------------------------------------

void JobSheetVehiclePickers::applyVehicle(const GarageVehicleListData& vehicle) {
    // Clears the focus of whichever widget in the application has it, before the number field is
    // rewritten. Screen and controller then get the same vehicle, and a vehicle without a number
    // empties the field.
    removeFocus();
    if (screen_)
        screen_->pickedVehicle.set(vehicle);
    c().selectedVehicle().set(vehicle);
    c().vehicleNumberController.setText(vehicle.vehicleNumber.value_or(QString()));
}

// Expects customerSelectionController to be set and the vehicle to have a userId, which becomes
// the customer's id. The caller checks the userId.
void JobSheetVehiclePickers::applyOwner(const GarageVehicleListData& vehicle) {
    GenericJobsheetController& c = this->c();
    CustomerSelectionController& customer = *c.customerSelectionController;
    CustomerListData owner;
    owner.id = vehicle.userId;
    owner.username = trimmed(vehicle.username);
    owner.phoneno = trimmed(vehicle.phoneno);
    owner.email = trimmed(vehicle.email);
    owner.countryCode = trimmed(vehicle.countryCode);
    owner.address = trimmed(vehicle.address);
    owner.location = trimmed(vehicle.location);
    owner.city = trimmed(vehicle.city);
    owner.state = trimmed(vehicle.state);
    owner.country = trimmed(vehicle.country);
    owner.gstNumber = trimmed(vehicle.gstNumber);
    // The job sheet controller and the customer card each keep a selected customer; both get the
    // same record so that they agree.
    c.selectedCustomer.set(owner);
    customer.selectedCustomer.set(owner);

    const auto fill = [](const std::optional<QString>& value, TextEditingController& field,
                         platform::state::Rx<bool>& valid, platform::state::Rx<bool>& error) {
        // An empty value leaves the field and its flags alone: a vehicle without an email keeps
        // whatever email was typed.
        const QString text = value.value_or(QString());
        if (text.isEmpty())
            return;
        field.setText(text);
        // The flags are set by hand because nothing here runs the field's validation; a red mark
        // left from earlier typing would otherwise stay beside the new value.
        valid.set(true);
        error.set(false);
    };
    fill(owner.username, customer.ownerName, customer.ownerNameSuccess, customer.ownerNameError);
    fill(owner.phoneno, customer.mobile, customer.mobileSuccess, customer.mobileError);
    fill(owner.email, customer.email, customer.emailSuccess, customer.emailError);
}

void JobSheetVehiclePickers::applyOwnerPlaceAndDates(const GarageVehicleListData& vehicle) {
    CustomerSelectionController& customer = *c().customerSelectionController;
    // Blank location and address are skipped, keeping what is in the fields. These are handled
    // apart from applyOwner because a pick in the customer's list needs them too.
    if (const QString location = textOf(vehicle.location); !location.isEmpty()) {
        customer.locationController.setText(location);
        customer.locationSuccess.set(true);
        customer.locationError.set(false);
    }
    if (const QString address = textOf(vehicle.address); !address.isEmpty()) {
        customer.addressController.setText(address);
        customer.addressSuccess.set(true);
        customer.addressError.set(false);
    }
    // Unlike the address, a value that is present but blank is written: "" clears the city, while
    // missing or null keeps it.
    if (present(vehicle.city))
        customer.city.set(textOf(vehicle.city));
    if (present(vehicle.state))
        customer.state.set(textOf(vehicle.state));
    if (present(vehicle.country))
        customer.country.set(textOf(vehicle.country));
    // A missing or unreadable date leaves the earlier date and its mark in place.
    if (const auto birthday = dateOf(vehicle.birthdayDate)) {
        customer.birthDate.set(birthday);
        customer.birthDateSuccess.set(true);
    }
    if (const auto anniversary = dateOf(vehicle.anniversaryDate)) {
        customer.anniversaryDate.set(anniversary);
        customer.anniversaryDateSuccess.set(true);
    }
}

// Nothing is awaited and QCoro tasks start at once, so the job card is already filled when the
// caller receives the task.
QCoro::Task<> JobSheetVehiclePickers::onSearchCardVehicleSelected(GarageVehicleListData vehicle) {
    applyVehicle(vehicle);
    // Without a userId there is no customer to select, so name, phone and email stay as typed;
    // place and dates are still taken over.
    if (vehicle.userId)
        applyOwner(vehicle);
    applyOwnerPlaceAndDates(vehicle);
    c().jobListDetail.clear();
    co_return;
}

void JobSheetVehiclePickers::onListVehicleSelected(const GarageVehicleListData& vehicle) {
    // The reference may point into the list or a selection that applyVehicle sets changes off in;
    // the copy keeps the data valid for the second step.
    const GarageVehicleListData chosen = vehicle;
    applyVehicle(chosen);
    // applyOwner is left out: this list belongs to a customer already chosen, so the selected
    // customer, name, phone and email are not rewritten.
    applyOwnerPlaceAndDates(chosen);
}

// --- Adding a vehicle ----------------------------------------------------------------------------

std::optional<QString> JobSheetVehiclePickers::countryCode() const {
    // None until a country has been chosen, so the form then opens without a pre-filled code.
    const auto& country = c().mobileCountry.get();
    if (!country)
        return std::nullopt;
    return country->callingCode;
}

QCoro::Task<> JobSheetVehiclePickers::onSearchCardAddNewVehicle(std::optional<QString> number) {
    GenericJobsheetController& c = this->c();
    AddVehicleFormArgs args;
    args.preFilledVehicleNumber = std::move(number);
    args.preFilledCustomerPhone = nonEmpty(c.mobile().text().trimmed());
    args.preFilledCustomerName = nonEmpty(c.ownerName().text().trimmed());
    args.preFilledCustomerEmail = nonEmpty(c.email().text().trimmed());
    args.preFilledCountryCode = countryCode();
    // The job card stays as it is while the form is open: closed without a save, the user is
    // back on the card as they left it; after a save the new vehicle is picked into it.
    auto opening = _openAddVehicleForm(std::move(args));
    co_await std::move(opening);
}

void JobSheetVehiclePickers::_handleAddVehicleShortcut() {
    GenericJobsheetController& c = this->c();
    std::optional<GarageVehicleListData> first;
    // The first listed vehicle supplies the customer even when another one is picked; the picked
    // vehicle is consulted if the list is empty.
    if (!c.vehicleList.isEmpty())
        first = c.vehicleList.get().constFirst();
    else if (screen_)
        first = screen_->pickedVehicle.get();
    const QString mobile = c.mobile().text().trimmed();
    const QString name = c.ownerName().text().trimmed();
    const QString email = c.email().text().trimmed();
    const std::optional<QString> code = countryCode();
    const QString number = c.vehicleNumberController.text().trimmed();

    AddVehicleFormArgs args;
    // The number comes from the search field and not from the vehicle found above, because the
    // form is for a new vehicle and borrows just the customer.
    args.preFilledVehicleNumber = nonEmpty(number);
    args.preFilledCustomerPhone = firstOf(first ? first->phoneno : std::nullopt, mobile);
    args.preFilledCustomerName = firstOf(first ? first->username : std::nullopt, name);
    args.preFilledCustomerEmail = firstOf(first ? first->email : std::nullopt, email);
    // Same precedence as firstOf, written out because the fallback is already an optional: a blank
    // code on the vehicle gives way to the chosen country.
    const QString firstCode = first ? first->countryCode.value_or(QString()).trimmed() : QString();
    args.preFilledCountryCode = firstCode.isEmpty() ? code : std::optional<QString>(firstCode);
    // Not awaited: the action returns while the form is still open.
    fireAndForget(_openAddVehicleForm(std::move(args)), this);
}

namespace {

// A vehicle number as the business compares it: without spaces, in capitals.
QString comparableNumber(const QString& number) {
    // "ab 12 c" becomes "AB12C". Plain spaces are the one thing removed, so "AB-12" and "AB12"
    // stay different.
    QString out = number.toUpper();
    out.remove(QLatin1Char(' '));
    return out;
}

} // namespace

QCoro::Task<> JobSheetVehiclePickers::_openAddVehicleForm(AddVehicleFormArgs args) {
    // Taken before the first wait: the shared pointers keep both controllers alive while the form
    // is open, and self tells afterwards whether the pickers still exist.
    const QPointer<JobSheetVehiclePickers> self(this);
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    const std::shared_ptr<GenericVehicleController> vehicles = vehicleController();
    // Has to come before the page is built: the controller is shared, and entries from an earlier
    // form would otherwise appear in this one.
    vehicles->resetForm();
    // A phone or a name counts as a known customer; an email alone does not, so the owner block is
    // still shown then.
    const bool customerPreFilled = !args.preFilledCustomerPhone.value_or(QString()).isEmpty() ||
                                   !args.preFilledCustomerName.value_or(QString()).isEmpty();

    AddVehicleFormRequest request;
    request.showOwner = !customerPreFilled;
    // Copied rather than moved, because the number in args is read again after the form has
    // closed.
    request.options.preFilledVehicleNumber = args.preFilledVehicleNumber;
    request.options.preFilledCustomerPhone = args.preFilledCustomerPhone;
    request.options.preFilledCustomerName = args.preFilledCustomerName;
    request.options.preFilledCustomerEmail = args.preFilledCustomerEmail;
    request.options.preFilledCountryCode = args.preFilledCountryCode;
    request.options.hideScaffold = false;
    // The vehicle controller's save closes the form with true itself once the vehicle is
    // saved, and leaves it open after a refused save; closing it here as well would take the
    // job card page off the navigator.
    request.options.onSubmit = [vehicles](std::optional<QString> vehicleId,
                                          std::optional<QString> customerId) -> QCoro::Task<> {
        if (!vehicles)
            return []() -> QCoro::Task<> { co_return; }();
        // Mind the argument order: editing takes the vehicle id first, registering takes the
        // customer id first. Missing ids are passed as empty strings.
        if (vehicles->isEditMode.get())
            return vehicles->editVehicleRegistration(vehicleId.value_or(QString()),
                                                     customerId.value_or(QString()));
        return vehicles->vehicleRegistration(customerId.value_or(QString()),
                                             vehicleId.value_or(QString()));
    };

    // Called through a local copy, since the member could be destroyed with the pickers while the
    // page is open. An empty opener ends the action here.
    const FormOpener open = openForm;
    if (!open)
        co_return;
    auto opening = open(std::move(request));
    const bool saved = co_await std::move(opening);
    // Both are tested after the wait: a form closed without a save changes nothing on the job
    // card, and with the pickers gone there is no card to fill.
    if (!saved || !self)
        co_return;
    // The saved vehicle comes back picked: searched once by its number (silently), then picked
    // from the list as a pick in the search card would, which fills its owner.
    const auto& written = vehicles->lastSavedVehicle();
    // The number as saved wins over the pre-filled one, since the user may have changed it in the
    // form: opened with "AB12" and saved as "AB13", the search is for "AB13".
    const QString number = written && !written->vehicleNumber.isEmpty()
                               ? written->vehicleNumber
                               : args.preFilledVehicleNumber.value_or(QString()).trimmed();
    const std::optional<qint64> id = written ? written->id : std::nullopt;
    // Without a number there is nothing to search by, so the job card is left without a new pick.
    if (number.isEmpty())
        co_return;
    // The search puts its results into the controller's vehicleList, which the loop below reads,
    // so it has to finish first.
    auto searching = controller->searchVehicleByNumber(number, true);
    co_await std::move(searching);
    if (!self)
        co_return;
    std::optional<GarageVehicleListData> found;
    for (const GarageVehicleListData& vehicle : controller->vehicleList.get()) {
        // A known id decides alone: with id 7 saved, a listed vehicle with id 5 and the same
        // number is passed over. Numbers are compared when the save gave no id, and the first
        // match is taken.
        const bool sameId = id && vehicle.id == id;
        const bool sameNumber =
            !id &&
            comparableNumber(vehicle.vehicleNumber.value_or(QString())) == comparableNumber(number);
        if (sameId || sameNumber) {
            found = vehicle;
            break;
        }
    }
    if (!found)
        co_return;
    // Reusing the search card's handler fills vehicle, owner, place and dates in the same order as
    // a manual pick.
    auto picking = onSearchCardVehicleSelected(*found);
    co_await std::move(picking);
}

} // namespace corvane
