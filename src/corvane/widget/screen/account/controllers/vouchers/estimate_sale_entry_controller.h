// The estimates and sales orders.
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

// Adds only a kind to the generic controller, which chooses the numbering key, picker and item
// handling from that text.
class EstimateSaleEntryController : public GenericEntryController {
    Q_OBJECT

public:
    explicit EstimateSaleEntryController(
        const QString& kind = QStringLiteral("Estimate/Sales Order"));
    ~EstimateSaleEntryController() override;
};

} // namespace corvane
