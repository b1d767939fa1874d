/*
 * Shows a list of pictures one at a time, with a counter and a row of dots laid over them. Arrow
 * keys, wheel and horizontal drags all end in setCurrentIndex, which limits the index and has
 * updateOverlays bring page, counter and dots into line. Sizes are settled there before
 * placeOverlays positions the overlays, and a resize only repeats the positioning. Without
 * pictures a placeholder is shown and input goes to the base class.
 */
#include "corvane/widget/cards/productservice/product_image_slider.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/widget/custom_network_image.h"
#include "platform/ui/material_icon.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace corvane {

namespace {

constexpr int kDotHeight = 6;
constexpr int kDotWidth = 6;
constexpr int kCurrentDotWidth = 20;
// One notch of a common mouse wheel, in the eighths of a degree that angleDelta reports.
constexpr int kWheelStep = 120;

} // namespace

ProductImageSlider::ProductImageSlider(QStringList urls, QWidget* parent)
    : QWidget(parent)
    , urls_(std::move(urls)) {
    setObjectName(QStringLiteral("productImageSlider"));
    setFixedHeight(kHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* fill = new QVBoxLayout(this);
    fill->setContentsMargins(0, 0, 0, 0);

    // Returns before pages, counter and dots are built, so code further down tests those pointers
    // or the list before use.
    if (urls_.isEmpty()) {
        auto* empty = new QFrame(this);
        empty->setObjectName(QStringLiteral("sliderEmpty"));
        empty->setStyleSheet(
            AppTheme::cardSheet(QStringLiteral("#sliderEmpty"),
                                CardLook().withFill(AppColors::grey200).withoutOutline()));
        auto* center = new QVBoxLayout(empty);
        QLabel* icon = platform::ui::makeMaterialIcon(QStringLiteral("image_not_supported"), 48,
                                                      detail::argb(Shades::grey500), empty);
        icon->setAlignment(Qt::AlignCenter);
        center->addWidget(icon, 0, Qt::AlignCenter);
        fill->addWidget(empty);
        return;
    }

    // The widget needs keyboard focus to receive the arrow keys.
    setFocusPolicy(Qt::StrongFocus);
    pages_ = new QStackedWidget(this);
    pages_->setObjectName(QStringLiteral("sliderPages"));
    // One page per address in list order, so a page index is also an index into `urls_`.
    for (const QString& url : std::as_const(urls_))
        pages_->addWidget(new CustomNetworkImage(url, std::nullopt, kHeight,
                                                 CustomNetworkImage::Fit::Cover, nullptr, pages_));
    fill->addWidget(pages_);

    if (urls_.size() >= 2) {
        // Counter and dots are children outside the `fill` layout, so they can float over the
        // pages but must be sized and moved by hand.
        counter_ = new QLabel(this);
        counter_->setObjectName(QStringLiteral("sliderCounter"));
        counter_->setStyleSheet(
            themed(QStringLiteral("QLabel { color: white; background: @blackA140; "
                                  "border-radius: 10px; padding: 3px 9px; "
                                  "font-size: 12px; font-weight: 600; }")));
        dots_ = new QWidget(this);
        dots_->setObjectName(QStringLiteral("sliderDots"));
        auto* row = new QHBoxLayout(dots_);
        row->setContentsMargins(0, 0, 0, 0);
        row->setSpacing(4);
        for (int i = 0; i < urls_.size(); ++i) {
            auto* dot = new QFrame(dots_);
            dot->setObjectName(QStringLiteral("sliderDot"));
            row->addWidget(dot);
        }
    }
    updateOverlays();
}

// The empty check must come first, because std::clamp needs a lower bound no greater than the
// upper one. With three pictures, a request for index 3 becomes 2; if 2 is already shown, nothing
// is redrawn. Callers can therefore step past either end freely.
void ProductImageSlider::setCurrentIndex(int index) {
    if (urls_.isEmpty())
        return;
    index = std::clamp(index, 0, static_cast<int>(urls_.size()) - 1);
    if (index == currentIndex_)
        return;
    currentIndex_ = index;
    updateOverlays();
}

QString ProductImageSlider::counterText() const {
    if (urls_.size() < 2)
        return {};
    return QString::number(currentIndex_ + 1) + QLatin1Char('/') + QString::number(urls_.size());
}

void ProductImageSlider::updateOverlays() {
    if (pages_)
        pages_->setCurrentIndex(currentIndex_);
    if (counter_) {
        counter_->setText(counterText());
        counter_->adjustSize();
    }
    if (dots_) {
        // The dots are found by object name and come in creation order, so position `i` matches
        // page `i`. Another QFrame of that name inside `dots_` would shift the highlight.
        const QList<QFrame*> dots = dots_->findChildren<QFrame*>(QStringLiteral("sliderDot"));
        for (int i = 0; i < dots.size(); ++i) {
            const bool current = i == currentIndex_;
            dots[i]->setFixedSize(current ? kCurrentDotWidth : kDotWidth, kDotHeight);
            dots[i]->setProperty("current", current);
            dots[i]->setStyleSheet(
                QStringLiteral("QFrame { background: %1; border-radius: 3px; }")
                    .arg(current ? QStringLiteral("white")
                                 : QColor::fromRgba(Shades::whiteA128).name(QColor::HexArgb)));
        }
        // The row's width must be up to date before it is centred: with three dots it is 20 + 6 +
        // 6 plus two gaps of 4, so 40.
        dots_->adjustSize();
    }
    placeOverlays();
}

// In a slider 400 wide, a dot row of 40 starts at x = 180. Raising keeps both overlays above the
// pages.
void ProductImageSlider::placeOverlays() {
    if (counter_) {
        counter_->move(width() - counter_->width() - 12, 12);
        counter_->raise();
    }
    if (dots_) {
        dots_->move((width() - dots_->width()) / 2, height() - kDotsBottom - dots_->height());
        dots_->raise();
    }
}

void ProductImageSlider::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeOverlays();
}

