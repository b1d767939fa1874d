// A photo of the business (elements of "images").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct BookAppointmentListAppointmentListsGarageInfoImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(BookAppointmentListAppointmentListsGarageInfoImages);
};

} // namespace corvane
