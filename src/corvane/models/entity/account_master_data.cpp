/*
 * Maps one account group between JSON and its struct through a shared field table, and builds two
 * display strings from the names in the record. Both display methods treat a null name and an
 * empty one alike, so they also work on a record that was never filled.
 */
#include "corvane/models/entity/account_master_data.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// True for the boolean true, the number 1 or the text "true"; false otherwise, absent included.
std::optional<bool> trueOneOrTrueText(const Json& value) {
    if (value.is_bool())
        return value.get_bool();
    // Only the number 1 counts as true, so 0, 2 and -1 give false.
    if (value.is_int64())
        return value.get_int64() == 1;
    if (value.is_uint64())
        return value.get_uint64() == 1;
    if (value.is_double())
        return value.get_double() == 1.0;
    // The match is exact: "True" and "1" give false.
    if (value.is_string())
        return value.get_string() == "true";
    // Null, lists and objects end here, so the result always holds a value.
    return false;
}

} // namespace

QString AccountMasterData::displayHierarchyWithoutName() const {
    QString result = superGroupName.value_or(QString());
    const QString main = mainGroupName.value_or(QString());
    if (main.isEmpty())
        return result;
    // The space only separates two parts; a main group alone gives "[Assets]" without one in
    // front.
    if (!result.isEmpty())
        result += QLatin1Char(' ');
    return result + QLatin1Char('[') + main + QLatin1Char(']');
}

QString AccountMasterData::displayNameWithFullHierarchy() const {
    QStringList parts;
    if (name && !name->isEmpty())
        parts.append(*name);
    if (superGroupName && !superGroupName->isEmpty())
        parts.append(*superGroupName);
    // The dash stands only between parts that exist, so a missing name leaves none at the start.
    QString result = parts.join(QStringLiteral(" - "));
    // The space belongs to the bracket and is added even when nothing precedes it, unlike in
    // displayHierarchyWithoutName.
    if (mainGroupName && !mainGroupName->isEmpty())
        result += QStringLiteral(" [") + *mainGroupName + QLatin1Char(']');
    return result;
}

const ModelSpec& AccountMasterData::modelSpec() {
    using M = AccountMasterData;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountMasterData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::groupDisplayName, "group_display_name", rules::anyAsText)
            .field(&M::underGroupId, "under_group_id", rules::numberAsInteger)
            .field(&M::underGroupName, "under_group_name", rules::anyAsText)
            .field(&M::sequence, "sequence", rules::textToInteger)
            .field(&M::isEditable, "is_editable", trueOneOrTrueText)
            .field(&M::mainGroupName, {"main_group_name", "main_group"}, rules::anyAsText)
            .field(&M::superGroupName, "super_group_name", rules::anyAsText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountMasterData)

} // namespace corvane
