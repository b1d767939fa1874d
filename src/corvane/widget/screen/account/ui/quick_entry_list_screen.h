// "Quick Entry": the one-line cash book's entries as cards (party, city, remark, the amount in
// the colour of a payment or a receipt, date and number) with search, a filter by cash/bank
// account and period, paging, refresh, edit and delete. The add button and a card open the
// one-line form as a bottom sheet. Every value and request is the QuickEntryController's; the
// screen registers it (or takes the registered one) and never removes it.
#pragma once

#include "corvane/models/entity/customer_list_data.h"
#include "corvane/widget/screen/account/models/quick_entry_data.h"
#include "corvane/widget/screen/account/widgets/generic_account_mobile_card.h"
#include "platform/state/rx.h"
#include "platform/state/subscription.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <qcoro/qcorotask.h>

#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;

namespace corvane {

class GenericCustomerController;
class GenericSearchFilterRow;
class HideScaffoldWrapper;
class PagedListView;
class QuickEntryController;

class QuickEntryListScreen final : public QWidget {
    Q_OBJECT
public:
    // Below this many pixels left under the view a scroll asks for the next page.
    static constexpr int loadMoreDistance = 300;
    // The room kept after the last card (beyond the list's own end gap).
    static constexpr int lastCardRoom = 80;

    explicit QuickEntryListScreen(QWidget* parent = nullptr);
    ~QuickEntryListScreen() override;

    // ---- The card of an entry ----
    [[nodiscard]] static QString titleOf(const QuickEntryData& entry);
    // "₹" and the amount with one trailing ".00" dropped; "₹0" without an amount.
    [[nodiscard]] static QString amountTextOf(const QuickEntryData& entry);
    // The amount colour: red for "Payment", green for "Receipt", teal for anything else.
    [[nodiscard]] static QColor amountColorOf(const QuickEntryData& entry);
    // "Debit" for a payment, "Credit" for a receipt, none otherwise.
    [[nodiscard]] static QString typeTextOf(const QuickEntryData& entry);
    // What the card shows of an entry (the actions are the screen's).
    [[nodiscard]] static AccountCardOptions cardOptions(const QuickEntryData& entry);
    // The first character of the title in upper case; "A" for an empty title.
    [[nodiscard]] static QString avatarLetter(const QString& title);
    // An account is offered unless its user name is "discount" in any case.
    [[nodiscard]] static bool isOfferedAccount(const CustomerListData& account);

    // ---- Actions ----
    void openAddForm();
    void openEditForm(const QuickEntryData& entry);
    // Asks, then deletes; an entry without an id does nothing.
    void confirmDelete(const QuickEntryData& entry);
    void openFilterSheet();
    // The paging rule of a scroll change: near the end (or no room to scroll), more pages,
    // nothing loading: the next page.
    void maybeLoadMore();
    void applyFilter();
    void resetFilter();

    [[nodiscard]] QuickEntryController& controller() const { return *c_; }
    [[nodiscard]] PagedListView* list() const { return list_; }
    [[nodiscard]] GenericSearchFilterRow* searchRow() const { return searchRow_; }
    [[nodiscard]] QAbstractButton* addButton() const { return add_; }
    [[nodiscard]] platform::state::Rx<std::optional<CustomerListData>>& tempCashBank() const {
        return *tempCashBank_;
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildPage(QWidget* parent);
    QWidget* buildCard(QWidget* parent, int index);
    QCoro::Task<> runForm(bool isEdit);
    QCoro::Task<> runDelete(qint64 id);

    std::shared_ptr<QuickEntryController> c_;
    std::shared_ptr<GenericCustomerController> parties_;
    std::shared_ptr<platform::state::Rx<std::optional<CustomerListData>>> tempCashBank_;
    HideScaffoldWrapper* wrapper_ = nullptr;
    PagedListView* list_ = nullptr;
    GenericSearchFilterRow* searchRow_ = nullptr;
    QAbstractButton* add_ = nullptr;
    std::vector<platform::state::Subscription> watches_;
};

} // namespace corvane
