// A photo of the draft (elements of "jobsheet_draft_image").
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct CustomerDraftJobCardListJobsheetListJobsheetDraftImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};

    VELKORA_MODEL(CustomerDraftJobCardListJobsheetListJobsheetDraftImages);
};

} // namespace corvane
