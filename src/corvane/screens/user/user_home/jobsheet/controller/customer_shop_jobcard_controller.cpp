#include "corvane/screens/user/user_home/jobsheet/controller/customer_shop_jobcard_controller.h"

#include "corvane/api/controller_request.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "platform/async/guard.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace {

using platform::async::Guard;
using platform::json::JsonArray;
using platform::json::JsonObject;

// "status" is the number 1 or the text "1".
bool accepted(const JsonObject& answer) {
    const auto* status = answer.if_contains("status");
    if (status == nullptr)
        return false;
    if (status->is_int64())
        return status->as_int64() == 1;
    if (status->is_uint64())
        return status->as_uint64() == 1;
    if (status->is_double())
        return status->as_double() == 1.0;
    if (status->is_string())
        return status->as_string() == "1";
    return false;
}

std::optional<QString> messageOf(const JsonObject& answer) {
    const auto* message = answer.if_contains("message");
    if (message == nullptr || !message->is_string())
        return std::nullopt;
    const QString text = platform::json::toQString(message->as_string());
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

} // namespace

CustomerShopJobcardController::CustomerShopJobcardController() = default;

CustomerShopJobcardController::~CustomerShopJobcardController() = default;

QCoro::Task<bool> CustomerShopJobcardController::fetchJobsheetDashboardList(int page) {
    const Guard alive(this);
    isLoadingJobcards.set(true);
    boost::json::object body;
    body["page"] = page;
    auto sending = ControllerRequest::post(this, QStringLiteral("customer_jobsheet_dashboard_list"),
                                           std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!alive || result.ownerGone())
        co_return false;
    bool found = false;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Error: ") + result.failure());
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to fetch jobsheet list"));
    } else {
        try {
            ListEntity entity = ListEntity::fromJson(result.object());
            jobcardListResponse.set(entity);
            if (entity.data) {
                jobcardList.assignAll(*entity.data);
                totalPages.set(int(entity.totalPage.value_or(0)));
                currentPage.set(page);
                found = true;
            } else {
                jobcardList.clear();
            }
        } catch (...) {
            ModernToast::showError(QStringLiteral("Error: ") +
                                   ControllerRequest::errorText(std::current_exception()));
        }
    }
    isLoadingJobcards.set(false);
    co_return found;
}

QCoro::Task<std::optional<GenericJobsheetController::JobCard>>
CustomerShopJobcardController::findJobcard(QString id) {
    const Guard alive(this);
    const auto lookUp = [this, &id]() -> std::optional<JobCard> {
        for (const JobCard& card : jobcardList.get())
            if (card.id && QString::number(*card.id) == id)
                return card;
        return std::nullopt;
    };
    auto first = fetchJobsheetDashboardList(1);
    const bool listed = co_await std::move(first);
    if (!alive)
        co_return std::nullopt;
    if (auto card = lookUp())
        co_return card;
    if (!listed)
        co_return std::nullopt;
    // A job sheet beyond page 1: the further pages, until one holds it.
    const int last = totalPages.get();
    for (int page = 2; page <= last; ++page) {
        auto next = fetchJobsheetDashboardList(page);
        const bool more = co_await std::move(next);
        if (!alive)
            co_return std::nullopt;
        if (auto card = lookUp())
            co_return card;
        if (!more)
            break;
    }
    co_return std::nullopt;
}

void CustomerShopJobcardController::populateFormFromJobcard(const JobCard& jobcard) {
    selectedJobsheetId.set(jobcard.id ? std::optional<QString>(QString::number(*jobcard.id))
                                      : std::optional<QString>(QString()));
    isEditMode.set(true);
    // Ticks belong to one job sheet: a complaint of an earlier one never lends its tick here.
    complaintCheckStatus.clear();
    auto& selected = serviceSelectionController->selectedComplaints;
    QList<ComplainListComplaints> complaints;
    if (jobcard.jobsheetComplaint) {
        for (const auto& entry : *jobcard.jobsheetComplaint) {
            ComplainListComplaints complaint;
            const qint64 id = entry.complaintId.value_or(0);
            complaint.id = id;
            complaint.name = entry.complaintName.value_or(QString());
            complaints.append(complaint);
            if (id >= 1)
                complaintCheckStatus.insert(id, int(entry.isCheck.value_or(0)));
        }
    }
    selected.assignAll(complaints);
}

platform::json::JsonArray CustomerShopJobcardController::complaintTypeJson() const {
    JsonArray out;
    for (const ComplainListComplaints& complaint :
         serviceSelectionController->selectedComplaints.get()) {
        const qint64 id = complaint.id.value_or(0);
        JsonObject entry;
        entry["complaint_id"] = platform::json::toJsonString(QString::number(id));
        entry["is_check"] =
            platform::json::toJsonString(QString::number(getComplaintCheckStatus(id)));
        out.push_back(std::move(entry));
    }
    return out;
}

bool CustomerShopJobcardController::validateUpdateForm() {
    if (!serviceSelectionController->selectedComplaints.isEmpty())
        return true;
    ModernToast::showError(QStringLiteral("Please select at least one complaint"));
    return false;
}

QCoro::Task<bool> CustomerShopJobcardController::updateJobcard(QString jobsheetId) {
    if (!validateUpdateForm())
        co_return false;
    const Guard alive(this);
    isUpdating.set(true);
    boost::json::object body;
    body["jobsheet_id"] = platform::json::toJsonString(jobsheetId);
    body["jobsheet_complaint"] =
        platform::json::toJsonString(platform::json::compactJson(complaintTypeJson()));
    auto sending = ControllerRequest::post(this, QStringLiteral("customer_shop_jobcard_update"),
                                           std::move(body));
    const ApiResult result = co_await std::move(sending);
    if (!alive || result.ownerGone())
        co_return false;
    bool done = false;
    if (result.failed()) {
        ModernToast::showError(QStringLiteral("Error: ") + result.failure());
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Failed to update jobcard"));
    } else if (accepted(result.object())) {
        done = true;
    } else {
        ModernToast::showError(
            messageOf(result.object()).value_or(QStringLiteral("Failed to update jobcard")));
    }
    isUpdating.set(false);
    co_return done;
}

} // namespace corvane
