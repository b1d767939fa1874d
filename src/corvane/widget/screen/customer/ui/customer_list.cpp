#include "corvane/widget/screen/customer/ui/customer_list.h"

#include "corvane/core/session.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/utils/helper/employee_helper.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/employee_permission_controller.h"
#include "corvane/widget/screen/customer/controllers/import_export_controller.h"
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"
#include "corvane/widget/screen/customer/ui/customer_form.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"
#include "platform/ui/rx_rebuilder.h"

#include <QTimer>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

const QString kCustomer = QStringLiteral("customer");
const QString kAccountCustomer = QStringLiteral("account_customer");

std::shared_ptr<GenericCustomerController> putCustomerController() {
    return Registry::instance().put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); });
}

CardAccessors<CustomerListData> customerAccessors() {
    CardAccessors<CustomerListData> accessors;
    accessors.getPhoneNumber = [](const CustomerListData& c) { return c.phoneno; };
    accessors.getCountryCode = [](const CustomerListData& c) { return c.countryCode; };
    accessors.getId = [](const CustomerListData& c) -> std::optional<QString> {
        return c.id ? std::optional<QString>(QString::number(*c.id)) : std::nullopt;
    };
    accessors.getUsername = [](const CustomerListData& c) { return c.username; };
    return accessors;
}

} // namespace

CustomerList::CustomerList(QWidget* parent)
    : ControllerPage(putCustomerController(), parent)
    , lists_(Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }))
    , importExport_(Registry::instance().put<ImportExportController>(
          [] { return std::make_shared<ImportExportController>(); }))
    , searchText_(std::make_shared<platform::state::Rx<QString>>())
    , searchDebounce_(std::make_unique<DebounceHelper>(500))
    , importReload_(std::make_unique<DebounceHelper>(500))
    , compactSubtitle_(std::make_unique<platform::state::Rx<bool>>(false))
    , hideServiceInfo_(std::make_unique<platform::state::Rx<bool>>(true))
    , hideMeterReading_(std::make_unique<platform::state::Rx<bool>>(true)) {
    setObjectName(QStringLiteral("customerListPage"));
    initializePermissions();

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    builtAsAccountView_ = isAccountView();
    rebuilder_ = new platform::ui::RxRebuilder([this] { return buildList(); }, this);
    column->addWidget(rebuilder_);
    // Only the account view depends on the type at build time: rebuild when it flips.
    typeWatch_ = controller()->partyType.listen([this](const QString&) {
        if (isAccountView() != builtAsAccountView_) {
            builtAsAccountView_ = isAccountView();
            rebuilder_->rebuild();
        }
    });

    QTimer::singleShot(0, this, [self = QPointer<CustomerList>(this)] {
        if (self)
            self->start();
    });
}

CustomerList::~CustomerList() = default;

GenericCustomerList* CustomerList::list() const {
    return rebuilder_ ? qobject_cast<GenericCustomerList*>(rebuilder_->child()) : nullptr;
}

bool CustomerList::isAccountView() const {
    return controller()->partyType.get() == kAccountCustomer;
}

void CustomerList::initializePermissions() {
    const QString type = Session::loginTypeOrEmpty();
    if (type == QLatin1String("garage_employee") || type == QLatin1String("shop_employee")) {
        isEmployee_ = true;
        permissions_ = Registry::instance().put<EmployeePermissionController>(
            [] { return std::make_shared<EmployeePermissionController>(); });
    }
}

void CustomerList::start() {
    controller()->partyType.set(kCustomer);
    if (!lists_->profileSetting.get() && !EmployeeHelper::isEmployeeUser())
        platform::async::fireAndForget(lists_->fetchProfileSettings(), this);
    if (!lists_->isCustomerLoading.get()) {
        lists_->customerSearch.set(QString());
        lists_->customerPage.set(1);
        lists_->hasMoreCustomers.set(true);
        fetchFirstPage(false);
    }
}

void CustomerList::fetchFirstPage(bool withQuery) {
    CustomerListFilters filters;
    filters.groupName = lists_->customerGroupFilter.get();
    filters.city = lists_->customerCityFilter.get();
    filters.state = lists_->customerStateFilter.get();
    filters.country = lists_->customerCountryFilter.get();
    if (withQuery && !searchText_->get().isEmpty())
        filters.query = searchText_->get();
    platform::async::fireAndForget(
        lists_->fetchCustomers(1, true, controller()->partyType.get(), filters), this);
}

