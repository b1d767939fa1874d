/*
 * Describes the root of a remark list answer as a table and leaves the rows to the remark's own
 * model.
 */
#include "corvane/models/entity/remark_garage_customer_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& RemarkGarageCustomerListEntity::modelSpec() {
    using M = RemarkGarageCustomerListEntity;
    // `data` goes through records() because its elements are models with a table of their own. The
    // key "totalPages" is camel case, unlike the snake case keys of the rows.
    static const ModelSpec spec = ModelBuilder<M>("RemarkGarageCustomerListEntity")
                                      .field(&M::status, "status", rules::numberAsInteger)
                                      .field(&M::message, "message", rules::anyAsText)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .field(&M::totalPages, "totalPages", rules::numberAsInteger)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(RemarkGarageCustomerListEntity)

} // namespace corvane
