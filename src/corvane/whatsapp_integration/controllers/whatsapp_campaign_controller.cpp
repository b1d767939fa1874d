/*
 * Drives the campaign list and the form of a new campaign through observable values that pages
 * watch, with the server calls made in coroutines. Opening it starts two independent loads,
 * campaigns and templates, and typing in the search restarts the list through a timer. After a
 * request's wait, a coroutine first stops if the controller is gone, then judges the answer and
 * lowers the busy flag it raised. On the form, applyFilters turns selections into single filter
 * values and the chosen recipients become a comma-joined text; submitCampaign sends those derived
 * values, not the selections. Selecting all customers and creating a campaign share isSubmitting,
 * so they exclude one another.
 */
#include "corvane/whatsapp_integration/controllers/whatsapp_campaign_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/customer_list_entity.h"
#include "corvane/utils/modern_toast.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/state/registry.h"

#include <boost/json/object.hpp>

#include <exception>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

const QString kLog = QStringLiteral("[CampaignController] ");

Json jsonText(const QString& text) {
    return Json(boost::json::string(text.toStdString()));
}

// "status", or "success" when "status" is absent or null, is the number 1 or true.
bool statusOrSuccessIsOne(const JsonObject& answer) {
    // "status" decides alone whenever it holds something: {"status": 0, "success": 1} is a
    // refusal, while {"status": null, "success": true} is an acceptance.
    const Json* status = platform::json::find(answer, "status");
    const std::string_view key = status == nullptr || status->is_null() ? "success" : "status";
    return isNumber(answer, key, 1) || isTrue(answer, key);
}

// Adds `key` with the text unless it is empty.
void addUnlessEmpty(boost::json::object& body, const char* key, const QString& value) {
    // An empty value leaves the key out of the body altogether, so an unset filter is not sent as
    // an empty text.
    if (!value.isEmpty())
        body[key] = jsonText(value);
}

} // namespace

WhatsAppCampaignController::WhatsAppCampaignController(QObject* parent)
    : Controller(parent) {}

WhatsAppCampaignController::~WhatsAppCampaignController() {
    searchTimer_.cancel();
}

std::shared_ptr<WhatsAppCampaignController> WhatsAppCampaignController::findOrPut() {
    // Screens must come through here: a controller they built themselves would have its own list
    // and form, and would not share changes with the other screen.
    return platform::state::Registry::instance().put<WhatsAppCampaignController>(
        [] { return std::make_shared<WhatsAppCampaignController>(); });
}

void WhatsAppCampaignController::onInit() {
    // The defaults apply: page 1 without a reset, so the rows are added to a list that is still
    // empty, and isLoading is raised.
    platform::async::fireAndForget(fetchCampaigns(), this);
    platform::async::fireAndForget(fetchTemplates(), this);
}

void WhatsAppCampaignController::onClose() {
    searchTimer_.cancel();
    // A list answer still under way then counts as overtaken, so it cannot fill the list after
    // closing.
    listGeneration_.invalidate();
    titleController.clear();
}

std::optional<CampaignToggle>
WhatsAppCampaignController::campaignToggle(const std::optional<QString>& status) {
    // A missing status becomes the empty word, and case and outer blanks do not count: " Running "
    // is read as "running".
    const QString word = status.value_or(QString()).trimmed().toLower();
    if (word.isEmpty() || word == QLatin1String("completed"))
        return std::nullopt;
    if (word == QLatin1String("start") || word == QLatin1String("running"))
        return CampaignToggle{.icon = QStringLiteral("pause"),
                              .tone = CampaignToggle::Tone::orange,
                              .verb = QStringLiteral("Pause"),
                              .requested = QStringLiteral("pause")};
    // "pause" ends here too. updateCampaignStatus writes the requested word into the row, so a
    // campaign just paused offers Start next, and one just started ("start") offers Pause.
    return CampaignToggle{.icon = QStringLiteral("play_arrow"),
                          .tone = CampaignToggle::Tone::green,
                          .verb = QStringLiteral("Start"),
                          .requested = QStringLiteral("start")};
}

// --- the list ------------------------------------------------------------------------------

