// The openers of the selection page. The page is pushed as a full page and the opener goes on
// at once: whatever was picked is read back from the controller it was given.
#pragma once

#include "corvane/widget/bottomsheets/services/generic/controllers/service_selection_controller_interface.h"

#include <memory>

class QWidget;

namespace corvane {

struct ServiceSheetOptions {
    SelectionFlow selectionFlow = SelectionFlow::simple;
    bool showAmc = true;
    bool showCommissionFields = false;
};

// Opens the page with the tabs asked for; note the order of the flags: complaints, spare parts,
// services. The shared selection controller forgets its searches and reloads its lists first
// (not awaited); a commission form's controller reloads nothing.
void showServiceBottomSheet(QWidget* context,
                            std::shared_ptr<ServiceSelectionControllerInterface> controller,
                            bool showComplaints, bool showSpareParts, bool showServices,
                            ServiceSheetOptions options = {});

// The commission forms' page: services only, AMC asked for, commissions shown and required.
void showGenericServiceBottomSheet(QWidget* context,
                                   std::shared_ptr<ServiceSelectionControllerInterface> controller);

} // namespace corvane
