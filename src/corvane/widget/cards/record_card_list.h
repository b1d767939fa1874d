// The list of record cards for long lists (job cards, reminders, customers, orders, partners):
// virtualised, so only the rows in view and one view height above and below have a card
// widget; cards are built by the owner's factory when their row comes near and dropped when it
// leaves, and each row's measured height is remembered (PagedCardList does the placing).
//
// Any card kind can use it: the factory turns row `index` into a widget. What a card shows
// beyond its record (a running action's spinner, an open panel or form) lives in a
// RecordCardState that the list keeps per record id and hands to the factory, so it survives
// the card leaving the view and coming back.
//
// Scrolls by wheel, the arrow and page keys, Home/End and the scroll bar, and calls the
// owner's load-more when the position comes within 200 of the end (SmoothScrollWrapper).
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>

class QScrollBar;

namespace platform::state {
template <typename T>
class Rx;
}

namespace corvane {

class PagedCardList;
class RecordCardState;
class SmoothScrollWrapper;

class RecordCardList final : public QWidget {
    Q_OBJECT
public:
    // Builds the card of row `index` as a child of `parent`, showing `state` (the state of the
    // row's record id); null draws an empty row.
    using CardFactory =
        std::function<QWidget*(QWidget* parent, int index, std::shared_ptr<RecordCardState> state)>;

    explicit RecordCardList(QWidget* parent = nullptr);
    ~RecordCardList() override;

    // The rows: their number now, the record id of a row and the card factory. Drops every card
    // built so far; the states of the records stay.
    void setRecords(std::function<int()> count, std::function<QString(int)> idAt,
                    CardFactory factory);
    // Called when the position comes within 200 of the end (or the list cannot scroll), never
    // while either flag is up (the flags, when given, must outlive the list).
    void setOnLoadMore(std::function<void()> onLoadMore,
                       platform::state::Rx<bool>* isLoading = nullptr,
                       platform::state::Rx<bool>* isLoadingMore = nullptr);
    // A spinner row after the last row.
    void setLoadingMore(bool loading);

    // What changed in the rows.
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(int first, int last);
    void resetRows();

    // The state of record `id` (made on first use).
    [[nodiscard]] std::shared_ptr<RecordCardState> stateFor(const QString& id);
    // Forgets the states of records that are not running anything and show no card now.
    void dropIdleStates();
    [[nodiscard]] int stateCount() const { return static_cast<int>(states_.size()); }

    [[nodiscard]] PagedCardList* cards() const { return list_; }
    [[nodiscard]] QScrollBar* verticalScrollBar() const;
    [[nodiscard]] int rowCount() const;
    [[nodiscard]] int builtCardCount() const;
    [[nodiscard]] QWidget* cardAt(int index) const;
    [[nodiscard]] SmoothScrollWrapper* scroller() const { return scroller_; }
    // Lays out now instead of on the next turn (tests and benchmarks).
    void layoutNow();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool scrollByKey(int key);

    PagedCardList* list_ = nullptr;
    SmoothScrollWrapper* scroller_ = nullptr;
    std::function<QString(int)> idAt_;
    CardFactory factory_;
    std::unordered_map<QString, std::shared_ptr<RecordCardState>> states_;
};

} // namespace corvane
