// One garment kind of the catalogue.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GarmentListEntity final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<qint64> profileId{};
    std::optional<QString> status{};
    std::optional<QString> image{};
    std::optional<QString> ownerTag{};
    std::optional<QString> price{};
    std::optional<QString> quantity{};
    std::optional<QString> imageUrl{};
    std::optional<qint64> fabricTypeId{};
    std::optional<QString> fabricTypeName{};
    std::optional<qint64> serviceTypeId{};
    std::optional<QString> serviceTypeName{};
    std::optional<qint64> colorId{};
    std::optional<QString> colorName{};
    std::optional<qint64> hasPrice{};

    VELKORA_MODEL(GarmentListEntity);
};

} // namespace corvane
