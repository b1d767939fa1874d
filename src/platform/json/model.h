// What a model header needs: the value types of model members and the declaration macros.
// See MODEL_GUIDE.md beside this file for how to declare a model.
#pragma once

#include "platform/json/json.h"
#include "platform/json/json_number.h"

#include <QList>
#include <QString>

#include <optional>

namespace platform::json {
class ModelSpec;
}

// Declares, inside a model struct, the static factory `fromJson`, `toJson` (a new JSON object
// with the keys in table order), `toString` (the compact JSON text of toJson, or the plain
// description where the table says the class has no text form) and `modelSpec` (the field
// table). Define them in the .cpp with VELKORA_MODEL_DEFINE and a modelSpec() body.
#define VELKORA_MODEL(Class)                                                                       \
public:                                                                                            \
    static Class fromJson(const ::platform::json::JsonObject& json);                               \
    [[nodiscard]] ::platform::json::JsonObject toJson() const;                                     \
    [[nodiscard]] QString toString() const;                                                        \
    [[nodiscard]] static const ::platform::json::ModelSpec& modelSpec()

// For classes without `toJson`: declares `fromJson`, `toString` (the plain description
// "Instance of 'Class'") and `modelSpec`. Define with VELKORA_MODEL_DEFINE_READ_ONLY.
#define VELKORA_MODEL_READ_ONLY(Class)                                                             \
public:                                                                                            \
    static Class fromJson(const ::platform::json::JsonObject& json);                               \
    [[nodiscard]] QString toString() const;                                                        \
    [[nodiscard]] static const ::platform::json::ModelSpec& modelSpec()
