// The debit notes, with or without stock (`withStock`).
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class DebitNoteController : public GenericEntryController {
    Q_OBJECT

public:
    explicit DebitNoteController(const QString& kind = QStringLiteral("Debit Note"));
    ~DebitNoteController() override;
};

} // namespace corvane
