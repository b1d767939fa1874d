#include "corvane/models/entity/personal_ledger_report_entity.h"

#include "platform/json/boxed_record.h"
#include "platform/json/model_builder.h"
#include "platform/json/model_type_error.h"
#include "platform/json/row_reading.h"

#include <boost/json/array.hpp>
#include <boost/json/object.hpp>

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

namespace {

using platform::json::anyAsTextOf;
using platform::json::Json;
using platform::json::JsonObject;
using platform::json::keyIs;
using platform::json::ModelTypeError;

// The members a line reads, found in one pass over its members (the last of a key written
// twice, as the table's reading finds it).
struct LineMembers {
    const Json* date = nullptr;
    const Json* name = nullptr;
    const Json* voucherType = nullptr;
    const Json* voucherNo = nullptr;
    const Json* voucherId = nullptr;
    const Json* id = nullptr;
    const Json* debit = nullptr;
    const Json* credit = nullptr;
    const Json* balance = nullptr;
    const Json* cashBankAccountDetail = nullptr;
};

LineMembers membersOf(const JsonObject& json) {
    LineMembers found;
    for (const auto& member : json) {
        const boost::json::string_view key = member.key();
        const Json* value = &member.value();
        switch (key.size()) {
        case 2:
            if (keyIs(key, "id"))
                found.id = value;
            break;
        case 4:
            if (keyIs(key, "date"))
                found.date = value;
            else if (keyIs(key, "name"))
                found.name = value;
            break;
        case 5:
            if (keyIs(key, "debit"))
                found.debit = value;
            break;
        case 6:
            if (keyIs(key, "credit"))
                found.credit = value;
            break;
        case 7:
            if (keyIs(key, "balance"))
                found.balance = value;
            break;
        case 10:
            if (keyIs(key, "voucher_no"))
                found.voucherNo = value;
            else if (keyIs(key, "voucher_id"))
                found.voucherId = value;
            break;
        case 12:
            if (keyIs(key, "voucher_type"))
                found.voucherType = value;
            break;
        case 24:
            if (keyIs(key, "cash_bank_account_detail"))
                found.cashBankAccountDetail = value;
            break;
        default:
            break;
        }
    }
    return found;
}

// The memos of the four texts of a ledger's lines (its lines repeat their dates, names and
// voucher kinds).
struct LineMemos {
    platform::json::RowTextMemo date;
    platform::json::RowTextMemo name;
    platform::json::RowTextMemo voucherType;
    platform::json::RowTextMemo voucherNo;
};

// A voucher or line id: a whole number as it is, anything else by the rule (a number from its
// text, cut to its whole part; NaN or Infinity refused with the key in the error's path).
std::optional<qint64> idOf(const Json* value, std::string_view key) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_int64())
        return value->get_int64();
    try {
        return rules::numberFromTextTruncated(*value);
    } catch (ModelTypeError& error) {
        error.prependKey(key);
        throw;
    }
}

// An amount: a whole number as it is, anything else by the number-from-text rule (never fails).
std::optional<platform::json::JsonNumber> amountOf(const Json* value) {
    if (value == nullptr || value->is_null())
        return std::nullopt;
    if (value->is_int64())
        return platform::json::JsonNumber(value->get_int64());
    return rules::numberFromText(*value);
}

// One line, into a line as its constructor left it, by the rules of PersonalLedgerData's table:
// the texts take any value, the ids and amounts numbers or their texts, and the cash or bank
// account is read by the party record's table when it is an object (anything else none).
void readLine(PersonalLedgerData& m, const JsonObject& json, LineMemos& memos) {
    const LineMembers found = membersOf(json);
    m.date = anyAsTextOf(found.date, &memos.date);
    m.name = anyAsTextOf(found.name, &memos.name);
    m.voucherType = anyAsTextOf(found.voucherType, &memos.voucherType);
    m.voucherNo = anyAsTextOf(found.voucherNo, &memos.voucherNo);
    m.voucherId = idOf(found.voucherId, "voucher_id");
    m.id = idOf(found.id, "id");
    m.debit = amountOf(found.debit);
    m.credit = amountOf(found.credit);
    m.balance = amountOf(found.balance);
    if (found.cashBankAccountDetail != nullptr && found.cashBankAccountDetail->is_object()) {
        try {
            platform::json::readNewModel(CustomerListData::modelSpec(),
                                         found.cashBankAccountDetail->get_object(),
                                         &m.cashBankAccountDetail.emplace());
        } catch (ModelTypeError& error) {
            m.cashBankAccountDetail.reset();
            error.prependKey("cash_bank_account_detail");
            throw;
        }
    }
}

// The lines under "data": none when absent or null, a value of another kind or a line that is
// no object refuses the answer. A ledger is read whole, thousands of lines in one answer, so
// its lines are read in one pass over each line's members rather than by the table.
void readLines(PersonalLedgerReportEntity& m, const JsonObject& json) {
    LineMemos memos;
    platform::json::readRowsUnder(m.data, json, "data",
                                  [&memos](PersonalLedgerData& line, const JsonObject& object) {
                                      readLine(line, object, memos);
                                  });
}

// The lines as the table writes a record list.
void writeLines(const PersonalLedgerReportEntity& m, JsonObject& out) {
    platform::json::writeRowsUnder(m.data, out, "data");
}

} // namespace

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
            .custom("data", &readLines, &writeLines)
            .build();
    return spec;
}
VELKORA_MODEL_DEFINE(PersonalLedgerReportEntity)

} // namespace corvane
