/*
 * Shows the accounts as a searchable list that loads further pages on demand, with actions to add,
 * edit, delete, call, message, import and export. The page builds a GenericCustomerList that
 * watches state held by two controllers and by the page, and that reports back through callbacks.
 * Searches and type changes go through the page's own controller, while a refresh fetches page 1
 * through lists_. After a saved form or an import, customersChanged has to come before the reload.
 * Loading begins in start, one frame after construction, and refreshFirstPage does nothing until
 * then.
 */
#include "corvane/widget/screen/account/generic/account_option_page.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/screen/account/models/account_customer_data.h"
#include "corvane/widget/screen/account/ui/account_customer_form.h"
#include "corvane/widget/screen/customer/controllers/import_export_controller.h"
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"
#include "platform/async/fire_and_forget.h"
#include "platform/async/guard.h"
#include "platform/async/next_turn.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace corvane {

namespace {

using platform::state::Registry;

// A free function because the base class is initialised with its result, before the page has any
// members.
std::shared_ptr<GenericCustomerController> putCustomerController() {
    return Registry::instance().put<GenericCustomerController>(
        [] { return std::make_shared<GenericCustomerController>(); });
}

CardAccessors<CustomerListData> partyAccessors() {
    CardAccessors<CustomerListData> accessors;
    accessors.getPhoneNumber = [](const CustomerListData& c) { return c.phoneno; };
    accessors.getCountryCode = [](const CustomerListData& c) { return c.countryCode; };
    accessors.getId = [](const CustomerListData& c) -> std::optional<QString> {
        // A row without an id stays without one instead of turning into the text "0".
        return c.id ? std::optional<QString>(QString::number(*c.id)) : std::nullopt;
    };
    accessors.getUsername = [](const CustomerListData& c) { return c.username; };
    return accessors;
}

} // namespace

const QString AccountOptionPage::kAccountType = QStringLiteral("account_customer");

