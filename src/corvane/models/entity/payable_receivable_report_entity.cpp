#include "corvane/models/entity/payable_receivable_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// The status: an integer kept, true 1 and false 0, a text read as a whole number; anything
// else (a decimal, a list, an object) null.
std::optional<qint64> parseStatus(const Json& value) {
    if (value.is_bool())
        return value.get_bool() ? 1 : 0;
    return rules::textToInteger(value);
}

} // namespace

// Ids and the page count: an integer kept, a text read as a whole number, anything else null
// (a decimal too). Amounts: a number kept, a text read as a number, anything else null.

const ModelSpec& PayableReceivableReportData::modelSpec() {
    using M = PayableReceivableReportData;
    static const ModelSpec spec =
        ModelBuilder<M>("PayableReceivableReportData")
            .field(&M::id, "id", rules::textToInteger)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::countryCode, "country_code", rules::anyAsText)
            .field(&M::mobile, "mobile", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::categoryId, "category_id", rules::textToInteger)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::companyName, "company_name", rules::anyAsText)
            .field(&M::address, "address", rules::anyAsText)
            .field(&M::location, "location", rules::anyAsText)
            .field(&M::city, "city", rules::anyAsText)
            .field(&M::state, "state", rules::anyAsText)
            .field(&M::country, "country", rules::anyAsText)
            .field(&M::pinCode, "pin_code", rules::anyAsText)
            .field(&M::groupNameId, "group_name_id", rules::textToInteger)
            .field(&M::groupName, "group_name", rules::anyAsText)
            .field(&M::registrationTypeId, "registration_type_id", rules::textToInteger)
            .field(&M::registrationTypeName, "registration_type_name", rules::anyAsText)
            .field(&M::openingBalance, "opening_balance", rules::numberFromText)
            .field(&M::acEntryType, "ac_entry_type", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::anyAsText)
            .field(&M::debitAmount, "debit_amount", rules::numberFromText)
            .field(&M::creditAmount, "credit_amount", rules::numberFromText)
            .field(&M::payableAmount, "payable_amount", rules::numberFromText)
            .field(&M::receivableAmount, "receivable_amount", rules::numberFromText)
            .field(&M::lastTransactionDate, "last_transaction_date", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PayableReceivableReportData)

const ModelSpec& PayableReceivableReportEntity::modelSpec() {
    using M = PayableReceivableReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("PayableReceivableReportEntity")
            .field(&M::status, "status", parseStatus)
            .field(&M::message, "message", rules::textOrNull)
            .field(&M::totalPage, "total_page", rules::textToInteger)
            .field(&M::totalPayable, "total_payable", rules::numberFromText)
            .field(&M::totalReceivable, "total_receivable", rules::numberFromText)
            .records(&M::data, "data", rules::recordListOrNull)
            .omitNullRecords()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PayableReceivableReportEntity)

} // namespace corvane
