// "Employee Report" ("/employeeReport"): the owner's report of every employee's attendance, jobs,
// collection, commission and deliveries. A search with date presets and a filter sheet (employee
// and report type), a strip of eight totals, one card per employee (paged on scroll) and a
// detail sheet per employee. Every time the screen comes into view it loads page 1 again.
#pragma once

#include "corvane/widget/generic_filter_tab.h"
#include "corvane/widget/paged_list_view.h"
#include "corvane/widget/screen/report/controllers/employee_report_controller.h"
#include "platform/state/subscription.h"
#include "platform/ui/controller_page.h"

#include <QPointer>

#include <vector>

namespace corvane {


class EmployeeReportScreen final : public platform::ui::ControllerPage<EmployeeReportController> {
    Q_OBJECT
public:
    static constexpr int statWidth = 150;
    static constexpr int statHeight = 90;
    static constexpr int statGap = 8;

    // The controller registered under "employee_report" (registered now when none is).
    explicit EmployeeReportScreen(QWidget* parent = nullptr);
    ~EmployeeReportScreen() override;

    // The controller under the report's tag, found or registered.
    [[nodiscard]] static std::shared_ptr<EmployeeReportController> findOrRegister();

    // The eight totals, label and value, as the strip shows them.
    [[nodiscard]] static QList<std::pair<QString, QString>>
    summaryItems(const std::optional<EmployeeReportSummary>& summary);

    // Opens the filter sheet (the tabs set from the current filters).
    void openFilterSheet();
    // The tabs of the sheet as it would open now (the chip selections set first).
    [[nodiscard]] QList<GenericFilterTab> filterTabs();
    // What Apply does: the employee chip's first match and the type chip, then page 1.
    void applyFilters();
    // A preset label chosen: the range stored, then page 1.
    void applyPreset(const QString& label);
    void openDetail(const EmployeeReportData& row);

    [[nodiscard]] PagedListView* list() const { return list_; }
    // Null while the strip is hidden.
    [[nodiscard]] QWidget* summaryStrip() const { return strip_; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refreshSummary();

    QPointer<PagedListView> list_;
    QPointer<QWidget> stripHost_;
    QPointer<QWidget> strip_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
