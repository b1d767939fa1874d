/*
 * Paints a dropdown row from left to right: mark, optional picture, then the name in the width
 * that remains. Name, picture and selection come from the model's roles, while the highlighted row
 * is a number kept in the delegate itself. Changing that number repaints nothing, so the caller
 * has to update the view.
 */
#include "corvane/widget/dropdown_item_delegate.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/dropdown_item_model.h"

#include <QPainter>

namespace corvane {

DropdownItemDelegate::DropdownItemDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

// DropdownPopup fixes the height of its list from this same metric times the row count; the two
// must stay equal, or rows would be cut off or leave a gap.
QSize DropdownItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                     const QModelIndex& /*index*/) const {
    return QSize(option.rect.width(), ThemeMetrics::get(Metric::DropdownRow));
}

void DropdownItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                 const QModelIndex& index) const {
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QRect row = option.rect;
    const bool last = index.row() == index.model()->rowCount() - 1;
    // The bottom pixel of every row but the last is kept for the hairline, so the highlight tint
    // does not run under it.
    const QRect body = last ? row : row.adjusted(0, 0, 0, -1);
    if (index.row() == highlighted_) {
        painter->fillRect(body, ThemeColors::rowHighlight());
        painter->fillRect(QRect(body.left(), body.top(), ThemeMetrics::px(3), body.height()),
                          ThemeColors::rowHighlightBar());
    }
    if (!last)
        painter->fillRect(QRect(row.left(), row.bottom(), row.width(), 1), ThemeColors::line());

    const int inset = ThemeMetrics::px(16);
    const int gap = ThemeMetrics::px(12);
    const qreal mark = ThemeMetrics::get(Metric::RadioSize);
    const bool selected = index.data(DropdownItemModel::SelectedRole).toBool();
    // The rectangle is 1 smaller on each side because half of the 2 wide pen falls outside the
    // path. A mark of 18 gives an ellipse 16 wide whose outer edge measures 18 again.
    const QRectF ring(body.left() + inset + 1, body.center().y() - mark / 2 + 1, mark - 2,
                      mark - 2);
    painter->setPen(QPen(selected ? ThemeColors::text() : ThemeColors::ring(), 2));
    painter->setBrush(Qt::NoBrush);
    painter->drawEllipse(ring);
    if (selected) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(ThemeColors::text());
        // These are radii, not diameters: a mark of 18 gives a dot 8 wide. The mark is a qreal, so
        // the division keeps its fraction at other sizes.
        painter->drawEllipse(ring.center(), mark * 4 / 18, mark * 4 / 18);
    }
    int x = body.left() + inset + qRound(mark) + gap;
    const QPixmap leading = index.data(Qt::DecorationRole).value<QPixmap>();
    if (!leading.isNull()) {
        // Layout uses logical units: a pixmap 48 pixels wide with a device pixel ratio of 2 takes
        // up 24 here.
        const QSize size = leading.deviceIndependentSize().toSize();
        painter->drawPixmap(QPoint(x, body.center().y() - size.height() / 2), leading);
        x += size.width() + gap;
    }
    const AppTextStyle style = getAppTextStyle(ThemeColors::text(), 500, 14);
    painter->setFont(style.font);
    painter->setPen(style.color);
    // Without a picture x still stands right after the mark, so the name moves left into its
    // place. A name too long for this width ends in an ellipsis.
    const QRect textRect(x, body.top(), body.right() - inset - x, body.height());
    painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                      QFontMetrics(style.font)
                          .elidedText(index.data().toString(), Qt::ElideRight, textRect.width()));
    painter->restore();
}

} // namespace corvane
