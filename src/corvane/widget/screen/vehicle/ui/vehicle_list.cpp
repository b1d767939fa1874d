/*
 * Shows the searchable vehicle list and starts the add, edit, delete, call, reminder, import and
 * export actions from it. The rows and loading flags belong to the home controller; the page lends
 * them to a GenericVehicleList and answers its callbacks. Typed text goes into a shared search
 * value and, after a pause, to the home controller, which does the searching. Adding and editing
 * both reset the shared vehicle controller, set its edit mode and then push a VehicleForm working
 * on that same controller, so this order matters. When editing, a loader fetches the vehicle and
 * then hands its owner to the open form.
 */
#include "corvane/widget/screen/vehicle/ui/vehicle_list.h"

#include "corvane/core/session.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/app_dialog_helper.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/customer/controllers/import_export_controller.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"
#include "corvane/widget/screen/vehicle/generic/vehicle_reminder_picker.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "corvane/widget/yes_no_dialog.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// The two waits are equal but independent: this one counts from a keystroke, the next from the
// import's callback, so either can be changed alone.
constexpr qint64 kSearchDelayMs = 500;
constexpr qint64 kImportReloadMs = 500;

// Runs while the ControllerPage base is being constructed, before any member of the page exists,
// so it must not depend on the page.
std::shared_ptr<GenericVehicleController> putVehicleController() {
    return Registry::instance().put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
}

// Turns an empty search box into "no search" for the fetch: "" gives nullopt, "KA01" stays "KA01".
// Text of spaces alone is not empty and passes through unchanged.
std::optional<QString> nonEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

// An id of 42 gives "42" and a row without an id gives an empty string. Callers must treat empty
// as "no id": confirmDelete stops on it, and VehicleForm takes it as a new registration.
QString idText(const GarageVehicleListData& vehicle) {
    return vehicle.id ? QString::number(*vehicle.id) : QString();
}

CardAccessors<GarageVehicleListData> vehicleAccessors() {
    CardAccessors<GarageVehicleListData> accessors;
    accessors.getPhoneNumber = [](const GarageVehicleListData& v) { return v.phoneno; };
    accessors.getCountryCode = [](const GarageVehicleListData& v) { return v.countryCode; };
    // The optional always holds a value here: a row without an id yields an empty string, not
    // nullopt.
    accessors.getId = [](const GarageVehicleListData& v) -> std::optional<QString> {
        return idText(v);
    };
    accessors.getUsername = [](const GarageVehicleListData& v) { return v.username; };
    accessors.getVehicleNumber = [](const GarageVehicleListData& v) { return v.vehicleNumber; };
    return accessors;
}

// The owner of the vehicle the detail load left, as the form's selected owner.
std::optional<CustomerListData> ownerOf(const GarageVehicleListData& row) {
    CustomerListData owner;
    owner.id = row.userId;
    owner.username = row.username;
    owner.email = row.email;
    owner.countryCode = row.countryCode;
    owner.phoneno = row.phoneno;
    return owner;
}

// The arguments are taken by value because they must live in the coroutine across the wait for the
// server. The form arrives through a shared holder, since this loader is created before the form
// is.
QCoro::Task<> loadVehicleDetail(std::shared_ptr<GenericVehicleController> vehicles,
                                std::shared_ptr<QPointer<VehicleForm>> form, QString vehicleId) {
    auto loading = vehicles->fetchVehicleListDetail(vehicleId);
    co_await std::move(loading);
    // Read only after the load: by now the user may have closed the form, which leaves the pointer
    // null, and then there is nothing to fill in.
    const QPointer<VehicleForm> page = *form;
    if (!page)
        co_return;
    if (!vehicles->vehicleList.isEmpty()) {
        // The detail load leaves its result as the first row. It is copied, so the owner is built
        // from a row that later changes to the list can't touch.
        const GarageVehicleListData row = vehicles->vehicleList.at(0);
        if (row.userId)
            page->selectedCustomer.set(ownerOf(row));
    }
    // Set after the owner, and also when the load left no row or a row without an owner, so the
    // form still knows which vehicle was picked.
    page->selectedVehicleId.set(vehicleId);
}

} // namespace

