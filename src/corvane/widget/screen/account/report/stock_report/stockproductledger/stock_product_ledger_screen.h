// The stock ledger screen of one product ("Stock Product Ledger"): the search row with the date
// presets and the filter button ("Filter Ledger": group, city, state, country, dates), the six
// totals "Inward", "Outward", "Closing", "Inward Amt", "Outward Amt", "Closing Amt" while an
// answer with lines is held, the lines as stacked cards (date and movement badge on top, party,
// quantity, rate, amount and the voucher type as footer tag), and the "+" button of the
// new-voucher menu. The opening line has no action; any other line opens its voucher on a click
// and offers "Edit" and "Delete" in its menu.
#pragma once

#include <QColor>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <optional>

class QAbstractButton;

namespace corvane {

struct AccountCardOptions;
class GenericSearchFilterRow;
class PagedListView;
class StockProductLedgerController;
struct StockProductLedgerData;

class StockProductLedgerScreen final : public QWidget {
    Q_OBJECT
public:
    explicit StockProductLedgerScreen(qint64 productId, QWidget* parent = nullptr);
    ~StockProductLedgerScreen() override;

    [[nodiscard]] StockProductLedgerController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }
    [[nodiscard]] QStringList footerTitles() const { return footerTitles_; }
    [[nodiscard]] QStringList footerValues() const { return footerValues_; }

    // The movement badge of a line: "Inward" (green) for "R", "Outward" (orange) for "I", any
    // other value itself in grey; none for an empty value or the opening line.
    struct Badge {
        QString text;
        QColor colour;
    };
    [[nodiscard]] static std::optional<Badge> badgeOf(const StockProductLedgerData& line);
    // What a line's card shows (without its actions).
    [[nodiscard]] static AccountCardOptions cardOptions(const StockProductLedgerData& line);

    void openFilterSheet();
    void openNewVoucherMenu();
    void editLine(int index);
    void deleteLine(int index);

private:
    QWidget* buildTotals();
    QWidget* buildCard(QWidget* parent, int index);

    std::shared_ptr<StockProductLedgerController> controller_;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QAbstractButton* add_ = nullptr;
    QStringList footerTitles_;
    QStringList footerValues_;
};

} // namespace corvane
