// Paints one row of the customer select dialog (thousands of customers make no widget per
// row): the check box at the top left, the name (or "Unnamed Customer") and under it the phone
// and company lines, and a thin divider under the row; the spinner row of CustomerChoiceModel
// is the lists' progress ring. A click anywhere on a customer's row, Space or Select on the
// current row toggles its tick through the model's Qt::CheckStateRole.
//
// A row cut by the edge of the part being painted (the view's edge, a strip a scroll step
// exposes) draws only the lines that can reach into that part: a line's text is laid out and
// shaped at each draw, and a line no one sees costs as much as one in view.
#pragma once

#include <QFont>
#include <QList>
#include <QListView>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QStyle>
#include <QStyledItemDelegate>

class QAbstractItemView;
class QStyleOptionButton;

namespace corvane {

class CustomerChoiceDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kSide = 4;
    static constexpr int kPadV = 8;
    static constexpr int kBoxGap = 10;
    static constexpr int kLineGap = 2;
    static constexpr int kLoadingRowHeight = 56;
    static constexpr int kSpinnerSize = 24;

    explicit CustomerChoiceDelegate(QAbstractItemView* view);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const override;

    // How far the spinner row's ring has turned (0 to 1); the owner turns it while the row shows.
    void setSpinnerTurn(qreal turn) { spinnerTurn_ = turn; }

    // Where the check box of a row drawn in `rowRect` sits.
    [[nodiscard]] QRect checkBoxRect(const QRect& rowRect) const;

    // The part of the view being painted, in the rows' coordinates, while CustomerChoiceView
    // paints; null (all of a row is drawn) otherwise.
    void setPaintedArea(const QRect& area) { paintedArea_ = area; }

    // Draws and keeps the box of an unticked row in the view's present look (palette, style,
    // pixel ratio, direction), so that the rows to come draw it from the kept picture. The
    // dialog does this when it is shown, while its first page is on its way: otherwise the
    // frame in which the first page lands draws the box through the style.
    void keepUntickedBox();
    // How many looks of the box are kept.
    [[nodiscard]] qsizetype keptBoxCount() const { return keptBoxes_.size(); }

protected:
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;

private:
    // A check box drawn by the style, once for each look (state, palette, style, pixel ratio,
    // direction); the few looks a list shows are kept.
    struct KeptBox {
        QStyle::State state;
        quint64 palette = 0;
        const QStyle* style = nullptr;
        qreal ratio = 1;
        Qt::LayoutDirection direction = Qt::LeftToRight;
        QPixmap picture;
    };
    static constexpr qsizetype kKeptBoxes = 8;

    void drawCheckBox(QPainter* painter, QStyle* style, const QStyleOptionButton& box) const;
    // The kept picture of a box's look at an integral pixel ratio, drawn by the style the
    // first time.
    const QPixmap& keptBoxOf(QStyle* style, const QStyleOptionButton& box, qreal ratio) const;
    // The height of a customer's row with `lines` lines under the name, divider excluded.
    [[nodiscard]] int contentHeight(int lines) const;
    // Whether a line of text whose box starts at `top` and is `height` high can put ink into
    // the area being painted.
    [[nodiscard]] bool reachesPaintedArea(int top, int height) const;

    QAbstractItemView* view_;
    QFont nameFont_;
    QFont lineFont_;
    int nameHeight_ = 0;
    int lineHeight_ = 0;
    int nameAscent_ = 0;
    int lineAscent_ = 0;
    // The widest glyph of each font.
    int nameMaxWidth_ = 0;
    int lineMaxWidth_ = 0;
    QSize boxSize_;
    qreal spinnerTurn_ = 0;
    QRect paintedArea_;
    mutable QList<KeptBox> keptBoxes_;
};

// The customer select dialog's list: it tells its CustomerChoiceDelegate which part of the
// viewport a paint event covers, for the time of that paint.
class CustomerChoiceView final : public QListView {
    Q_OBJECT
public:
    using QListView::QListView;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace corvane
