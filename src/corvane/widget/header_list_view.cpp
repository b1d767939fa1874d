/*
 * Joins a one-item model and the owner's model into one, so that view row 0 is an empty slot with
 * the header widget laid over it. Measuring stores the height that the slot's delegate reports and
 * schedules a layout when it changed; placing moves the widget to where the slot is now. A
 * geometry update or a layout request from the header does both, while a scroll step only places.
 */
#include "corvane/widget/header_list_view.h"

#include "corvane/widget/filled_viewport.h"

#include <QAbstractItemDelegate>
#include <QConcatenateTablesProxyModel>
#include <QEvent>
#include <QStandardItemModel>

namespace corvane {

// Draws nothing (the header widget covers the row) and gives the row the header's height.
class HeaderListView::HeaderRowDelegate final : public QAbstractItemDelegate {
public:
    explicit HeaderRowDelegate(HeaderListView* view)
        : QAbstractItemDelegate(view)
        , view_(view) {}

    void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
    [[nodiscard]] QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
        return {1, view_->headerHeight_};
    }

private:
    HeaderListView* view_;
};

HeaderListView::HeaderListView(QWidget* parent)
    : QListView(parent) {
    headerRow_ = new QStandardItemModel(this);
    auto* item = new QStandardItem;
    // Setting this flag alone clears the enabled and selectable ones, so the empty row cannot be
    // selected.
    item->setFlags(Qt::ItemNeverHasChildren);
    headerRow_->appendRow(item);
    joined_ = new QConcatenateTablesProxyModel(this);
    // Added before any owner's model, so the slot stays at row 0, where its delegate is set, and
    // the owner's row 4 is view row 5.
    joined_->addSourceModel(headerRow_);
    setModel(joined_);
    setItemDelegateForRow(0, new HeaderRowDelegate(this));
    setUniformItemSizes(false);
    // Its page colour comes from the owner's style sheet: kept opaque, a scroll step copies.
    keepViewportFilled(this);
}

HeaderListView::~HeaderListView() = default;

void HeaderListView::setRows(QAbstractItemModel* rows) {
    if (rows_ == rows)
        return;
    if (rows_)
        joined_->removeSourceModel(rows_);
    rows_ = rows;
    if (rows_)
        joined_->addSourceModel(rows_);
}

void HeaderListView::setHeader(QWidget* header) {
    if (header_ == header)
        return;
    if (header_) {
        // The old header lives until the event loop deletes it, so its events are cut off now.
        header_->removeEventFilter(this);
        header_->deleteLater();
    }
    header_ = header;
    if (header_) {
        // As a child of the viewport the header is clipped to it and shares the coordinates of
        // visualRect. Changing the parent hides a widget, hence the show below.
        header_->setParent(viewport());
        header_->installEventFilter(this);
        header_->show();
    }
    measureHeader();
    placeHeader();
}

QModelIndex HeaderListView::rowIndex(int row) const {
    if (!rows_ || row < 0 || row >= rows_->rowCount())
        return {};
    return joined_->mapFromSource(rows_->index(row, 0));
}

int HeaderListView::rowOf(const QModelIndex& index) const {
    // Checked first, because the proxy can map only its own indexes.
    if (index.model() != joined_)
        return -1;
    const QModelIndex source = joined_->mapToSource(index);
    return source.model() == rows_ ? source.row() : -1;
}

void HeaderListView::updateGeometries() {
    // A new viewport width can change the header's height, so measuring comes first; placing waits
    // until the base class has updated the scroll bars.
    measureHeader();
    QListView::updateGeometries();
    placeHeader();
}

void HeaderListView::scrollContentsBy(int dx, int dy) {
    QListView::scrollContentsBy(dx, dy);
    placeHeader();
}

bool HeaderListView::eventFilter(QObject* watched, QEvent* event) {
    // A rebuilt or relaid header asks for a layout of its own: the row follows its height.
    if (watched == header_ && event->type() == QEvent::LayoutRequest) {
        const bool handled = QListView::eventFilter(watched, event);
        measureHeader();
        placeHeader();
        return handled;
    }
    return QListView::eventFilter(watched, event);
}

void HeaderListView::measureHeader() {
    int height = 0;
    if (header_) {
        const int width = viewport()->width();
        height = header_->hasHeightForWidth() ? header_->heightForWidth(width) : -1;
        if (height < 0)
            height = header_->sizeHint().height();
        height = qMax(0, height);
    }
    // Stopping at an unchanged height ends the cycle of layout, geometry update and measuring.
    if (height == headerHeight_)
        return;
    headerHeight_ = height;
    scheduleDelayedItemsLayout();
}

void HeaderListView::placeHeader() {
    if (!header_)
        return;
    // Without a valid rectangle, as at zero height, the top follows from the scroll offset:
    // scrolled by 50, it is -50.
    const QRect row = visualRect(joined_->index(0, 0));
    const int top = row.isValid() ? row.top() : -verticalOffset();
    header_->setGeometry(0, top, viewport()->width(), headerHeight_);
}

} // namespace corvane
