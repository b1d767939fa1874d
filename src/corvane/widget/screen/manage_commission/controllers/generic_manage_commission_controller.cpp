/*
 * Loads the paged list of employees' saved commissions, fills the form with one employee's saved
 * amounts, checks entered amounts against item prices and posts the result. selectEmployee and
 * getCommissionForEdit first make sure the service and part catalogues are there, then bring the
 * employee's row into selectedCommission, from which populateFormForEdit sets the picks and text
 * holders. submitCommission validates those picks, turns them into saveBody, clears the form after
 * a successful save and reloads the first page. A failed detail load raises commissionLoadFailed,
 * which blocks saving. After each await, the coroutines check that the controller still exists
 * before they touch its members.
 */
#include "corvane/widget/screen/manage_commission/controllers/generic_manage_commission_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/app_navigation.h"
#include "corvane/utils/logout_cleanup.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/screen/manage_commission/controllers/commission_amounts.h"
#include "corvane/widget/text_editing_controller.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/json.h"
#include "platform/json/text_forms.h"

#include <QPointer>

namespace corvane {

using platform::json::JsonArray;
using platform::json::JsonObject;

namespace {

// Serves both the paged list and the single employee's detail; the detail request differs by
// sending employee_id instead of a page.
const QString kListEndpoint = QStringLiteral("garage_shop_employee_commission_list");
const QString kSaveEndpoint = QStringLiteral("garage_shop_employee_commission_add_update");
const QString kLoadFailedText =
    QStringLiteral("Could not load the saved commission. Please choose the employee again.");

// The variable exists for its initialiser, which adds this controller to the logout listing during
// static initialisation, before any instance is needed.
[[maybe_unused]] const bool listed = LogoutCleanup::addListing([] {
    LogoutCleanup::addAccountController<GenericManageCommissionController>(
        QStringLiteral("GenericManageCommissionController"));
});

// A missing id becomes an empty string, so comparisons with an employee id must rule out the empty
// case themselves, as savedForSelectedEmployee does.
QString idText(const std::optional<qint64>& id) {
    return id ? QString::number(*id) : QString();
}

// The answer's rows as the model reads them: the commission lists normalised and "status" not
// read (the list and detail fetches do not look at it).
EmployeeCommissionListEntity readAnswer(const JsonObject& answer) {
    // The answer is const and the adjustment below edits its argument in place, so the work is
    // done on a copy.
    JsonObject copy = answer;
    copy.erase("status");
    adjustEmployeeCommissionAnswer(copy);
    return EmployeeCommissionListEntity::fromJson(copy);
}

} // namespace

// Both callbacks may be empty and are tested before each use. The runner reaches runFetch through
// the captured this, so list requests go through fetchCommissionList and not straight to runFetch.
GenericManageCommissionController::GenericManageCommissionController(
    ReloadEmployees reloadEmployees, GetEmployees getEmployees,
    std::shared_ptr<ServiceSelectionControllerInterface> selection)
    : CommissionSelectionForwarder(
          std::move(selection),
          {.forwardsGstAndHsn = false, .plainHolders = false, .forwardsAmcPlanSearch = true})
    , reloadEmployees_(std::move(reloadEmployees))
    , getEmployees_(std::move(getEmployees))
    , fetchRunner_(
          [this](bool silent, CommissionFetch args) { return runFetch(silent, std::move(args)); },
          QStringLiteral("commission list fetch")) {}

GenericManageCommissionController::~GenericManageCommissionController() = default;

// The base is initialised first. The list is then fetched silently, without raising isLoading, and
// not at all if it already holds rows.
void GenericManageCommissionController::onInit() {
    CommissionSelectionForwarder::onInit();
    if (commissionList.isEmpty())
        platform::async::fireAndForget(fetchCommissionList(true), this);
}

// ---- The list ----

QCoro::Task<> GenericManageCommissionController::fetchCommissionList(bool silent,
                                                                     CommissionFetch args) {
    // While a fetch runs, a request for a later page is dropped: page 2 asked for during a reload
    // of page 1 returns at once, and loadMoreCommissions can ask again from the then current page.
    if (fetchRunner_.isRunning()) {
        if (args.page != 1)
            co_return;
        // An identical first-page request joins the running one instead of being sent twice. This
        // holds only with nothing pending, because a pending request would follow with its own
        // arguments and replace what the caller waited for. The silent flag is not part of the
        // comparison.
        if (!fetchRunner_.hasPending() && runningFetch_ && *runningFetch_ == args && runningDone_) {
            AppLogger::d(QStringLiteral(
                "Commission list fetch already in progress, awaiting existing request."));
            // runFetch resets runningDone_ before it completes it, so the waiter needs its own
            // share of the completion.
            const auto done = runningDone_;
            co_await platform::async::detail::Completion::wait(done);
            co_return;
        }
    }
    // Remembers which search the list was last asked for, so that searchCommissions can tell an
    // unfiltered list from a filtered one. Later pages continue the same search and leave it
    // alone.
    if (args.page == 1)
        requestedSearch_ = args.search.value_or(QString());
    auto requesting = fetchRunner_.request(silent, args);
    co_await std::move(requesting);
}

// Performs one list request. For its duration runningFetch_ and runningDone_ tell
// fetchCommissionList what is under way and what to wait on.
QCoro::Task<> GenericManageCommissionController::runFetch(bool silent, CommissionFetch args) {
    QPointer<GenericManageCommissionController> self(this);
    runningFetch_ = args;
    // The local share outlives the controller, so waiters can be released even if it is destroyed
    // during the request.
    const auto done = std::make_shared<platform::async::detail::Completion>();
    runningDone_ = done;
    const bool firstPage = args.page == 1;

    // The rows go before the request is sent, so a refresh that fails leaves the list empty rather
    // than showing old rows.
    if (args.isRefresh) {
        currentPage.set(1);
        commissionList.clear();
    }
    // A first page and a later page raise different flags. isLoadingMore is also what stops
    // loadMoreCommissions from asking for the same page twice.
    if (firstPage) {
        isFirstPageLoaded.set(false);
        if (!silent)
            isLoading.set(true);
    } else {
        isLoadingMore.set(true);
    }

    // The page number travels as text, and an empty search is left out of the body altogether.
    boost::json::object body;
    body["page"] = platform::json::toJsonString(QString::number(args.page));
    if (args.search && !args.search->isEmpty())
        body["search"] = platform::json::toJsonString(*args.search);
    auto sending = ControllerRequest::post(this, kListEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    // No member may be touched once the controller is gone, but callers waiting on this fetch must
    // still be resumed.
    if (!self || result.ownerGone()) {
        done->complete();
        co_return;
    }

    if (!result.failed() && result.isHttpOk()) {
        // Reading the model can throw. Catching it here lets the flags below be lowered and the
        // waiters released as after any other answer.
        try {
            const EmployeeCommissionListEntity entity = readAnswer(result.object());
            // Page 1 replaces the rows and later pages append. An answer without data changes
            // neither the rows nor the page counters, so a failed page 3 leaves currentPage at 2
            // and can be asked for again.
            if (entity.data) {
                if (firstPage)
                    commissionList.assignAll(*entity.data);
                else
                    commissionList.addAll(*entity.data);
                // A missing total counts as 0, which makes loadMoreCommissions stop, since
                // currentPage 1 is already past it.
                totalPages.set(int(entity.totalPage.value_or(0)));
                currentPage.set(args.page);
            }
        } catch (...) {
            ControllerRequest::logCaught(QStringLiteral("Error reading commission list: "));
        }
    }

    // Set after a failure too: it says that the first attempt has ended, not that rows arrived.
    if (firstPage)
        isFirstPageLoaded.set(true);
    if (!silent)
        isLoading.set(false);
    isLoadingMore.set(false);
    // The running state is cleared before the completion fires, so a resumed waiter does not find
    // this fetch still recorded as running.
    runningFetch_.reset();
    runningDone_.reset();
    done->complete();
}

// The employee list is reloaded after the commission fetch has ended, whether or not that fetch
// succeeded.
QCoro::Task<> GenericManageCommissionController::refreshAllData(Refresh options) {
    QPointer<GenericManageCommissionController> self(this);
    auto fetching = fetchCommissionList(options.silent, {.isRefresh = true});
    co_await std::move(fetching);
    if (!self)
        co_return;
    auto reloading = refreshEmployeeList();
    co_await std::move(reloading);
}

QCoro::Task<> GenericManageCommissionController::refreshEmployeeList() {
    if (!reloadEmployees_)
        co_return;
    // The coroutine keeps its own copy of the callable. If the callable is itself a coroutine
    // lambda, its captures live in that object and must survive until the await ends, even if the
    // controller does not. No member is used after the await.
    auto reload = reloadEmployees_;
    auto reloading = reload();
    co_await std::move(reloading);
}

// Asks for the page after the current one. With currentPage 2 and totalPages 3 it requests page 3;
// once that has arrived, 3 >= 3 ends the paging.
void GenericManageCommissionController::loadMoreCommissions() {
    if (currentPage.get() >= totalPages.get() || isLoadingMore.get())
        return;
    const QString search = searchQuery.get();
    platform::async::fireAndForget(
        fetchCommissionList(
            true, {.page = currentPage.get() + 1,
                   .search = search.isEmpty() ? std::nullopt : std::optional<QString>(search)}),
        this);
}

void GenericManageCommissionController::searchCommissions(const QString& text) {
    searchQuery.set(text);
    // Emptying the search box needs no request if the rows shown were fetched without a search.
    // requestedSearch_ is tested because searchQuery has just been overwritten: after a search for
    // "oil" it still holds "oil", so clearing the box does fetch.
    if (text.isEmpty() && !commissionList.isEmpty() && requestedSearch_.isEmpty())
        return;
    platform::async::fireAndForget(
        fetchCommissionList(
            true, {.isRefresh = true,
                   .search = text.isEmpty() ? std::nullopt : std::optional<QString>(text)}),
        this);
}

// ---- One employee's saved commission ----

void GenericManageCommissionController::selectCommission(const EmployeeCommissionListData& row) {
    // Keeping the row here lets getCommissionForEdit find it by employee id and skip the detail
    // request.
    selectedCommission.set(row);
}

// Loads one employee's row into selectedCommission. True means the answer was read, even if it
// held no row; false covers both a failed request and an answer that is no longer current.
QCoro::Task<bool> GenericManageCommissionController::fetchCommissionDetails(QString employeeId) {
    QPointer<GenericManageCommissionController> self(this);
    boost::json::object body;
    body["employee_id"] = platform::json::toJsonString(employeeId);
    auto sending =
        ControllerRequest::post({this, detailGeneration_}, kListEndpoint, std::move(body));
    const ApiResult result = co_await std::move(sending);
    // An outdated answer must not overwrite the row of a later request, so it is dropped before
    // selectedCommission is touched.
    if (!self || !result.isCurrent())
        co_return false;

    bool loaded = false;
    if (!result.failed() && result.isHttpOk()) {
        try {
            const EmployeeCommissionListEntity entity = readAnswer(result.object());
            // An empty answer is a valid result meaning that nothing is saved yet, so the previous
            // row is removed and the load still counts as successful.
            if (entity.data && !entity.data->isEmpty())
                selectedCommission.set(entity.data->first());
            else
                selectedCommission.set(std::nullopt);
            loaded = true;
        } catch (...) {
            ControllerRequest::logCaught(QStringLiteral("Error reading commission details: "));
        }
    }
    // After a failure the old row may stay only if it belongs to the employee asked for; another
    // employee's prices and amounts must not be left behind.
    if (!loaded) {
        const auto& saved = selectedCommission.get();
        if (saved && idText(saved->id) != employeeId)
            selectedCommission.set(std::nullopt);
    }
    co_return loaded;
}

// Makes an employee the subject of the form and loads what is saved for them. The newest call
// wins: if B is chosen while A is loading, A's ticket is outdated, and A returns at its next check
// without touching the form or the loading flag.
QCoro::Task<>
GenericManageCommissionController::selectEmployee(std::optional<EmployeeListData> employee) {
    QPointer<GenericManageCommissionController> self(this);
    const auto ticket = selectGeneration_.next();
    const QString id = employee ? idText(employee->id) : QString();
    selectedEmployee.set(employee);
    selectedEmployeeId.set(id);
    // Without an employee there is nothing to load. The new ticket has already outdated any
    // earlier selection, which will therefore not lower the loading flag, so it is lowered here.
    if (id.isEmpty()) {
        clearAllSelections();
        commissionLoadFailed.set(false);
        isLoadingExistingCommission.set(false);
        co_return;
    }

    isLoadingExistingCommission.set(true);
    // self is tested first because selectGeneration_ is a member and cannot be read once the
    // controller is gone.
    const auto stale = [&] { return !self || !selectGeneration_.isCurrent(ticket); };
    try {
        // The catalogues come before the detail because populateFormForEdit looks up names and
        // missing prices in them. If one stays empty, the form falls back to the names and prices
        // in the saved row.
        if (serviceList().isEmpty()) {
            auto fetching = fetchServiceList({});
            co_await std::move(fetching);
            if (stale())
                co_return;
        }
        if (vehicleproductList().isEmpty()) {
            auto fetching = fetchSpareproductList({});
            co_await std::move(fetching);
            if (stale())
                co_return;
        }
        auto detail = fetchCommissionDetails(id);
        const bool loaded = co_await std::move(detail);
        if (stale())
            co_return;
        if (!loaded) {
            // Nothing of another employee stays in the form, and the save is refused until
            // this employee's commission is loaded.
            clearServicesAndParts();
            commissionLoadFailed.set(true);
        } else {
            commissionLoadFailed.set(false);
            const auto* saved = savedForSelectedEmployee();
            const bool hasItems =
                saved && ((saved->serviceCommission && !saved->serviceCommission->isEmpty()) ||
                          (saved->productCommission && !saved->productCommission->isEmpty()));
            if (hasItems) {
                // savedForSelectedEmployee points into selectedCommission. The copy stays valid
                // even if setting the form's observables leads to that value being replaced.
                const EmployeeCommissionListData row = *saved;
                populateFormForEdit(row);
                isEditMode.set(true);
            } else {
                // Nothing saved means a new entry: the employee stays selected and the picked
                // complaints are kept, while services, parts and their amounts start empty.
                isEditMode.set(false);
                clearPicksAndCommissions(false);
            }
        }
    } catch (...) {
        // An exception can surface after a newer selection has begun, and then the form belongs to
        // that selection.
        if (stale())
            co_return;
        ControllerRequest::logCaught(QStringLiteral("Error loading employee commission: "));
        isEditMode.set(false);
        clearAllSelections();
    }
    // An outdated call leaves the flag raised, because the newer selection is still loading and
    // lowers it itself.
    if (!stale())
        isLoadingExistingCommission.set(false);
}

// Opens an employee's saved commission for editing. It loads the same catalogues as selectEmployee
// but can reuse a row that is already in selectedCommission.
QCoro::Task<> GenericManageCommissionController::getCommissionForEdit(QString employeeId) {
    QPointer<GenericManageCommissionController> self(this);
    if (serviceList().isEmpty()) {
        auto fetching = fetchServiceList({});
        co_await std::move(fetching);
        if (!self)
            co_return;
    }
    if (vehicleproductList().isEmpty()) {
        auto fetching = fetchSpareproductList({});
        co_await std::move(fetching);
        if (!self)
            co_return;
    }
    // A row put there by selectCommission or an earlier detail load is used as it is if its id
    // matches, which saves a request.
    const auto& current = selectedCommission.get();
    if (current && idText(current->id) == employeeId) {
        AppLogger::d(QStringLiteral("Commission details for employee ") + employeeId +
                     QStringLiteral(" already loaded, skipping API call."));
    } else {
        auto detail = fetchCommissionDetails(employeeId);
        const bool loaded = co_await std::move(detail);
        if (!self)
            co_return;
        if (!loaded) {
            clearServicesAndParts();
            commissionLoadFailed.set(true);
            co_return;
        }
    }
    // Read again because the request may have replaced or removed the row. If nothing is saved for
    // this employee, the form stays as it was.
    const auto& saved = selectedCommission.get();
    if (saved && idText(saved->id) == employeeId) {
        const EmployeeCommissionListData row = *saved;
        populateFormForEdit(row);
        commissionLoadFailed.set(false);
    }
}

// Rebuilds the whole form from one saved row: the employee first, then the emptied picks, then one
// pick with its holders for each saved service and part.
void GenericManageCommissionController::populateFormForEdit(const EmployeeCommissionListData& row) {
    isEditMode.set(true);

    std::optional<EmployeeListData> employee;
    if (getEmployees_) {
        if (const auto* employees = getEmployees_()) {
            for (const auto& candidate : employees->get()) {
                // The id must be present before it is compared, since two empty optionals are
                // equal and a candidate without an id would match a row without one.
                if (candidate.id && candidate.id == row.id) {
                    employee = candidate;
                    break;
                }
            }
        }
    }
    if (!employee) {
        EmployeeListData made;
        made.id = row.id;
        made.username = row.username;
        // The email is held as a JSON value and is taken over only when it is text; null or
        // another type leaves it unset.
        if (row.email && row.email->is_string())
            made.email = platform::json::toQString(row.email->as_string());
        made.phoneno = row.phoneno;
        made.countryCode = row.countryCode;
        employee = made;
    }
    selectedEmployee.set(employee);
    selectedEmployeeId.set(idText(row.id));

    // Earlier picks and remembered prices go first, because the loops below add to the lists
    // rather than replace them.
    clearPicksAndCommissions(true);

    for (const auto& entry :
         row.serviceCommission.value_or(QList<EmployeeCommissionListDataServiceCommission>{})) {
        const ServiceListVehicleService* catalogue = nullptr;
        for (const auto& service : serviceList().get()) {
            if (service.id && service.id == entry.serviceId) {
                catalogue = &service;
                break;
            }
        }
        // The price comes from the saved entry, else from the catalogue, else it is "0". An entry
        // without a price whose service costs 250 in the catalogue gets 250; if the service is not
        // in the catalogue either, it gets "0".
        QString price;
        if (entry.servicePrice && !entry.servicePrice->isEmpty())
            price = *entry.servicePrice;
        else if (catalogue)
            price = commission::priceText(catalogue->price);
        else
            price = QStringLiteral("0");
        if (entry.serviceId)
            originalServicePrices.insert(*entry.serviceId, price);

        ServiceListVehicleService picked;
        if (catalogue) {
            picked.id = catalogue->id;
            picked.name = catalogue->name;
        } else {
            picked.id = entry.serviceId;
            picked.name = entry.serviceName.value_or(QStringLiteral("Unknown Service"));
        }
        // The pick itself carries no price: the real one is in the price holder and in
        // originalServicePrices. getServicePrice passes over a pick priced 0, so this cannot hide
        // those values.
        picked.price = 0.0;
        selectedServices().add(picked);

        // Entries without an id use key 0, the same key under which saveBody looks up their
        // commission.
        const qint64 id = entry.serviceId.value_or(0);
        // Setting the text after the lookup puts in the saved value whether the holder is new or
        // already held something typed before.
        getPriceController(id, price)->setText(price);
        getCommissionController(id, QString())->setText(entry.commission.value_or(QString()));
    }

    for (const auto& entry :
         row.productCommission.value_or(QList<EmployeeCommissionListDataProductCommission>{})) {
        const VehicleProductListVehicleProducts* catalogue = nullptr;
        for (const auto& part : vehicleproductList().get()) {
            if (part.id && part.id == entry.productId) {
                catalogue = &part;
                break;
            }
        }
        // Parts follow the same order as services: saved price, then catalogue price, then "0".
        QString price;
        if (entry.partPrice && !entry.partPrice->isEmpty())
            price = *entry.partPrice;
        else if (catalogue)
            price = commission::priceText(catalogue->price);
        else
            price = QStringLiteral("0");
        if (entry.productId)
            originalProductPrices.insert(*entry.productId, price);

        VehicleProductListVehicleProducts picked;
        if (catalogue) {
            picked.id = catalogue->id;
            picked.name = catalogue->name;
        } else {
            picked.id = entry.productId;
            picked.name = entry.name.value_or(QStringLiteral("Unknown Part"));
        }
        picked.price = 0.0;
        // The quantity goes to a part that has no holder yet; picking the row would give it
        // one of 1, so the holder is asked for first.
        const double quantity =
            commission::quantityOf(entry.quantity.value_or(QStringLiteral("1.0")), 1.0);
        getVehicleProductQuantityController(picked.id.value_or(0), quantity);
        selectedVehicleProducts().add(picked);

        const qint64 id = entry.productId.value_or(0);
        getvehicleproductsPriceController(id, price)->setText(price);
        getVehicleProductCommissionController(id, QString())
            ->setText(entry.commission.value_or(QString()));
    }
}

// ---- The form ----

void GenericManageCommissionController::clearPicksAndCommissions(bool complaintsToo) {
    // The remembered prices are dropped together with the picks, so a price of the previous
    // employee cannot become the limit for the same service or part of the next one.
    selectedServices().clear();
    selectedVehicleProducts().clear();
    if (complaintsToo)
        selectedComplaints().clear();
    originalServicePrices.clear();
    originalProductPrices.clear();
    clearCommissionControllers();
}

// Also drops the employee, so validateForm refuses a save until one is chosen again.
void GenericManageCommissionController::clearAllSelections() {
    isEditMode.set(false);
    selectedEmployee.set(std::nullopt);
    selectedEmployeeId.set(QString());
    clearPicksAndCommissions(true);
}

// Keeps the selected employee, unlike clearAllSelections. It follows a failed load, where the
// choice stays visible while commissionLoadFailed blocks the save.
void GenericManageCommissionController::clearServicesAndParts() {
    isEditMode.set(false);
    clearPicksAndCommissions(true);
}

void GenericManageCommissionController::triggerInitialValidation() {
    initialValidation_ = true;
}

// Copies the prices in the text holders into the picks and the remembered prices. The new lists
// are built aside and assigned at the end, because the loops are still reading the old ones.
void GenericManageCommissionController::updatePricesFromControllers() {
    QList<ServiceListVehicleService> services;
    for (const auto& service : selectedServices().get()) {
        // Holders are keyed by id, so a pick without one is passed through unchanged.
        if (!service.id) {
            services.append(service);
            continue;
        }
        const auto& fields = priceControllersRef();
        const auto holder = fields.value(*service.id);
        // An existing holder wins even when its text is blank. The blank is then remembered as the
        // price, and getServicePrice skips it and goes on to the pick's own price.
        const QString text =
            holder ? holder->text().trimmed()
                   : (service.price ? commission::priceText(service.price) : QStringLiteral("0"));
        // The pick is rebuilt field by field, so any field of the model that is not copied here
        // falls back to its default.
        ServiceListVehicleService updated;
        updated.id = service.id;
        updated.name = service.name;
        updated.isFavourite = service.isFavourite;
        updated.employeeCommission = service.employeeCommission;
        updated.price = commission::amountOf(text).toNumber();
        originalServicePrices.insert(*service.id, text);
        services.append(updated);
    }
    QList<VehicleProductListVehicleProducts> parts;
    for (const auto& part : selectedVehicleProducts().get()) {
        if (!part.id) {
            parts.append(part);
            continue;
        }
        const auto& fields = vehicleProductPriceControllersRef();
        const auto holder = fields.value(*part.id);
        const QString text =
            holder ? holder->text().trimmed()
                   : (part.price ? commission::priceText(part.price) : QStringLiteral("0"));
        VehicleProductListVehicleProducts updated;
        updated.id = part.id;
        updated.name = part.name;
        updated.isFavourite = part.isFavourite;
        // Parts also carry quantity and sequence, which would be lost in the rebuilt pick without
        // these copies.
        updated.quantity = part.quantity;
        updated.sequence = part.sequence;
        updated.employeeCommission = part.employeeCommission;
        updated.price = commission::amountOf(text).toNumber();
        originalProductPrices.insert(*part.id, text);
        parts.append(updated);
    }
    selectedServices().assignAll(services);
    selectedVehicleProducts().assignAll(parts);

    // Remembered prices are kept only for items still picked. With services 4 and 7 picked and
    // prices held for 4, 7 and 9, the entry for 9 is erased.
    QSet<qint64> serviceIds;
    for (const auto& service : services)
        if (service.id)
            serviceIds.insert(*service.id);
    // erase returns the next position, so the loop header has no increment; advancing again would
    // skip an entry.
    for (auto it = originalServicePrices.begin(); it != originalServicePrices.end();)
        it = serviceIds.contains(it.key()) ? std::next(it) : originalServicePrices.erase(it);
    QSet<qint64> partIds;
    for (const auto& part : parts)
        if (part.id)
            partIds.insert(*part.id);
    for (auto it = originalProductPrices.begin(); it != originalProductPrices.end();)
        it = partIds.contains(it.key()) ? std::next(it) : originalProductPrices.erase(it);
}

// Gives the saved row only if it belongs to the selected employee, otherwise null. The pointer
// leads into selectedCommission and is good until that is next set.
const EmployeeCommissionListData*
GenericManageCommissionController::savedForSelectedEmployee() const {
    const auto& saved = selectedCommission.get();
    // The empty check is needed because a row without an id also yields an empty text and would
    // otherwise match when no employee is selected.
    if (!saved || selectedEmployeeId.get().isEmpty() ||
        idText(saved->id) != selectedEmployeeId.get())
        return nullptr;
    return &*saved;
}

// Finds the price a commission is measured against, taking the first usable source: the saved
// entry, the price holder, the remembered price, a pick priced above 0, and finally "0". With 200
// saved and 350 in the holder the result is 200; without a saved price it is 350.
QString GenericManageCommissionController::getServicePrice(qint64 id) const {
    if (const auto* saved = savedForSelectedEmployee()) {
        for (const auto& entry : saved->serviceCommission.value_or(
                 QList<EmployeeCommissionListDataServiceCommission>{})) {
            if (entry.serviceId == id && entry.servicePrice && !entry.servicePrice->isEmpty())
                return *entry.servicePrice;
        }
    }
    // The cast is there to call accessors from a const method. Nothing is changed, and value()
    // returns a null holder for an unknown id without inserting one.
    auto* self = const_cast<GenericManageCommissionController*>(this);
    if (const auto holder = self->priceControllersRef().value(id)) {
        const QString text = holder->text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    const QString original = originalServicePrices.value(id);
    if (!original.isEmpty())
        return original;
    for (const auto& service : self->selectedServices().get()) {
        if (service.id == id && service.price && *service.price > 0)
            return commission::priceText(service.price);
    }
    return QStringLiteral("0");
}

// Uses the same order of sources as getServicePrice, with the part's saved entry, holder and
// remembered price.
QString GenericManageCommissionController::getProductPrice(qint64 id) const {
    if (const auto* saved = savedForSelectedEmployee()) {
        for (const auto& entry : saved->productCommission.value_or(
                 QList<EmployeeCommissionListDataProductCommission>{})) {
            if (entry.productId == id && entry.partPrice && !entry.partPrice->isEmpty())
                return *entry.partPrice;
        }
    }
    auto* self = const_cast<GenericManageCommissionController*>(this);
    if (const auto holder = self->vehicleProductPriceControllersRef().value(id)) {
        const QString text = holder->text().trimmed();
        if (!text.isEmpty())
            return text;
    }
    const QString original = originalProductPrices.value(id);
    if (!original.isEmpty())
        return original;
    for (const auto& part : self->selectedVehicleProducts().get()) {
        if (part.id == id && part.price && *part.price > 0)
            return commission::priceText(part.price);
    }
    return QStringLiteral("0");
}

// Returns the error text, or nothing if the amount is acceptable. Text that does not count as an
// entered commission is no error, so untouched fields raise no message.
std::optional<QString>
GenericManageCommissionController::validateCommissionValue(qint64 id, const QString& text,
                                                           bool isService) const {
    const QString trimmed = text.trimmed();
    if (!commission::isEnteredCommission(trimmed))
        return std::nullopt;
    return commission::commissionError(trimmed,
                                       isService ? getServicePrice(id) : getProductPrice(id));
}

bool GenericManageCommissionController::areAllCommissionsValid() const {
    auto* self = const_cast<GenericManageCommissionController*>(this);
    const auto& services = self->selectedServices().get();
    const auto& parts = self->selectedVehicleProducts().get();
    // A form without picks counts as valid, so validateForm lets it through and saveBody then
    // holds the employee id alone.
    if (services.isEmpty() && parts.isEmpty())
        return true;
    for (const auto& service : services) {
        if (!service.id)
            continue;
        const auto holder = self->commissionControllersRef().value(*service.id);
        // A pick without a holder or without an entered amount does not block the save; saveBody
        // still sends an entry for it.
        if (!holder || !commission::isEnteredCommission(holder->text()))
            continue;
        if (validateCommissionValue(*service.id, holder->text(), true))
            return false;
    }
    for (const auto& part : parts) {
        if (!part.id)
            continue;
        const auto holder = self->vehicleProductCommissionControllersRef().value(*part.id);
        if (!holder || !commission::isEnteredCommission(holder->text()))
            continue;
        if (validateCommissionValue(*part.id, holder->text(), false))
            return false;
    }
    return true;
}

// The employee is checked first, and each failure returns at once, so one message is shown at a
// time.
bool GenericManageCommissionController::validateForm() {
    if (selectedEmployeeId.get().isEmpty()) {
        ModernToast::showError(QStringLiteral("Please select an employee"));
        return false;
    }
    if (!areAllCommissionsValid()) {
        ModernToast::showError(
            QStringLiteral("Please fix commission validation errors before submitting"));
        return false;
    }
    return true;
}

// Builds the body from the current picks and holders, so submitCommission has to call it before
// the form is cleared. The two item lists are JSON arrays written out as text: service 12 becomes
// an entry with the text "12" as service_id and a number as commission.
boost::json::object GenericManageCommissionController::saveBody() const {
    auto* self = const_cast<GenericManageCommissionController*>(this);
    boost::json::object body;
    body["employee_id"] = platform::json::toJsonString(selectedEmployeeId.get());

    const auto& services = self->selectedServices().get();
    // With no services picked the key is left out rather than sent as an empty list; parts are
    // treated the same way.
    if (!services.isEmpty()) {
        JsonArray entries;
        for (const auto& service : services) {
            JsonObject entry;
            entry["service_id"] = platform::json::toJsonString(idText(service.id));
            const auto holder = self->commissionControllersRef().value(service.id.value_or(0));
            // A missing holder is read as empty text, so each picked item gets a commission value
            // in the body.
            entry["commission"] =
                commission::amountOf(holder ? holder->text() : QString()).toJsonNumber();
            entries.push_back(std::move(entry));
        }
        body["service_id"] = platform::json::toJsonString(platform::json::compactJson(entries));
    }
    const auto& parts = self->selectedVehicleProducts().get();
    if (!parts.isEmpty()) {
        JsonArray entries;
        for (const auto& part : parts) {
            const qint64 id = part.id.value_or(0);
            JsonObject entry;
            entry["product_id"] = platform::json::toJsonString(idText(part.id));
            const auto holder = self->vehicleProductCommissionControllersRef().value(id);
            entry["commission"] =
                commission::amountOf(holder ? holder->text() : QString()).toJsonNumber();
            const auto quantity = self->vehicleProductQuantityControllersRef().value(id);
            // A part whose quantity was never set up is sent as 1.
            entry["quantity"] = quantity ? quantity->get() : 1.0;
            entries.push_back(std::move(entry));
        }
        body["product_id"] = platform::json::toJsonString(platform::json::compactJson(entries));
    }
    return body;
}

// Validates, posts and reports the result. commissionId only chooses between "update" and "add" in
// the messages and is not sent; onSuccess, if given, runs in place of closing the screen.
QCoro::Task<>
GenericManageCommissionController::submitCommission(std::optional<QString> commissionId,
                                                    std::function<void()> onSuccess) {
    QPointer<GenericManageCommissionController> self(this);
    if (!validateForm())
        co_return;
    // After a failed load the form has been emptied, and sending it would pass off that empty form
    // as the employee's commission.
    if (commissionLoadFailed.get()) {
        ModernToast::showError(kLoadFailedText);
        co_return;
    }
    isSubmitting.set(true);
    const QString verb = commissionId ? QStringLiteral("update") : QStringLiteral("add");
    // The form that saved closes by identity once saved.
    const QPointer<QWidget> screen = AppNavigation::currentScreen();
    auto sending = ControllerRequest::post(this, kSaveEndpoint, saveBody());
    const ApiResult result = co_await std::move(sending);
    if (!self || result.ownerGone())
        co_return;

    // Failure is told apart at three levels, each with its own message: the request itself, the
    // HTTP status, and the status inside an answer that did arrive.
    if (result.failed()) {
        ModernToast::showError(SaveGuard::failureText(
            result, QStringLiteral("Something went wrong: ") + result.failure()));
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to ") + verb +
                               QStringLiteral(" commission: ") +
                               CustomAddUpdateController::reasonPhrase(result.httpStatus()));
    } else if (isStatusOne(result)) {
        ModernToast::showSuccess(QStringLiteral("Updated successfully"));
        // The form is emptied before the callback runs or the screen closes, so whatever follows
        // finds no leftover picks. The body was built before the request, so nothing still needed
        // is lost.
        clearAllSelections();
        // The saved row is the server's now; the next employee's prices never read it.
        selectedCommission.set(std::nullopt);
        if (onSuccess)
            onSuccess();
        else
            AppNavigation::close(screen);
        // The first page is reloaded with the search still in the box, so the saved change shows
        // in the list the user was looking at. isSubmitting stays raised until this reload is
        // over.
        const QString search = searchQuery.get();
        auto refetching = fetchCommissionList(
            true, {.isRefresh = true,
                   .search = search.isEmpty() ? std::nullopt : std::optional<QString>(search)});
        co_await std::move(refetching);
        if (!self)
            co_return;
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to ") + verb +
                                                     QStringLiteral(" commission")));
    }
    isSubmitting.set(false);
}

void GenericManageCommissionController::resetSearchState() {
    // Empties the search without fetching. requestedSearch_ keeps the last term asked for, so a
    // later searchCommissions with empty text still knows that the rows are filtered and reloads
    // them.
    searchQuery.set(QString());
    CommissionSelectionForwarder::resetSearchState();
}

} // namespace corvane
