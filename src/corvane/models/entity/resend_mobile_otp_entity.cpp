/*
 * Holds the table of a flat answer with three keys: two integers and a text.
 */
#include "corvane/models/entity/resend_mobile_otp_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ResendMobileOtpEntity::modelSpec() {
    using M = ResendMobileOtpEntity;
    // The members are optionals that start empty, so a caller has to test `userId` before using
    // it, for example when an answer carries only a status and a message.
    static const ModelSpec spec = ModelBuilder<M>("ResendMobileOtpEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::userId, "user_id", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ResendMobileOtpEntity)

} // namespace corvane
