/*
 * Ties the GST slab answer to JSON; the elements of "data" are read and written through the table
 * of GstTaxData.
 */
#include "corvane/models/entity/gst_tax_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GstTaxEntity::modelSpec() {
    using M = GstTaxEntity;
    // omitWhenNull acts on the binding just before it, so it must stay directly behind "data". A
    // list that is present but empty is not null and is not left out.
    static const ModelSpec spec = ModelBuilder<M>("GstTaxEntity")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .omitWhenNull()
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GstTaxEntity)

} // namespace corvane
