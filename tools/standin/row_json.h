// Database values as JSON values of an answer.
#pragma once

#include "platform/json/json.h"

#include <QVariant>
#include <QVariantMap>

namespace standin {

class RowJson final {
public:
    RowJson() = delete;

    // Null stays null, integers stay integers, everything else is its text.
    [[nodiscard]] static platform::json::Json value(const QVariant& value);
    // The columns of a row under their own names.
    [[nodiscard]] static platform::json::JsonObject object(const QVariantMap& row);
};

} // namespace standin
