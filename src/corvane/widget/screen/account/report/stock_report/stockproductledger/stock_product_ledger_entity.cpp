/*
 * Describes to the JSON layer how a ledger answer and its lines are read and written. Each
 * modelSpec pairs a member with its key and the rule that checks or converts the value, and the
 * answer's spec takes "data" as a list of records, so the line's own spec governs every element of
 * it. Quantities, rates and amounts stay texts throughout.
 */
#include "corvane/widget/screen/account/report/stock_report/stockproductledger/stock_product_ledger_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

bool StockProductLedgerData::isOpeningLine() const {
    // A missing party becomes an empty text and so counts as an ordinary movement. The whole text
    // has to match: "Opening Stock" and "OPENING STOCK" do, "Opening Stock A" does not. The screen
    // withholds the badge, the tap and the edit and delete actions on this answer.
    return partyName.value_or(QString()).toLower() == QLatin1String("opening stock");
}

const ModelSpec& StockProductLedgerData::modelSpec() {
    using M = StockProductLedgerData;
    // Built once, on the first call, and kept for the life of the program, so the returned
    // reference stays valid. The order of the field calls is the order of the written keys.
    static const ModelSpec spec = ModelBuilder<M>("StockProductLedgerData")
                                      .field(&M::billDate, "bill_date", rules::textOrNull)
                                      .field(&M::vouNo, "vou_no", rules::textOrNull)
                                      .field(&M::type, "type", rules::textOrNull)
                                      .field(&M::inOut, "in_out", rules::textOrNull)
                                      .field(&M::partyName, "party_name", rules::textOrNull)
                                      .field(&M::qty, "qty", rules::textOrNull)
                                      .field(&M::rate, "rate", rules::textOrNull)
                                      .field(&M::amount, "amount", rules::textOrNull)
                                      .field(&M::voucherId, "voucher_id", rules::intText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(StockProductLedgerData)

const ModelSpec& StockProductLedgerEntity::modelSpec() {
    using M = StockProductLedgerEntity;
    // The totals are strict texts: "total_inward_qty": "12" is read, while the bare number 12
    // fails the whole answer, lines included.
    static const ModelSpec spec =
        ModelBuilder<M>("StockProductLedgerEntity")
            .field(&M::status, "status", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .field(&M::productName, "product_name", rules::textOrNull)
            .field(&M::totalInwardQty, "total_inward_qty", rules::textOrNull)
            .field(&M::totalInwardAmount, "total_inward_amount", rules::textOrNull)
            .field(&M::totalOutwardQty, "total_outward_qty", rules::textOrNull)
            .field(&M::totalOutwardAmount, "total_outward_amount", rules::textOrNull)
            .field(&M::openingQty, "opening_qty", rules::textOrNull)
            .field(&M::openingAmount, "opening_amount", rules::textOrNull)
            .field(&M::closingQty, "closing_qty", rules::textOrNull)
            .field(&M::closingAmount, "closing_amount", rules::textOrNull)
            .records(&M::data, "data", rules::recordListOrNull)
            .omitNullRecords()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(StockProductLedgerEntity)

} // namespace corvane
