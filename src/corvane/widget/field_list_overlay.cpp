/*
 * A frameless popup that shows a scrollable list beside an anchor widget and grows open from the
 * anchor's edge. showAt works out the full target rectangle, and an animation then changes a
 * factor from 0 to 1 that applyGeometry turns into the visible part of it. While open, event
 * filters on the anchor and its parents up to the window keep the list in place or hide it. A hide
 * emits dismissed unless it comes through closeQuietly. Keys go to the key handler first.
 */
#include "corvane/widget/field_list_overlay.h"

#include "corvane/utils/app_theme.h"
#include "corvane/utils/ease_curves.h"
#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace corvane {

namespace {

// Room around the panel for its soft shadow.
constexpr int kShadow = 8;

} // namespace

FieldListOverlay::FieldListOverlay(QWidget* owner)
    : QFrame(owner, Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint) {
    setObjectName(QStringLiteral("fieldListOverlay"));
    setAttribute(Qt::WA_TranslucentBackground);
    // A click outside only closes the list; it does not also act on what lies under it.
    setAttribute(Qt::WA_NoMouseReplay);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(kShadow, kShadow, kShadow, kShadow);
    panel_ = new QWidget(this);
    panel_->setObjectName(QStringLiteral("fieldListPanel"));
    outer->addWidget(panel_);
    auto* panelLayout = new QVBoxLayout(panel_);
    panelLayout->setContentsMargins(1, 1, 1, 1);
    scroll_ = new QScrollArea(panel_);
    scroll_->setObjectName(QStringLiteral("fieldListScroll"));
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus, so it does not draw key presses away from the overlay.
    scroll_->setFocusPolicy(Qt::NoFocus);
    panelLayout->addWidget(scroll_);

    expand_ = new QVariantAnimation(this);
    expand_->setDuration(growDurationMs);
    expand_->setEasingCurve(easeInOutCurve());
    expand_->setStartValue(0.0);
    expand_->setEndValue(1.0);
    connect(expand_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        factor_ = v.toReal();
        applyGeometry();
    });
}

FieldListOverlay::~FieldListOverlay() {
    quiet_ = true;
    watchAnchor(false);
}

void FieldListOverlay::setLook(const Look& look) {
    look_ = look;
    // Rounded up to whole pixels and at least 1, so the content does not cover the outline: a
    // border of 1.5 gives 2. fullHeight must use the same inset.
    const int inset = qMax(1, qCeil(look_.border));
    panel_->layout()->setContentsMargins(inset, inset, inset, inset);
    update();
}

void FieldListOverlay::setContent(QWidget* content) {
    // The old content may be running the click that replaces it: it goes later.
    if (QWidget* old = scroll_->takeWidget()) {
        old->hide();
        old->deleteLater();
    }
    scroll_->setWidget(content);
    AppTheme::clearScrollBackground(scroll_);
}

int FieldListOverlay::fullHeight() const {
    const int inset = qMax(1, qCeil(look_.border));
    const int content = scroll_->widget() ? scroll_->widget()->sizeHint().height() : 0;
    // Content of 120 with an inset of 1 asks for 122, and anything above the look's maximum
    // scrolls. Without content only the two insets remain.
    return qMin(ThemeMetrics::px(look_.maxHeight), content + 2 * inset);
}

void FieldListOverlay::showAt(QWidget* anchor) {
    // The old anchor's filters come off before anchor_ changes, and the factor is reset before
    // reposition, so that the popup first appears at its smallest size and not at the size of an
    // earlier showing.
    watchAnchor(false);
    anchor_ = anchor;
    watchAnchor(true);
    factor_ = 0.0;
    reposition();
    show();
    expand_->start();
}

void FieldListOverlay::reposition() {
    if (!anchor_)
        return;
    QWidget* window = anchor_->window();
    // Placement is decided in window coordinates, where the room above and below can be compared;
    // the popup is a top-level window, so the result is then mapped to global ones.
    const QRect field(anchor_->mapTo(window, QPoint()), anchor_->size());
    const QRect target = listGeometry(field, window->height(), fullHeight(), placement_);
    // Read back from the chosen rectangle, so that the growth direction matches the side the list
    // landed on. factor_ is untouched, which lets a move during the animation go on smoothly.
    upward_ = target.bottom() < field.top();
    target_ = QRect(window->mapToGlobal(target.topLeft()), target.size());
    applyGeometry();
}

void FieldListOverlay::applyGeometry() {
    // Before the first reposition, or with an empty target, there is nothing to place.
    if (!target_.isValid())
        return;
    const int shown = qMax(1, qRound(target_.height() * factor_));
    QRect panel = target_;
    // An upward list keeps its bottom edge by the field. QRect's bottom is top + height - 1, hence
    // the + 1: a target from 100 to 299 at factor 0.25 shows 50 pixels, from 250 to 299.
    if (upward_)
        panel.setTop(panel.bottom() - shown + 1);
    else
        panel.setHeight(shown);
    // The window is larger than the panel by the shadow's room, which the outer layout takes off
    // again, so the panel itself lands on the target.
    setGeometry(panel.adjusted(-kShadow, -kShadow, kShadow, kShadow));
}

