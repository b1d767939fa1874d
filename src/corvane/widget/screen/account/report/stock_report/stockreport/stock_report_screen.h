// The stock report screen ("/stockReport", "Stock Report"): the search row with the date
// presets and the filter button, the products page by page as stacked cards (name, the four
// quantities and the outward and closing amounts as the server sent them) with 80 px after the
// last row, and the "+" button of the new-voucher menu. A click on a product opens its stock
// ledger and reloads page 1 when the ledger closes; "Edit Product" opens the catalogue form. A
// row without a product id does neither. The filter sheet "Filter Stock Report" edits group,
// stock status, city, state, country and the dates; its edits count only on Apply.
#pragma once

#include <QWidget>

#include <memory>

class QAbstractButton;

namespace corvane {

struct AccountCardOptions;
class GenericSearchFilterRow;
class PagedListView;
class StockReportController;
struct StockReportData;

class StockReportScreen final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSpaceAfterRows = 80;

    explicit StockReportScreen(QWidget* parent = nullptr);
    ~StockReportScreen() override;

    [[nodiscard]] StockReportController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }

    [[nodiscard]] static AccountCardOptions cardOptions(const StockReportData& row);

    void openFilterSheet();
    void openNewVoucherMenu();
    // The product's stock ledger; nothing for a row without a product id.
    void openLedger(int index);
    void editProduct(int index);

private:
    QWidget* buildCard(QWidget* parent, int index);

    std::shared_ptr<StockReportController> controller_;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QAbstractButton* add_ = nullptr;
};

} // namespace corvane
