/*
 * Keeps one exact and one estimated height per row, and moves rows from estimate to exact as they
 * are drawn. Both height queries and draw reports first bring the cache in line with the model and
 * width, and model signals then shift or clear entries so that indexes keep matching rows. A drawn
 * row that differs from its estimate queues a single relayout, which has the list ask for heights
 * again and corrects the scroll position by the growth above the view. Scrolling drops the anchor
 * row that this correction is measured against.
 */
#include "corvane/whatsapp_chat/widgets/lazy_row_heights.h"

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QScrollBar>
#include <QStyledItemDelegate>

#include <algorithm>
#include <utility>

namespace corvane {

// The delegate needs its list as parent already at this point, since the scroll bar is connected
// only here.
LazyRowHeights::LazyRowHeights(QStyledItemDelegate* delegate, Height estimate, Height measure)
    : delegate_(delegate)
    , estimateHeight_(std::move(estimate))
    , measureHeight_(std::move(measure)) {
    if (const QAbstractItemView* list = view())
        connections_.push_back(QObject::connect(list->verticalScrollBar(),
                                                &QScrollBar::valueChanged, delegate_,
                                                [this] { anchorRow_ = -1; }));
}

// The connected lambdas capture this object while their context is the delegate, so they would
// outlive it unless disconnected here.
LazyRowHeights::~LazyRowHeights() {
    for (const QMetaObject::Connection& connection : connections_)
        QObject::disconnect(connection);
    for (const QMetaObject::Connection& connection : modelConnections_)
        QObject::disconnect(connection);
}

QAbstractItemView* LazyRowHeights::view() const {
    return qobject_cast<QAbstractItemView*>(delegate_->parent());
}

// Moves the signal connections to another model and drops all heights. Resets, layout changes and
// moves clear everything, because row numbers may then stand for other rows.
void LazyRowHeights::watch(const QAbstractItemModel* model) {
    for (const QMetaObject::Connection& connection : modelConnections_)
        QObject::disconnect(connection);
    modelConnections_.clear();
    model_ = model;
    forget();
    const auto reset = [this] { forget(); };
    modelConnections_.push_back(
        QObject::connect(model, &QAbstractItemModel::modelReset, delegate_, reset));
    modelConnections_.push_back(
        QObject::connect(model, &QAbstractItemModel::layoutChanged, delegate_, reset));
    modelConnections_.push_back(
        QObject::connect(model, &QAbstractItemModel::rowsMoved, delegate_, reset));
    modelConnections_.push_back(
        QObject::connect(model, &QAbstractItemModel::rowsInserted, delegate_,
                         [this](const QModelIndex& parent, int first, int last) {
                             // Only top-level rows have entries; changes under a parent index are
                             // ignored.
                             if (!parent.isValid())
                                 inserted(first, last);
                         }));
    modelConnections_.push_back(
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, delegate_,
                         [this](const QModelIndex& parent, int first, int last) {
                             if (!parent.isValid())
                                 removed(first, last);
                         }));
    modelConnections_.push_back(
        QObject::connect(model, &QAbstractItemModel::dataChanged, delegate_,
                         [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                             if (!topLeft.parent().isValid())
                                 changed(topLeft.row(), bottomRight.row());
                         }));
}

// The width of -1 makes the next sync refill the vectors, whatever the row count.
void LazyRowHeights::forget() {
    width_ = -1;
    exact_.clear();
    estimates_.clear();
    grown_.clear();
    anchorRow_ = -1;
}

