#include "corvane/models/entity/personal_ledger_report_entity.h"

#include "platform/json/boxed_record.h"
#include "platform/json/model_builder.h"

namespace corvane {

namespace rules = platform::json::rules;
using platform::json::ModelBuilder;
using platform::json::ModelSpec;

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

namespace {

void readCashBankAccountDetail(PersonalLedgerData& m, const platform::json::JsonObject& json) {
    platform::json::readBoxedRecord(json, {"cash_bank_account_detail"}, m.cashBankAccountDetail);
}

} // namespace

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
            .custom("cash_bank_account_detail", readCashBankAccountDetail, nullptr)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PersonalLedgerData)

QString PersonalLedgerData::displayName() const {
    const QString lineName = name.value_or(QStringLiteral("No Name"));
    QString account;
    if (cashBankAccountDetail) {
        account = cashBankAccountDetail->companyName.value_or(QString()).trimmed();
        if (account.isEmpty())
            account = cashBankAccountDetail->username.value_or(QString()).trimmed();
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
