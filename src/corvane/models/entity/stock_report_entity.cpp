#include "corvane/models/entity/stock_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& StockReportData::modelSpec() {
    using M = StockReportData;
    static const ModelSpec spec =
        ModelBuilder<M>("StockReportData")
            .field(&M::id, "id", rules::textToInteger)
            .field(&M::productId, "product_id", rules::textToInteger)
            .field(&M::productName, "product_name", rules::anyAsText)
            .field(&M::openingQty, "opening_qty", rules::numberFromText)
            .field(&M::inwardQty, "inward_qty", rules::numberFromText)
            .field(&M::outwardQty, "outward_qty", rules::numberFromText)
            .field(&M::closingQty, "closing_qty", rules::numberFromText)
            .field(&M::outwardAmount, "outward_amount", rules::numberFromText)
            .field(&M::closingAmount, "closing_amount", rules::numberFromText)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(StockReportData)

const ModelSpec& StockReportEntity::modelSpec() {
    using M = StockReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("StockReportEntity")
            .field(&M::status, "status", rules::textToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPage, "total_page", rules::textToInteger)
            .field(&M::totalOpeningQty, "total_opening_qty", rules::numberFromText)
            .field(&M::totalInwardQty, "total_inward_qty", rules::numberFromText)
            .field(&M::totalOutwardQty, "total_outward_qty", rules::numberFromText)
            .field(&M::totalClosingQty, "total_closing_qty", rules::numberFromText)
            .field(&M::totalOutwardAmount, "total_outward_amount", rules::numberFromText)
            .field(&M::totalClosingAmount, "total_closing_amount", rules::numberFromText)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(StockReportEntity)

} // namespace corvane
