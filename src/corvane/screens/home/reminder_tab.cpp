#include "corvane/screens/home/reminder_tab.h"

#include "corvane/screens/home/home_list_tab.h"
#include "corvane/screens/home/home_tab_handles.h"

#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/number/amount.h"

#include <stdexcept>

namespace corvane {

namespace {

using platform::state::Rx;
using platform::state::RxList;
using Job = ReminderTab::Job;

// The record's texts the card and its actions read.
struct Values {
    static std::optional<QString> customerName(const Job& j) {
        return j.shopcustomer ? j.shopcustomer->username : std::nullopt;
    }
    static std::optional<QString> customerPhone(const Job& j) {
        return j.shopcustomer ? j.shopcustomer->phoneno : std::nullopt;
    }
    static std::optional<QString> customerCountryCode(const Job& j) {
        return j.shopcustomer ? j.shopcustomer->countryCode : std::nullopt;
    }
    static std::optional<QString> vehicleNumber(const Job& j) {
        return j.vehicleInfo ? j.vehicleInfo->vehicleNumber : std::nullopt;
    }
    static QString idText(const Job& j) { return j.id ? QString::number(*j.id) : QString(); }
    static std::optional<QString> ownerImage(const Job& j) {
        if (!j.shopcustomer || !j.shopcustomer->userImages || j.shopcustomer->userImages->isEmpty())
            return std::nullopt;
        return j.shopcustomer->userImages->first().imageUrl;
    }
    static QString billAmountText(const Job& j) {
        return j.billAmount ? platform::number::textWithoutPointZero(*j.billAmount)
                            : QStringLiteral("0");
    }
};
using Vehicle = GarageShopCustomerEmployeeReminderJobCardListDataVehicleInfo;

CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

QString trimmed(const std::optional<QString>& text) {
    return text ? text->trimmed() : QString();
}

std::optional<QString> vehicleField(const Job& job, std::optional<QString> Vehicle::*field) {
    if (!job.vehicleInfo)
        return std::nullopt;
    return (*job.vehicleInfo).*field;
}

// `service_name` as text: a string as it is, any other value in its text form.
QString serviceNameOf(const Job& job) {
    if (!job.serviceName || job.serviceName->is_null())
        return {};
    if (job.serviceName->is_string())
        return platform::json::toQString(job.serviceName->get_string());
    return platform::json::anyAsText(*job.serviceName);
}

QString productName(const Job& job) {
    return job.shopproduct ? trimmed(job.shopproduct->name) : QString();
}

QString productBrand(const Job& job) {
    return job.shopproduct ? trimmed(job.shopproduct->brandManufacturer) : QString();
}

std::optional<QString> nonEmpty(const QString& text) {
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

} // namespace

ReminderTab::ReminderTab(Context context)
    : context_(std::move(context))
    , actions_(context_.permissions, context_.employee, context_.widget)
    , laundryFlag_(std::make_shared<Rx<bool>>(false))
    , hideMeter_(std::make_shared<Rx<bool>>(true)) {
    laundryFlag_->set(context_.business == Business::Shop && flow().laundry);
}

// --- The description -----------------------------------------------------------------------------

GarageHomeTabConfig<Job> ReminderTab::config() const {
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    const ReminderTab self = *this;
    HomeListTab<Job> tab;
    tab.title = context_.business == Business::Shop && !context_.employee
                    ? QStringLiteral("Reminders")
                    : QStringLiteral("Reminder");
    tab.icon = QStringLiteral("schedule");
    tab.list = &GarageEmpHomeController::reminders;
    tab.loadMore = &GarageEmpHomeController::loadMoreReminders;
    tab.search = &GarageEmpHomeController::reminderSearch;
    tab.onSearch = [home](const QString& text) { home->updateSearchReminder(text); };
    tab.dates = HomeDateTab::Reminder;
    // The shop employee's date operations swallow their failures.
    tab.quietDateFailures = context_.business == Business::Shop && context_.employee;
    tab.emptyMessage = QStringLiteral("No Reminders Found");
    tab.searchEmptyMessage = QStringLiteral("No Reminders are currently available");
    tab.filters = [self] { return self.filterTabs(); };
    tab.filtersOnOpen = false;
    tab.onFilterApply = [self] { self.applyFilters(); };
    tab.onFilterReset = [self] { self.resetFilters(); };
    tab.card = [self](QWidget* parent, int index, const Job& job) {
        return self.build(parent, index, job);
    };
    return homeListTabConfig(home, tab, context_.scrollPosition);
}

QList<GenericFilterTab> ReminderTab::filterTabs() const {
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    const std::optional<LoginTypeEntity>& login = home->loginTypeData.get();
    const std::optional<QString> loginType = login ? login->loginType : std::nullopt;
    const bool shop = context_.business == Business::Shop;
    QList<GenericFilterTab> tabs;
    if (!(shop && context_.employee)) {
        GenericFilterTab prePost;
        prePost.title = QStringLiteral("Pre/Post");
        prePost.options = {QStringLiteral("Pre"), QStringLiteral("Post")};
        prePost.selectedOptions = hometabs::aliasList(home, home->selectedReminderPrePost);
        prePost.selectionType = FilterSelectionType::chip;
        tabs.append(prePost);
    }
    if (!shop && !context_.employee) {
        GenericFilterTab type;
        type.title = QStringLiteral("Reminder Type");
        type.options = {QStringLiteral("Service"), QStringLiteral("Insurance"),
                        QStringLiteral("PUC")};
        type.selectedOptions = hometabs::aliasList(home, home->selectedReminderServices);
        type.selectionType = FilterSelectionType::checkbox;
        tabs.append(type);
    }
    HomeStatusFilter status;
    if (shop) {
        status.options << QStringLiteral("Pending") << QStringLiteral("Follow Up")
                       << QStringLiteral("Closed") << QStringLiteral("Not Interested")
                       << QStringLiteral("Call Back");
    } else {
        const QList<StatusEntry> entries =
            context_.employee ? StatusListHelper::getReminderStatusList()
                              : StatusListHelper::getReminderStatusListForLoginType(loginType);
        for (const StatusEntry& entry : entries)
            status.options.append(entry.value);
    }
    status.selected = &GarageEmpHomeController::selectedReminderStatuses;
    if (const auto& overview = home->dashboardOverview.get()) {
        status.counts = hometabs::shownCounts(StatusListHelper::mapReminderStatusCounts(
            overview->remainingJobsheetStatusCounts, loginType));
    }
    tabs.append(homeStatusFilterSection(home, status));
    return tabs;
}

void ReminderTab::applyFilters() const {
    const auto& home = context_.home;
    platform::async::fireAndForget(
        home->fetchReminderList(true, hometabs::shownRange(*home, HomeDateTab::Reminder)));
}

void ReminderTab::resetFilters() const {
    const auto& home = context_.home;
    if (context_.business == Business::Garage && !context_.employee) {
        platform::async::fireAndForget(home->resetReminderFilters());
        return;
    }
    home->selectedReminderStatuses.clear();
    applyFilters();
}

// --- The card ------------------------------------------------------------------------------------

ReminderTab::Flow ReminderTab::flow() const {
    if (context_.flow)
        return context_.flow();
    const std::optional<QString> core =
        context_.coreBusiness ? context_.coreBusiness() : std::nullopt;
    Flow f;
    f.product = CoreBusinessFlowHelper::isProductFlow(core);
    f.serviceOnly = CoreBusinessFlowHelper::isServiceOnlyFlow(core);
    f.garage = CoreBusinessFlowHelper::isGarageFlow(core);
    f.laundry = CoreBusinessFlowHelper::isLaundryFlow(core);
    if (!f.laundry && context_.home) {
        const std::optional<LoginTypeEntity>& login = context_.home->loginTypeData.get();
        if (login && login->loginType &&
            login->loginType->toLower().contains(QLatin1String("laundry")))
            f.laundry = true;
    }
    return f;
}

QString ReminderTab::shopTitle(const Job& job, Flow flow, bool employee) {
    const QString product = productName(job);
    if (!product.isEmpty())
        return product;
    const QString service = serviceNameOf(job).trimmed();
    if (!service.isEmpty())
        return service;
    if (flow.product)
        return QStringLiteral("No Product");
    if (flow.serviceOnly)
        return QStringLiteral("No Service");
    if (!employee && flow.laundry) {
        if (!job.jobsheetGarment || job.jobsheetGarment->isEmpty())
            return QStringLiteral("Laundry Job");
        const auto& garments = *job.jobsheetGarment;
        QString first = garments.first().name.value_or(QString());
        if (first.isEmpty())
            first = QStringLiteral("Laundry Job");
        if (garments.size() >= 2)
            first += QStringLiteral(" (+%1)").arg(garments.size() - 1);
        return first;
    }
    const QString number = vehicleField(job, &Vehicle::vehicleNumber).value_or(QString());
    return number.isEmpty() ? QStringLiteral("No Vehicle") : number;
}

QStringList ReminderTab::shopSubtitle(const Job& job, Flow flow, bool employee) {
    const QString brand = productBrand(job);
    const bool ownerLaundry = !employee && flow.laundry;
    QString first;
    if (!brand.isEmpty())
        first = brand;
    else if (!flow.product && !ownerLaundry)
        first = vehicleField(job, &Vehicle::vehicleName).value_or(QString());
    QString variant;
    QString company;
    if (!flow.product && brand.isEmpty() && !ownerLaundry) {
        variant = vehicleField(job, &Vehicle::vehicleVariant).value_or(QString());
        company = vehicleField(job, &Vehicle::companyBrand).value_or(QString());
    }
    return {first, variant, company};
}

QString ReminderTab::statusText(const Job& job, Business business) {
    if (job.reminderStatus && (business == Business::Garage || !job.reminderStatus->isEmpty()))
        return *job.reminderStatus;
    if (business == Business::Shop && job.status && !job.status->isEmpty())
        return *job.status;
    return QStringLiteral("Unknown");
}

RemindersCardConfig<Job> ReminderTab::cardConfig(int index, const Job& job) const {
    using Config = RemindersCardConfig<Job>;
    Config c;
    c.item = std::make_shared<const Job>(job);
    c.index = index;
    c.getId = [](const Job& j) { return Values::idText(j); };
    const Business business = context_.business;
    c.getStatus = [business](const Job& j) -> std::optional<QString> {
        return statusText(j, business);
    };
    c.getOwnerMobileNumber = [](const Job& j) { return Values::customerPhone(j); };
    c.getBillAmount = [](const Job& j) -> std::optional<QString> {
        return Values::billAmountText(j);
    };
    c.getDaysUntilReminder = [](const Job& j) { return j.daysUntilReminder; };
    c.getNextReminderKm = [](const Job& j) -> std::optional<qint64> {
        return j.nextReminderKm.value_or(0);
    };
    if (business == Business::Garage) {
        c.getOwnerName = [](const Job& j) { return Values::customerName(j); };
        c.getOwnerImage = [](const Job& j) { return Values::ownerImage(j); };
        c.getVehicleNumber = [](const Job& j) { return Values::vehicleNumber(j); };
        c.getVehicleName = [](const Job& j) { return vehicleField(j, &Vehicle::vehicleName); };
        c.getCompanyBrand = [](const Job& j) { return vehicleField(j, &Vehicle::companyBrand); };
        c.getVehicleModel = [](const Job& j) { return vehicleField(j, &Vehicle::vehicleVariant); };
        c.getMeterReading = [](const Job& j) { return j.meterReading; };
        c.getUpcomingExpiryStatus = [](const Job& j) -> std::optional<QList<CardExpiryEntry>> {
            if (!j.upcomingExpiryStatus)
                return std::nullopt;
            QList<CardExpiryEntry> entries;
            for (const auto& e : *j.upcomingExpiryStatus)
                entries.append({.type = e.type, .date = e.date, .days = e.days});
            return entries;
        };
        c.hideVehicleInfo = laundryFlag_.get();
    } else {
        const Flow f = flow();
        const bool employee = context_.employee;
        c.getOwnerName = [](const Job& j) -> std::optional<QString> {
            return Values::customerName(j).value_or(QStringLiteral("Unknown Customer"));
        };
        c.getVehicleNumber = [f, employee](const Job& j) -> std::optional<QString> {
            return shopTitle(j, f, employee);
        };
        c.getVehicleName = [f, employee](const Job& j) {
            return nonEmpty(shopSubtitle(j, f, employee).at(0));
        };
        c.getVehicleModel = [f, employee](const Job& j) {
            return nonEmpty(shopSubtitle(j, f, employee).at(1));
        };
        c.getCompanyBrand = [f, employee](const Job& j) {
            return nonEmpty(shopSubtitle(j, f, employee).at(2));
        };
        c.hideVehicleInfo = laundryFlag_.get();
    }
    c.hideMeterInfo = hideMeter_.get();

    const ReminderTab self = *this;
    c.onCall = HomeTabActions::cardAction<Config>(self, Action::Call);
    c.onWhatsApp = HomeTabActions::cardAction<Config>(self, Action::WhatsApp);
    c.onPdfView = HomeTabActions::cardAction<Config>(self, Action::PdfView);
    c.onHistory = HomeTabActions::cardAction<Config>(self, Action::History);
    c.onActivity = HomeTabActions::cardAction<Config>(self, Action::Activity);
    c.onStatusUpdate = [self](QString id, QString status) {
        return self.changeStatus(std::move(id), std::move(status));
    };
    if (context_.employee) {
        const bool granted =
            context_.permissions && context_.permissions->flag(Permission::ChangeStatus).get();
        c.isStatusDisabled = !granted;
        c.onStatusDisabledTap = [self] { self.allowed(Permission::ChangeStatus); };
    }
    return c;
}

QWidget* ReminderTab::build(QWidget* parent, int index, const Job& job) const {
    return makeRemindersCard(cardConfig(index, job), parent);
}

// --- Actions -------------------------------------------------------------------------------------

ReminderTab::Permission ReminderTab::permissionFor(Action action) {
    switch (action) {
    case Action::Call:
        return Permission::CallToCustomer;
    case Action::WhatsApp:
        return Permission::WhatsAppToCustomer;
    case Action::PdfView:
        return Permission::PdfView;
    case Action::History:
        return Permission::ViewHistory;
    case Action::Activity:
        return Permission::Activity;
    }
    return Permission::Activity;
}

bool ReminderTab::offers(Action action) const {
    if (action == Action::History && context_.business == Business::Shop && context_.employee)
        return !flow().product;
    return true;
}

bool ReminderTab::allowed(Permission permission) const {
    return actions_.allowed(permission);
}

QCoro::Task<> ReminderTab::run(Action action, Job job) const {
    return runIn(*this, action, std::move(job));
}

QCoro::Task<> ReminderTab::runIn(ReminderTab self, Action action, Job job) {
    if (!self.allowed(permissionFor(action)))
        co_return;
    const bool shop = self.context_.business == Business::Shop;
    switch (action) {
    case Action::Call: {
        // The shop owner dials with the customer's country code.
        auto calling = HomeTabActions::call(
            Values::customerPhone(job),
            shop && !self.context_.employee ? Values::customerCountryCode(job) : std::nullopt);
        co_await std::move(calling);
        break;
    }
    case Action::WhatsApp: {
        const QString phone = Values::customerPhone(job).value_or(QString());
        if (!job.shopcustomer || phone.isEmpty())
            co_return;
        auto sending =
            HomeTabActions::whatsApp(Values::customerCountryCode(job), Values::idText(job), phone,
                                     QStringLiteral("vehicle_service_reminder"));
        co_await std::move(sending);
        break;
    }
    case Action::PdfView: {
        CardRecord record;
        record.getInvoiceUrl = fixed(job.invoiceUrl);
        record.getUsername = fixed(Values::customerName(job));
        record.getStatus = fixed(job.status);
        record.getVehicleNumber = fixed(Values::vehicleNumber(job));
        record.getInvoiceNumber = fixed(job.invoiceNumber);
        record.getQrUrl = fixed(job.qrUrl);
        if (shop) {
            record.getJobCardNumber = fixed(job.jobCardNumber);
            record.getInvoiceDownloadUrl = fixed(job.invoiceDownloadUrl);
        } else {
            record.getJobCardNumber = fixed(Values::idText(job));
        }
        if (shop || self.context_.employee) {
            record.getCountryCode = fixed(Values::customerCountryCode(job));
            record.getPhoneNumber = fixed(Values::customerPhone(job));
        }
        CardActionHelper::handlePdfView(std::move(record));
        break;
    }
    case Action::History:
        self.actions_.history<Job>(
            job,
            [](const Job& j) -> std::optional<QString> {
                return j.vehicleId ? std::optional(QString::number(*j.vehicleId)) : std::nullopt;
            },
            [](const Job& j) { return Values::vehicleNumber(j); },
            QStringLiteral("No vehicle data available for this reminder"));
        break;
    case Action::Activity: {
        CardActionHelper::ActivityAccessors<Job> accessors;
        accessors.getJobsheetId = [](const Job& j) -> std::optional<QString> {
            return j.id ? std::optional(QString::number(*j.id)) : std::nullopt;
        };
        const QString kind = shop && !self.context_.employee ? QStringLiteral("job_sheet")
                                                             : QStringLiteral("reminder_job_sheet");
        self.actions_.activity<Job>(
            kind, job, [](const Job& j) { return Values::vehicleNumber(j); }, accessors);
        break;
    }
    }
}

QCoro::Task<> ReminderTab::changeStatus(QString id, QString status) const {
    return changeStatusIn(*this, std::move(id), std::move(status));
}

QCoro::Task<> ReminderTab::changeStatusIn(ReminderTab self, QString id, QString status) {
    if (!self.allowed(Permission::ChangeStatus))
        throw std::runtime_error("the employee may not change the reminder status");
    auto updating = self.context_.home->statusUpdateReminder(id, status);
    const bool accepted = co_await std::move(updating);
    if (!accepted)
        throw std::runtime_error("the reminder status update was not accepted");
    // The row shows the new status until the quiet reload brings the server's.
    StatusAction::updateRow(self.context_.home->reminders.items, id.toLongLong(),
                            [&status](Job& job) { job.reminderStatus = status; });
}

} // namespace corvane
