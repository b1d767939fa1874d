/*
 * Paints a turning arc whose position is a single number, the phase. A looping animation feeds
 * setPhase(), which stores the value and asks for a repaint; paintEvent() turns it into an angle.
 * The animation runs only between show and hide, so a hidden spinner causes no repaints.
 */
#include "corvane/widget/scroll_to_load_spinner.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"

#include <QPainter>
#include <QVariantAnimation>

namespace corvane {

namespace {
const QString kCaption = QStringLiteral("Loading\u2026");
constexpr int kCaptionGap = 8;
constexpr int kCaptionHeight = 16;
} // namespace

ScrollToLoadSpinner::ScrollToLoadSpinner(bool showLabel, int padding, int size, const QColor& color,
                                         qreal strokeWidth, QWidget* parent)
    : QWidget(parent)
    , showLabel_(showLabel)
    , padding_(padding)
    , size_(size)
    , color_(color)
    , strokeWidth_(strokeWidth)
    , animation_(new QVariantAnimation(this)) {
    animation_->setDuration(1400);
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setLoopCount(-1);
    connect(animation_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant& v) { setPhase(v.toReal()); });
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

// Does not stop the animation, so a phase set by hand holds only while the animation is stopped;
// otherwise the next tick replaces it.
void ScrollToLoadSpinner::setPhase(qreal phase) {
    phase_ = phase;
    update();
}

// Padding counts above and below. With the defaults the size is 24 x 24; with the caption it is 24
// + 8 + 16 = 48 high and at least 64 wide.
QSize ScrollToLoadSpinner::sizeHint() const {
    int height = size_ + 2 * padding_;
    if (showLabel_)
        height += kCaptionGap + kCaptionHeight;
    return QSize(qMax(size_, showLabel_ ? 64 : 0), height);
}

void ScrollToLoadSpinner::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Starting after a stop begins again at phase 0, not where the arc was when hidden.
    animation_->start();
}

void ScrollToLoadSpinner::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    animation_->stop();
}

void ScrollToLoadSpinner::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int contentHeight = size_ + (showLabel_ ? kCaptionGap + kCaptionHeight : 0);
    const int top = (height() - contentHeight) / 2;
    // The pen is centred on the outline, so the circle shrinks by half a stroke on each side: size
    // 24 and stroke 2.5 give a 21.5 rectangle whose outer edge is exactly 24.
    const qreal inset = strokeWidth_ / 2;
    const QRectF arcRect(width() / 2.0 - size_ / 2.0 + inset, top + inset, size_ - strokeWidth_,
                         size_ - strokeWidth_);
    p.setPen(QPen(trackColor, strokeWidth_));
    p.drawEllipse(arcRect);
    QPen arc(color_, strokeWidth_);
    arc.setCapStyle(Qt::RoundCap);
    p.setPen(arc);
    // Qt counts arcs in sixteenths of a degree, anticlockwise from three o'clock. Adding 90 * 16
    // moves the start to the top and the minus signs turn it clockwise: phase 0.25 gives -1440 +
    // 1440 = 0, three o'clock. The arc spans 100 degrees.
    const int start = static_cast<int>(-phase_ * 360 * 16);
    p.drawArc(arcRect, start + 90 * 16, -100 * 16);
    if (showLabel_) {
        p.setFont(getAppTextStyle(Qt::black, 500, 12).font);
        p.setPen(detail::argb(Shades::neutralTone60));
        p.drawText(QRectF(0, top + size_ + kCaptionGap, width(), kCaptionHeight), Qt::AlignCenter,
                   kCaption);
    }
}

} // namespace corvane
