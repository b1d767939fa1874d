// The list of one voucher kind's stored vouchers, the one screen behind every voucher route:
// the app bar (back, the title, on the purchase list the slot of the bill import button, the
// refresh button and the export menu with "Voucher Setting"), then one scrolling page of the
// search and date row, the totals cards and one card per voucher, and the add button at the
// bottom. Every list operation is the controller's; the screen only shows its list state and
// passes on what the user does. The controller belongs to the route: the screen never removes
// it.
//
// Opening: after the first frame the party lists are loaded (without waiting) and page 1 is
// asked for. Paging: the list view's smooth scrolling asks for the next page 200 px from the
// end (at most once per 1.2 s, not while loading) and the screen's own listener within 300 px
// of the end or whenever the page cannot scroll; the controller drops a page asked for while
// one loads, and a forced reload makes every older answer land nowhere.
#pragma once

#include "corvane/widget/screen/account/models/accounting_entry_data.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QDate>
#include <QPointer>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QToolButton;

namespace corvane {

class AccountingStatCards;
class ActionIconButton;
class EmptyStateWidget;
class GenericEntryController;
class GenericSearchFilterRow;
class NormalButton;
class PagedListView;

class GenericEntryListScreen final : public QWidget {
    Q_OBJECT
public:
    // Opens the voucher form for a stored voucher, or for a new one (none).
    using OnAddEdit = std::function<void(std::optional<AccountingEntryData>)>;

    // The screen's own paging trigger: this close to the end of the page.
    static constexpr int nearEndDistance = 300;
    // The gap after the bill import slot on the purchase list.
    static constexpr int importGap = 6;

    GenericEntryListScreen(QString title, QString kindLabel,
                           std::shared_ptr<GenericEntryController> controller, OnAddEdit onAddEdit,
                           QWidget* parent = nullptr);
    ~GenericEntryListScreen() override;

    // "No " + kind label + " entries found", or "No Data found" while a search or date filter is
    // set.
    [[nodiscard]] static QString emptyText(const QString& kindLabel, bool filtered);
    // "Add " + kind label + " Entry".
    [[nodiscard]] static QString addText(const QString& kindLabel);

    [[nodiscard]] const QString& title() const { return title_; }
    [[nodiscard]] const QString& kindLabel() const { return kindLabel_; }
    [[nodiscard]] GenericEntryController* controller() const { return controller_.get(); }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] AccountingStatCards* statCards() const { return statCards_; }
    [[nodiscard]] NormalButton* addButton() const { return add_; }
    [[nodiscard]] QToolButton* exportMenu() const { return exportMenu_; }
    [[nodiscard]] ActionIconButton* refreshButton() const { return refreshButton_; }
    // The slot of the bill import button (purchase list only; null elsewhere).
    [[nodiscard]] QWidget* importSlot() const { return importSlot_; }
    // What the list area shows now instead of the cards (the first-page spinner or the empty
    // state); null while cards show.
    [[nodiscard]] QWidget* placeholder() const;
    // The empty state shown now; null when another state shows.
    [[nodiscard]] EmptyStateWidget* emptyState() const;
    [[nodiscard]] bool isRefreshing() const { return refreshing_.get(); }

    // Page 1 again (the refresh button and F5); the button is busy until it completes.
    void refresh();
    // Asks "Delete Entry" and deletes the voucher on "Yes, Delete" (nothing without an id).
    QCoro::Task<> confirmDelete(AccountingEntryData entry);
    // The voucher number settings of the kind; the list reloads when the page closes. Nothing
    // when the kind has none.
    void openVoucherSetting();
    // The screen's own paging trigger (scroll changes and wheel events).
    void onScroll();

    // The arguments of the route showing this screen (its route's builder hands them over).
    void setRouteArguments(const QVariant& arguments) { routeArguments_ = arguments; }
    // The return-flow arguments among the candidates, in order (the current route's, the
    // showing route's, the routing state's): a missing value, or a map whose
    // "is_return_flow" is not the boolean true, is passed over; any other value that is not a
    // map ends the search and is the answer. Null when none qualifies.
    [[nodiscard]] static QVariant resolveReturnFlowArguments(const QVariantList& candidates);
    // Starts a return asked for by the route's arguments, once per screen: the controller
    // takes the return fields and the form opens for a new note. True when it started.
    bool checkReturnFlowArguments();
    [[nodiscard]] bool hasProcessedReturnFlow() const { return returnFlowProcessed_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildAppBar();
    QWidget* buildHeader();
    QWidget* buildCard(QWidget* parent, int index);
    void applyPreset(const QString& label);
    void applyCustomRange(const QDate& start, const QDate& end);
    // Decides the list area's state from the controller's list state.
    void updateListState();
    [[nodiscard]] bool isFiltered() const;
    void afterFirstFrame();
    QCoro::Task<> loadPartyLists();
    QCoro::Task<> runRefresh();

    QString title_;
    QString kindLabel_;
    std::shared_ptr<GenericEntryController> controller_;
    OnAddEdit onAddEdit_;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    AccountingStatCards* statCards_ = nullptr;
    NormalButton* add_ = nullptr;
    QToolButton* exportMenu_ = nullptr;
    ActionIconButton* refreshButton_ = nullptr;
    QWidget* importSlot_ = nullptr;
    // The date range as the date row reads it (days), kept in step with the controller's.
    std::shared_ptr<platform::state::Rx<std::optional<QDate>>> filterStart_;
    std::shared_ptr<platform::state::Rx<std::optional<QDate>>> filterEnd_;
    platform::state::Rx<bool> refreshing_{false};
    // Which state the list area shows: 0 cards, 1 spinner, 2 empty, 3 filtered empty.
    int shownState_ = -1;
    std::vector<platform::state::Subscription> watches_;
    bool returnFlowProcessed_ = false;
    QVariant routeArguments_;
};

} // namespace corvane
