/*
 * Builds a round tinted button whose busy, disabled, icon and child state is settled once, when it
 * is constructed. The constructor chooses between spinner, child and icon, and starts no animation
 * itself. A mouse press runs a ripple value from 0 to 1, each step asks for a repaint, and the
 * paint event hands that value to a static routine that needs no button instance. Busy and
 * disabled share one test, which the press, key and click paths each consult.
 */
#include "corvane/widget/action_icon_button.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "corvane/widget/scroll_to_load_spinner.h"
#include "platform/ui/material_icon.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace corvane {

namespace {

constexpr int kRippleMs = 250;
constexpr qreal kRippleAlpha = 0.12;

// Replaces the colour's own alpha and does not multiply it, so a translucent input ends up exactly
// as opaque as `alpha` says.
QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(static_cast<float>(alpha));
    return color;
}

} // namespace

ActionIconButton::ActionIconButton(Params params, QWidget* parent)
    : QAbstractButton(parent)
    , params_(std::move(params)) {
    setObjectName(QStringLiteral("actionIconButton"));
    const int side = ThemeMetrics::px(params_.size);
    setFixedSize(side, side);
    setCursor(blocked() ? Qt::ArrowCursor : Qt::PointingHandCursor);
    setFocusPolicy(blocked() ? Qt::NoFocus : Qt::StrongFocus);
    if (!params_.tooltip.isEmpty()) {
        setToolTip(params_.tooltip);
        setAccessibleName(params_.tooltip);
    } else if (!params_.icon.isEmpty()) {
        setAccessibleName(params_.icon);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    if (params_.isLoading) {
        spinner_ = new ScrollToLoadSpinner(false, 0, qRound(spinnerScale * params_.size),
                                           params_.color, 2, this);
        layout->addWidget(spinner_, 0, Qt::AlignCenter);
        // The child is not shown while busy; it still belongs to the button.
        if (params_.child != nullptr) {
            params_.child->setParent(this);
            // Hidden explicitly, since a child widget not hidden this way would appear together
            // with its parent.
            params_.child->hide();
            child_ = params_.child;
        }
    } else if (params_.child != nullptr) {
        child_ = params_.child;
        child_->setParent(this);
        // Presses over the child go to the button beneath it; otherwise the child would receive
        // them first.
        child_->setAttribute(Qt::WA_TransparentForMouseEvents);
        layout->addWidget(child_, 0, Qt::AlignCenter);
    }
    ripple_ = new QVariantAnimation(this);
    ripple_->setDuration(kRippleMs);
    ripple_->setStartValue(0.0);
    ripple_->setEndValue(1.0);
    connect(ripple_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        rippleValue_ = value.toReal();
        update();
    });
    connect(ripple_, &QVariantAnimation::finished, this, [this] {
        // Back to 0, which paints no ripple; the last step would otherwise stay as a full disc at
        // half strength.
        rippleValue_ = 0.0;
        update();
    });
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Checked again here because a call to click() emits this signal without passing through
        // the mouse or key handlers.
        if (blocked() || !params_.onTap)
            return;
        // Calls a copy, so the callable outlives the call even if the callback destroys this
        // button and its params.
        const auto onTap = params_.onTap;
        onTap();
    });
}

QColor ActionIconButton::tint() const {
    return withAlpha(params_.color, blocked() ? fadedTintAlpha : tintAlpha);
}

qreal ActionIconButton::iconOpacity() const {
    return params_.isDisabled ? disabledIconOpacity : 1.0;
}

QWidget* ActionIconButton::shownChild() const {
    // The child is still held while busy, so the loading flag has to be tested and not just the
    // pointer.
    return params_.isLoading ? nullptr : child_.data();
}

QSize ActionIconButton::sizeHint() const {
    const int side = ThemeMetrics::px(params_.size);
    return QSize(side, side);
}

void ActionIconButton::paintFace(QPainter& painter, const QRectF& circle, const QString& icon,
                                 const QColor& color, qreal iconSize, bool faded, bool disabled,
                                 bool drawIcon, qreal ripple) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withAlpha(color, faded ? fadedTintAlpha : tintAlpha));
    painter.drawEllipse(circle);
    if (ripple > 0.0) {
        // Spreads from the centre to the rim and fades as it goes.
        const qreal radius = circle.width() / 2.0 * ripple;
        // Halfway, at ripple 0.5, the disc has half the radius and an alpha of 0.12 * 0.75 = 0.09;
        // at the rim it is down to 0.06.
        painter.setBrush(withAlpha(color, kRippleAlpha * (1.0 - ripple * 0.5)));
        painter.drawEllipse(circle.center(), radius, radius);
    }
    if (drawIcon && !icon.isEmpty()) {
        const int side = ThemeMetrics::px(iconSize);
        // The pixmap is requested at the device's pixel ratio to stay sharp on high-density
        // screens.
        const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
        painter.setOpacity(disabled ? disabledIconOpacity : 1.0);
        const QRectF target(circle.center().x() - side / 2.0, circle.center().y() - side / 2.0,
                            side, side);
        painter.drawPixmap(target.toRect(),
                           platform::ui::materialIconPixmap(icon, side, color, ratio));
    }
    painter.restore();
}

void ActionIconButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    // `child_` turns null by itself if the child is destroyed elsewhere, and the icon is then
    // drawn again.
    paintFace(p, circle, params_.icon, params_.color, params_.iconSize, blocked(),
              params_.isDisabled, !params_.isLoading && child_.isNull(), rippleValue_);
    if (hasFocus()) {
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(ThemeColors::focusRing(), ThemeMetrics::get(Metric::FocusRingWidth)));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(circle.adjusted(1, 1, -1, -1));
    }
}

void ActionIconButton::mousePressEvent(QMouseEvent* event) {
    if (blocked()) {
        // Accepted, so that a press on a blocked button does not travel on to the parent widget.
        event->accept();
        return;
    }
    // start() does nothing on a running animation, so a quick second press needs the stop to begin
    // again from the centre.
    ripple_->stop();
    ripple_->start();
    QAbstractButton::mousePressEvent(event);
}

void ActionIconButton::keyPressEvent(QKeyEvent* event) {
    if (blocked()) {
        // Ignored, unlike a press, so that the parent can still handle the key.
        event->ignore();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

bool ActionIconButton::hitButton(const QPoint& pos) const {
    const QPointF centre = QRectF(rect()).center();
    const qreal radius = width() / 2.0;
    const QPointF d = QPointF(pos) - centre;
    // Compares squared distances: with a side of 40, the point (2, 2) gives 648 against 400 and
    // misses, while (6, 6) gives 392 and hits.
    return d.x() * d.x() + d.y() * d.y() <= radius * radius;
}

} // namespace corvane
