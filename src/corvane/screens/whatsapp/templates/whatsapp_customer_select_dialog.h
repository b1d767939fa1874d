// The dialog in which the owner picks the customers who are to receive a template: pages of
// the business's customers ("customer_list", type "customer" at first), searched by name or
// phone 500 ms after the last key, narrowed by type, ticked one by one or all loaded ones at
// once. The ticks survive every reload. "Send Template" (enabled with a selection) closes with
// the chosen ids joined by "," in tick order; "Cancel", the close icon, Esc and a tap outside
// close without a result.
//
// Only an empty (or failed) page ends paging. Every reset load (a search, a type, the clear
// icon) starts a new generation: an older answer neither appends nor ends paging. A customer
// without an id is never shown nor selected. No error is shown.
//
// The rows are painted by CustomerChoiceDelegate over CustomerChoiceModel in one list view: a
// click on a row, or Space on the current row, ticks or unticks it; the customers are kept as
// the few texts a row shows.
#pragma once

#include "corvane/models/entity/customer_choice.h"
#include "corvane/utils/helper/debounce_helper.h"
#include "platform/state/rx.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <qcoro/qcorotask.h>

class QAbstractButton;
class QLabel;
class QListView;
class QVariantAnimation;

namespace corvane {

class CustomerChoiceDelegate;
class CustomerChoiceModel;
class CustomSearchField;
class CustomSearchDropdown;
class EmptyStateWidget;

class WhatsAppCustomerSelectDialog final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSearchDelayMs = 500;
    static constexpr int kNextPageDistance = 100;

    explicit WhatsAppCustomerSelectDialog(QWidget* parent = nullptr);
    ~WhatsAppCustomerSelectDialog() override;

    // The entries of the type drop-down: "All Types" ("") and each type with "_" as a blank and
    // only its first letter in upper case.
    [[nodiscard]] static QList<QPair<QString, QString>> typeEntries();

    [[nodiscard]] QString selectedType() const { return selectedType_; }
    [[nodiscard]] QStringList selectedIds() const;
    [[nodiscard]] QString result() const { return selectedIds().join(QLatin1Char(',')); }
    [[nodiscard]] int loadedCount() const;
    [[nodiscard]] bool hasMore() const { return hasMore_; }
    // A page is on its way.
    [[nodiscard]] bool isLoading() const { return isLoading_ || isLoadingMore_; }

    // The answer of a load lands: the page of the newest load (`generation`, see
    // loadGeneration; `reset` for a first page) ends that load and is added; the page of an
    // older one changes nothing.
    void landPage(quint64 generation, bool reset, const QList<CustomerChoice>& page);
    // The load whose answer is awaited: a reset load (a search, a type, the clear icon) starts
    // a new one.
    [[nodiscard]] quint64 loadGeneration() const { return generation_; }
    // A page that came: appended (customers without an id left out) and the page advanced;
    // an empty page ends paging.
    void addPage(const QList<CustomerChoice>& page);
    // Ticks or unticks the customer of a loaded row.
    void setTicked(int row, bool ticked);
    void selectAllVisible();
    void clearSelection();
    // The type drop-down's choice ("" for all types).
    void chooseType(const QString& type);

    [[nodiscard]] CustomSearchField* searchField() const { return search_; }
    [[nodiscard]] CustomSearchDropdown* typeDropdown() const { return types_; }
    [[nodiscard]] QListView* list() const { return list_; }
    [[nodiscard]] CustomerChoiceModel* rows() const { return rows_; }
    [[nodiscard]] CustomerChoiceDelegate* rowDelegate() const { return delegate_; }
    // The rows laid out at once (the view lays them out on its next turn otherwise).
    void layoutNow();
    // The spinner row after the customers shows (a further page may come).
    [[nodiscard]] bool showsLoadingRow() const;
    // The spinner row's ring is turning.
    [[nodiscard]] bool spinnerTurns() const;
    // The centred spinner of a first load without customers, and the empty state.
    [[nodiscard]] bool showsSpinner() const;
    [[nodiscard]] bool showsEmptyState() const;
    [[nodiscard]] QLabel* countLabel() const { return count_; }
    [[nodiscard]] QAbstractButton* sendButton() const { return send_; }
    [[nodiscard]] QAbstractButton* cancelButton() const { return cancel_; }
    [[nodiscard]] QAbstractButton* closeButton() const { return close_; }
    [[nodiscard]] QAbstractButton* selectAllButton() const { return selectAll_; }
    [[nodiscard]] QAbstractButton* clearButton() const { return clear_; }
    [[nodiscard]] QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    class BodyPages;

    QCoro::Task<> fetchCustomers(bool reset);
    void onSearchChanged(const QString& text);
    void onScrolled(int value);
    void finish(const QVariant& value);
    void updateSelection();
    void updateBody();

    QString selectedType_ = QStringLiteral("customer");
    QString searchQuery_;
    platform::state::Rx<QString> searchText_;
    bool isLoading_ = false;
    bool isLoadingMore_ = false;
    bool hasMore_ = true;
    int currentPage_ = 1;
    quint64 generation_ = 0;
    DebounceHelper searchDebounce_{kSearchDelayMs};

    QLabel* count_ = nullptr;
    CustomSearchField* search_ = nullptr;
    CustomSearchDropdown* types_ = nullptr;
    BodyPages* body_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QListView* list_ = nullptr;
    CustomerChoiceModel* rows_ = nullptr;
    CustomerChoiceDelegate* delegate_ = nullptr;
    // Turns the spinner row's ring while it shows, as the lists' spinner turns.
    QVariantAnimation* spinnerTurn_ = nullptr;
    QAbstractButton* send_ = nullptr;
    QAbstractButton* cancel_ = nullptr;
    QAbstractButton* close_ = nullptr;
    QAbstractButton* selectAll_ = nullptr;
    QAbstractButton* clear_ = nullptr;
};

} // namespace corvane
