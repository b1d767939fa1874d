// An HSN or SAC code with its GST rate in percent. No text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

struct HsnCodeData final {
    std::optional<qint64> id{};
    std::optional<QString> hsnCode{};
    std::optional<QString> type{};
    std::optional<QString> gst{};
    std::optional<QString> description{};
    std::optional<QString> createdAt{};
    std::optional<QString> updatedAt{};
    std::optional<QString> deletedAt{};
    std::optional<bool> isUpdated{};

    VELKORA_MODEL(HsnCodeData);
};

} // namespace corvane
