/*
 * Maps the permission answer in three nested levels: the root lists groups, and a group lists its
 * single permissions. Both levels below the root carry a flag read by the grantFlag rule, and each
 * level has its own table.
 */
#include "corvane/models/entity/cehck_permission_entity.h"

#include "platform/json/grant_flag.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CehckPermissionPermissionPermissionType::modelSpec() {
    using M = CehckPermissionPermissionPermissionType;
    // The flag ends up in an optional bool, so a bare if on it only asks whether it is set: an
    // optional holding false passes. Compare with true, or use value_or(false), so that unset and
    // false both refuse.
    static const ModelSpec spec =
        ModelBuilder<M>("CehckPermissionPermissionPermissionType")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::checkSubPermission, "check_sub_permission", rules::grantFlag)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CehckPermissionPermissionPermissionType)

const ModelSpec& CehckPermissionPermission::modelSpec() {
    using M = CehckPermissionPermission;
    // The group's flag and its list are read independently; a group flag of true does not set the
    // flags of its entries.
    static const ModelSpec spec =
        ModelBuilder<M>("CehckPermissionPermission")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::checkMainPermission, "check_main_permission", rules::grantFlag)
            .records(&M::permissionType, "permission_type", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CehckPermissionPermission)

const ModelSpec& CehckPermissionEntity::modelSpec() {
    using M = CehckPermissionEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("CehckPermissionEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::permission, "permission", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CehckPermissionEntity)

} // namespace corvane