QCoro::Task<> WhatsAppCampaignController::fetchCampaigns(int page, bool reset, bool silent) {
    // A reset overrides the page asked for: fetchCampaigns(3, true) requests page 1.
    const int target = reset ? 1 : page;
    // Decided once, before the wait, because isLoadingMore may change while the request runs. A
    // caller loading a further page must raise isLoadingMore before the call, or the load counts
    // as a visible one.
    const bool visible = !silent && !isLoadingMore.get();
    if (visible) {
        // Visible loads can overlap, so they are counted. With two running the count goes 1, 2, 1,
        // 0, and isLoading falls only at 0; a plain flag would drop when the first of them ended.
        ++visibleLoads_;
        isLoading.set(true);
    }
    boost::json::object body;
    body["search"] = jsonText(searchQuery.get());
    body["page"] = target;
    // Any request for page 1, with a reset or not, starts a new generation, which makes the
    // answers of earlier list requests overtaken. A further page joins the current generation and
    // can itself be overtaken.
    auto sending = ControllerRequest::post({this, listGeneration_, reset || target == 1},
                                           QStringLiteral("campaign_list"), body);
    const ApiResult result = co_await std::move(sending);
    // The controller no longer exists here, so no member may be touched, not even to lower a flag.
    // This test must stay the first thing after the wait.
    if (result.ownerGone())
        co_return;
    // Each way out below must call this exactly once; a missed call would leave visibleLoads_
    // above 0 and isLoading raised for good.
    const auto finish = [this, visible](bool lowerMore) {
        if (visible && --visibleLoads_ == 0)
            isLoading.set(false);
        if (lowerMore)
            isLoadingMore.set(false);
    };
    if (result.overtaken()) {
        // An overtaken further page lowers isLoadingMore, since it will bring no rows. An
        // overtaken first page leaves that flag alone, as it may belong to a further page
        // requested since.
        finish(target != 1);
        co_return;
    }
    if (result.failed()) {
        ControllerRequest::logFailure(result, kLog + QStringLiteral("Error fetching campaigns: "));
        finish(true);
        co_return;
    }
    if (!result.isHttpOk()) {
        finish(true);
        co_return;
    }
    const std::optional<WhatsAppCampaignListEntity> answer =
        ControllerRequest::read(result, kLog + QStringLiteral("Error fetching campaigns: "),
                                &WhatsAppCampaignListEntity::fromJson);
    // An empty list in "data" is still an accepted answer: with a reset it empties the list, which
    // is how a search without matches shows. Only an absent "data" is refused.
    if (!answer || !(answer->status == 1 || answer->status == 200) || !answer->data) {
        finish(true);
        co_return;
    }
    if (reset)
        campaigns.assignAll(*answer->data);
    else
        campaigns.addAll(*answer->data);
    summary.set(answer->summary);
    // An answer without a page count is taken as the last page, so hasMore becomes false below for
    // any target.
    totalPages.set(int(answer->totalPage.value_or(1)));
    // Set only after acceptance: if page 3 fails, this stays at 2 and page 3 can be asked for
    // again. With 3 pages in all, page 2 leaves hasMore true and page 3 makes it false.
    currentPage.set(target);
    hasMore.set(target < totalPages.get());
    finish(true);
}

void WhatsAppCampaignController::updateSearch(const QString& query) {
    searchQuery.set(query);
    // Each new text replaces the waiting reload, so a quick run of key presses causes one request.
    // The query is read from searchQuery when the timer fires, not kept from this call.
    searchTimer_.cancel();
    searchTimer_ = platform::async::Clock::instance().callAfter(kSearchDelayMs, this, [this] {
        platform::async::fireAndForget(fetchCampaigns(1, true, true), this);
    });
}

