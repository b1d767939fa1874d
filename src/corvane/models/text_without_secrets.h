// The text form of models that carry a user's tokens or one-time codes. These texts end up in
// log lines, so the secrets are replaced before the JSON is written out.
#pragma once

#include "platform/json/json.h"

#include <QString>

namespace corvane {

// The value written in place of a secret in a text form.
inline constexpr const char* kHiddenSecret = "***";

// The compact JSON text of `json` with the value of every key that holds a token or a one-time
// code ("userToken", "user_token", "fcm_token", "sms_code", "email_code", "remember_token"),
// at any depth, replaced by kHiddenSecret; null values stay null.
[[nodiscard]] QString textWithoutSecrets(platform::json::JsonObject json);

} // namespace corvane
