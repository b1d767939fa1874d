#include "corvane/widget/bottomsheets/services/service_bottomsheet.h"

#include "corvane/core/app_logger.h"
#include "corvane/widget/bottomsheets/services/generic/controllers/generic_service_selection_controller.h"
#include "corvane/widget/bottomsheets/services/generic/generic_service_selection_screen.h"
#include "platform/async/fire_and_forget.h"
#include "platform/nav/navigator.h"

namespace corvane {

void showServiceBottomSheet(QWidget* /*context*/,
                            std::shared_ptr<ServiceSelectionControllerInterface> controller,
                            bool showComplaints, bool showSpareParts, bool showServices,
                            ServiceSheetOptions options) {
    if (!controller)
        return;
    if (auto* shared = dynamic_cast<GenericServiceSelectionController*>(controller.get())) {
        shared->resetSearchState();
        platform::async::fireAndForget(shared->refreshAllData(), shared);
    }
    platform::nav::Navigator* navigator = platform::nav::Navigator::current();
    if (navigator == nullptr) {
        AppLogger::e(QStringLiteral("No navigator to open the service selection on"));
        return;
    }
    navigator->push(
        [controller, showComplaints, showSpareParts, showServices,
         options](const platform::nav::RouteSettings&) -> QWidget* {
            return new GenericServiceSelectionScreen(showComplaints, showServices, showSpareParts,
                                                     options.showAmc, options.showCommissionFields,
                                                     options.selectionFlow, controller);
        },
        GenericServiceSelectionScreen::kRouteName);
}

void showGenericServiceBottomSheet(
    QWidget* context, std::shared_ptr<ServiceSelectionControllerInterface> controller) {
    ServiceSheetOptions options;
    options.showAmc = true;
    options.showCommissionFields = true;
    options.selectionFlow = SelectionFlow::simple;
    showServiceBottomSheet(context, std::move(controller), false, false, true, options);
}

} // namespace corvane