// The text and the guarded pointer are taken by value because the coroutine goes on after its
// caller's variables may be gone. The QPointer turns null when the page is destroyed.
QCoro::Task<> WhatsAppCampaignController::updateCampaignStatus(qint64 id, QString currentStatus,
                                                               QPointer<QWidget> context) {
    const std::optional<CampaignToggle> toggle = campaignToggle(currentStatus);
    // The flag covers the whole list, not one row: while one campaign changes, a press on another
    // is ignored too.
    if (!toggle || isStatusUpdating.get())
        co_return;
    isStatusUpdating.set(true);
    // Tells the rows which of them is changing, as isStatusUpdating alone does not.
    updatingCampaignId.set(id);
    boost::json::object body;
    body["campaign_id"] = id;
    body["status"] = jsonText(toggle->requested);
    auto sending = ControllerRequest::post(this, QStringLiteral("whatsapp_campaign_status_update"),
                                           std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        // Logged even when the page has been closed; only the toast depends on the page.
        AppLogger::e(kLog + QStringLiteral("Error updating status: ") + result.failureLog());
        if (context)
            ModernToast::showError(QStringLiteral("Error updating status: ") + result.failureLog(),
                                   context);
    } else if (!context) {
        // the list page was closed meanwhile: nothing is shown
    } else if (!result.isHttpOk()) {
        ModernToast::showError(
            QStringLiteral("Server error: ") + QString::number(result.httpStatus()), context);
    } else if (statusOrSuccessIsOne(result.object())) {
        ModernToast::showSuccess(
            result.plainMessageOr(QStringLiteral("Status updated successfully")), context);
        // The row is looked up again by id because the list may have been reloaded or extended
        // during the wait, so an index taken earlier could point at another campaign.
        for (qsizetype i = 0; i < campaigns.size(); ++i) {
            if (campaigns.at(i).id == id) {
                WhatsAppCampaignData row = campaigns.at(i);
                row.status = toggle->requested;
                // The changed copy goes back through the list's own setter, so the change passes
                // through the observable list.
                campaigns.setAt(i, row);
                break;
            }
        }
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to update status")),
                               context);
    }
    // Reached by accepted, refused and failed answers alike, so the controls are released whatever
    // the outcome.
    isStatusUpdating.set(false);
    updatingCampaignId.set(std::nullopt);
}

// --- the form ------------------------------------------------------------------------------

QCoro::Task<> WhatsAppCampaignController::fetchTemplates() {
    isTemplatesLoading.set(true);
    auto sending = ControllerRequest::post(this, QStringLiteral("whatsapp_template_list"),
                                           boost::json::object());
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    const QString logPrefix = kLog + QStringLiteral("Error fetching templates: ");
    if (result.failed()) {
        ControllerRequest::logFailure(result, logPrefix);
    } else if (result.isHttpOk()) {
        const auto answer =
            ControllerRequest::read(result, logPrefix, &WhatsAppTemplateListResponse::fromJson);
        // Only 1 counts as success here, whereas the campaign list also accepts 200. Any other
        // outcome keeps the templates already loaded.
        if (answer && answer->status == 1 && answer->data) {
            QList<WhatsAppTemplateListItem> approved;
            for (const WhatsAppTemplateListItem& item : *answer->data)
                if (item.templateStatus == QLatin1String("APPROVED"))
                    approved.append(item);
            templates.assignAll(approved);
        }
    }
    isTemplatesLoading.set(false);
}

void WhatsAppCampaignController::applyFilters() {
    // A filter sends one value even if several are selected: fuel types "diesel" and "petrol", in
    // that order, give "diesel". An empty selection gives "", which the request bodies leave out.
    const auto first = [](const platform::state::RxList<QString>& list) {
        return list.size() > 0 ? list.at(0) : QString();
    };
    companyBrand.set(first(selectedCompanyBrands));
    vehicleType.set(first(selectedVehicleTypes));
    fuelType.set(first(selectedFuelTypes));
    gearType.set(first(selectedGearTypes));
    customerType.set(first(selectedCustomerTypes));
}

void WhatsAppCampaignController::resetFilters() {
    selectedCompanyBrands.clear();
    selectedVehicleTypes.clear();
    selectedFuelTypes.clear();
    selectedGearTypes.clear();
    selectedCustomerTypes.assignAll({QStringLiteral("customer")});
    // Clearing the selections does not change the values that are sent; this call carries the
    // change over to them.
    applyFilters();
}

