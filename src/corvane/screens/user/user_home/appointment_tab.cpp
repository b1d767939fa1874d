// The customer home's "Appointments" tab: the appointments the customer booked, loaded whole
// (no pages, no search, no dates: the tab shows no search field and no date menu), one customer
// appointment card each, and "Book Appointment" (the home's keyboard add shortcut) opening the
// booking form in appointment mode.
#include "corvane/screens/user/user_home/appointment_card.h"
#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"
#include "corvane/screens/user/user_home/jobsheet/user_job_sheet_form.h"
#include "corvane/screens/user/user_home/user_home.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;
using platform::state::Rx;
using platform::state::RxList;

} // namespace

// Readies the two controllers first and navigates last: the form is not built here but by the
// builder handed to the navigation, from the controllers captured in it.
void UserHome::bookAppointment() {
    Registry& registry = Registry::instance();
    const std::shared_ptr<UserJobSheetController> booking = registry.put<UserJobSheetController>(
        [] { return std::make_shared<UserJobSheetController>(); });
    const std::shared_ptr<GenericVehicleController> vehicles =
        registry.put<GenericVehicleController>(
            [] { return std::make_shared<GenericVehicleController>(); });
    // Both calls come before the navigation because the form is built over this same controller;
    // made later, they would change state that the form had already been given.
    booking->resetForm();
    booking->isEditMode.set(false);
    // The builder captures both shared pointers by value, so the controllers stay alive for as
    // long as the builder does, even after this function has returned.
    auto opening = AppNavigation::to(
        [booking, vehicles](const platform::nav::RouteSettings&) -> QWidget* {
            return new UserJobSheetForm(booking, {}, vehicles, true, false, QString());
        },
        QStringLiteral("UserJobSheetForm"));
    platform::async::fireAndForget(std::move(opening), booking.get());
}

// The box exists to carry the 12 pixel gap below the card, so the spacing belongs to the list item
// and not to the card. Qt parenting owns both: the card goes with its box, the box with `parent`.
QWidget* UserHome::buildAppointmentCard(QWidget* parent, int, const Appointment& appointment) {
    auto* box = new QWidget(parent);
    box->setObjectName(QStringLiteral("customerAppointmentBox"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    column->addWidget(new userhome::AppointmentCard(appointment, box));
    return box;
}

HomeTab UserHome::buildAppointmentTab() {
    const std::shared_ptr<GenericUserHomeController> c = controller_;
    GarageHomeTabConfig<Appointment> tab;
    tab.title = QStringLiteral("Appointments");
    tab.icon = QStringLiteral("calendar_month_outlined");
    tab.withoutSearchOrDates();
    // An aliasing shared pointer: it points at the controller's member but shares ownership of the
    // whole controller. The tab therefore sees the live list, not a copy, and the controller
    // cannot be destroyed while the config still refers to it. The loading flags below work the
    // same way.
    tab.items = std::shared_ptr<RxList<Appointment>>(c, &c->appointmentList);
    tab.isLoading = std::shared_ptr<Rx<bool>>(c, &c->isAppointmentLoading);
    // The list has no further pages, so this flag belongs to no controller; it is created false
    // and nothing here changes it.
    tab.isLoadingMore = std::make_shared<Rx<bool>>(false);
    tab.isInitialLoading = std::shared_ptr<Rx<bool>>(c, &c->isInitialLoading);
    tab.emptyMessage = QStringLiteral("No appointments found");
    tab.skeletonLoader = {.showHeader = false, .itemCount = 2};
    tab.scrollPosition = scrollPosition(Appointments);
    // The callbacks can outlive the home widget. The QPointer turns null when the widget is
    // destroyed, so adding then does nothing and the card builder returns null.
    const QPointer<UserHome> self(this);
    tab.onAdd = [self] {
        if (self)
            self->bookAppointment();
    };
    tab.addButtonLabel = QStringLiteral("Book Appointment");
    tab.cardBuilder = [self](QWidget* parent, int index,
                             const Appointment& appointment) -> QWidget* {
        return self ? self->buildAppointmentCard(parent, index, appointment) : nullptr;
    };
    tab.controllerTabNumber = Appointments;
    return tab;
}

} // namespace corvane
