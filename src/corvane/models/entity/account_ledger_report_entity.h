// The ledger summary of all accounts ("account_ledger_report"): one row per account with its
// opening balance, the period's debits and credits and its closing balance, and the totals of
// the four. Amounts keep the kind the server sends; numbers and ids never fail to read.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// One account of the summary.
struct AccountLedgerData final {
    std::optional<qint64> id{};
    std::optional<QString> accountName{};
    std::optional<QString> city{};
    std::optional<QString> group{};
    std::optional<platform::json::JsonNumber> opening{};
    std::optional<platform::json::JsonNumber> debit{};
    std::optional<platform::json::JsonNumber> credit{};
    std::optional<platform::json::JsonNumber> closing{};

    VELKORA_MODEL(AccountLedgerData);
};

struct AccountLedgerReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<platform::json::JsonNumber> totalOpening{};
    std::optional<platform::json::JsonNumber> totalDebit{};
    std::optional<platform::json::JsonNumber> totalCredit{};
    std::optional<platform::json::JsonNumber> totalClosing{};
    std::optional<qint64> totalPages{};
    std::optional<QList<AccountLedgerData>> data{};

    VELKORA_MODEL(AccountLedgerReportEntity);
};

} // namespace corvane
