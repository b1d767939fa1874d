#include "corvane/models/entity/order_items.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

using platform::json::JsonObject;

// The line keeps neither product id, but each must be a number or null.
void requireNumber(const JsonObject& json, const char* key) {
    const platform::json::Json* value = platform::json::find(json, key);
    if (!value)
        return;
    try {
        (void)rules::numberAsInteger(*value);
    } catch (platform::json::ModelTypeError& error) {
        error.prependKey(key);
        throw;
    }
}

void checkUnderProductId(OrderItems& /*line*/, const JsonObject& json) {
    requireNumber(json, "under_product_id");
}

void checkProductId(OrderItems& /*line*/, const JsonObject& json) {
    requireNumber(json, "product_id");
}

} // namespace

const ModelSpec& OrderItems::modelSpec() {
    using M = OrderItems;
    static const ModelSpec spec = ModelBuilder<M>("OrderItems")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::quantity, "quantity", rules::numberAsInteger)
                                      .field(&M::price, "price", rules::rawValue)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .custom("under_product_id", checkUnderProductId, nullptr)
                                      .custom("product_id", checkProductId, nullptr)
                                      .noToJson()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE_READ_ONLY(OrderItems)

} // namespace corvane
