/*
 * Describes each final account by its route, endpoint, title, list keys and tab names, and finds
 * the type that belongs to a route. The reverse lookup asks of() for each type's route, so the
 * route texts are written in one place.
 */
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_types.h"

namespace corvane {

FinalAccountReportTypeInfo FinalAccountReportTypes::of(FinalAccountReportType type) {
    switch (type) {
    case FinalAccountReportType::profitLoss:
        // The values are matched to the struct's fields by position, and all after the type are
        // QString, so two swapped entries would still compile.
        return {type,
                QStringLiteral("/profitLossReport"),
                finalAccountReportEndpoint(type),
                finalAccountReportTitle(type),
                finalAccountLeftSideKey(type),
                finalAccountRightSideKey(type),
                QStringLiteral("Debit"),
                QStringLiteral("Credit")};
    case FinalAccountReportType::trading:
        return {type,
                QStringLiteral("/tradingReport"),
                finalAccountReportEndpoint(type),
                finalAccountReportTitle(type),
                finalAccountLeftSideKey(type),
                finalAccountRightSideKey(type),
                QStringLiteral("Debit"),
                QStringLiteral("Credit")};
    // Leaves the switch for the return below, which gives every path a result.
    case FinalAccountReportType::balanceSheet:
        break;
    }
    return {FinalAccountReportType::balanceSheet,
            QStringLiteral("/balanceSheetReport"),
            finalAccountReportEndpoint(FinalAccountReportType::balanceSheet),
            finalAccountReportTitle(FinalAccountReportType::balanceSheet),
            finalAccountLeftSideKey(FinalAccountReportType::balanceSheet),
            finalAccountRightSideKey(FinalAccountReportType::balanceSheet),
            QStringLiteral("Liabilities"),
            QStringLiteral("Assets")};
}

// The comparison is exact: "/tradingReport" gives trading, while "/tradingReport/" gives nullopt.
// A new type must be added to this list to be found.
std::optional<FinalAccountReportType> FinalAccountReportTypes::fromRoute(const QString& route) {
    for (FinalAccountReportType type :
         {FinalAccountReportType::profitLoss, FinalAccountReportType::trading,
          FinalAccountReportType::balanceSheet})
        if (of(type).route == route)
            return type;
    return std::nullopt;
}

} // namespace corvane
