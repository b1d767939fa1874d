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
};

} // namespace corvane
