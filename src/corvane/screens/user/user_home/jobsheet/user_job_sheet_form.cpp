/*
 * Wires the customer's job card screen to its booking controller, with the generic job sheet form
 * doing the drawing. The constructor fills the form's options and builds the header and, in draft
 * mode, the vehicle blocks. Everything that depends on values the caller sets after construction
 * waits for runInit, one frame later. A chosen vehicle is kept both in this widget
 * (preSelectedVehicle) and in the controller (selectedVehicle), so the methods that choose or drop
 * one write both. Pages opened from here are awaited through openPage, and code that resumes after
 * such a wait must not count on this widget still existing.
 */
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"

#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/screen/garage_shop_detail/garage_shop_profile_page.h"
#include "corvane/widget/screen/jobsheet/draft_jobsheet_selection_widget.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage_selection_widget.h"
#include "corvane/widget/screen/jobsheet/jobsheet_vehicle_list_widget.h"
#include "corvane/widget/screen/jobsheet/vehicle_selection_card.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/ui/rx_rebuilder.h"

#include <QLabel>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

using platform::async::afterNextFrame;
using platform::async::fireAndForget;
using platform::state::Registry;

// A task that is already finished, for callbacks that must return a task but have nothing to do,
// such as a submit arriving after the form is gone.
QCoro::Task<> nothing() {
    co_return;
}

// The default opener: the page pushed on the current navigator, also over a page of the same
// name (a second booking form over the first).
QCoro::Task<QVariant> openOnNavigator(QWidget* page, QString name) {
    // The page has no parent yet, so this function must delete it on each path where the navigator
    // does not take it. The caller then gets an invalid QVariant, as if the page had closed
    // without a result.
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (!navigator) {
        delete page;
        co_return QVariant();
    }
    // The guarded pointer matters after a refused push: if the page was already destroyed on the
    // way, made is null and deleting null does nothing, where a raw pointer would be deleted
    // twice.
    const QPointer<QWidget> made(page);
    auto pending =
        navigator->push([made](const platform::nav::RouteSettings&) { return made.data(); }, name);
    if (!pending) {
        delete made.data();
        co_return QVariant();
    }
    // Suspends until the page's route completes, so whoever awaits openPage continues only after
    // the page has closed.
    co_return co_await platform::async::PendingResult::wait(std::move(pending));
}

// Holds the one replaceable opener for the whole process. A function-local static is created at
// first use, so setPageOpener works even when called during static initialisation elsewhere.
UserJobSheetForm::PageOpener& pageOpener() {
    static UserJobSheetForm::PageOpener opener;
    return opener;
}

// Opens a page through the replaced opener if there is one, else through the navigator. The opener
// is copied first: if it is a coroutine lambda, its captures live in the function object, and the
// copy in this frame keeps them valid until the page closes, even if setPageOpener is called
// meanwhile.
QCoro::Task<QVariant> openPage(QWidget* page, QString name) {
    const UserJobSheetForm::PageOpener open = pageOpener();
    if (open) {
        auto opening = open(page, std::move(name));
        co_return co_await std::move(opening);
    }
    auto opening = openOnNavigator(page, std::move(name));
    co_return co_await std::move(opening);
}

