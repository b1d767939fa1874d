/*
 * Builds the draft job card screen and wires it to controllers that come from a shared registry,
 * so their state can outlive the page. Typing in the search box changes the search text at once
 * and asks the drafts controller for a new list after a delay; the paged list follows that
 * controller's rows and builds its cards through static helpers that derive each line from a
 * draft. Tapping a card starts a coroutine that fills the booking controller first and only then
 * opens the form. Deferred callbacks hold a guarded pointer to the page and do nothing once it is
 * gone, and a coroutine that still needs the page after waiting checks it again.
 */
#include "corvane/screens/user/user_home/jobsheet/user_jobsheet_list.h"

#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/cards/jobsheet/jobsheet_card_config.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/custom_app_bar.h"
#include "corvane/widget/custom_search_field.h"
#include "corvane/widget/formatted_line_edit.h"
#include "corvane/widget/normal_button.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/async/pending_result.h"
#include "platform/nav/navigator.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <utility>

namespace corvane {

namespace {

using platform::async::fireAndForget;
using platform::state::Registry;

// An already finished task, for card callbacks that must return one although their real work runs
// on separately.
QCoro::Task<> nothing() {
    co_return;
}

// A function-local static, so the opener is constructed on first use and is shared by every
// instance of the page.
UserJobsheetList::PageOpener& pageOpener() {
    static UserJobsheetList::PageOpener opener;
    return opener;
}

// Opens a page that has no owner yet and completes with the result it closes with. On the
// navigator path the page is deleted here whenever it cannot be shown, so callers must not touch
// it afterwards.
QCoro::Task<QVariant> openPage(QWidget* page, QString name) {
    // The opener is copied into the coroutine, so replacing it with setPageOpener while a page is
    // open does not destroy the function still in use.
    if (const UserJobsheetList::PageOpener open = pageOpener()) {
        auto opening = open(page, std::move(name));
        co_return co_await std::move(opening);
    }
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (!navigator) {
        delete page;
        co_return QVariant();
    }
    // The route builder runs under the navigator's control, so it holds a guarded pointer and
    // yields null instead of a dangling page. The same guard makes the delete below harmless if
    // the page is already gone.
    const QPointer<QWidget> made(page);
    auto pending =
        navigator->push([made](const platform::nav::RouteSettings&) { return made.data(); }, name);
    if (!pending) {
        delete made.data();
        co_return QVariant();
    }
    co_return co_await platform::async::PendingResult::wait(std::move(pending));
}

// The trimmed text when it is not blank.
std::optional<QString> filled(const std::optional<QString>& text) {
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    // Blank text becomes no value, so callers can fall through to their next choice: "  Oil  "
    // gives "Oil", while "   " gives nothing.
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

QString trimmedOrEmpty(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// The key that the flow helpers are asked about is the trimmed sub-category name. A missing name
// gives no key, but a blank one gives an empty key.
std::optional<QString> coreBusinessOf(const UserJobsheetList::Draft& draft) {
    if (!draft.subCategoryName)
        return std::nullopt;
    return draft.subCategoryName->trimmed();
}

// A maker that is blank after trimming counts as none, and so does a draft without a product.
std::optional<QString> productMaker(const UserJobsheetList::Draft& draft) {
    return draft.shopproduct ? filled(draft.shopproduct->brandManufacturer) : std::nullopt;
}

} // namespace

void UserJobsheetList::setPageOpener(PageOpener opener) {
    pageOpener() = std::move(opener);
}

// --- Draft card values ---------------------------------------------------------------------------

bool UserJobsheetList::isVehicleDraft(const Draft& draft) {
    // An id of 0 or a missing id does not settle the question; the draft can still qualify by its
    // flow or its names below.
    if (draft.vehicleId.value_or(0) >= 1)
        return true;
    const std::optional<QString> key = coreBusinessOf(draft);
    if (CoreBusinessFlowHelper::isGarageFlow(key))
        return true;
    const auto garage = QLatin1String("GARAGE");
    // Upper-casing both texts makes the match ignore case, so a category named "Multi-brand
    // Garage" qualifies even without a vehicle id.
    return draft.categoryName.value_or(QString()).toUpper().contains(garage) ||
           key.value_or(QString()).toUpper().contains(garage);
}

// Tries the sources in order of priority. With product name "Brake Pad" and vehicle number "AB12"
// the card shows "Brake Pad"; with the product and service names blank, a draft outside the
// product and service-only flows shows "AB12".
QString UserJobsheetList::numberLine(const Draft& draft) {
    const std::optional<QString> key = coreBusinessOf(draft);
    const QString product = draft.shopproduct ? trimmedOrEmpty(draft.shopproduct->name) : QString();
    if (!product.isEmpty())
        return product;
    if (const auto service = filled(draft.serviceName))
        return *service;
    // The product name is known to be empty here, so a product draft gets an empty line rather
    // than a message about a vehicle. The service-only case below ends the same way, because a
    // non-blank service name has already returned.
    if (CoreBusinessFlowHelper::isProductFlow(key))
        return product;
    if (CoreBusinessFlowHelper::isServiceOnlyFlow(key))
        return trimmedOrEmpty(draft.serviceName);
    // Only an absent number on a vehicle draft reads "No Vehicle". A number that is present but
    // blank, or one absent on another kind of draft, falls through to "No Vehicle Number".
    if (isVehicleDraft(draft) && !draft.vehicleNumber)
        return QStringLiteral("No Vehicle");
    const QString number = trimmedOrEmpty(draft.vehicleNumber);
    return number.isEmpty() ? QStringLiteral("No Vehicle Number") : number;
}

// The maker is looked at before the flow, so a product draft with a maker still shows it. No value
// and empty text are different results: a product draft without a maker gives the first, a vehicle
// draft without a name the second.
std::optional<QString> UserJobsheetList::nameLine(const Draft& draft) {
    if (const auto maker = productMaker(draft))
        return maker;
    if (CoreBusinessFlowHelper::isProductFlow(coreBusinessOf(draft)))
        return std::nullopt;
    return trimmedOrEmpty(draft.vehicleName);
}

std::optional<QString> UserJobsheetList::variantLine(const Draft& draft) {
    if (CoreBusinessFlowHelper::isProductFlow(coreBusinessOf(draft)) || productMaker(draft))
        return std::nullopt;
    return trimmedOrEmpty(draft.vehicleVariant);
}

std::optional<QString> UserJobsheetList::companyLine(const Draft& draft) {
    if (CoreBusinessFlowHelper::isProductFlow(coreBusinessOf(draft)) || productMaker(draft))
        return std::nullopt;
    return trimmedOrEmpty(draft.companyBrand);
}

std::optional<GarageVehicleListData> UserJobsheetList::vehicleOf(const Draft& draft) {
    // Both checks are needed, because a draft can count as a vehicle draft by its flow or category
    // name alone and then has no id to hand over.
    if (!isVehicleDraft(draft) || !draft.vehicleId)
        return std::nullopt;
    GarageVehicleListData vehicle;
    vehicle.id = draft.vehicleId;
    vehicle.vehicleNumber = trimmedOrEmpty(draft.vehicleNumber);
    vehicle.vehicleName = trimmedOrEmpty(draft.vehicleName);
    vehicle.companyBrand = trimmedOrEmpty(draft.companyBrand);
    // The draft's variant is carried in the vehicle's model field; the form receives it under that
    // name.
    vehicle.vehicleModel = trimmedOrEmpty(draft.vehicleVariant);
    return vehicle;
}

// --- Screen --------------------------------------------------------------------------------------

UserJobsheetList::Controllers UserJobsheetList::registerControllers() {
    // Static because it runs before the page object exists: its result is an argument to the
    // delegated constructor, whose base class needs the drafts controller at once.
    auto& registry = Registry::instance();
    Controllers made;
    made.booking = registry.put<UserJobSheetController>(
        [] { return std::make_shared<UserJobSheetController>(); });
    made.home = registry.put<GenericUserHomeController>(
        [] { return std::make_shared<GenericUserHomeController>(); });
    made.drafts = registry.put<GarageShopProfileController>(
        [] { return std::make_shared<GarageShopProfileController>(); });
    return made;
}

UserJobsheetList::UserJobsheetList(QWidget* parent)
    : UserJobsheetList(registerControllers(), parent) {}

UserJobsheetList::UserJobsheetList(Controllers controllers, QWidget* parent)
    : ControllerPage(std::move(controllers.drafts), parent)
    , booking_(std::move(controllers.booking))
    , home_(std::move(controllers.home)) {
    setObjectName(QStringLiteral("UserJobsheetList"));
    vehicleController_ = Registry::instance().put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // Every callback wired below captures this guard rather than the bare pointer, since timers,
    // subscriptions and controller work may fire after the page is destroyed.
    const QPointer<UserJobsheetList> self(this);
    // A page pushed over the customer's shell: the app bar's back arrow returns to it.
    AppBarOptions bar;
    bar.actions.append(appBarRefreshButton(this, [self] {
        if (self)
            fireAndForget(self->refresh(), self.data());
    }));
    QWidget* appBar = customAppBar(kTitle, bar, this);
    appBar->setObjectName(QStringLiteral("draftListAppBar"));
    column->addWidget(appBar);

    search_ = new CustomSearchField(draftSearchText, QStringLiteral("Search"),
                                    [self](const QString& text) {
                                        if (self)
                                            self->_onSearchChanged(text);
                                    });
    search_->setObjectName(QStringLiteral("draftSearchField"));
    // Clearing the box goes through the same path as typing, so it also reloads the list after the
    // delay.
    search_->setOnClear([self] {
        if (self)
            self->_onSearchChanged(QString());
    });

    list_ = new PagedListView(this);
    list_->setObjectName(QStringLiteral("draftList"));
    list_->setOpaquePage();
    list_->setTopBar(search_);
    PagedListView::Config config;
    // The list lives in the controller, not in the page. The count, the row ids and followRows
    // must all refer to this one list, or cards and rows would disagree.
    platform::state::RxList<Draft>* drafts = &controller()->draftJobList;
    config.count = PagedListView::countOf(drafts);
    config.idAt = PagedListView::idsOf(drafts);
    config.factory = [self](QWidget* parent, int index, std::shared_ptr<RecordCardState>) {
        return self ? self->buildCard(parent, index) : nullptr;
    };
    // Passed as a function so that the message depends on the search text at the time it is asked
    // for, not at construction.
    config.emptyText = [self] { return self ? self->emptyText() : kEmpty; };
    config.onRefresh = [self] {
        if (self)
            fireAndForget(self->refresh(), self.data());
    };
    list_->configure(std::move(config));
    column->addWidget(list_, 1);
    list_->followRows(*drafts);
    // A change of search text can switch the empty message between kEmpty and kNoMatch without any
    // row changing, so the list is repainted explicitly.
    subscriptions_.push_back(draftSearchText.listen([self](const QString&) {
        if (self && self->list_)
            self->list_->update();
    }));
    followBookingLoad();

    auto* buttons = new QWidget(this);
    buttons->setObjectName(QStringLiteral("draftListButtons"));
    auto* row = new QHBoxLayout(buttons);
    row->setContentsMargins(16, 8, 16, 12);
    row->setSpacing(12);
    auto* addVehicle = new NormalButton(QStringLiteral("Add Vehicle"), [self] {
        if (self)
            self->addVehicle();
    });
    addVehicle->setObjectName(QStringLiteral("addVehicleButton"));
    addVehicle->setAccessibleName(addVehicle->text());
    auto* addJobCard = new NormalButton(QStringLiteral("Add Job Card"), [self] {
        if (self)
            self->addJobCard();
    });
    addJobCard->setObjectName(QStringLiteral("addJobCardButton"));
    addJobCard->setAccessibleName(addJobCard->text());
    row->addWidget(addVehicle, 1);
    row->addWidget(addJobCard, 1);
    addVehicle_ = addVehicle;
    addJobCard_ = addJobCard;
    column->addWidget(buttons);

    // The first time the page is the current one, after its first frame.
    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this,
        [self](bool current) {
            if (self)
                self->onRouteCurrent(current);
        },
        this);
    // The zero delay puts the first check after construction has finished and control is back in
    // the event loop, when the page can already have been placed on a route.
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->routeWatcher_->check();
    });
}

