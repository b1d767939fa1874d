/*
 * Loads the garment catalogue, filters it by name and sends creations and updates to the server. A
 * load replaces garments and then runs filterGarments with the stored search, so filteredGarments
 * follows both the catalogue and the query. Creating a garment ends with a fresh load, so a caller
 * told of success finds the reloaded list in place. Code after an await first checks that the
 * controller is still there before it touches a member.
 */
#include "corvane/widget/bottomsheets/garments/controllers/garment_selection_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/models/response/garment_list_response.h"
#include "corvane/utils/modern_toast.h"
#include "platform/json/json.h"

#include <QPointer>

namespace corvane {

namespace {

boost::json::value jsonText(const QString& value) {
    return platform::json::toJsonString(value);
}

} // namespace

GarmentSelectionController::GarmentSelectionController(QObject* parent)
    : platform::state::Controller(parent) {}

GarmentSelectionController::~GarmentSelectionController() = default;

void GarmentSelectionController::onInit() {
    ControllerRequest::startLogged(fetchGarments(), QStringLiteral("Error fetching garments: "),
                                   this);
}

QCoro::Task<> GarmentSelectionController::fetchGarments() {
    isLoading.set(true);
    // The generation marks this request, so an older load that answers late is recognised as
    // overtaken and cannot replace newer data.
    auto sending =
        ControllerRequest::post({this, listGeneration_}, QStringLiteral("garment_list"), {});
    const ApiResult result = co_await std::move(sending);
    // The members went with the owner, so not even isLoading may be reset here.
    if (result.ownerGone())
        co_return;
    if (result.overtaken())
        co_return; // the newer load ends the loading state
    // A failed or refused load leaves the old catalogue on show.
    if (result.failed()) {
        ControllerRequest::logFailure(result, QStringLiteral("Error fetching garments: "));
    } else if (result.isHttpOk() && isStatusOne(result)) {
        const auto answer = ControllerRequest::read(
            result, QStringLiteral("Error fetching garments: "), &GarmentListResponse::fromJson);
        if (answer) {
            // An accepted answer without a list counts as an empty catalogue.
            garments.assignAll(answer->garments.value_or(QList<GarmentListEntity>()));
            filterGarments(searchQuery.get());
        }
    }
    isLoading.set(false);
}

void GarmentSelectionController::filterGarments(const QString& query) {
    // Stored before filtering, because fetchGarments reads it back to apply the same search to a
    // new catalogue.
    searchQuery.set(query);
    if (query.isEmpty()) {
        filteredGarments.assignAll(garments.get());
        return;
    }
    // Both sides are lowered, so "SHI" finds "Shirt" and "T-shirt".
    const QString needle = query.toLower();
    QList<GarmentListEntity> matching;
    for (const GarmentListEntity& garment : garments.get()) {
        if (garment.name && garment.name->toLower().contains(needle))
            matching.append(garment);
    }
    filteredGarments.assignAll(matching);
}

QCoro::Task<bool> GarmentSelectionController::saveGarment() {
    // A name of blanks alone becomes empty and is refused before any request is sent.
    const QString name = nameController.get().trimmed();
    if (name.isEmpty()) {
        ModernToast::showError(QStringLiteral("Please enter garment name"));
        co_return false;
    }
    QPointer<GarmentSelectionController> self(this);
    isSaving.set(true);
    ApiCall call;
    call.endpoint = QStringLiteral("garment_create");
    call.encoding = ApiCall::Encoding::Multipart;
    call.body["name"] = jsonText(name);
    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone() || !self)
        co_return false;

    bool saved = false;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error saving garment: ") + result.failureLog());
        ModernToast::showError(
            SaveGuard::failureText(result, QStringLiteral("Failed to save garment")));
    } else if (!result.isHttpOk()) {
        ModernToast::showError(QStringLiteral("Server Error"));
    } else if (!isStatusOne(result)) {
        ModernToast::showError(result.plainMessageOr(QStringLiteral("Failed to save garment")));
    } else {
        ModernToast::showSuccess(
            result.plainMessageOr(QStringLiteral("Garment saved successfully")));
        auto reloading = fetchGarments();
        // The reload is a second wait during which the controller can go, hence the renewed check
        // of self before isSaving is written.
        co_await std::move(reloading);
        if (!self)
            co_return false;
        saved = true;
    }
    isSaving.set(false);
    co_return saved;
}

// The texts are taken by value, so they stay in the coroutine's frame while it waits for the
// answer.
QCoro::Task<> GarmentSelectionController::updateGarmentField(std::optional<QString> fabricTypeId,
                                                             QString garmentId, QString name,
                                                             QString price) {
    ApiCall call;
    call.endpoint = QStringLiteral("garment_update");
    call.encoding = ApiCall::Encoding::Multipart;
    call.body["garment_id"] = jsonText(garmentId);
    call.body["name"] = jsonText(name);
    call.body["price"] = jsonText(price);
    // The key is left out when no fabric type is given, rather than sent empty.
    if (fabricTypeId)
        call.body["fabric_type_id"] = jsonText(*fabricTypeId);
    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    if (result.ownerGone())
        co_return;
    if (result.failed()) {
        AppLogger::e(QStringLiteral("Error updating garment field: ") + result.failureLog());
    } else if (result.isHttpOk() && isStatusOne(result)) {
        AppLogger::i(QStringLiteral("Garment updated successfully."));
    } else {
        AppLogger::e(QStringLiteral("Failed to update garment field: ") + result.plainMessage());
    }
}

} // namespace corvane
