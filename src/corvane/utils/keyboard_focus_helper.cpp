/*
 * Wraps a control in a widget that takes the focus in its place and runs one stored action on a
 * key, a click or the arrival of keyboard focus. Whether it can take focus depends on the disabled
 * flag and on having an action, so both setters end in applyFocusPolicy. Focus events redraw the
 * look, may run the action through runGuarded and queue scrollToCenter. A process-wide error flag,
 * set by ErrorFocusScope, holds back only the automatic run.
 */
#include "corvane/utils/keyboard_focus_helper.h"

#include "corvane/utils/ease_curves.h"
#include "platform/async/clock.h"
#include "platform/async/next_turn.h"
#include "platform/ui/overlay_host.h"

#include <QAbstractScrollArea>
#include <QKeyEvent>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <memory>

namespace corvane {

namespace {

void excludeFromFocus(QWidget* widget) {
    if (!widget)
        return;
    widget->setFocusPolicy(Qt::NoFocus);
    // The search covers every level but sees only the children present now; ones added later keep
    // their own policy until applyFocusPolicy runs again.
    for (QWidget* inner : widget->findChildren<QWidget*>())
        inner->setFocusPolicy(Qt::NoFocus);
}

bool& errorFocusFlag() {
    static bool focusing = false;
    return focusing;
}

bool isActivationKey(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space;
}

} // namespace

KeyboardFocusHelper::KeyboardFocusHelper(QWidget* child, std::function<void()> onActivate,
                                         QWidget* parent)
    : QWidget(parent)
    , child_(child)
    , onActivate_(std::move(onActivate)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The layout makes the child a child of this widget, which then deletes it; child_ turns null
    // if it is deleted earlier.
    if (child_)
        layout->addWidget(child_);
    applyFocusPolicy();
}

void KeyboardFocusHelper::setOnActivate(std::function<void()> onActivate) {
    onActivate_ = std::move(onActivate);
    applyFocusPolicy();
}

void KeyboardFocusHelper::setDisabled(bool disabled) {
    disabled_ = disabled;
    applyFocusPolicy();
}

void KeyboardFocusHelper::setFocusLook(FocusLook look) {
    look_ = std::move(look);
    refreshFocusLook();
}

void KeyboardFocusHelper::refreshFocusLook() {
    // The look gets a null child once the child has been deleted, so it must allow for that.
    if (look_)
        look_(child_, isFocusStop() && hasFocus());
}

bool KeyboardFocusHelper::isFocusStop() const {
    return !disabled_ && static_cast<bool>(onActivate_);
}

void KeyboardFocusHelper::applyFocusPolicy() {
    if (isFocusStop()) {
        setFocusPolicy(Qt::StrongFocus);
        excludeFromFocus(child_);
    } else {
        setFocusPolicy(Qt::NoFocus);
        // NoFocus only prevents focus from arriving later, so focus already held is given up here;
        // the focus-out event then redraws the look as unfocused.
        if (hasFocus())
            clearFocus();
    }
}

void KeyboardFocusHelper::keyPressEvent(QKeyEvent* event) {
    // A held key runs the action once; its repeats go to the base class.
    if (isFocusStop() && isActivationKey(event->key()) && !event->isAutoRepeat()) {
        event->accept();
        onActivate_();
        return;
    }
    QWidget::keyPressEvent(event);
}

void KeyboardFocusHelper::mousePressEvent(QMouseEvent* event) {
    if (activatesOnClick_ && isFocusStop() && event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void KeyboardFocusHelper::mouseReleaseEvent(QMouseEvent* event) {
    const bool wasPressed = pressed_;
    // Cleared before the tests, so a release outside the control ends the press and leaves nothing
    // for a later release to act on.
    pressed_ = false;
    if (wasPressed && event->button() == Qt::LeftButton && isFocusStop() &&
        rect().contains(event->position().toPoint())) {
        event->accept();
        onActivate_();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void KeyboardFocusHelper::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    refreshFocusLook();
    // When the opened dialog closes, focus may return here; autoOpening_ is still set then, which
    // keeps the action from running again.
    if (openOnFocus_ && onActivate_ && isKeyboardFocus(event->reason()) && !focusingToShowError() &&
        !modalOpen(this) && !autoOpening_)
        runGuarded(this, autoOpening_, onActivate_);
    scrollToCenter(this);
}

void KeyboardFocusHelper::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    refreshFocusLook();
}

KeyboardFocusHelper::ErrorFocusScope::ErrorFocusScope()
    : previous_(errorFocusFlag()) {
    // Scopes may nest: the inner one restores true, and only the outermost restores false.
    errorFocusFlag() = true;
}

KeyboardFocusHelper::ErrorFocusScope::~ErrorFocusScope() {
    errorFocusFlag() = previous_;
}

bool KeyboardFocusHelper::focusingToShowError() {
    return errorFocusFlag();
}

void KeyboardFocusHelper::focusToShowError(QWidget* widget) {
    if (widget == nullptr)
        return;
    const ErrorFocusScope scope;
    // This reason counts as keyboard focus in isKeyboardFocus, so it is the scope that keeps an
    // openOnFocus control closed.
    widget->setFocus(Qt::OtherFocusReason);
}

bool KeyboardFocusHelper::isKeyboardFocus(Qt::FocusReason reason) {
    switch (reason) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
    case Qt::MenuBarFocusReason:
        return false;
    default:
        return true;
    }
}

bool KeyboardFocusHelper::modalOpen(const QWidget* widget) {
    const auto* host = platform::ui::OverlayHost::of(widget);
    return host && host->modalCount() > 0;
}

// `flag` must live as long as `widget`, since the timers write to it through a plain pointer while
// the widget exists. With no dialog it clears about 200 ms after the action. With one that closes
// at 250 ms, the checks at 100 and 200 find it open, the one at 300 does not, and the flag clears
// at 400.
void KeyboardFocusHelper::runGuarded(QWidget* widget, bool& flag, std::function<void()> action) {
    if (flag)
        return;
    // Set before the action, so focus changes the action causes cannot start it a second time.
    flag = true;
    action();
    const QPointer<QWidget> guard(widget);
    bool* flagPtr = &flag;
    // The timers hold the poll; it holds itself only weakly, so it ends with the last timer.
    auto poll = std::make_shared<std::function<void()>>();
    const std::weak_ptr<std::function<void()>> weak = poll;
    *poll = [guard, flagPtr, weak] {
        const auto self = weak.lock();
        if (!guard || !self)
            return;
        if (modalOpen(guard)) {
            platform::async::Clock::instance().callAfter(pollMs, guard, [self] { (*self)(); });
            return;
        }
        platform::async::Clock::instance().callAfter(pollMs, guard, [guard, flagPtr] {
            if (guard)
                *flagPtr = false;
        });
    };
    platform::async::Clock::instance().callAfter(pollMs, widget, [poll] { (*poll)(); });
}

void KeyboardFocusHelper::scrollToCenter(QWidget* widget) {
    const QPointer<QWidget> guard(widget);
    platform::async::afterNextFrame(widget, [guard] {
        // By now the focus may have moved on, as when tabbing quickly; only the control that still
        // has it is scrolled to.
        if (!guard || !guard->hasFocus())
            return;
        for (QWidget* w = guard->parentWidget(); w; w = w->parentWidget()) {
            auto* area = qobject_cast<QAbstractScrollArea*>(w);
            if (!area || !area->viewport()->isAncestorOf(guard))
                continue;
            QScrollBar* bar = area->verticalScrollBar();
            const int centre = guard->mapTo(area->viewport(), QPoint()).y() + guard->height() / 2;
            // With the bar at 100, a viewport 400 high and the widget's centre at 320 in it, the
            // target is 100 + 320 - 200 = 220. Near either end the bar's range limits it, so the
            // widget sits off the middle.
            const int target =
                qBound(bar->minimum(), bar->value() + centre - area->viewport()->height() / 2,
                       bar->maximum());
            if (target == bar->value())
                continue;
            // Owned by the bar, so the animation cannot outlive the bar it moves.
            auto* animation = new QVariantAnimation(bar);
            animation->setObjectName(QString::fromLatin1(scrollAnimationName));
            animation->setDuration(scrollDurationMs);
            animation->setEasingCurve(easeInOutCurve());
            animation->setStartValue(bar->value());
            animation->setEndValue(target);
            QObject::connect(animation, &QVariantAnimation::valueChanged, bar,
                             [bar](const QVariant& v) { bar->setValue(v.toInt()); });
            animation->start(QAbstractAnimation::DeleteWhenStopped);
        }
    });
}

} // namespace corvane
