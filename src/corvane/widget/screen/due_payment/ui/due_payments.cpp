/*
 * Turns job sheets with money still owed into a searchable, pageable list of cards, wiring a
 * generic list widget to the due payment, job sheet, customer and vehicle controllers. The
 * constructor obtains those controllers through the registry, builds the list and defers the first
 * loads to the event loop. State flows down as pointers to observable fields, while clicks come
 * back through callbacks that either fetch again or hand over to the action helpers. The readers
 * are pure functions of an item and the business type, apart from the one that looks up the
 * profile. Editing borrows the shared job sheet controller, which therefore has to be reset before
 * its form opens.
 */
#include "corvane/widget/screen/due_payment/ui/due_payments.h"

#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/helper/card_action_helper.h"
#include "corvane/utils/helper/core_business_flow_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/garage_emp_home_controller.h"
#include "corvane/widget/screen/customer/controllers/generic_customer_controller.h"
#include "corvane/widget/screen/due_payment/generic/generic_due_payment_list.h"
#include "corvane/widget/screen/due_payment/generic/receive_payment_form.h"
#include "corvane/widget/screen/jobsheet/garage/controllers/generic_jobsheet_controller.h"
#include "corvane/widget/screen/jobsheet/garage/ui/job_sheet_form.h"
#include "corvane/widget/screen/profile/controllers/profile_detail_controller.h"
#include "corvane/widget/screen/vehicle/controllers/generic_vehicle_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/rules.h"
#include "platform/number/amount.h"
#include "platform/number/money.h"
#include "platform/state/registry.h"

#include <QTimer>
#include <QVBoxLayout>

#include <exception>

