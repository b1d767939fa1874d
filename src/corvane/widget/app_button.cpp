/*
 * Paints the button itself instead of letting the style draw it, and lays out the space around and
 * inside the painted box. The widget's rectangle minus the outer margins gives the box, which
 * bounds clicks, the fill and the busy indicator; the box minus the inset at both sides gives the
 * room for icon and text. Setters store their value, then ask for a new layout and a repaint, so
 * the size hints and the painting work from the same look, font and margins. Painting runs from
 * fill to tint, outline and ring, and ends there while an indicator stands in for the content.
 */
#include "corvane/widget/app_button.h"

#include "corvane/utils/theme_colors.h"
#include "corvane/utils/theme_metrics.h"
#include "platform/ui/material_icon.h"

#include <QEvent>
#include <QFocusEvent>
#include <QPainter>
#include <QPainterPath>
#include <QShortcutEvent>

namespace corvane {

AppButton::AppButton(const QString& text, QWidget* parent)
    : QPushButton(text, parent) {
    // Makes Qt repaint on pointer enter and leave; without it the hover tint would not follow the
    // pointer.
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    // Look gives its text colour no default, so the theme's is set here. setLook replaces the
    // whole struct, so a caller's Look has to bring its own text colour.
    look_.text = ThemeColors::text();
}

void AppButton::setLook(const Look& look) {
    look_ = look;
    updateGeometry();
    update();
}

void AppButton::setTextFont(const QFont& font) {
    textFont_ = font;
    updateGeometry();
    update();
}

// The indicator is placed again because the margins move the box; setLook needs no such step,
// since no field of Look has a part in boxRect.
void AppButton::setOuterMargins(const QMargins& margins) {
    outer_ = margins;
    updateGeometry();
    placeBusyIndicator();
    update();
}

void AppButton::setMaterialIcon(const QString& name, int size, const QColor& color) {
    if (name.isEmpty()) {
        setIcon(QIcon());
        return;
    }
    setIcon(QIcon(platform::ui::materialIconPixmap(name, size, color, 2.0)));
    setIconSize(QSize(size, size));
}

void AppButton::setBusyIndicator(QWidget* indicator) {
    // Passing the present indicator again must not delete it. A different one is deleted through
    // the event loop, so the swap may happen inside one of its own handlers.
    if (busyIndicator_ != nullptr && busyIndicator_ != indicator) {
        busyIndicator_->deleteLater();
    }
    busyIndicator_ = indicator;
    if (busyIndicator_ != nullptr) {
        busyIndicator_->setParent(this);
        busyIndicator_->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Comes after setParent, which hides a widget: an indicator handed over while the button
        // is already busy has to be shown again.
        busyIndicator_->setVisible(busy_);
        placeBusyIndicator();
    }
}

void AppButton::setBusy(bool busy) {
    busy_ = busy;
    if (busyIndicator_ != nullptr) {
        busyIndicator_->setVisible(busy);
        placeBusyIndicator();
    }
    update();
}

QRect AppButton::boxRect() const {
    return rect().marginsRemoved(outer_);
}

QRect AppButton::contentRect() const {
    return boxRect().adjusted(look_.inset, 0, -look_.inset, 0);
}

QColor AppButton::currentFill() const {
    if (!isEnabled() && look_.greyWhenDisabled) {
        return ThemeColors::disabledFill();
    }
    return look_.fill;
}

QColor AppButton::currentText() const {
    if (!isEnabled() && look_.greyWhenDisabled) {
        return ThemeColors::disabledText();
    }
    return look_.text;
}

// Measures with the room left beside the icon: content 100 wide, icon 20 and spacing 8 leave 72
// for the text. A box narrower than its insets gives a negative width, hence the clamp to 0.
// Wrapped text is returned whole, as it is broken into lines when painted.
QString AppButton::shownText() const {
    const QRect content = contentRect();
    int room = content.width();
    if (!icon().isNull()) {
        room -= iconSize().width() + look_.spacing;
    }
    if (look_.wrap) {
        return text();
    }
    return QFontMetrics(textFont())
        .elidedText(text(), Qt::ElideRight, qMax(0, room), Qt::TextShowMnemonic);
}

// With inset 16, text 50 wide, icon 20 and spacing 8 the box is 32 + 50 + 20 + 8 = 110 wide, and
// the outer margins come on top. An icon without text adds no spacing. The text counts as one line
// here even when it may wrap.
QSize AppButton::sizeHint() const {
    const QFontMetrics metrics(textFont());
    int width = 2 * look_.inset + metrics.size(Qt::TextShowMnemonic, text()).width();
    if (!icon().isNull()) {
        width += iconSize().width() + (text().isEmpty() ? 0 : look_.spacing);
    }
    const int height = look_.boxHeight > 0
                           ? look_.boxHeight
                           : qMax(metrics.height(), icon().isNull() ? 0 : iconSize().height()) +
                                 ThemeMetrics::px(12);
    return QSize(width + outer_.left() + outer_.right(), height + outer_.top() + outer_.bottom());
}

// Lets a layout squeeze the text down to its ellipsis, while the height stays that of sizeHint.
// qMin keeps the minimum from passing the preferred width when the text is shorter than an
// ellipsis, as with an empty one.
QSize AppButton::minimumSizeHint() const {
    const QSize hint = sizeHint();
    if (look_.wrap) {
        return QSize(qMin(hint.width(), 2 * look_.inset + outer_.left() + outer_.right()),
                     hint.height());
    }
    const int ellipsis = QFontMetrics(textFont()).horizontalAdvance(QStringLiteral("\u2026"));
    return QSize(qMin(hint.width(), 2 * look_.inset + ellipsis + outer_.left() + outer_.right()),
                 hint.height());
}

bool AppButton::event(QEvent* event) {
    if (event->type() == QEvent::Shortcut && isEnabled()) {
        auto* shortcut = static_cast<QShortcutEvent*>(event);
        if (!shortcut->isAmbiguous()) {
            // Focus moves before the click, so a handler that sends the focus elsewhere has the
            // last word. The shortcut reason also turns the focus ring on through focusInEvent.
            setFocus(Qt::ShortcutFocusReason);
            click();
            // Nothing of the button is used after click(), which runs the connected slots. An
            // ambiguous shortcut, or one that reaches a disabled button, goes to the base class
            // instead.
            return true;
        }
    }
    return QPushButton::event(event);
}

bool AppButton::hitButton(const QPoint& pos) const {
    return boxRect().contains(pos);
}

void AppButton::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    placeBusyIndicator();
}

