#include "corvane/widget/paged_list_view.h"

#include "corvane/utils/app_colors.h"
#include "corvane/utils/helper/smooth_scroll_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/empty_state_widget.h"
#include "corvane/widget/record_card_state.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/tab_stops.h"

#include <QAbstractScrollArea>
#include <QAccessibleWidget>
#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <map>
#include <utility>

namespace corvane {

namespace {

bool flag(const platform::state::Rx<bool>* value) {
    return value != nullptr && value->get();
}

} // namespace

// The scrolling part: places the header, the cards near the viewport (or the placeholder),
// the loading row and the end gap.
class PagedListView::Area final : public QAbstractScrollArea {
public:
    explicit Area(QWidget* parent)
        : QAbstractScrollArea(parent) {
        setObjectName(QStringLiteral("pagedListRows"));
        // No focus stop of its own: the cards hold the stops, and the keyboard scrolls the
        // list through the view.
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QStringLiteral("List"));
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(false);
    }

    // The widget the first card's controls follow in the Tab order (the view itself).
    void setTabAnchor(QWidget* anchor) { tabAnchor_ = anchor; }
    void addFloating(QWidget* floating) { floating_.emplace_back(floating); }

    void setHeader(QWidget* header) {
        if (header_ == header)
            return;
        delete header_.data();
        header_ = header;
        if (header_) {
            header_->setParent(viewport());
            header_->show();
        }
        scheduleLayout();
    }

    void setRows(std::function<int()> count, CardBuilder builder) {
        count_ = std::move(count);
        builder_ = std::move(builder);
        resetRows();
    }

