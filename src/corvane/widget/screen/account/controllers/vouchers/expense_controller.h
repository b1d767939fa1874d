// The expenses (the route presets the payment type "Debit").
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class ExpenseController : public GenericEntryController {
    Q_OBJECT

public:
    explicit ExpenseController(const QString& kind = QStringLiteral("Expense"));
    ~ExpenseController() override;

    // Checks the form, then creates or updates the voucher (`existing`: the stored one being
    // edited). True when the server saved it.
    QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing) override;
};

} // namespace corvane
