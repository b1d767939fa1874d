/*
 * Turns one JSON map into three optional texts, reading each key on its own, so a missing one
 * leaves the others intact.
 */
#include "corvane/widget/cards/jobsheet/card_expiry_entry.h"

#include "platform/json/rules.h"

namespace corvane {

CardExpiryEntry CardExpiryEntry::fromJson(const platform::json::Json& value) {
    CardExpiryEntry entry;
    const auto* object = value.if_object();
    if (!object)
        return entry;
    // Holds a bare pointer into value, so it must not outlive this call.
    const auto read = [object](const char* key) -> std::optional<QString> {
        const auto found = object->find(key);
        if (found == object->end())
            return std::nullopt;
        return platform::json::rules::anyAsText(found->value());
    };
    entry.type = read("type");
    entry.date = read("date");
    entry.days = read("days");
    return entry;
}

} // namespace corvane