void LazyRowHeights::sync(const QAbstractItemModel& model, int width) {
    if (model_ != &model)
        watch(&model);
    const int count = model.rowCount();
    // Inserts and removals already resized the vectors, so a matching count keeps the cache; any
    // mismatch starts it over.
    if (width_ == width && exact_.size() == std::size_t(count))
        return;
    width_ = width;
    exact_.assign(std::size_t(count), -1);
    estimates_.assign(std::size_t(count), -1);
    // The list opens at its end: the last rows are measured at once, the rest when drawn.
    const QAbstractItemView* list = view();
    measuredFrom_ = list ? count : 0;
    if (!list)
        return;
    if (estimateAll_)
        estimateAll_(model, width, estimates_);
    // At least 1, so that the last row is taken even while the viewport has no height yet.
    const int wanted = kMeasuredScreens * std::max(1, list->viewport()->height());
    if (opensMeasured_) {
        for (int sum = 0; measuredFrom_ > 0 && sum < wanted;) {
            int& exact = exact_[std::size_t(--measuredFrom_)];
            exact = measureHeight_(model, measuredFrom_, width);
            sum += exact;
        }
        return;
    }
    // This only moves the boundary; the rows are measured when their height is asked. With 10 rows
    // estimated at 250 and a 600 high viewport, the sums 250, 500, 750 leave the boundary at row
    // 7.
    for (int sum = 0; measuredFrom_ > 0 && sum < wanted;)
        sum += estimateOf(--measuredFrom_);
}

int LazyRowHeights::estimateOf(int row) {
    int& estimate = estimates_[std::size_t(row)];
    if (estimate < 0)
        estimate = estimateHeight_(*model_, row, width_);
    return estimate;
}

int LazyRowHeights::height(const QAbstractItemModel& model, int row, int width) {
    sync(model, width);
    if (row < 0 || std::size_t(row) >= exact_.size())
        return 0;
    int& exact = exact_[std::size_t(row)];
    if (exact >= 0)
        return exact;
    // Comes after the exact check, so a row above the boundary keeps its measured height once it
    // has been drawn.
    if (row < measuredFrom_)
        return estimateOf(row);
    exact = measureHeight_(model, row, width);
    return exact;
}

bool LazyRowHeights::isMeasured(const QAbstractItemModel& model, int row) const {
    return model_ == &model && row >= 0 && std::size_t(row) < exact_.size() &&
           exact_[std::size_t(row)] >= 0;
}

void LazyRowHeights::drawn(const QAbstractItemModel& model, int row, int width, int height,
                           const QRect& drawnAt) {
    sync(model, width);
    if (row < 0 || std::size_t(row) >= exact_.size())
        return;
    int& exact = exact_[std::size_t(row)];
    // The smallest measured row drawn becomes the anchor: growth in rows before it pushes it down
    // and has to be scrolled away.
    if (exact >= 0) {
        if (anchorRow_ < 0 || row < anchorRow_)
            anchorRow_ = row;
        return;
    }
    exact = height;
    const int estimate = estimateOf(row);
    if (height == estimate)
        return;
    // The difference can be negative: a row estimated at 40 and drawn at 64 adds 24, one drawn at
    // 30 takes 10 away.
    grown_.push_back({row, height - estimate, drawnAt.top() <= 0});
    if (relayoutPending_)
        return;
    // Queued because this runs during painting, where the list can't be laid out again; the flag
    // lets all rows of one paint share that relayout.
    relayoutPending_ = true;
    QMetaObject::invokeMethod(
        delegate_, [this] { relayout(); }, Qt::QueuedConnection);
}

// With the boundary at 7, 20 rows inserted at 0 move it to 27, while a row appended at 10 leaves
// it and is measured when asked.
void LazyRowHeights::inserted(int first, int last) {
    if (width_ < 0 || first < 0 || std::size_t(first) > exact_.size())
        return forget();
    const int added = last - first + 1;
    // Recorded growth and the anchor refer to the old row numbers.
    grown_.clear();
    anchorRow_ = -1;
    exact_.insert(exact_.begin() + first, std::size_t(added), -1);
    estimates_.insert(estimates_.begin() + first, std::size_t(added), -1);
    // Above the measured rows (an older page) they stay estimated until drawn.
    if (first < measuredFrom_)
        measuredFrom_ += added;
}

void LazyRowHeights::removed(int first, int last) {
    if (width_ < 0 || first < 0 || std::size_t(last) >= exact_.size())
        return forget();
    grown_.clear();
    anchorRow_ = -1;
    exact_.erase(exact_.begin() + first, exact_.begin() + last + 1);
    estimates_.erase(estimates_.begin() + first, estimates_.begin() + last + 1);
    // Only removed rows above the boundary move it: with the boundary at 7, removing rows 5 to 9
    // takes off min(2, 5) and leaves it at 5.
    if (measuredFrom_ > first)
        measuredFrom_ -= std::min(measuredFrom_ - first, last - first + 1);
}

