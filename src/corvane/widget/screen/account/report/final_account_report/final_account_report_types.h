// The three final accounts in one table: the route that opens each, its endpoint (also the
// registry tag of its controller), its title, and its two sides (the answer's list and the
// tab's name).
//
//   profitLoss    "/profitLossReport"   "profit_loss_report"   "Profit & Loss Report"  debit/credit
//   trading       "/tradingReport"      "trading_report"       "Trading Report"        debit/credit
//   balanceSheet  "/balanceSheetReport" "balance_sheet_report" "Balance Sheet"  liabilities/assets
#pragma once

#include "corvane/models/entity/final_account_report_entity.h"

#include <QString>

#include <optional>

namespace corvane {

struct FinalAccountReportTypeInfo {
    FinalAccountReportType type;
    QString route;
    QString endpoint;
    QString title;
    QString leftList;
    QString rightList;
    QString leftTab;
    QString rightTab;
};

class FinalAccountReportTypes final {
public:
    FinalAccountReportTypes() = delete;

    [[nodiscard]] static FinalAccountReportTypeInfo of(FinalAccountReportType type);
    [[nodiscard]] static std::optional<FinalAccountReportType> fromRoute(const QString& route);
};

} // namespace corvane
