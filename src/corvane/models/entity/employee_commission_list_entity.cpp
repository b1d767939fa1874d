#include "corvane/models/entity/employee_commission_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& EmployeeCommissionListDataServiceCommission::modelSpec() {
    using M = EmployeeCommissionListDataServiceCommission;
    static const ModelSpec spec = ModelBuilder<M>("EmployeeCommissionListDataServiceCommission")
                                      .field(&M::serviceId, "service_id", rules::numberAsInteger)
                                      .field(&M::serviceName, "service_name", rules::anyAsText)
                                      .field(&M::servicePrice, "service_price", rules::anyAsText)
                                      .field(&M::commission, "commission", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeCommissionListDataServiceCommission)

const ModelSpec& EmployeeCommissionListDataProductCommission::modelSpec() {
    using M = EmployeeCommissionListDataProductCommission;
    static const ModelSpec spec = ModelBuilder<M>("EmployeeCommissionListDataProductCommission")
                                      .field(&M::productId, "product_id", rules::numberAsInteger)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::partPrice, "part_price", rules::anyAsText)
                                      .field(&M::commission, "commission", rules::anyAsText)
                                      .field(&M::quantity, "quantity", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeCommissionListDataProductCommission)

const ModelSpec& EmployeeCommissionListData::modelSpec() {
    using M = EmployeeCommissionListData;
    static const ModelSpec spec =
        ModelBuilder<M>("EmployeeCommissionListData")
            .field(&M::id, "id", rules::numberAsInteger)
            .field(&M::username, "username", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::phoneno, "phoneno", rules::anyAsText)
            .field(&M::email, "email", rules::rawValue)
            .field(&M::employeeStatus, "employee_status", rules::anyAsText)
            .field(&M::jobTitleName, "job_title_name", rules::rawValue)
            .records(&M::serviceCommission, "service_commission", rules::recordListOrNull)
            .records(&M::productCommission, "product_commission", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeCommissionListData)

const ModelSpec& EmployeeCommissionListEntity::modelSpec() {
    using M = EmployeeCommissionListEntity;
    static const ModelSpec spec = ModelBuilder<M>("EmployeeCommissionListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .field(&M::totalPage, "total_page", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(EmployeeCommissionListEntity)

namespace {

void adjustCommissionList(platform::json::JsonObject& item, std::string_view key) {
    const auto found = item.find(key);
    if (found == item.end())
        return;
    Json& value = found->value();
    if (value.is_object()) {
        platform::json::JsonArray values;
        values.reserve(value.get_object().size());
        for (const auto& member : value.get_object())
            values.push_back(member.value());
        value = std::move(values);
    } else if (!value.is_null() && !value.is_array()) {
        value = platform::json::JsonArray();
    }
}

} // namespace

void adjustEmployeeCommissionAnswer(platform::json::JsonObject& answer) {
    const auto data = answer.find("data");
    if (data == answer.end() || !data->value().is_array())
        return;
    for (Json& item : data->value().get_array()) {
        if (!item.is_object())
            continue;
        adjustCommissionList(item.get_object(), "service_commission");
        adjustCommissionList(item.get_object(), "product_commission");
    }
}

} // namespace corvane