UserJobsheetList::~UserJobsheetList() {
    // The listener made in followBookingLoad captures the page unguarded, and the booking
    // controller is shared and may live longer. Subscriptions are therefore dropped before any
    // member or child widget goes away.
    subscriptions_.clear();
}

QString UserJobsheetList::emptyText() const {
    return draftSearchText.get().isEmpty() ? kEmpty : kNoMatch;
}

void UserJobsheetList::_onSearchChanged(const QString& text) {
    draftSearchText.set(text);
    const QPointer<UserJobsheetList> self(this);
    // Each key press schedules its own callback, and the comparison drops those whose text has
    // since changed. Typing "a" and then "ab" within 500 ms loads only for "ab", because the first
    // callback finds "ab" in place of its own text.
    platform::async::Clock::instance().callAfter(kSearchDelayMs, this, [self, text] {
        if (!self || self->draftSearchText.get() != text)
            return;
        // Empty text is sent as no search at all, which asks for the unfiltered list.
        const std::optional<QString> search =
            text.isEmpty() ? std::nullopt : std::optional<QString>(text);
        fireAndForget(self->controller()->fetchDraftJobList(search), self->controller());
    });
}

// Empties the text at once but leaves the reload to a later turn of the event loop. That turn goes
// through _onSearchChanged, so its delay still applies, and a page hidden in the meantime does not
// reload.
void UserJobsheetList::_clearSearch() {
    draftSearchText.set(QString());
    // Focus is taken only from a widget inside this page; a field elsewhere in the application
    // keeps it.
    if (QWidget* focused = QApplication::focusWidget(); focused && isAncestorOf(focused))
        focused->clearFocus();
    const QPointer<UserJobsheetList> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            self->_onSearchChanged(QString());
    });
}

