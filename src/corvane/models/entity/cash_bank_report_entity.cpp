/*
 * Maps the cash and bank book answer in three levels: the root holds the totals and the rows, and
 * a row holds two accounts. Each level has its own table, built on the first call of its
 * modelSpec() and shared from then on. The parents reach the inner levels through record() and
 * records(), so an account key is changed in one place for both sides of a voucher.
 */
#include "corvane/models/entity/cash_bank_report_entity.h"

#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

const ModelSpec& CashBankReportAccountDetail::modelSpec() {
    using M = CashBankReportAccountDetail;
    // Key spelling is mixed and has to stay as it stands: "countryCode" has a capital, while
    // "business_countrycode" is all lower case with an underscore. This table has no
    // omitNullRecords(), unlike the two below, as an account holds no nested record.
    static const ModelSpec spec =
        ModelBuilder<M>("CashBankReportAccountDetail")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::countryCode, "countryCode", rules::anyAsText)
            .field(&M::mobile, "mobile", rules::anyAsText)
            .field(&M::email, "email", rules::anyAsText)
            .field(&M::categoryName, "category_name", rules::anyAsText)
            .field(&M::groupName, "group_name", rules::anyAsText)
            .field(&M::registrationTypeName, "registration_type_name", rules::anyAsText)
            .field(&M::businessCountrycode, "business_countrycode", rules::anyAsText)
            .field(&M::businessPhoneno, "business_phoneno", rules::anyAsText)
            .field(&M::address, "address", rules::anyAsText)
            .field(&M::city, "city", rules::anyAsText)
            .field(&M::state, "state", rules::anyAsText)
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CashBankReportAccountDetail)

const ModelSpec& CashBankReportData::modelSpec() {
    using M = CashBankReportData;
    // The two account members share one type, so swapping their keys would still compile and would
    // show the accounts on the wrong sides. Amount pairs numberFromText with a JsonNumber member,
    // which can hold an integer or a decimal; a qint64 member would have no room for the fraction
    // of 12.50.
    static const ModelSpec spec =
        ModelBuilder<M>("CashBankReportData")
            .field(&M::id, "id", rules::integerOrNull)
            .field(&M::voucherNumber, "voucher_number", rules::anyAsText)
            .field(&M::voucherDate, "voucher_date", rules::anyAsText)
            .field(&M::entryDate, "entry_date", rules::anyAsText)
            .field(&M::docDate, "doc_date", rules::anyAsText)
            .field(&M::docNumber, "doc_number", rules::anyAsText)
            .field(&M::checkDdNumber, "check_dd_number", rules::anyAsText)
            .field(&M::checkDdDate, "check_dd_date", rules::anyAsText)
            .field(&M::paymentReceiptType, "payment_receipt_type", rules::anyAsText)
            .field(&M::amount, "amount", rules::numberFromText)
            .field(&M::remark, "remark", rules::anyAsText)
            .record(&M::oppositeAccountDetail, "opposite_account_detail", rules::recordOrNull)
            .record(&M::cashBankAccountDetail, "cash_bank_account_detail", rules::recordOrNull)
            .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
            .field(&M::invoiceDownloadUrl, "invoice_download_url", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .omitNullRecords()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CashBankReportData)

const ModelSpec& CashBankReportEntity::modelSpec() {
    using M = CashBankReportEntity;
    // The three totals come from keys of their own and are not added up from the rows, so nothing
    // here makes them agree with the sum of the amounts in data. Message takes the strict text
    // rule textOrNull, whereas the texts of the rows and accounts take anyAsText.
    static const ModelSpec spec =
        ModelBuilder<M>("CashBankReportEntity")
            .field(&M::status, "status", rules::integerOrNull)
            .field(&M::message, "message", rules::textOrNull)
            .field(&M::totalPage, "total_page", rules::integerOrNull)
            .field(&M::totalAmount, "total_amount", rules::numberFromText)
            .field(&M::totalReceipted, "total_receipted", rules::numberFromText)
            .field(&M::totalPayment, "total_payment", rules::numberFromText)
            .records(&M::data, "data", rules::recordListOrNull)
            .omitNullRecords()
            .noToString()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(CashBankReportEntity)

} // namespace corvane
