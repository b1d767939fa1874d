// Answers built as plain JSON take the exact shape of the app's own answer model: read by
// its fromJson (which also checks every value's kind) and written by its toJson, so the
// stand-in and the app never disagree about a key, its order or its kind.
#pragma once

#include "platform/json/json.h"

namespace standin {

template <class Model>
[[nodiscard]] platform::json::JsonObject shapedAs(const platform::json::JsonObject& raw) {
    return Model::fromJson(raw).toJson();
}

} // namespace standin
