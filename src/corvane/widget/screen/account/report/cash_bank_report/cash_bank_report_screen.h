// The cash book or bank book screen ("/cashReport" "Cash Report" "cash", "/bankReport" "Bank
// Report" "bank"): the app bar with the title, the search row with the date presets (no filter
// button: the books have no filter sheet), the three totals cards (hidden while there are no
// rows and every total is "0"), and the vouchers page by page (further pages by the reports'
// scroll rule, the spinner row while one loads; F5 and the refresh button load page 1). A row
// with a PDF offers "View PDF" in its menu and, on a click, the sheet "View PDF" / "Share via
// WhatsApp"; a row without one has no menu and ignores clicks.
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>

namespace corvane {

class CashBankReportController;
struct CashBankReportData;
class PagedListView;

class CashBankReportScreen final : public QWidget {
    Q_OBJECT
public:
    // Finds or registers the book's controller (under "cash_report" or "bank_report").
    CashBankReportScreen(QString title, QString reportType, QWidget* parent = nullptr);
    ~CashBankReportScreen() override;

    [[nodiscard]] CashBankReportController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    // The summary's card titles shown now (empty while hidden).
    [[nodiscard]] QStringList summaryTitles() const;

    // The row's sheet: "View PDF" opens the viewer, "Share via WhatsApp" shares the PDF.
    void openRowActions(int index);

private:
    QWidget* buildSummary();
    QWidget* buildCard(QWidget* parent, int index);
    QCoro::Task<> runRowActions(CashBankReportData row);

    QString title_;
    std::shared_ptr<CashBankReportController> controller_;
    PagedListView* list_ = nullptr;
    QWidget* summary_ = nullptr;
    QStringList summaryTitles_;
};

} // namespace corvane
