// The salesman's "Salesmen Report": the commission report of himself and of the people under him.
// Search and date presets, a person choice, a summary of Sales, Revenue and Commission over the
// three persons at the root, the report's one row card with its "Call Status" block (statuses of
// the whole tree summed by name), and "Employee Performance" listing the people of the tree while
// nobody is chosen; a click on a person reloads the report for that person.
//
// The people are rows of the report's one scrolling list, above the summary and the report's
// row: only the rows near the view exist as (painted) widgets, so a tree of thousands of people
// opens and scrolls like a short one.
//
// The screen registers the report controller (no tag, not permanent; one already registered is
// used) and leaves it registered when it goes, so the report and its filters come back with it.
// The shell reaches the live screen through the class-level refresh and scroll-to-top.
#pragma once

#include "corvane/screens/salesmen/controllers/salesmen_commission_report_controller.h"
#include "platform/state/subscription.h"

#include <QList>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <vector>

class QLabel;

namespace corvane {

class CustomSearchDropdown;
class PagedListView;

class SalesReportScreen final : public QWidget {
    Q_OBJECT
public:
    using Report = SalesmenCommissionReportEntity;

    static constexpr int kScrollToTopMs = 500;

    explicit SalesReportScreen(QWidget* parent = nullptr);
    ~SalesReportScreen() override;

    // The live screen's silent reload; nothing without a live screen.
    static QCoro::Task<> refresh();
    // The live screen's report back to its top (animated); nothing without a live screen.
    static void scrollToTop();
    // The screen on display now, or null.
    [[nodiscard]] static SalesReportScreen* live();

    // The "Call Status" block of one answer: the title and one status row per name, or null when
    // the answer has no status row.
    [[nodiscard]] static QWidget* buildCallStatusWidget(const Report& report);

    [[nodiscard]] SalesmenCommissionReportController* controller() const {
        return controller_.get();
    }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] CustomSearchDropdown* employeeDropdown() const { return employees_; }
    // The summary's labels and values, in order.
    [[nodiscard]] QList<QPair<QString, QString>> summaryFigures() const;
    // Whether "Employee Performance" shows (only while no person is chosen).
    [[nodiscard]] bool showsPerformance() const;
    // The people "Employee Performance" lists, in order (none while a person is chosen).
    [[nodiscard]] const QList<SalesReportPerson>& shownPeople() const { return people_; }
    // What the section shows in place of people: "No employee data available" when it lists
    // nobody; empty otherwise.
    [[nodiscard]] QString peopleNote() const;
    // The list rows, top to bottom: the people (or the note), the summary, the report's rows.
    enum class RowKind { Person, PeopleNote, Summary, Report };
    [[nodiscard]] RowKind rowKind(int row) const;

private:
    static QPointer<SalesReportScreen>& current();
    void reloadPeople();
    void refreshSelection();
    // The list's rows changed as a whole (a new answer, a person chosen or cleared).
    void resetRows();
    [[nodiscard]] int peopleRowCount() const;
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] QString rowId(int row) const;
    [[nodiscard]] QWidget* buildRow(QWidget* parent, int row);
    [[nodiscard]] QWidget* buildSummary(QWidget* parent) const;
    [[nodiscard]] QWidget* buildCard(QWidget* parent, int index);

    std::shared_ptr<SalesmenCommissionReportController> controller_;
    PagedListView* list_ = nullptr;
    CustomSearchDropdown* employees_ = nullptr;
    QLabel* nameLine_ = nullptr;
    QWidget* performance_ = nullptr;
    QList<SalesReportPerson> people_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
