/*
 * Walks the optional parts of a report and reduces them to totals. Two templates visit the
 * category and referral rows of the root persons, and the total functions pass them a lambda that
 * adds up one field. The status totals take a deeper walk through the tree and collect into
 * StatusSums. A missing report gives no value, while a report with missing persons or lists gives
 * zero, and the formatting functions turn both into text.
 */
#include "corvane/screens/salesmen/report/sales_report_figures.h"

#include <QHash>

namespace corvane::sales_report {

namespace {

// Calls `visit` with the category list of each root person present.
template <typename Visit>
void forRootCategories(const Report& report, Visit&& visit) {
    if (report.teamLeader && report.teamLeader->category)
        for (const auto& row : *report.teamLeader->category)
            visit(row);
    if (report.manager && report.manager->category)
        for (const auto& row : *report.manager->category)
            visit(row);
    if (report.directSalesman && report.directSalesman->category)
        for (const auto& row : *report.directSalesman->category)
            visit(row);
}

// The same walk over the referral lists. A person or a list that is absent is passed over, so
// callers need no checks of their own.
template <typename Visit>
void forRootReferrals(const Report& report, Visit&& visit) {
    if (report.teamLeader && report.teamLeader->referralCategory)
        for (const auto& row : *report.teamLeader->referralCategory)
            visit(row);
    if (report.manager && report.manager->referralCategory)
        for (const auto& row : *report.manager->referralCategory)
            visit(row);
    if (report.directSalesman && report.directSalesman->referralCategory)
        for (const auto& row : *report.directSalesman->referralCategory)
            visit(row);
}

// Sums counts by name and keeps the names in the order they first appear: totals_ holds the
// result, and places_ maps a name to its index there.
class StatusSums final {
public:
    template <typename Rows>
    void add(const std::optional<Rows>& rows) {
        if (!rows)
            return;
        for (const auto& row : *rows) {
            if (!row.name || !row.count)
                continue;
            // Rows A 2, B 1, A 3 give A 5, B 1: the second A finds index 0 and adds to it.
            const auto at = places_.constFind(*row.name);
            if (at == places_.constEnd()) {
                // The size before the append is the index the new entry will get, so the place is
                // stored first.
                places_.insert(*row.name, totals_.size());
                totals_.append({*row.name, *row.count});
            } else {
                totals_[*at].second += *row.count;
            }
        }
    }
    // Moves the list out while places_ keeps its indexes, so call this last.
    [[nodiscard]] QList<QPair<QString, qint64>> take() { return std::move(totals_); }

private:
    QHash<QString, qsizetype> places_;
    QList<QPair<QString, qint64>> totals_;
};

} // namespace

std::optional<qint64> totalJobsheet(const std::optional<Report>& report) {
    if (!report)
        return std::nullopt;
    // Starts at zero, so a report without categories gives 0, which differs from the empty result
    // for no report.
    qint64 total = 0;
    forRootCategories(*report, [&total](const auto& row) { total += row.mainCount.value_or(0); });
    return total;
}

std::optional<Money> totalAmount(const std::optional<Report>& report) {
    if (!report)
        return std::nullopt;
    Money total;
    forRootCategories(
        *report, [&total](const auto& row) { total += Money::fromNumberOrZero(row.comPrice); });
    return total;
}

std::optional<Money> totalCommission(const std::optional<Report>& report) {
    // Builds on totalAmount, so both figures share one base: categories of 100 and referrals of 20
    // give 120.
    std::optional<Money> total = totalAmount(report);
    if (!total)
        return std::nullopt;
    forRootReferrals(*report, [&total](const auto& row) {
        *total += Money::fromNumberOrZero(row.refCatCommission);
    });
    return total;
}

QString rupees(const std::optional<Money>& amount) {
    if (!amount)
        return QStringLiteral("₹0");
    return QStringLiteral("₹") + amount->toTextWithoutPointZero();
}

QString rupeesToThePaisa(const std::optional<Money>& amount) {
    // An absent amount becomes a zero Money and goes through the same formatting as a real one.
    return QStringLiteral("₹") + amount.value_or(Money()).toFixed2();
}

// The order of the walk fixes the order of the result, since a name keeps the place of its first
// row. Absent persons and lists are skipped on the way, and add() accepts an absent status list.
QList<QPair<QString, qint64>> callStatusTotals(const Report& report) {
    StatusSums sums;
    if (report.teamLeader && report.teamLeader->teamLeaderSalesman)
        for (const auto& member : *report.teamLeader->teamLeaderSalesman)
            sums.add(member.callStatus);
    if (report.manager) {
        const SalesmenCommissionReportManager& manager = *report.manager;
        sums.add(manager.callStatus);
        if (manager.teamLeaders)
            for (const auto& leader : *manager.teamLeaders) {
                sums.add(leader.callStatus);
                if (leader.teamLeaderSalesman)
                    for (const auto& member : *leader.teamLeaderSalesman)
                        sums.add(member.callStatus);
            }
        if (manager.directSalesman)
            for (const auto& direct : *manager.directSalesman)
                sums.add(direct.callStatus);
    }
    if (report.directSalesman)
        sums.add(report.directSalesman->callStatus);
    return sums.take();
}

} // namespace corvane::sales_report
