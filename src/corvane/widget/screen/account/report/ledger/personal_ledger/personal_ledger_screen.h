// The personal ledger screen of one account ("/personalLedger"): a two-line title (the account's
// name from the answer, else the name it was opened with, and the account's city when the
// answer gives one), the search row with the date presets, and one list view holding the totals
// "Credit", "Debit" and "Closing" (while there are lines) and then the lines painted by a
// delegate; the totals scroll away with the lines. A click on a line (its "Edit Entry") opens
// its voucher in the entry form; a saved voucher reloads the ledger. Scrolling to the end of the
// list reloads the whole ledger; so do the refresh button and F5. Each account has its own
// controller, registered under its id.
#pragma once

#include "platform/state/subscription.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <vector>

class QLabel;
class QStackedWidget;

namespace platform::ui {
class RxRebuilder;
}

namespace corvane {

namespace account_report {
class ReportStatCard;
}

class EmptyStateWidget;
class HeaderListView;
class GenericSearchFilterRow;
class PersonalLedgerController;
struct PersonalLedgerData;

class PersonalLedgerScreen final : public QWidget {
    Q_OBJECT
public:
    PersonalLedgerScreen(qint64 accountId, QString accountName, QWidget* parent = nullptr);
    ~PersonalLedgerScreen() override;

    [[nodiscard]] PersonalLedgerController* controller() const { return controller_.get(); }
    [[nodiscard]] HeaderListView* listView() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    // The title's two lines as shown (the second empty when hidden).
    [[nodiscard]] QString titleText() const;
    [[nodiscard]] QString cityText() const;
    // The titles of the totals shown and what each shows.
    [[nodiscard]] QStringList footerTitles() const { return footerTitles_; }
    [[nodiscard]] QStringList footerValues() const { return footerValues_; }
    // "loading", "list" or "empty".
    [[nodiscard]] QString shownState() const;
    [[nodiscard]] QString emptyText() const;

    // The line's voucher in the entry form.
    void editLine(int index);

    // What a line shows, by the delegate's roles.
    [[nodiscard]] static QVariant roleData(const PersonalLedgerData& row, int role);

protected:
    // Return on the list opens the current line.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildFooter();
    // The controller's totals in the footer's cards, in place; the footer is built again only
    // where a card would come or go.
    void showFooterTotals();
    [[nodiscard]] QStringList totalTexts() const;
    void showState();
    void updateTitle();

    std::shared_ptr<PersonalLedgerController> controller_;
    const QString accountName_;
    QLabel* title_ = nullptr;
    QLabel* city_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QStackedWidget* pages_ = nullptr;
    HeaderListView* list_ = nullptr;
    EmptyStateWidget* empty_ = nullptr;
    QStringList footerTitles_;
    QStringList footerValues_;
    platform::ui::RxRebuilder* footer_ = nullptr;
    // The totals' cards of the footer built last; none while there are no lines.
    QList<QPointer<account_report::ReportStatCard>> footerCards_;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