VehicleList::VehicleList(QWidget* parent)
    : ControllerPage(putVehicleController(), parent)
    , home_(Registry::instance().put<GarageEmpHomeController>(
          [] { return std::make_shared<GarageEmpHomeController>(); }))
    , lists_(Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }))
    , searchText_(std::make_shared<platform::state::Rx<QString>>())
    , compactSubtitle_(std::make_unique<platform::state::Rx<bool>>(false))
    , hideServiceInfo_(std::make_unique<platform::state::Rx<bool>>(true))
    , hideMeterReading_(std::make_unique<platform::state::Rx<bool>>(true)) {
    setObjectName(QStringLiteral("vehicleListPage"));
    // Comes before the list is built, so the employee state is settled by the time an add can be
    // pressed.
    initializePermissions();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    list_ = buildList();
    list_->setParent(this);
    column->addWidget(list_);

    // The owner's first phone starts as India in the forms this page opens. Rows kept by the
    // home from an earlier search would show under this page's empty box: the empty search
    // goes to the home, which reloads the whole list when its rows were a search's.
    platform::async::afterNextFrame(this, [this] {
        if (countryInitialized_)
            return;
        countryInitialized_ = true;
        countryInitializer_.initCountry(controller()->customerSelection->mobileCountry);
        // With no rows held, or rows that came from an unfiltered load, nothing is sent. The empty
        // search takes the usual half-second delay, so text typed meanwhile replaces it.
        if (!home_->vehicleList.isEmpty() && !home_->vehicleSearch.get().isEmpty())
            onSearchChanged(QString());
    });
}

VehicleList::~VehicleList() = default;

// For other login types permissions_ stays null and isEmployee_ stays false, which
// handleAddVehicle reads as no restriction.
void VehicleList::initializePermissions() {
    const QString type = Session::loginTypeOrEmpty();
    if (type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee")) {
        isEmployee_ = true;
        permissions_ = Registry::instance().put<EmployeePermissionController>(
            [] { return std::make_shared<EmployeePermissionController>(); });
    }
}

void VehicleList::onSearchChanged(const QString& text) {
    searchText_->set(text);
    // A plain delay per keystroke: only the one whose text is still in the box searches.
    platform::async::Clock::instance().callAfter(kSearchDelayMs, this,
                                                 [self = QPointer<VehicleList>(this), text] {
                                                     // Typing "K" at 0 ms and "KA" at 200 ms gives two
                                                     // callbacks: at 500 ms "K" no longer matches the box
                                                     // and is dropped, at 700 ms "KA" matches and is
                                                     // searched.
                                                     if (self && self->searchText_->get() == text)
                                                         self->home_->updateSearchVehicle(text);
                                                 });
}

// Reloads from page 1 with the text in the box at this moment, without waiting for the typing
// delay, so a refresh keeps the current filter.
void VehicleList::refresh() {
    auto fetching = home_->fetchVehicleList(1, true, true, nonEmpty(searchText_->get()));
    platform::async::fireAndForget(std::move(fetching), this);
}

void VehicleList::openForm(QString vehicleId, bool withDetailLoader) {
    VehicleFormOptions options;
    // Starts out holding null. The options need the loader before the form can be constructed, so
    // the loader keeps this holder and the page builder below fills it in.
    const auto form = std::make_shared<QPointer<VehicleForm>>();
    if (withDetailLoader) {
        options.onFetchVehicleDetail = [vehicles = sharedController(),
                                        form](QString id) -> QCoro::Task<> {
            // This lambda is no coroutine itself: it copies its captures into the arguments of
            // loadVehicleDetail, so the running load doesn't depend on the lambda staying alive.
            return loadVehicleDetail(vehicles, form, std::move(id));
        };
    }
    // The page builder gets its own copies of the controller and country instead of the list page,
    // so it needs nothing from this page when the navigator calls it.
    const std::shared_ptr<GenericVehicleController> vehicles = sharedController();
    const CountryInitializer country = countryInitializer_;
    platform::async::fireAndForget(
        AppNavigation::to(
            [vehicles, country, vehicleId, options, form](const platform::nav::RouteSettings&) {
                auto* page = new VehicleForm(vehicles, country, true, vehicleId, options);
                *form = page;
                return page;
            },
            QStringLiteral("VehicleForm")),
        this);
}

void VehicleList::handleAddVehicle() {
    if (isEmployee_ && permissions_ && !permissions_->checkAddVehiclePermission(this))
        return;
    // The form works on this same controller, so values from an earlier vehicle must go before it
    // opens. The mode is set after the reset, so it holds whatever the reset does to it.
    controller()->resetForm();
    controller()->isEditMode.set(false);
    openForm(QString(), false);
}

void VehicleList::handleVehicleTap(const GarageVehicleListData& vehicle) {
    controller()->resetForm();
    controller()->isEditMode.set(true);
    // The tapped row supplies just its id; the form's values come from the detail load.
    openForm(idText(vehicle), true);
}

void VehicleList::handleBackPressed() {
    controller()->resetForm();
    controller()->customerSuggestions.clear();
    // Tied to the list controller rather than to this page, because the page may be gone soon
    // after the step back below.
    platform::async::fireAndForget(lists_->fetchVehicleList(true, VehicleListQuery{.page = 1}),
                                   lists_.get());
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->back();
}

