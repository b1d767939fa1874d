#include "corvane/screens/home/inquiry_tab.h"

#include "corvane/screens/home/home_list_tab.h"
#include "corvane/screens/home/home_tab_handles.h"

#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <stdexcept>

namespace corvane {

namespace {

using platform::state::Registry;
using platform::state::Rx;
using platform::state::RxList;
using Lead = InquiryTab::Lead;

const QString kAddTitle = QStringLiteral("Add Customer & Inquiry");

CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

QString idText(const Lead& lead) {
    return lead.id ? QString::number(*lead.id) : QString();
}

QString nameOf(const Lead& lead) {
    return lead.name.value_or(QStringLiteral("Unknown Customer"));
}

InquiryTab::CustomerFormOpener& formOpener() {
    static InquiryTab::CustomerFormOpener opener;
    return opener;
}

QCoro::Task<QVariant> openCustomerForm() {
    std::shared_ptr<GenericCustomerController> customers =
        Registry::instance().put<GenericCustomerController>(
            [] { return std::make_shared<GenericCustomerController>(); });
    customers->resetForm();
    const CustomerFormOptions form{.controller = customers, .title = kAddTitle};
    auto opening = AppNavigation::to(
        [form](const platform::nav::RouteSettings&) -> QWidget* { return new CustomerForm(form); },
        QStringLiteral("CustomerForm"));
    QVariant result = co_await std::move(opening);
    co_return result;
}

} // namespace

InquiryTab::InquiryTab(Context context)
    : context_(std::move(context))
    , actions_(context_.permissions, context_.employee, context_.widget)
    , shown_(std::make_shared<Rx<bool>>(true)) {}

void InquiryTab::setCustomerFormOpener(CustomerFormOpener opener) {
    formOpener() = std::move(opener);
}

GarageHomeTabConfig<Lead> InquiryTab::config() const {
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    const InquiryTab self = *this;
    HomeListTab<Lead> tab;
    tab.title = QStringLiteral("Inquiry");
    tab.icon = QStringLiteral("person_add_alt");
    tab.list = &GarageEmpHomeController::leads;
    tab.loadMore = &GarageEmpHomeController::loadMoreLeads;
    tab.search = &GarageEmpHomeController::leadSearch;
    tab.onSearch = [home](const QString& text) { home->updateSearchLead(text); };
    tab.dates = HomeDateTab::Lead;
    tab.emptyMessage = QStringLiteral("No Inquiries Found");
    tab.searchEmptyMessage = QStringLiteral("No Inquiries are currently available");
    tab.filters = [self] { return self.filterTabs(); };
    tab.filtersOnOpen = false;
    tab.onFilterApply = [self] { self.reloadShown(); };
    tab.onFilterReset = [self] { self.resetFilters(); };
    tab.card = [self](QWidget* parent, int index, const Lead& lead) {
        return self.build(parent, index, lead);
    };
    tab.onAdd = [self] { platform::async::fireAndForget(self.addCustomer()); };
    tab.addButtonLabel = QStringLiteral("Add Customer");
    return homeListTabConfig(home, tab, context_.scrollPosition);
}

QList<GenericFilterTab> InquiryTab::filterTabs() const {
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    HomeStatusFilter status;
    for (const StatusEntry& entry : StatusListHelper::getLeadStatusList())
        status.options.append(entry.value);
    status.selected = &GarageEmpHomeController::selectedLeadStatuses;
    if (const auto& overview = home->dashboardOverview.get()) {
        const std::optional<LoginTypeEntity>& login = home->loginTypeData.get();
        status.counts = hometabs::shownCounts(StatusListHelper::mapLeadStatusCounts(
            overview->leadStatusCounts, login ? login->loginType : std::nullopt));
    }
    return {homeStatusFilterSection(home, status)};
}

void InquiryTab::reloadShown() const {
    const auto& home = context_.home;
    HomeListFetch args = hometabs::shownRange(*home, HomeDateTab::Lead);
    const QString search = home->leadSearch.get();
    if (!search.isEmpty())
        args.search = search;
    platform::async::fireAndForget(home->fetchLeadList(true, args));
}

void InquiryTab::resetFilters() const {
    context_.home->selectedLeadStatuses.clear();
    reloadShown();
}

QCoro::Task<> InquiryTab::addCustomer() const {
    return addCustomerIn(*this);
}

QCoro::Task<> InquiryTab::addCustomerIn(InquiryTab self) {
    auto opening = formOpener() ? formOpener()() : openCustomerForm();
    co_await std::move(opening);
    // Closed with or without a save: the list may hold a new inquiry either way.
    self.reloadShown();
}

// --- The card ------------------------------------------------------------------------------------

std::optional<QString> InquiryTab::vehicleSummary(const Lead& lead) {
    if (!lead.vehicleList || lead.vehicleList->isEmpty())
        return std::nullopt;
    const LeadVehicle& first = lead.vehicleList->first();
    QString text = (first.companyBrand.value_or(QString()) + QLatin1Char(' ') +
                    first.vehicleName.value_or(QString()) + QLatin1Char(' ') +
                    first.vehicleNumber.value_or(QString()))
                       .trimmed();
    // An empty first vehicle followed by others still names how many follow.
    if (lead.vehicleList->size() > 1)
        text += QStringLiteral(" +%1 more").arg(lead.vehicleList->size() - 1);
    if (text.isEmpty())
        return std::nullopt;
    return text;
}

QString InquiryTab::statusOf(const Lead& lead) const {
    if (lead.status)
        return *lead.status;
    if (context_.business == Business::Garage && context_.employee)
        return QStringLiteral("Pending");
    return {};
}

CustomerCardConfig<Lead> InquiryTab::cardConfig(int index, const Lead& lead) const {
    using Config = CustomerCardConfig<Lead>;
    Config c;
    c.item = std::make_shared<const Lead>(lead);
    c.index = index;
    c.getId = [](const Lead& l) { return idText(l); };
    c.getName = [](const Lead& l) -> std::optional<QString> { return nameOf(l); };
    c.getOwnerMobileNumber = [](const Lead& l) { return l.phoneno; };
    c.getLocation = [](const Lead& l) { return l.location; };
    c.getTimeAgo = [](const Lead& l) { return l.timeAgo; };
    c.getOwnerEmail = [](const Lead& l) { return l.email; };
    c.getCompanyName = [](const Lead& l) { return l.companyName; };
    c.getVehicleSummary = [](const Lead& l) { return vehicleSummary(l); };
    c.getVehicleCount = [](const Lead& l) -> std::optional<qint64> {
        if (!l.vehicleList)
            return std::nullopt;
        return l.vehicleList->size();
    };
    const InquiryTab self = *this;
    c.getStatus = [self](const Lead& l) -> std::optional<QString> { return self.statusOf(l); };
    c.hideVehicleInfo = shown_.get();
    c.hideMeterInfo = shown_.get();
    c.showRemark = true;
    c.hideStatusBanner = true;
    c.onCall = HomeTabActions::cardAction<Config>(self, Action::Call);
    c.onWhatsApp = HomeTabActions::cardAction<Config>(self, Action::WhatsApp);
    c.onEmail = HomeTabActions::cardAction<Config>(self, Action::Email);
    c.onActivity = HomeTabActions::cardAction<Config>(self, Action::Activity);
    c.onHistory = HomeTabActions::cardAction<Config>(self, Action::History);
    c.onStatusUpdate = [self](QString id, QString status) {
        return self.changeStatus(std::move(id), std::move(status));
    };
    if (context_.employee) {
        // The panel takes a status only after an accepted update; the row follows it.
        const std::shared_ptr<GarageEmpHomeController> home = context_.home;
        const std::optional<qint64> id = lead.id;
        c.onStatusChanged = [home, id](QString status) {
            if (!id)
                return;
            for (qsizetype i = 0; i < home->leads.items.size(); ++i) {
                const Lead& row = home->leads.items.at(i);
                if (row.id == id && row.status != status) {
                    Lead changed = row;
                    changed.status = status;
                    home->leads.items.setAt(i, std::move(changed));
                    return;
                }
            }
        };
    }
    return c;
}

QWidget* InquiryTab::build(QWidget* parent, int index, const Lead& lead) const {
    return makeCustomerCard(cardConfig(index, lead), parent);
}

// --- Actions -------------------------------------------------------------------------------------

InquiryTab::Permission InquiryTab::permissionFor(Action action) {
    switch (action) {
    case Action::Call:
        return Permission::CallToCustomer;
    case Action::WhatsApp:
        return Permission::WhatsAppToCustomer;
    case Action::Email:
        return Permission::Email;
    case Action::Activity:
        return Permission::Activity;
    case Action::History:
        return Permission::ViewHistory;
    }
    return Permission::Activity;
}

bool InquiryTab::offers(Action action) const {
    if (action != Action::History)
        return true;
    if (!context_.employee)
        return false;
    if (context_.business == Business::Shop)
        return !(context_.isProductFlow && context_.isProductFlow());
    return true;
}

bool InquiryTab::allowed(Permission permission) const {
    return actions_.allowed(permission);
}

QCoro::Task<> InquiryTab::run(Action action, Lead lead) const {
    return runIn(*this, action, std::move(lead));
}

QCoro::Task<> InquiryTab::runIn(InquiryTab self, Action action, Lead lead) {
    if (!self.allowed(permissionFor(action)))
        co_return;
    const bool shop = self.context_.business == Business::Shop;
    switch (action) {
    case Action::Call: {
        // The shop owner dials with the lead's country code.
        auto calling = HomeTabActions::call(
            lead.phoneno, shop && !self.context_.employee ? lead.countryCode : std::nullopt);
        co_await std::move(calling);
        break;
    }
    case Action::WhatsApp: {
        auto sending = HomeTabActions::whatsApp(lead.countryCode, idText(lead), lead.phoneno,
                                                QStringLiteral("inquiry"));
        co_await std::move(sending);
        break;
    }
    case Action::Email: {
        CardRecord record;
        record.getEmail = fixed(lead.email);
        auto mailing = CardActionHelper::handleEmail(std::move(record));
        co_await std::move(mailing);
        break;
    }
    case Action::Activity: {
        CardActionHelper::ActivityAccessors<Lead> accessors;
        accessors.getLeadId = [](const Lead& l) -> std::optional<QString> {
            return l.id ? std::optional(QString::number(*l.id)) : std::nullopt;
        };
        const QString kind = !shop && self.context_.employee ? QStringLiteral("lead")
                                                             : QStringLiteral("customer_lead");
        self.actions_.activity<Lead>(
            kind, lead, [](const Lead& l) -> std::optional<QString> { return nameOf(l); },
            accessors);
        break;
    }
    case Action::History:
        // A lead has no vehicle of its own: the history always answers with its error.
        self.actions_.history<Lead>(
            lead, [](const Lead&) -> std::optional<QString> { return std::nullopt; },
            [](const Lead& l) -> std::optional<QString> { return nameOf(l); },
            QStringLiteral("No data available for history"));
        break;
    }
}

QCoro::Task<> InquiryTab::changeStatus(QString id, QString status) const {
    return changeStatusIn(*this, std::move(id), std::move(status));
}

QCoro::Task<> InquiryTab::changeStatusIn(InquiryTab self, QString id, QString status) {
    if (!self.allowed(Permission::ChangeStatus))
        throw std::runtime_error("the employee may not change the lead status");
    auto updating = self.context_.home->statusUpdateLead(id, status);
    const bool accepted = co_await std::move(updating);
    if (!accepted)
        throw std::runtime_error("the lead status update was not accepted");
}

} // namespace corvane
