// The debit notes, with or without stock (`withStock`).
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class DebitNoteController : public GenericEntryController {
    Q_OBJECT

public:
    explicit DebitNoteController(const QString& kind = QStringLiteral("Debit Note"));
    ~DebitNoteController() override;

    // Checks the form, then creates or updates the voucher (`existing`: the stored one being
    // edited). True when the server saved it.
    QCoro::Task<bool> saveEntry(std::optional<AccountingEntryData> existing) override;
};

} // namespace corvane
