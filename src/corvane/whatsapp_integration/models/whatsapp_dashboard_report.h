// The WhatsApp totals of the business for a date range, read from the top level of the
// "whatsapp_dashboard_report" answer, keys spelt as the server sends them ("totoal_templates",
// "totoal_campaign"). Reading never fails: a count is its value's text read as a whole decimal
// number (else 0: the text "12.5" and the number 15.5 give 0); a charge is its value's decimal
// text (else 0), kept as text so that its two-decimal form is rounded on the decimal digits.
#pragma once

#include "platform/json/json.h"

#include <QString>

#include <optional>

namespace corvane {

struct WhatsAppDashboardReport final {
    qint64 totoalTemplates = 0;
    qint64 totoalCampaign = 0;
    qint64 total = 0;
    std::optional<QString> totalCharge;
    qint64 sent = 0;
    std::optional<QString> sentCharge;
    qint64 delivered = 0;
    std::optional<QString> deliveredCharge;
    qint64 read = 0;
    std::optional<QString> readCharge;
    qint64 failed = 0;
    std::optional<QString> failedCharge;
    qint64 pending = 0;
    std::optional<QString> pendingCharge;

    [[nodiscard]] static WhatsAppDashboardReport fromJson(const platform::json::JsonObject& map);
    // The value's text as a whole decimal number; 0 for anything else.
    [[nodiscard]] static qint64 countOf(const platform::json::Json* value);

    bool operator==(const WhatsAppDashboardReport&) const = default;
};

} // namespace corvane
