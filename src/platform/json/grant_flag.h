// The reading rule of a permission flag, beside the rules of rules.h: servers send a granted
// permission as true, 1, "1" or "true".
#pragma once

#include "platform/json/json.h"

#include <optional>

namespace platform::json::rules {

// true, 1, "1" and "true" grant; false, 0, "0", "false" and any other number or text do not;
// null stays null (not granted); a list or an object fails.
[[nodiscard]] std::optional<bool> grantFlag(const Json& value);

} // namespace platform::json::rules
