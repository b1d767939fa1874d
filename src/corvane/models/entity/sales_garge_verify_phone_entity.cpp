#include "corvane/models/entity/sales_garge_verify_phone_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& SalesGargeVerifyPhoneEntity::modelSpec() {
    using M = SalesGargeVerifyPhoneEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("SalesGargeVerifyPhoneEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::emailVerifyed, "email_verifyed", rules::rawValue)
            .field(&M::registerStep, "register_step", rules::numberAsInteger)
            .field(&M::userId, "user_id", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(SalesGargeVerifyPhoneEntity)

} // namespace corvane
