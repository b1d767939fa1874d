/*
 * Scrolls a long list of cards while keeping widgets just for the rows near the view. heights_ has
 * one entry per row, -1 until measured, and cards_ maps a row number to its card; the row reports
 * edit both together and then queue a layout. layoutContent() walks the rows from the top, builds
 * and measures those near the view, drops the others and sets the scroll range from the total.
 * Unmeasured rows count with the mean of the measured ones, so the range settles as the user
 * scrolls.
 */
#include "corvane/widget/paged_card_list.h"

#include "corvane/widget/scroll_to_load_spinner.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QScrollBar>

#include <algorithm>

namespace corvane {

PagedCardList::PagedCardList(QWidget* parent)
    : QAbstractScrollArea(parent) {
    setObjectName(QStringLiteral("pagedCardList"));
    // No focus stop of its own: the cards hold the stops, and the keyboard scrolls the list
    // through the owner's shortcuts. Owners name it after their list.
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QStringLiteral("List"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAutoFillBackground(false);
}

// The header, placeholder, loading row and cards are children of the viewport and are deleted with
// it.
PagedCardList::~PagedCardList() = default;

void PagedCardList::setHeader(QWidget* header) {
    if (header_ == header)
        return;
    // The list owns its header: the old one is deleted at once, and passing null just removes it.
    delete header_.data();
    header_ = header;
    if (header_) {
        header_->setParent(viewport());
        // Setting a new parent hides a widget, so it has to be shown again.
        header_->show();
    }
    scheduleLayout();
}

void PagedCardList::setRows(std::function<int()> count, CardBuilder builder) {
    count_ = std::move(count);
    builder_ = std::move(builder);
    resetRows();
}

void PagedCardList::setPlaceholder(QWidget* placeholder) {
    if (placeholder_ == placeholder)
        return;
    if (placeholder_) {
        placeholder_->hide();
        placeholder_->deleteLater();
    }
    placeholder_ = placeholder;
    if (placeholder_) {
        placeholder_->setParent(viewport());
        placeholder_->show();
    }
    scheduleLayout();
}

void PagedCardList::setLoadingMore(bool loading) {
    if (loading && !loadingRow_) {
        auto* row = new QWidget(viewport());
        row->setObjectName(QStringLiteral("loadingMoreRow"));
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 0, 0, 0);
        line->addStretch(1);
        line->addWidget(new ScrollToLoadSpinner(false, 0, loadingSpinnerSize,
                                                QColor(0x3E, 0x3C, 0x98), 2.5, row));
        line->addStretch(1);
        loadingRow_ = row;
    }
    // isHidden() is asked because isVisible() is also false while the list itself is not shown. A
    // newly made row counts as hidden, so the first call gets past this check.
    if (!loadingRow_ || loadingRow_->isHidden() == !loading)
        return;
    loadingRow_->setVisible(loading);
    scheduleLayout();
}

// Cards keep their widgets and take new numbers: with rows 2 to 3 inserted, card 2 becomes 4 and
// card 1 stays. `first` may equal the row count, which appends. A range that does not fit starts
// the list over.
void PagedCardList::rowsInserted(int first, int last) {
    const int added = last - first + 1;
    if (added <= 0 || first < 0 || first > rowCount()) {
        resetRows();
        return;
    }
    std::map<int, QPointer<QWidget>> moved;
    for (auto& [index, card] : cards_)
        moved.emplace(index >= first ? index + added : index, card);
    cards_ = std::move(moved);
    heights_.insert(heights_.begin() + first, static_cast<std::size_t>(added), -1);
    scheduleLayout();
}

void PagedCardList::rowsRemoved(int first, int last) {
    if (first < 0 || last >= rowCount() || last < first) {
        resetRows();
        return;
    }
    // Done before the renumbering, so that it meets no card of the removed rows: after removing 1
    // to 2, card 3 takes number 1.
    for (int index = first; index <= last; ++index)
        dropCard(index);
    const int removed = last - first + 1;
    std::map<int, QPointer<QWidget>> moved;
    for (auto& [index, card] : cards_)
        moved.emplace(index > last ? index - removed : index, card);
    cards_ = std::move(moved);
    heights_.erase(heights_.begin() + first, heights_.begin() + last + 1);
    scheduleLayout();
}

void PagedCardList::rowsChanged(int first, int last) {
    // Clamped, where an insert or a removal would start over: rows outside the list have nothing
    // to renew.
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    for (int index = first; index <= last; ++index) {
        dropCard(index);
        heights_[static_cast<std::size_t>(index)] = -1;
    }
    scheduleLayout();
}

void PagedCardList::resetRows() {
    dropAllCards();
    // A missing count function or a negative count gives an empty list.
    heights_.assign(static_cast<std::size_t>(count_ ? std::max(count_(), 0) : 0), -1);
    scheduleLayout();
}

QWidget* PagedCardList::cardAt(int index) const {
    const auto found = cards_.find(index);
    return found == cards_.end() ? nullptr : found->second.data();
}

// In content coordinates, without the scroll offset. Unmeasured rows count with their estimate, so
// the result can shift as more rows are measured.
int PagedCardList::rowTop(int index) const {
    int top = headerHeight(viewport()->width());
    for (int row = 0; row < index && row < rowCount(); ++row)
        top += heightOf(row);
    return top;
}

void PagedCardList::ensureRowVisible(int index) {
    if (index < 0 || index >= rowCount())
        return;
    // Run at once, so that queued changes are in the heights and the scroll range before they are
    // read.
    layoutContent();
    const int top = rowTop(index);
    const int bottom = top + heightOf(index);
    QScrollBar* bar = verticalScrollBar();
    const int viewHeight = viewport()->height();
    // Scrolls no further than needed: in a view 600 high at offset 0, a row from 1000 to 1200
    // gives the offset 600.
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + viewHeight)
        bar->setValue(bottom - viewHeight);
}