void AppButton::focusInEvent(QFocusEvent* event) {
    // The ring marks where Tab (or a shortcut) went, not where a dialog put the focus.
    keyboardFocus_ = event->reason() == Qt::TabFocusReason ||
                     event->reason() == Qt::BacktabFocusReason ||
                     event->reason() == Qt::ShortcutFocusReason;
    QPushButton::focusInEvent(event);
}

void AppButton::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange) {
        update();
    }
}

void AppButton::placeBusyIndicator() {
    if (busyIndicator_ == nullptr) {
        return;
    }
    // A hint larger than the box is cut to it, so the offsets below can't turn negative: a 20 by
    // 20 indicator in a 100 by 40 box lands 40 from its left and 10 from its top.
    const QSize hint = busyIndicator_->sizeHint().boundedTo(boxRect().size());
    const QRect box = boxRect();
    busyIndicator_->setGeometry(box.left() + (box.width() - hint.width()) / 2,
                                box.top() + (box.height() - hint.height()) / 2, hint.width(),
                                hint.height());
}

void AppButton::paintEvent(QPaintEvent* /*event*/) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF box = QRectF(boxRect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, look_.radius, look_.radius);
    p.fillPath(path, currentFill());
    if (look_.hoverTint.alpha() > 0 && isEnabled() && (underMouse() || isDown())) {
        p.fillPath(path, look_.hoverTint);
    }
    if (look_.outline.alpha() > 0) {
        p.setPen(QPen(isEnabled() || !look_.greyWhenDisabled ? look_.outline
                                                             : ThemeColors::disabledText(),
                      look_.outlineWidth));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    if (showsFocusRing()) {
        const qreal ring = ThemeMetrics::get(Metric::FocusRingWidth);
        p.setPen(QPen(ThemeColors::focusRing(), ring));
        p.setBrush(Qt::NoBrush);
        // Drawn half its width further in, so the ring's outer edge follows the path instead of
        // spilling over it.
        p.drawRoundedRect(box.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2), look_.radius,
                          look_.radius);
    }
    // Busy without an indicator, or after the indicator was deleted elsewhere, still paints the
    // content.
    if (busy_ && busyIndicator_ != nullptr) {
        return;
    }
    const QRect content = contentRect();
    const bool hasIcon = !icon().isNull();
    const QString shown = shownText();
    const int flags = Qt::TextShowMnemonic | (look_.wrap ? Qt::TextWordWrap : 0);
    int textWidth = 0;
    int textHeight = 0;
    if (!shown.isEmpty()) {
        // The height of 10000 is only a generous bound, so that wrapped text is measured with all
        // its lines.
        const QSize size =
            QFontMetrics(textFont())
                .boundingRect(QRect(0, 0,
                                    qMax(0, content.width() -
                                                (hasIcon ? iconSize().width() + look_.spacing : 0)),
                                    10000),
                              flags, shown)
                .size();
        textWidth = size.width();
        textHeight = size.height();
    }
    const int iconWidth = hasIcon ? iconSize().width() : 0;
    const int gap = hasIcon && !shown.isEmpty() ? look_.spacing : 0;
    // Icon, gap and text are aligned as one block. With content from 16 to 184, icon 20, gap 8 and
    // text 60 the block is 88 wide: centred it starts at 16 + (168 - 88) / 2 = 56, right-aligned
    // at 184 - 88 = 96. QRect::right() is left + width - 1, hence the + 1.
    const int total = iconWidth + gap + textWidth;
    int x = content.left();
    if (look_.alignment & Qt::AlignHCenter) {
        x = content.left() + (content.width() - total) / 2;
    } else if (look_.alignment & Qt::AlignRight) {
        x = content.right() + 1 - total;
    }
    if (hasIcon) {
        const QPixmap pixmap = icon().pixmap(iconSize(), devicePixelRatioF(),
                                             isEnabled() ? QIcon::Normal : QIcon::Disabled);
        p.drawPixmap(QPoint(x, content.top() + (content.height() - iconSize().height()) / 2),
                     pixmap);
        x += iconWidth + gap;
    }
    if (!shown.isEmpty()) {
        p.setPen(currentText());
        p.setFont(textFont());
        p.drawText(QRect(x, content.top() + (content.height() - textHeight) / 2,
                         qMin(textWidth, content.right() + 1 - x), textHeight),
                   flags | Qt::AlignLeft | Qt::AlignVCenter, shown);
    }
}

} // namespace corvane