AccountOptionPage::AccountOptionPage(QWidget* parent)
    : ControllerPage(putCustomerController(), parent)
    , lists_(Registry::instance().put<CustomListController>(
          [] { return std::make_shared<CustomListController>(); }))
    , importExport_(Registry::instance().put<ImportExportController>(
          [] { return std::make_shared<ImportExportController>(); }))
    , searchText_(std::make_shared<platform::state::Rx<QString>>())
    , importReload_(std::make_unique<DebounceHelper>(500))
    , compactSubtitle_(std::make_unique<platform::state::Rx<bool>>(true))
    , hideServiceInfo_(std::make_unique<platform::state::Rx<bool>>(true))
    , hideMeterReading_(std::make_unique<platform::state::Rx<bool>>(true)) {
    setObjectName(QStringLiteral("accountOptionPage"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    // buildList hands out pointers to the members created in the initialiser list, so it can only
    // run once they exist.
    list_ = buildList();
    if (QAbstractButton* add = list_->addButton())
        add->setAccessibleName(QStringLiteral("Add Account"));
    column->addWidget(list_);

    const QPointer<AccountOptionPage> self(this);
    // The first load waits until the page has had a frame to appear; a page destroyed or hidden by
    // then does not start loading.
    platform::async::afterNextFrame(this, [self] {
        if (self && self->isVisible())
            self->start();
    });
}

AccountOptionPage::~AccountOptionPage() = default;

const QString& AccountOptionPage::searchText() const {
    return searchText_->get();
}

void AccountOptionPage::start() {
    // Opens refreshFirstPage, which would otherwise ask for whatever type the controller held
    // before this page set its own.
    started_ = true;
    controller()->partyType.set(kAccountType);
    controller()->updateSearchCustomer(QString());
}

void AccountOptionPage::_onSearchChanged(const QString& text) {
    // Kept so that a reload after a saved form or a change of type can repeat the same search.
    searchText_->set(text);
    controller()->updateSearchCustomer(text);
}

void AccountOptionPage::refreshFirstPage() {
    if (!started_)
        return;
    platform::async::fireAndForget(lists_->fetchCustomers(1, true, controller()->partyType.get()),
                                   this);
}

void AccountOptionPage::_openAccountForm(std::optional<CustomerListData> party) {
    platform::async::fireAndForget(runAccountForm(std::move(party)), this);
}

QCoro::Task<> AccountOptionPage::runAccountForm(std::optional<CustomerListData> party) {
    // Taken before the wait, because the page may be closed while the form is open.
    const platform::async::Guard alive(this);
    AccountCustomerFormArgs args;
    if (party) {
        // The form edits a copy made through the row's JSON form, never the row itself.
        try {
            // The conversion can throw; caught here, it ends this one attempt with a log entry and
            // no form is opened.
            args.customer = AccountCustomerData::fromCustomerListData(*party);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("The account could not be opened: ") +
                         QString::fromUtf8(error.what()));
            co_return;
        }
    }
    args.entryType = QStringLiteral("Account");
    // The builder carries its own copy of args and so does not depend on this coroutine's locals.
    auto opening = AppNavigation::to(
        [args](const platform::nav::RouteSettings&) { return new AccountCustomerForm(args); },
        QStringLiteral("AccountCustomerForm"));
    const QVariant result = co_await std::move(opening);
    // Only a form that closes with true has saved something; any other result leaves the list as
    // it is. The guard is tested first, since everything below uses members.
    if (!alive || result != QVariant(true))
        co_return;
    // The saved account changed the rows: the reload must not be taken for a repeat.
    lists_->customersChanged();
    // Searches again with the current text, so the user comes back to the same filtered list.
    controller()->updateSearchCustomer(searchText_->get());
}

// Builds the group name above its caption for a row's header. A row with no group, or an empty
// one, gets null instead of an empty block. The widget is made without a parent, so its lifetime
// is in the caller's hands.
QWidget* AccountOptionPage::buildGroupBlock(const CustomerListData& row) {
    const QString group = row.groupName.value_or(QString());
    if (group.isEmpty())
        return nullptr;
    auto* block = new QWidget;
    block->setObjectName(QStringLiteral("accountGroupBlock"));
    auto* column = new QVBoxLayout(block);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    // This stretch and the matching one at the end keep the two labels vertically centred.
    column->addStretch(1);
    auto* name = new QLabel(group, block);
    name->setObjectName(QStringLiteral("accountGroupName"));
    name->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    name->setStyleSheet(
        themed(QStringLiteral("color: @accent; font-size: 14px; font-weight: 700;")));
    auto* caption = new QLabel(QStringLiteral("Group"), block);
    caption->setObjectName(QStringLiteral("accountGroupCaption"));
    caption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    caption->setStyleSheet(
        themed(QStringLiteral("color: @controlText; font-size: 12px; font-weight: 500;")));
    column->addWidget(name);
    column->addWidget(caption);
    column->addStretch(1);
    return block;
}

GenericCustomerList* AccountOptionPage::buildList() {
    GenericCustomerListParams params;
    params.title = QStringLiteral("Account List");
    params.addButtonText = QStringLiteral("Add Account");
    // From here on the list receives plain pointers to state it does not own: the two controllers
    // and the page's flags must live as long as the list uses them.
    params.customers = &lists_->customerList;
    params.isLoading = &lists_->isCustomerLoading;
    params.isLoadingMore = &controller()->isLoadingMore;
    // Shared rather than pointed to: the page and the list hold the same text object.
    params.searchText = searchText_;
    params.customerType = &controller()->partyType;
    params.isAccountView = true;
    params.compactSubtitle = compactSubtitle_.get();
    params.hideServiceInfo = hideServiceInfo_.get();
    params.hideMeterReading = hideMeterReading_.get();
    // The callbacks hold this pointer instead of `this`; it turns null when the page is destroyed,
    // so a late call does nothing.
    const QPointer<AccountOptionPage> self(this);
    params.onSearchChanged = [self](const QString& text) {
        if (self)
            self->_onSearchChanged(text);
    };
    params.onCustomerTypeChanged = [self](const QString& type) {
        if (!self)
            return;
        // The type is set before the search is repeated, and the text is kept: switching type with
        // "ram" typed searches "ram" again under the new type.
        self->controller()->partyType.set(type);
        self->controller()->updateSearchCustomer(self->searchText_->get());
    };
    params.onRefresh = [self] {
        if (self)
            self->refreshFirstPage();
    };
    params.onLoadMore = [self] {
        if (self)
            platform::async::fireAndForget(self->controller()->loadMoreCustomers(), self);
    };
    params.onCustomerTap = [self](CustomerListData row) -> QCoro::Task<> {
        // The form runs detached, so the tap's task finishes at once and does not wait for the
        // form to close.
        if (self)
            self->_openAccountForm(std::move(row));
        co_return;
    };
    // Holds the controller itself rather than reaching it through the page, so a deletion can
    // still be started when the page is gone; the second argument is then null.
    params.onDelete = [customers = sharedController(),
                       self](CustomerListData row) -> QCoro::Task<> {
        QCoro::Task<bool> deleting = customers->deleteCustomer(std::move(row), self.data());
        co_await std::move(deleting);
    };
    params.onCall = [](CustomerListData row) -> QCoro::Task<> {
        QCoro::Task<> calling = CardActionHelper::handleCall(partyAccessors().bind(row));
        co_await std::move(calling);
    };
    params.onWhatsApp = [](CustomerListData row) -> QCoro::Task<> {
        QCoro::Task<> sending =
            CardActionHelper::handleWhatsApp(partyAccessors().bind(row), QStringLiteral("inquiry"));
        co_await std::move(sending);
    };
    params.onAdd = [self] {
        if (self)
            self->_openAccountForm();
    };
    params.onImport = [self] {
        if (!self)
            return;
        // The import ends at some later time, so the page is tested once when it reports back and
        // once more after the delay, as it may close during either wait.
        const QPointer<AccountOptionPage> page = self;
        platform::async::fireAndForget(self->importExport_->importAccountsParty([page] {
            if (!page)
                return;
            // The server has the rows now: page 1 again half a second later.
            page->lists_->customersChanged();
            page->importReload_->run([page] {
                if (page)
                    page->refreshFirstPage();
            });
        }));
    };
    params.onExport = [self](const QString& choice) {
        if (!self)
            return;
        const auto [format, mode] = ImportExportController::exportChoice(choice);
        platform::async::fireAndForget(self->importExport_->exportAccountsParty(format, mode));
    };
    params.buildHeaderCustomContent = [](const CustomerListData& row) {
        return buildGroupBlock(row);
    };
    params.onBackPressed = [] { AppNavigation::back(); };
    // Created without a parent; adding it to the column in the constructor makes it a child of the
    // page, which then deletes it.
    return new GenericCustomerList(std::move(params));
}

} // namespace corvane
