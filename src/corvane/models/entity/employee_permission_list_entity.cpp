#include "corvane/models/entity/employee_permission_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;
using platform::json::ModelTypeError;

const ModelSpec& EmployeePermissionListPermissionListPermissionType::modelSpec() {
    using M = EmployeePermissionListPermissionListPermissionType;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeePermissionListPermissionListPermissionType")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::name, "name", rules::textOrNull)
            .build();
    return spec;
}

JsonObject EmployeePermissionListPermissionListPermissionType::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

QString EmployeePermissionListPermissionListPermissionType::toString() const {
    return platform::json::modelText(modelSpec(), this);
}

const ModelSpec& EmployeePermissionListPermissionList::modelSpec() {
    using M = EmployeePermissionListPermissionList;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeePermissionListPermissionList")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::name, "name", rules::textOrNull)
            .records(&M::permissionType, "permission_type", rules::recordListOrNull)
            .build();
    return spec;
}

JsonObject EmployeePermissionListPermissionList::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

QString EmployeePermissionListPermissionList::toString() const {
    return platform::json::modelText(modelSpec(), this);
}

std::optional<QList<EmployeePermissionListPermissionList>>
buildEmployeePermissionCatalogue(const JsonObject& answer) {
    const Json* status = platform::json::find(answer, "status");
    const bool success = status && ((status->is_int64() && status->get_int64() == 1) ||
                                    (status->is_double() && status->get_double() == 1.0));
    const Json* groups = platform::json::find(answer, "permission_list");
    if (!success || !groups || groups->is_null())
        return std::nullopt;
    if (!groups->is_array()) {
        ModelTypeError error("a list", platform::json::kindName(platform::json::kindOf(*groups)));
        error.prependKey("permission_list");
        throw error;
    }
    QList<EmployeePermissionListPermissionList> catalogue;
    catalogue.reserve(static_cast<qsizetype>(groups->get_array().size()));
    qsizetype index = 0;
    for (const Json& element : groups->get_array()) {
        try {
            if (!element.is_object())
                throw ModelTypeError("an object",
                                     platform::json::kindName(platform::json::kindOf(element)));
            EmployeePermissionListPermissionList group;
            platform::json::readNewModel(EmployeePermissionListPermissionList::modelSpec(),
                                         element.get_object(), &group);
            catalogue.append(std::move(group));
        } catch (ModelTypeError& error) {
            error.prependIndex(index);
            error.prependKey("permission_list");
            throw;
        }
        ++index;
    }
    return catalogue;
}

} // namespace corvane
