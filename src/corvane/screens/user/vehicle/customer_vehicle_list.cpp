/*
 * Shows the customer's vehicles by feeding a shared list widget from the home controller. Each
 * change of the home's records rebuilds the converted rows, and the list's callbacks come back
 * here to search, refresh, page, add or open a vehicle. Two controllers share the work: the home
 * controller loads and filters the records, the vehicle controller holds the form's state. The
 * form state must be reset and its mode set before the form is opened, since the form is built on
 * that same controller.
 */
#include "corvane/screens/user/vehicle/customer_vehicle_list.h"

#include "corvane/screens/user/vehicle/customer_vehicle_conversion.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/widget/cards/customer/controller/customer_selection_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/vehicle/generic/generic_vehicle_list.h"
#include "corvane/widget/screen/vehicle/ui/vehicle_form.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QAbstractButton>
#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// Its result goes to the base class constructor, before any member of the page exists, so it is a
// free function that touches none of them.
std::shared_ptr<GenericVehicleController> putVehicleController() {
    return Registry::instance().put<GenericVehicleController>(
        [] { return std::make_shared<GenericVehicleController>(); });
}

QString idText(const GarageVehicleListData& vehicle) {
    return vehicle.id ? QString::number(*vehicle.id) : QString();
}

} // namespace

// The home controller and the flags are created in the initializer list because buildList hands
// their addresses to the list widget.
CustomerVehicleList::CustomerVehicleList(QWidget* parent)
    : ControllerPage(putVehicleController(), parent)
    , home_(Registry::instance().put<GenericUserHomeController>(
          [] { return std::make_shared<GenericUserHomeController>(); }))
    , vehicleSearchText_(std::make_shared<platform::state::Rx<QString>>())
    , compactSubtitle_(std::make_unique<platform::state::Rx<bool>>(true))
    , hideServiceInfo_(std::make_unique<platform::state::Rx<bool>>(true))
    , hideMeterReading_(std::make_unique<platform::state::Rx<bool>>(false)) {
    setObjectName(QStringLiteral("customerVehicleListPage"));
    // The callback holds a bare this, so the subscription is kept in a member of the page. The
    // direct call after it converts the records the home controller already holds.
    watches_.push_back(home_->vehicleList.listen([this](const auto&) { updateConvertedList(); }));
    updateConvertedList();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    list_ = buildList();
    list_->setParent(this);
    column->addWidget(list_);
    if (QAbstractButton* add = list_->addButton())
        add->setAccessibleName(QStringLiteral("Add Vehicle"));

    // The vehicle form's phone starts on the default country, once, while the page is shown.
    platform::async::afterNextFrame(this, [this] {
        if (dependenciesHandled_ || !isVisible())
            return;
        dependenciesHandled_ = true;
        countryInitializer_.initCountry(controller()->customerSelection->mobileCountry);
    });
}

// Defined here, where GenericVehicleList is a complete type; the header only declares it.
CustomerVehicleList::~CustomerVehicleList() = default;

// Rebuilds all rows from the home's records instead of patching single ones, so order and count
// match the source.
void CustomerVehicleList::updateConvertedList() {
    // A change made while the list is rebuilt is covered by the rebuild itself.
    if (converting_)
        return;
    converting_ = true;
    QList<GarageVehicleListData> rows;
    // A list value of its own, so a change to the home's records during the loop cannot disturb
    // the iteration.
    const QList<CustomerVehicleListVehicle> source = home_->vehicleList.get();
    rows.reserve(source.size());
    for (const CustomerVehicleListVehicle& vehicle : source)
        rows.append(toGarageVehicle(vehicle));
    // The rows are gathered first and handed over in one call, so whoever follows the converted
    // list does not see it half filled.
    convertedVehicles.assignAll(rows);
    converting_ = false;
}

