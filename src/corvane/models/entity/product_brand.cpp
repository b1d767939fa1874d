#include "corvane/models/entity/product_brand.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& ProductBrand::modelSpec() {
    using M = ProductBrand;
    static const ModelSpec spec =
        ModelBuilder<M>("ProductBrand")
            .field(&M::brandManufacturer, "brand_manufacturer", rules::textOrNull)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(ProductBrand)

} // namespace corvane