// At the first or last picture the key is still accepted, so it does not pass on to the parent.
void ProductImageSlider::keyPressEvent(QKeyEvent* event) {
    if (!urls_.isEmpty() && event->key() == Qt::Key_Right) {
        setCurrentIndex(currentIndex_ + 1);
        event->accept();
        return;
    }
    if (!urls_.isEmpty() && event->key() == Qt::Key_Left) {
        setCurrentIndex(currentIndex_ - 1);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ProductImageSlider::wheelEvent(QWheelEvent* event) {
    if (urls_.isEmpty()) {
        QWidget::wheelEvent(event);
        return;
    }
    // A sideways scroll when there is one, else the usual up and down; a notch turns one page.
    const QPoint delta = event->angleDelta();
    // Small steps from fine scrolling devices add up across events: three of -50 make -150, which
    // turns one page forward and leaves -30 for the next event. The loops let one large delta turn
    // several pages.
    wheelDelta_ += delta.x() != 0 ? delta.x() : delta.y();
    while (wheelDelta_ <= -kWheelStep) {
        wheelDelta_ += kWheelStep;
        setCurrentIndex(currentIndex_ + 1);
    }
    while (wheelDelta_ >= kWheelStep) {
        wheelDelta_ -= kWheelStep;
        setCurrentIndex(currentIndex_ - 1);
    }
    event->accept();
}

// Only the starting x is kept; the page does not move during the drag and turns on release.
void ProductImageSlider::mousePressEvent(QMouseEvent* event) {
    if (!urls_.isEmpty() && event->button() == Qt::LeftButton) {
        dragStart_ = event->position().x();
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void ProductImageSlider::mouseReleaseEvent(QMouseEvent* event) {
    if (dragStart_ && event->button() == Qt::LeftButton) {
        const qreal moved = event->position().x() - *dragStart_;
        // Cleared whatever the distance, so a start point serves one release only. A drag shorter
        // than `kDragDistance` turns no page but is still accepted.
        dragStart_.reset();
        // Dragged to the left shows the next picture, to the right the one before.
        if (moved <= -kDragDistance)
            setCurrentIndex(currentIndex_ + 1);
        else if (moved >= kDragDistance)
            setCurrentIndex(currentIndex_ - 1);
        event->accept();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

} // namespace corvane
