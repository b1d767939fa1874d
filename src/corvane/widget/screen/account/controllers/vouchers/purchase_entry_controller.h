// The purchase entries.
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class PurchaseEntryController : public GenericEntryController {
    Q_OBJECT

public:
    explicit PurchaseEntryController(const QString& kind = QStringLiteral("Purchase"));
    ~PurchaseEntryController() override;
};

} // namespace corvane
