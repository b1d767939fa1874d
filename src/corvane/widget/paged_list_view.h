// The one list view for rich rows (job cards, customers, vehicles, catalogue, reminders,
// inquiries, orders, partners, branches, notifications, history): one card per row, 12 points
// from each side, a header that scrolls with the rows, a spinner row while a further page
// loads and a 100-point gap at the end.
//
// Only the rows near the viewport have a card widget: a card is built by the owner's builder
// when its row comes within one screen of the viewport and dropped when it leaves that band, so
// a list of thousands of rows holds a few dozen widgets. A row's height is measured when its
// card is built (height for width) and remembered; rows never built count with the mean of
// those measured. The owner (or the bound list) tells the view which rows changed, so a page
// appended keeps the cards already built. What a card shows beyond its record (a running
// action's spinner, an open panel) lives in a RecordCardState kept per record id, so it
// survives the card leaving the view and coming back. A state is kept only while it holds
// something or a card or action holds it: the blank state of a card that left the view goes
// with the card, so scrolling through thousands of rows keeps no memory for them.
//
// States: once configured the view decides itself between a centred spinner (a first load with
// no rows), the rows, the empty state with the owner's text (and a Refresh button, F5), and,
// when the owner reports failures, an error with a Retry button. A refresh keeps the rows
// until its answer replaces them. Without that the owner shows its own placeholder
// (skeleton, spinner or empty state) in place of the rows.
//
// Paging: bindPagedList reads the rows, the loading flags, has-more and the fetched-once flag
// straight from a PagedList (never a copy) and asks for the next page when the position comes
// within 200 of the end (SmoothScrollWrapper: at most once per 1.2 s, never while a page loads,
// never once the list has no more pages).
//
// Above the rows an optional bar that does not scroll: the list pattern's search row, date
// row and filter button (GenericSearchFilterRow) or the owner's own search widget.
//
// Keys: the arrow and page keys, Home and End scroll; F5 refreshes; a card that takes the
// keyboard focus (Tab) is scrolled into view, and so is the current row.
//
// Plain text rows of a few columns (device lists, choices, reports of thousands of rows) do
// not use this view: they are an RxListModel painted by a delegate in a ListScreen.
#pragma once

#include "corvane/api/paged_list.h"
#include "platform/state/rx.h"
#include "platform/state/rx_list.h"
#include "platform/state/subscription.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QAbstractButton;
class QLabel;
class QScrollBar;
class QStackedLayout;
class QVBoxLayout;

namespace corvane {

class EmptyStateWidget;
class RecordCardState;
class SmoothScrollWrapper;

class PagedListView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int sideMargin = 12;
    static constexpr int endGap = 100;
    static constexpr int estimatedRowHeight = 160;
    static constexpr int loadingRowHeight = 56;
    static constexpr int loadingSpinnerSize = 24;
    // The error state of a list whose first page failed.
    static inline const QString kLoadFailedText = QStringLiteral("Could not load the list.");

    // Builds the card of row `index` as a child of `parent`; null draws an empty row.
    using CardBuilder = std::function<QWidget*(QWidget* parent, int index)>;
    // The same, showing `state` (the state of the row's record id).
    using CardFactory =
        std::function<QWidget*(QWidget* parent, int index, std::shared_ptr<RecordCardState> state)>;

    // What the view shows instead of (or with) the rows when it decides its states.
    enum class Shown { Rows, Spinner, Empty, Error };

    // What the view shows and asks of its owner; every part is optional. The flags are
    // watched and must outlive the view.
    struct Config {
        // The first page (or a refresh) is under way; a further page is under way.
        platform::state::Rx<bool>* isLoading = nullptr;
        platform::state::Rx<bool>* isLoadingMore = nullptr;
        // A fetch has completed since the last first-page start.
        platform::state::Rx<bool>* hasFetched = nullptr;
        // The last first page failed; shown as the error state while there are no rows. When
        // it rises over rows (a failed refresh) the rows stay and a shown view toasts "Could not
        // refresh the list: " and the reason.
        platform::state::Rx<bool>* failed = nullptr;
        // Why it failed, shown under errorText.
        platform::state::Rx<QString>* failure = nullptr;
        // The rows (setRecords): their number, the record id of a row and the card factory.
        std::function<int()> count;
        std::function<QString(int)> idAt;
        CardFactory factory;
        std::function<QString()> emptyText;
        QString errorText = QStringLiteral("Something went wrong");
        // The Refresh buttons, F5 and Retry.
        std::function<void()> onRefresh;
        // The next page (setOnLoadMore with the two loading flags).
        std::function<void()> onLoadMore;
        // False: the empty state offers no refresh (no button, F5 does nothing there).
        bool emptyRefreshable = true;
    };
    explicit PagedListView(QWidget* parent = nullptr);
    ~PagedListView() override;

