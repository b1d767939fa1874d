#include "corvane/models/entity/register_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

// Amounts: null or a blank text gives null, a number is kept, any other value's text form is
// read as a number (true and "abc" give null, "12.50" gives 12.5).

const ModelSpec& RegisterReportData::modelSpec() {
    using M = RegisterReportData;
    static const ModelSpec spec =
        ModelBuilder<M>("RegisterReportData")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::billDate, "bill_date", rules::textOrNull)
            .field(&M::billNo, "bill_no", rules::textOrNull)
            .field(&M::cD, "c_d", rules::textOrNull)
            .field(&M::partyName, "party_name", rules::textOrNull)
            .field(&M::cityName, "city_name", rules::textOrNull)
            .field(&M::partyGstinNo, "party_gstin_no", rules::textOrNull)
            .field(&M::gstAssessableAmount, "gst_assessable_amount", rules::numberFromText)
            .field(&M::stateTaxAmount, "state_tax_amount", rules::numberFromText)
            .field(&M::centralTaxAmount, "central_tax_amount", rules::numberFromText)
            .field(&M::integratedTaxAmount, "integrated_tax_amount", rules::numberFromText)
            .field(&M::billAmount, "bill_amount", rules::numberFromText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(RegisterReportData)

const ModelSpec& RegisterReportEntity::modelSpec() {
    using M = RegisterReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("RegisterReportEntity")
            .field(&M::status, "status", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .records(&M::data, "data", rules::recordListOrNull)
            .field(&M::totalTaxableAmount, "total_taxable_amount", rules::numberFromText)
            .field(&M::totalStateTaxAmount, "total_state_tax_amount", rules::numberFromText)
            .field(&M::totalCentralTaxAmount, "total_central_tax_amount", rules::numberFromText)
            .field(&M::totalIntegratedTaxAmount, "total_integrated_tax_amount",
                   rules::numberFromText)
            .field(&M::totalBillAmount, "total_bill_amount", rules::numberFromText)
            .omitNullRecords()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(RegisterReportEntity)

} // namespace corvane
