// One final account (profit and loss, trading account or balance sheet) for a period, in one
// answer from the type's endpoint; registered under that endpoint's name, so each account keeps
// its own filters. The filters are the shared report filters of preset family A: a preset or a
// picked range loads at once, clearing the date clears every filter (search included) and
// loads, a search loads 500 ms after the last change.
//
// Body: "start_date", "end_date", "group_id" and "search" (as typed), each only when set.
// An HTTP 200 answer becomes the report whatever its "status"; another status and failures are
// printed to the debug output ("Failed to fetch report for " + title + ": " + status, "Error
// fetching " + title + ": " + error) and keep the last report. A request asked for while one
// runs is sent at once (unless it asks exactly what the running one asks), and only the newest
// request's answer is shown.
//
// Zero-balance groups (amount and every account amount 0 to the paisa) are hidden unless asked
// for; groups whose name marks a line the account always shows stay. Open groups are kept by
// key: side ("left"/"right") + "_" + position among the shown groups + "_" + id (else name).
#pragma once

#include "corvane/models/entity/final_account_report_entity.h"
#include "corvane/widget/screen/account/report/final_account_report/final_account_report_types.h"
#include "corvane/widget/screen/account/report/report_common_widgets/report_filters.h"
#include "platform/async/request_generation.h"
#include "platform/json/json.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"

#include <QList>
#include <QSet>
#include <QString>

#include <boost/json/object.hpp>

#include <qcoro/qcorotask.h>

#include <optional>

namespace corvane {

class FinalAccountReportController final : public platform::state::Controller {
    Q_OBJECT
public:
    enum class Side { Left, Right };

    explicit FinalAccountReportController(FinalAccountReportType type);

    const FinalAccountReportTypeInfo info;
    account_report::ReportFilters filters;
    platform::state::Rx<bool> loading{false};
    // Sent as "group_id" when set and not empty; no control of the screen sets it.
    platform::state::Rx<std::optional<QString>> groupId;
    // The last answer received with HTTP 200.
    platform::state::Rx<std::optional<FinalAccountReportEntity>> report;
    platform::state::Rx<QSet<QString>> expandedKeys;
    platform::state::Rx<bool> showZeroBalance{false};

    [[nodiscard]] boost::json::object body() const;

    QCoro::Task<> fetchReport();
    QCoro::Task<> refreshReport();
    QCoro::Task<> forceRefreshOnOpen();
    void onSearchChanged(const QString& text) { filters.onSearchChanged(text); }
    // No period, label, group or search; loads.
    void clearFilters();
    // The search row's date binding: clearing the date runs clearFilters.
    [[nodiscard]] DateFilterBinding binding();

    [[nodiscard]] QList<FinalAccountGroup> rawLeftGroups() const;
    [[nodiscard]] QList<FinalAccountGroup> rawRightGroups() const;
    [[nodiscard]] QList<FinalAccountGroup> filteredLeftGroups() const;
    [[nodiscard]] QList<FinalAccountGroup> filteredRightGroups() const;
    [[nodiscard]] QList<FinalAccountGroup> filteredGroups(Side side) const;
    [[nodiscard]] QList<FinalAccountGroup>
    filterGroups(const QList<FinalAccountGroup>& groups) const;
    [[nodiscard]] static bool isSystemGroup(const QString& name);
    // An amount read as money is 0 to the paisa (commas dropped and trimmed; a text that does
    // not read is 0, a text that reads as not-a-number or infinite is not).
    [[nodiscard]] static bool isZeroAmount(const std::optional<platform::json::Json>& amount);
    // The tab's label: its name and the number of shown groups, "Liabilities (4)".
    [[nodiscard]] QString tabLabel(Side side) const;

    [[nodiscard]] static QString groupKey(Side side, int index, const FinalAccountGroup& group);
    [[nodiscard]] bool isExpanded(const QString& key) const {
        return expandedKeys.get().contains(key);
    }
    void toggleGroupExpanded(const QString& key);
    void expandAll();
    void collapseAll();

    // The personal ledger's account id: a whole number as is, a text parsed, else 0.
    [[nodiscard]] static qint64 accountIdOf(const std::optional<platform::json::Json>& id);
    // A search text or a start day is set.
    [[nodiscard]] bool narrowed() const { return filters.narrowed(); }

protected:
    void onInit() override;

private:
    void startReload();
    [[nodiscard]] QList<FinalAccountGroup> sideList(const QString& key) const;

    platform::async::RequestGeneration generation_;
    // The body of the request running now (empty when none runs).
    QString inFlight_;
};

} // namespace corvane