    // --- Rows ---
    // The rows: their number now and their builder. Drops every card built so far.
    void setRows(std::function<int()> count, CardBuilder builder);
    // The same with a state per record: `idAt` names the record of a row. The states of the
    // records stay when the rows are set again.
    void setRecords(std::function<int()> count, std::function<QString(int)> idAt,
                    CardFactory factory);
    // What changed in the rows (indices as the list's change announcements give them).
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(int first, int last);
    void resetRows();
    // The rows changed as a whole: the cards are built again and the state decided again.
    void rowsReset();

    // Binds the view to a paged list: its rows (by their change announcements), its flags for
    // the states and its paging. `loadMore` asks for the next page. The list must outlive the
    // view (the owner keeps its controller alive, see keepAlive).
    template <typename T>
    void bindPagedList(PagedList<T>& list, std::function<QString(int)> idAt, CardFactory factory,
                       Config config, std::function<void()> loadMore) {
        platform::state::RxList<T>* items = &list.items;
        config.isLoading = &list.loading;
        config.isLoadingMore = &list.loadingMore;
        config.hasFetched = &list.hasFetched;
        config.failed = &list.firstPageFailed;
        config.failure = &list.failure;
        config.errorText = kLoadFailedText;
        config.count = [items] { return static_cast<int>(items->size()); };
        config.idAt = std::move(idAt);
        config.factory = std::move(factory);
        config.onLoadMore = std::move(loadMore);
        hasMore_ = &list.hasMore;
        configure(std::move(config));
        followChanges(items->listenChanges(
            [this](const platform::state::RxListChange& change) { applyChange(change); }));
    }
    // Follows `rows` as a whole: every change builds the cards again and decides the state.
    template <typename T>
    void followRows(platform::state::RxList<T>& rows) {
        followChanges(rows.listen([this](const QList<T>&) { rowsReset(); }));
    }
    // Applies one announced change of the rows (an After; Before is ignored).
    void applyChange(const platform::state::RxListChange& change);
    // Keeps `owner` (the controller whose lists the view reads) alive as long as the view.
    void keepAlive(std::shared_ptr<void> owner) { keepAlive_.push_back(std::move(owner)); }
    // Ends with the view.
    void keep(platform::state::Subscription subscription);

    // --- Header and placeholder (owners that decide their states themselves) ---
    // The view above the rows, scrolling with them; the view takes it over.
    void setHeader(QWidget* header);
    [[nodiscard]] QWidget* header() const;
    // Shown instead of the rows while not null; the view takes it over (and deletes the
    // previous one). It fills the page below the header, or takes its own height when taller.
    void setPlaceholder(QWidget* placeholder);
    [[nodiscard]] QWidget* placeholder() const;
    // A spinner row after the last row.
    void setLoadingMore(bool loading);
    [[nodiscard]] bool showsLoadingMore() const;

    // --- States ---
    // The rows, the states and the paging of `config` (the view then decides its states).
    void configure(Config config);
    // The view decides its states from these, leaving the rows and the paging as they are.
    void setStates(Config states);
    // The row keys of a list of records with an optional numeric `id` ("#index" without one);
    // `rows` must outlive the view.
    template <typename Row>
    static std::function<QString(int)> idsOf(const platform::state::RxList<Row>* rows) {
        return [rows](int index) {
            const auto& row = rows->at(index);
            return row.id ? QString::number(*row.id) : QStringLiteral("#%1").arg(index);
        };
    }
    template <typename Row>
    static std::function<int()> countOf(const platform::state::RxList<Row>* rows) {
        return [rows] { return rows ? static_cast<int>(rows->size()) : 0; };
    }
    // Decides again which state shows (the flags are watched; this is for other changes).
    void update();
    [[nodiscard]] Shown shown() const { return shown_; }
    // The bound list has no more pages (false when none is bound).
    [[nodiscard]] bool atEnd() const;
    [[nodiscard]] EmptyStateWidget* emptyState() const { return empty_; }
    [[nodiscard]] QAbstractButton* refreshButton() const { return refreshButton_; }
    [[nodiscard]] QAbstractButton* retryButton() const { return retryButton_; }
    void refresh();

    // --- The bar above the rows ---
    // Shown above the rows, not scrolling, with the list pattern's margins; the view takes it
    // over (and deletes the previous one). Null removes it.
    void setTopBar(QWidget* bar);
    [[nodiscard]] QWidget* topBar() const { return topBar_; }

    // --- Paging ---
    // Called when the position comes within 200 of the end (or the view cannot scroll), never
    // while either flag is up (the flags, when given, must outlive the view), never at the end
    // of a bound list.
    void setOnLoadMore(std::function<void()> onLoadMore,
                       platform::state::Rx<bool>* isLoading = nullptr,
                       platform::state::Rx<bool>* isLoadingMore = nullptr);
    // Replaces the load-more action only (the scrolling and its flags stay).
    void setLoadMoreAction(std::function<void()> onLoadMore);
    [[nodiscard]] SmoothScrollWrapper* scroller() const { return scroller_; }

