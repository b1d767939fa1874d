// The payable report ("payable_report": the parties the business owes) and the receivable
// report ("receivable_report": the parties that owe it), page by page, searchable and narrowed
// by dates, with the grand total. Loads run one at a time and the newest filters win: a search,
// preset or range chosen while a page loads is loaded right after it.
#pragma once

#include "corvane/models/entity/payable_receivable_report_entity.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "corvane/widget/screen/report/controllers/latest_load_queue.h"
#include "corvane/widget/screen/report/controllers/report_fetch_args.h"
#include "platform/number/money.h"
#include "platform/state/controller.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"

#include <QDate>

#include <qcoro/qcorotask.h>

namespace corvane {

enum class ReportBalanceType { payable, receivable };

class PayableReceivableReportController final : public platform::state::Controller {
    Q_OBJECT

public:
    explicit PayableReceivableReportController(ReportBalanceType balanceType,
                                               QObject* parent = nullptr);
    ~PayableReceivableReportController() override;

    const ReportBalanceType balanceType;
    platform::state::Rx<bool> isLoading{false};
    platform::state::Rx<bool> isLoadingMore{false};
    platform::state::RxList<PayableReceivableReportData> reportList;
    platform::state::Rx<int> currentPage{1};
    platform::state::Rx<bool> hasMore{true};
    platform::state::Rx<QString> totalAmount{QStringLiteral("0.00")};
    platform::state::Rx<std::optional<QDate>> filterStartDate;
    platform::state::Rx<std::optional<QDate>> filterEndDate;
    platform::state::Rx<QString> selectedPresetLabel;
    platform::state::Rx<QString> searchQuery;

    // The endpoint, registry tag, title and type word of a report.
    [[nodiscard]] static QString endpointOf(ReportBalanceType type);
    [[nodiscard]] static QString tagOf(ReportBalanceType type);
    [[nodiscard]] static QString typeWord(ReportBalanceType type);
    // "ReportBalanceType.payable", as the log lines name the report.
    [[nodiscard]] static QString typeName(ReportBalanceType type);
    // An amount of an answer with two decimals: the exact decimal rounded to the paisa, halves
    // away from zero (1250.005 is "1250.01"); "0.00" when absent.
    [[nodiscard]] static QString
    twoDecimals(const std::optional<platform::json::JsonNumber>& value);

    // Page 1 again (`reset`), or the page in currentPage appended.
    QCoro::Task<> fetchReport(bool reset, bool silent = false);
    QCoro::Task<> forceRefreshOnOpen();
    QCoro::Task<> loadMore();
    // Stores the text at once and reloads 500 ms after the last change.
    void search(const QString& text);
    // Each stores its range and label and reloads at once.
    QCoro::Task<> setCustomRange(QDate start, QDate end);
    QCoro::Task<> setPresetToday();
    QCoro::Task<> setPresetYesterday();
    QCoro::Task<> setPresetLast7Days();
    QCoro::Task<> setPresetLast30Days();
    QCoro::Task<> setPresetThisMonth();
    QCoro::Task<> setPresetLastMonth();
    // Runs the preset of that label (see DatePresetHelper); false for another label.
    bool applyPreset(const QString& label);
    QCoro::Task<> clearDateFilter();

protected:
    void onClose() override;

private:
    [[nodiscard]] ReportFetchArgs argsFor(int page, bool reset, bool silent) const;
    QCoro::Task<> load(ReportFetchArgs args);
    void emptyFirstPage(bool firstPage);

    DebounceHelper searchDebounce_;
    bool loadRunning_ = false;
    LatestLoadQueue<ReportFetchArgs> loads_;
};

} // namespace corvane
