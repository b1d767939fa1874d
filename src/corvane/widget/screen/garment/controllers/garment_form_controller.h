// The state of the garment form: one garment of the laundry catalogue (name, price, quantity,
// service type, fabric type, colour and picture), added new or edited.
//
//     auto& registry = platform::state::Registry::instance();
//     auto form = registry.put<corvane::GarmentFormController>(
//         [] { return std::make_shared<corvane::GarmentFormController>(); });
//     form->populateFormForEdit(garment);        // edit mode; add mode without it
//     const bool saved = co_await form->saveGarment();
//
// The request is a multipart POST of "garment_update" (edit) or "garment_create" (add) through
// the controllers' request path, so it has the upload time limit, the connectivity check and
// masked logs. The form saves nothing else: the caller decides what follows a save.
#pragma once

#include "corvane/models/entity/common_dropdown_entity.h"
#include "corvane/models/response/color_list_entity.h"
#include "corvane/models/response/garment_list_entity.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>

namespace corvane {

class CustomListController;

class GarmentFormController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit GarmentFormController(QObject* parent = nullptr);
    ~GarmentFormController() override;

    // Source of the service types, fabric types and colours; shared through the registry.
    std::shared_ptr<CustomListController> customListController;

    platform::state::Rx<QString> nameController;
    platform::state::Rx<QString> priceController;
    platform::state::Rx<QString> quantityController;
    platform::state::Rx<std::optional<CommonDropdownEntity>> selectedServiceType;
    platform::state::Rx<std::optional<CommonDropdownEntity>> selectedFabricType;
    platform::state::Rx<std::optional<ColorListEntity>> selectedColor;
    // The local path of the picture picked in this form; empty for none.
    platform::state::Rx<QString> pickedImage;
    // The garment's current picture in edit mode.
    platform::state::Rx<QString> imageUrl;
    platform::state::Rx<bool> isSaving{false};
    platform::state::Rx<bool> isEditMode{false};
    platform::state::Rx<std::optional<GarmentListEntity>> editingGarment;

    // Switches to edit mode for `garment`: its name, price, quantity and picture; the picked
    // picture is forgotten. The three selections are kept as they are.
    void populateFormForEdit(const GarmentListEntity& garment);
    // Sends the garment; true when the server accepted it. A blank name sends nothing.
    QCoro::Task<bool> saveGarment();

protected:
    void onInit() override;

private:
    // Starts the loads of the service type, fabric type and colour lists that are still empty.
    void _loadRequiredLists();
};

} // namespace corvane
