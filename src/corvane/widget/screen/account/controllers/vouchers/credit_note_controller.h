// The credit notes, with or without stock (`withStock`).
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class CreditNoteController : public GenericEntryController {
    Q_OBJECT

public:
    explicit CreditNoteController(const QString& kind = QStringLiteral("Credit Note"));
    ~CreditNoteController() override;
};

} // namespace corvane