    // An opaque page under the cards (the record lists): scrolling then copies what stays in
    // view instead of painting every card again. Without it the page shows through.
    void setOpaquePage();
    // A widget of the screen floating over the rows (a round add button). Qt copies nothing on
    // a scroll step while a widget lies over the page, and paints every card in view again; the
    // view leaves the floating widget out of that count for the copy alone, then paints its
    // rect and where the copy took its pixels. The widget keeps its place, stacking, look,
    // clicks, focus and accessibility.
    void addFloatingWidget(QWidget* floating);

    // --- Record states ---
    // The state of record `id` (made on first use).
    [[nodiscard]] std::shared_ptr<RecordCardState> stateFor(const QString& id);
    // Forgets the states of records that are not running anything and show no card now.
    void dropIdleStates();
    // Forgets, on the next turn, the state of record `id` when it is blank and nothing holds it
    // (its card went).
    void releaseState(const QString& id);
    [[nodiscard]] int stateCount() const { return static_cast<int>(states_.size()); }

    // --- Current row ---
    // The row the keyboard last brought into view (-1: none); setting it scrolls it into view.
    [[nodiscard]] int currentRow() const { return currentRow_; }
    void setCurrentRow(int index);

    // --- Geometry ---
    [[nodiscard]] QAbstractScrollArea* scrollArea() const;
    [[nodiscard]] QWidget* viewport() const;
    [[nodiscard]] QScrollBar* verticalScrollBar() const;
    [[nodiscard]] int rowCount() const;
    // The cards that exist now.
    [[nodiscard]] int builtCardCount() const;
    // The card of row `index`, or null when it is not built.
    [[nodiscard]] QWidget* cardAt(int index) const;
    // The row whose card holds `widget` (or is it); -1 for none.
    [[nodiscard]] int rowOf(const QWidget* widget) const;
    // The top of row `index` in content coordinates (estimated for rows never built).
    [[nodiscard]] int rowTop(int index) const;
    // The height of everything: header, rows or placeholder, loading row and end gap.
    [[nodiscard]] int contentHeight() const;
    // Scrolls as little as needed to show row `index` whole.
    void ensureRowVisible(int index);
    // Lays out now instead of on the next turn (tests and benchmarks).
    void layoutNow();
    // A first fill (the rows come to a view without cards: the first page, a refresh, a new
    // search) builds the cards of the rows in view for its frame, and those of the rest of the
    // band (a screen below and above) once that frame is painted (a view not painted yet, a
    // hidden tab, waits for its first paint). Off by default.
    void setBuildInViewFirst(bool on);
    // A first fill has left the rows beyond the view for after its frame.
    [[nodiscard]] bool holdsRowsBeyondView() const;
    // Builds them now (tests and benchmarks; the view does it itself after the frame).
    void buildRowsBeyondView();
    // The room left and right of every card and below the last row (sideMargin and endGap
    // unless set): a list inside a panel that has margins of its own sets its own.
    void setRowInsets(int side, int end);
    // The view asks for the height of everything it holds (header, rows, loading row and end
    // gap) as its size hint, so a popup or a box in a form is only as tall as its rows; the
    // owner caps it with a maximum height. Rows are then built as far as a window's height
    // below the view, so that a view still being placed is measured by its rows.
    void setFitsContent(bool fits);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class Area;

    bool scrollByKey(int key);
    void followChanges(platform::state::Subscription subscription);
    void onFocusChanged(QWidget* now);
    void rebuildEmptyState();
    // The failed flag changed: the reason shown, and a failed refresh over rows told.
    void onFailedChanged(bool failed);
    [[nodiscard]] bool refreshable() const;

    std::vector<std::shared_ptr<void>> keepAlive_;
    QVBoxLayout* column_ = nullptr;
    QPointer<QWidget> topBar_;
    QWidget* topBarHost_ = nullptr;
    QStackedLayout* stack_ = nullptr;
    Area* area_ = nullptr;
    QWidget* spinnerPage_ = nullptr;
    QWidget* emptyPage_ = nullptr;
    QWidget* errorPage_ = nullptr;
    EmptyStateWidget* empty_ = nullptr;
    QAbstractButton* refreshButton_ = nullptr;
    QAbstractButton* retryButton_ = nullptr;
    QLabel* errorText_ = nullptr;
    QLabel* errorReason_ = nullptr;
    SmoothScrollWrapper* scroller_ = nullptr;
    std::function<void()> onLoadMore_;
    platform::state::Rx<bool>* hasMore_ = nullptr;
    std::function<QString(int)> idAt_;
    CardFactory factory_;
    std::unordered_map<QString, std::shared_ptr<RecordCardState>> states_;
    // Records whose card went since the last sweep of blank states.
    std::vector<QString> released_;
    bool closing_ = false;
    std::unique_ptr<Config> statesConfig_;
    Shown shown_ = Shown::Rows;
    int currentRow_ = -1;
    std::vector<platform::state::Subscription> watches_;
    platform::state::Subscription changes_;
};

} // namespace corvane
