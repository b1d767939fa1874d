#include "corvane/models/entity/personal_ledger_report_entity.h"

#include "platform/json/model_builder.h"
#include "platform/json/text_forms.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

namespace {

// "object or null, lenient": an object is kept; anything else gives null.
std::optional<Json> objectIfObject(const Json& value) {
    if (value.is_object())
        return value;
    return std::nullopt;
}

// The text form of the first of `keys` that holds a value other than null, else null.
std::optional<QString> firstText(const JsonObject& object,
                                 std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys) {
        const Json* value = platform::json::find(object, key);
        if (value && !value->is_null())
            return platform::json::anyAsText(*value);
    }
    return std::nullopt;
}

// The account party's company name: "company_name" of its "profile_data", else its own.
std::optional<QString> companyNameOf(const JsonObject& account) {
    const Json* profile = platform::json::find(account, "profile_data");
    if (profile && profile->is_object()) {
        if (auto name = firstText(profile->get_object(), {"company_name"}))
            return name;
    }
    return firstText(account, {"company_name"});
}

} // namespace

const ModelSpec& AccountInfo::modelSpec() {
    using M = AccountInfo;
    static const ModelSpec spec = ModelBuilder<M>("AccountInfo")
                                      .field(&M::name, "name", rules::anyAsText)
                                      .field(&M::city, "city", rules::anyAsText)
                                      .noToString()
                                      .build();
    return spec;
}
VELKORA_MODEL_DEFINE(AccountInfo)

const ModelSpec& PersonalLedgerData::modelSpec() {
    using M = PersonalLedgerData;
    static const ModelSpec spec =
        ModelBuilder<M>("PersonalLedgerData")
            .field(&M::date, "date", rules::anyAsText)
            .field(&M::name, "name", rules::anyAsText)
            .field(&M::voucherType, "voucher_type", rules::anyAsText)
            .field(&M::voucherNo, "voucher_no", rules::anyAsText)
            .field(&M::voucherId, "voucher_id", rules::numberFromTextTruncated)
            .field(&M::id, "id", rules::numberFromTextTruncated)
            .field(&M::debit, "debit", rules::numberFromText)
            .field(&M::credit, "credit", rules::numberFromText)
            .field(&M::balance, "balance", rules::numberFromText)
            .field(&M::cashBankAccountDetail, "cash_bank_account_detail", objectIfObject)
            .notWritten()
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PersonalLedgerData)

QString PersonalLedgerData::displayName() const {
    const QString lineName = name.value_or(QStringLiteral("No Name"));
    QString account;
    if (cashBankAccountDetail && cashBankAccountDetail->is_object()) {
        const JsonObject& party = cashBankAccountDetail->get_object();
        account = companyNameOf(party).value_or(QString()).trimmed();
        if (account.isEmpty())
            account = firstText(party, {"username", "name"}).value_or(QString()).trimmed();
    }
    if (!account.isEmpty() && account.toLower() != lineName.toLower())
        return lineName + QStringLiteral(" - ") + account;
    return lineName;
}

const ModelSpec& PersonalLedgerReportEntity::modelSpec() {
    using M = PersonalLedgerReportEntity;
    static const ModelSpec spec =
        ModelBuilder<M>("PersonalLedgerReportEntity")
            .field(&M::status, "status", rules::textToInteger)
            .field(&M::message, "message", rules::anyAsText)
            .record(&M::account, "account", rules::recordOrNull)
            .field(&M::totalOpening, "total_opening", rules::numberFromText)
            .field(&M::totalDebit, "total_debit", rules::numberFromText)
            .field(&M::totalCredit, "total_credit", rules::numberFromText)
            .field(&M::closingBalance, "closing_balance", rules::numberFromText)
            .records(&M::data, "data", rules::recordListOrNull)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PersonalLedgerReportEntity)

} // namespace corvane
