/*
 * Draws a rounded chip that blends between its plain and its chosen look, and turns a left press
 * and release inside it into one callback. chosen_ is the state the chip settles in and
 * chosenAmount_ is how far the drawing has come; setChosen changes the first and animateTo moves
 * the second. A palette chip has no animation and jumps to the new look, while a field chip
 * repaints on each animation step. paintEvent asks fillFor, borderFor and labelFor for both looks
 * and mixes them by chosenAmount_.
 */
#include "corvane/widget/choice_chip.h"

#include "corvane/utils/app_text_style.h"
#include "corvane/utils/theme_colors.h"
#include "platform/ui/material_icon.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace corvane {

namespace {

QColor neutralText() {

    return ThemeColors::fieldIdleLabel();
}
QColor neutralBorder() {
    return ThemeColors::fieldOutline();
}
QColor errorColor() {
    return ThemeColors::fieldError();
}
QColor errorFill() {
    return ThemeColors::fieldErrorFill();
}
constexpr int paletteHeight = 44;
constexpr int fieldHeight = 36;
constexpr int fieldPadding = 14;
constexpr int checkSize = 16;
constexpr int ringWidth = 2;

// Blends each channel, alpha included, along a straight line: amount 0 gives from, 1 gives to, and
// 0.25 between alphas 0.2 and 1.0 gives 0.4.
QColor mix(const QColor& from, const QColor& to, qreal amount) {
    const auto lerp = [amount](float a, float b) { return a + (b - a) * float(amount); };
    return QColor::fromRgbF(lerp(from.redF(), to.redF()), lerp(from.greenF(), to.greenF()),
                            lerp(from.blueF(), to.blueF()), lerp(from.alphaF(), to.alphaF()));
}

// The given alpha replaces the colour's own alpha, it does not scale it.
QColor withAlpha(QColor color, qreal alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

QFont chipFont(ChoiceChip::Kind kind, bool chosen) {
    return getAppTextStyle(Qt::black, chosen ? 600 : 500,
                           kind == ChoiceChip::Kind::palette ? 13.5 : 13)
        .font;
}

} // namespace

ChoiceChip::ChoiceChip(Kind kind, const QString& label, const QColor& itemColor, bool chosen,
                       bool isError, QWidget* parent)
    : QWidget(parent)
    , kind_(kind)
    , label_(label)
    , itemColor_(itemColor)
    , chosen_(chosen)
    , isError_(isError)
    , chosenAmount_(chosen ? 1.0 : 0.0) {
    setObjectName(QStringLiteral("choiceChip"));
    setCursor(Qt::PointingHandCursor);
    setAttribute(Qt::WA_Hover);
    // Ignored makes a layout disregard the width in sizeHint, so palette chips can share a row
    // evenly whatever their labels; a field chip keeps the hinted width.
    setSizePolicy(kind_ == Kind::palette ? QSizePolicy::Ignored : QSizePolicy::Fixed,
                  QSizePolicy::Fixed);
    if (kind_ == Kind::field) {
        animation_ = new QVariantAnimation(this);
        animation_->setDuration(fieldAnimationMs);
        animation_->setEasingCurve(QEasingCurve::InOutCubic);
        connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
            chosenAmount_ = v.toReal();
            update();
        });
        // The owner builds the field again on every choice: the chip that is built chosen
        // blends into its look when it first shows.
        if (chosen_) {
            chosenAmount_ = 0.0;
            blendInOnShow_ = true;
        }
    }
}

void ChoiceChip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The flag is cleared before the blend starts, so hiding and showing the chip again does not
    // replay it.
    if (blendInOnShow_) {
        blendInOnShow_ = false;
        animateTo(chosen_);
    }
}

void ChoiceChip::setChosen(bool chosen) {
    if (chosen == chosen_)
        return;
    chosen_ = chosen;
    // A blend still waiting for the first show is dropped here, because animateTo starts the new
    // one at once.
    blendInOnShow_ = false;
    animateTo(chosen);
    // The check mark and the heavier font change a field chip's sizeHint, so the layout has to ask
    // for it again.
    updateGeometry();
}

void ChoiceChip::setFocused(bool focused) {
    if (focused == focused_)
        return;
    focused_ = focused;
    update();
}

void ChoiceChip::animateTo(bool chosen) {
    const qreal target = chosen ? 1.0 : 0.0;
    if (animation_ == nullptr) {
        chosenAmount_ = target;
        update();
        return;
    }
    animation_->stop();
    // Starts from the amount now drawn, not from the opposite end: a chip unchosen at 0.6 runs
    // from 0.6 to 0 without a jump.
    animation_->setStartValue(chosenAmount_);
    animation_->setEndValue(target);
    animation_->start();
}

// The state is an argument, not read from chosen_, so that paintEvent can get both ends of the
// blend. Chosen wins over error here and in the two methods below: isError_ affects only the
// unchosen colours.
QColor ChoiceChip::fillFor(bool chosen) const {
    if (chosen)
        return kind_ == Kind::palette ? itemColor_ : withAlpha(itemColor_, 0.1);
    return isError_ ? errorFill() : ThemeColors::surface();
}