void PagedCardList::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    layoutContent();
}

void PagedCardList::scrollContentsBy(int dx, int dy) {
    // Moves the cards and, on an opaque viewport, copies the pixels that stay in view, so
    // that only the newly shown strip is painted.
    viewport()->scroll(dx, dy);
    layoutContent();
}

// watch() installs this on the cards, since a card with a layout of its own is sent the request
// itself.
bool PagedCardList::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LayoutRequest)
        scheduleLayout();
    return QAbstractScrollArea::eventFilter(watched, event);
}

bool PagedCardList::viewportEvent(QEvent* event) {
    // A child whose size hint changed (a card that opened a section) asks its parent, the
    // viewport, for a new layout.
    if (event->type() == QEvent::LayoutRequest)
        scheduleLayout();
    return QAbstractScrollArea::viewportEvent(event);
}

// Several changes in one turn of the event loop share one layout. layoutContent() clears the flag,
// so a direct call in the meantime leaves the queued one with nothing to do.
void PagedCardList::scheduleLayout() {
    if (layoutQueued_)
        return;
    layoutQueued_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (layoutQueued_)
                layoutContent();
        },
        Qt::QueuedConnection);
}

// Polishing first applies the style and font that size hints depend on. The minimum height covers
// a bare widget with a fixed height, whose own size hint is invalid.
int PagedCardList::measure(QWidget* widget, int width) const {
    widget->ensurePolished();
    if (widget->hasHeightForWidth())
        return std::max(widget->heightForWidth(width), widget->minimumHeight());
    return std::max(widget->sizeHint().height(), widget->minimumHeight());
}

int PagedCardList::headerHeight(int width) const {
    return header_ ? measure(header_, width) : 0;
}

// Measured heights of 100 and 140 make an unmeasured row 120.
int PagedCardList::heightOf(int index) const {
    const int known = heights_[static_cast<std::size_t>(index)];
    if (known >= 0)
        return known;
    long long sum = 0;
    int measured = 0;
    for (int height : heights_) {
        if (height >= 0) {
            sum += height;
            ++measured;
        }
    }
    return measured == 0 ? estimatedRowHeight : static_cast<int>(sum / measured);
}

void PagedCardList::watch(QWidget* widget) {
    widget->installEventFilter(this);
}

