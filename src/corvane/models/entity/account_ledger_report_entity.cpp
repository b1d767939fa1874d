/*
 * Binds the members of the ledger's row and report types to the JSON keys they are read from, each
 * with the rule that converts its value. The two specs have the same shape, and the report's also
 * takes in the rows as a list of records. Keys are matched to members only here, so a renamed key
 * or a new field needs its change in this table as well as in the struct.
 */
#include "corvane/models/entity/account_ledger_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& AccountLedgerData::modelSpec() {
    using M = AccountLedgerData;
    // Built on the first call and then shared: the static local lives until the program ends, so
    // the returned reference stays valid.
    static const ModelSpec spec = ModelBuilder<M>("AccountLedgerData")
                                      .field(&M::id, "id", rules::textToInteger)
                                      .field(&M::accountName, "account_name", rules::anyAsText)
                                      .field(&M::city, "city", rules::anyAsText)
                                      .field(&M::group, "group", rules::anyAsText)
                                      .field(&M::opening, "opening", rules::numberFromText)
                                      .field(&M::debit, "debit", rules::numberFromText)
                                      .field(&M::credit, "credit", rules::numberFromText)
                                      .field(&M::closing, "closing", rules::numberFromText)
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountLedgerData)

const ModelSpec& AccountLedgerReportEntity::modelSpec() {
    using M = AccountLedgerReportEntity;
    // The four totals and the page count are read from their own keys, not worked out from the
    // rows, so nothing here makes them agree with `data`.
    static const ModelSpec spec =
        ModelBuilder<M>("AccountLedgerReportEntity")
            .field(&M::status, "status", rules::textToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .field(&M::totalOpening, "total_opening", rules::numberFromText)
            .field(&M::totalDebit, "total_debit", rules::numberFromText)
            .field(&M::totalCredit, "total_credit", rules::numberFromText)
            .field(&M::totalClosing, "total_closing", rules::numberFromText)
            .field(&M::totalPages, "total_pages", rules::textToInteger)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountLedgerReportEntity)

} // namespace corvane
