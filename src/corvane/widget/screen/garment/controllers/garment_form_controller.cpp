/*
 * Fills the garment form's observable values from an existing garment, loads the choice lists it
 * needs and turns the values into one multipart request. The values are the shared state:
 * saveGarment reads them when it runs, whether they were typed or set by populateFormForEdit. The
 * edit flag picks the endpoint, and isSaving is true while the request runs. The controller can be
 * destroyed before the answer arrives, so the code after the wait checks for that first.
 */
#include "corvane/widget/screen/garment/controllers/garment_form_controller.h"

#include "corvane/api/answer_tests.h"
#include "corvane/api/api_call.h"
#include "corvane/api/controller_request.h"
#include "corvane/api/save_guard.h"
#include "corvane/core/app_logger.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/widget/controllers/custom_list_controller.h"
#include "platform/json/json.h"
#include "platform/state/registry.h"

#include <QFileInfo>
#include <QPointer>

namespace corvane {

namespace {

boost::json::value jsonText(const QString& value) {
    return platform::json::toJsonString(value);
}

// Drops the result so that a list fetch can be started like a task without one. The task is taken
// by value and so lives in this coroutine's frame while it is awaited.
QCoro::Task<> discardBool(QCoro::Task<bool> task) {
    co_await std::move(task);
}

} // namespace

GarmentFormController::GarmentFormController(QObject* parent)
    : platform::state::Controller(parent) {
    customListController = platform::state::Registry::instance().put<CustomListController>(
        [] { return std::make_shared<CustomListController>(); });
}

GarmentFormController::~GarmentFormController() = default;

void GarmentFormController::onInit() {
    _loadRequiredLists();
}

void GarmentFormController::_loadRequiredLists() {
    CustomListController& lists = *customListController;
    // A list that already has entries is not fetched again, so a second form reuses what the
    // shared list controller holds.
    if (lists.serviceTypeList.isEmpty())
        ControllerRequest::startLogged(discardBool(lists.fetchServiceTypes()),
                                       QStringLiteral("Error fetching service types: "), this);
    if (lists.fabricTypeList.isEmpty())
        ControllerRequest::startLogged(discardBool(lists.fetchFabricTypes()),
                                       QStringLiteral("Error fetching fabric types: "), this);
    if (lists.colorList.isEmpty())
        ControllerRequest::startLogged(discardBool(lists.fetchColors()),
                                       QStringLiteral("Error fetching colors: "), this);
}

void GarmentFormController::populateFormForEdit(const GarmentListEntity& garment) {
    isEditMode.set(true);
    editingGarment.set(garment);
    nameController.set(garment.name.value_or(QString()));
    priceController.set(garment.price.value_or(QString()));
    quantityController.set(garment.quantity.value_or(QString()));
    imageUrl.set(garment.imageUrl.value_or(QString()));
    // A picture picked for another garment must not be uploaded with this one.
    pickedImage.set(QString());
}

QCoro::Task<bool> GarmentFormController::saveGarment() {
    const QString name = nameController.get().trimmed();
    if (name.isEmpty()) {
        ModernToast::showError(QStringLiteral("Please enter garment name"));
        co_return false;
    }
    QPointer<GarmentFormController> self(this);
    isSaving.set(true);

    const bool editing = isEditMode.get();
    ApiCall call;
    call.endpoint = editing ? QStringLiteral("garment_update") : QStringLiteral("garment_create");
    call.encoding = ApiCall::Encoding::Multipart;
    if (editing) {
        const std::optional<GarmentListEntity> garment = editingGarment.get();
        if (garment && garment->id)
            call.body["garment_id"] = jsonText(QString::number(*garment->id));
    }
    call.body["name"] = jsonText(name);
    // An empty price or quantity is left out of the body, as is a selection without an id.
    if (const QString price = priceController.get(); !price.isEmpty())
        call.body["price"] = jsonText(price.trimmed());
    if (const QString quantity = quantityController.get(); !quantity.isEmpty())
        call.body["quantity"] = jsonText(quantity.trimmed());
    if (const auto& type = selectedServiceType.get(); type && type->id)
        call.body["service_type_id"] = jsonText(QString::number(*type->id));
    if (const auto& fabric = selectedFabricType.get(); fabric && fabric->id)
        call.body["fabric_type_id"] = jsonText(QString::number(*fabric->id));
    if (const auto& color = selectedColor.get(); color && color->id)
        call.body["color_id"] = jsonText(QString::number(*color->id));
    // A newly picked local file is uploaded; imageUrl is not sent.
    if (const QString picked = pickedImage.get(); !picked.isEmpty()) {
        call.fileField = QStringLiteral("image");
        call.files = {picked};
    }

    auto sending = ControllerRequest::send(this, std::move(call));
    const ApiResult result = co_await std::move(sending);
    // Must come before any member is touched, since isSaving dies with the controller.
    if (result.ownerGone() || !self)
        co_return false;

    bool saved = false;
    // The tests run from the outside in: request failure, HTTP status, then the status in the
    // answer. An HTTP 200 whose body reports no success ends in the third branch, with the
    // server's message or the fixed text.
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
        saved = true;
    }
    // Reached after success and after each failure branch, so the form can be sent again.
    isSaving.set(false);
    co_return saved;
}

} // namespace corvane
