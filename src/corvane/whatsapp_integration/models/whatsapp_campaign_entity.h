// The business's campaigns as "campaign_list" answers them: the status ("status", else
// "success", strictly an integer), the rows, the delivery summary and the number of pages. A
// campaign row keeps its texts loosely (any value's text form) and its counts as whole
// numbers; its id is strict, and an id of another kind refuses the whole answer.
#pragma once

#include "corvane/whatsapp_integration/models/whatsapp_template_report_entity.h"
#include "platform/json/model.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane {

struct WhatsAppCampaignData final {
    std::optional<qint64> id{};
    std::optional<QString> campaignTitle{};
    std::optional<QString> templateName{};
    std::optional<QString> templateId{};
    // "completed", "pending", "start", "running", "pause", "paused", in any case.
    std::optional<QString> status{};
    std::optional<QString> scheduleAt{};
    std::optional<QString> scheduleType{};
    std::optional<qint64> totalTarget{};
    std::optional<qint64> totalSent{};
    std::optional<qint64> totalFailed{};
    std::optional<QString> companyBrand{};
    std::optional<QString> vehicleType{};
    std::optional<QString> fuelType{};
    std::optional<QString> gearType{};
    std::optional<QString> customerGroupId{};
    std::optional<QString> customerType{};
    std::optional<QString> directContact{};
    std::optional<QString> createdAt{};

    bool operator==(const WhatsAppCampaignData&) const = default;

    VELKORA_MODEL(WhatsAppCampaignData);
};

struct WhatsAppCampaignListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<WhatsAppCampaignData>> data{};
    // Not written back.
    std::optional<WhatsAppTemplateReportSummary> summary{};
    // 1 when absent or null; none when its text is no whole decimal number. Not written back.
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(WhatsAppCampaignListEntity);
};

} // namespace corvane
