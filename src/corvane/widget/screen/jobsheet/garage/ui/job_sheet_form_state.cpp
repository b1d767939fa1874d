/*
 * Drives the job card form: builds the laundry or the generic body, keeps screen and controller in
 * step, drafts the card when it is left, and gates and runs the submit. Construction builds the
 * body at once and leaves resetting, listeners and first validation to the next frame. When a
 * refresh started here moves the business between laundry and other work, the body is deleted and
 * rebuilt. The body's submit button comes back through callbacks into the permission gate and the
 * submit steps. The controller is shared and may outlive this widget, so coroutines hold their own
 * reference to it and watch the widget through a QPointer.
 */
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form_state.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/web/web_shortcut_helper.h"
#include "corvane/widget/bottomsheets/services/generic/widgets/amc_subscriptions_section.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/login_type_helper.h"
#include "corvane/widget/helper/core_business_refresh_mixin.h"
#include "corvane/widget/imagesection/generic_business_image_section.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/generic/generic_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/generic/laundry_jobsheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_card_payment_check.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_vehicle_pickers.h"
#include "corvane/widget/screen/jobsheet/garage/ui/product_and_service_selection_card.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

using platform::async::afterNextFrame;
using platform::async::fireAndForget;
using platform::state::Registry;

// Trims and ignores case, so " Garage_Employee " counts as an employee; a missing type becomes an
// empty string and does not.
bool isEmployeeLogin(const std::optional<QString>& type) {
    const QString lower = type.value_or(QString()).trimmed().toLower();
    return lower == QLatin1String("garage_employee") || lower == QLatin1String("shop_employee");
}

// A vehicle without an id gives nullopt, just like no vehicle, so the vehicle id lookups go on to
// their next candidate.
std::optional<QString> idText(const std::optional<GarageVehicleListData>& vehicle) {
    if (vehicle && vehicle->id)
        return QString::number(*vehicle->id);
    return std::nullopt;
}

} // namespace

