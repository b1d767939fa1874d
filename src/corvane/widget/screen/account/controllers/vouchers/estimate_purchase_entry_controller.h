// The purchase orders.
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class EstimatePurchaseEntryController : public GenericEntryController {
    Q_OBJECT

public:
    explicit EstimatePurchaseEntryController(
        const QString& kind = QStringLiteral("Purchase Order"));
    ~EstimatePurchaseEntryController() override;
};

} // namespace corvane
