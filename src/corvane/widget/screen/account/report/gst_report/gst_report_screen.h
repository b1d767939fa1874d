// The GST report screen ("/gstReport", "GST Report"): the search row with the date presets and
// the filter button, then, scrolling with the rows, the six tax cards and the "GST Summary
// Breakdown" badges (both stay when there are no rows), the vouchers page by page (further
// pages by the reports' scroll rule, the spinner row while one loads) or the empty text. F5
// and the refresh button load page 1. A click on a row opens the voucher list of its kind.
//
// The filter sheet "Filter GST Report": the date section (a preset loads at once, clearing the
// date clears every filter) and the tab "Entry Type" (one chip; "Apply" loads with it, "All"
// or none meaning every kind; "Reset" clears every filter).
#pragma once

#include <QStringList>
#include <QWidget>

#include <memory>

namespace corvane {

class GenericSearchFilterRow;
class GstReportController;
class PagedListView;

class GstReportScreen final : public QWidget {
    Q_OBJECT
public:
    // Finds or registers the controller (under "gst_report").
    explicit GstReportScreen(QWidget* parent = nullptr);
    ~GstReportScreen() override;

    [[nodiscard]] GstReportController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    // The summary cards' titles and values (as the cards show them), and the badges' texts.
    [[nodiscard]] QStringList cardTitles() const { return cardTitles_; }
    [[nodiscard]] QStringList cardValues() const { return cardValues_; }
    [[nodiscard]] QStringList badgeTexts() const { return badgeTexts_; }

    // Opens the voucher list of row `index`'s kind; nothing for a kind no rule knows.
    void _onSourceViewTap(int index);
    void _showFilterSheet();

private:
    QWidget* buildSummary();
    QWidget* buildCard(QWidget* parent, int index);

    std::shared_ptr<GstReportController> controller_;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QStringList cardTitles_;
    QStringList cardValues_;
    QStringList badgeTexts_;
};

} // namespace corvane
