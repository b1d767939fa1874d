#include "corvane/models/entity/order_accept_reject_list_entity.h"

#include "corvane/models/text_without_secrets.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& OrderAcceptRejectListEntity::modelSpec() {
    using M = OrderAcceptRejectListEntity;
    static const ModelSpec spec = ModelBuilder<M>("OrderAcceptRejectListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::totalPages, "total_pages", rules::numberAsInteger)
                                      .records(&M::orders, "orders", rules::recordListOrNull)
                                      .build();
    return spec;
}

OrderAcceptRejectListEntity
OrderAcceptRejectListEntity::fromJson(const ::platform::json::JsonObject& json) {
    OrderAcceptRejectListEntity model;
    ::platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

::platform::json::JsonObject OrderAcceptRejectListEntity::toJson() const {
    return ::platform::json::writeModel(modelSpec(), this);
}

// The text form hides tokens and one-time codes: it ends up in log lines.
QString OrderAcceptRejectListEntity::toString() const {
    return textWithoutSecrets(toJson());
}

} // namespace corvane
