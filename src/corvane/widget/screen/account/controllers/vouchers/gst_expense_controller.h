// The GST expenses (the route presets the payment type "Debit").
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

class GstExpenseController : public GenericEntryController {
    Q_OBJECT

public:
    explicit GstExpenseController(const QString& kind = QStringLiteral("GstExpense"));
    ~GstExpenseController() override;
};

} // namespace corvane
