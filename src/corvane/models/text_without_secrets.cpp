/*
 * Walks a JSON tree, overwrites the values of listed keys and returns the compact text.
 */
#include "corvane/models/text_without_secrets.h"

#include "platform/json/text_forms.h"

#include <array>
#include <string_view>

namespace corvane {

namespace {

// Matching is exact and case-sensitive, so both spellings of the user token are listed.
constexpr std::array<std::string_view, 6> kSecretKeys{"userToken", "user_token", "fcm_token",
                                                      "sms_code",  "email_code", "remember_token"};

bool isSecretKey(std::string_view key) {
    for (std::string_view secret : kSecretKeys) {
        if (key == secret)
            return true;
    }
    return false;
}

void hideSecrets(platform::json::Json& value) {
    if (value.is_object()) {
        for (auto& member : value.get_object()) {
            // A match replaces the whole value, even an object or list. For example,
            // {"a":{"sms_code":"1","user_token":null}} becomes
            // {"a":{"sms_code":"***","user_token":null}}.
            if (isSecretKey(member.key()) && !member.value().is_null())
                member.value() = kHiddenSecret;
            else
                hideSecrets(member.value());
        }
    } else if (value.is_array()) {
        for (platform::json::Json& element : value.get_array())
            hideSecrets(element);
    }
}

} // namespace

// Takes the object by value, so a caller who passes a copy keeps the original unmasked.
QString textWithoutSecrets(platform::json::JsonObject json) {
    platform::json::Json value(std::move(json));
    hideSecrets(value);
    return platform::json::compactJson(value);
}

} // namespace corvane
