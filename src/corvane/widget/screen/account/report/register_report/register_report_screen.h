// The screen of one register ("Sales Register" and the five others): the search row with the
// date presets and the filter button (a sheet "Filter " + title with the dates only), the five
// totals "Taxable", "State Tax", "Central Tax", "Int. Tax" and "Bill Amount" while there are
// rows, and the bills page by page as stacked cards titled by party ("No Name"), with date and
// number on top, the GSTIN as a blue-grey badge and the five amounts as the server sent them.
// A card has no action. The refresh button and F5 load page 1 again.
#pragma once

#include "corvane/widget/screen/account/report/register_report/register_type.h"

#include <QStringList>
#include <QWidget>

#include <memory>

namespace corvane {

struct AccountCardOptions;
class GenericSearchFilterRow;
class PagedListView;
class RegisterReportController;
struct RegisterReportData;

class RegisterReportScreen final : public QWidget {
    Q_OBJECT
public:
    explicit RegisterReportScreen(RegisterType type, QWidget* parent = nullptr);
    ~RegisterReportScreen() override;

    [[nodiscard]] RegisterReportController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] QStringList footerTitles() const { return footerTitles_; }
    [[nodiscard]] QStringList footerValues() const { return footerValues_; }

    [[nodiscard]] static AccountCardOptions cardOptions(const RegisterReportData& row);

    void openFilterSheet();

private:
    QWidget* buildFooter();
    QWidget* buildCard(QWidget* parent, int index);

    std::shared_ptr<RegisterReportController> controller_;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QStringList footerTitles_;
    QStringList footerValues_;
};

} // namespace corvane
