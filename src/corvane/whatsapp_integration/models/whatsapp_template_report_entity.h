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
    // Each charge as the decimal text it was read from (none when absent or null): the tiles
    // test "above 0" on it before any rounding, so 0.004 is above 0 though it is 0 paise.
    std::optional<QString> sentChargeText{};
    std::optional<QString> deliveredChargeText{};
    std::optional<QString> readChargeText{};
    std::optional<QString> failedChargeText{};
    std::optional<QString> pendingChargeText{};
    std::optional<QString> totalChargeText{};

    bool operator==(const WhatsAppTemplateReportSummary&) const = default;

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateReportSummary);
};

// One recipient of a delivery report.
struct WhatsAppTemplateReportData final {
    std::optional<qint64> id{};
    std::optional<qint64> userId{};
    std::optional<QString> username{};
    std::optional<QString> phoneNumber{};
    // The delivery state as the messaging service names it ("read", "delivered", ...).
    std::optional<QString> status{};
    std::optional<QString> errorInfo{};
    std::optional<QString> lastUpdated{};

    bool operator==(const WhatsAppTemplateReportData&) const = default;

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateReportData);
};

// The answer of "whatsapp_template_campaign_user_report_list": its outcome under "success"
// (only an integer), the totals and one row per recipient. Strict: "success" or "total_page"
// of another kind (a boolean, a text), a row's "wamid" that is no text, "data" that is no list
// of objects or "summary" that is no object refuse the whole answer.
struct WhatsAppTemplateReportResponse final {
    std::optional<qint64> success{};
    std::optional<QString> message{};
    std::optional<WhatsAppTemplateReportSummary> summary{};
    std::optional<QList<WhatsAppTemplateReportData>> data{};

    VELKORA_MODEL_READ_ONLY(WhatsAppTemplateReportResponse);
};

} // namespace corvane