// The order of steps matters: the profile exists before followProfile() connects to it, the
// pickers before buildBody() asks them for their views, and the employee flag is set before the
// permissions are fetched.
JobSheetFormState::JobSheetFormState(JobSheetForm* screen, QWidget* parent)
    : QWidget(parent)
    , screen_(screen)
    , controller_(screen->params().controller)
    , imageSectionKey_(std::make_shared<QPointer<GenericBusinessImageSection>>()) {
    setObjectName(QStringLiteral("JobSheetFormState"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    // Read from the stored login type now, so the gate never lets a press pass as an owner's.
    isEmployee_ = isEmployeeLogin(LoginTypeHelper::getLoginType());

    registerShortcuts();
    if (c().isShopUserSync() && c().customerSelectionController) {
        c().customerSelectionController->identityExpanded.set(false);
        c().customerSelectionController->gradeSectionExpanded.set(false);
    }
    profile_ = Registry::instance().put<ProfileDetailController>(
        [] { return std::make_shared<ProfileDetailController>(); });
    coreBusiness_ = new CoreBusinessRefreshMixin(this);
    coreBusiness_->initCoreBusinessHelper(profile_.get());
    followProfile();
    {
        // The body is looked up when the callback runs, not now. It does not exist yet at this
        // point, and a change of flow may later replace it or leave a laundry body without this
        // photo section.
        const QPointer<JobSheetFormState> self(this);
        pickers_ = new JobSheetVehiclePickers(
            screen, controller_,
            [self] {
                if (GenericJobsheetForm* form = self ? self->genericForm() : nullptr)
                    form->clearImages();
            },
            this);
    }
    if (screen->params().followsApplicationState) {
        // Takes the present state as the starting point, so the first signal is compared with what
        // the application was really in.
        appState_ = QGuiApplication::applicationState();
        connect(qApp, &QGuiApplication::applicationStateChanged, this,
                &JobSheetFormState::applicationStateChanged);
    }
    // For other logins permissions_ stays null and is not consulted. For an employee, null means
    // that submitting is refused.
    if (isEmployee_)
        permissions_ = EmployeePermissionController::put();

    buildBody();
    followNavigator();
    // Queued before the shop refresh further down, and run once construction is over, so the setup
    // works on a finished body.
    afterNextFrame(this, [this] { runFirstFrameSetup(); });

    // The dependency steps: the login type read again, and for shop users the core business
    // refreshed whenever this page becomes the current one again.
    startLoginRefresh();
    coreBusiness_->followRoute(
        this, [this] { return c().isEditMode.get(); },
        [this] {
            if (c().isShopUserSync())
                startRefreshCoreBusiness();
        });
    if (c().isShopUserSync() && c().coreBusiness.get().isEmpty() && !c().isEditMode.get()) {
        afterNextFrame(this, [this] { startRefreshCoreBusiness(); });
    }
}

// Subscriptions go first, so that a change in the controller or the screen no longer reaches
// listeners that use this object while it is being taken apart.
JobSheetFormState::~JobSheetFormState() {
    subscriptions_.clear();
    WebShortcutHelper::instance().unregister(this);
}

// Dereferences without a check: the screen's constructor asserts that a controller was handed in,
// and the shared pointer held here keeps it alive.
GenericJobsheetController& JobSheetFormState::c() const {
    return *controller_;
}

bool JobSheetFormState::isLaundryFlow() const {
    return c().isCoreBusinessLaundryFlow();
}

// --- Body --------------------------------------------------------------------------------------

void JobSheetFormState::buildBody() {
    // The old body goes before the new one is built, so the layout holds one body at a time.
    // Whatever is held by its widgets alone goes with it, which is why refreshBody() calls this on
    // a change of flow and not on every refresh.
    delete body_.data();
    // Records which kind of body was built. The flow in the controller can change afterwards, and
    // refreshBody() finds that out by comparing the two.
    laundryBody_ = isLaundryFlow();
    const JobSheetFormParams& params = screen_->params();
    if (laundryBody_) {
        LaundryJobsheetFormOptions o;
        o.title = kLaundryTitle;
        o.formKey = params.formKey;
        o.controller = controller_;
        // A pointer to the screen's own value, not a copy: the body and the submit see the same
        // id, and the id survives a rebuild of the body or of this state.
        o.currentJobsheetId = &screen_->currentJobsheetId;
        o.jobSheetId = params.jobSheetId;
        o.onFetchJobSheetDetail = params.onFetchJobSheetDetail;
        // Without a list controller the body gets the empty member list, so the pointer it
        // receives is never null.
        o.employeeList =
            c().customListController ? &c().customListController->employeeList : &noEmployees_;
        // The callbacks are stored inside the body, so they hold a guarded pointer and test it on
        // each call instead of relying on this object being there.
        QPointer<JobSheetFormState> self(this);
        // No onAddEmployee: the employee chip opens the installed add-employee form itself.
        o.onSubmit = [self]() -> QCoro::Task<> {
            // The caller awaits a task in any case, so a vanished state answers with one that
            // finishes at once. The inner lambda captures nothing, so its coroutine does not
            // depend on the temporary lambda object.
            if (!self)
                return []() -> QCoro::Task<> { co_return; }();
            return self->handleJobCardSubmit();
        };
        // Counts as blocked once the state is gone, since no one is left to run the submit.
        o.isSubmitBlocked = [self] { return !self || self->isSubmitBlocked(); };
        // An employee whose press is refused is told why.
        o.onSubmitBlocked = [self] {
            if (self)
                self->onSubmitBlocked();
        };
        o.isNestedInTabBar = params.isNestedInTabBar;
        body_ = new LaundryJobsheetForm(std::move(o));
        body_->setObjectName(QStringLiteral("laundryJobsheetBody"));
    } else {
        GenericJobsheetFormOptions o;
        o.title = kTitle;
        o.formKey = params.formKey;
        o.controller = controller_;
        o.showVehicleSection = params.showVehicleSection;
        o.currentJobSheetId = &screen_->currentJobsheetId;
        o.jobSheetId = params.jobSheetId;
        o.onFetchJobSheetDetail = params.onFetchJobSheetDetail;
        o.employeeList =
            c().customListController ? &c().customListController->employeeList : &noEmployees_;
        QPointer<JobSheetFormState> self(this);
        o.onSubmit = [self]() -> QCoro::Task<> {
            if (!self)
                return []() -> QCoro::Task<> { co_return; }();
            return self->handleJobCardSubmit();
        };
        o.isSubmitBlocked = [self] { return !self || self->isSubmitBlocked(); };
        o.onSubmitBlocked = [self] {
            if (self)
                self->onSubmitBlocked();
        };
        // The three views are requested anew on each build, because those given to an earlier body
        // went to a form that has since been deleted.
        o.vehicleSelectionView = pickers_->_buildVehicleSelectionWidget();
        o.vehicleListView = pickers_->_buildVehicleListWidget();
        o.customerSelectionView = pickers_->_buildCustomerSelectionWidget();
        o.productAndServiceSelectionCard = new ProductAndServiceSelectionCard(controller_);
        // The holder is shared with the form and stays the same across rebuilds; imageSection()
        // reads the photo section through it.
        o.imageSectionKey = imageSectionKey_;
        o.isNestedInTabBar = params.isNestedInTabBar;
        // Outside the shell's tab the form is a page pushed over another: its bar leads back
        // for a new job card too.
        o.isPushedPage = !params.isNestedInTabBar;
        auto* form = new GenericJobsheetForm(std::move(o));
        // The slot is optional: a form that offers none simply goes without the subscriptions
        // section.
        if (QWidget* amcSlot = form->sectionSlot(GenericJobsheetForm::Slot::ActiveAmcSubscriptions))
            amcSlot->layout()->addWidget(
                new AmcSubscriptionsSection(c().serviceSelectionController, amcSlot));
        body_ = form;
    }
    layout()->addWidget(body_);
}

void JobSheetFormState::refreshBody() {
    // With the flow unchanged the widgets stay as they are, so a login refresh on return to the
    // application does not replace a form that is being filled in.
    if (isLaundryFlow() != laundryBody_)
        buildBody();
}

// Names the body that is on screen, which can differ from the controller's current flow until
// refreshBody() has run.
QString JobSheetFormState::bodyTitle() const {
    return laundryBody_ ? kLaundryTitle : kTitle;
}

// Null for a laundry body and also once the body is destroyed. Callers must test it; the photo
// getters below turn null into empty results.
GenericJobsheetForm* JobSheetFormState::genericForm() const {
    return laundryBody_ ? nullptr : qobject_cast<GenericJobsheetForm*>(body_.data());
}

// Asks for a generic body first, so a laundry form yields no section whatever the shared holder
// contains.
GenericBusinessImageSection* JobSheetFormState::imageSection() const {
    return genericForm() ? imageSectionKey_->data() : nullptr;
}

QStringList JobSheetFormState::getImageFiles() const {
    const GenericJobsheetForm* form = genericForm();
    return form ? form->getImageFiles() : QStringList{};
}

QList<ApiFilePart> JobSheetFormState::getWebImageFiles() const {
    const GenericJobsheetForm* form = genericForm();
    return form ? form->getWebImageFiles() : QList<ApiFilePart>{};
}

QString JobSheetFormState::getImageStatuses() const {
    const GenericJobsheetForm* form = genericForm();
    return form ? form->getImageStatuses() : QString();
}

// --- Opening -----------------------------------------------------------------------------------

void JobSheetFormState::registerShortcuts() {
    // Starts from the active shortcuts, or the defaults, and overrides just these fields, so the
    // other shortcuts keep working. The entry is registered under this object, and the destructor
    // removes it by the same key.
    WebShortcutConfig::Changes changes;
    changes.isFormPage = true;
    const QPointer<JobSheetFormState> self(this);
    changes.onAdd = [self] {
        if (self && self->pickers_)
            self->pickers_->_handleAddVehicleShortcut();
    };
    WebShortcutHelper::instance().registerConfig(
        this, WebShortcutHelper::instance().activeOrDefault().copyWith(changes));
}

void JobSheetFormState::followProfile() {
    // The profile's core business changed: a shop follows it unless it already has that one
    // or the business's services are being loaded.
    connect(&profile_->coreBusinessController, &TextEditingController::textChanged, this,
            [this](const QString& text) {
                if (text.trimmed().isEmpty() || !c().isShopUserSync())
                    return;
                // Compares the sub-category id rather than the text, so a text change that leaves
                // the business the same does not start another load.
                if (profile_->businessSubCategoryId == c().coreServiceId.get())
                    return;
                if (c().customListController &&
                    c().customListController->isBusinessServiceLoading.get())
                    return;
                fireAndForget(c().refreshCoreBusinessFromProfile(), controller_.get());
            });
    // Covers a login type that arrives after the form was built. "Shop" and "shop_employee" pass,
    // "garage" does not. A business already filled in, or a refresh still under way, also stops
    // it, so repeated changes do not stack up loads.
    subscriptions_.push_back(c().loginType.listen([this](const QString& type) {
        const QString lower = type.toLower();
        if (lower != QLatin1String("shop") && lower != QLatin1String("shop_employee"))
            return;
        if (!c().coreBusiness.get().isEmpty() || isRefreshingCoreBusiness_)
            return;
        fireAndForget(refreshCoreBusinessAfterLogin(), this);
    }));
}

QCoro::Task<> JobSheetFormState::refreshCoreBusinessAfterLogin() {
    const QPointer<JobSheetFormState> self(this);
    // Set before the first suspension, so a login change that arrives during the wait meets the
    // flag in the listener above.
    isRefreshingCoreBusiness_ = true;
    // Cleared however the refresh ends, so a later login change may refresh again.
    struct Clear {
        QPointer<JobSheetFormState> state;
        ~Clear() {
            if (state)
                state->isRefreshingCoreBusiness_ = false;
        }
    } const clear{self};
    // A local reference keeps the controller alive through the wait even if this widget, and with
    // it controller_, is destroyed meanwhile.
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    auto refreshing = controller->refreshCoreBusinessFromProfile();
    co_await std::move(refreshing);
    // The loaded business may have switched the flow, so the body is checked again, provided the
    // widget is still there.
    if (self)
        self->refreshBody();
}

void JobSheetFormState::startRefreshCoreBusiness() {
    if (c().isShopUserSync())
        fireAndForget(c().refreshCoreBusinessFromProfile(), controller_.get());
}

void JobSheetFormState::startLoginRefresh() {
    fireAndForget(refreshLoginTypeAndBody(), this);
}

// The login type can decide which flow applies, so the body is compared with it after the answer
// and not before. As above, the controller is held by the coroutine and the widget is tested after
// the wait.
QCoro::Task<> JobSheetFormState::refreshLoginTypeAndBody() {
    const QPointer<JobSheetFormState> self(this);
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    auto refreshing = controller->refreshLoginType();
    co_await std::move(refreshing);
    if (self)
        self->refreshBody();
}

void JobSheetFormState::runFirstFrameSetup() {
    GenericJobsheetController& c = this->c();
    const bool shop = c.isShopUserSync();
    if (shop && c.coreBusiness.get().isEmpty())
        startRefreshCoreBusiness();
    c.loadFormData();
    // Comes before registerReactions(), so the clearing of the vehicle and its list does not set
    // off this state's own listeners.
    resetFormOnInit();
    // Relies on the reset before it: a new card has had its picked vehicle cleared by now, so
    // there is one to restore only when the reset was skipped.
    if (!shop)
        handlePreSelectedVehicle();
    ensureDefaultFollowUpNow();
    registerReactions();
    // Runs after the reset and the default follow-up time, so validation judges the values the
    // user will actually see.
    if (shop)
        c.triggerInitialValidationShop();
    else
        c.triggerInitialValidation();
    startLoginRefresh();
    setUp_ = true;
}

void JobSheetFormState::resetFormOnInit() {
    GenericJobsheetController& c = this->c();
    // A form opened for a stored job sheet is no new job card: its load (which may have failed
    // already, and then must keep the form from drafting) owns the fields.
    const bool forStoredCard = !screen_->params().jobSheetId.value_or(QString()).isEmpty();
    // The last test covers a rebuilt state: the id belongs to the screen, so a card that already
    // has one keeps its fields when a new state is made for it.
    if (c.isEditMode.get() || forStoredCard || screen_->currentJobsheetId.get().has_value())
        return;
    c.resetAllFormFields();
    screen_->currentJobsheetId.set(std::nullopt);
    if (GenericJobsheetForm* form = genericForm())
        form->clearImages();
    // Shops stop here, with a fresh load of their business; the vehicle clearing below is for the
    // other logins.
    if (c.isShopUserSync()) {
        startRefreshCoreBusiness();
        return;
    }
    screen_->pickedVehicle.set(std::nullopt);
    c.vehicleList.clear();
    c.selectedVehicle().set(std::nullopt);
    c.jobListDetail.clear();
}

void JobSheetFormState::handlePreSelectedVehicle() {
    const QPointer<JobSheetFormState> self(this);
    // A card in edit mode whose screen has no vehicle takes the controller's. It is read a frame
    // later, so a selection made in between is the one that is used.
    if (!screen_->pickedVehicle.get() && c().isEditMode.get()) {
        afterNextFrame(this, [self] {
            if (!self)
                return;
            if (const auto vehicle = self->c().selectedVehicle().get())
                self->screen_->pickedVehicle.set(vehicle);
        });
    } else if (screen_->pickedVehicle.get()) {
        // The screen outlived an earlier state: its vehicle goes back into the controller.
        afterNextFrame(this, [self] {
            if (!self)
                return;
            const auto vehicle = self->screen_->pickedVehicle.get();
            if (!vehicle)
                return;
            // By now the listener from registerReactions() is active and sees this change. It
            // finds the same id and number on the screen and writes nothing, so the two values do
            // not chase each other.
            self->c().selectedVehicle().set(vehicle);
            self->c().vehicleNumberController.setText(vehicle->vehicleNumber.value_or(QString()));
        });
    }
}

void JobSheetFormState::ensureDefaultFollowUpNow() {
    // Either half missing is enough: a time without its text is replaced by the present moment as
    // well. The time comes from the shared clock, converted to local time.
    if (!c().followUpDateTime.get() || c().followUpDateTimeText.get().isEmpty())
        c().setFollowUpDateTime(platform::async::Clock::instance().now().toLocalTime());
}

void JobSheetFormState::registerReactions() {
    GenericJobsheetController& c = this->c();
    JobSheetForm* screen = screen_;
    subscriptions_.push_back(
        c.selectedVehicle().listen([screen](const std::optional<GarageVehicleListData>& vehicle) {
            // An emptied selection is not passed on, so clearing the controller's vehicle leaves
            // the one picked on the screen in place.
            if (!vehicle)
                return;
            // The number is compared along with the id, so an edited plate gets through: id 7 with
            // "AB1" on screen and id 7 with "AB2" selected updates the screen, while an identical
            // pair does nothing.
            const auto& picked = screen->pickedVehicle.get();
            if (!picked || picked->id != vehicle->id ||
                picked->vehicleNumber != vehicle->vehicleNumber)
                screen->pickedVehicle.set(vehicle);
        }));
    subscriptions_.push_back(
        c.selectedJobsheetId.listen([screen](const std::optional<QString>& id) {
            // A cleared id is ignored too, so the screen keeps the last card id it was given.
            if (id && screen->currentJobsheetId.get() != id)
                screen->currentJobsheetId.set(id);
        }));
    const QPointer<JobSheetFormState> self(this);
    subscriptions_.push_back(c.vehicleList.listen([self, screen](const auto& list) {
        // A first filter: a list with entries, a screen without a vehicle and a card in edit mode
        // need no second look.
        if (!list.isEmpty() || !screen->pickedVehicle.get() || self->c().isEditMode.get())
            return;
        // Dropped only when the list is still empty a frame later and no job card is being
        // loaded, saved or opened for editing.
        afterNextFrame(self, [self] {
            if (!self || !self->screen_)
                return;
            // Everything is read again here because a frame has passed: a list that was emptied
            // just to be refilled no longer counts as empty, and the picked vehicle stays.
            GenericJobsheetController& c = self->c();
            if (c.vehicleList.isEmpty() && self->screen_->pickedVehicle.get() &&
                !c.isEditMode.get() && !c.isLoading.get() && !c.isPopulatingForm.get())
                self->screen_->pickedVehicle.set(std::nullopt);
        });
    }));
}

// --- Leaving -----------------------------------------------------------------------------------

void JobSheetFormState::followNavigator() {
    // Without a navigator there is no page to watch, so the forced draft of pageLeftNavigator() is
    // not triggered from here.
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (!navigator)
        return;
    connect(navigator, &platform::nav::Navigator::routeChanged, this, [this, navigator] {
        if (pagePopped_)
            return;
        // The first route changes serve to find the page that holds this form. Until it is known,
        // no change is taken as leaving.
        if (!pageOfScreen_) {
            QWidget* page = navigator->currentPage();
            if (page && (page == screen_ || page->isAncestorOf(this)))
                pageOfScreen_ = page;
            return;
        }
        // The navigator's host takes a page it removes out of its page layout before it says
        // so; a page only covered by another stays in it.
        const QWidget* host = pageOfScreen_->parentWidget();
        const QLayout* pages = host ? host->layout() : nullptr;
        // indexOf() gives -1 for a widget the layout does not hold. A page without a host or a
        // host without a layout proves nothing and is not treated as gone.
        if (pages && pages->indexOf(pageOfScreen_) < 0)
            pageLeftNavigator();
    });
    // The page may already be current with no further route change to announce it, so it is looked
    // up once more after a frame. The navigator is held weakly because it could be gone by then.
    afterNextFrame(this, [this, navigator = QPointer<platform::nav::Navigator>(navigator)] {
        if (!navigator || pageOfScreen_)
            return;
        QWidget* page = navigator->currentPage();
        if (page && (page == screen_ || page->isAncestorOf(this)))
            pageOfScreen_ = page;
    });
}

void JobSheetFormState::pageLeftNavigator() {
    // Route changes go on after the page has left; the flag makes sure they lead to one forced
    // draft and no more.
    if (pagePopped_)
        return;
    pagePopped_ = true;
    triggerSilentAutoSave(true);
}

void JobSheetFormState::applicationStateChanged(Qt::ApplicationState state) {
    // The new state is stored even when the change is then ignored, so the next change is compared
    // with the right one. While an image is being picked, nothing is saved or refreshed.
    const Qt::ApplicationState before = std::exchange(appState_, state);
    if (state == before || c().isPickingImage.get())
        return;
    if (state == Qt::ApplicationActive)
        startLoginRefresh();
    else if (before == Qt::ApplicationActive)
        triggerSilentAutoSave(false);
}

void JobSheetFormState::triggerSilentAutoSave(bool force) {
    GenericJobsheetController& c = this->c();
    if (!c.isGarageUserSync() && !c.isShopUserSync())
        return;
    // The photos live in the body's widgets, so they are collected now, before the save starts,
    // and moved into the call. A laundry body contributes none.
    JobsheetDraftPhotos photos;
    photos.imageFiles = getImageFiles();
    photos.imageStatuses = getImageStatuses();
    photos.webImageFiles = getWebImageFiles();
    fireAndForget(c.saveAsDraft(force, std::move(photos)), controller_.get());
}

// --- Permission gate ---------------------------------------------------------------------------

bool JobSheetFormState::isSubmitBlocked() const {
    // Owners pass. An employee is blocked while no permission controller is there, and otherwise
    // by the one permission that fits the mode: editing for a stored card, adding for a new one.
    if (!isEmployee_)
        return false;
    if (!permissions_)
        return true;
    return c().isEditMode.get() ? !permissions_->editJobCardPermission.get()
                                : !permissions_->addJobCardPermission.get();
}

void JobSheetFormState::onSubmitBlocked() {
    if (!isEmployee_)
        return;
    const bool edit = c().isEditMode.get();
    if (permissions_) {
        if (edit)
            permissions_->checkEditJobCardPermission(this);
        else
            permissions_->checkAddJobCardPermission(this);
        return;
    }
    // With no permission controller yet, the static check is called with no granted value and the
    // action that matches the mode, so the refusal still concerns the right permission.
    EmployeePermissionController::checkPermission(
        this, std::nullopt,
        EmployeePermissionController::entryOf(
            edit ? EmployeePermissionController::Permission::EditJobCard
                 : EmployeePermissionController::Permission::AddJobCard)
            .action);
}

// --- Submit ------------------------------------------------------------------------------------

JobSheetFormState::Uploads JobSheetFormState::uploadsForSubmit() const {
    // Files and names grow together, so the name at a position belongs to the file at the same
    // position. A laundry body has no section here and gives two empty lists.
    Uploads uploads;
    GenericBusinessImageSection* photos = imageSection();
    if (!photos)
        return uploads;
    const auto add = [&uploads](const GenericBusinessImageSection::Entry& entry,
                                const QString& label, int number) {
        // Empty slots and entries without file data are left out of both lists, which keeps them
        // aligned.
        if (!entry || !entry->file || entry->file->isEmpty())
            return;
        uploads.files.append(*entry->file);
        // A label " Front " is sent as "Front"; a blank one on the third entry becomes "Other 3".
        // The number is the place in its own list, counted with the skipped entries.
        uploads.names.append(label.trimmed().isEmpty() ? QStringLiteral("Other %1").arg(number)
                                                       : label.trimmed());
    };
    const QList<GenericBusinessImageSection::Entry>& fixed = photos->getFixedImagesList();
    // value(i) gives an empty string past the last label, so a list of labels shorter than the
    // list of photos is handled.
    for (int i = 0; i < fixed.size(); ++i)
        add(fixed.at(i), photos->getPhotoLabels().value(i), i + 1);
    const QList<GenericBusinessImageSection::Entry> others = photos->getOtherImagesList().get();
    for (int i = 0; i < others.size(); ++i) {
        const auto& entry = others.at(i);
        add(entry, entry ? entry->status.value_or(QString()) : QString(), i + 1);
    }
    return uploads;
}

std::optional<QString> JobSheetFormState::updateVehicleId() const {
    GenericJobsheetController& c = this->c();
    // In a shop's garage flow the controller's selection alone decides, and nullopt is returned if
    // it has no id; neither the screen's vehicle nor the one handed in is tried.
    if (c.isShopUserSync() && c.isCoreBusinessGarageFlow())
        return idText(c.selectedVehicle().get());
    // The vehicle on screen is the one saved.
    if (auto picked = idText(screen_->pickedVehicle.get()))
        return picked;
    if (auto selected = idText(c.selectedVehicle().get()))
        return selected;
    // Ends in an empty string rather than nullopt when no vehicle was handed in, unlike
    // createVehicleId(), which passes the missing value on.
    return screen_->params().vehicleId.value_or(QString());
}

std::optional<QString> JobSheetFormState::createVehicleId() const {
    GenericJobsheetController& c = this->c();
    if (c.isShopUserSync() && c.isCoreBusinessGarageFlow())
        return idText(c.selectedVehicle().get());
    if (auto picked = idText(screen_->pickedVehicle.get()))
        return picked;
    // The screen drops its picked vehicle when a vehicle list load comes back empty (a failed
    // search, too); the vehicle the form was checked with is still the one saved.
    if (auto selected = idText(c.selectedVehicle().get()))
        return selected;
    return screen_->params().vehicleId;
}

QCoro::Task<> JobSheetFormState::handleJobCardSubmit() {
    // Held locally for the waits below: the widget may be destroyed while a save runs, and the
    // code after each co_await uses the controller and not this object.
    const std::shared_ptr<GenericJobsheetController> controller = controller_;
    GenericJobsheetController& c = *controller;

    // 1. The photos picked on this screen; stored ones are not sent again.
    const Uploads uploads = uploadsForSubmit();
    // 2-3. The form and the job card, once more.
    if (const auto& formKey = screen_->params().formKey; formKey && !formKey())
        co_return;
    const bool shop = c.isShopUserSync();
    // Shops have their own check, told whether the business is outside the garage flow: true for
    // other shops, false for a shop that does garage work.
    if (shop ? !c.validateFieldsShop(!c.isCoreBusinessGarageFlow()) : !c.validateFields())
        co_return;

    // 4-6. The payments against what is due.
    JobCardPaymentInput in;
    in.advanceText = c.advancePaymentController.text();
    in.receivedText = c.receivedPaymentController.text();
    in.discountText = c.receivedDiscountController.text();
    // The id wins over the name: id 12 gives "12", no id with " Cash " gives "Cash", and neither
    // gives an empty string, which stands for no account.
    const auto accountText = [](const std::optional<qint64>& id,
                                const std::optional<QString>& name) {
        if (id)
            return QString::number(*id);
        return name.value_or(QString()).trimmed();
    };
    in.advanceAccount =
        accountText(c.advancePaymentAccountId.get(), c.advancePaymentAccountName.get());
    in.receivedAccount =
        accountText(c.receivedPaymentAccountId.get(), c.receivedPaymentAccountName.get());
    in.due = c.computedDynamicDueBeforeCurrentPayment();
    // Read once, so the payment check, the permission and the choice between update and create all
    // follow the same mode.
    const bool edit = c.isEditMode.get();
    in.edit = edit;
    in.settlementStatus = isSettlementStatus(c.jobStatus.get());
    in.paymentReceived = c.paymentReceiveOrPending.get() == QLatin1String("received");
    // An empty result means no objection. Otherwise the first message is shown and nothing has
    // been saved or changed yet.
    if (const auto refusal = JobCardPaymentCheck::firstRefusal(in)) {
        ModernToast::showError(*refusal, this);
        co_return;
    }

    // 8. An employee's permission (refused until the permissions are answered).
    if (isEmployee_) {
        // Checked again although the button has its own gate, because this is the last point
        // before the save and the permissions may have changed since the press was allowed.
        if (!permissions_) {
            onSubmitBlocked();
            co_return;
        }
        const bool allowed = edit ? permissions_->checkEditJobCardPermission(this)
                                  : permissions_->checkAddJobCardPermission(this);
        if (!allowed)
            co_return;
    }

    const QString names = uploads.names.join(QLatin1Char(','));
    JobsheetSaveOptions options;
    options.context = this;
    if (edit) {
        // 9. The update: the id on screen, else the one handed in, else the controller's.
        QString id = screen_->currentJobsheetId.get().value_or(QString());
        if (id.isEmpty())
            id = screen_->params().jobSheetId.value_or(QString());
        if (id.isEmpty())
            id = c.selectedJobsheetId.get().value_or(QString());
        if (id.isEmpty()) {
            ModernToast::showError(kMissingId, this);
            co_return;
        }
        const std::optional<QString> vehicleId = updateVehicleId();
        // 7. A ready job card is delivered (garage) or closed (shop) by this update, the
        // same test the submit label shows.
        c.markDeliveredOnSave.set(!shop && c.isReadyStatus());
        // Both marks are written on every update, so an earlier value cannot linger. The shop test
        // makes them exclusive: a ready garage card sets delivered to true and closed to false.
        c.markClosedOnSave.set(shop && c.isReadyForDeliveryStatusShop());
        auto updating = c.editJobSheet(uploads.files, names, id, vehicleId, {}, options);
        const bool updated = co_await std::move(updating);
        // A failed update leaves the card as it was, so the marks are taken back and do not carry
        // over to a later save.
        if (!updated) {
            c.markDeliveredOnSave.set(false);
            c.markClosedOnSave.set(false);
        }
        co_return;
    }

    // 10. The create, with the advance text as it is saved.
    const QString advanceText = c.advancePaymentController.text();
    // Rewrites the text just for a positive advance with an account; an empty or zero advance, or
    // one without an account, stays as typed.
    if (JobCardPaymentCheck::paiseOf(advanceText) > 0 && !in.advanceAccount.isEmpty())
        c.advancePaymentController.setText(JobCardPaymentCheck::advanceTextOf(advanceText));
    const std::optional<QString> vehicleId = createVehicleId();
    auto creating = c.addJobSheet(uploads.files, names, vehicleId, {}, options);
    co_await std::move(creating);
}

} // namespace corvane
