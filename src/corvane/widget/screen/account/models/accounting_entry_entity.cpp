/*
 * Maps a page of vouchers between JSON and a struct by way of one table of fields. Reading and
 * writing both consult that table, so a key is spelled in one place and the two directions stay
 * matched. The log text is made from the written JSON, so a field the table writes goes into the
 * log text as well.
 */
#include "corvane/widget/screen/account/models/accounting_entry_entity.h"

#include "corvane/api/api_log_text.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AccountingEntryEntity::modelSpec() {
    using M = AccountingEntryEntity;
    // Built once, on the first call, and then shared. The money totals are held as text, the
    // status and page figures as integers, so code that does sums with the totals has to convert
    // them first.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountingEntryEntity")
            .field(&M::status, "status", rules::intText)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalPage, "total_page", rules::intText)
            .field(&M::currentPage, "current_page", rules::intText)
            .field(&M::totalCount, "total_count", rules::intText)
            .field(&M::totalTaxableAmount, "total_taxable_amount", rules::anyAsText)
            .field(&M::totalSgstAmount, "total_sgst_amount", rules::anyAsText)
            .field(&M::totalCgstAmount, "total_cgst_amount", rules::anyAsText)
            .field(&M::totalIgstAmount, "total_igst_amount", rules::anyAsText)
            .field(&M::totalTax, "total_tax", rules::anyAsText)
            .field(&M::totalAmount, "total_amount", rules::anyAsText)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}

AccountingEntryEntity AccountingEntryEntity::fromJson(const JsonObject& json) {
    AccountingEntryEntity model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

JsonObject AccountingEntryEntity::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: the KYC and account numbers of the vouchers' parties are masked.
QString AccountingEntryEntity::toString() const {
    return ApiLogText::jsonText(Json(toJson()), false);
}

} // namespace corvane
