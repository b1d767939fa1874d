#include "corvane/screens/home/salesmen_access_tab.h"

#include "corvane/screens/home/home_list_tab.h"
#include "corvane/screens/home/home_tab_handles.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/widget/chips/status_dropdown_helper.h"
#include "corvane/widget/chips/status_list_helper.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "platform/async/fire_and_forget.h"

namespace corvane {

namespace {

using platform::state::Rx;
using Request = SalesmenAccessTab::Request;

CardRecord::Text fixed(std::optional<QString> value) {
    return [value] { return value; };
}

// The first of the texts that is there and not blank.
std::optional<QString> firstFilled(std::initializer_list<std::optional<QString>> texts) {
    for (const std::optional<QString>& text : texts)
        if (text && !text->trimmed().isEmpty())
            return text;
    return std::nullopt;
}

// The subtitle flags of the card: never changed.
Rx<bool>* brandOnlyFlag(bool on) {
    static Rx<bool> yes(true);
    static Rx<bool> no(false);
    return on ? &yes : &no;
}

Rx<bool>* meterHidden() {
    static Rx<bool> flag(true);
    return &flag;
}

std::optional<QString> businessNameOf(const Request& r) {
    return r.businessDetail ? r.businessDetail->businessName : std::nullopt;
}

} // namespace

SalesmenAccessTab::SalesmenAccessTab(Context context)
    : context_(std::move(context)) {}

GarageHomeTabConfig<Request> SalesmenAccessTab::config() const {
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    const SalesmenAccessTab self = *this;
    HomeListTab<Request> tab;
    tab.title = QStringLiteral("Salesmen Access");
    tab.icon = context_.business == Business::Shop ? QStringLiteral("vpn_key")
                                                   : QStringLiteral("vpn_key_outlined");
    tab.list = &GarageEmpHomeController::salesmen;
    tab.loadMore = &GarageEmpHomeController::loadMoreSalesmen;
    tab.search = &GarageEmpHomeController::salesmenSearch;
    tab.onSearch = [home](const QString& text) { home->updateSearchSalesmen(text); };
    tab.dates = HomeDateTab::Salesmen;
    tab.emptyMessage = QStringLiteral("No Salesmen Access Requests Found");
    tab.searchEmptyMessage = QStringLiteral("No Salesmen Access Requests are currently available");
    tab.filters = [self] { return self.filterTabs(); };
    tab.onFilterApply = [self] { self.reloadShown(); };
    tab.onFilterReset = [self] { self.resetFilters(); };
    tab.card = [self](QWidget* parent, int index, const Request& row) {
        return self.build(parent, index, row);
    };
    return homeListTabConfig(home, tab, context_.scrollPosition);
}

QList<GenericFilterTab> SalesmenAccessTab::filterTabs() const {
    const std::shared_ptr<GarageEmpHomeController>& home = context_.home;
    HomeStatusFilter status;
    status.options = {QStringLiteral("Pending"), QStringLiteral("Accept"),
                      QStringLiteral("Reject")};
    status.selected = &GarageEmpHomeController::selectedSalesmenStatuses;
    if (const auto& overview = home->dashboardOverview.get())
        status.counts = hometabs::shownCounts(
            StatusListHelper::mapSalesmenStatusCounts(overview->salesmanAccessCounts));
    return {homeStatusFilterSection(home, status)};
}

void SalesmenAccessTab::reloadShown() const {
    const std::shared_ptr<GarageEmpHomeController>& home = context_.home;
    // The list sends only a search it is given: the shown one goes along, with the range.
    HomeListFetch args = hometabs::shownRange(*home, HomeDateTab::Salesmen);
    const QString search = home->salesmenSearch.get();
    if (!search.isEmpty())
        args.search = search;
    platform::async::fireAndForget(home->fetchSalesmenList(true, args));
}

void SalesmenAccessTab::resetFilters() const {
    context_.home->selectedSalesmenStatuses.clear();
    reloadShown();
}

// --- The card ------------------------------------------------------------------------------------

SalesmenAccessTab::Values SalesmenAccessTab::valuesOf(const Request& request) {
    const auto& salesman = request.salesmenDetail;
    const auto& business = request.businessDetail;
    const auto& user = request.userDetail;
    Values v;
    v.id = request.id ? QString::number(*request.id) : QString();
    v.heading = firstFilled({salesman ? salesman->employeeName : std::nullopt,
                             business ? business->businessName : std::nullopt})
                    .value_or(QStringLiteral("Unknown"));
    const QString status = request.status.value_or(QString());
    v.status = status.trimmed().isEmpty() ? QStringLiteral("Pending") : status;
    v.lines = {business ? business->businessName.value_or(QString()) : QString(),
               business ? business->categoryName.value_or(QString()) : QString(),
               business ? business->subCategoryName.value_or(QString()) : QString()};
    const auto either = [](std::optional<QString> first, std::optional<QString> second) {
        return first ? first : second;
    };
    v.phone = either(salesman ? salesman->employeePhone : std::nullopt,
                     user ? user->phoneno : std::nullopt);
    v.email = either(salesman ? salesman->employeeEmail : std::nullopt,
                     user ? user->email : std::nullopt);
    v.countryCode = either(salesman ? salesman->employeeCountryCode : std::nullopt,
                           user ? user->countryCode : std::nullopt);
    return v;
}

SalesmenCardConfig<Request> SalesmenAccessTab::cardConfig(int index, const Request& row) const {
    using Config = SalesmenCardConfig<Request>;
    Config c;
    c.item = std::make_shared<const Request>(row);
    c.index = index;
    c.getId = [](const Request& r) { return valuesOf(r).id; };
    c.getHeading = [](const Request& r) -> std::optional<QString> { return valuesOf(r).heading; };
    const auto line = [](int at) -> typename Config::Base::Text {
        return
            [at](const Request& r) -> std::optional<QString> { return valuesOf(r).lines.at(at); };
    };
    c.getNameLine = line(0);
    c.getModelLine = line(1);
    c.getBrandLine = line(2);
    c.getStatus = [](const Request& r) { return valuesOf(r).status; };
    c.getMobileNumber = [](const Request& r) { return valuesOf(r).phone; };
    const SalesmenAccessTab self = *this;
    const std::shared_ptr<GarageEmpHomeController> home = context_.home;
    const std::optional<qint64> rowId = row.id;
    c.buildStatusDropdown = [self, home, rowId](QString status, QString id) -> QWidget* {
        // The row takes the decision only after the server accepted it.
        return StatusDropdownHelper::buildSalesmenStatusDropdown(
            status,
            [home, rowId](QString changed) {
                hometabs::setRowStatus(home->salesmen.items, rowId, changed);
            },
            [self](QString recordId, QString next) {
                return self.changeStatus(std::move(recordId), std::move(next));
            },
            id);
    };
    const auto action = [self](Action a) -> typename Config::Base::Action {
        return [self, a](typename Config::Base::Record record) {
            return self.run(a, record ? *record : Request{});
        };
    };
    c.onCall = action(Action::Call);
    c.onWhatsApp = action(Action::WhatsApp);
    c.onHistory = action(Action::History);
    c.onActivity = action(Action::Activity);
    c.brandOnly = brandOnlyFlag(context_.brandOnly);
    c.hideMeterInfo = meterHidden();
    return c;
}

QWidget* SalesmenAccessTab::build(QWidget* parent, int index, const Request& row) const {
    return makeSalesmenCard(cardConfig(index, row), parent);
}

// --- Actions -------------------------------------------------------------------------------------

QCoro::Task<> SalesmenAccessTab::run(Action action, Request request) const {
    return runIn(*this, action, std::move(request));
}

QCoro::Task<> SalesmenAccessTab::runIn(SalesmenAccessTab self, Action action, Request request) {
    const Values values = valuesOf(request);
    const std::optional<QString> userCode =
        request.userDetail ? request.userDetail->countryCode : std::nullopt;
    switch (action) {
    case Action::Call: {
        CardRecord record;
        record.getPhoneNumber = fixed(values.phone);
        if (self.context_.business == Business::Shop)
            record.getCountryCode = fixed(userCode);
        auto calling = CardActionHelper::handleCall(std::move(record));
        co_await std::move(calling);
        break;
    }
    case Action::WhatsApp: {
        CardRecord record;
        record.getCountryCode = fixed(userCode);
        record.getId = fixed(values.id);
        record.getPhoneNumber =
            fixed(request.userDetail ? request.userDetail->phoneno : std::nullopt);
        auto sending =
            CardActionHelper::handleWhatsApp(std::move(record), QStringLiteral("inquiry"));
        co_await std::move(sending);
        break;
    }
    case Action::History:
        // A request names no vehicle: always the message.
        CardActionHelper::handleHistory<Request>(
            self.context_.widget, request,
            [](const Request&) -> std::optional<QString> { return std::nullopt; },
            [](const Request& r) { return businessNameOf(r); },
            QStringLiteral("No data available for history"));
        break;
    case Action::Activity: {
        CardActionHelper::ActivityAccessors<Request> accessors;
        accessors.errorMessage = QStringLiteral("No data available for activity");
        accessors.getActivityId = [](const Request& r) -> std::optional<QString> {
            return r.id ? std::optional(QString::number(*r.id)) : std::nullopt;
        };
        CardActionHelper::handleActivity<Request>(
            QStringLiteral("salesmen_access"), self.context_.widget, request,
            [](const Request& r) -> std::optional<QString> {
                return businessNameOf(r).value_or(QStringLiteral("Business"));
            },
            accessors);
        break;
    }
    }
}

QCoro::Task<bool> SalesmenAccessTab::changeStatus(QString id, QString status) const {
    return context_.home->updateSalesmenAccessStatus(std::move(id), std::move(status));
}

} // namespace corvane
