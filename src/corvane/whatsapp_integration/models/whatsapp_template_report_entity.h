// Delivery totals of WhatsApp sends with their charges, carried by the template list answer,
// the campaign list answer and the delivery report, and shown by the summary strip. Counts are
// strict integers (none when absent); a charge is read from its value's text form as an amount
// in rupees, absent or null counting as 0; a charge that is no number refuses the answer.
#pragma once

#include "platform/json/model.h"
#include "platform/number/money.h"

#include <QString>

#include <optional>

namespace corvane {

struct WhatsAppTemplateReportSummary final {
    std::optional<qint64> sent{};
    platform::number::Money sentCharge{};
    std::optional<qint64> delivered{};
    platform::number::Money deliveredCharge{};
    std::optional<qint64> read{};
    platform::number::Money readCharge{};
    std::optional<qint64> failed{};
    platform::number::Money failedCharge{};
    std::optional<qint64> pending{};
    platform::number::Money pendingCharge{};
    // "Total", or "total" when "Total" is absent or null.
    std::optional<qint64> total{};
    platform::number::Money totalCharge{};

    bool operator==(const WhatsAppTemplateReportSummary&) const = default;

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateReportSummary);
};

} // namespace corvane
