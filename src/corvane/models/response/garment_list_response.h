// The "garment_list" answer: a laundry's catalogue of garment kinds with their prices.
#pragma once

#include "corvane/models/response/garment_list_entity.h"
#include "platform/json/model.h"

namespace corvane {

// Root of the answer; the garment list is never null after a read.
struct GarmentListResponse final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<qint64> totalPages{};
    std::optional<QList<GarmentListEntity>> garments{};

    VELKORA_MODEL(GarmentListResponse);
};

} // namespace corvane
