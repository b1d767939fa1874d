// The journal report screen ("/journalReport", "Journal Report"): the search row with the date
// presets (no filter button: the journal has no filter sheet), the three equal totals cards
// "Total Debit", "Total Credit" and "Difference" (hidden while there are no rows and both totals
// are "0.00"), and the vouchers page by page; a click opens the voucher's details dialog. Page 1
// loads each time the screen is shown (opened, or current again), never on a repaint.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>

namespace corvane {

class JournalReportController;
struct JournalReportData;
class PagedListView;

class JournalReportScreen final : public QWidget {
    Q_OBJECT
public:
    explicit JournalReportScreen(QWidget* parent = nullptr);
    ~JournalReportScreen() override;

    [[nodiscard]] JournalReportController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] QStringList summaryTitles() const;

    // The dialog of a voucher's lines (at most 600 x 500).
    [[nodiscard]] static QWidget* buildDetails(const JournalReportData& row);
    void openDetails(int index);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildSummary();
    QWidget* buildCard(QWidget* parent, int index);

    std::shared_ptr<JournalReportController> controller_;
    PagedListView* list_ = nullptr;
    QWidget* summary_ = nullptr;
    QStringList summaryTitles_;
};

} // namespace corvane
