/*
 * Turns the home controller's booked appointments into a tab description and builds a card for
 * each row. config() bundles callbacks that hold their own copy of the tab, so they share the same
 * controller without needing the original object. Filter callbacks go back to the controller and
 * ask it for a fresh list, while card buttons go through run() to runIn(), which picks the call,
 * WhatsApp, history or activity step. The status chip takes a separate path: changeStatus() asks
 * the server, and a second callback writes the status into the row.
 */
#include "corvane/screens/home/appointment_tab.h"

#include "corvane/screens/home/home_list_tab.h"
#include "corvane/screens/home/home_tab_handles.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/async/fire_and_forget.h"

namespace corvane {

namespace {

using platform::state::Rx;
using Appointment = AppointmentTab::Appointment;

// Wraps a value already at hand as the getter CardRecord expects; the value is copied into the
// closure, so the record can be moved into a task that outlives the caller's locals.
CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

std::optional<QString>
draftText(const Appointment& a,
          std::optional<QString> BookAppointmentListAppointmentListsDraftJobSheet::*field) {
    // The member pointer picks which field to read, so one null check on the draft serves all its
    // text fields. A missing draft and a missing field both come out as nullopt.
    return a.draftJobSheet ? (*a.draftJobSheet).*field : std::nullopt;
}

// Needs both a draft and an id in it. A booking without a draft therefore yields nullopt, not the
// booking's own id.
std::optional<QString> draftIdOf(const Appointment& a) {
    if (!a.draftJobSheet || !a.draftJobSheet->id)
        return std::nullopt;
    return QString::number(*a.draftJobSheet->id);
}

std::optional<QString>
customerText(const Appointment& a,
             std::optional<QString> BookAppointmentListAppointmentListsCustomerInfo::*field) {
    return a.customerInfo ? (*a.customerInfo).*field : std::nullopt;
}

// The card's two flags: the vehicle block shows, the meter block does not. Never changed.
Rx<bool>* vehicleInfoHidden() {
    // A function-local static outlives the cards, so the raw pointer stored in each card config
    // stays valid and all cards share one flag.
    static Rx<bool> flag(false);
    return &flag;
}

Rx<bool>* meterInfoHidden() {
    static Rx<bool> flag(true);
    return &flag;
}

} // namespace

AppointmentTab::AppointmentTab(Context context)
    : context_(std::move(context)) {}

GarageHomeTabConfig<Appointment> AppointmentTab::config() const {
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    // The closures below capture this copy, not `this`. The copy holds a shared_ptr to the
    // controller, which therefore stays alive for as long as the tab description does.
    const AppointmentTab self = *this;
    HomeListTab<Appointment> tab;
    tab.title = QStringLiteral("Appointment");
    tab.icon = QStringLiteral("event");
    // Pointers to members name the controller's fields and methods without an instance; the
    // instance is passed separately to homeListTabConfig().
    tab.list = &GarageEmpHomeController::appointments;
    tab.loadMore = &GarageEmpHomeController::loadMoreAppointments;
    tab.search = &GarageEmpHomeController::appointmentSearch;
    tab.onSearch = [home](const QString& text) { home->updateSearchAppointment(text); };
    tab.dates = HomeDateTab::Appointment;
    tab.emptyMessage = QStringLiteral("No Appointments Found");
    tab.searchEmptyMessage = QStringLiteral("No Appointments are currently available");
    tab.skeletonRows = 2;
    tab.filters = [self] { return self.filterTabs(); };
    tab.onFilterApply = [self] { self.reloadShown(); };
    tab.onFilterReset = [self] { self.resetFilters(); };
    tab.card = [self](QWidget* parent, int index, const Appointment& row) {
        return self.build(parent, index, row);
    };
    return homeListTabConfig(home, tab, context_.scrollPosition);
}

QList<GenericFilterTab> AppointmentTab::filterTabs() const {
    const std::shared_ptr<GarageEmpHomeController>& home = context_.home;
    HomeStatusFilter status;
    status.options = {QStringLiteral("Pending"), QStringLiteral("Accept"),
                      QStringLiteral("Reject")};
    status.selected = &GarageEmpHomeController::selectedAppointmentStatuses;
    // The counts come from the dashboard overview. Until that has loaded the section is still
    // built, with its three options but no counts set.
    if (const auto& overview = home->dashboardOverview.get())
        status.counts = hometabs::shownCounts(
            StatusListHelper::mapSalesmenStatusCounts(overview->bookAppointmentCounts));
    return {homeStatusFilterSection(home, status)};
}

void AppointmentTab::reloadShown() const {
    // The list reads its stored search text itself; the shown range goes along.
    const std::shared_ptr<GarageEmpHomeController>& home = context_.home;
    // Returns at once; the rows change later, when the controller's fetch finishes.
    platform::async::fireAndForget(
        home->fetchAppointmentList(true, hometabs::shownRange(*home, HomeDateTab::Appointment)));
}

void AppointmentTab::resetFilters() const {
    // Must come before the reload, which would otherwise ask for page 1 with the old selection.
    context_.home->selectedAppointmentStatuses.clear();
    reloadShown();
}

// --- The card ------------------------------------------------------------------------------------

QString AppointmentTab::idText(const Appointment& appointment) {
    return appointment.id ? QString::number(*appointment.id) : QString();
}

QString AppointmentTab::statusOf(const Appointment& appointment) {
    const QString status = appointment.status.value_or(QString());
    // Trimming serves only the emptiness test: "  " becomes "Pending", while " Accept " is
    // returned with its spaces.
    return status.trimmed().isEmpty() ? QStringLiteral("Pending") : status;
}

std::optional<QString> AppointmentTab::customerIdOf(const Appointment& appointment) {
    if (appointment.customerId)
        return QString::number(*appointment.customerId);
    if (appointment.customerInfo && appointment.customerInfo->id)
        return QString::number(*appointment.customerInfo->id);
    return std::nullopt;
}

AppointmentCardConfig<Appointment> AppointmentTab::cardConfig(int index,
                                                              const Appointment& row) const {
    using Draft = BookAppointmentListAppointmentListsDraftJobSheet;
    using Customer = BookAppointmentListAppointmentListsCustomerInfo;
    using Base = AllCustomCardConfig<Appointment>;
    const AppointmentTab self = *this;
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    // The chip's callback runs after a server round trip, when the list may have been reloaded, so
    // it finds the row by id and not by index.
    const std::optional<qint64> rowId = row.id;
    // Makes the handler for one button. A null record turns into an empty Appointment, so runIn()
    // needs no null check and treats it as a booking without phone, customer or draft.
    const auto action = [self](Action a) -> Base::Action {
        return [self, a](Base::Record record) {
            return self.run(a, record ? *record : Appointment{});
        };
    };
    return AppointmentCardConfig<Appointment>{
        .item = std::make_shared<const Appointment>(row),
        .index = index,
        .getId = [](const Appointment& a) { return idText(a); },
        .getVehicleNumber =
            [](const Appointment& a) { return draftText(a, &Draft::vehicleNumber); },
        .getVehicleName = [](const Appointment& a) { return draftText(a, &Draft::vehicleName); },
        .getVehicleModel =
            [](const Appointment& a) { return draftText(a, &Draft::vehicleVariant); },
        .getCompanyBrand = [](const Appointment& a) { return draftText(a, &Draft::companyBrand); },
        .getOwnerName = [](const Appointment& a) { return customerText(a, &Customer::username); },
        .getStatus = [](const Appointment& a) { return statusOf(a); },
        .getOwnerMobileNumber =
            [](const Appointment& a) { return customerText(a, &Customer::phone); },
        .buildStatusDropdown = [self, home, rowId](QString status, QString id) -> QWidget* {
            // The row takes the status only after the server accepted it.
            return StatusDropdownHelper::buildAppointmentStatusDropdown(
                id, status,
                [home, rowId](QString changed) {
                    hometabs::setRowStatus(home->appointments.items, rowId, changed);
                },
                [self](QString recordId, QString next) {
                    // Answers whether the server accepted the status; the callback above is the
                    // one that writes it into the row.
                    return self.changeStatus(std::move(recordId), std::move(next));
                });
        },
        .onCall = action(Action::Call),
        .onWhatsApp = action(Action::WhatsApp),
        .onHistory = action(Action::History),
        .onActivity = action(Action::Activity),
        .hideVehicleInfo = vehicleInfoHidden(),
        .hideMeterInfo = meterInfoHidden(),
    };
}

QWidget* AppointmentTab::build(QWidget* parent, int index, const Appointment& row) const {
    return makeAppointmentCard(cardConfig(index, row), parent);
}

// --- Actions -------------------------------------------------------------------------------------

QCoro::Task<> AppointmentTab::run(Action action, Appointment appointment) const {
    // Not a coroutine itself: it copies the tab into runIn()'s parameters. The task thus owns all
    // it needs and may outlive this object.
    return runIn(*this, action, std::move(appointment));
}

// Static, with its arguments by value, because they must survive each suspension inside the
// coroutine frame. Anything reached through the tab goes through `self`.
QCoro::Task<> AppointmentTab::runIn(AppointmentTab self, Action action, Appointment appointment) {
    const std::optional<QString> phone =
        customerText(appointment, &BookAppointmentListAppointmentListsCustomerInfo::phone);
    switch (action) {
    case Action::Call: {
        CardRecord record;
        record.getPhoneNumber = fixed(phone);
        auto calling = CardActionHelper::handleCall(std::move(record));
        co_await std::move(calling);
        break;
    }
    case Action::WhatsApp: {
        // An absent and an empty number both end the action here without a message.
        if (phone.value_or(QString()).isEmpty())
            break;
        CardRecord record;
        record.getCountryCode = fixed(QString());
        record.getId = fixed(idText(appointment));
        record.getPhoneNumber = fixed(phone);
        auto sending =
            CardActionHelper::handleWhatsApp(std::move(record), QStringLiteral("inquiry"));
        co_await std::move(sending);
        break;
    }
    case Action::History: {
        // The booking customer's history: the draft job card's id names no vehicle.
        const std::optional<QString> customer = customerIdOf(appointment);
        // Reached when the booking has neither a customer id nor a customer record with an id; the
        // user gets a toast and no history opens.
        if (!customer) {
            ModernToast::showError(QStringLiteral("No vehicle data available for this appointment"),
                                   self.context_.widget);
            break;
        }
        CardActionHelper::openCustomerHistory(
            self.context_.widget, customer,
            customerText(appointment, &BookAppointmentListAppointmentListsCustomerInfo::username));
        break;
    }
    case Action::Activity: {
        CardActionHelper::ActivityAccessors<Appointment> accessors;
        accessors.errorMessage = QStringLiteral("No data available for activity");
        // The activity log is keyed by the draft job card's id, not by the appointment's id.
        accessors.getJobsheetId = [](const Appointment& a) { return draftIdOf(a); };
        CardActionHelper::handleActivity<Appointment>(
            QStringLiteral("job_sheet"), self.context_.widget, appointment,
            [](const Appointment& a) -> std::optional<QString> {
                const std::optional<QString> number =
                    draftText(a, &BookAppointmentListAppointmentListsDraftJobSheet::vehicleNumber);
                // A booking whose draft has no vehicle number is labelled "Appointment" instead.
                return number ? number : std::optional<QString>(QStringLiteral("Appointment"));
            },
            accessors);
        break;
    }
    }
}

QCoro::Task<bool> AppointmentTab::changeStatus(QString id, QString status) const {
    // Passes the controller's task straight through without awaiting it, so nothing here touches
    // the tab after the call returns.
    auto updating = context_.home->updateAppointmentStatus(std::move(id), std::move(status));
    return updating;
}

} // namespace corvane
