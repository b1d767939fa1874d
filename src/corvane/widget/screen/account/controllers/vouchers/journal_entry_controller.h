// The journals: debit and credit lines of accounts.
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class JournalEntryController : public GenericEntryController {
    Q_OBJECT

public:
    explicit JournalEntryController(const QString& kind = QStringLiteral("Journal"));
    ~JournalEntryController() override;
};

} // namespace corvane
