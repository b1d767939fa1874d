// The answer of "business_image_delete" and "user_image_delete"; `success` 1 means the image was
// deleted (the answer has no status).
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct BusinessImageDeleteEntity final {
    std::optional<qint64> success{};
    std::optional<QString> message{};

    VELKORA_MODEL(BusinessImageDeleteEntity);
};

} // namespace corvane
