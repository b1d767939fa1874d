// Row heights of a conversation list painted by a delegate, where measuring a row is costly
// (its bubble lays out rich text) and the list opens at its end, next to the composer.
//
// Laying out thousands of texts when a conversation opens would take far longer than reading
// it, so a row's height is estimated (from its text's length) until the row is drawn; only the
// last rows, which the list opens on, are measured at once. A row drawn with another height
// than its estimate has the list laid out again, the rows in view kept in place: a row that
// starts at or above the view's top grows upwards. Without a view every row is measured.
//
// The heights follow the model: rows inserted above the measured ones (an older page) start
// estimated, rows added below them (a message just sent) are measured; a reset, a new width
// or a changed row asks again.
#pragma once

#include <QFontMetrics>
#include <QMetaObject>
#include <QPointer>

#include <functional>
#include <vector>

class QAbstractItemModel;
class QAbstractItemView;
class QStyledItemDelegate;
class QRect;

namespace corvane {

class LazyRowHeights final {
public:
    // A row's height in rows `width` wide: the estimate must be cheap, the measure exact.
    using Height = std::function<int(const QAbstractItemModel& model, int row, int width)>;

    // `delegate` paints the rows; its parent, when a view, is the list laid out again.
    LazyRowHeights(QStyledItemDelegate* delegate, Height estimate, Height measure);
    ~LazyRowHeights();
    LazyRowHeights(const LazyRowHeights&) = delete;
    LazyRowHeights& operator=(const LazyRowHeights&) = delete;

    // The height the list lays `row` out with.
    [[nodiscard]] int height(const QAbstractItemModel& model, int row, int width);
    // `row` drawn at `drawnAt` (viewport coordinates) with its measured `height`.
    void drawn(const QAbstractItemModel& model, int row, int width, int height,
               const QRect& drawnAt);
    // Whether `row` has its measured height (not an estimate) now.
    [[nodiscard]] bool isMeasured(const QAbstractItemModel& model, int row) const;

    // When a drawn row lays the list out again, the estimated rows up to `screens` view heights
    // above and below the view are measured with it (none by default): the rows a scroll brings
    // next are then drawn at their height, and the list is laid out again once in that many
    // screens instead of at nearly every step. Measuring must be cheap enough for it.
    void setMeasuredAhead(int screens) { aheadScreens_ = screens; }
    // Every row's estimate at once, for rows `width` wide, one height per row in `heights`:
    // where the rows are many, estimating them in one pass costs less than asking row by row.
    using Heights =
        std::function<void(const QAbstractItemModel& model, int width, std::vector<int>& heights)>;
    // When set, a reset or a new width estimates all rows with `all` (in a view; without one
    // every row is measured); rows inserted or changed afterwards are estimated one by one, as
    // without it.
    void setEstimateAll(Heights all) { estimateAll_ = std::move(all); }
    // Whether the newest rows measured when the list opens fill their view heights by their
    // measured heights (off by default: by their estimates). On, the rows the first frame
    // shows are all measured when it is drawn, and the list is not laid out again after it.
    void setOpensMeasured(bool on) { opensMeasured_ = on; }

    // The lines of a text of `chars` characters with `breaks` line breaks wrapped at `width`
    // in `font`, estimated from an average character's width.
    struct TextLines {
        explicit TextLines(const QFont& font);
        [[nodiscard]] int lines(qsizetype chars, qsizetype breaks, int width) const;
        int charWidth = 1;
        int lineSpacing = 0;
    };

    // The newest rows measured when a conversation opens: this many view heights of them (the
    // first frame's; a row above them drawn at once is measured then, growing upwards).
    static constexpr int kMeasuredScreens = 1;

private:
    [[nodiscard]] QAbstractItemView* view() const;
    void sync(const QAbstractItemModel& model, int width);
    void watch(const QAbstractItemModel* model);
    void forget();
    void inserted(int first, int last);
    void removed(int first, int last);
    void changed(int first, int last);
    [[nodiscard]] int estimateOf(int row);
    void relayout();
    void measureAround(const QAbstractItemView& list);

    QStyledItemDelegate* delegate_;
    Height estimateHeight_;
    Height measureHeight_;
    Heights estimateAll_;
    QPointer<const QAbstractItemModel> model_;
    std::vector<QMetaObject::Connection> connections_;
    std::vector<QMetaObject::Connection> modelConnections_;
    int width_ = -1;             // -1: not laid out since the last reset
    std::vector<int> exact_;     // -1 while estimated
    std::vector<int> estimates_; // -1 until asked
    int measuredFrom_ = 0;       // rows from here to the end are measured when asked
    // The rows measured while drawn since the list was last laid out, by how much each grew,
    // and whether it started at or above the view's top.
    struct Grown {
        int row;
        int by;
        bool atTop;
    };
    std::vector<Grown> grown_;
    // The first row drawn that was already measured, since the list last scrolled (-1: none).
    int anchorRow_ = -1;
    bool relayoutPending_ = false;
    int aheadScreens_ = 0;
    bool opensMeasured_ = false;
};

} // namespace corvane
