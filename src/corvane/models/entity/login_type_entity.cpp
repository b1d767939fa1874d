#include "corvane/models/entity/login_type_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& LoginTypeEntity::modelSpec() {
    using M = LoginTypeEntity;
    static const ModelSpec spec = ModelBuilder<M>("LoginTypeEntity")
                                      .field(&M::loginType, "login_type", rules::anyAsText)
                                      .field(&M::switchToCustomerBtnDisplay,
                                             "switch_to_customer_btn_display", rules::anyAsText)
                                      .field(&M::previousType, "previous_type", rules::anyAsText)
                                      .field(&M::status, "status", rules::parsedInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(LoginTypeEntity)

} // namespace corvane
