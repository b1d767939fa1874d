/*
 * Reads an answer whose groups come in one of two shapes into a single flat list, and writes that
 * list back. readGroups picks the shape and passes each record through readGroup to the model of
 * one group; a type error collects its key path while it travels outwards. Writing gives the flat
 * shape, so a former grouping survives only in the main group name of each record.
 */
#include "corvane/models/entity/account_master_entity.h"

#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonArray;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;

namespace {

// The result refers into `value`, which must outlive it. Null is refused like any other kind that
// is not an object.
const JsonObject& requireObject(const Json& value) {
    if (!value.is_object())
        throw ModelTypeError("an object", platform::json::kindName(platform::json::kindOf(value)));
    return value.get_object();
}

// One group, with the key path of a failure.
AccountMasterData readGroup(const Json& value) {
    return AccountMasterData::fromJson(requireObject(value));
}

// The groups come flat, or grouped as {"main_group": ..., "group": [...]} objects whose main
// group name then replaces the one of each of their groups.
void readGroups(AccountMasterEntity& model, const JsonObject& json) {
    // Collected locally and moved into the model at the end, so a failure halfway leaves the
    // model's former list in place.
    QList<AccountMasterData> groups;
    const Json* data = platform::json::find(json, "data");
    if (data && data->is_array()) {
        const JsonArray& elements = data->get_array();
        // The first element decides the shape for the whole list. The emptiness test has to come
        // first, because front() needs an element.
        const bool grouped = !elements.empty() && elements.front().is_object() &&
                             elements.front().get_object().contains("main_group");
        for (std::size_t index = 0; index < elements.size(); ++index) {
            try {
                if (!grouped) {
                    groups.append(readGroup(elements[index]));
                    continue;
                }
                const JsonObject& element = requireObject(elements[index]);
                const Json* mainGroup = platform::json::find(element, "main_group");
                const QString mainGroupName = mainGroup && !mainGroup->is_null()
                                                  ? platform::json::anyAsText(*mainGroup)
                                                  : QString();
                const Json* members = platform::json::find(element, "group");
                // A section without members adds no groups and is not an error.
                if (!members || members->is_null())
                    continue;
                if (!members->is_array()) {
                    ModelTypeError error(
                        "a list", platform::json::kindName(platform::json::kindOf(*members)));
                    // This error arises outside the inner handler, so it gets its "group" key
                    // here; the outer handler adds the index and "data".
                    error.prependKey("group");
                    throw error;
                }
                const JsonArray& list = members->get_array();
                for (std::size_t member = 0; member < list.size(); ++member) {
                    try {
                        AccountMasterData group = readGroup(list[member]);
                        // Assigned even when the section has no name, so the group then holds an
                        // empty text instead of a name of its own.
                        group.mainGroupName = mainGroupName;
                        groups.append(std::move(group));
                    } catch (ModelTypeError& error) {
                        // The path is built from the inside out, so the index goes in before the
                        // key. A failure in the second member of the third section ends up under
                        // data, 2, group, 1.
                        error.prependIndex(qsizetype(member));
                        error.prependKey("group");
                        // Rethrows the same object with its additions, which the outer handler
                        // then extends.
                        throw;
                    }
                }
            } catch (ModelTypeError& error) {
                error.prependIndex(qsizetype(index));
                error.prependKey("data");
                throw;
            }
        }
    }
    // Also reached when "data" is absent or not a list, which gives an empty list and not null.
    model.data = std::move(groups);
}

void writeGroups(const AccountMasterEntity& model, JsonObject& out) {
    JsonArray groups;
    for (const AccountMasterData& group : model.data.value_or(QList<AccountMasterData>()))
        groups.emplace_back(group.toJson());
    // Keeps null and empty apart: an empty list is written as an empty array, a null one as a
    // default Json value.
    out["data"] = model.data ? Json(std::move(groups)) : Json();
}

} // namespace

const ModelSpec& AccountMasterEntity::modelSpec() {
    using M = AccountMasterEntity;
    // "data" needs its own pair of functions because one key can hold two shapes; the other fields
    // use the common rules.
    static const ModelSpec spec = ModelBuilder<M>("AccountMasterEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .custom("data", readGroups, writeGroups)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountMasterEntity)

} // namespace corvane
