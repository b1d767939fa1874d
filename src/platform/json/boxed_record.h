// Reading and writing a Boxed<R> member of a model with R's own table, for `.custom(...)` fields
// of the model's table (the table's record fields take `std::optional<R>` only).
#pragma once

#include "platform/json/boxed.h"
#include "platform/json/model_builder.h"

#include <initializer_list>
#include <string_view>

namespace platform::json {

// Reads the first of `keys` whose value is an object into `target` with R's table; none (absent,
// null or another kind) leaves `target` empty. A value the table refuses fails the read with the
// key in the error's path.
template <class R>
void readBoxedRecord(const JsonObject& json, std::initializer_list<std::string_view> keys,
                     Boxed<R>& target) {
    target.reset();
    for (const std::string_view key : keys) {
        const Json* value = find(json, key);
        if (!value || !value->is_object())
            continue;
        try {
            readNewModel(R::modelSpec(), value->get_object(), &target.emplace());
        } catch (ModelTypeError& error) {
            target.reset();
            error.prependKey(key);
            throw;
        }
        return;
    }
}

// Writes `record` under `key` with R's table, null when empty.
template <class R>
void writeBoxedRecord(const Boxed<R>& record, std::string_view key, JsonObject& out) {
    out.insert_or_assign(key, record ? Json(writeModel(R::modelSpec(), &*record)) : Json());
}

} // namespace platform::json
