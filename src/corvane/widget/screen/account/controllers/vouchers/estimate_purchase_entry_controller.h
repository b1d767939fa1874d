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

    // Checks the form, then creates or updates the voucher (`existing`: the stored one being
    // edited). True when the server saved it.
    QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing) override;
};

} // namespace corvane