void WhatsAppCampaignController::updateDirectContactString() {
    // Ids keep the order in which customers were chosen: 12 and then 7 give "12,7". Call this
    // after a change to selectedUsers, or the create request carries the earlier recipients.
    QStringList ids;
    for (const CustomerListData& customer : selectedUsers.get())
        if (customer.id)
            ids.append(QString::number(*customer.id));
    directContact.set(ids.join(QLatin1Char(',')));
}

void WhatsAppCampaignController::addDirectContact(const CustomerListData& customer) {
    if (allUsersSelected.get())
        allUsersSelected.set(false);
    if (!customer.id)
        return;
    // Sameness is judged by id alone, so a customer whose other details have changed since being
    // chosen still counts as present.
    for (const CustomerListData& chosen : selectedUsers.get())
        if (chosen.id == customer.id)
            return;
    selectedUsers.add(customer);
    updateDirectContactString();
}

void WhatsAppCampaignController::removeDirectContact(const CustomerListData& customer) {
    selectedUsers.removeWhere(
        [&customer](const CustomerListData& chosen) { return chosen.id == customer.id; });
    // Once someone may have been taken out, the choice is no longer "all", so the next
    // toggleAllUsers selects everyone again instead of clearing.
    allUsersSelected.set(false);
    updateDirectContactString();
}

QCoro::Task<> WhatsAppCampaignController::toggleAllUsers(QPointer<QWidget> context,
                                                         QString groupName, QString search) {
    if (isSubmitting.get())
        co_return;
    if (allUsersSelected.get()) {
        selectedUsers.clear();
        allUsersSelected.set(false);
        updateDirectContactString();
        co_return;
    }
    // The filters are not applied here: the selection uses the values last set by applyFilters,
    // together with the group name and search passed in.
    auto selecting = selectAllFilteredUsers(context, std::move(groupName), std::move(search));
    co_await std::move(selecting);
}

QCoro::Task<> WhatsAppCampaignController::selectAllFilteredUsers(QPointer<QWidget> context,
                                                                 QString groupName,
                                                                 QString search) {
    if (isSubmitting.get())
        co_return;
    // Also blocks submitCampaign, so a campaign cannot be created while its recipients are still
    // being gathered.
    isSubmitting.set(true);
    QList<CustomerListData> collected;
    QString failure;
    // The page count starts at 1 and is replaced by each answer. If the first answer says 3, pages
    // 1, 2 and 3 are requested; an answer without a count ends the loop after its page.
    for (qint64 page = 1, pages = 1; page <= pages; ++page) {
        boost::json::object body;
        body["search"] = jsonText(search);
        body["page"] = page;
        // The keys differ from those of "campaign_create": the customer type is "type" here and
        // "customer_type" there, and the group goes by name here but by id there.
        addUnlessEmpty(body, "type", customerType.get());
        addUnlessEmpty(body, "group_name", groupName);
        addUnlessEmpty(body, "company_brand", companyBrand.get());
        addUnlessEmpty(body, "vehicle_type", vehicleType.get());
        addUnlessEmpty(body, "fuel_type", fuelType.get());
        addUnlessEmpty(body, "gear_type", gearType.get());
        auto sending = ControllerRequest::post(this, QStringLiteral("customer_list"), body);
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return;
        if (result.failed()) {
            failure = result.failureLog();
            break;
        }
        if (!result.isHttpOk()) {
            // Part of the audience is no audience: the whole selection fails.
            failure = QStringLiteral("Server error: ") + QString::number(result.httpStatus());
            break;
        }
        // Reading the object may throw; the catch turns that into failure text, so isSubmitting is
        // still lowered at the end.
        try {
            const CustomerListEntity answer = CustomerListEntity::fromJson(result.object());
            for (const CustomerListData& customer : answer.data.value_or(QList<CustomerListData>()))
                if (customer.id)
                    collected.append(customer);
            pages = answer.totalPage.value_or(1);
        } catch (...) {
            failure = ControllerRequest::errorText(std::current_exception());
            break;
        }
    }
    if (!failure.isEmpty()) {
        AppLogger::e(QStringLiteral("Error selecting all users: ") + failure);
        if (context)
            ModernToast::showError(QStringLiteral("Failed to select all users."), context);
    } else {
        // Rows are gathered in a local list and reach selectedUsers only now, after the last page,
        // so a failure on page 2 of 3 leaves the earlier recipients in place.
        selectedUsers.assignAll(collected);
        // When nobody matched, the flag stays false, so the next press searches again rather than
        // clearing an empty choice.
        allUsersSelected.set(!collected.isEmpty());
        updateDirectContactString();
        if (context)
            ModernToast::showSuccess(QStringLiteral("Selected %1 users.").arg(collected.size()),
                                     context);
    }
    isSubmitting.set(false);
}

