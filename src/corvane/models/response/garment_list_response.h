// The "garment_list" answer: a laundry's catalogue of garment kinds with their prices.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One garment kind of the catalogue.
struct GarmentListEntity final {
    std::optional<qint64> id;
    std::optional<QString> name;
    std::optional<qint64> profileId;
    std::optional<QString> status;
    std::optional<QString> image;
    std::optional<QString> ownerTag;
    std::optional<QString> price;
    std::optional<QString> quantity;
    std::optional<QString> imageUrl;
    std::optional<qint64> fabricTypeId;
    std::optional<QString> fabricTypeName;
    std::optional<qint64> serviceTypeId;
    std::optional<QString> serviceTypeName;
    std::optional<qint64> colorId;
    std::optional<QString> colorName;
    std::optional<qint64> hasPrice;

    VELKORA_MODEL(GarmentListEntity);
};

// Root of the answer; the garment list is never null after a read.
struct GarmentListResponse final {
    std::optional<qint64> status;
    std::optional<QString> message;
    std::optional<qint64> totalPages;
    std::optional<QList<GarmentListEntity>> garments;

    VELKORA_MODEL(GarmentListResponse);
};

} // namespace corvane
