// The six message statuses of the WhatsApp totals (total, sent, delivered, read, pending,
// failed): each tile's title and tint (a background and an accent; the border is the accent at
// 30 % opacity), and the amount text of a status: its count, and " - ₹" with the charge in two
// decimals when the charge is above 0.
//
// Charges are kept as the decimal text they were read from, never as a binary double: the
// two-decimal text rounds a half paisa away from zero on the decimal digits (2.675 reads
// "2.68"), and a charge too small for a paisa is still above 0 (0.004 reads "0.00").
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_charge.h"

#include <QColor>
#include <QList>
#include <QString>

#include <optional>

namespace corvane {

enum class WhatsAppStatus { total, sent, delivered, read, pending, failed };

struct WhatsAppStatusTint final {
    QString title;
    QColor background;
    QColor accent;

    [[nodiscard]] QColor border() const;
    [[nodiscard]] static WhatsAppStatusTint of(WhatsAppStatus status);
    // The six statuses in their tile order.
    [[nodiscard]] static QList<WhatsAppStatus> all();
};

// "12 - ₹3.50" for a charge above 0, else "12"; an absent count counts 0, an absent charge 0.
[[nodiscard]] QString whatsAppAmountText(std::optional<qint64> count,
                                         const std::optional<QString>& charge);

} // namespace corvane