QString WhatsAppCampaignController::scheduleText(const QDateTime& at) {
    // Seconds are cut off, not rounded: 14:05:37 becomes "14:05:00". In the format, MM is the
    // month and mm the minute.
    return at.toString(QStringLiteral("yyyy-MM-dd HH:mm")) + QStringLiteral(":00");
}

QCoro::Task<bool> WhatsAppCampaignController::submitCampaign(QPointer<QWidget> context) {
    if (isSubmitting.get())
        co_return false;
    isSubmitting.set(true);
    boost::json::object body;
    // The title and the template id are in the body even when empty; the filters, group and
    // recipients below are left out when empty.
    body["campaign_title"] = jsonText(titleController.text().trimmed());
    body["template_id"] = jsonText(selectedTemplateId.get().value_or(QString()));
    addUnlessEmpty(body, "company_brand", companyBrand.get());
    addUnlessEmpty(body, "vehicle_type", vehicleType.get());
    addUnlessEmpty(body, "fuel_type", fuelType.get());
    addUnlessEmpty(body, "gear_type", gearType.get());
    addUnlessEmpty(body, "customer_group_id", customerGroupId.get());
    addUnlessEmpty(body, "customer_type", customerType.get());
    addUnlessEmpty(body, "direct_contact", directContact.get());
    body["schedule_type"] = isScheduled.get() ? "later" : "now";
    // A scheduled campaign without a chosen time gets the current time of the application's clock.
    if (isScheduled.get())
        body["schedule_at"] = jsonText(
            scheduleText(scheduledAt.get().value_or(platform::async::Clock::instance().now())));
    auto sending =
        ControllerRequest::post(this, QStringLiteral("campaign_create"), std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return false;
    // Stays false when the page was closed during the wait, whatever the service answered, so
    // false does not prove that no campaign was created.
    bool accepted = false;
    if (result.failed()) {
        AppLogger::e(kLog + QStringLiteral("Error creating campaign: ") + result.failureLog());
        if (context)
            ModernToast::showError(
                SaveGuard::failureText(result, QStringLiteral("Error: ") + result.failureLog()),
                context);
    } else if (!context) {
        // the create page was closed meanwhile: nothing is shown, nothing is reported
    } else if (!result.isHttpOk()) {
        ModernToast::showError(
            QStringLiteral("Server error: ") + QString::number(result.httpStatus()), context);
    } else if (statusOrSuccessIsOne(result.object())) {
        ModernToast::showSuccess(
            result.plainMessageOr(QStringLiteral("Campaign created successfully!")), context);
        accepted = true;
    } else {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to create campaign.")),
                               context);
    }
    // The form is not cleared here; a caller that wants an empty form after true calls resetForm.
    isSubmitting.set(false);
    co_return accepted;
}

void WhatsAppCampaignController::resetForm() {
    titleController.clear();
    selectedTemplateId.set(std::nullopt);
    // directContact is emptied directly, which is why clearing selectedUsers below needs no
    // updateDirectContactString.
    for (platform::state::Rx<QString>* value :
         {&companyBrand, &vehicleType, &fuelType, &gearType, &customerGroupId, &directContact})
        value->set(QString());
    customerType.set(QStringLiteral("customer"));
    isScheduled.set(false);
    scheduledAt.set(std::nullopt);
    titleError.set(false);
    templateError.set(false);
    scheduleError.set(false);
    selectedUsers.clear();
    allUsersSelected.set(false);
    // The selections must be emptied as well; otherwise the next applyFilters would bring the old
    // filters back into the form.
    resetFilters();
}

} // namespace corvane
