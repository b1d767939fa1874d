/*
 * Ties the footer logo answer and its single logos to JSON. The list table binds
 * "invoice_footer_logos" as records, so each element passes through the logo table and a logo that
 * can't be read affects the whole answer.
 */
#include "corvane/models/entity/invoice_footer_logo_list_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& InvoiceFooterLogoData::modelSpec() {
    using M = InvoiceFooterLogoData;
    // A sequence of 2.9 is held as 2, while the text "2" is refused. The other four keys accept
    // any kind, so a status of 1 becomes "1".
    static const ModelSpec spec = ModelBuilder<M>("InvoiceFooterLogoData")
                                      .field(&M::id, "id", rules::numberAsInteger)
                                      .field(&M::sequence, "sequence", rules::numberAsInteger)
                                      .field(&M::status, "status", rules::anyAsText)
                                      .field(&M::brandName, "brand_name", rules::anyAsText)
                                      .field(&M::image, "image", rules::anyAsText)
                                      .field(&M::imageUrl, "image_url", rules::anyAsText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(InvoiceFooterLogoData)

const ModelSpec& InvoiceFooterLogoListEntity::modelSpec() {
    using M = InvoiceFooterLogoListEntity;
    // "status" is an integer here but text in a logo, so the two can't be compared directly.
    static const ModelSpec spec =
        ModelBuilder<M>("InvoiceFooterLogoListEntity")
            .field(&M::status, "status", rules::numberAsInteger)
            .field(&M::message, "message", rules::anyAsText)
            .records(&M::invoiceFooterLogos, "invoice_footer_logos", rules::recordListOrNull)
            .field(&M::totalPage, "total_page", rules::numberAsInteger)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(InvoiceFooterLogoListEntity)

} // namespace corvane