QCoro::Task<> UserJobsheetList::refresh() {
    // The coroutine keeps its own reference to the controller, so the load can finish even if the
    // page is destroyed meanwhile. Nothing of the page is read after the wait.
    const std::shared_ptr<GarageShopProfileController> drafts = sharedController();
    const QString text = draftSearchText.get();
    auto loading =
        drafts->fetchDraftJobList(text.isEmpty() ? std::nullopt : std::optional<QString>(text));
    co_await std::move(loading);
}

void UserJobsheetList::onRouteCurrent(bool current) {
    // Only the first call does the set-up. Later calls just record the state, which is why
    // returning from a form leaves the search text and the list as they were.
    if (dependenciesHandled_) {
        wasRouteCurrent_ = current;
        return;
    }
    dependenciesHandled_ = true;
    const QPointer<UserJobsheetList> self(this);
    platform::async::afterNextFrame(this, [self] {
        if (self && self->isVisible() && self->vehicleController_)
            self->countryInitializer_.initCountry(
                self->vehicleController_->customerSelection->mobileCountry);
    });
    if (current && !wasRouteCurrent_ && isVisible()) {
        platform::async::afterNextFrame(this, [self] {
            if (self && self->isVisible())
                self->_clearSearch();
        });
    }
    wasRouteCurrent_ = current;
}

