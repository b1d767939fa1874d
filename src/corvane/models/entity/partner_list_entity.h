// The answer of "partner_list": one page of the owner's partners.
#pragma once

#include "corvane/models/entity/partner_list_partners.h"
#include "platform/json/model.h"

namespace corvane {

struct PartnerListEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<PartnerListPartners>> partners{};

    VELKORA_MODEL(PartnerListEntity);
};

} // namespace corvane