// Turns an empty string into no value, so that the vehicle form's pre-fill options tell "unknown"
// from a text to show: "" gives nullopt, "Ann" stays "Ann".
std::optional<QString> nonEmpty(const std::optional<QString>& text) {
    if (!text || text->isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

// An empty function brings back the navigator, because openPage tests the stored opener before
// using it.
void UserJobSheetForm::setPageOpener(PageOpener opener) {
    pageOpener() = std::move(opener);
}

void UserJobSheetForm::installBookAppointment() {
    GarageShopProfilePage::bindBookAppointment(
        [](QWidget*, const SalesGarageAddListGarage& business) {
            auto& registry = Registry::instance();
            const auto booking = registry.put<UserJobSheetController>(
                [] { return std::make_shared<UserJobSheetController>(); });
            const auto vehicles = registry.put<GenericVehicleController>(
                [] { return std::make_shared<GenericVehicleController>(); });
            // The order counts: the business is chosen after the reset so that the reset cannot
            // undo it. The chosen business also makes _resetFormOnInit leave the controller alone
            // once the page has opened.
            booking->resetForm();
            booking->selectGarage(business);
            // The form key is left empty here, so the submit skips that check and relies on the
            // controller's validateFields.
            auto* page = new UserJobSheetForm(booking, {}, vehicles, true);
            fireAndForget(openPage(page, QStringLiteral("UserJobSheetForm")), booking.get());
        });
}

// Builds the whole widget tree at once but starts no loading. The controller must not be null,
// since its fields are handed on by address; vehicleController may be null, in which case
// openVehicleForm gets one from the registry.
UserJobSheetForm::UserJobSheetForm(std::shared_ptr<UserJobSheetController> controller,
                                   std::function<bool()> formKey,
                                   std::shared_ptr<GenericVehicleController> vehicleController,
                                   bool isAppointment, bool isNestedInTabBar,
                                   std::optional<QString> vehicleId, QWidget* parent)
    : QWidget(parent)
    , controller_(std::move(controller))
    , formKey_(std::move(formKey))
    , vehicleController_(std::move(vehicleController))
    , isAppointment_(isAppointment)
    , isNestedInTabBar_(isNestedInTabBar)
    , vehicleId_(std::move(vehicleId))
    , imageSectionKey_(std::make_shared<QPointer<GenericBusinessImageSection>>()) {
    Q_ASSERT(controller_);
    setObjectName(QStringLiteral("UserJobSheetForm"));
    UserJobSheetController& c = this->c();

    GenericJobsheetFormOptions o;
    o.title = modeText(isAppointment_);
    o.submitButtonText = modeText(isAppointment_);
    o.formKey = formKey_;
    o.controller = controller_;
    o.showVehicleSection = !isAppointment_;
    // The form gets the address of the controller's draft id to follow as well as its value at
    // this moment. An id the caller sets on draftJobId after construction reaches the form later,
    // through runInit.
    o.currentJobSheetId = &c.selectedDraftJobId;
    o.jobSheetId = c.selectedDraftJobId.get();
    // The draft is already in the controller: with an id the form goes straight to its photos.
    o.onFetchJobSheetDetail = [](QString) { return nothing(); };
    o.employeeList = &noEmployees_;
    const QPointer<UserJobSheetForm> self(this);
    // This lambda is no coroutine itself: it only returns a task made elsewhere. That lets it test
    // the guarded pointer before any member is touched.
    o.onSubmit = [self]() -> QCoro::Task<> {
        if (!self)
            return nothing();
        return self->_handleJobCardSubmit();
    };
    o.headerView = buildHeader();
    // The vehicle blocks are made only in draft mode. An appointment leaves both views unset, and
    // the matching section is switched off by showVehicleSection above.
    if (!isAppointment_) {
        o.vehicleSelectionView = _buildVehicleSelectionWidget();
        o.vehicleListView = _buildVehicleListWidget();
    }
    o.isCustomerView = true;
    o.hidePaymentSection = true;
    o.complaintsOnly = true;
    o.imageSectionKey = imageSectionKey_;
    if (isAppointment_) {
        o.hideConditionSection = true;
        o.hideServicesAndBill = true;
        o.hideImageSection = true;
        o.hideReminderSection = true;
    }
    o.isNestedInTabBar = isNestedInTabBar_;
    // Only the shell's "Job Card" tab is no page of its own.
    o.isPushedPage = !isNestedInTabBar_;
    form_ = new GenericJobsheetForm(std::move(o));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(form_);

    // Waits a frame because callers set preSelectedVehicle and draftJobId on the finished object.
    // Running the steps here directly would find both empty and take the reset path for an opened
    // draft.
    afterNextFrame(this, [self] {
        if (self)
            self->runInit();
    });
}

// Drops the listeners before any member is destroyed, so a late change of a controller value
// cannot call into a half-destroyed form. The controller may well outlive this widget, as others
// can share it.
UserJobSheetForm::~UserJobSheetForm() {
    subscriptions_.clear();
}

QString UserJobSheetForm::modeText(bool isAppointment) {
    return isAppointment ? kAppointmentText : kDraftText;
}

// Reads the guarded pointer shared with the generic form through its options. It starts out null
// and turns null again when the section is destroyed; uploadsOf takes null as "no photos".
GenericBusinessImageSection* UserJobSheetForm::imageSection() const {
    return imageSectionKey_ ? imageSectionKey_->data() : nullptr;
}

// --- Header --------------------------------------------------------------------------------------

QWidget* UserJobSheetForm::buildHeader() {
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("bookingHeader"));
    auto* column = new QVBoxLayout(header);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Both modes start with the business: a booking is made with it, and a draft is written
    // for it (its category decides the draft's flow and where the draft goes).
    {
        UserJobSheetController& c = this->c();
        const std::shared_ptr<UserJobSheetController> controller = controller_;
        // The picker works directly on the controller's fields, given by address, so it holds no
        // copy that could drift apart from what is submitted. The controller therefore has to live
        // as long as the picker does.
        GarageSelectionWidget::Source garages;
        garages.selectedGarage = &c.selectedGarage;
        garages.garageSearchText = &c.garageSearchQuery;
        garages.garageSearchController = &c.garageSearchController;
        garages.garageNameController = &c.garageNameController;
        garages.isGarageSelected = &c.garageSuccess;
        garages.isLoadingGarages = &c.isLoadingGarages;
        garages.garagePageIndex = &c.garagePage;
        // The callbacks hold the controller weakly, so the picker does not keep it alive, and a
        // search or choice that arrives after it has gone is dropped.
        const std::weak_ptr<UserJobSheetController> weak = controller;
        garages.fetchGarages = [weak](std::optional<QString> query) {
            if (const auto live = weak.lock())
                fireAndForget(live->fetchGarages(std::move(query)), live.get());
        };
        garages.selectGarage = [weak](const SalesGarageAddListGarage& garage) {
            if (const auto live = weak.lock())
                live->selectGarage(garage);
        };
        garages.home = c.userHomeController;
        auto* garagePicker = new GarageSelectionWidget(std::move(garages));
        garagePicker->setObjectName(QStringLiteral("bookingGaragePicker"));
        column->addWidget(garagePicker);
    }
    if (isAppointment_) {
        UserJobSheetController& c = this->c();
        const std::weak_ptr<UserJobSheetController> weak = controller_;
        DraftJobsheetSelectionWidget::Source drafts;
        drafts.draftJobList = &c.draftJobList;
        drafts.selectedDraftId = &c.selectedDraftJobId;
        drafts.selectDraftJobLocally = [weak](const CustomerDraftJobCardListJobsheetList& draft) {
            if (const auto live = weak.lock())
                live->selectDraftJobLocally(draft);
        };
        const QPointer<UserJobSheetForm> self(this);
        // The second argument is the picker's action for a new draft. It is guarded by self
        // because openNewDraft is a member of this form and runs detached from the picker.
        auto* draftPicker = new DraftJobsheetSelectionWidget(std::move(drafts), [self] {
            if (self)
                fireAndForget(self->openNewDraft(), self.data());
        });
        draftPicker->setObjectName(QStringLiteral("bookingDraftPicker"));
        column->addWidget(draftPicker);
        // A booking asks for no date or time: the business sets them when it accepts.
        auto* note = new QLabel(QStringLiteral("The business will confirm the date and time"));
        note->setObjectName(QStringLiteral("bookingDateNote"));
        note->setWordWrap(true);
        note->setStyleSheet(
            themed(QStringLiteral("QLabel { color: @secondaryText; font-size: 12px; }")));
        column->addSpacing(8);
        column->addWidget(note);
    }
    column->addSpacing(kHeaderGap);
    return header;
}

// --- Vehicle search card and vehicle list
// ----------------------------------------------------------

QWidget* UserJobSheetForm::_buildVehicleSelectionWidget() {
    // Builds the search card only in the garage flow and returns null otherwise, which leaves the
    // block in place but without content. The block itself stays, so the card can come back when
    // another business is chosen.
    const QPointer<UserJobSheetForm> self(this);
    auto* block = new platform::ui::RxRebuilder([self]() -> QWidget* {
        if (!self || !self->c().isCoreBusinessGarageFlow())
            return nullptr;
        UserJobSheetController& c = self->c();
        // The search callbacks own the controller, unlike those of the header, so a search started
        // from the card can still reach it after this form has let go of its own reference.
        const std::shared_ptr<UserJobSheetController> controller = self->controller_;
        VehicleSelectionCardParams p;
        p.vehicleNumberController = &c.vehicleNumberController;
        p.vehicleNumberError = &c.vehicleError;
        p.vehicleNumberSuccess = &c.vehicleSuccess;
        p.vehicleNumberTouched = &c.vehicleNumberTyping;
        p.showValidationErrors = &c.isValidationTriggered;
        p.selectedVehicle = &self->preSelectedVehicle;
        p.vehicleSearchList = &c.vehicleList;
        p.vehicleSearchStatus = &c.vehicleSearchStatus();
        p.onSearch = [controller](QString text) {
            return controller->searchVehicleByNumber(std::move(text));
        };
        p.onFetchOwnerVehicles = [controller](QString phone) {
            return controller->searchVehicleList(std::move(phone));
        };
        p.onClear = [controller] {
            controller->vehicleList.clear();
            controller->selectedVehicle().set(std::nullopt);
            controller->jobListDetail.clear();
        };
        // Writes the choice to both holders: createVehicleId reads preSelectedVehicle, while the
        // list in edit mode shows the controller's selectedVehicle. The job list detail is emptied
        // because it belonged to the earlier choice.
        p.onVehicleSelected = [self](GarageVehicleListData vehicle) -> QCoro::Task<> {
            if (self) {
                self->preSelectedVehicle.set(vehicle);
                self->isVehicleSelected.set(true);
                self->c().selectedVehicle().set(vehicle);
                self->c().jobListDetail.clear();
            }
            return nothing();
        };
        p.onAddNewVehicle = [self](std::optional<QString> number) -> QCoro::Task<> {
            if (!self)
                return nothing();
            return self->addVehicleFromSearch(std::move(number));
        };
        p.isEditMode = c.isEditMode.get();
        return new VehicleSelectionCard(std::move(p));
    });
    block->setObjectName(QStringLiteral("vehicleSelectionView"));
    // Built again only when the card's presence or the edit mode changes: a new card starts
    // from a clean search.
    auto key = std::make_shared<std::pair<bool, bool>>(c().isCoreBusinessGarageFlow(),
                                                       c().isEditMode.get());
    const QPointer<platform::ui::RxRebuilder> view(block);
    // Compares the pair (garage flow, edit mode) with the one last built. Going from one
    // garage-type business to another keeps (true, false), so nothing is rebuilt and a typed
    // number stays; a business outside the flow gives (false, false) and the card goes.
    const auto follow = [self, view, key] {
        if (!self || !view)
            return;
        const std::pair<bool, bool> now{self->c().isCoreBusinessGarageFlow(),
                                        self->c().isEditMode.get()};
        if (now == *key)
            return;
        *key = now;
        view->rebuild();
    };
    subscriptions_.push_back(c().isEditMode.listen([follow](const bool&) { follow(); }));
    subscriptions_.push_back(c().coreBusiness.listen([follow](const QString&) { follow(); }));
    return block;
}

// Outside edit mode only the handed-in vehicle counts: with three vehicles found but none handed
// in, the list stays hidden. In edit mode those three alone are enough to show it.
bool UserJobSheetForm::showsVehicleList() const {
    const UserJobSheetController& c = this->c();
    if (!c.isCoreBusinessGarageFlow())
        return false;
    if (c.isEditMode.get())
        return controller_->selectedVehicle().get().has_value() || !c.vehicleList.isEmpty();
    const auto& handed = preSelectedVehicle.get();
    return handed && handed->id;
}

QWidget* UserJobSheetForm::_buildVehicleListWidget() {
    const QPointer<UserJobSheetForm> self(this);
    auto* block = new platform::ui::RxRebuilder([self]() -> QWidget* {
        if (!self || !self->showsVehicleList())
            return nullptr;
        UserJobSheetController& c = self->c();
        const bool edit = c.isEditMode.get();
        JobsheetVehicleListParams p;
        p.vehicles = &c.vehicleList;
        // The two modes mark the chosen vehicle from different holders, so a change of mode needs
        // a new widget and not just new contents.
        p.selectedVehicle = edit ? &c.selectedVehicle() : &self->preSelectedVehicle;
        p.isEditMode = edit;
        p.onVehicleSelected = [self](const GarageVehicleListData& vehicle) {
            if (self)
                self->chooseVehicle(vehicle);
        };
        p.onAddNewVehicle = [self] {
            if (self)
                fireAndForget(self->addVehicleFromList(), self.data());
        };
        return new JobsheetVehicleListWidget(std::move(p));
    });
    block->setObjectName(QStringLiteral("vehicleListView"));
    // These five values are what showsVehicleList and the builder depend on. A new condition there
    // needs its value watched here too, or the list keeps showing its old state.
    block->watch(preSelectedVehicle);
    block->watch(c().selectedVehicle());
    block->watch(c().vehicleList);
    block->watch(c().isEditMode);
    block->watch(c().coreBusiness);
    return block;
}

// Makes a listed vehicle the current one in both holders and puts its number in the search field,
// empty when it has none. The copy comes first because setting preSelectedVehicle rebuilds the
// watched list, which could destroy the object that the reference points to.
void UserJobSheetForm::chooseVehicle(const GarageVehicleListData& vehicle) {
    const GarageVehicleListData chosen = vehicle;
    preSelectedVehicle.set(chosen);
    isVehicleSelected.set(true);
    c().selectedVehicle().set(chosen);
    c().vehicleNumberController.setText(chosen.vehicleNumber.value_or(QString()));
}

// --- Adding a vehicle
// ------------------------------------------------------------------------------

VehicleFormOptions
UserJobSheetForm::listOwnerOptions(const QList<GarageVehicleListData>& vehicles,
                                   const std::optional<GarageVehicleListData>& preSelected) {
    // All four fields come from one owner and are never mixed. If the first listed vehicle has a
    // name but no phone, the phone stays unfilled even when the handed-in vehicle has one.
    std::optional<GarageVehicleListData> owner;
    if (!vehicles.isEmpty())
        owner = vehicles.constFirst();
    else
        owner = preSelected;
    VehicleFormOptions options;
    if (!owner)
        return options;
    options.preFilledCustomerPhone = nonEmpty(owner->phoneno);
    options.preFilledCustomerName = nonEmpty(owner->username);
    options.preFilledCustomerEmail = nonEmpty(owner->email);
    options.preFilledCountryCode = nonEmpty(owner->countryCode);
    return options;
}

// The owner has to be read before the lines below clear the chosen vehicle and reset the form, as
// these are the sources it is taken from.
QCoro::Task<> UserJobSheetForm::addVehicleFromList() {
    VehicleFormOptions options = listOwnerOptions(c().vehicleList.get(), preSelectedVehicle.get());
    preSelectedVehicle.set(std::nullopt);
    isVehicleSelected.set(false);
    c().selectedVehicle().set(std::nullopt);
    c().resetForm();
    auto opening = openVehicleForm(std::move(options));
    co_await std::move(opening);
}

// Carries over only the typed number, with no owner details. Edit mode is switched off, so a later
// submit takes the create path and not the update path.
QCoro::Task<> UserJobSheetForm::addVehicleFromSearch(std::optional<QString> number) {
    c().resetForm();
    c().isEditMode.set(false);
    VehicleFormOptions options;
    options.preFilledVehicleNumber = std::move(number);
    auto opening = openVehicleForm(std::move(options));
    co_await std::move(opening);
}

// Opens the vehicle form and completes when it closes. The local shared pointer keeps the vehicle
// controller alive for the whole wait, whether it came from the caller or the registry.
QCoro::Task<> UserJobSheetForm::openVehicleForm(VehicleFormOptions options) {
    std::shared_ptr<GenericVehicleController> vehicles = vehicleController_;
    if (!vehicles)
        vehicles = Registry::instance().put<GenericVehicleController>(
            [] { return std::make_shared<GenericVehicleController>(); });
    // The owner section is on and the id empty: a new vehicle of the customer.
    auto* page = new VehicleForm(vehicles, countryInitializer_, true, QString(), options);
    auto opening = openPage(page, QStringLiteral("VehicleForm"));
    co_await std::move(opening);
}

// --- A new draft from the appointment form
// ---------------------------------------------------------

QCoro::Task<> UserJobSheetForm::openNewDraft() {
    // Writes the new draft over a separate, tagged controller, so its reset and its input leave
    // the half-filled booking underneath untouched. The booking's controller is copied to a local
    // because this form may be closed while the second page is open, and the reload at the end
    // still needs it.
    const QPointer<UserJobSheetForm> self(this);
    const std::shared_ptr<UserJobSheetController> controller = controller_;
    const std::shared_ptr<GenericVehicleController> vehicles = vehicleController_;
    auto draft = Registry::instance().put<UserJobSheetController>(
        [] { return std::make_shared<UserJobSheetController>(); }, kDraftCreateTag, true);
    // The tagged controller goes however the second form ends.
    struct RemoveTagged {
        ~RemoveTagged() {
            Registry::instance().remove<UserJobSheetController>(kDraftCreateTag, true);
        }
    } const removeTagged;
    draft->resetForm();
    draft->isAppointmentMode.set(false);
    auto* page = new UserJobSheetForm(draft, {}, vehicles, false, false, std::nullopt);
    // Gives up this coroutine's share of the draft controller, which would otherwise last until
    // the page closes and the reload is over. The page holds its own share.
    draft.reset();
    auto opening = openPage(page, QStringLiteral("UserJobSheetForm"));
    co_await std::move(opening);
    Registry::instance().remove<UserJobSheetController>(kDraftCreateTag, true);
    // Reloads after the page has closed, whatever its result, so a draft just saved can appear in
    // the picker. Only locals are used from here on.
    auto reloading = controller->fetchDraftJobList();
    co_await std::move(reloading);
}

// --- Opening -------------------------------------------------------------------------------------

void UserJobSheetForm::runInit() {
    // Order matters: the resets come first, so they cannot wipe the mode and draft id set after
    // them, and the listener is added only once the starting id has been passed on.
    UserJobSheetController& c = this->c();
    // 1-2
    _resetFormOnInit();
    _handlePreSelectedVehicle();
    // 3
    c.isAppointmentMode.set(isAppointment_);
    // 4: the controller follows the draft id from now on; the form shows its stored photos.
    c.selectedDraftJobId.set(draftJobId.get());
    if (form_ && draftJobId.get())
        form_->setJobSheetId(draftJobId.get());
    const std::weak_ptr<UserJobSheetController> weak = controller_;
    const QPointer<UserJobSheetForm> self(this);
    // Covers ids set after this point. Clearing the id clears it in the controller too, but the
    // form is told only of real ids, so it keeps the last one it was given.
    subscriptions_.push_back(draftJobId.listen([weak, self](const std::optional<QString>& id) {
        if (const auto live = weak.lock())
            live->selectedDraftJobId.set(id);
        if (self && self->form_ && id)
            self->form_->setJobSheetId(id);
    }));
    // 5
    if (isAppointment_)
        fireAndForget(controller_->fetchDraftJobList(), controller_.get());
    // 6
    platform::async::Clock::instance().callAfter(kValidationDelayMs, this, [self] {
        if (self)
            self->c().triggerInitialValidation();
    });
    // Marks the direct steps as done. The draft list, the vehicle hand-over and the first
    // validation may still be on their way.
    initialized_ = true;
}

// Clears the fields only for a fresh start. Edit mode, a handed-in draft id or an already chosen
// business each mean that the controller was prepared by the caller, and a reset would throw that
// away.
void UserJobSheetForm::_resetFormOnInit() {
    UserJobSheetController& c = this->c();
    if (c.isEditMode.get() || draftJobId.get().has_value() || c.selectedGarage.get().has_value())
        return;
    c.resetAllFormFields();
    draftJobId.set(std::nullopt);
    _clearImages();
}

// Brings the two holders of the chosen vehicle into line. A handed-in vehicle wins and is copied
// to the controller; else, in edit mode, the controller's vehicle is copied to this form; with
// neither, both are emptied.
void UserJobSheetForm::_handlePreSelectedVehicle() {
    const QPointer<UserJobSheetForm> self(this);
    if (preSelectedVehicle.get()) {
        isVehicleSelected.set(true);
        afterNextFrame(this, [self] {
            if (!self)
                return;
            // Read again rather than captured, so a vehicle changed or removed during the frame in
            // between is not written back from an old value.
            const auto vehicle = self->preSelectedVehicle.get();
            if (!vehicle)
                return;
            self->c().selectedVehicle().set(vehicle);
            self->c().vehicleNumberController.setText(vehicle->vehicleNumber.value_or(QString()));
        });
        return;
    }
    if (c().isEditMode.get()) {
        afterNextFrame(this, [self] {
            if (!self)
                return;
            if (const auto vehicle = self->c().selectedVehicle().get()) {
                self->preSelectedVehicle.set(vehicle);
                self->isVehicleSelected.set(true);
            }
        });
        return;
    }
    _resetFormState();
}

// This form's own values are emptied at once, the controller's a frame later, so runInit goes on
// before the views watching the controller's list are rebuilt.
void UserJobSheetForm::_resetFormState() {
    preSelectedVehicle.set(std::nullopt);
    isVehicleSelected.set(false);
    const QPointer<UserJobSheetForm> self(this);
    afterNextFrame(this, [self] {
        if (!self)
            return;
        self->c().vehicleList.clear();
        self->c().selectedVehicle().set(std::nullopt);
    });
}

void UserJobSheetForm::_clearImages() {
    if (form_)
        form_->clearImages();
}

// --- Submit --------------------------------------------------------------------------------------

UserJobSheetForm::Uploads UserJobSheetForm::uploadsOf(GenericBusinessImageSection* section) {
    Uploads uploads;
    if (!section)
        return uploads;
    // Adds a file and its label together or not at all, so both lists keep the same length and
    // order. Entries without a picked file, including null ones, are skipped.
    const auto add = [&uploads](const GenericBusinessImageSection::Entry& entry,
                                const QString& label, int number) {
        if (!entry || !entry->file || entry->file->isEmpty())
            return;
        uploads.files.append(*entry->file);
        uploads.labels.append(label.trimmed().isEmpty() ? QStringLiteral("Other %1").arg(number)
                                                        : label.trimmed());
    };
    const QList<GenericBusinessImageSection::Entry>& fixed = section->getFixedImagesList();
    // Numbers follow the slot and not the count of picked photos. With four fixed slots, a photo
    // in the third without a label becomes "Other 3" even if the first two are empty, and the
    // first further photo without a status becomes "Other 5".
    for (int i = 0; i < fixed.size(); ++i)
        add(fixed.at(i), section->getPhotoLabels().value(i), i + 1);
    const QList<GenericBusinessImageSection::Entry> others = section->getOtherImagesList().get();
    const int fixedCount = static_cast<int>(fixed.size());
    for (int i = 0; i < others.size(); ++i) {
        const auto& entry = others.at(i);
        // The null test is needed here although add has its own, because the label argument is
        // evaluated before add runs.
        add(entry, entry ? entry->status.value_or(QString()) : QString(), fixedCount + i + 1);
    }
    return uploads;
}

// With a handed-in vehicle of id 7 and a vehicleId_ of "3", the garage flow gives "7" and other
// flows give "3". A handed-in vehicle without an id falls back to "3" as well.
QString UserJobSheetForm::createVehicleId() const {
    if (c().isCoreBusinessGarageFlow()) {
        if (const auto& handed = preSelectedVehicle.get(); handed && handed->id)
            return QString::number(*handed->id);
    }
    return vehicleId_.value_or(QString());
}

// Collects, checks, then sends one request, and stops without sending when a check fails. The
// local shared pointer keeps the controller alive if the form closes while the request is running;
// nothing after the wait touches the form.
QCoro::Task<> UserJobSheetForm::_handleJobCardSubmit() {
    const std::shared_ptr<UserJobSheetController> controller = controller_;
    UserJobSheetController& c = *controller;
    // 1. Picked photos only, with their labels.
    const Uploads uploads = uploadsOf(imageSection());
    // 2. The form's fields, then the booking's own checks (each shows its messages).
    if (formKey_ && !formKey_())
        co_return;
    if (!c.validateFields())
        co_return;
    // Labels travel as one comma-separated text in the order of the files: two photos labelled
    // "Front" and "Other 5" give "Front,Other 5".
    const QString labels = uploads.labels.join(QLatin1Char(','));
    JobsheetSaveOptions options;
    options.context = this;
    // 3. An opened draft is updated.
    if (c.isEditMode.get()) {
        auto updating = c.editJobSheet(uploads.files, labels, draftJobId.get().value_or(QString()),
                                       vehicleId_.value_or(QString()), {}, options);
        co_await std::move(updating);
        co_return;
    }
    // 4. A new draft, or an appointment.
    options.isAppointment = isAppointment_;
    auto creating = c.addJobSheet(uploads.files, labels, createVehicleId(), {}, options);
    co_await std::move(creating);
}

} // namespace corvane
