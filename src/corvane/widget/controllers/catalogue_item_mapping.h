// How the shared list controller turns the service rows and product lists of the catalogue
// answers into catalogue items, and which answers it accepts.
#pragma once

#include "corvane/models/entity/account_service.h"
#include "corvane/models/entity/dashboard_shop_product_list_items.h"
#include "platform/json/json.h"

#include <QList>
#include <QString>

#include <optional>

namespace corvane::catalogue {

// An answer counts as accepted when its "status" is the number 1, the boolean true or the text
// "true".
[[nodiscard]] bool isAccepted(const platform::json::JsonObject& answer);
// Whether the answer's "status" is the number 1.
[[nodiscard]] bool isStatusOne(const platform::json::JsonObject& answer);

// A specification text (a JSON list of {"key", "value"} objects) as specifications: none when
// the text is null, empty, no valid JSON or no list. An element that is no object gives a
// specification with nothing set.
[[nodiscard]] QList<DashboardShopProductListItemsProductSpecification>
parseAccountServiceSpecs(const std::optional<QString>& text);

// A service row as a catalogue item: prices, stock, tax, the MRP with its paise, images,
// specifications and similar items; `update_check` "1".
[[nodiscard]] DashboardShopProductListItems serviceToItem(const AccountService& service);

// The product list of a "product_list" answer read directly: the list under "vehicle_parts",
// else under "products"; the null Json when neither holds a value.
[[nodiscard]] const platform::json::Json* productRows(const platform::json::JsonObject& answer);

// Every object of the rows that reads as an item; elements that fail to read are skipped.
[[nodiscard]] QList<DashboardShopProductListItems> readableItems(const platform::json::Json* rows);

} // namespace corvane::catalogue