// The boundary stays, so a cleared row above it falls back to an estimate and one below it is
// measured again.
void LazyRowHeights::changed(int first, int last) {
    for (int row = std::max(first, 0); row <= last && std::size_t(row) < exact_.size(); ++row) {
        exact_[std::size_t(row)] = -1;
        estimates_[std::size_t(row)] = -1;
    }
}

// Walks outwards from the view in both directions until the heights passed reach the distance;
// rows already measured count towards it. Where no row lies at an edge of the view, the fallback
// row leaves nothing to measure on that side.
void LazyRowHeights::measureAround(const QAbstractItemView& list) {
    const int count = int(exact_.size());
    const int viewHeight = std::max(1, list.viewport()->height());
    const int reach = aheadScreens_ * viewHeight;
    const QModelIndex topIndex = list.indexAt(QPoint(0, 0));
    const QModelIndex bottomIndex = list.indexAt(QPoint(0, viewHeight - 1));
    const int top = topIndex.isValid() ? topIndex.row() : 0;
    const int bottom = bottomIndex.isValid() ? bottomIndex.row() : count - 1;
    // Rows above the view grow upwards (the rows shown stay put), rows below it downwards.
    const auto measure = [&](int row, bool above) {
        int& exact = exact_[std::size_t(row)];
        if (exact < 0) {
            exact = measureHeight_(*model_, row, width_);
            if (const int by = exact - estimateOf(row); by != 0)
                grown_.push_back({row, by, above});
        }
        return exact;
    };
    for (int row = top - 1, sum = 0; row >= 0 && sum < reach; --row)
        sum += measure(row, true);
    for (int row = bottom + 1, sum = 0; row < count && sum < reach; ++row)
        sum += measure(row, false);
}

void LazyRowHeights::relayout() {
    relayoutPending_ = false;
    // Runs before the growth is summed, since it adds entries of its own.
    if (QAbstractItemView* list = view(); list && aheadScreens_ > 0 && model_ && width_ >= 0)
        measureAround(*list);
    // The rows that grew above the rows kept in place.
    int grown = 0;
    for (const Grown& row : grown_)
        if (anchorRow_ >= 0 ? row.row < anchorRow_ : row.atTop)
            grown += row.by;
    grown_.clear();
    QAbstractItemView* list = view();
    if (!list)
        return;
    // Position and range are read before the layout, which changes the range. The end is tested
    // first, so a list too short to scroll counts as at its end. Otherwise, at 1000 with 24 grown
    // above, the bar goes to 1024 and the same rows stay in view.
    QScrollBar* bar = list->verticalScrollBar();
    // At the end the list stays at its end, at its start at its start.
    const bool atEnd = bar->value() >= bar->maximum();
    const bool atStart = bar->value() <= bar->minimum();
    const int value = bar->value();
    list->doItemsLayout();
    bar->setValue(atEnd ? bar->maximum() : atStart ? bar->minimum() : value + grown);
}

// The sample has 25 characters, so the division gives its average width, kept at 1 or more because
// lines() divides by it.
LazyRowHeights::TextLines::TextLines(const QFont& font) {
    const QFontMetrics metrics(font);
    charWidth =
        std::max(1, metrics.horizontalAdvance(QStringLiteral("the quick brown fox jumps")) / 25);
    lineSpacing = metrics.lineSpacing();
}

// Rounds up the wrapped lines and adds one per break: at 7 per character, a width of 280 holds 40,
// so 100 characters with 2 breaks give 3 + 2 = 5. An empty text has no lines.
int LazyRowHeights::TextLines::lines(qsizetype chars, qsizetype breaks, int width) const {
    if (chars <= 0)
        return 0;
    const qsizetype perLine = std::max(1, width / charWidth);
    return int((chars + perLine - 1) / perLine + breaks);
}

} // namespace corvane
