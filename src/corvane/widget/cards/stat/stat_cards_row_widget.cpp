#include "corvane/widget/cards/stat/stat_cards_row_widget.h"

#include "platform/async/clock.h"
#include "platform/async/next_turn.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>

namespace corvane {

StatCardsRowWidget::StatCardsRowWidget(qreal maxWidth, QWidget* firstCard, QWidget* secondCard,
                                       QWidget* parent)
    : QScrollArea(parent)
    , maxWidth_(maxWidth)
    , first_(firstCard)
    , second_(secondCard) {
    setFrameShape(QFrame::NoFrame);
    // Scrolled sideways by wheel and touchpad; a bar would take height from the tiles.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);

    auto* content = new QWidget;
    content->setAutoFillBackground(false);
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(kGap);
    // Both tiles stretch to the row's height, which is the taller tile's.
    row->addWidget(first_);
    row->addWidget(second_);
    row->addStretch(1);
    setWidget(content);
    applySecondWidth();
    first_->installEventFilter(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    platform::async::afterNextFrame(this, [this] {
        measureFirst();
        auto& clock = platform::async::Clock::instance();
        clock.callAfter(100, this, [this] { measureFirst(); });
        clock.callAfter(300, this, [this] { measureFirst(); });
    });
}

int StatCardsRowWidget::secondWidthFor(qreal maxWidth, std::optional<int> firstWidth) {
    if (firstWidth && *firstWidth > 0)
        return qMax(0, qRound(maxWidth - *firstWidth - kGap));
    return qMax(150, qRound(maxWidth - 180 - kGap));
}

void StatCardsRowWidget::setMaxWidth(qreal maxWidth) {
    if (maxWidth == maxWidth_)
        return;
    maxWidth_ = maxWidth;
    applySecondWidth();
}

void StatCardsRowWidget::followWidthOf(QWidget* area) {
    if (followed_ != nullptr)
        followed_->removeEventFilter(this);
    followed_ = area;
    if (area == nullptr)
        return;
    // The width given at construction stands until `area` is next laid out.
    area->installEventFilter(this);
}

int StatCardsRowWidget::secondWidth() const {
    return secondWidthFor(maxWidth_, firstWidth_);
}

void StatCardsRowWidget::measureFirst() {
    ++measurements_;
    const int width = first_->width();
    if (firstWidth_ == width)
        return;
    firstWidth_ = width;
    applySecondWidth();
}

void StatCardsRowWidget::applySecondWidth() {
    second_->setFixedWidth(secondWidth());
    // The area fits its content to the new tiles at once: a narrower row leaves no empty
    // stretch to scroll into, a wider one is not held at the old width.
    QEvent relayout(QEvent::LayoutRequest);
    QCoreApplication::sendEvent(this, &relayout);
    const auto heightOf = [](const QWidget* w) {
        return qMax(w->sizeHint().height(), w->minimumHeight());
    };
    setFixedHeight(qMax(heightOf(first_), heightOf(second_)));
}

void StatCardsRowWidget::scheduleMeasure() {
    if (measurePending_)
        return;
    measurePending_ = true;
    platform::async::afterNextFrame(this, [this] {
        measurePending_ = false;
        measureFirst();
    });
}

bool StatCardsRowWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == first_ && event->type() == QEvent::Resize)
        scheduleMeasure();
    else if (watched == followed_ && event->type() == QEvent::Resize)
        setMaxWidth(followed_->width());
    return QScrollArea::eventFilter(watched, event);
}

} // namespace corvane
