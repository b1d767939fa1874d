// The account ledger screen ("/accountLedger", "Account Ledger"): the search row with the date
// presets and the filter button, the four totals "Opening", "Credit", "Debit" and "Closing"
// above the accounts, and the accounts page by page as stacked cards (name, city, group tag and
// the four amounts as the server sent them). A click opens the account's personal ledger under
// "/personalLedger"; the card's "Edit" opens the account form. A row without an id does
// nothing. The filter sheet "Filter Ledger Report" edits group, city, state, country and the
// dates; its edits count only on Apply.
#pragma once

#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

namespace account_report {
class ReportStatCard;
}

class AccountLedgerController;
struct AccountLedgerData;
struct AccountCardOptions;
class GenericSearchFilterRow;
class PagedListView;

class AccountLedgerScreen final : public QWidget {
    Q_OBJECT
public:
    explicit AccountLedgerScreen(QWidget* parent = nullptr);
    ~AccountLedgerScreen() override;

    [[nodiscard]] AccountLedgerController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    // The titles of the totals shown (none while there are no rows).
    [[nodiscard]] QStringList footerTitles() const { return footerTitles_; }

    // What the card of an account shows.
    [[nodiscard]] static AccountCardOptions cardOptions(const AccountLedgerData& row);

    void openFilterSheet();
    // The account's personal ledger; nothing for a row without id.
    void openPersonalLedger(int index);
    void editAccount(int index);

private:
    QWidget* buildFooter();
    // The controller's totals in the footer's cards, in place; the footer is built again only
    // where a card would come or go.
    void showFooterTotals();
    [[nodiscard]] QStringList totalTexts() const;
    QWidget* buildCard(QWidget* parent, int index);

    std::shared_ptr<AccountLedgerController> controller_;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QStringList footerTitles_;
    platform::ui::RxRebuilder* footer_ = nullptr;
    // The totals' cards of the footer built last; none while there are no rows.
    QList<QPointer<account_report::ReportStatCard>> footerCards_;
    std::vector<platform::state::Subscription> footerWatches_;
};

} // namespace corvane
