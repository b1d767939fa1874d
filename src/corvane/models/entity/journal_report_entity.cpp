#include "corvane/models/entity/journal_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& JournalReportAccountDetail::modelSpec() {
    using M = JournalReportAccountDetail;
    static const ModelSpec spec = ModelBuilder<M>("JournalReportAccountDetail")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::companyName, "company_name", rules::anyAsText)
                                      .field(&M::groupName, "group_name", rules::anyAsText)
                                      .field(&M::categoryName, "category_name", rules::anyAsText)
                                      .field(&M::mobile, "mobile", rules::anyAsText)
                                      .field(&M::countryCode, "country_code", rules::anyAsText)
                                      .field(&M::email, "email", rules::anyAsText)
                                      .field(&M::city, "city", rules::anyAsText)
                                      .field(&M::state, "state", rules::anyAsText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JournalReportAccountDetail)

const ModelSpec& JournalReportItem::modelSpec() {
    using M = JournalReportItem;
    static const ModelSpec spec =
        ModelBuilder<M>("JournalReportItem")
            .field(&M::entryType, "entry_type", rules::anyAsText)
            .field(&M::creditAmount, "credit_amount", rules::numberFromText)
            .orDefault(0)
            .field(&M::debitAmount, "debit_amount", rules::numberFromText)
            .orDefault(0)
            .field(&M::accountName, "account_name", rules::anyAsText)
            .record(&M::accountDetail, "account_detail", rules::recordOrNull)
            .omitNullRecords()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JournalReportItem)

const ModelSpec& JournalReportData::modelSpec() {
    using M = JournalReportData;
    static const ModelSpec spec = ModelBuilder<M>("JournalReportData")
                                      .field(&M::id, "id", rules::integerOrNull)
                                      .field(&M::voucherNumber, "voucher_number", rules::anyAsText)
                                      .field(&M::voucherDate, "voucher_date", rules::anyAsText)
                                      .field(&M::docDate, "doc_date", rules::anyAsText)
                                      .field(&M::docNumber, "doc_number", rules::anyAsText)
                                      .field(&M::remark, "remark", rules::anyAsText)
                                      .field(&M::totalDebit, "total_debit", rules::numberFromText)
                                      .orDefault(0)
                                      .field(&M::totalCredit, "total_credit", rules::numberFromText)
                                      .orDefault(0)
                                      .records(&M::items, "items", rules::recordListOrNull)
                                      .omitNullRecords()
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JournalReportData)

const ModelSpec& JournalReportEntity::modelSpec() {
    using M = JournalReportEntity;
    static const ModelSpec spec = ModelBuilder<M>("JournalReportEntity")
                                      .field(&M::status, "status", rules::integerOrNull)
                                      .field(&M::message, "message", rules::textOrNull)
                                      .field(&M::totalPage, "total_page", rules::integerOrNull)
                                      .field(&M::totalDebit, "total_debit", rules::numberFromText)
                                      .orDefault(0)
                                      .field(&M::totalCredit, "total_credit", rules::numberFromText)
                                      .orDefault(0)
                                      .records(&M::data, "data", rules::recordListOrNull)
                                      .omitNullRecords()
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(JournalReportEntity)

} // namespace corvane
