// The role label of a login type, as the menus' header badge shows it.
#pragma once

#include <QString>

#include <optional>

namespace corvane {

// Compared in lower case: "garage_employee" and "shop_employee" -> "Employee", "garage" ->
// "Garage", "salesman" -> "Salesmen", "customer" -> "Customer", "shop" -> "Shop"; anything else
// (absent and empty included) -> "".
[[nodiscard]] QString getLoginTypeDisplayName(const std::optional<QString>& loginType);

} // namespace corvane
