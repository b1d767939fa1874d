// What a campaign card of the "WhatsApp Campaigns" list shows of one campaign: the title, the
// status badge (its text and kind), the customer type and schedule labels, and the date and
// time of the schedule (or of the creation when the campaign has no schedule time).
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_campaign_entity.h"

#include <QDateTime>
#include <QString>

#include <optional>

namespace corvane {

struct CampaignCardText final {
    // Green for completed, amber for pending, blue for every other status.
    enum class Badge { completed, pending, other };

    QString title;
    QString badgeText;
    Badge badge = Badge::other;
    QString customerTypeLabel;
    QString scheduleLabel;
    // "-" and an empty time when there is no date or it cannot be read.
    QString date;
    QString time;

    bool operator==(const CampaignCardText&) const = default;

    [[nodiscard]] static CampaignCardText of(const WhatsAppCampaignData& row);

    // "All Types" for none or an empty text; else "_" read as a blank, the first letter upper
    // case and the rest lower case ("account_customer" reads "Account customer").
    [[nodiscard]] static QString customerTypeLabelOf(const std::optional<QString>& type);
    // "N/A" for none or an empty text; else the first letter upper case, the rest lower case.
    [[nodiscard]] static QString scheduleLabelOf(const std::optional<QString>& type);
    // An ISO date-time with "T" or a blank between date and time; without a zone it is local
    // time, with one it is converted to local time. None when it cannot be read.
    [[nodiscard]] static std::optional<QDateTime> localTimeOf(const std::optional<QString>& text);
};

} // namespace corvane
