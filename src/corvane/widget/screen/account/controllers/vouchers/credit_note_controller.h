// The credit notes, with or without stock (`withStock`).
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class CreditNoteController : public GenericEntryController {
    Q_OBJECT

public:
    explicit CreditNoteController(const QString& kind = QStringLiteral("Credit Note"));
    ~CreditNoteController() override;

    // Checks the form, then creates or updates the voucher (`existing`: the stored one being
    // edited). True when the server saved it.
    QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing) override;
};

} // namespace corvane