void FieldListOverlay::closeQuietly() {
    // hide() delivers hideEvent before it returns, so the flag needs to be set only around this
    // call; later hides report again.
    quiet_ = true;
    expand_->stop();
    watchAnchor(false);
    hide();
    quiet_ = false;
}

void FieldListOverlay::watchAnchor(bool watch) {
    // The guarded pointers turn null when a widget dies, and those are skipped.
    for (const QPointer<QWidget>& w : watched_) {
        if (w)
            w->removeEventFilter(this);
    }
    watched_.clear();
    if (!watch)
        return;
    // A parent's move shifts the field on screen without a Move event for the field itself, so the
    // whole line up to the window is watched.
    for (QWidget* w = anchor_; w; w = w->parentWidget()) {
        w->installEventFilter(this);
        watched_.append(w);
        if (w->isWindow())
            break;
    }
}

// A focused child gets its key presses before the overlay does; the filter offers them to the key
// handler first.
void FieldListOverlay::routeKeysFrom(QWidget* child) {
    child->installEventFilter(this);
}

bool FieldListOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && keyHandler_ &&
        isAncestorOf(qobject_cast<QWidget*>(watched)) &&
        keyHandler_(static_cast<QKeyEvent*>(event)))
        return true;
    // The filter serves two kinds of objects: children routed for their keys, and the anchor's
    // line, told apart by this lookup. Events of the anchor's line are only observed and still
    // reach their widget.
    const bool isAnchorLine =
        std::any_of(watched_.cbegin(), watched_.cend(),
                    [watched](const QPointer<QWidget>& w) { return w == watched; });
    if (isAnchorLine && isVisible()) {
        if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            reposition();
        else if (event->type() == QEvent::Hide)
            hide(); // reported as a dismissal
    }
    return QFrame::eventFilter(watched, event);
}

void FieldListOverlay::keyPressEvent(QKeyEvent* event) {
    if (keyHandler_ && keyHandler_(event)) {
        event->accept();
        return;
    }
    // Keys the handler declines get Qt's default treatment, in which Escape closes a popup and so
    // ends in hideEvent.
    QFrame::keyPressEvent(event);
}

void FieldListOverlay::hideEvent(QHideEvent* event) {
    QFrame::hideEvent(event);
    // However the list was hidden, the anchor's filters come off here; showAt installs them again.
    watchAnchor(false);
    if (!quiet_)
        emit dismissed();
}

void FieldListOverlay::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A pen is drawn centred on its path, so the outline moves in by half its width to stay inside
    // the panel: 0.5 for a border of 1.
    const qreal half = look_.border / 2.0;
    const QRectF panel = QRectF(panel_->geometry()).adjusted(half, half, -half, -half);
    const qreal radius = ThemeMetrics::px(look_.radius);
    // A soft shadow, a little lower than the panel.
    for (int i = kShadow; i > 0; --i) {
        QColor shade = ThemeColors::shadow();
        shade.setAlphaF(shade.alphaF() * 0.35F / static_cast<float>(i));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(panel.adjusted(-i, -i + 4, i, i + 4).intersected(QRectF(rect())),
                          radius + i, radius + i);
    }
    QPainterPath path;
    path.addRoundedRect(panel, radius, radius);
    p.fillPath(path, look_.fill);
    p.setPen(QPen(look_.borderColor, look_.border));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}

bool FieldListOverlay::opensUpward(int fieldTop, int fieldHeight, int windowHeight) {
    const int spaceBelow = windowHeight - (fieldTop + fieldHeight);
    // Both must hold: too little room below, and more above. In a window of 800, a field at 600
    // with height 50 has 150 below and 600 above, so it opens upward if the minimum exceeds 150.
    return spaceBelow < ThemeMetrics::get(Metric::DropdownMinRoomBelow) && fieldTop > spaceBelow;
}

QRect FieldListOverlay::listGeometry(const QRect& field, int windowHeight, int listHeight,
                                     Placement placement) {
    const int gap = ThemeMetrics::get(Metric::DropdownGap);
    // Other placements stay below the field whatever the room. Upward, a field at 600 with a gap
    // of 4 and a list of 200 puts the list's top at 396.
    if (placement == Placement::BelowOrAbove &&
        opensUpward(field.top(), field.height(), windowHeight))
        return QRect(field.left(), field.top() - gap - listHeight, field.width(), listHeight);
    return QRect(field.left(), field.top() + field.height() + gap, field.width(), listHeight);
}

} // namespace corvane
