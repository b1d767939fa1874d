/*
 * Scrolls enclosing scroll areas until a widget is visible, and takes focus and the on-screen
 * keyboard away. The scroll waits for the next frame, then handles each QScrollArea among the
 * widget's ancestors, innermost first.
 */
#include "corvane/utils/overlay_focus_helper.h"

#include "platform/async/next_turn.h"

#include <QApplication>
#include <QEasingCurve>
#include <QGuiApplication>
#include <QInputMethod>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

namespace corvane {

namespace {

void revealIn(QScrollArea* area, QWidget* target) {
    QWidget* viewport = area->viewport();
    QScrollBar* bar = area->verticalScrollBar();
    if (viewport == nullptr || bar == nullptr || !viewport->isAncestorOf(target)) {
        return;
    }
    // In viewport coordinates, so 0 is the first visible row and height - 1 the last. In a
    // viewport 400 high, a box with top 380 and height 50 has its bottom at 429, which gives a
    // delta of 30.
    const QRect box(target->mapTo(viewport, QPoint(0, 0)), target->size());
    int delta = 0;
    if (box.bottom() > viewport->height() - 1) {
        delta = box.bottom() - (viewport->height() - 1);
        // Keep the top edge visible too when the box is taller than the viewport.
        delta = qMin(delta, qMax(0, box.top()));
    } else if (box.top() < 0) {
        delta = box.top();
    }
    if (delta == 0) {
        return;
    }
    const int targetValue = qBound(bar->minimum(), bar->value() + delta, bar->maximum());
    // The bar owns the animation, so destroying the bar early deletes it too.
    auto* animation = new QPropertyAnimation(bar, "value", bar);
    animation->setDuration(OverlayFocusHelper::scrollDurationMs);
    animation->setStartValue(bar->value());
    animation->setEndValue(targetValue);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

} // namespace

void OverlayFocusHelper::scrollToReveal(QWidget* context) {
    // The widget may be destroyed before the frame arrives; the QPointer then reads null.
    QPointer<QWidget> target(context);
    platform::async::afterNextFrame(context, [target] {
        if (target == nullptr) {
            return;
        }
        for (QWidget* w = target->parentWidget(); w != nullptr; w = w->parentWidget()) {
            if (auto* area = qobject_cast<QScrollArea*>(w); area != nullptr) {
                revealIn(area, target);
            }
        }
    });
}

void OverlayFocusHelper::dismissKeyboardAndUnfocus(QWidget* context) {
    if (QWidget* focused = QApplication::focusWidget(); focused != nullptr) {
        focused->clearFocus();
    }
    if (context != nullptr) {
        // A window remembers its focus widget while inactive and would give it the focus again on
        // activation.
        if (QWidget* scopeFocus = context->window()->focusWidget(); scopeFocus != nullptr) {
            scopeFocus->clearFocus();
        }
    }
    hideKeyboardOnly();
}

void OverlayFocusHelper::hideKeyboardOnly() {
    if (QInputMethod* input = QGuiApplication::inputMethod(); input != nullptr) {
        input->hide();
    }
}

} // namespace corvane
