// The permissions of the signed-in employee ("check_permission"): permission groups, each with
// its single permissions and whether each is granted.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One permission; only `checkSubPermission` true grants it.
struct CehckPermissionPermissionPermissionType final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<bool> checkSubPermission{};

    VELKORA_MODEL(CehckPermissionPermissionPermissionType);
};

// One permission group.
struct CehckPermissionPermission final {
    std::optional<qint64> id{};
    std::optional<QString> name{};
    std::optional<bool> checkMainPermission{};
    std::optional<QList<CehckPermissionPermissionPermissionType>> permissionType{};

    VELKORA_MODEL(CehckPermissionPermission);
};

struct CehckPermissionEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<QList<CehckPermissionPermission>> permission{};

    VELKORA_MODEL(CehckPermissionEntity);
};

} // namespace corvane
