// Field tables shared by the vehicle master list answers (vehicle categories and types, fuel
// and gear types, colours, number plate colours, name, company and variant suggestions).
// Included by those model sources only.
#pragma once

#include "platform/json/model_builder.h"

namespace corvane {

// A master row of id and name.
template <class Row>
platform::json::ModelSpec idNameRowSpec(const char* className) {
    namespace rules = platform::json::rules;
    return platform::json::ModelBuilder<Row>(className)
        .field(&Row::id, "id", rules::numberAsInteger)
        .field(&Row::name, "name", rules::anyAsText)
        .build();
}

// A master list root: "status" and one payload list, read from `keys` (first choice first)
// and written under the first of them.
template <class Root, class Element>
platform::json::ModelSpec masterRootSpec(const char* className,
                                         std::optional<QList<Element>> Root::*payload,
                                         const platform::json::Keys& keys) {
    namespace rules = platform::json::rules;
    return platform::json::ModelBuilder<Root>(className)
        .field(&Root::status, "status", rules::numberAsInteger)
        .records(payload, keys, rules::recordListOrNull)
        .build();
}

} // namespace corvane
