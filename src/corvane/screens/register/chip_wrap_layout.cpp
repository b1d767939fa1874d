/*
 * Places items in wrapping rows, with one routine, arrange, doing both the measuring and the
 * placing. heightForWidth runs it without moving anything, to learn how tall a given width makes
 * the rows, and setGeometry runs it again to move the items, so both follow the same wrapping
 * rule. The layout owns the items it holds: takeAt hands one over to its caller, and the
 * destructor and clear delete what they take.
 */
#include "corvane/screens/register/chip_wrap_layout.h"

#include <QWidget>

namespace corvane {

ChipWrapLayout::ChipWrapLayout(QWidget* parent, int spacing)
    : QLayout(parent)
    , gap_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

ChipWrapLayout::~ChipWrapLayout() {
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void ChipWrapLayout::addItem(QLayoutItem* item) {
    items_.append(item);
}

int ChipWrapLayout::count() const {
    return int(items_.size());
}

QLayoutItem* ChipWrapLayout::itemAt(int index) const {
    return index >= 0 && index < items_.size() ? items_.at(index) : nullptr;
}

QLayoutItem* ChipWrapLayout::takeAt(int index) {
    return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

Qt::Orientations ChipWrapLayout::expandingDirections() const {
    return {};
}

bool ChipWrapLayout::hasHeightForWidth() const {
    return true;
}

int ChipWrapLayout::heightForWidth(int width) const {
    return arrange(QRect(0, 0, width, 0), false);
}

// The widest and the tallest single item plus the margins: the layout may shrink until one item
// fills a row, and heightForWidth then reports the extra height.
QSize ChipWrapLayout::minimumSize() const {
    QSize size;
    for (const QLayoutItem* item : items_)
        size = size.expandedTo(item->minimumSize());
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize ChipWrapLayout::sizeHint() const {
    return minimumSize();
}

void ChipWrapLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

void ChipWrapLayout::clear() {
    while (QLayoutItem* item = takeAt(0)) {
        // Later: the widget may be the chip whose click led here.
        if (QWidget* widget = item->widget()) {
            // Hidden at once, or the old chips would stay on show until the event loop deletes
            // them.
            widget->hide();
            widget->deleteLater();
        }
        delete item;
    }
}

int ChipWrapLayout::arrange(const QRect& rect, bool apply) const {
    const QMargins margins = contentsMargins();
    const QRect area =
        rect.adjusted(margins.left(), margins.top(), -margins.right(), -margins.bottom());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : items_) {
        // A hidden widget takes neither room nor a gap.
        if (item->widget() != nullptr && item->widget()->isHidden())
            continue;
        const QSize hint = item->sizeHint();
        // QRect::right() is x + width - 1, hence the + 1. With width 200, gap 8 and chips 96 wide,
        // the second runs from 104 to exactly 200 and fits; the third would start at 208 and
        // wraps. The first test keeps an item wider than the row from leaving an empty row above
        // itself.
        if (x > area.x() && x + hint.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap_;
            rowHeight = 0;
        }
        if (apply)
            item->setGeometry(QRect(QPoint(x, y), hint));
        x += hint.width() + gap_;
        rowHeight = qMax(rowHeight, hint.height());
    }
    return y + rowHeight - rect.y() + margins.bottom();
}

} // namespace corvane