// The draft is taken by value because the coroutine outlives the tap that started it, and
// reloading the list may replace the row it came from.
QCoro::Task<> UserJobsheetList::openDraft(Draft draft) {
    if (openingDraft_)
        co_return;
    openingDraft_ = true;
    const QPointer<UserJobsheetList> self(this);
    // Local references keep both controllers alive across the waits, where the page and its
    // members may disappear.
    const std::shared_ptr<UserJobSheetController> booking = booking_;
    const std::shared_ptr<GenericVehicleController> vehicles = vehicleController_;
    const QString id = draft.id ? QString::number(*draft.id) : QString();
    // 1
    booking->resetForm();
    booking->isEditMode.set(true);
    // Raised before the fetch starts, so that the listener set in followBookingLoad puts the
    // spinner in the list while the draft loads.
    booking->isLoading.set(true);
    // 2
    auto loading = booking->fetchJobListDetail(id);
    co_await std::move(loading);
    // The page may have been closed during the load. No member may be touched before this check,
    // and the busy flag needs no reset because it went with the page.
    if (!self)
        co_return;
    // 3
    std::optional<GarageVehicleListData> vehicle;
    // The vehicle is taken from the freshly loaded record, not from the tapped row. When nothing
    // was loaded or the record is not a vehicle draft, the form opens without a preselected
    // vehicle.
    if (!booking->loadedDraftJobs.isEmpty())
        vehicle = vehicleOf(booking->loadedDraftJobs.at(0));
    if (vehicle)
        booking->selectedVehicle().set(vehicle);
    // 4
    const QString vehicleId = draft.vehicleId ? QString::number(*draft.vehicleId) : QString();
    auto* form = new UserJobSheetForm(booking, formKey_, vehicles, false, false, vehicleId);
    form->preSelectedVehicle.set(vehicle);
    form->draftJobId.set(id);
    // A QCoro task starts running when it is created, so the form is already being opened when
    // this line returns. That is what allows the busy flag to be lowered before the wait, which
    // lasts until the form closes.
    auto opening = openPage(form, QStringLiteral("UserJobSheetForm"));
    // Pushed: another draft may be opened once this form is back.
    openingDraft_ = false;
    co_await std::move(opening);
}

