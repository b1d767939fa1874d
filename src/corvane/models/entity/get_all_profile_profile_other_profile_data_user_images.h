// A photo or document image of the user. `status` is the image's kind: "profile" for the user's
// photo, "gst" or "customer_gst" for a GST certificate, otherwise the document's name.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct GetAllProfileProfileOtherProfileDataUserImages final {
    std::optional<qint64> id{};
    std::optional<QString> imageUrl{};
    std::optional<QString> status{};

    VELKORA_MODEL(GetAllProfileProfileOtherProfileDataUserImages);
};

} // namespace corvane
