// The answer roots the answer target chooses from: one reader per model class that no other
// model holds. The table is generated from the model headers (see CMakeLists.txt).
#pragma once

#include "platform/json/json.h"

#include <span>

namespace fuzz {

// Reads `json` as one answer root and writes it back out through every text form the model has.
// Throws platform::json::ModelTypeError where a value has a kind its field refuses.
using RootReader = void (*)(const platform::json::JsonObject& json);

[[nodiscard]] std::span<const RootReader> answerRoots();

} // namespace fuzz