void CustomerList::onSearchChanged(const QString& text) {
    searchText_->set(text);
    searchDebounce_->run([self = QPointer<CustomerList>(this), text] {
        if (self && self->searchText_->get() == text)
            self->controller()->updateSearchCustomer(text);
    });
}

void CustomerList::openForm(std::optional<QString> customerId) {
    controller()->resetForm();
    CustomerFormOptions form;
    form.customerId = std::move(customerId);
    form.controller = sharedController();
    form.title = QStringLiteral("Add Customer");
    platform::async::fireAndForget(
        AppNavigation::to(
            [form](const platform::nav::RouteSettings&) { return new CustomerForm(form); },
            QStringLiteral("CustomerForm")),
        this);
}

void CustomerList::handleAddCustomer() {
    if (isEmployee_ && permissions_ && !permissions_->checkAddCustomerPermission(this))
        return;
    openForm(std::nullopt);
}

void CustomerList::handleBackPressed() {
    controller()->resetForm();
    if (auto* navigator = platform::nav::Navigator::current())
        navigator->back();
}

QWidget* CustomerList::buildList() {
    GenericCustomerListParams params;
    params.title = QStringLiteral("Customer List");
    params.addButtonText = QStringLiteral("Add Customer");
    params.customers = &lists_->customerList;
    params.isLoading = &lists_->isCustomerLoading;
    params.isLoadingMore = &controller()->isLoadingMore;
    params.searchText = searchText_;
    params.customerType = &controller()->partyType;
    params.isAccountView = isAccountView();
    params.compactSubtitle = compactSubtitle_.get();
    params.hideServiceInfo = hideServiceInfo_.get();
    params.hideMeterReading = hideMeterReading_.get();
    const QPointer<CustomerList> self(this);
    params.onSearchChanged = [self](const QString& text) {
        if (self)
            self->onSearchChanged(text);
    };
    params.onRefresh = [self] {
        if (self)
            self->fetchFirstPage(false);
    };
    params.onLoadMore = [self] {
        if (self)
            platform::async::fireAndForget(self->controller()->loadMoreCustomers(), self);
    };
    params.onCustomerTap = [self](CustomerListData customer) -> QCoro::Task<> {
        if (self && customer.id)
            self->openForm(QString::number(*customer.id));
        co_return;
    };
    params.onCall = [](CustomerListData customer) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(customerAccessors().bind(customer));
        co_await std::move(calling);
    };
    params.onWhatsApp = [](CustomerListData customer) -> QCoro::Task<> {
        QCoro::Task<> sending = CardActionHelper::handleWhatsApp(customerAccessors().bind(customer),
                                                                 QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    params.onDelete = [customers = sharedController(),
                       self](CustomerListData customer) -> QCoro::Task<> {
        QCoro::Task<bool> deleting = customers->deleteCustomer(std::move(customer), self.data());
        co_await std::move(deleting);
    };
    params.onAdd = [self] {
        if (self)
            self->handleAddCustomer();
    };
    params.onImport = [self] {
        if (!self)
            return;
        const QPointer<CustomerList> page = self;
        platform::async::fireAndForget(self->importExport_->importCustomers([page] {
            if (!page)
                return;
            // The server has the rows now: reload page 1 half a second later.
            page->lists_->customersChanged();
            page->importReload_->run([page] {
                if (page)
                    platform::async::fireAndForget(
                        page->lists_->fetchCustomers(1, true, page->controller()->partyType.get()),
                        page);
            });
        }));
    };
    params.onExport = [self](const QString& choice) {
        if (!self)
            return;
        const auto [format, action] = ImportExportController::exportChoice(choice);
        platform::async::fireAndForget(self->importExport_->exportCustomers(format, action));
    };
    params.onCustomerTypeChanged = [self](const QString& type) {
        if (!self)
            return;
        self->controller()->partyType.set(type);
        self->fetchFirstPage(true);
    };
    params.onBackPressed = [self] {
        if (self)
            self->handleBackPressed();
    };
    return new GenericCustomerList(std::move(params));
}

} // namespace corvane
