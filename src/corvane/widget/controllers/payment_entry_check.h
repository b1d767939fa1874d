// The check of a payment entry on a job card ("garage_shop_jobcard_payment_add") whose answer
// never came (SaveGuard): the job card is read before the send and again afterwards, and the
// entry is stored when a payment of its type and amount is listed that was not there before.
#pragma once

#include "corvane/api/save_guard.h"

#include <QString>

namespace corvane {

class PaymentEntryCheck final {
public:
    PaymentEntryCheck() = delete;

    // The guard's key of one entry: the job card, the type and the amount.
    [[nodiscard]] static QString key(const QString& jobsheetId, const QString& type,
                                     const QString& amount);
    // The check of that entry, reading "garage_shop_jobcard_list" for the job card.
    [[nodiscard]] static SaveCheck check(QString jobsheetId, QString type, QString amount);
};

} // namespace corvane