    void setPlaceholder(QWidget* placeholder) {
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

    void setLoadingMore(bool loading) {
        if (loading && !loadingRow_) {
            auto* row = new QWidget(viewport());
            row->setObjectName(QStringLiteral("loadingMoreRow"));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            line->addStretch(1);
            line->addWidget(new ScrollToLoadSpinner(false, 0, loadingSpinnerSize,
                                                    ThemeColors::accent(), 2.5, row));
            line->addStretch(1);
            loadingRow_ = row;
        }
        if (!loadingRow_ || loadingRow_->isHidden() == !loading)
            return;
        loadingRow_->setVisible(loading);
        scheduleLayout();
    }
    [[nodiscard]] bool showsLoadingMore() const { return loadingRow_ && !loadingRow_->isHidden(); }

    void rowsInserted(int first, int last) {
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

    void rowsRemoved(int first, int last) {
        if (first < 0 || last >= rowCount() || last < first) {
            resetRows();
            return;
        }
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

    void rowsChanged(int first, int last) {
        first = std::max(first, 0);
        last = std::min(last, rowCount() - 1);
        for (int index = first; index <= last; ++index) {
            dropCard(index);
            heights_[static_cast<std::size_t>(index)] = -1;
        }
        scheduleLayout();
    }

    void resetRows() {
        dropAllCards();
        heights_.assign(static_cast<std::size_t>(count_ ? std::max(count_(), 0) : 0), -1);
        scheduleLayout();
    }

    [[nodiscard]] int rowCount() const { return static_cast<int>(heights_.size()); }
    [[nodiscard]] int builtCardCount() const { return static_cast<int>(cards_.size()); }
    [[nodiscard]] QWidget* header() const { return header_; }
    [[nodiscard]] QWidget* placeholder() const { return placeholder_; }
    [[nodiscard]] int contentHeight() const { return contentHeight_; }
    // A card is being dropped (the focus may move on because of it).
    [[nodiscard]] bool isDropping() const { return dropping_; }

    [[nodiscard]] QWidget* cardAt(int index) const {
        const auto found = cards_.find(index);
        return found == cards_.end() ? nullptr : found->second.data();
    }

    [[nodiscard]] int rowOf(const QWidget* widget) const {
        for (const QWidget* at = widget; at != nullptr && at != viewport();
             at = at->parentWidget()) {
            for (const auto& [index, card] : cards_)
                if (card.data() == at)
                    return index;
        }
        return -1;
    }

    [[nodiscard]] int rowTop(int index) const {
        int top = headerHeight(viewport()->width());
        for (int row = 0; row < index && row < rowCount(); ++row)
            top += heightOf(row);
        return top;
    }

    void ensureRowVisible(int index) {
        if (index < 0 || index >= rowCount())
            return;
        layoutContent();
        const int top = rowTop(index);
        const int bottom = top + heightOf(index);
        QScrollBar* bar = verticalScrollBar();
        const int viewHeight = viewport()->height();
        if (top < bar->value())
            bar->setValue(top);
        else if (bottom > bar->value() + viewHeight)
            bar->setValue(bottom - viewHeight);
    }

    void layoutNow() { layoutContent(); }

    void setBuildInViewFirst(bool on) { inViewFirst_ = on; }
    [[nodiscard]] bool holdsRowsBeyondView() const { return holding_; }
    void buildRowsBeyondView() {
        if (!holding_)
            return;
        holding_ = false;
        layoutContent();
    }

    void setFitsContent(bool fits) {
        fits_ = fits;
        setSizeAdjustPolicy(fits ? QAbstractScrollArea::AdjustToContents
                                 : QAbstractScrollArea::AdjustIgnored);
        scheduleLayout();
        updateGeometry();
    }

    void setInsets(int side, int end) {
        side_ = std::max(0, side);
        endGap_ = std::max(0, end);
        // Heights measured at the old card width no longer hold.
        lastWidth_ = -1;
        scheduleLayout();
    }

protected:
    [[nodiscard]] QSize viewportSizeHint() const override {
        if (!fits_)
            return QAbstractScrollArea::viewportSizeHint();
        return {QAbstractScrollArea::viewportSizeHint().width(), contentHeight_};
    }

    [[nodiscard]] QSize minimumSizeHint() const override {
        const QSize least = QAbstractScrollArea::minimumSizeHint();
        if (!fits_)
            return least;
        return {least.width(), std::min(least.height(), sizeHint().height())};
    }

    void resizeEvent(QResizeEvent* event) override {
        QAbstractScrollArea::resizeEvent(event);
        layoutContent();
    }

    void scrollContentsBy(int dx, int dy) override {
        // Moves the cards and, on an opaque viewport, copies the pixels that stay in view, so
        // that only the newly shown strip is painted.
        QWidget* page = viewport();
        // Qt copies nothing while a visible sibling lies over the page, nor over a region
        // already waiting to be painted: a floating widget is taken out of that count for the
        // copy alone (no hide, which would move the focus and paint under it; no change of
        // stacking, which marks its rect for painting first), then its rect and where the
        // copy took its pixels are painted.
        std::vector<std::pair<QWidget*, QRect>> lifted;
        for (const QPointer<QWidget>& floating : floating_) {
            QWidget* host = floating ? floating->parentWidget() : nullptr;
            if (host == nullptr || !floating->isVisible())
                continue;
            const QRect onPage(page->mapFrom(host, floating->pos()), floating->size());
            if (!onPage.intersects(page->rect()))
                continue;
            floating->setAttribute(Qt::WA_WState_Visible, false);
            lifted.emplace_back(floating, onPage);
        }
        page->scroll(dx, dy);
        for (const auto& [widget, onPage] : lifted) {
            widget->setAttribute(Qt::WA_WState_Visible, true);
            page->update(onPage.translated(dx, dy) & page->rect());
            page->update(onPage & page->rect());
            widget->update();
        }
        layoutContent();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::LayoutRequest)
            scheduleLayout();
        return QAbstractScrollArea::eventFilter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() == buildBeyondViewEvent()) {
            buildPosted_ = false;
            buildRowsBeyondView();
            return true;
        }
        return QAbstractScrollArea::event(event);
    }

    bool viewportEvent(QEvent* event) override {
        // A child whose size hint changed (a card that opened a section) asks its parent, the
        // viewport, for a new layout.
        if (event->type() == QEvent::LayoutRequest)
            scheduleLayout();
        // The frame of a first fill is being painted: the rest of its band comes after it.
        if (event->type() == QEvent::Paint && holding_ && !buildPosted_) {
            buildPosted_ = true;
            QCoreApplication::postEvent(this, new QEvent(buildBeyondViewEvent()));
        }
        return QAbstractScrollArea::viewportEvent(event);
    }

private:
    // Posted while the frame of a first fill is painted: the rows of the band beyond the view
    // are built once that frame is on screen.
    static QEvent::Type buildBeyondViewEvent() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

    void scheduleLayout() {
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

    [[nodiscard]] static int measure(QWidget* widget, int width) {
        widget->ensurePolished();
        if (widget->hasHeightForWidth())
            return std::max(widget->heightForWidth(width), widget->minimumHeight());
        return std::max(widget->sizeHint().height(), widget->minimumHeight());
    }

    [[nodiscard]] int headerHeight(int width) const {
        return header_ ? measure(header_, width) : 0;
    }

    [[nodiscard]] int meanHeight() const {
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

    [[nodiscard]] int heightOf(int index) const {
        const int known = heights_[static_cast<std::size_t>(index)];
        return known >= 0 ? known : meanHeight();
    }

    void dropCard(int index) {
        const auto found = cards_.find(index);
        if (found == cards_.end())
            return;
        // Out of the table first: the focus leaving a hidden card may change the list again,
        // and that reset must not meet this card still listed.
        const QPointer<QWidget> card = found->second;
        cards_.erase(found);
        if (card) {
            // Later: the card may be the one whose own click changed the list. Hiding a card
            // that holds the focus moves the focus on; that move is not the user's.
            dropping_ = true;
            card->hide();
            dropping_ = false;
            if (card)
                card->deleteLater();
        }
    }

    // A card is built when its row comes near the view, so Qt puts its controls at the end of
    // the window's Tab order, after whatever follows the list. They go where the row is
    // instead: after the controls of the nearest built row above, else after the header's,
    // else after the view.
    void placeInTabOrder(int index, QWidget* card) {
        const QList<QWidget*> stops = platform::ui::tabStopsOf(card);
        if (stops.isEmpty())
            return;
        QWidget* before = tabAnchor_;
        if (header_) {
            const QList<QWidget*> headerStops = platform::ui::tabStopsOf(header_);
            if (!headerStops.isEmpty())
                before = headerStops.last();
        }
        auto above = cards_.find(index);
        while (above != cards_.begin()) {
            --above;
            if (QWidget* previous = above->second.data()) {
                const QList<QWidget*> previousStops = platform::ui::tabStopsOf(previous);
                if (!previousStops.isEmpty()) {
                    before = previousStops.last();
                    break;
                }
            }
        }
        platform::ui::placeTabStopsAfter(before, stops);
    }

    void dropAllCards() {
        while (!cards_.empty())
            dropCard(cards_.begin()->first);
    }

    void layoutContent() {
        if (laying_)
            return;
        laying_ = true;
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
            const int height = std::max(measure(placeholder_, width), viewHeight - y - endGap_);
            placeholder_->setGeometry(0, y - scroll, width, height);
            y += height;
        } else {
            // Cards exist for rows within one screen above and below the viewport (a view that
            // fits its rows reaches at least a window's height: it may be growing still).
            const int reach = fits_ ? std::max(viewHeight, window()->height()) : viewHeight;
            const int bandTop = scroll - reach;
            const int bandBottom = scroll + viewHeight + reach;
            const int cardWidth = std::max(0, width - 2 * side_);
            long long sum = 0;
            int measured = 0;
            for (int height : heights_) {
                if (height >= 0) {
                    sum += height;
                    ++measured;
                }
            }
            int estimate = measured == 0 ? estimatedRowHeight : static_cast<int>(sum / measured);
            // In a view set to build the rows in view first, a first fill (no card yet) builds
            // those now and the rest of the band once its frame has been painted (see
            // viewportEvent).
            if (inViewFirst_ && cards_.empty() && rowCount() > 0 && builder_)
                holding_ = true;
            for (int index = 0; index < rowCount(); ++index) {
                int& known = heights_[static_cast<std::size_t>(index)];
                int height = known >= 0 ? known : estimate;
                if (y + height > bandTop && y < bandBottom) {
                    QWidget* card = cardAt(index);
                    if (!card && holding_ && (y + height <= scroll || y >= scroll + viewHeight)) {
                        y += height;
                        continue;
                    }
                    if (!card && builder_) {
                        card = builder_(area, index);
                        if (card) {
                            if (card->parentWidget() != area)
                                card->setParent(area);
                            card->installEventFilter(this);
                            cards_[index] = card;
                            placeInTabOrder(index, card);
                        }
                    }
                    height = card ? measure(card, cardWidth) : 0;
                    if (known < 0) {
                        sum += height;
                        ++measured;
                        estimate = static_cast<int>(sum / measured);
                    }
                    known = height;
                    if (card) {
                        card->setGeometry(side_, y - scroll, cardWidth, height);
                        const bool firstShown = card->isHidden();
                        card->show();
                        // A card that builds its content as it is first shown (the template
                        // list's) may then ask for another height: placed with it in this pass,
                        // so that the frame it first shows in has it at its size.
                        if (firstShown) {
                            const int shown = measure(card, cardWidth);
                            if (shown != height) {
                                sum += shown - height;
                                estimate = static_cast<int>(sum / std::max(measured, 1));
                                known = shown;
                                height = shown;
                                card->setGeometry(side_, y - scroll, cardWidth, height);
                            }
                        }
                    }
                } else {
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
        y += endGap_;
        const bool changed = contentHeight_ != y;
        contentHeight_ = y;
        if (fits_ && changed)
            updateGeometry();
        bar->setPageStep(viewHeight);
        bar->setSingleStep(40);
        bar->setRange(0, std::max(0, y - viewHeight));
        laying_ = false;
        // The range may have moved the offset (a shorter list): place everything again.
        if (bar->value() != scroll)
            layoutContent();
    }

    // Widgets of the screen floating over the page (see addFloatingWidget).
    std::vector<QPointer<QWidget>> floating_;
    QPointer<QWidget> tabAnchor_;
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
    bool dropping_ = false;
    int lastWidth_ = -1;
    int side_ = sideMargin;
    int endGap_ = endGap;
    bool fits_ = false;
    bool inViewFirst_ = false;
    bool holding_ = false; // a first fill left the rows beyond the view for after its frame
    bool buildPosted_ = false;
};

namespace {

// The view is a keyboard stop of its own: assistive tools read it as a list.
QAccessibleInterface* listViewAccessibleFactory(const QString& /*key*/, QObject* object) {
    auto* view = qobject_cast<PagedListView*>(object);
    return view != nullptr ? new QAccessibleWidget(view, QAccessible::List) : nullptr;
}

} // namespace

PagedListView::PagedListView(QWidget* parent)
    : QWidget(parent) {
    static const bool accessibleInstalled = [] {
        QAccessible::installFactory(&listViewAccessibleFactory);
        return true;
    }();
    Q_UNUSED(accessibleInstalled);
    setObjectName(QStringLiteral("pagedListView"));
    // The view takes the scroll keys itself; the cards keep their own focus stops.
    setFocusPolicy(Qt::StrongFocus);
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    column_->setSpacing(0);

    topBarHost_ = new QWidget(this);
    topBarHost_->setObjectName(QStringLiteral("listTopBar"));
    auto* barLayout = new QVBoxLayout(topBarHost_);
    barLayout->setContentsMargins(12, 8, 12, 8);
    topBarHost_->hide();
    column_->addWidget(topBarHost_);

    auto* body = new QWidget(this);
    stack_ = new QStackedLayout(body);
    column_->addWidget(body, 1);

    area_ = new Area(body);
    area_->setTabAnchor(this);
    area_->installEventFilter(this);
    stack_->addWidget(area_);
    scroller_ = new SmoothScrollWrapper(area_, {}, this);

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { onFocusChanged(now); });
}

PagedListView::~PagedListView() {
    // Deleting a card that holds the focus moves the focus: the view must no longer follow it,
    // neither while its parts go here nor while QWidget's destructor deletes the rest.
    disconnect(qApp, &QApplication::focusChanged, this, nullptr);
    closing_ = true;
    // The cards and the paging go before the states and the kept owners they read.
    delete scroller_;
    scroller_ = nullptr;
    watches_.clear();
    changes_ = {};
    Area* area = std::exchange(area_, nullptr);
    delete area;
}

// --- Rows ---

void PagedListView::setRows(std::function<int()> count, CardBuilder builder) {
    idAt_ = {};
    factory_ = {};
    area_->setRows(std::move(count), std::move(builder));
}

void PagedListView::setRecords(std::function<int()> count, std::function<QString(int)> idAt,
                               CardFactory factory) {
    idAt_ = std::move(idAt);
    factory_ = std::move(factory);
    area_->setRows(std::move(count), [this](QWidget* parent, int index) -> QWidget* {
        if (!factory_)
            return nullptr;
        if (!idAt_)
            return factory_(parent, index, nullptr);
        QString id = idAt_(index);
        QWidget* card = factory_(parent, index, stateFor(id));
        if (card)
            connect(card, &QObject::destroyed, this,
                    [this, id = std::move(id)] { releaseState(id); });
        return card;
    });
}

void PagedListView::rowsInserted(int first, int last) {
    area_->rowsInserted(first, last);
    if (statesConfig_)
        update();
}

void PagedListView::rowsRemoved(int first, int last) {
    area_->rowsRemoved(first, last);
    if (currentRow_ >= area_->rowCount())
        currentRow_ = area_->rowCount() - 1;
    if (statesConfig_)
        update();
}

void PagedListView::rowsChanged(int first, int last) {
    area_->rowsChanged(first, last);
}

void PagedListView::resetRows() {
    area_->resetRows();
    currentRow_ = std::min(currentRow_, area_->rowCount() - 1);
}

void PagedListView::rowsReset() {
    resetRows();
    update();
}

void PagedListView::applyChange(const platform::state::RxListChange& change) {
    using Change = platform::state::RxListChange;
    if (change.phase != Change::Phase::After)
        return;
    const int first = static_cast<int>(change.first);
    const int last = static_cast<int>(change.last);
    switch (change.kind) {
    case Change::Kind::Insert:
        rowsInserted(first, last);
        break;
    case Change::Kind::Remove:
        rowsRemoved(first, last);
        break;
    case Change::Kind::Change:
        rowsChanged(first, last);
        break;
    case Change::Kind::Reset:
        rowsReset();
        break;
    }
}

void PagedListView::keep(platform::state::Subscription subscription) {
    watches_.push_back(std::move(subscription));
}

void PagedListView::followChanges(platform::state::Subscription subscription) {
    changes_ = std::move(subscription);
}

// --- Header and placeholder ---

void PagedListView::setHeader(QWidget* header) {
    area_->setHeader(header);
}

QWidget* PagedListView::header() const {
    return area_->header();
}

void PagedListView::setPlaceholder(QWidget* placeholder) {
    area_->setPlaceholder(placeholder);
}

QWidget* PagedListView::placeholder() const {
    return area_->placeholder();
}

void PagedListView::setLoadingMore(bool loading) {
    area_->setLoadingMore(loading);
}

bool PagedListView::showsLoadingMore() const {
    return area_->showsLoadingMore();
}

// --- States ---

void PagedListView::configure(Config config) {
    if (config.count)
        setRecords(config.count, config.idAt, config.factory);
    if (config.onLoadMore)
        setOnLoadMore(config.onLoadMore, config.isLoading, config.isLoadingMore);
    setStates(std::move(config));
}

void PagedListView::setStates(Config states) {
    statesConfig_ = std::make_unique<Config>(std::move(states));
    const Config& config = *statesConfig_;
    if (spinnerPage_ == nullptr) {
        spinnerPage_ = new QWidget;
        spinnerPage_->setObjectName(QStringLiteral("listSpinner"));
        auto* spinnerColumn = new QVBoxLayout(spinnerPage_);
        spinnerColumn->addStretch(1);
        spinnerColumn->addWidget(new ScrollToLoadSpinner(false, 0, 24), 0, Qt::AlignCenter);
        spinnerColumn->addStretch(1);
        stack_->addWidget(spinnerPage_);

        emptyPage_ = new QWidget;
        emptyPage_->setObjectName(QStringLiteral("listEmpty"));
        auto* emptyColumn = new QVBoxLayout(emptyPage_);
        emptyColumn->addStretch(1);
        auto* button = new QPushButton(QStringLiteral("Refresh"), emptyPage_);
        button->setObjectName(QStringLiteral("emptyRefresh"));
        button->setAccessibleName(QStringLiteral("Refresh"));
        button->setCursor(Qt::PointingHandCursor);
        connect(button, &QPushButton::clicked, this, [this] { refresh(); });
        refreshButton_ = button;
        emptyColumn->addWidget(refreshButton_, 0, Qt::AlignCenter);
        emptyColumn->addStretch(1);
        stack_->addWidget(emptyPage_);

        errorPage_ = new QWidget;
        errorPage_->setObjectName(QStringLiteral("listError"));
        auto* errorColumn = new QVBoxLayout(errorPage_);
        errorColumn->addStretch(1);
        errorText_ = new QLabel(errorPage_);
        errorText_->setObjectName(QStringLiteral("listErrorText"));
        errorText_->setAlignment(Qt::AlignCenter);
        errorText_->setWordWrap(true);
        errorColumn->addWidget(errorText_);
        errorReason_ = new QLabel(errorPage_);
        errorReason_->setObjectName(QStringLiteral("listErrorReason"));
        errorReason_->setAlignment(Qt::AlignCenter);
        errorReason_->setWordWrap(true);
        errorColumn->addWidget(errorReason_);
        auto* retry = new QPushButton(QStringLiteral("Retry"), errorPage_);
        retry->setObjectName(QStringLiteral("listRetry"));
        retry->setCursor(Qt::PointingHandCursor);
        connect(retry, &QPushButton::clicked, this, [this] { refresh(); });
        retryButton_ = retry;
        errorColumn->addWidget(retryButton_, 0, Qt::AlignCenter);
        errorColumn->addStretch(1);
        stack_->addWidget(errorPage_);
    }
    refreshButton_->setVisible(config.emptyRefreshable);
    errorText_->setText(config.errorText);
    errorReason_->setText(config.failure != nullptr ? config.failure->get() : QString());
    errorReason_->setVisible(config.failure != nullptr);
    rebuildEmptyState();
    std::vector<platform::state::Subscription> watches;
    for (platform::state::Rx<bool>* watched :
         {config.isLoading, config.isLoadingMore, config.hasFetched}) {
        if (watched != nullptr)
            watches.push_back(watched->listen([this](const bool&) { update(); }));
    }
    if (config.failed != nullptr)
        watches.push_back(config.failed->listen([this](const bool& now) { onFailedChanged(now); }));
    for (auto& watch : watches)
        watches_.push_back(std::move(watch));
    update();
}

void PagedListView::rebuildEmptyState() {
    const QString text =
        statesConfig_ && statesConfig_->emptyText ? statesConfig_->emptyText() : QString();
    if (empty_ != nullptr && empty_->shownText() == text)
        return;
    delete empty_;
    EmptyStateWidget::Options options;
    options.message = text;
    options.icon = QStringLiteral("description");
    empty_ = new EmptyStateWidget(options, emptyPage_);
    empty_->setObjectName(QStringLiteral("emptyState"));
    if (auto* column = qobject_cast<QVBoxLayout*>(emptyPage_->layout()))
        column->insertWidget(1, empty_);
}

void PagedListView::update() {
    if (!statesConfig_)
        return;
    const Config& config = *statesConfig_;
    const int rows = area_->rowCount();
    const bool waiting =
        flag(config.isLoading) || (config.hasFetched != nullptr && !config.hasFetched->get());
    if (waiting && rows == 0) {
        shown_ = Shown::Spinner;
        stack_->setCurrentWidget(spinnerPage_);
    } else if (rows > 0) {
        // A refresh keeps the rows it has until its answer replaces them.
        shown_ = Shown::Rows;
        area_->setLoadingMore(flag(config.isLoadingMore));
        stack_->setCurrentWidget(area_);
    } else if (flag(config.failed)) {
        shown_ = Shown::Error;
        stack_->setCurrentWidget(errorPage_);
    } else {
        shown_ = Shown::Empty;
        rebuildEmptyState();
        stack_->setCurrentWidget(emptyPage_);
    }
}

void PagedListView::onFailedChanged(bool failed) {
    const Config& config = *statesConfig_;
    const QString reason = config.failure != nullptr ? config.failure->get() : QString();
    errorReason_->setText(reason);
    if (failed && area_->rowCount() > 0 && isVisible()) {
        ModernToast::showError(QStringLiteral("Could not refresh the list: ") + reason, this);
    }
    update();
}

bool PagedListView::atEnd() const {
    return hasMore_ != nullptr && !hasMore_->get();
}

void PagedListView::refresh() {
    if (statesConfig_ && statesConfig_->onRefresh)
        statesConfig_->onRefresh();
}

bool PagedListView::refreshable() const {
    if (!statesConfig_ || !statesConfig_->onRefresh)
        return false;
    return shown_ == Shown::Rows || shown_ == Shown::Error ||
           (shown_ == Shown::Empty && statesConfig_->emptyRefreshable);
}

// --- The bar above the rows ---

void PagedListView::setTopBar(QWidget* bar) {
    if (topBar_ == bar)
        return;
    delete topBar_.data();
    topBar_ = bar;
    if (topBar_)
        topBarHost_->layout()->addWidget(topBar_);
    topBarHost_->setVisible(topBar_ != nullptr);
}

// --- Paging ---

void PagedListView::setOnLoadMore(std::function<void()> onLoadMore,
                                  platform::state::Rx<bool>* isLoading,
                                  platform::state::Rx<bool>* isLoadingMore) {
    onLoadMore_ = std::move(onLoadMore);
    std::function<void()> paging;
    if (onLoadMore_) {
        paging = [this] {
            if (!atEnd() && onLoadMore_)
                onLoadMore_();
        };
    }
    delete scroller_;
    scroller_ = new SmoothScrollWrapper(
        area_, SmoothScrollOptions{std::move(paging), isLoading, isLoadingMore}, this);
}

void PagedListView::setLoadMoreAction(std::function<void()> onLoadMore) {
    const bool had = static_cast<bool>(onLoadMore_);
    onLoadMore_ = std::move(onLoadMore);
    if (had == static_cast<bool>(onLoadMore_))
        return;
    std::function<void()> paging;
    if (onLoadMore_) {
        paging = [this] {
            if (!atEnd() && onLoadMore_)
                onLoadMore_();
        };
    }
    scroller_->setOnLoadMore(std::move(paging));
}

void PagedListView::setOpaquePage() {
    area_->viewport()->setAutoFillBackground(true);
    QPalette page = area_->viewport()->palette();
    page.setColor(QPalette::Window, ThemeColors::track());
    area_->viewport()->setPalette(page);
}

void PagedListView::addFloatingWidget(QWidget* floating) {
    if (floating != nullptr)
        area_->addFloating(floating);
}

// --- Record states ---

std::shared_ptr<RecordCardState> PagedListView::stateFor(const QString& id) {
    auto& state = states_[id];
    if (!state)
        state = std::make_shared<RecordCardState>();
    return state;
}

void PagedListView::releaseState(const QString& id) {
    if (closing_)
        return;
    released_.push_back(id);
    if (released_.size() > 1)
        return;
    // On the next turn: the card's parts that hold the state go after the card's own signal.
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (const QString& released : std::exchange(released_, {})) {
                const auto found = states_.find(released);
                if (found != states_.end() && found->second.use_count() == 1 &&
                    found->second->isBlank())
                    states_.erase(found);
            }
        },
        Qt::QueuedConnection);
}

void PagedListView::dropIdleStates() {
    // A state still held elsewhere (a card shows it, an action runs with it) stays.
    std::vector<QString> idle;
    for (const auto& [id, state] : states_)
        if (state.use_count() == 1 && !state->isAnyBusy())
            idle.push_back(id);
    for (const QString& id : idle)
        states_.erase(id);
}

// --- Current row ---

void PagedListView::setCurrentRow(int index) {
    if (index < 0 || index >= area_->rowCount())
        return;
    currentRow_ = index;
    area_->ensureRowVisible(index);
}

void PagedListView::onFocusChanged(QWidget* now) {
    if (now == nullptr || area_ == nullptr || area_->isDropping() ||
        !area_->viewport()->isAncestorOf(now))
        return;
    const int row = area_->rowOf(now);
    if (row < 0)
        return;
    // A focus taken by a mouse press is on what the user sees: scrolling now would move it
    // away from under the pointer, and the release would miss it (a lost click).
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
        currentRow_ = row;
        return;
    }
    setCurrentRow(row);
}

// --- Geometry ---

QAbstractScrollArea* PagedListView::scrollArea() const {
    return area_;
}

QWidget* PagedListView::viewport() const {
    return area_->viewport();
}

QScrollBar* PagedListView::verticalScrollBar() const {
    return area_->verticalScrollBar();
}

int PagedListView::rowCount() const {
    return area_->rowCount();
}

int PagedListView::builtCardCount() const {
    return area_->builtCardCount();
}

QWidget* PagedListView::cardAt(int index) const {
    return area_->cardAt(index);
}

int PagedListView::rowOf(const QWidget* widget) const {
    return area_->rowOf(widget);
}

int PagedListView::rowTop(int index) const {
    return area_->rowTop(index);
}

int PagedListView::contentHeight() const {
    return area_->contentHeight();
}

void PagedListView::ensureRowVisible(int index) {
    area_->ensureRowVisible(index);
}

void PagedListView::layoutNow() {
    area_->layoutNow();
}

void PagedListView::setBuildInViewFirst(bool on) {
    area_->setBuildInViewFirst(on);
}

bool PagedListView::holdsRowsBeyondView() const {
    return area_->holdsRowsBeyondView();
}

void PagedListView::buildRowsBeyondView() {
    area_->buildRowsBeyondView();
}

void PagedListView::setRowInsets(int side, int end) {
    area_->setInsets(side, end);
}

void PagedListView::setFitsContent(bool fits) {
    area_->setFitsContent(fits);
}

// --- Keys ---

bool PagedListView::scrollByKey(int key) {
    QScrollBar* bar = area_->verticalScrollBar();
    switch (key) {
    case Qt::Key_Down:
        bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
    case Qt::Key_Up:
        bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
    case Qt::Key_PageDown:
        bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return true;
    case Qt::Key_PageUp:
        bar->triggerAction(QAbstractSlider::SliderPageStepSub);
        return true;
    case Qt::Key_Home:
        bar->triggerAction(QAbstractSlider::SliderToMinimum);
        return true;
    case Qt::Key_End:
        bar->triggerAction(QAbstractSlider::SliderToMaximum);
        return true;
    default:
        return false;
    }
}

void PagedListView::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_F5 && refreshable()) {
        refresh();
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && scrollByKey(event->key())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool PagedListView::eventFilter(QObject* watched, QEvent* event) {
    // Keys that reach the scroll area (from a card's control) scroll as the view does.
    if (watched == area_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->modifiers() == Qt::NoModifier && scrollByKey(key->key()))
            return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace corvane
