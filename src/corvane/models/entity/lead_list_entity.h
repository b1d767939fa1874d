// The answer of "lead_list": a page of leads (customer inquiries).
#pragma once

#include "corvane/models/entity/lead_list_leads.h"
#include "platform/json/model.h"

namespace corvane {

struct LeadListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<LeadListLeads>> leads{};
    std::optional<qint64> totalPage{};

    VELKORA_MODEL(LeadListEntity);
};

} // namespace corvane