namespace corvane {

namespace {

using platform::state::Registry;

// The screen's callbacks: export failures as an error toast; a payment written refreshes the
// business home when one is registered.
DuePaymentCallbacks screenCallbacks() {
    DuePaymentCallbacks callbacks;
    callbacks.onErrorMessage = [](const QString& message, QWidget* context) {
        ModernToast::showError(message, context);
    };
    // The home controller is looked up on each call, so a home registered after this screen was
    // built is still found. The overview is awaited before the wider refresh starts, and an
    // exception from the first skips the second. A std::exception is logged here and goes no
    // further, so a dashboard problem does not surface as a failed payment.
    callbacks.onSuccessRefresh = []() -> QCoro::Task<> {
        const auto home = Registry::instance().tryFind<GarageEmpHomeController>();
        if (!home)
            co_return;
        try {
            auto overview = home->fetchDashboardOverview(true);
            co_await std::move(overview);
            auto refreshing = home->refreshAllData();
            co_await std::move(refreshing);
        } catch (const std::exception& error) {
            AppLogger::e(QStringLiteral("Error refreshing dashboard from due payment: ") +
                         QString::fromUtf8(error.what()));
        }
    };
    return callbacks;
}

std::shared_ptr<GenericDuePaymentController> putDueController() {
    return Registry::instance().put<GenericDuePaymentController>(
        [] { return std::make_shared<GenericDuePaymentController>(screenCallbacks()); });
}

std::shared_ptr<GenericJobsheetController> putJobsheetController() {
    return Registry::instance().put<GenericJobsheetController>([] {
        GenericJobsheetCallbacks callbacks;
        // Status changes are forwarded to the business home; when none is registered the task
        // completes without updating anything. The strings are taken by value because the task may
        // still be running after the caller's own copies are gone.
        callbacks.onStatusUpdate = [](QString jobsheetId, QString status) -> QCoro::Task<> {
            const auto home = Registry::instance().tryFind<GarageEmpHomeController>();
            if (!home)
                co_return;
            auto updating = home->statusUpdateJobsheet(std::move(jobsheetId), std::move(status));
            co_await std::move(updating);
        };
        callbacks.onSuccessMessage = [](const QString& message, QWidget* context) {
            ModernToast::showSuccess(message, context);
        };
        callbacks.onErrorMessage = [](const QString& message, QWidget* context) {
            ModernToast::showError(message, context);
        };
        return std::make_shared<GenericJobsheetController>(std::move(callbacks));
    });
}

// An absent value and a JSON null both give none. A string is unwrapped to its characters, so
// "Wash" arrives without quotes; other JSON kinds go through the shared text rule.
std::optional<QString> jsonText(const std::optional<platform::json::Json>& value) {
    if (!value || value->is_null())
        return std::nullopt;
    if (value->is_string())
        return platform::json::toQString(value->get_string());
    return platform::json::rules::anyAsText(*value);
}

// The text trimmed when it holds more than blanks.
std::optional<QString> nonBlank(const std::optional<QString>& text) {
    // Blank text is reported the same way as missing text, which lets callers chain fallbacks: "
    // " gives none and " Wash " gives "Wash".
    if (!text)
        return std::nullopt;
    const QString trimmed = text->trimmed();
    return trimmed.isEmpty() ? std::nullopt : std::optional(trimmed);
}

std::optional<QString> productName(const DuePayments::Item& item) {
    return item.shopproduct ? item.shopproduct->name : std::nullopt;
}

std::optional<QString> productBrand(const DuePayments::Item& item) {
    return item.shopproduct ? item.shopproduct->brandManufacturer : std::nullopt;
}

// Unlike nonBlank, this keeps blank text apart from missing text: "  " becomes an empty string,
// and only an absent value gives none.
std::optional<QString> trimmedOrNone(const std::optional<QString>& text) {
    return text ? std::optional(text->trimmed()) : std::nullopt;
}

std::optional<QString> phoneOf(const DuePayments::Item& item) {
    return item.shopcustomer ? item.shopcustomer->phoneno : std::nullopt;
}

std::optional<QString> countryCodeOf(const DuePayments::Item& item) {
    return item.shopcustomer ? item.shopcustomer->countryCode : std::nullopt;
}

std::optional<QString> ownerNameOf(const DuePayments::Item& item) {
    return item.shopcustomer ? item.shopcustomer->username : std::nullopt;
}

std::optional<QString> vehicleNumberOf(const DuePayments::Item& item) {
    return item.vehicleInfo ? item.vehicleInfo->vehicleNumber : std::nullopt;
}

// The numeric id as decimal text, 42 giving "42". Missing ids stay none here, for card actions
// that tell the two apart, while jobsheetIdOf turns them into an empty string.
std::optional<QString> idOf(const DuePayments::Item& item) {
    return item.id ? std::optional(QString::number(*item.id)) : std::nullopt;
}

// An already finished task, for card callbacks that must return one although their work is
// synchronous or was skipped.
QCoro::Task<> done() {
    co_return;
}

// The job sheet's detail, loaded quietly into the form's controller.
QCoro::Task<> loadDetail(std::weak_ptr<GenericJobsheetController> weak, QString jobsheetId) {
    // The weak pointer keeps the form's callback from prolonging the controller's life. Once
    // locked, the local shared pointer holds the controller until the awaited load has finished,
    // so it cannot be destroyed halfway through.
    const std::shared_ptr<GenericJobsheetController> jobsheet = weak.lock();
    if (!jobsheet)
        co_return;
    auto loading = jobsheet->fetchJobListDetail(std::move(jobsheetId), true);
    co_await std::move(loading);
}

} // namespace

// ---- Readers ----

QString DuePayments::jobsheetIdOf(const Item& item) {
    return idOf(item).value_or(QString());
}

// The order is product name, service name, then vehicle, the first non-blank one winning whatever
// the business type. The type matters only once both names are blank, when it decides between an
// empty title, "No Vehicle" and the vehicle number.
QString DuePayments::titleOf(const Item& item, const std::optional<QString>& coreBusiness) {
    // A vehicle is expected when the item refers to one (an id of 1 or more) or the business is a
    // garage. With id 7 and no vehicle details the title becomes "No Vehicle"; with id 0 outside a
    // garage flow it is empty.
    const bool vehicleExpected = (item.vehicleId && *item.vehicleId >= 1) ||
                                 CoreBusinessFlowHelper::isGarageFlow(coreBusiness);
    if (const auto name = nonBlank(productName(item)))
        return *name;
    const std::optional<QString> service = jsonText(item.serviceName);
    if (const auto name = nonBlank(service))
        return *name;
    // The product name is known to be missing or blank here, so a product business ends with an
    // empty title instead of falling through to a vehicle number. The service-only branch below
    // does the same with its blank service name.
    if (CoreBusinessFlowHelper::isProductFlow(coreBusiness))
        return trimmedOrNone(productName(item)).value_or(QString());
    if (CoreBusinessFlowHelper::isServiceOnlyFlow(coreBusiness))
        return trimmedOrNone(service).value_or(QString());
    if (vehicleExpected && !item.vehicleInfo)
        return QStringLiteral("No Vehicle");
    return vehicleNumberOf(item).value_or(QString());
}

// A non-blank product brand wins in every flow. Without one, a product business gets its blank or
// missing brand back, and the others fall back to the vehicle's name.
std::optional<QString> DuePayments::brandOf(const Item& item,
                                            const std::optional<QString>& coreBusiness) {
    if (const auto brand = nonBlank(productBrand(item)))
        return brand;
    if (CoreBusinessFlowHelper::isProductFlow(coreBusiness))
        return trimmedOrNone(productBrand(item));
    return item.vehicleInfo ? item.vehicleInfo->vehicleName : std::nullopt;
}

std::optional<QString> DuePayments::variantOf(const Item& item,
                                              const std::optional<QString>& coreBusiness) {
    // This condition mirrors brandOf: whenever the brand shown belongs to a product, the vehicle's
    // variant is withheld, so one card does not mix a product's brand with a vehicle's details.
    // companyBrandOf applies the same test, and the three must change together.
    if (CoreBusinessFlowHelper::isProductFlow(coreBusiness) || nonBlank(productBrand(item)))
        return std::nullopt;
    return item.vehicleInfo ? item.vehicleInfo->vehicleVariant : std::nullopt;
}

std::optional<QString> DuePayments::companyBrandOf(const Item& item,
                                                   const std::optional<QString>& coreBusiness) {
    if (CoreBusinessFlowHelper::isProductFlow(coreBusiness) || nonBlank(productBrand(item)))
        return std::nullopt;
    return item.vehicleInfo ? item.vehicleInfo->companyBrand : std::nullopt;
}

// Three outcomes are kept apart: an amount flagged as unreadable gives the placeholder text, an
// absent amount gives none, and a number is converted through Money. The flag is tested first so
// that a bad amount is not mistaken for an absent one. A number Money cannot take also ends as the
// placeholder.
std::optional<QString> DuePayments::dueAmountTextOf(const Item& item) {
    if (item.dueAmountUnreadable)
        return platform::number::unreadableAmountText();
    if (!item.dueAmount)
        return std::nullopt;
    const std::optional<platform::number::Money> due =
        platform::number::Money::fromNumber(*item.dueAmount);
    return due ? due->toTextWithPointZero() : platform::number::unreadableAmountText();
}

// The title for documents, history and activity. It follows titleOf's order but ignores the
// business type, and gives none where titleOf would say "No Vehicle", leaving the fallback wording
// to the caller.
std::optional<QString> DuePayments::documentTitleOf(const Item& item) {
    if (const auto name = nonBlank(productName(item)))
        return name;
    if (const auto service = nonBlank(jsonText(item.serviceName)))
        return service;
    return vehicleNumberOf(item);
}

// Read afresh each time a card asks for its title or brand, so an edited profile takes effect at
// the next rebuild. A missing profile controller or any exception gives none; an empty field gives
// an empty string.
std::optional<QString> DuePayments::_getCoreBusinessValue() {
    try {
        const auto profile = Registry::instance().tryFind<ProfileDetailController>();
        if (!profile)
            return std::nullopt;
        return profile->coreBusinessController.text().trimmed();
    } catch (...) {
        return std::nullopt;
    }
}

// Returns the file format first and the action second. Print and WhatsApp are actions on a PDF,
// while any other choice is itself the format and is downloaded: "print" gives ("pdf", "print")
// and "csv" would give ("csv", "download").
std::pair<QString, QString> DuePayments::exportChoice(const QString& choice) {
    if (choice == QLatin1String("print"))
        return {QStringLiteral("pdf"), QStringLiteral("print")};
    if (choice == QLatin1String("whatsapp"))
        return {QStringLiteral("pdf"), QStringLiteral("whatsapp")};
    return {choice, QStringLiteral("download")};
}

// ---- The screen ----

DuePayments::DuePayments(Opening opening, QWidget* parent)
    : ControllerPage(putDueController(), parent)
    , jobsheet_(putJobsheetController())
    , vehicles_(Registry::instance().put<GenericVehicleController>(
          [] { return std::make_shared<GenericVehicleController>(); }))
    , actions_(sharedController(), jobsheet_->genericCustomerController) {
    // The base class is initialised first, which is why sharedController() can already be used for
    // actions_. That member also reads jobsheet_, so jobsheet_ has to stay declared before it in
    // the class.
    setObjectName(QStringLiteral("duePayments"));
    // Whether the due list had been loaded before this screen: its route then reloads it.
    const auto lists = Registry::instance().tryFind<CustomListController>();
    // Has to be read before buildList, which registers the list controller itself. With no such
    // controller yet, the list counts as not loaded.
    const bool loadedBefore = lists && lists->hasFetchedDuePayments.get();
    countryInitializer_.initCountry(vehicles_->customerSelection->mobileCountry);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    list_ = buildList();
    column->addWidget(list_);

    // After the first frame: the account lists of the payment form, when none is loaded.
    QTimer::singleShot(0, this, [this] { loadAccountsIfEmpty(); });
    // Both timers use the page as context, so Qt drops them if the page is destroyed before the
    // event loop turns. The reload captures the shared controller instead of the page.
    if (opening == Opening::Route && loadedBefore) {
        // Opened again by its route (a home tile, a "Dashboard" menu entry): a full reload.
        QTimer::singleShot(0, this, [due = sharedController()] {
            platform::async::fireAndForget(due->forceRefreshOnOpen());
        });
    }
}

DuePayments::~DuePayments() = default;

void DuePayments::loadAccountsIfEmpty() {
    const std::shared_ptr<GenericCustomerController> customers =
        jobsheet_->genericCustomerController;
    // One non-empty list is enough to count as loaded and skip the request. To refresh accounts
    // that are already present, another path is needed.
    if (!customers || !customers->cashBankList.isEmpty() || !customers->cashList.isEmpty() ||
        !customers->bankList.isEmpty())
        return;
    PartyListRequest request;
    request.cashBank = true;
    platform::async::fireAndForget(customers->fetchRequiredPartyLists(request), this);
}

// The parameters hold plain addresses of fields in the controllers and in this page, not copies.
// The list therefore sees changes directly, and those objects must outlive its use of them.
GenericDuePaymentList* DuePayments::buildList() {
    GenericDuePaymentController* due = controller();
    const auto lists = Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
    GenericDuePaymentListParams params;
    params.items = &due->duePaymentList;
    params.isLoading = &due->isLoading;
    params.isLoadingMore = &due->isLoadingMore;
    params.hasFetched = &lists->hasFetchedDuePayments;
    params.failed = &lists->duePayments.firstPageFailed;
    params.failure = &lists->duePayments.failure;
    params.searchText = &searchQuery_;
    params.statusFilter = &statusFilter_;
    // Becomes null when the page is destroyed. Callbacks that need the page test it first, since
    // the list may hold on to them for longer.
    const QPointer<DuePayments> self(this);
    params.onSearchChanged = [self](const QString& text) {
        if (self)
            self->_onSearchChanged(text);
    };
    params.onRefresh = [self] {
        if (self)
            self->refresh();
    };
    params.onLoadMore = [self] {
        if (self)
            self->loadMore();
    };
    params.onExport = [self](const QString& choice) {
        if (self)
            self->exportChosen(choice);
    };
    params.onEdit = [self](const Item& item) {
        if (self)
            self->_handleEdit(item);
    };

    params.getId = &DuePayments::jobsheetIdOf;
    params.getTitle = [](const Item& item) -> std::optional<QString> {
        return titleOf(item, _getCoreBusinessValue());
    };
    params.getBrand = [](const Item& item) { return brandOf(item, _getCoreBusinessValue()); };
    params.getVariant = [](const Item& item) { return variantOf(item, _getCoreBusinessValue()); };
    params.getCompanyBrand = [](const Item& item) {
        return companyBrandOf(item, _getCoreBusinessValue());
    };
    params.getOwnerName = &ownerNameOf;
    // The list gets an empty string for a missing status, whereas the card actions' accessor
    // further down passes the absence on.
    params.getStatus = [](const Item& item) -> std::optional<QString> {
        return item.status.value_or(QString());
    };
    params.getOwnerPhone = &phoneOf;
    params.getBillingDate = [](const Item& item) { return item.createdDate; };
    params.getDueDays = [](const Item& item) { return item.paymentDueDays; };
    params.getDueAmount = &DuePayments::dueAmountTextOf;

    // ---- Card actions ----
    CardAccessors<Item> accessors;
    accessors.getPhoneNumber = &phoneOf;
    accessors.getCountryCode = &countryCodeOf;
    accessors.getId = &idOf;
    accessors.getStatus = [](const Item& item) { return item.status; };
    accessors.getInvoiceUrl = [](const Item& item) { return item.invoiceUrl; };
    accessors.getInvoiceDownloadUrl = [](const Item& item) { return item.invoiceDownloadUrl; };
    accessors.getInvoiceNumber = [](const Item& item) { return item.invoiceNumber; };
    accessors.getEstimateNumber = [](const Item& item) { return item.estimateNumber; };
    accessors.getJobCardNumber = [](const Item& item) { return item.jobCardNumber; };
    accessors.getUsername = &ownerNameOf;
    accessors.getVehicleNumber = &vehicleNumberOf;
    accessors.getQrUrl = [](const Item& item) { return item.qrUrl; };
    accessors.getTitle = &DuePayments::documentTitleOf;
    // Each action captures its own copy of the accessors, because the local object ends with this
    // function. bind then joins them to the clicked item, so the helpers need not know the item
    // type.
    params.onCall = [accessors](Item item) {
        return CardActionHelper::handleCall(accessors.bind(item));
    };
    params.onWhatsApp = [accessors](Item item) -> QCoro::Task<> {
        // Nothing without a phone number.
        if (phoneOf(item).value_or(QString()).isEmpty())
            return done();
        return CardActionHelper::handleWhatsApp(accessors.bind(item),
                                                QStringLiteral("due_payment_jobcard"));
    };
    params.onPdfView = [accessors](Item item) {
        CardActionHelper::handlePdfView(accessors.bind(item));
        return done();
    };
    params.onPdfShare = [accessors](Item item) {
        return CardActionHelper::handlePdfShareWhatsApp(accessors.bind(item));
    };
    // History is looked up by vehicle id, not by job sheet id, so items without a vehicle id give
    // the helper none.
    params.onHistory = [self](Item item) {
        if (self) {
            CardActionHelper::handleHistory<Item>(
                self, item,
                [](const Item& row) -> std::optional<QString> {
                    return row.vehicleId ? std::optional(QString::number(*row.vehicleId))
                                         : std::nullopt;
                },
                &DuePayments::documentTitleOf,
                QStringLiteral("No vehicle data available for this due payment"));
        }
        return done();
    };
    params.onActivity = [self](Item item) {
        if (self) {
            CardActionHelper::ActivityAccessors<Item> activity;
            activity.getJobsheetId = &idOf;
            activity.errorMessage = QStringLiteral("No data available for activity");
            CardActionHelper::handleActivity<Item>(
                QStringLiteral("job_sheet"), self, item,
                [](const Item& row) -> std::optional<QString> {
                    return documentTitleOf(row).value_or(QStringLiteral("Unknown"));
                },
                activity);
        }
        return done();
    };

    // ---- The payment form ----
    const DuePaymentActions actions = actions_;
    // The actions object is captured by copy, so submitting a payment does not go through the page
    // pointer.
    params.onSubmitPayment = [actions](QString id, QString amount, QString account,
                                       QString dateText, std::optional<QString> discount) {
        return actions.addPayment(std::move(id), std::move(amount), std::move(account),
                                  std::move(dateText), std::move(discount));
    };
    params.isFormVisible = [due](QString id) { return due->isFormVisible(id); };
    params.toggleFormVisibility = [due](QString id) { due->toggleFormVisibility(id); };
    // The listener covers the visibility map of all forms and passes on only that something
    // changed; the list then asks isFormVisible for the id it cares about. The subscription is
    // returned so that the list can manage how long it watches.
    params.watchForms = [due](std::function<void()> changed) {
        return due->formVisibility.listen(
            [changed = std::move(changed)](const QMap<QString, bool>&) { changed(); });
    };
    params.buildPaymentForm = [self](const Item& item, const DuePaymentFormArgs& args) -> QWidget* {
        return self ? self->_buildPaymentForm(item, args) : nullptr;
    };
    // There is one set of entry fields for the whole list, not one per card. Text typed in one
    // card's form thus sits in the same controllers another card's form would use.
    params.amountController = &due->amountController;
    params.discountController = &due->discountController;
    params.selectedPaymentMethod = &due->selectedPaymentMethod;
    params.selectedPaymentDate = &due->selectedPaymentDate;
    params.paymentDateText = &due->paymentDateText;
    params.isSubmitting = &due->isSubmitting;
    return new GenericDuePaymentList(std::move(params), this);
}

// The form is created without a parent, so whoever receives it must place it in a widget or delete
// it. Its item is a copy, which means a form already built does not follow later changes to the
// list.
QWidget* DuePayments::_buildPaymentForm(const Item& item, const DuePaymentFormArgs& args) {
    ReceivePaymentFormParams params;
    params.item = item;
    params.args = args;
    params.customers = jobsheet_->genericCustomerController;
    const QString id = jobsheetIdOf(item);
    const QPointer<DuePayments> self(this);
    const DuePaymentActions actions = actions_;
    // The job sheet id is captured as text, since the item reference may not be valid by the time
    // an icon is clicked. Editing also receives the page pointer, which deleting does not need.
    params.onEditPayment = [self, actions, id](RecordedPayment payment) {
        platform::async::fireAndForget(actions.editPayment(self, id, std::move(payment)));
    };
    params.onDeletePayment = [actions, id](RecordedPayment payment) {
        platform::async::fireAndForget(actions.deletePayment(id, std::move(payment)));
    };
    return new ReceivePaymentForm(std::move(params));
}

// ---- Search, refresh, paging and export ----

void DuePayments::_onSearchChanged(const QString& text) {
    // The query is stored at once, while the request waits for the delay. Typing "ab" and then
    // "abc" within it leaves two timers: the first finds "abc" stored and stops, the second sends
    // the request.
    searchQuery_.set(text);
    // A newer keystroke makes the older one's request moot.
    platform::async::Clock::instance().callAfter(
        kSearchDelayMs, this, [self = QPointer<DuePayments>(this), text] {
            if (!self || self->searchQuery_.get() != text)
                return;
            DuePaymentFetch fetch;
            fetch.silent = true;
            // Clearing the field forces a reload of the unfiltered list; other text is sent as a
            // query without forcing.
            if (text.isEmpty())
                fetch.forceRefresh = true;
            else
                fetch.query = text;
            platform::async::fireAndForget(self->controller()->fetchDuePaymentList(fetch), self);
        });
}

// Reloads from the start but keeps an active search, so refreshing while "abc" is typed does not
// fall back to the full list. An empty search leaves the query unset.
void DuePayments::refresh() {
    DuePaymentFetch fetch;
    fetch.forceRefresh = true;
    fetch.silent = true;
    if (!searchQuery_.get().isEmpty())
        fetch.query = searchQuery_.get();
    platform::async::fireAndForget(controller()->fetchDuePaymentList(fetch), this);
}

// The current search goes along so that the next page continues the same result set.
void DuePayments::loadMore() {
    platform::async::fireAndForget(controller()->loadMore(searchQuery_.get()), this);
}

void DuePayments::exportChosen(const QString& choice) {
    const auto [format, action] = exportChoice(choice);
    platform::async::fireAndForget(sharedController()->exportDuePayments(format, action));
}

// ---- Edit ----

void DuePayments::_handleEdit(const Item& item) {
    // One form per click: a second click while the form it opened is up does nothing.
    if (editOpen_)
        return;
    // Set before the form is opened and cleared in openEditForm once the form closes, so both
    // places have to stay in step.
    editOpen_ = true;
    GenericJobsheetController& jobsheet = *jobsheet_;
    jobsheet.isEditMode.set(true);
    // The form works on this same controller, so selections and prices left from an earlier job
    // sheet would show up in it. They are cleared before the new id is set; without a selection
    // controller there is nothing to clear.
    if (const auto& selection = jobsheet.serviceSelectionController) {
        selection->selectedServices.clear();
        selection->selectedComplaints.clear();
        selection->selectedVehicleProducts.clear();
        selection->clearPriceControllers();
    }
    const QString id = jobsheetIdOf(item);
    jobsheet.selectedJobsheetId.set(id);
    platform::async::fireAndForget(openEditForm(QPointer<DuePayments>(this), id));
}

// Must be started with a live page, because self is used unchecked up to the first co_await. The
// pointer and id are taken by value, as the coroutine stays suspended for as long as the form is
// open.
QCoro::Task<> DuePayments::openEditForm(QPointer<DuePayments> self, QString id) {
    JobSheetFormParams params;
    params.controller = self->jobsheet_;
    params.countryInitializer = self->countryInitializer_;
    params.vehicleController = self->vehicles_;
    params.jobSheetId = id;
    const std::weak_ptr<GenericJobsheetController> weak = self->jobsheet_;
    params.onFetchJobSheetDetail = [weak](QString jobsheetId) -> QCoro::Task<> {
        return loadDetail(weak, std::move(jobsheetId));
    };
    platform::nav::PageBuilder builder = [params](const platform::nav::RouteSettings&) {
        return new JobSheetForm(params);
    };
    auto opening = AppNavigation::to(std::move(builder), QStringLiteral("JobSheetForm"));
    // Resumes when the form closes. The page may have been destroyed meanwhile, hence the new
    // check of self before any member is touched.
    const QVariant result = co_await std::move(opening);
    if (!self)
        co_return;
    // Cleared before the result is examined; otherwise closing the form without saving would leave
    // the flag set and block every later edit.
    self->editOpen_ = false;
    // Only an explicit true leads to a reload. Leaving the form without a result gives an invalid
    // QVariant, which does not match, so the list stays as it was.
    if (result != QVariant(true))
        co_return;
    DuePaymentFetch fetch;
    fetch.forceRefresh = true;
    fetch.silent = true;
    if (!self->searchQuery_.get().isEmpty())
        fetch.query = self->searchQuery_.get();
    auto reloading = self->controller()->fetchDuePaymentList(fetch);
    co_await std::move(reloading);
}

} // namespace corvane
