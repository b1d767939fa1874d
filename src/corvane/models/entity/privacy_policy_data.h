// The privacy policy page: title, body in HTML, meta texts, image and time stamps.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct PrivacyPolicyData final {
    std::optional<qint64> id{};
    std::optional<QString> pageTitle{};
    std::optional<QString> longDescription{};
    std::optional<QString> metaTitle{};
    std::optional<QString> metaDescription{};
    std::optional<::platform::json::Json> image{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<::platform::json::Json> deletedAt{};

    VELKORA_MODEL(PrivacyPolicyData);
};

} // namespace corvane
