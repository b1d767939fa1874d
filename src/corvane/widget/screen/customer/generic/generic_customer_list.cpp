/*
 * Shows customers as a searchable, paged list of cards with a filter sheet, leaving loading,
 * saving and navigation to callbacks supplied by the host. The static row rules turn a customer
 * into the name, status and allowed actions of its card. Filters exist twice: the applied values
 * live in the shared list controller and the host's customer type, and a draft copy lives here for
 * the sheet. Opening the sheet copies applied to draft, applying copies the draft back, and reset
 * clears the applied values and then the draft. The first load waits until the page is current,
 * and is asked for only if there are no rows.
 */
#include "corvane/widget/screen/customer/generic/generic_customer_list.h"

#include "corvane/utils/modern_toast.h"
#include "corvane/widget/cards/customer/customer_card.h"
#include "corvane/widget/cards/customer/customer_card_config.h"
#include "corvane/widget/cards/record_list_page.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/filter_suggestion_field.h"
#include "corvane/widget/filter_text_field.h"
#include "corvane/widget/generic_filter_sheet.h"
#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/generic_search_filter_row.h"
#include "corvane/widget/modern_suggestion_field.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/record_card_state.h"
#include "corvane/widget/suggestion_overlay.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/nav/page_return_watcher.h"
#include "platform/state/registry.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <array>

