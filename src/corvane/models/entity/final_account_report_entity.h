// The final accounts: balance sheet ("balance_sheet_report"), trading account
// ("trading_report") and profit and loss account ("profit_loss_report"). One answer form for
// the three: totals and flags, and four lists of account groups (liabilities and assets for
// the balance sheet, debit and credit for the other two), each group with its accounts.
// Amounts are kept as the server sends them (number or text) and read as numbers through
// doubleAmount. These records are read only: no toJson and no text form.
#pragma once

#include "platform/json/model.h"

namespace corvane {

// The three final accounts, in this order.
enum class FinalAccountReportType { balanceSheet, trading, profitLoss };

// "FinalAccountReportType." followed by the value's name.
[[nodiscard]] QString toString(FinalAccountReportType type);
// "balance_sheet_report", "trading_report", "profit_loss_report".
[[nodiscard]] QString finalAccountReportEndpoint(FinalAccountReportType type);
// "Balance Sheet", "Trading Report", "Profit & Loss Report".
[[nodiscard]] QString finalAccountReportTitle(FinalAccountReportType type);
// The key of the group list shown on the left ("liabilities" or "debit") and on the right
// ("assets" or "credit").
[[nodiscard]] QString finalAccountLeftSideKey(FinalAccountReportType type);
[[nodiscard]] QString finalAccountRightSideKey(FinalAccountReportType type);

// One account within a group. The name is never null (the empty text when the answer has
// none); the amount is 0 when the answer has none.
struct FinalAccountAccount final {
    std::optional<platform::json::Json> accountId{};
    std::optional<QString> accountName{};
    std::optional<platform::json::Json> amount{};

    // The amount as a number (see FinalAccountGroup::parseAmountDouble).
    [[nodiscard]] double doubleAmount() const;

    VELKORA_MODEL_READ_ONLY(FinalAccountAccount);
};

// One account group with its accounts; the list is never null after reading.
struct FinalAccountGroup final {
    std::optional<platform::json::Json> groupId{};
    std::optional<QString> groupName{};
    std::optional<platform::json::Json> amount{};
    std::optional<QList<FinalAccountAccount>> accounts{};

    // A number as a real; a text with its commas removed and white space trimmed, read as a
    // decimal number ("1,25,000.50" gives 125000.5; NaN and Infinity accepted), 0.0 when it is
    // none; any other value, null included, 0.0.
    [[nodiscard]] static double parseAmountDouble(const std::optional<platform::json::Json>& value);
    [[nodiscard]] double doubleAmount() const;

    VELKORA_MODEL_READ_ONLY(FinalAccountGroup);
};

struct FinalAccountReportEntity final {
    std::optional<qint64> status{};
    std::optional<QString> message{};
    std::optional<platform::json::Json> totalLiabilities{};
    std::optional<platform::json::Json> totalAssets{};
    std::optional<platform::json::Json> difference{};
    std::optional<bool> differenceFound{};
    std::optional<platform::json::Json> totalDebit{};
    std::optional<platform::json::Json> totalCredit{};
    std::optional<platform::json::Json> grossProfit{};
    std::optional<platform::json::Json> grossLoss{};
    std::optional<platform::json::Json> netProfit{};
    std::optional<platform::json::Json> netLoss{};
    std::optional<QList<FinalAccountGroup>> liabilities{};
    std::optional<QList<FinalAccountGroup>> assets{};
    std::optional<QList<FinalAccountGroup>> debit{};
    std::optional<QList<FinalAccountGroup>> credit{};

    VELKORA_MODEL_READ_ONLY(FinalAccountReportEntity);
};

// Whether the final-account screen shows a group: always when the user asks for all groups;
// otherwise when its name marks a line the report always shows (it contains gross profit,
// gross loss, net profit, net loss, opening stock, closing stock or difference, in any case),
// when its amount is not 0, or when any of its accounts' amounts is not 0 (NaN counts as not
// 0).
[[nodiscard]] bool isFinalAccountGroupShown(const FinalAccountGroup& group, bool showAll);

} // namespace corvane