// The row is taken by value, as the list may reload while the dialog is open.
QCoro::Task<> VehicleList::confirmDelete(GarageVehicleListData vehicle) {
    // Must be created before the first wait; afterwards it tells whether the page still exists.
    const platform::async::Guard alive(this);
    auto* dialog = new YesNoDialog(QStringLiteral("Delete Vehicle"),
                                   QStringLiteral("Are you sure you want to delete this vehicle?"),
                                   QStringLiteral("Delete"), QStringLiteral("Cancel"));
    auto asking = AppDialogHelper::getDialog(dialog, true, this);
    const QVariant answer = co_await std::move(asking);
    // Anything but an explicit true, such as a dialog closed without an answer, counts as no.
    if (!alive || answer != QVariant(true))
        co_return;
    const QString id = idText(vehicle);
    if (id.isEmpty())
        co_return;
    // A local share keeps the controller alive until the delete ends, even if the page closes
    // meanwhile.
    const std::shared_ptr<GenericVehicleController> vehicles = sharedController();
    auto deleting = vehicles->deleteVehicle(this, id);
    co_await std::move(deleting);
}

// The list borrows the home controller's state and this page's three display flags by plain
// pointer, while the search text is shared. Callbacks that need the page hold a guarded pointer
// and do nothing once it is gone.
GenericVehicleList* VehicleList::buildList() {
    GenericVehicleListParams params;
    params.vehicles = &home_->vehicleList;
    params.isLoading = &home_->isLoading;
    params.isLoadingMore = &home_->isLoadingMoreVehicles;
    params.searchText = searchText_;
    params.loadFailed = &home_->vehicleLoadFailed;
    params.compactSubtitle = compactSubtitle_.get();
    params.hideServiceInfo = hideServiceInfo_.get();
    params.hideMeterReading = hideMeterReading_.get();
    const QPointer<VehicleList> self(this);
    params.onSearchChanged = [self](const QString& text) {
        if (self)
            self->onSearchChanged(text);
    };
    params.onRefresh = [self] {
        if (self)
            self->refresh();
    };
    params.onLoadMore = [self] {
        if (self)
            platform::async::fireAndForget(self->home_->loadMoreVehicles(), self);
    };
    params.onVehicleTap = [self](GarageVehicleListData vehicle) -> QCoro::Task<> {
        if (self)
            self->handleVehicleTap(vehicle);
        // The tap is handled at once; this only makes the lambda a coroutine, as the callback's
        // type requires.
        co_return;
    };
    params.onAdd = [self] {
        if (self)
            self->handleAddVehicle();
    };
    params.onBackPressed = [self] {
        if (self)
            self->handleBackPressed();
    };
    // Needs just the row, not the page: the accessors bound to it tell the helper where to find
    // the phone number and country code.
    params.onCall = [](GarageVehicleListData vehicle) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(vehicleAccessors().bind(vehicle));
        co_await std::move(calling);
    };
    params.onWhatsApp = [](GarageVehicleListData vehicle) -> QCoro::Task<> {
        QCoro::Task<> sending = VehicleReminderPicker::sendReminder(std::move(vehicle));
        co_await std::move(sending);
    };
    params.onDelete = [self](GarageVehicleListData vehicle) -> QCoro::Task<> {
        if (!self)
            co_return;
        QCoro::Task<> deleting = self->confirmDelete(std::move(vehicle));
        co_await std::move(deleting);
    };
    params.onExport = [](const QString& choice) {
        const auto transfers = Registry::instance().put<ImportExportController>(
            [] { return std::make_shared<ImportExportController>(); });
        // The one menu choice carries both the file format and what to do with the file; it is
        // split here.
        const auto [format, action] = ImportExportController::exportChoice(choice);
        platform::async::fireAndForget(transfers->exportVehicles(format, action));
    };
    params.onImport = [self] {
        if (!self)
            return;
        // The import is started without an owner; the page matters only for the reload that
        // follows.
        const auto transfers = Registry::instance().put<ImportExportController>(
            [] { return std::make_shared<ImportExportController>(); });
        platform::async::fireAndForget(transfers->importVehicles([self] {
            // The server has the rows now: page 1 again half a second later, with the spinner.
            platform::async::Clock::instance().callAfter(kImportReloadMs, self, [self] {
                if (self)
                    platform::async::fireAndForget(self->home_->fetchVehicleList(1, true, false),
                                                   self);
            });
        }));
    };
    return new GenericVehicleList(std::move(params));
}

} // namespace corvane