void PagedCardList::dropCard(int index) {
    const auto found = cards_.find(index);
    if (found == cards_.end())
        return;
    if (QWidget* card = found->second.data()) {
        // Later: the card may be the one whose own click changed the list.
        card->hide();
        card->deleteLater();
    }
    cards_.erase(found);
}

void PagedCardList::dropAllCards() {
    while (!cards_.empty())
        dropCard(cards_.begin()->first);
}

void PagedCardList::layoutContent() {
    // Setting the scroll range can call back in here. The nested call returns at once, and the
    // check at the end makes up for a moved offset.
    if (laying_)
        return;
    laying_ = true;
    // Cleared before the work, so that a request made while cards are being built queues another
    // pass.
    layoutQueued_ = false;
    QWidget* area = viewport();
    const int width = area->width();
    const int viewHeight = area->height();
    if (width != lastWidth_) {
        // Heights measured at another width no longer hold.
        std::fill(heights_.begin(), heights_.end(), -1);
        lastWidth_ = width;
    }
    QScrollBar* bar = verticalScrollBar();
    const int scroll = bar->value();
    int y = 0;
    if (header_) {
        const int height = headerHeight(width);
        header_->setGeometry(0, y - scroll, width, height);
        y += height;
    }
    if (placeholder_) {
        dropAllCards();
        // Fills the view below the header, or takes more when its content needs it.
        const int height = std::max(measure(placeholder_, width), viewHeight - y - endGap);
        placeholder_->setGeometry(0, y - scroll, width, height);
        y += height;
    } else {
        // Cards exist for rows within one screen above and below the viewport.
        const int bandTop = scroll - viewHeight;
        // At offset 1000 in a view 600 high, the band runs from 400 to 2200.
        const int bandBottom = scroll + 2 * viewHeight;
        const int cardWidth = std::max(0, width - 2 * sideMargin);
        long long sum = 0;
        int measured = 0;
        for (int height : heights_) {
            if (height >= 0) {
                sum += height;
                ++measured;
            }
        }
        int estimate = measured == 0 ? estimatedRowHeight : static_cast<int>(sum / measured);
        for (int index = 0; index < rowCount(); ++index) {
            int& known = heights_[static_cast<std::size_t>(index)];
            int height = known >= 0 ? known : estimate;
            if (y + height > bandTop && y < bandBottom) {
                QWidget* card = cardAt(index);
                if (!card && builder_) {
                    card = builder_(area, index);
                    if (card) {
                        if (card->parentWidget() != area)
                            card->setParent(area);
                        watch(card);
                        cards_[index] = card;
                    }
                }
                // Measured again even when known, so that a card that opened a section gets its
                // new height. A row without a card takes no space.
                height = card ? measure(card, cardWidth) : 0;
                if (known < 0) {
                    sum += height;
                    ++measured;
                    // Later rows use the improved mean: after three rows totalling 300, a fourth
                    // of 140 moves it from 100 to 110.
                    estimate = static_cast<int>(sum / measured);
                }
                known = height;
                if (card) {
                    card->setGeometry(sideMargin, y - scroll, cardWidth, height);
                    card->show();
                }
            } else {
                // A height already measured stays in heights_, so the rows below do not shift when
                // the card goes.
                dropCard(index);
            }
            y += height;
        }
        // Cards whose rows went (a shorter list) go too.
        while (!cards_.empty() && cards_.rbegin()->first >= rowCount())
            dropCard(cards_.rbegin()->first);
    }
    if (showsLoadingMore()) {
        loadingRow_->setGeometry(0, y - scroll, width, loadingRowHeight);
        y += loadingRowHeight;
    }
    y += endGap;
    contentHeight_ = y;
    bar->setPageStep(viewHeight);
    bar->setSingleStep(40);
    bar->setRange(0, std::max(0, y - viewHeight));
    // Must be cleared before the repeat below, which would otherwise return at the top.
    laying_ = false;
    // The range may have moved the offset (a shorter list): place everything again.
    if (bar->value() != scroll)
        layoutContent();
}

} // namespace corvane
