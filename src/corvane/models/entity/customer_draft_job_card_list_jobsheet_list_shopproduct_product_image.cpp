/*
 * Describes a picture of the chosen product by its id and its image address, through a table
 * template that fits a type with the members `id` and `imageUrl`.
 */
#include "corvane/models/entity/customer_draft_job_card_list_jobsheet_list_shopproduct_product_image.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// The product picture and the draft photo share one table.
template <class Image>
ModelSpec imageSpec(const char* className) {
    // The class name is passed in because the template can't derive it from its type parameter.
    return ModelBuilder<Image>(className)
        .field(&Image::id, "id", rules::numberAsInteger)
        .field(&Image::imageUrl, "image_url", rules::anyAsText)
        .build();
}

} // namespace

const ModelSpec& CustomerDraftJobCardListJobsheetListShopproductProductImage::modelSpec() {
    // The template builds a new table at each call, so the static keeps the result.
    static const ModelSpec spec =
        imageSpec<CustomerDraftJobCardListJobsheetListShopproductProductImage>(
            "CustomerDraftJobCardListJobsheetListShopproductProductImage");
    return spec;
}
VELKORA_MODEL_DEFINE(CustomerDraftJobCardListJobsheetListShopproductProductImage)

} // namespace corvane
