// The cash entries (kind "Cash", tag "cash") and the bank entries (kind "Bank", tag
// "bank"). A reset leaves the form without an account until the account lists next change or
// the user picks one.
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class CashBankController : public GenericEntryController {
    Q_OBJECT

public:
    explicit CashBankController(const QString& kind = QStringLiteral("Cash"));
    ~CashBankController() override;

    // The base reset, then no account, no payment or receipt type and no amount.
    void resetForm(bool isNew) override;
    // Account, payment or receipt type, party and an amount above zero; every mark is set or
    // cleared, and one message tells of all that is missing.
    bool validateForm() override;
    // Posts the voucher to "bank_add"/"bank_update" for a "Bank" controller, else to
    // "cash_add"/"cash_update"; the success toast shows before it returns.
    QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing) override;

    // The body a save sends: texts in the order the server reads them.
    [[nodiscard]] boost::json::object
    saveBody(const std::optional<AccountingEntryData>& existing) const;
};

} // namespace corvane
