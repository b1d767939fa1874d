/*
 * Maps the answer to adding or changing a customer: message, status and the account, which
 * CustomerAddCustomer's own table describes.
 */
#include "corvane/models/entity/customer_add_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// The account is optional, so code using the answer has to test `customer` before reading it,
// whatever the status says.
const ModelSpec& CustomerAddEntity::modelSpec() {
    using M = CustomerAddEntity;
    static const ModelSpec spec = ModelBuilder<M>("CustomerAddEntity")
                                      .field(&M::message, "message", rules::anyAsText)
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .record(&M::customer, "customer", rules::recordOrNull)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerAddEntity)

} // namespace corvane
