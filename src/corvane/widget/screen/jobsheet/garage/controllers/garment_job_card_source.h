// The job sheet controller as the job card of the garment selection sheet, and the sheet's
// opener for it.
#pragma once

#include "corvane/widget/bottomsheets/garments/garment_job_card.h"

#include <QPointer>

#include <qcoro/qcorotask.h>

class QWidget;

namespace corvane {

class GenericJobsheetController;

// Its garment rows, bill recalculation and row auto-save.
[[nodiscard]] GarmentJobCard garmentJobCardOf(GenericJobsheetController& controller);
// showGarmentSelectionBottomSheet for the controller's job card.
QCoro::Task<> showGarmentSelectionBottomSheet(QWidget* context,
                                              QPointer<GenericJobsheetController> controller);

} // namespace corvane
