// The paged card list of the work lists (homes, history, activity, marketplace, reviews,
// sales): a header that scrolls with the rows, then one card per row 12 points from each side,
// a spinner row while a further page loads, and a 100-point gap at the end. While there are no
// rows a placeholder (skeleton, spinner or empty state) fills the rest of the page instead.
//
// Only the rows near the viewport have a card widget: cards are built by the owner's builder
// when their row comes within a screen of the viewport and dropped when it leaves that band,
// so a list of thousands of rows holds a few dozen widgets. A row's height is measured when
// its card is built (height for width) and remembered; rows never built count with the mean
// of those measured. The owner tells the list which rows changed (rowsInserted, ...), so a
// page appended keeps the cards already built.
//
// Paging itself (load more near the end) is the SmoothScrollWrapper's, over this scroll area.
#pragma once

#include <QAbstractScrollArea>
#include <QPointer>

#include <functional>
#include <map>
#include <vector>

namespace corvane {

class PagedCardList final : public QAbstractScrollArea {
    Q_OBJECT
public:
    static constexpr int sideMargin = 12;
    static constexpr int endGap = 100;
    static constexpr int estimatedRowHeight = 160;
    static constexpr int loadingRowHeight = 56;
    static constexpr int loadingSpinnerSize = 24;

    // Builds the card of row `index` as a child of `parent`; null draws an empty row.
    using CardBuilder = std::function<QWidget*(QWidget* parent, int index)>;

    explicit PagedCardList(QWidget* parent = nullptr);
    ~PagedCardList() override;

    // The view above the rows; the list takes it over (and deletes the previous one).
    void setHeader(QWidget* header);
    [[nodiscard]] QWidget* header() const { return header_; }

    // The rows: their number now and their builder. Drops every card built so far.
    void setRows(std::function<int()> count, CardBuilder builder);
    // Shown instead of the rows while not null; the list takes it over (and deletes the
    // previous one). It fills the page below the header, or takes its own height when taller.
    void setPlaceholder(QWidget* placeholder);
    [[nodiscard]] QWidget* placeholder() const { return placeholder_; }
    // A spinner row after the last row.
    void setLoadingMore(bool loading);
    [[nodiscard]] bool showsLoadingMore() const { return loadingRow_ && !loadingRow_->isHidden(); }

    // What changed in the rows (indices as the list's change announcements give them).
    void rowsInserted(int first, int last);
    void rowsRemoved(int first, int last);
    void rowsChanged(int first, int last);
    void resetRows();

    [[nodiscard]] int rowCount() const { return static_cast<int>(heights_.size()); }
    // The cards that exist now.
    [[nodiscard]] int builtCardCount() const { return static_cast<int>(cards_.size()); }
    // The card of row `index`, or null when it is not built.
    [[nodiscard]] QWidget* cardAt(int index) const;
    // The top of row `index` in content coordinates (estimated for rows never built).
    [[nodiscard]] int rowTop(int index) const;
    // The height of everything: header, rows or placeholder, loading row and end gap.
    [[nodiscard]] int contentHeight() const { return contentHeight_; }
    // Scrolls as little as needed to show row `index` whole.
    void ensureRowVisible(int index);

    // Lays out now instead of on the next turn (tests and benchmarks).
    void layoutNow() { layoutContent(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    void layoutContent();
    void scheduleLayout();
    void dropCard(int index);
    void dropAllCards();
    [[nodiscard]] int heightOf(int index) const;
    [[nodiscard]] int measure(QWidget* widget, int width) const;
    [[nodiscard]] int headerHeight(int width) const;
    void watch(QWidget* widget);

    QPointer<QWidget> header_;
    QPointer<QWidget> placeholder_;
    QPointer<QWidget> loadingRow_;
    std::function<int()> count_;
    CardBuilder builder_;
    // Measured heights; -1 for rows never built.
    std::vector<int> heights_;
    std::map<int, QPointer<QWidget>> cards_;
    int contentHeight_ = 0;
    bool laying_ = false;
    bool layoutQueued_ = false;
    int lastWidth_ = -1;
};

} // namespace corvane