// Each keystroke stores its text and starts its own timer; no timer is cancelled. A timer searches
// only if its text is still the current one: with "a" at 0 ms and "ab" at 200 ms, the timer at 500
// ms finds "ab" and does nothing, and the one at 700 ms searches for "ab".
void CustomerVehicleList::onSearchChanged(const QString& text) {
    vehicleSearchText_->set(text);
    platform::async::Clock::instance().callAfter(
        kSearchDelayMs, this, [self = QPointer<CustomerVehicleList>(this), text] {
            if (self && self->vehicleSearchText_->get() == text)
                self->home_->updateSearchVehicle(text);
        });
}

// Without the detail loader the fetch option stays unset, as for a new vehicle that has no record
// to load. Callers prepare the controller first.
void CustomerVehicleList::openForm(QString vehicleId, bool withDetailLoader) {
    VehicleFormOptions options;
    if (withDetailLoader) {
        options.onFetchVehicleDetail = [vehicles = sharedController()](QString id) {
            return vehicles->fetchVehicleListDetail(std::move(id));
        };
    }
    // The form's builder and the loader capture the shared controller and copies of the other
    // values, not this page, so they do not depend on the page's lifetime.
    const std::shared_ptr<GenericVehicleController> vehicles = sharedController();
    const CountryInitializer country = countryInitializer_;
    platform::async::fireAndForget(
        AppNavigation::to(
            [vehicles, country, vehicleId, options](const platform::nav::RouteSettings&) {
                return new VehicleForm(vehicles, country, false, vehicleId, options);
            },
            QStringLiteral("VehicleForm")),
        this);
}

void CustomerVehicleList::handleAddVehicle() {
    // The reset comes before the mode, so the mode set here is the one the form opens with,
    // whatever the reset does to it.
    controller()->resetForm();
    controller()->isEditMode.set(false);
    openForm(QString(), false);
}

void CustomerVehicleList::handleVehicleTap(const GarageVehicleListData& vehicle) {
    controller()->resetForm();
    controller()->isEditMode.set(true);
    openForm(idText(vehicle), true);
}

void CustomerVehicleList::handleBackPressed() {
    controller()->resetForm();
    // The reload is tied to the home controller and not to this page, because the page is about to
    // be left. A pull to refresh, by contrast, is tied to the page.
    platform::async::fireAndForget(home_->fetchVehicleList(1, true), home_.get());
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->back();
}

// The list gets bare addresses of members of this page and of the home controller, so it must not
// outlive either of them.
GenericVehicleList* CustomerVehicleList::buildList() {
    GenericVehicleListParams params;
    params.vehicles = &convertedVehicles;
    params.isLoading = &home_->vehicles.loading;
    params.isLoadingMore = &home_->isLoadingMoreVehicles;
    // The first answer (or failure) ends the first-load spinner, so no vehicles shows the
    // empty state.
    params.hasFetched = &home_->vehicles.hasFetched;
    params.searchText = vehicleSearchText_;
    params.compactSubtitle = compactSubtitle_.get();
    params.hideServiceInfo = hideServiceInfo_.get();
    params.hideMeterReading = hideMeterReading_.get();
    // Becomes null once the page is destroyed, so a callback that still fires then does nothing.
    const QPointer<CustomerVehicleList> self(this);
    params.onSearchChanged = [self](const QString& text) {
        if (self)
            self->onSearchChanged(text);
    };
    params.onRefresh = [self] {
        if (self)
            platform::async::fireAndForget(self->home_->fetchVehicleList(1, true), self);
    };
    params.onLoadMore = [self] {
        if (self)
            platform::async::fireAndForget(self->home_->loadMoreVehicles(), self);
    };
    // There is no co_await inside, so the task is complete once the form has been requested;
    // awaiting it does not wait for the form to close.
    params.onVehicleTap = [self](GarageVehicleListData vehicle) -> QCoro::Task<> {
        if (self)
            self->handleVehicleTap(vehicle);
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
    // Created without a parent; the constructor sets the parent right after the call.
    return new GenericVehicleList(std::move(params));
}

} // namespace corvane
