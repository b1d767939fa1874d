// The nested profile of a customer record ("profile_data"), which both customer reads take
// first: null when absent or null; any other kind than an object fails the read of the record.
#pragma once

#include "platform/json/json.h"

namespace corvane {

[[nodiscard]] const platform::json::JsonObject*
customerProfileOf(const platform::json::JsonObject& record);
// The same from the value found under "profile_data" (nullptr when the record has none).
[[nodiscard]] const platform::json::JsonObject*
customerProfileIn(const platform::json::Json* value);

// A record reader's first step for either customer model: fails the read early when
// "profile_data" has a wrong kind.
template <class Model>
void checkCustomerProfile(Model&, const platform::json::JsonObject& record) {
    (void)customerProfileOf(record);
}

} // namespace corvane
