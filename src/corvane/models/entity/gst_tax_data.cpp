/*
 * Ties one GST slab to its JSON keys through a field table that is built on the first call of
 * modelSpec and shared by all later calls.
 */
#include "corvane/models/entity/gst_tax_data.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& GstTaxData::modelSpec() {
    using M = GstTaxData;
    // The rate goes through a text rule, so "2.50" stays "2.50" and keeps its last zero.
    static const ModelSpec spec = ModelBuilder<M>("GstTaxData")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::gstPercentage, "gst_percentage", rules::textOrNull)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(GstTaxData)

} // namespace corvane
