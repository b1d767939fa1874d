// The booking form's drafts (the customer's list, loading one into the form, choosing one for an
// appointment), the search of the customer's own vehicles, and the three saves: a new draft, an
// appointment, an updated draft.
#include "corvane/screens/user/user_home/jobsheet/controller/user_job_sheet_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/entity/add_job_sheet_entity.h"
#include "corvane/models/entity/customer_draft_job_card_list_entity.h"
#include "corvane/models/entity/customer_vehicle_list_entity.h"
#include "corvane/screens/user/vehicle/customer_vehicle_conversion.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_add_update_controller.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "corvane/widget/controllers/generic_user_home_controller.h"
#include "platform/async/clock.h"
#include "platform/async/fire_and_forget.h"
#include "platform/json/text_forms.h"
#include "platform/nav/navigator.h"
#include "platform/state/registry.h"

#include <QPointer>
#include <QRegularExpression>

namespace corvane {

namespace {

using platform::json::Json;
using platform::json::JsonObject;

// Milliseconds between the end of a draft fill and its validation pass; fetchJobListDetail and
// selectDraftJobLocally both wait this long, through validateLater.
constexpr int kValidationDelayMs = 100;

// Reads the exception being handled, so it has to be called from inside a catch block; elsewhere
// std::current_exception() is null.
QString errorText() {
    return ControllerRequest::errorText(std::current_exception());
}

// A whole number above 0 from a number or a text holding one.
std::optional<qint64> positiveId(const std::optional<Json>& value) {
    // Missing and JSON null are the same here: no id.
    if (!value || value->is_null())
        return std::nullopt;
    // Types other than numbers and texts leave this empty and so give no id. A double loses its
    // fraction: 12.9 becomes 12, while 0.5 becomes 0 and is turned down below. An unsigned value
    // too large for qint64 wraps to a negative number and is turned down as well.
    std::optional<qint64> id;
    if (value->is_int64())
        id = value->as_int64();
    else if (value->is_uint64())
        id = qint64(value->as_uint64());
    else if (value->is_double())
        id = qint64(value->as_double());
    else if (value->is_string()) {
        bool ok = false;
        // The whole trimmed text has to be a number: " 42 " gives 42, while "42.0", "42a" and an
        // empty text leave ok false and give no id.
        const qint64 parsed =
            platform::json::toQString(value->as_string()).trimmed().toLongLong(&ok);
        if (ok)
            id = parsed;
    }
    if (id && *id > 0)
        return id;
    return std::nullopt;
}

// Same rule for ids that are already typed: 0 and negative numbers count as "no id", so the fill
// steps can test the optional alone.
std::optional<qint64> positiveId(const std::optional<qint64>& value) {
    if (value && *value > 0)
        return value;
    return std::nullopt;
}

// Missing and blank texts both come out empty, so callers need just one isEmpty() test.
QString trimmedText(const std::optional<QString>& text) {
    return text.value_or(QString()).trimmed();
}

// For draft fields kept as raw JSON, such as the insurance and the reminder kilometre name.
// Missing and null give an empty text before anyAsText is reached.
QString jsonText(const std::optional<Json>& value) {
    if (!value || value->is_null())
        return {};
    return platform::json::anyAsText(*value).trimmed();
}

// The request fields built in this file all pass through here, so ids and numbers travel as JSON
// texts too.
Json textValue(const QString& text) {
    return platform::json::toJsonString(text);
}

// The drafts of a detail answer: a "data" object, else the objects of a "data" list, else
// "jobsheet_list".
QList<CustomerDraftJobCardListJobsheetList> draftsOf(const JsonObject& answer) {
    // May throw when an entity cannot be read; fetchJobListDetail catches that and goes on with no
    // drafts.
    QList<CustomerDraftJobCardListJobsheetList> drafts;
    const Json* data = platform::json::find(answer, "data");
    if (data && data->is_object()) {
        // A single object ends the search at once with exactly one draft, even if "jobsheet_list"
        // is present too.
        drafts.append(CustomerDraftJobCardListJobsheetList::fromJson(data->get_object()));
        return drafts;
    }
    if (data && data->is_array()) {
        // Rows that are not objects are skipped. A list without a single object leaves drafts
        // empty and so falls through to "jobsheet_list", just like a missing "data".
        for (const Json& row : data->get_array()) {
            if (row.is_object())
                drafts.append(CustomerDraftJobCardListJobsheetList::fromJson(row.get_object()));
        }
    }
    if (drafts.isEmpty())
        drafts = CustomerDraftJobCardListEntity::fromJson(answer).jobsheetList.value_or(
            QList<CustomerDraftJobCardListJobsheetList>());
    return drafts;
}

// The draft's own vehicle as a customer vehicle record: id, number, name, variant and brand.
CustomerVehicleListVehicle draftVehicle(const CustomerDraftJobCardListJobsheetList& draft) {
    // Just these five fields are filled; the others keep their defaults. fillVehicle calls this
    // after checking that the draft has a vehicle id.
    CustomerVehicleListVehicle v;
    v.id = draft.vehicleId;
    v.vehicleNumber = trimmedText(draft.vehicleNumber);
    v.vehicleName = trimmedText(draft.vehicleName);
    v.vehicleVariant = trimmedText(draft.vehicleVariant);
    v.companyBrand = trimmedText(draft.companyBrand);
    return v;
}

// Keeps ASCII digits alone and drops separators and units: "10,000 KM" gives "10000". A decimal
// point is dropped as well, so "1.5" gives "15".
QString digitsOf(const QString& text) {
    QString digits;
    for (const QChar c : text) {
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digits.append(c);
    }
    return digits;
}

} // namespace

GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages
CustomerDraftImage::toJobsheetImage() const {
    GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages image;
    image.id = id;
    image.status = status;
    image.imageUrl = imageUrl;
    image.createdAt = createdAt;
    return image;
}

// "5,000 km" and "5000" match through their digits, "5000" and "50000" do not. Two empty names
// match at the first test, which is why fillReminders checks for an empty name before it compares.
bool reminderKmNamesMatch(const QString& a, const QString& b) {
    if (a.trimmed().toLower() == b.trimmed().toLower())
        return true;
    // Names without any digit are not the same option for that alone.
    const QString digitsA = digitsOf(a);
    return !digitsA.isEmpty() && digitsA == digitsOf(b);
}

// ---- Draft list ----

QCoro::Task<> UserJobSheetController::fetchDraftJobList() {
    // Separate from isLoading, so reading the list does not mark the form itself as busy.
    isLoadingDraftJobs.set(true);
    auto sending = ControllerRequest::post(this, QStringLiteral("customer_job_draft_list"), {});
    const ApiResult result = co_await std::move(sending);
    // With its owner gone the coroutine must not touch a member again, not even to end the busy
    // state.
    if (result.ownerGone())
        co_return;
    // A failed request, an HTTP error and an unreadable answer all leave the earlier list on show;
    // no toast appears. The busy state below ends in each of these cases.
    if (result.failed())
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching Draft Job List: "));
    else if (result.isHttpOk()) {
        const auto entity =
            ControllerRequest::read(result, QStringLiteral("Error fetching Draft Job List: "),
                                    &CustomerDraftJobCardListEntity::fromJson);
        if (entity)
            draftJobList.assignAll(
                entity->jobsheetList.value_or(QList<CustomerDraftJobCardListJobsheetList>()));
    }
    isLoadingDraftJobs.set(false);
}

// ---- Loading a draft ----

void UserJobSheetController::validateLater() {
    platform::async::Clock::instance().callAfter(kValidationDelayMs, this,
                                                 [this] { triggerInitialValidation(); });
}

// Loads one draft in two stages: the request for its record, then fillFromDraft, which may send
// further requests for the option lists. Another load or a local choice can start during any of
// these waits, so the load number taken here is checked again after them.
QCoro::Task<> UserJobSheetController::fetchJobListDetail(QString draftId, bool) {
    // A running coroutine does not keep its controller alive. The QPointer turns null when the
    // controller is destroyed and is tested before members are used after a wait.
    QPointer<UserJobSheetController> self(this);
    const auto load = draftLoads_.next();
    isLoading.set(true);
    // Emptied before the request because the fill does not do it: fillComplaints only adds, and
    // fillImages returns early for a draft without photos. Without these two lines the previous
    // draft's complaints and photos would stay in the form.
    serviceSelectionController->selectedComplaints.clear();
    jobsheetImages.clear();
    try {
        JsonObject body;
        body["draft_jobsheet_id"] = textValue(draftId);
        auto sending =
            ControllerRequest::post(this, QStringLiteral("customer_job_draft_list"), body);
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return;
        // Turns a failed request into an exception, so it is logged by the catch below; the form
        // keeps what it held apart from the lists cleared above.
        result.throwIfFailed();
        if (draftLoads_.isCurrent(load) && result.isHttpOk()) {
            QList<Draft> drafts;
            // An unreadable answer counts as "no draft": loadedDraftJobs is emptied and nothing is
            // filled, instead of the error leaving the whole load.
            try {
                drafts = draftsOf(result.object());
            } catch (...) {
                drafts.clear();
            }
            loadedDraftJobs.assignAll(drafts);
            if (!drafts.isEmpty()) {
                // The returned flag is not needed here, since the load number is compared once
                // more before the busy state ends.
                auto filling = fillFromDraft(drafts.first(), load);
                co_await std::move(filling);
            }
        }
    } catch (...) {
        if (self)
            AppLogger::e(QStringLiteral("Error fetching Vehicle details: ") + errorText());
    }
    if (!self)
        co_return;
    // Reached after a failed load as well, so the marks are brought up to date with whatever the
    // form then holds.
    validateLater();
    // An overtaken load leaves the busy state to whoever took over: a newer load clears it at this
    // same place, selectDraftJobLocally at its own end.
    if (draftLoads_.isCurrent(load))
        isLoading.set(false);
}

// Depends on coreBusiness being set already, because the flow decides between filling and
// emptying. Outside the garage flow the number, meter reading, chosen vehicle and search results
// are all removed, so none of them lingers from an earlier garage draft.
void UserJobSheetController::fillVehicle(const Draft& draft) {
    if (!isCoreBusinessGarageFlow()) {
        vehicleNumberController.clear();
        meterReadingController.clear();
        selectedVehicle().set(std::nullopt);
        vehicleList.clear();
        return;
    }
    vehicleNumberController.setText(trimmedText(draft.vehicleNumber));
    meterReadingController.setText(trimmedText(draft.meterReading));
    // Fuel is not taken from the draft: level and range go back to 0 and empty, and both stay
    // locked.
    fuelLevel.set(0);
    fuelKmController.clear();
    isFuelLevelLocked.set(true);
    isFuelKmLocked.set(true);
    // Number and meter reading stay as texts even without a vehicle id, but then no vehicle record
    // is chosen.
    if (!draft.vehicleId) {
        selectedVehicle().set(std::nullopt);
        vehicleList.clear();
        return;
    }
    const CustomerVehicleListVehicle vehicle = draftVehicle(draft);
    selectedVehicle().set(toGarageVehicle(vehicle));
    // Replaces earlier search results, leaving the draft's own vehicle as the one entry.
    vehicleList.assignAll({toGarageVehicle(vehicle)});
}

// Matches against the month and kilometre options held at this moment and loads none itself.
// fillFromDraft fetches empty lists beforehand; selectDraftJobLocally relies on what is there.
void UserJobSheetController::fillReminders(const Draft& draft) {
    CustomListController& lists = *customListController;
    if (!isCoreBusinessGarageFlow()) {
        insurance.set(QString());
        lists.selectedReminderMonth.set(std::nullopt);
        lists.selectedReminderKm.set(std::nullopt);
        return;
    }
    insurance.set(jsonText(draft.insurance));
    // An id that no listed option has empties the choice, since month is still unset after the
    // loop. A draft without a usable id does not touch the choice.
    if (const auto monthId = positiveId(draft.reminderMonthId)) {
        std::optional<RemindermonthListReminderMonth> month;
        for (const auto& option : lists.reminderMonthList.get()) {
            if (option.id == monthId) {
                month = option;
                break;
            }
        }
        lists.selectedReminderMonth.set(month);
    }
    const QString kmName = jsonText(draft.reminderKmName);
    // The draft stores the kilometre option by name, not by id, hence the loose name comparison.
    // The first matching option wins.
    if (!kmName.isEmpty()) {
        std::optional<ReminderKmListReminderKm> km;
        for (const auto& option : lists.reminderKmList.get()) {
            if (reminderKmNamesMatch(option.name.value_or(QString()), kmName)) {
                km = option;
                break;
            }
        }
        lists.selectedReminderKm.set(km);
    }
}

// Adds to the selection without clearing it, so callers empty it first. Each complaint ends up
// once: ids 4, 7, 4 give two entries.
void UserJobSheetController::fillComplaints(const Draft& draft) {
    auto& selection = *serviceSelectionController;
    for (const auto& complaint :
         draft.complaints.value_or(QList<CustomerDraftJobCardListJobsheetListComplaints>())) {
        // A complaint without an id is treated as id 0, so a second one without an id counts as
        // already chosen.
        const qint64 id = complaint.id.value_or(0);
        // Looks at the selection as it grows, which also catches an id repeated within the same
        // draft.
        const auto chosen = std::any_of(
            selection.selectedComplaints.get().begin(), selection.selectedComplaints.get().end(),
            [id](const ComplainListComplaints& c) { return c.id.value_or(0) == id; });
        if (chosen)
            continue;
        std::optional<ComplainListComplaints> known;
        for (const auto& listed : selection.complainServiceList.get()) {
            if (listed.id.value_or(0) == id) {
                known = listed;
                break;
            }
        }
        // A complaint that the list does not hold is rebuilt from the draft's id and name, so it
        // still shows and its id is still sent by commonSaveFields.
        if (!known) {
            known = ComplainListComplaints{};
            known->id = id;
            known->name = trimmedText(complaint.complaintName);
        }
        selection.selectedComplaints.add(*known);
    }
}

// Without a garage id above 0 the present business and its marks stay untouched.
void UserJobSheetController::fillGarage(const Draft& draft) {
    const auto garageId = positiveId(draft.garageShopId);
    if (!garageId)
        return;
    std::optional<SalesGarageAddListGarage> garage;
    for (const auto& listed : userHomeController->userGarageList.get()) {
        if (listed.id == garageId) {
            garage = listed;
            break;
        }
    }
    // The draft's business need not be among those near the customer, or that list may still be
    // empty. A record of id and name is enough then: the name fills the field and the id is what
    // addJobSheet sends.
    if (!garage) {
        garage = SalesGarageAddListGarage{};
        garage->id = garageId;
        garage->businessName = draft.garageShopName.value_or(QString());
    }
    selectedGarage.set(garage);
    garageNameController.setText(garage->businessName.value_or(QString()));
    // Marks are set directly, as the business comes from the draft and not from typing.
    garageError.set(false);
    garageSuccess.set(true);
}

void UserJobSheetController::fillImages(const Draft& draft) {
    const auto images = draft.jobsheetDraftImage.value_or(
        QList<CustomerDraftJobCardListJobsheetListJobsheetDraftImages>());
    // Leaves jobsheetImages as the caller cleared it.
    if (images.isEmpty())
        return;
    QList<GarageShopCustomerEmployeeReminderJobCardListDataJobsheetImages> shown;
    for (int i = 0; i < images.size(); ++i) {
        // Labels count from 1 by position: the photo at index 2 becomes "Other 3". A photo without
        // an id gets 0, and the creation time stays empty.
        const CustomerDraftImage image{images.at(i).id.value_or(0),
                                       QStringLiteral("Other %1").arg(i + 1),
                                       images.at(i).imageUrl.value_or(QString()), QString()};
        shown.append(image.toJobsheetImage());
    }
    jobsheetImages.assignAll(shown);
}

// Runs the steps in a fixed order, each relying on earlier ones: the flow before the vehicle, the
// category before its sub-categories, those before the services. The draft is taken by value, so
// the copy in the coroutine survives changes to loadedDraftJobs. Returning false leaves fields
// already written as they are, for the newer load or choice to overwrite.
QCoro::Task<bool> UserJobSheetController::fillFromDraft(Draft d, quint64 load) {
    QPointer<UserJobSheetController> self(this);
    // Tests self first, because draftLoads_ is a member and may not be read once the controller is
    // gone.
    const auto stillCurrent = [&self, this, load] { return self && draftLoads_.isCurrent(load); };
    CustomListController& lists = *customListController;

    // 1. The core business decides the flow of every later step.
    const QString core = trimmedText(d.subCategoryName);
    // A draft without a sub-category name leaves coreBusiness as it was, so the flow then follows
    // the earlier value.
    if (!core.isEmpty())
        coreBusiness.set(core);
    // 2. Vehicle.
    fillVehicle(d);
    // 3. Insurance and reminders, with their options loaded first.
    if (isCoreBusinessGarageFlow()) {
        // The option lists are shared, so they are fetched only when still empty; fillReminders
        // could match nothing against an empty list.
        if (lists.reminderMonthList.isEmpty()) {
            auto months = lists.fetchReminderMonths();
            co_await std::move(months);
            if (!stillCurrent())
                co_return false;
        }
        if (lists.reminderKmList.isEmpty()) {
            auto kms = lists.fetchReminderKm();
            co_await std::move(kms);
            if (!stillCurrent())
                co_return false;
        }
    }
    fillReminders(d);
    // 4. Category.
    if (const auto categoryId = positiveId(d.categoryId)) {
        // Kept even if the list below lacks the category, so a later save still sends the draft's
        // category_id.
        selectedCategoryId = categoryId;
        if (lists.businessCategoryList.isEmpty()) {
            auto categories = fetchBusinessCategories();
            co_await std::move(categories);
            if (!stillCurrent())
                co_return false;
        }
        const auto& categories = lists.businessCategoryList.get();
        const auto at = std::find_if(categories.begin(), categories.end(),
                                     [&](const CategoryData& c) { return c.id == categoryId; });
        if (at != categories.end()) {
            const qsizetype i = at - categories.begin();
            // One category at a time: the old ticks go before the new one is set.
            for (qsizetype t = 0; t < categorySelectionList.size(); ++t)
                categorySelectionList.setAt(t, false);
            // The ticks are a separate list parallel to the categories and can be shorter when the
            // categories were already loaded, so the index is checked before writing.
            if (i < categorySelectionList.size()) {
                categorySelectionList.setAt(i, true);
                updateNatureOfBusinessController();
            }
            // Fetched anew even if the shared list is filled, since it may hold the sub-categories
            // of another category. Step 5 searches the result.
            auto subCategories = fetchBusinessSubCategories(*categoryId);
            co_await std::move(subCategories);
            if (!stillCurrent())
                co_return false;
        }
    }
    // 5. Sub-category.
    if (const auto subCategoryId = positiveId(d.subCategoryId)) {
        // Same pattern as the category: the id is kept for the save, the tick follows if the entry
        // is listed.
        selectedSubCategoryId = subCategoryId;
        const auto& subCategories = lists.businessSubCategoryList.get();
        const auto at =
            std::find_if(subCategories.begin(), subCategories.end(),
                         [&](const SubCategoryData& s) { return s.id == subCategoryId; });
        if (at != subCategories.end()) {
            const qsizetype j = at - subCategories.begin();
            for (qsizetype t = 0; t < subCategorySelectionList.size(); ++t)
                subCategorySelectionList.setAt(t, false);
            if (j < subCategorySelectionList.size()) {
                subCategorySelectionList.setAt(j, true);
                updateCoreBusinessController();
            }
            // The services belong to this sub-category, so step 7 can find the draft's service
            // only after this fetch.
            auto services = fetchBusinessServices(*subCategoryId);
            co_await std::move(services);
            if (!stillCurrent())
                co_return false;
        }
    }
    // 6. The core business from the sub-category when the draft named none.
    if (coreBusiness.get().isEmpty() && selectedSubCategoryId) {
        // Comes before step 8, whose test reads the flow from coreBusiness. The search ends at the
        // chosen id, even when its name is blank.
        for (const auto& s : lists.businessSubCategoryList.get()) {
            if (s.id == selectedSubCategoryId) {
                const QString name = trimmedText(s.name);
                if (!name.isEmpty())
                    coreBusiness.set(name);
                break;
            }
        }
    }
    // 7. Service.
    if (const auto serviceId = positiveId(d.serviceId)) {
        // Kept for the save's draft_service_id even when the service is not in the list.
        draftServiceId = serviceId;
        const auto& services = lists.businessServiceList.get();
        const auto at =
            std::find_if(services.begin(), services.end(),
                         [&](const SubCategoryServiceListData& s) { return s.id == serviceId; });
        if (at != services.end()) {
            const qsizetype k = at - services.begin();
            // Guards against a second entry when the service was already chosen.
            if (!selectedServiceIds.get().contains(*serviceId))
                selectedServiceIds.add(*serviceId);
            if (k < serviceSelectionList.size())
                serviceSelectionList.setAt(k, true);
            updateServiceNameController();
        }
    }
    // 8. Product.
    if (isCoreBusinessProductFlow() && d.shopproduct) {
        // Name and brand are taken independently; a blank one leaves its field and marks alone.
        const QString name = trimmedText(d.shopproduct->name);
        if (!name.isEmpty()) {
            productNameController().setText(name);
            productNameError().set(false);
            productNameSuccess().set(true);
        }
        const QString brand = trimmedText(d.shopproduct->brandManufacturer);
        if (!brand.isEmpty()) {
            productBrandController().setText(brand);
            productBrandError().set(false);
            productBrandSuccess().set(true);
        }
        if (const auto productId = positiveId(d.productId)) {
            // The id alone is passed, without a name, to get at the full product record behind the
            // draft's texts.
            auto searching = searchProductServiceList(
                ProductServiceSearch{.productId = QString::number(*productId)});
            co_await std::move(searching);
            if (!stillCurrent())
                co_return false;
            // Choosing the record matters for the save: addProductAndImageFields sends product_id
            // for a picked product and falls back to the typed name without one.
            for (const auto& product : productList().get()) {
                if (product.id == productId) {
                    selectedProduct().set(product);
                    break;
                }
            }
        }
    }
    // 9. Complaints, with the complaint list loaded first.
    if (!d.complaints.value_or(QList<CustomerDraftJobCardListJobsheetListComplaints>()).isEmpty() &&
        serviceSelectionController->complainServiceList.isEmpty()) {
        // Requested just for a draft that has complaints, so that fillComplaints can use the
        // listed records rather than ones rebuilt from the draft.
        auto loading = serviceSelectionController->complaintServiceList({.reset = true});
        co_await std::move(loading);
        if (!stillCurrent())
            co_return false;
    }
    // No wait follows from here on, so the last three steps run in one go and no other load can
    // slip in between them.
    fillComplaints(d);
    // 10. Garage; 11. images.
    fillGarage(d);
    fillImages(d);
    co_return true;
}

// Fills the form without any request, from the draft and the lists at hand. Unlike fillFromDraft
// it sets no category, sub-category, service or product and shows no photos.
void UserJobSheetController::selectDraftJobLocally(const CustomerDraftJobCardListJobsheetList& d) {
    // A load still running would write another draft over this choice.
    draftLoads_.invalidate();
    isLoading.set(true);
    serviceSelectionController->selectedComplaints.clear();
    jobsheetImages.clear();
    try {
        loadedDraftJobs.assignAll({d});
        // Held as text because addJobSheet sends it as draft_jobsheet_id with the booking. A draft
        // without an id clears the earlier choice.
        selectedDraftJobId.set(d.id ? std::optional<QString>(QString::number(*d.id))
                                    : std::nullopt);
        const QString core = trimmedText(d.subCategoryName);
        if (!core.isEmpty())
            coreBusiness.set(core);
        fillVehicle(d);
        fillReminders(d);
        fillComplaints(d);
        fillGarage(d);
    } catch (...) {
        AppLogger::e(QStringLiteral("Error selecting draft job locally: ") + errorText());
    }
    validateLater();
    // Has to happen here: the load invalidated above sees that it is no longer current and will
    // not end the busy state itself.
    isLoading.set(false);
}

// ---- Vehicle search ----

QCoro::Task<> UserJobSheetController::searchVehicleList(QString query, bool) {
    QPointer<UserJobSheetController> self(this);
    // Recorded before the test for an empty query, so emptying the field also makes an answer
    // still under way outdated.
    lastVehicleSearchQuery = query;
    if (query.isEmpty()) {
        vehicleList.clear();
        vehicleSearchStatus().set(0);
        co_return;
    }
    isLoading.set(true);
    try {
        JsonObject body;
        body["search"] = textValue(query);
        auto sending = ControllerRequest::post(this, QStringLiteral("customer_vehicle_list"), body);
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return;
        // If "AB1" is searched and then "AB12", a late answer to "AB1" no longer equals the last
        // query and is dropped. The test stands before throwIfFailed, so a late failure is dropped
        // too.
        if (lastVehicleSearchQuery != query) {
            // The newer search ends the busy state when it ends.
            AppLogger::d(QStringLiteral("Ignoring outdated vehicle search response for: ") + query);
            co_return;
        }
        result.throwIfFailed();
        if (result.isHttpOk()) {
            const CustomerVehicleListEntity entity =
                CustomerVehicleListEntity::fromJson(result.object());
            // The status is stored whether or not vehicles came along; an answer without a vehicle
            // list empties the results. An HTTP error changes neither.
            vehicleSearchStatus().set(entity.status.value_or(0));
            QList<GarageVehicleListData> converted;
            for (const auto& vehicle : entity.vehicle.value_or(QList<CustomerVehicleListVehicle>()))
                converted.append(toGarageVehicle(vehicle));
            vehicleList.assignAll(converted);
        }
    } catch (...) {
        if (!self)
            co_return;
        AppLogger::e(QStringLiteral("Error fetching Vehicle Search: ") + errorText());
    }
    if (self)
        isLoading.set(false);
}

QCoro::Task<> UserJobSheetController::searchVehicleByNumber(QString number, bool silent) {
    // Counts characters as typed, blanks included: two characters empty the lists, the third
    // starts a search.
    if (number.size() >= 3) {
        try {
            auto searching = searchVehicleList(number, silent);
            co_await std::move(searching);
        } catch (...) {
            AppLogger::e(QStringLiteral("Error searching vehicle by number: ") + errorText());
        }
        co_return;
    }
    vehicleList.clear();
    loadedDraftJobs.clear();
}

// ---- Saves ----

JsonObject UserJobSheetController::commonSaveFields(const std::optional<QString>& vehicleId) const {
    // Gathers the form values common to a new draft, an appointment and an update. The keys are
    // all present in each request; a value that is not set goes out as an empty text.
    const CustomListController& lists = *customListController;
    QStringList complaintIds;
    for (const auto& complaint : serviceSelectionController->selectedComplaints.get()) {
        // Complaints without an id cannot be named to the server and are left out. Ids 4 and 9 are
        // sent as "4,9", an empty selection as an empty text.
        if (complaint.id)
            complaintIds << QString::number(*complaint.id);
    }
    QString reminderKm;
    // Works on a copy of the option's name, so the option itself keeps its unit: "10000 KM" loses
    // "KM", then the blank, and is sent as "10000". The match is case-sensitive.
    if (const auto& km = lists.selectedReminderKm.get())
        reminderKm = km->name.value_or(QString()).remove(QStringLiteral("KM")).trimmed();
    const auto& month = lists.selectedReminderMonth.get();
    const auto idText = [](const std::optional<qint64>& id) {
        return id ? QString::number(*id) : QString();
    };
    JsonObject fields;
    fields["vehicle_id"] = textValue(vehicleId.value_or(QString()));
    fields["meter_reading"] = textValue(meterReadingController.text());
    fields["complaint_id"] = textValue(complaintIds.join(QLatin1Char(',')));
    fields["insurance"] = textValue(insurance.get());
    fields["fuel_level"] = textValue(QString::number(fuelLevel.get()));
    fields["fuel_km"] = textValue(fuelKmController.text().trimmed());
    fields["reminder_km"] = textValue(reminderKm);
    fields["reminder_month_id"] = textValue(month ? idText(month->id) : QString());
    fields["category_id"] = textValue(idText(selectedCategoryId));
    fields["sub_category_id"] = textValue(idText(selectedSubCategoryId));
    fields["draft_service_id"] = textValue(idText(draftServiceId));
    return fields;
}

void UserJobSheetController::addProductAndImageFields(JsonObject& fields,
                                                      const QString& imageStatuses) const {
    // Product and brand are sent in the product flow alone; in other flows texts left in those
    // fields stay out of the request.
    if (isCoreBusinessProductFlow()) {
        // The field accessors are not const, because the form writes through them. This method
        // just reads.
        auto& self = const_cast<UserJobSheetController&>(*this);
        const auto& picked = self.selectedProduct().get();
        if (picked && picked->id) {
            // A picked product is identified by its id and its name is not sent; the typed name
            // serves when nothing was picked. The brand goes along in both cases.
            fields["product_id"] = textValue(QString::number(*picked->id));
        } else {
            const QString name = self.productNameController().text().trimmed();
            if (!name.isEmpty())
                fields["product_name"] = textValue(name);
        }
        const QString brand = self.productBrandController().text().trimmed();
        if (!brand.isEmpty())
            fields["brand_name"] = textValue(brand);
    }
    // Without statuses the key is left out altogether rather than sent empty.
    if (!imageStatuses.isEmpty()) {
        fields["jobsheet_image_status"] = textValue(imageStatuses);
        AppLogger::d(QStringLiteral("Statuses to send: ") + imageStatuses);
    }
}

QCoro::Task<> UserJobSheetController::afterSave(bool booked) {
    // Callers must have finished with the form values by now: both saves have built and sent their
    // request before they come here.
    resetForm();
    // Without a navigator the page stays, but the home lists below are still reloaded.
    if (auto* navigator = platform::nav::Navigator::current()) {
        QVariantMap arguments;
        arguments.insert(QStringLiteral("initialTab"), 0);
        navigator->replaceAllNamed(QStringLiteral("/customer"), arguments);
    }
    // The home controller of the home shown now: an earlier save (a draft written on the Job
    // Card tab) rebuilt the home and closed the one this controller was made with.
    if (const auto live =
            platform::state::Registry::instance().tryFind<GenericUserHomeController>())
        userHomeController = live;
    // The local shared pointer keeps the home controller alive during the wait below, even if this
    // controller is destroyed or its field is replaced meanwhile.
    const std::shared_ptr<GenericUserHomeController> home = userHomeController;
    // The Appointments tab keeps the list it loaded: the new booking is fetched into it. A tab
    // not loaded yet fetches the list when it is first shown.
    constexpr int kAppointmentsTab = 2;
    // Not awaited, so the appointments load beside refreshHome instead of delaying it.
    if (booked && home->loadedTabs.contains(kAppointmentsTab))
        platform::async::fireAndForget(home->fetchAppointmentList(true), home.get());
    auto refreshing = home->refreshHome();
    co_await std::move(refreshing);
}

QCoro::Task<bool> UserJobSheetController::addJobSheet(QStringList imageFiles, QString imageStatuses,
                                                      std::optional<QString> vehicleId,
                                                      QList<ApiFilePart> webImageFiles,
                                                      JobsheetSaveOptions options) {
    // Validation shows its own toast, so a refusal returns without a further message, before the
    // busy state starts or anything is sent.
    if (!validateFields())
        co_return false;
    QPointer<UserJobSheetController> self(this);
    const bool appointment = options.isAppointment;
    isLoading.set(true);
    // Becomes true only on a confirmed save; the other ways out return false.
    bool saved = false;
    try {
        JsonObject fields = commonSaveFields(vehicleId);
        if (appointment) {
            const auto& garage = selectedGarage.get();
            // The id is needed for garage_id, so a chosen business without one is refused like a
            // missing one.
            if (!garage || !garage->id) {
                ModernToast::showError(QStringLiteral("Please select a Garage/Shop"));
                // This early return skips the end of the method, so the busy state has to be
                // cleared here.
                isLoading.set(false);
                co_return false;
            }
            fields["garage_id"] = textValue(QString::number(*garage->id));
            const auto& draft = selectedDraftJobId.get();
            // The draft is optional: a booking without one goes out without the key.
            if (draft && !draft->isEmpty())
                fields["draft_jobsheet_id"] = textValue(*draft);
            // What the customer wrote under "Remarks" for the business goes with the booking;
            // the appointment card shows it.
            const QString remark = remarkController.text().trimmed();
            if (!remark.isEmpty())
                fields["remark"] = textValue(remark);
        } else if (const auto& garage = selectedGarage.get(); garage && garage->id) {
            // The business the draft is written for.
            fields["garage_id"] = textValue(QString::number(*garage->id));
        }
        // Added last, after the fields that depend on the kind of save.
        addProductAndImageFields(fields, imageStatuses);
        ApiCall call{.endpoint = appointment ? QStringLiteral("customer_garage_book_appointment")
                                             : QStringLiteral("customer_job_draft_create"),
                     .encoding = ApiCall::Encoding::Multipart,
                     .body = std::move(fields),
                     .fileField = QStringLiteral("jobsheet_image[]"),
                     .files = imageFiles,
                     .fileParts = webImageFiles};
        auto sending = ControllerRequest::send(this, std::move(call));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return false;
        // Must come before throwIfFailed, which would lead to the "Please try again" toast below;
        // a repeat could then store the same sheet twice.
        if (SaveGuard::outcomeUnknown(result)) {
            // It may be stored: never "try again"; the drafts load again to show it.
            ControllerRequest::logFailure(result, QStringLiteral("Error during addJobSheet: "));
            ModernToast::showError(SaveGuard::kUnconfirmed);
            if (!appointment)
                platform::async::fireAndForget(fetchDraftJobList(), this);
            isLoading.set(false);
            co_return false;
        }
        result.throwIfFailed();
        if (!result.isHttpOk()) {
            ModernToast::showError(QStringLiteral("Jobsheet creation failed: ") +
                                   CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        } else if (isStatusOne(result)) {
            ModernToast::showSuccess(result.plainMessageOr(
                appointment ? QStringLiteral("Appointment booked successfully")
                            : QStringLiteral("Jobsheet created successfully")));
            // Set before leaving, so an error while the home reloads does not report a stored
            // sheet as unsaved while this controller lives.
            saved = true;
            auto leaving = afterSave(appointment);
            co_await std::move(leaving);
        } else {
            ModernToast::showError(
                result.plainMessageOr(QStringLiteral("Jobsheet creation failed")));
        }
    } catch (...) {
        // Leaving replaces the pages, and this controller may go with them; then there is no form
        // left to report to.
        if (!self)
            co_return false;
        AppLogger::e(QStringLiteral("Error during addJobSheet: ") + errorText());
        ModernToast::showError(QStringLiteral("Something went wrong. Please try again."));
    }
    if (self)
        isLoading.set(false);
    co_return saved;
}

QCoro::Task<bool> UserJobSheetController::editJobSheet(QStringList imageFiles,
                                                       QString imageStatuses, QString jobSheetId,
                                                       std::optional<QString> vehicleId,
                                                       QList<ApiFilePart> webImageFiles,
                                                       JobsheetSaveOptions) {
    // The options parameter is unnamed because an update has no variants: it goes to the draft
    // endpoint even if an appointment is asked for.
    if (!validateFields())
        co_return false;
    QPointer<UserJobSheetController> self(this);
    isLoading.set(true);
    bool saved = false;
    try {
        JsonObject fields;
        // Entered before the common fields so that it leads the request; the loop below appends
        // the others in their own order.
        fields["job_draft_id"] = textValue(jobSheetId);
        for (auto& entry : commonSaveFields(vehicleId))
            fields[entry.key()] = entry.value();
        // Unlike a new draft, an update carries no garage_id, and the remark is not sent either.
        addProductAndImageFields(fields, imageStatuses);
        AppLogger::d(QStringLiteral("Body: ") + platform::json::compactJson(fields));
        ApiCall call{.endpoint = QStringLiteral("customer_job_draft_update"),
                     .encoding = ApiCall::Encoding::Multipart,
                     .body = std::move(fields),
                     .fileField = QStringLiteral("jobsheet_image[]"),
                     .files = imageFiles,
                     .fileParts = webImageFiles};
        auto sending = ControllerRequest::send(this, std::move(call));
        const ApiResult result = co_await std::move(sending);
        if (result.ownerGone())
            co_return false;
        result.throwIfFailed();
        if (!result.isHttpOk()) {
            ModernToast::showError(QStringLiteral("Jobsheet update failed: ") +
                                   CustomAddUpdateController::reasonPhrase(result.httpStatus()));
        } else {
            const AddJobSheetEntity entity = AddJobSheetEntity::fromJson(result.object());
            const QString message = entity.message.value_or(QString());
            // A missing status is not equal to 1 and therefore counts as a refusal, even with an
            // HTTP success.
            if (entity.status == 1) {
                // The server's message is preferred; the fixed text stands in when it is missing
                // or empty.
                ModernToast::showSuccess(
                    message.isEmpty() ? QStringLiteral("Jobsheet updated successfully") : message);
                saved = true;
                // An update is no booking, so the appointments are not fetched again.
                auto leaving = afterSave(false);
                co_await std::move(leaving);
            } else {
                ModernToast::showError(message.isEmpty() ? QStringLiteral("Jobsheet update failed")
                                                         : message);
            }
        }
    } catch (...) {
        if (!self)
            co_return false;
        // Taken once while the exception is still being handled, then used for both the log and
        // the toast.
        const QString error = errorText();
        AppLogger::e(QStringLiteral("Error during editJobSheet: ") + error);
        ModernToast::showError(QStringLiteral("Something went wrong. Please try again.") +
                               QStringLiteral(": ") + error);
    }
    if (self)
        isLoading.set(false);
    co_return saved;
}

} // namespace corvane