void UserJobsheetList::addVehicle() {
    if (!vehicleController_)
        return;
    // The controller is shared, so values and edit mode left from an earlier form are cleared
    // before the new form reads them.
    vehicleController_->resetForm();
    vehicleController_->isEditMode.set(false);
    auto* form = new VehicleForm(vehicleController_, countryInitializer_, true, QString());
    // The page is passed as a parameter, not captured: parameters are copied into the coroutine,
    // while captures would vanish with this temporary lambda at its first suspension.
    fireAndForget(
        [](QWidget* page) -> QCoro::Task<> {
            auto opening = openPage(page, QStringLiteral("VehicleForm"));
            co_await std::move(opening);
        }(form),
        this);
}

// Starts a new card by clearing the booking form and replacing the whole page stack with the
// customer home, opened at tab index 2. Without a navigator only the form is cleared.
void UserJobsheetList::addJobCard() {
    booking_->resetForm();
    if (platform::nav::Navigator* navigator = platform::nav::Navigator::current()) {
        QVariantMap arguments;
        arguments.insert(QStringLiteral("initialTab"), 2);
        navigator->replaceAllNamed(QStringLiteral("/customer"), arguments);
    }
}

QWidget* UserJobsheetList::buildCard(QWidget* parent, int index) {
    const auto& drafts = controller()->draftJobList;
    // Returning null for a stale index lets the list ask for a row that a reload has just removed.
    if (index < 0 || index >= drafts.size())
        return nullptr;
    JobsheetCardConfig<Draft> config;
    // The card gets its own copy of the draft, so its callbacks stay valid when the controller
    // replaces the list.
    config.item = std::make_shared<const Draft>(drafts.at(index));
    config.index = index;
    config.getId = [](const Draft& d) { return d.id ? QString::number(*d.id) : QString(); };
    config.getStatus = [](const Draft&) { return std::optional<QString>(QString()); };
    config.getVehicleNumber = [](const Draft& d) { return std::optional<QString>(numberLine(d)); };
    config.getVehicleName = [](const Draft& d) { return nameLine(d); };
    config.getVehicleModel = [](const Draft& d) { return variantLine(d); };
    config.getCompanyBrand = [](const Draft& d) { return companyLine(d); };
    config.getCoreBusiness = [](const Draft& d) { return coreBusinessOf(d); };
    const QPointer<UserJobsheetList> self(this);
    // The opening runs detached and a finished task is returned, so whoever awaits the tap is not
    // held until the form closes.
    config.onTap = [self](JobsheetCardConfig<Draft>::Record record) {
        if (self && record)
            fireAndForget(self->openDraft(*record), self.data());
        return nothing();
    };
    config.onDelete = [self](JobsheetCardConfig<Draft>::Record) {
        if (self)
            fireAndForget(self->controller()->fetchDraftJobList(std::nullopt, true),
                          self->controller());
        return nothing();
    };
    return makeJobsheetCard(config, parent);
}

void UserJobsheetList::followBookingLoad() {
    const auto show = [this](bool loading) {
        if (!list_)
            return;
        if (loading) {
            auto* spinner = new ScrollToLoadSpinner(false, 24, 32);
            spinner->setObjectName(QStringLiteral("draftOpeningSpinner"));
            list_->setPlaceholder(spinner);
        } else if (list_->placeholder()) {
            list_->setPlaceholder(nullptr);
        }
    };
    subscriptions_.push_back(booking_->isLoading.listen([show](const bool& on) { show(on); }));
}

} // namespace corvane
