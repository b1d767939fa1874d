// The sales invoices.
#pragma once

#include "corvane/widget/screen/account/controllers/vouchers/generic_entry_controller.h"

namespace corvane {

// Adds no behaviour of its own; the default kind equals the "Sales" that validateForm compares
// with.
class SalesEntryController : public GenericEntryController {
    Q_OBJECT

public:
    explicit SalesEntryController(const QString& kind = QStringLiteral("Sales"));
    ~SalesEntryController() override;
};

} // namespace corvane
