// What the salesman's report shows of one answer: the three totals of the summary and the call
// statuses of the whole tree summed by name.
//
// Only the three persons at the root count towards the totals (their own categories and referral
// categories); the people under them are reported in their own rows of the tree. Amounts are
// summed as exact paise, never as doubles.
#pragma once

#include "corvane/models/salesmen/salesmen_commission_report_entity.h"
#include "platform/number/money.h"

#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace corvane::sales_report {

using Report = SalesmenCommissionReportEntity;
using platform::number::Money;

// The count of the categories of the three root persons; none without a report.
[[nodiscard]] std::optional<qint64> totalJobsheet(const std::optional<Report>& report);
// Their category commissions ("com_price"); none without a report.
[[nodiscard]] std::optional<Money> totalAmount(const std::optional<Report>& report);
// totalAmount plus their referral commissions ("ref_cat_commission"); none without a report.
[[nodiscard]] std::optional<Money> totalCommission(const std::optional<Report>& report);
// "₹" and the amount without a trailing ".0" ("₹1250.5"); "₹0" for none.
[[nodiscard]] QString rupees(const std::optional<Money>& amount);
// "₹" and the amount with two decimals ("₹842.00"); "₹0.00" for none.
[[nodiscard]] QString rupeesToThePaisa(const std::optional<Money>& amount);

// Every call-status row of the tree (the top team leader's salesmen; the manager; each of his
// team leaders then their salesmen; his direct salesmen; the direct salesman at the root), summed
// by name. The first row of a name fixes its place; rows without a name or count are skipped.
[[nodiscard]] QList<QPair<QString, qint64>> callStatusTotals(const Report& report);

} // namespace corvane::sales_report
