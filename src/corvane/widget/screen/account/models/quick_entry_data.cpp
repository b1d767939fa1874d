#include "corvane/widget/screen/account/models/quick_entry_data.h"

#include "corvane/api/api_log_text.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// The value under `key` when it is present and not null.
const Json* present(const JsonObject& json, std::string_view key) {
    const Json* value = platform::json::find(json, key);
    return value && !value->is_null() ? value : nullptr;
}

const JsonObject* objectAt(const JsonObject& json, std::string_view key) {
    const Json* value = platform::json::find(json, key);
    return value && value->is_object() ? &value->get_object() : nullptr;
}

// The first element of "items_list" when it is an object of a non-empty list.
const JsonObject* firstLineOf(const JsonObject& json) {
    const Json* lines = platform::json::find(json, "items_list");
    if (!lines || !lines->is_array() || lines->get_array().empty())
        return nullptr;
    const Json& first = lines->get_array().front();
    return first.is_object() ? &first.get_object() : nullptr;
}

// The line's value of `key` as text, where the line holds one (not null): it wins over the
// entry's own value, which the table has read already.
void lineText(const JsonObject& line, std::string_view key, std::optional<QString>& field) {
    if (const Json* value = present(line, key))
        field = rules::anyAsText(*value);
}

void afterRead(QuickEntryData& m, const JsonObject& json) {
    const JsonObject* detail = objectAt(json, "cash_bank_account_detail");
    const JsonObject* account = objectAt(json, "cash_bank_account");
    if (detail) {
        const Json* name = platform::json::find(*detail, "name");
        m.cashBankAccountName = name ? rules::anyAsText(*name) : std::nullopt;
    } else if (account) {
        const Json* name = platform::json::find(*account, "username");
        m.cashBankAccountName = name ? rules::anyAsText(*name) : std::nullopt;
    }

    const JsonObject* line = firstLineOf(json);
    if (!line)
        return;
    if (const Json* party = present(*line, "party_user_id"))
        m.partyUserId = rules::intText(*party);
    if (const JsonObject* party = objectAt(*line, "party_user_detail"))
        m.partyUserDetail = CustomerListData::fromJson(*party);
    lineText(*line, "voucher_number", m.voucherNumber);
    lineText(*line, "voucher_date", m.voucherDate);
    lineText(*line, "voucher_day", m.voucherDay);
    lineText(*line, "amount", m.amount);
    lineText(*line, "remark", m.remark);
}

} // namespace

const ModelSpec& QuickEntryData::modelSpec() {
    using M = QuickEntryData;
    // In the order of the written entry; the party detail last, and only when there is one.
    static const ModelSpec spec =
        ModelBuilder<M>("QuickEntryData")
            .field(&M::id, {"quick_entry_id", "id"}, rules::intText)
            .field(&M::cashBankAccountId, "cash_bank_account_id", rules::intText)
            .field(&M::paymentReceiptType, "payment_receipt_type", rules::anyAsText)
            .field(&M::partyUserId, "party_user_id", rules::intText)
            .field(&M::voucherNumber, "voucher_number", rules::anyAsText)
            .field(&M::voucherDate, "voucher_date", rules::anyAsText)
            .field(&M::voucherDay, "voucher_day", rules::anyAsText)
            .field(&M::amount, {"amount", "total_amount"}, rules::anyAsText)
            .writtenAs("amount")
            .field(&M::remark, "remark", rules::anyAsText)
            .field(&M::createdAt, "created_at", rules::anyAsText)
            .field(&M::timeAgo, "time_ago", rules::anyAsText)
            .field(&M::invoiceUrl, "invoice_url", rules::anyAsText)
            .field(&M::invoiceDownloadUrl, "invoice_download_url", rules::anyAsText)
            .record(&M::partyUserDetail, "party_user_detail", rules::recordIfObject)
            .omitWhenNull()
            .record(&M::cashBankAccountDetail, "cash_bank_account_detail", rules::recordIfObject)
            .notWritten()
            .afterRead(afterRead)
            .build();
    return spec;
}

QuickEntryData QuickEntryData::fromJson(const JsonObject& json) {
    QuickEntryData model;
    platform::json::readNewModel(modelSpec(), json, &model);
    return model;
}

JsonObject QuickEntryData::toJson() const {
    return platform::json::writeModel(modelSpec(), this);
}

// The logged text form: the party's KYC and account numbers are masked.
QString QuickEntryData::toString() const {
    return ApiLogText::jsonText(Json(toJson()), false);
}

} // namespace corvane
