// The ledger of one account ("personal_ledger_report"): the account, one row per voucher that
// touched it (date, voucher kind and number, debit, credit, running balance) and the totals.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "platform/json/boxed.h"
#include "platform/json/model.h"

namespace corvane {

// The account whose ledger this is. Has toJson but no text form of its own.
struct AccountInfo final {
    std::optional<QString> name{};
    std::optional<QString> city{};

    VELKORA_MODEL(AccountInfo);
};

// One voucher line of the ledger.
struct PersonalLedgerData final {
    std::optional<QString> date{};
    std::optional<QString> name{};
    std::optional<QString> voucherType{};
    std::optional<QString> voucherNo{};
    std::optional<qint64> voucherId{};
    std::optional<qint64> id{};
    std::optional<platform::json::JsonNumber> debit{};
    std::optional<platform::json::JsonNumber> credit{};
    std::optional<platform::json::JsonNumber> balance{};
    // The cash or bank account of the voucher, an account-party record (anything but an object
    // reads as null). Not written by toJson. Most lines carry none: boxed, so a ledger of
    // thousands of lines does not hold a whole party record in each.
    platform::json::Boxed<CustomerListData> cashBankAccountDetail{};

    // The line's name, followed by " - " and the cash or bank account's company name (else its
    // user name) when that is not empty and differs from the name ignoring case. "No Name" for
    // a line without a name.
    [[nodiscard]] QString displayName() const;

    VELKORA_MODEL(PersonalLedgerData);
};

struct PersonalLedgerReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<AccountInfo> account{};
    std::optional<platform::json::JsonNumber> totalOpening{};
    std::optional<platform::json::JsonNumber> totalDebit{};
    std::optional<platform::json::JsonNumber> totalCredit{};
    std::optional<platform::json::JsonNumber> closingBalance{};
    std::optional<QList<PersonalLedgerData>> data{};

    VELKORA_MODEL(PersonalLedgerReportEntity);
};

} // namespace corvane