QColor ChoiceChip::borderFor(bool chosen) const {
    if (chosen)
        return itemColor_;
    return isError_ ? errorColor() : withAlpha(neutralBorder(), 0.2);
}

QColor ChoiceChip::labelFor(bool chosen) const {
    if (chosen)
        return kind_ == Kind::palette ? QColor(Qt::white) : itemColor_;
    // The field keeps its unchosen labels neutral in the error look; only the border is red.
    return isError_ && kind_ == Kind::palette ? errorColor() : neutralText();
}

// Gives the settled colour, not the one on screen: halfway through a blend it already returns the
// target.
QColor ChoiceChip::fillColor() const {
    return fillFor(chosen_);
}

QColor ChoiceChip::borderColor() const {
    return borderFor(chosen_);
}

QColor ChoiceChip::labelColor() const {
    return labelFor(chosen_);
}

QColor ChoiceChip::ringColor() const {
    return focused_ ? itemColor_ : QColor(Qt::transparent);
}

QSize ChoiceChip::sizeHint() const {
    const QFontMetrics metrics(chipFont(kind_, chosen_));
    if (kind_ == Kind::palette)
        return {metrics.horizontalAdvance(label_) + 24 + 2 * ringWidth,
                paletteHeight + 2 * ringWidth};
    // An unchosen field chip reserves no room for the check. With a text width of 50, a chosen one
    // asks for 50 + 28 + 22 + 4 = 104 px.
    const int check = chosen_ ? checkSize + 6 : 0;
    return {metrics.horizontalAdvance(label_) + 2 * fieldPadding + check + 2 * ringWidth,
            fieldHeight + 2 * ringWidth};
}

QSize ChoiceChip::minimumSizeHint() const {
    // A palette chip may shrink to 20 px because paintEvent elides its label; a field label is
    // drawn whole, so its hint is also its minimum.
    if (kind_ == Kind::palette)
        return {2 * ringWidth + 16, paletteHeight + 2 * ringWidth};
    return sizeHint();
}

void ChoiceChip::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal amount = chosenAmount_;
    const QRectF box = QRectF(rect()).adjusted(ringWidth, ringWidth, -ringWidth, -ringWidth);
    const qreal radius = kind_ == Kind::palette ? 10 : 18;

    if (focused_) {
        // The glow, then the ring.
        p.setPen(Qt::NoPen);
        for (int i = 2; i >= 1; --i) {
            p.setBrush(withAlpha(itemColor_, 0.10));
            p.drawRoundedRect(box.adjusted(-i, -i, i, i), radius + i, radius + i);
        }
        p.setPen(QPen(ringColor(), ringWidth));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(box.adjusted(-1, -1, 1, 1), radius + 1, radius + 1);
    } else if (kind_ == Kind::palette && amount > 0) {
        // The soft shadow of a chosen palette chip.
        p.setPen(Qt::NoPen);
        p.setBrush(withAlpha(itemColor_, 0.18 * amount));
        p.drawRoundedRect(box.translated(0, 1.5).adjusted(0, 0, 0, 1), radius, radius);
    }

    const QColor fill = mix(fillFor(false), fillFor(true), amount);
    const QColor border = mix(borderFor(false), borderFor(true), amount);
    const QColor text = mix(labelFor(false), labelFor(true), amount);
    const qreal borderWidth = chosen_ || isError_ ? 1.2 : 1.0;
    p.setPen(QPen(border, borderWidth));
    p.setBrush(fill);
    // Moves the line inwards by half the pen, 0.6 px for a 1.2 px border, so that the stroke's
    // outer edge falls on the box.
    const qreal inset = borderWidth / 2;
    p.drawRoundedRect(box.adjusted(inset, inset, -inset, -inset), radius, radius);

    const QFont font = chipFont(kind_, chosen_);
    p.setFont(font);
    p.setPen(text);
    if (kind_ == Kind::palette) {
        const QString shown =
            QFontMetrics(font).elidedText(label_, Qt::ElideRight, int(box.width()) - 12);
        p.drawText(box, Qt::AlignCenter, shown);
        return;
    }
    QRectF textBox = box.adjusted(fieldPadding, 0, -fieldPadding, 0);
    // Tests chosen_, not the amount: the check fades in with the blend but goes at once when the
    // chip is unchosen, as sizeHint then no longer counts its room.
    if (chosen_) {
        const QPixmap check = platform::ui::materialIconPixmap(
            QStringLiteral("check_circle"), checkSize, itemColor_, devicePixelRatioF());
        p.setOpacity(amount);
        p.drawPixmap(QPointF(textBox.left(), box.center().y() - checkSize / 2.0), check);
        p.setOpacity(1.0);
        textBox.setLeft(textBox.left() + checkSize + 6);
    }
    p.drawText(textBox, Qt::AlignLeft | Qt::AlignVCenter, label_);
}

void ChoiceChip::mousePressEvent(QMouseEvent* event) {
    // Pressing another button while the left one is held clears the flag, so that gesture no
    // longer counts as a click.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void ChoiceChip::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    // The flag and the event are settled before the callback, because the owner may rebuild its
    // chips there; use no member after onClick_ has run.
    pressed_ = false;
    event->accept();
    if (click && onClick_)
        onClick_();
}

} // namespace corvane