namespace corvane {

namespace {

using platform::state::Registry;

// These are the values exchanged with the host as the customer type and used as option keys in the
// filter. The words the user reads are mapped to them in filterTabs, so a label can change without
// touching a key.
const QString kCustomer = QStringLiteral("customer");
const QString kAccountCustomer = QStringLiteral("account_customer");
const QString kCustomerLead = QStringLiteral("customer_lead");

// For fields that are kept as raw JSON, such as location and grade. An absent value stays absent,
// and anything else is turned into text by the shared JSON rule.
std::optional<QString> jsonText(const std::optional<platform::json::Json>& value) {
    if (!value)
        return std::nullopt;
    return platform::json::rules::anyAsText(*value);
}

// A JSON null, a number or an empty string all count as no text. Nothing is trimmed, so a string
// of spaces does count.
bool isNonEmptyText(const std::optional<platform::json::Json>& value) {
    return value && value->is_string() && !value->as_string().empty();
}

} // namespace

// ---- Row rules ----

QString GenericCustomerList::displayName(const CustomerListData& customer) {
    // The placeholder name is treated as no name, in any letter case and with spaces around it. A
    // username of " Unnamed Customer " with the company "Acme" therefore gives "Acme". Without a
    // usable company the trimmed mobile number is next, and "--" is the last resort, so the card's
    // name is never empty.
    const auto usable = [](const std::optional<QString>& value) -> std::optional<QString> {
        if (!value)
            return std::nullopt;
        const QString trimmed = value->trimmed();
        if (trimmed.isEmpty() ||
            trimmed.compare(QLatin1String("unnamed customer"), Qt::CaseInsensitive) == 0)
            return std::nullopt;
        return trimmed;
    };
    if (const auto name = usable(customer.username))
        return *name;
    if (const auto company = usable(customer.companyName))
        return *company;
    const QString mobile = customer.phoneno.value_or(QString()).trimmed();
    if (!mobile.isEmpty())
        return mobile;
    return QStringLiteral("--");
}

// Only the first vehicle is described. Missing parts become empty text but both bars stay, so each
// part keeps its place: number "AB12" and brand "X" without a variant give "AB12||X". A customer
// without vehicles gives no summary at all, rather than two bare bars.
std::optional<QString> GenericCustomerList::vehicleSummary(const CustomerListData& customer) {
    if (!customer.vehicleList || customer.vehicleList->isEmpty())
        return std::nullopt;
    const auto& first = customer.vehicleList->constFirst();
    return first.vehicleNumber.value_or(QString()) + QLatin1Char('|') +
           first.vehicleVariant.value_or(QString()) + QLatin1Char('|') +
           first.companyBrand.value_or(QString());
}

// The order of the checks is the priority: a customer with both a follow-up and inquiries is shown
// as "Follow-up". "New" is what remains when neither is present.
QString GenericCustomerList::statusOf(const CustomerListData& customer) {
    if (isNonEmptyText(customer.followUp))
        return QStringLiteral("Follow-up");
    if (customer.inquery && !customer.inquery->isEmpty())
        return QStringLiteral("Inquiry");
    return QStringLiteral("New");
}

// Decides whether a card offers the call and WhatsApp actions. A customer without a group is taken
// to be a person and keeps them.
bool GenericCustomerList::shouldShowMobileActions(const std::optional<QString>& groupName) {
    if (!groupName)
        return true;
    // The system ledger groups, whose accounts (a bank, "Office Expenses") are no one to call.
    static const std::array<QLatin1String, 22> ledgerGroups{
        QLatin1String("bank"),
        QLatin1String("bank accounts"),
        QLatin1String("duties & taxes"),
        QLatin1String("purchase account"),
        QLatin1String("sales account"),
        QLatin1String("expenses (direct)"),
        QLatin1String("expenses (indirect)"),
        QLatin1String("jobwork expense"),
        QLatin1String("expense account"),
        QLatin1String("income (trading)"),
        QLatin1String("jobwork income (trading)"),
        QLatin1String("income"),
        QLatin1String("cash-in-hand"),
        QLatin1String("current assets"),
        QLatin1String("fixed assets"),
        QLatin1String("investments"),
        QLatin1String("profit & loss a/c"),
        QLatin1String("stock-in-hand"),
        QLatin1String("suspense account"),
        QLatin1String("partner remuneration"),
        QLatin1String("partner interest"),
        QLatin1String("misc. expenses (asset)"),
    };
    // Only the given name is lowered, so entries in the table must be written in lower case to
    // match. The whole name has to be equal: "Bank Accounts" is refused, while "Bank Loans" is let
    // through.
    const QString lower = groupName->toLower();
    for (const QLatin1String group : ledgerGroups) {
        if (lower == group)
            return false;
    }
    return true;
}

// A missing creator does not count as admin. The card's tap and delete handlers both ask this
// before they pass the row to the host.
bool GenericCustomerList::isAdminParty(const CustomerListData& customer) {
    return customer.accountCreatedBy &&
           customer.accountCreatedBy->toLower() == QLatin1String("admin");
}

// ---- Screen ----

GenericCustomerList::GenericCustomerList(GenericCustomerListParams params, QWidget* parent)
    : QWidget(parent)
    , params_(std::move(params))
    , lists_(Registry::instance().tryFind<CustomListController>())
    , tempSelectedType_(std::make_shared<platform::state::RxList<QString>>())
    , groupSuggestions_(std::make_shared<platform::state::RxList<QVariant>>())
    , groupLoading_(std::make_shared<platform::state::Rx<bool>>(false)) {
    setObjectName(QStringLiteral("genericCustomerList"));
    // The search row, the empty text and the watch below all use this pointer without a check, so
    // one is made when the host gives none.
    if (!params_.searchText)
        params_.searchText = std::make_shared<platform::state::Rx<QString>>();

    group_ = new TextEditingController(this);
    city_ = new TextEditingController(this);
    state_ = new TextEditingController(this);
    country_ = new TextEditingController(this);
    // Must follow the four text controllers, because it writes the applied filters into them.
    syncFilters();

    RecordListPage::Config config;
    config.appBar = appBar();
    config.makeSearch = [this] {
        GenericSearchFilterRow::Config search;
        search.searchQuery = params_.searchText;
        search.onSearchChanged = [this](const QString& text) {
            if (params_.onSearchChanged)
                params_.onSearchChanged(text);
        };
        search.showFilter = true;
        search.onFilterTap = [this] { openFilterSheet(); };
        search.showDateFilter = false;
        searchRow_ = new GenericSearchFilterRow(search, this);
        return searchRow_;
    };
    PagedListView::Config& body = config.list;
    body.isLoading = params_.isLoading;
    body.isLoadingMore = params_.isLoadingMore;
    // Without a list controller these stay null, and the list then has no fetched or failed state
    // to follow.
    body.hasFetched = lists_ ? &lists_->hasFetchedCustomers : nullptr;
    body.failed = lists_ ? &lists_->customers.firstPageFailed : nullptr;
    body.failure = lists_ ? &lists_->customers.failure : nullptr;
    body.errorText = PagedListView::kLoadFailedText;
    RecordListPage::bindRows(body, params_.customers);
    body.factory = [this](QWidget* parent, int index, std::shared_ptr<RecordCardState> state) {
        return buildCard(parent, index, std::move(state));
    };
    // Tells an empty customer book from a search that found nothing, by looking at the search text
    // at the time of the call.
    body.emptyText = [this] {
        return params_.searchText->get().isEmpty() ? QStringLiteral("No customers found")
                                                   : QStringLiteral("No Data found");
    };
    body.onRefresh = [this] {
        if (params_.onRefresh)
            params_.onRefresh();
    };
    body.onLoadMore = [this] {
        if (params_.onLoadMore)
            params_.onLoadMore();
    };
    config.addText = params_.addButtonText;
    config.addName = QStringLiteral("addCustomerButton");
    config.onAdd = [this] {
        if (params_.onAdd)
            params_.onAdd();
    };
    frame_ = RecordListPage::build(this, std::move(config));
    body_ = frame_.list;
    add_ = frame_.add;

    // This assignment replaces the whole vector, so the controller's listeners have to be added
    // after it.
    watches_ = frame_.watch(params_.customers, *params_.searchText);
    if (lists_) {
        // The import right can change while the page is open. The app bar is then made afresh,
        // since it reads the right only when it is built.
        watches_.push_back(
            lists_->isCustomerImport.listen([this](const bool&) { frame_.showAppBar(appBar()); }));
        // The names are copied into a list shared with the filter field, so groups that arrive
        // after the sheet was opened still reach it. A group without a name becomes an empty
        // string.
        watches_.push_back(
            lists_->groupNameList.listen([this](const QList<AccountMasterData>& groups) {
                QList<QVariant> names;
                for (const AccountMasterData& group : groups)
                    names.append(group.name.value_or(QString()));
                groupSuggestions_->assignAll(names);
            }));
        watches_.push_back(lists_->isGroupNameLoading.listen(
            [this](const bool& loading) { groupLoading_->set(loading); }));
    }

    // After the first frame the list counts as not fetched, so the spinner shows until a
    // fetch completes; then the first-load check runs when the page is current.
    routeWatcher_ = new platform::nav::PageReturnWatcher(
        this, [this](bool current) { onRouteCurrent(current); }, this);
    // The timer is bound to this widget, so it does not fire if the list is destroyed first.
    QTimer::singleShot(0, this, [this] {
        if (lists_)
            lists_->hasFetchedCustomers.set(false);
        routeWatcher_->check();
    });
}

// The subscriptions end first, so no change to a watched value can call into a list that is being
// destroyed. The controller is then looked up again, and its selected index is set back to -1 only
// if one is still registered.
GenericCustomerList::~GenericCustomerList() {
    watches_.clear();
    if (const auto lists = Registry::instance().tryFind<CustomListController>())
        lists->selectedIndex.set(-1);
}

// The page can become current many times, for instance on each return from a detail page, but the
// first-load check is done once. The flag is set before the timer starts, so a second notice in
// the same turn does not queue another check.
void GenericCustomerList::onRouteCurrent(bool current) {
    if (!current || firstLoadChecked_)
        return;
    firstLoadChecked_ = true;
    // Whether there are rows is judged on a later turn of the event loop, not now. A list that
    // already has rows by then is left as it is, and no refresh is requested.
    QTimer::singleShot(0, this, [this] {
        if (params_.customers && params_.customers->isEmpty() && params_.onRefresh)
            params_.onRefresh();
    });
}

RecordListPage::AppBar GenericCustomerList::appBar() const {
    RecordListPage::AppBar bar;
    bar.title = params_.title;
    bar.objectName = QStringLiteral("customerListAppBar");
    bar.onBackPressed = params_.onBackPressed;
    // Without a list controller import is not allowed.
    bar.importAllowed = lists_ && lists_->isCustomerImport.get();
    // Both actions show while import is allowed, whether or not the page acts on them.
    const GenericCustomerListParams* params = &params_;
    // The handlers point at this list's own params_ and read the callbacks when used, so the app
    // bar must not be used after the list is gone. An unset callback makes the action do nothing.
    bar.onImport = [params] {
        if (params->onImport)
            params->onImport();
    };
    bar.onExport = [params](const QString& choice) {
        if (params->onExport)
            params->onExport(choice);
    };
    bar.reportTitle = QStringLiteral("Customer List Report");
    return bar;
}

QWidget* GenericCustomerList::buildCard(QWidget* parent, int index,
                                        std::shared_ptr<RecordCardState> state) {
    // The rows can change between the moment the view counts them and the moment it asks for a
    // card, so an index outside the current range gives no card instead of reading past the end.
    if (!params_.customers || index < 0 || index >= params_.customers->size())
        return nullptr;
    using Row = CustomerListData;
    CustomerCardConfig<Row> config;
    // The card gets its own copy of the row, so its getters and actions keep working on the same
    // data when the list is reloaded or reordered.
    config.item = std::make_shared<const Row>(params_.customers->at(index));
    config.getId = [](const Row& c) { return c.id ? QString::number(*c.id) : QString(); };
    config.getName = [](const Row& c) { return std::optional<QString>(displayName(c)); };
    // Deliberately empty in this list: what is known of the vehicles goes through the summary and
    // the count below.
    config.getVehicleName = [](const Row&) { return std::optional<QString>(); };
    config.getOwnerMobileNumber = [](const Row& c) { return c.phoneno; };
    config.getLocation = [](const Row& c) { return jsonText(c.location); };
    config.getTimeAgo = [](const Row& c) { return c.timeAgo; };
    config.getCompanyName = [](const Row& c) { return c.companyName; };
    config.getAddBy = [](const Row& c) { return c.addBy; };
    config.getCustomerGrade = [](const Row& c) { return jsonText(c.customerGradeName); };
    config.getVehicleSummary = [](const Row& c) { return vehicleSummary(c); };
    // A missing vehicle list is reported as 0, not as an unknown count.
    config.getVehicleCount = [](const Row& c) -> std::optional<qint64> {
        return c.vehicleList ? c.vehicleList->size() : 0;
    };
    config.getStatus = [](const Row& c) { return std::optional<QString>(statusOf(c)); };
    // statusOf returns a status for each row, "New" for an ordinary customer, so it is this flag
    // that asks the card to leave that one out.
    config.hideNewStatus = true;
    config.isAccountView = params_.isAccountView;
    config.hideVehicleInfo = params_.compactSubtitle;
    config.hideMeterInfo = params_.hideMeterReading;
    config.hideServiceInfo = params_.hideServiceInfo;
    if (params_.buildHeaderCustomContent)
        config.buildHeaderCustomContent = params_.buildHeaderCustomContent;
    config.index = index;
    // The two contact actions are set only when the group allows them and the host handles them.
    // For a customer in the group "Bank" both stay unset even if the host supplied handlers.
    const bool mobileActions = shouldShowMobileActions(params_.customers->at(index).groupName);
    if (mobileActions && params_.onCall)
        config.onCall = [call = params_.onCall](std::shared_ptr<const Row> c) { return call(*c); };
    if (mobileActions && params_.onWhatsApp)
        config.onWhatsApp = [send = params_.onWhatsApp](std::shared_ptr<const Row> c) {
            return send(*c);
        };
    const GenericCustomerListParams::RowAction open = params_.onCustomerTap;
    // The coroutine takes the shared pointer by value, so the row that open refers to stays in
    // existence until the host's task has ended. An account made by admin stops with a message
    // before the host is called.
    config.onTap = [open](std::shared_ptr<const Row> c) -> QCoro::Task<> {
        if (isAdminParty(*c)) {
            ModernToast::showError(QStringLiteral("You cannot edit an account created by admin"));
            co_return;
        }
        if (open) {
            QCoro::Task<> opening = open(*c);
            co_await std::move(opening);
        }
    };
    const GenericCustomerListParams::RowAction removeAction = params_.onDelete;
    // Follows the same pattern as the tap, with the admin check before the host's delete, so the
    // host's handler never sees such an account from here.
    config.onDelete = [removeAction](std::shared_ptr<const Row> c) -> QCoro::Task<> {
        if (isAdminParty(*c)) {
            ModernToast::showError(QStringLiteral("You cannot delete an account created by admin"));
            co_return;
        }
        if (removeAction) {
            QCoro::Task<> deleting = removeAction(*c);
            co_await std::move(deleting);
        }
    };
    return makeCustomerCard(config, parent, std::move(state));
}

// ---- Filter sheet ----

void GenericCustomerList::syncFilters() {
    // Overwrites the draft with the applied values. Because it runs at each opening of the sheet,
    // edits that were closed without applying are forgotten. Without a list controller the text
    // fields keep what they hold.
    if (lists_) {
        group_->setText(lists_->customerGroupFilter.get());
        city_->setText(lists_->customerCityFilter.get());
        state_->setText(lists_->customerStateFilter.get());
        country_->setText(lists_->customerCountryFilter.get());
    }
    const QString type = params_.customerType ? params_.customerType->get() : QString();
    // No type means an empty selection. Wrapping the empty string in a list would instead count as
    // one selected option.
    tempSelectedType_->assignAll(type.isEmpty() ? QList<QString>{} : QList<QString>{type});
}

void GenericCustomerList::applyFilters() {
    // The text filters are stored first and the type callback comes last, so a host that reloads
    // in that callback already finds the new group and location values. Spaces at the ends are
    // dropped: " Pune " is stored as "Pune".
    if (lists_) {
        lists_->customerGroupFilter.set(group_->text().trimmed());
        lists_->customerCityFilter.set(city_->text().trimmed());
        lists_->customerStateFilter.set(state_->text().trimmed());
        lists_->customerCountryFilter.set(country_->text().trimmed());
    }
    const QString type = tempSelectedType_->isEmpty() ? QString() : tempSelectedType_->at(0);
    if (params_.onCustomerTypeChanged)
        params_.onCustomerTypeChanged(type);
}

// The location filters become empty, but the type goes back to the default of the view:
// account_customer in the account view and customer otherwise.
void GenericCustomerList::resetFilters() {
    if (lists_) {
        lists_->customerGroupFilter.set(QString());
        lists_->customerCityFilter.set(QString());
        lists_->customerStateFilter.set(QString());
        lists_->customerCountryFilter.set(QString());
    }
    if (params_.onCustomerTypeChanged)
        params_.onCustomerTypeChanged(params_.isAccountView ? kAccountCustomer : kCustomer);
    // Comes after the callback because the draft is read back from the host's customerType, so the
    // sheet shows the type the host actually holds.
    syncFilters();
}

// Makes a new box for each call, but the text lives in the list's own controllers. What was typed
// is therefore still there for applyFilters when the box itself is gone.
QWidget* GenericCustomerList::buildLocationTab() {
    auto* box = new QWidget;
    box->setObjectName(QStringLiteral("groupLocationTab"));
    auto* column = new QVBoxLayout(box);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    GenericFilterTab groupTab;
    groupTab.title = QStringLiteral("Group");
    groupTab.selectionType = FilterSelectionType::suggestion;
    groupTab.controller = group_;
    groupTab.hint = QStringLiteral("Select Group");
    groupTab.isLoading = groupLoading_;
    groupTab.suggestions = groupSuggestions_;
    groupTab.getDisplayText = [](const QVariant& name) { return name.toString(); };
    // The tap handler holds the controller through a guarded pointer, so a suggestion chosen after
    // the list has been destroyed is ignored.
    QPointer<TextEditingController> group = group_;
    groupTab.onSuggestionTap = [group](const QVariant& name) {
        if (group)
            group->setText(name.toString());
    };
    auto* groupField = new FilterSuggestionField(groupTab, box);
    groupField->field()->setDebounceDuration(500);
    column->addWidget(groupField);

    // The hint serves as the title too, and the name becomes the object name, which tells the
    // three otherwise equal fields apart.
    const auto textField = [box, column](TextEditingController* controller, const QString& hint,
                                         const QString& name) {
        GenericFilterTab tab;
        tab.title = hint;
        tab.selectionType = FilterSelectionType::textField;
        tab.controller = controller;
        tab.hint = hint;
        auto* field = new FilterTextField(tab, box);
        field->setObjectName(name);
        column->addWidget(field);
    };
    textField(city_, QStringLiteral("Search City"), QStringLiteral("cityFilter"));
    textField(state_, QStringLiteral("Search State"), QStringLiteral("stateFilter"));
    textField(country_, QStringLiteral("Search Country"), QStringLiteral("countryFilter"));
    return box;
}

QList<GenericFilterTab> GenericCustomerList::filterTabs() {
    // Groups are fetched only while none are loaded. The sheet does not wait for them: the
    // listeners set up in the constructor pass the names and the loading flag on to the field as
    // they arrive.
    if (lists_ && lists_->groupNameList.isEmpty())
        platform::async::fireAndForget(lists_->fetchGroupNameList(QString(), true), this);
    GenericFilterTab kinds;
    kinds.title = QStringLiteral("Customer Type");
    kinds.options = {kCustomer, kAccountCustomer, kCustomerLead};
    kinds.optionLabels = QMap<QString, QString>{{kCustomer, QStringLiteral("Customer")},
                                                {kAccountCustomer, QStringLiteral("Account")},
                                                {kCustomerLead, QStringLiteral("Lead")}};
    kinds.selectionType = FilterSelectionType::chip;
    kinds.isMultiSelect = true;
    // The sheet works on the same list object that applyFilters reads, so a choice needs no
    // copying back, and it changes nothing outside until it is applied.
    kinds.selectedOptions = tempSelectedType_;

    GenericFilterTab location;
    location.title = QStringLiteral("Group & Location");
    // The tab content is made when the sheet asks for it, not when the tabs are listed.
    location.customWidget = [this] { return buildLocationTab(); };
    return {kinds, location};
}

// The draft is synchronised before the tabs are made, so the sheet opens on the filters in force.
// The call returns at once while the sheet stays open, and the two handlers check that the list
// still exists before using it.
void GenericCustomerList::openFilterSheet() {
    syncFilters();
    GenericFilterSheet::Config sheet;
    sheet.title = QStringLiteral("Filter");
    sheet.filterTabs = filterTabs();
    sheet.onFilterApply = [self = QPointer<GenericCustomerList>(this)] {
        if (self)
            self->applyFilters();
    };
    sheet.onFilterReset = [self = QPointer<GenericCustomerList>(this)] {
        if (self)
            self->resetFilters();
    };
    platform::async::fireAndForget(GenericFilterSheet::show(this, std::move(sheet)), this);
}

} // namespace corvane
