/*
 * Runs a form's check and, when it fails, leads the user to the first field in error.
 * runValidation collects the error toasts raised up to the validator's first wait, awaits the
 * result, shows one message and hands over to handleInvalidSubmit a frame later. That opens closed
 * sections and then calls scrollToFirstError, which picks the topmost visible field, scrolls to it
 * and focuses it. The suppression flag and the current collector are shared by all forms, so each
 * run puts them back before it waits.
 */
#include "corvane/utils/form_validation_ux.h"

#include "corvane/utils/ease_curves.h"
#include "corvane/utils/expandable_section_meta.h"
#include "corvane/utils/keyboard_focus_helper.h"
#include "corvane/utils/modern_toast.h"
#include "corvane/utils/shake_widget.h"
#include "corvane/utils/validation_target.h"
#include "platform/async/clock.h"
#include "platform/async/next_turn.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>
#include <QVariantAnimation>
#include <QWidget>

#include <limits>
#include <memory>
#include <optional>

namespace corvane {

namespace {

bool& suppressionFlag() {
    static bool suppressed = false;
    return suppressed;
}

// The first error toast a running check held back.
struct HeldMessage {
    bool held = false;
    QString text;
    QPointer<QWidget> context;
};

// The check whose held-back toasts are being collected now (the innermost one).
HeldMessage*& collector() {
    static HeldMessage* current = nullptr;
    return current;
}

// Collects into `target` for as long as it lives; the previous collector comes back after.
class Collecting final {
public:
    explicit Collecting(HeldMessage* target)
        : previous_(collector()) {
        collector() = target;
    }
    ~Collecting() { collector() = previous_; }
    Collecting(const Collecting&) = delete;
    Collecting& operator=(const Collecting&) = delete;

private:
    HeldMessage* previous_;
};

// Messages after the first are dropped, and so is one held back while no check is collecting, as
// when suppressToasts is called on its own.
void keepHeld(const QString& message, QWidget* context) {
    HeldMessage* target = collector();
    if (target == nullptr || target->held)
        return;
    target->held = true;
    target->text = message;
    target->context = context;
}

bool isFaulty(QWidget* widget) {
    const auto* target = dynamic_cast<const ValidationTarget*>(widget);
    if (!target)
        return false;
    // A field whose check throws counts as having no error, so it cannot stop the search for the
    // others.
    try {
        return target->isError();
    } catch (...) {
        return false;
    }
}

void collectFaulty(QWidget* parent, QList<QWidget*>& out) {
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A child window, such as a dialog, is left out together with everything in it.
        if (!widget || widget->isWindow())
            continue;
        if (isFaulty(widget))
            out.append(widget);
        collectFaulty(widget, out);
    }
}

// Scrolls every scroll area around `field` so that its top lands at a quarter of the area's
// height, animated; calls `done` when every animation has ended.
void scrollIntoView(QWidget* field, std::function<void()> done) {
    struct Pending {
        int running = 0;
        std::function<void()> done;
    };
    auto pending = std::make_shared<Pending>();
    pending->done = std::move(done);
    int innerShift = 0; // how far the inner areas will move the field up
    for (QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
        auto* area = qobject_cast<QAbstractScrollArea*>(w);
        if (!area)
            continue;
        QScrollBar* bar = area->verticalScrollBar();
        QWidget* viewport = area->viewport();
        if (!bar || !viewport || !viewport->isAncestorOf(field))
            continue;
        // Positions are measured before any animation moves, so the shift of the inner areas is
        // taken off. If an inner area will scroll by 120 and the field now stands at 500 in an
        // outer viewport 400 high, top is 380; with the outer bar at 0, wanted is 380 - 100 = 280.
        const int top = field->mapTo(viewport, QPoint(0, 0)).y() - innerShift;
        const int wanted =
            bar->value() + top - qRound(viewport->height() * FormValidationUX::scrollAlignment);
        const int target = qBound(bar->minimum(), wanted, bar->maximum());
        if (target == bar->value())
            continue;
        innerShift += target - bar->value();
        auto* animation = new QVariantAnimation(bar);
        animation->setObjectName(QString::fromLatin1(FormValidationUX::scrollAnimationName));
        animation->setDuration(FormValidationUX::scrollDurationMs);
        animation->setEasingCurve(easeInOutCurve());
        animation->setStartValue(bar->value());
        animation->setEndValue(target);
        QPointer<QScrollBar> guardBar(bar);
        QObject::connect(animation, &QVariantAnimation::valueChanged, bar,
                         [guardBar](const QVariant& value) {
                             if (guardBar)
                                 guardBar->setValue(value.toInt());
                         });
        ++pending->running;
        QObject::connect(animation, &QAbstractAnimation::finished, bar, [pending] {
            if (--pending->running == 0 && pending->done)
                pending->done();
        });
        animation->start(QAbstractAnimation::DeleteWhenStopped);
    }
    // When no area has to move, no finished signal will come, so the callback runs at once.
    if (pending->running == 0 && pending->done)
        pending->done();
}

} // namespace

platform::state::Rx<bool>& FormValidationUX::submitAttempted() {
    static platform::state::Rx<bool> flag(false);
    return flag;
}

bool FormValidationUX::toastsSuppressed() {
    return suppressionFlag();
}

void FormValidationUX::setToastsSuppressed(bool suppressed) {
    // Error toasts ask this flag; hooked up the first time it is used.
    static const bool hooked = [] {
        ModernToast::setErrorSuppression([] { return FormValidationUX::toastsSuppressed(); });
        ModernToast::setHeldErrorSink(&keepHeld);
        return true;
    }();
    Q_UNUSED(hooked);
    suppressionFlag() = suppressed;
}

QCoro::Task<bool> FormValidationUX::runValidation(QWidget* context, ShakeWidget* shakeKey,
                                                  std::function<QCoro::Task<bool>()> validator) {
    // The widgets may be destroyed while the coroutine waits, so only guarded pointers are used
    // after it.
    const QPointer<QWidget> guardContext(context);
    const QPointer<ShakeWidget> guardShake(shakeKey);
    submitAttempted().set(false);
    HeldMessage held;
    // Compared after the wait: if the count went from 7 to 8, an error toast has already been
    // shown and the general line is left out.
    const quint64 shownBefore = ModernToast::errorToastsShown();
    // A QCoro task starts at once, so the validator runs to its first wait inside suppressToasts.
    // The collector is removed before co_await; otherwise toasts of another check, held back
    // during the wait, would land in this message.
    std::optional<Collecting> collecting(std::in_place, &held);
    QCoro::Task<bool> pending = suppressToasts([&validator] { return validator(); });
    collecting.reset();
    const bool valid = co_await std::move(pending);
    if (valid)
        co_return true;
    submitAttempted().set(true);
    // The refusal says why, once: the check's first held-back message, else (when it showed
    // nothing itself after a wait either) the general line.
    if (guardContext || context == nullptr) {
        // Without a context the toast goes to the widget named by the held message. A context that
        // was given but has since been destroyed gets no toast at all.
        QWidget* where = guardContext ? guardContext.data() : held.context.data();
        if (held.held)
            ModernToast::showError(held.text, where);
        else if (ModernToast::errorToastsShown() == shownBefore)
            ModernToast::showError(markedFieldsMessage, where);
    }
    if (guardContext) {
        platform::async::afterNextFrame(guardContext, [guardContext, guardShake] {
            if (guardContext)
                handleInvalidSubmit(guardContext, guardShake);
        });
    }
    co_return false;
}

QCoro::Task<bool> FormValidationUX::runValidation(QWidget* context, ShakeWidget* shakeKey,
                                                  std::function<bool()> validator) {
    // The wrapper never waits, so every error toast of a plain validator is held back. The
    // explicit type picks the overload above, whose coroutine frame keeps the closure alive.
    return runValidation(
        context, shakeKey,
        std::function<QCoro::Task<bool>()>(
            [validator = std::move(validator)]() -> QCoro::Task<bool> { co_return validator(); }));
}

QList<QWidget*> FormValidationUX::faultyFields(QWidget* context) {
    QList<QWidget*> fields;
    if (context)
        collectFaulty(context, fields);
    return fields;
}

void FormValidationUX::handleInvalidSubmit(QWidget* context, ShakeWidget* shakeKey) {
    if (!context)
        return;
    if (shakeKey)
        shakeKey->shake();
    bool opened = false;
    for (QWidget* field : faultyFields(context)) {
        // The walk goes on to the top, because a section may itself lie inside a closed one.
        for (QWidget* w = field->parentWidget(); w; w = w->parentWidget()) {
            if (auto* section = qobject_cast<ExpandableSectionMeta*>(w)) {
                if (!section->isExpanded()) {
                    section->setExpanded(true);
                    opened = true;
                }
            }
        }
    }
    if (!opened) {
        scrollToFirstError(context);
        return;
    }
    const QPointer<QWidget> guard(context);
    // The delay lets the opened sections take their place before field positions are measured.
    platform::async::Clock::instance().callAfter(sectionOpenDelayMs, context, [guard] {
        if (guard)
            scrollToFirstError(guard);
    });
}

void FormValidationUX::scrollToFirstError(QWidget* context) {
    if (!context)
        return;
    QWidget* first = nullptr;
    int firstTop = std::numeric_limits<int>::max();
    for (QWidget* field : faultyFields(context)) {
        if (!field->isVisible())
            continue; // not laid out: inside a closed section or a hidden page
        const int top = field->mapTo(field->window(), QPoint(0, 0)).y();
        // Window coordinates make fields from different containers comparable. Of two fields at
        // the same height, the first in tree order wins.
        if (top < firstTop) {
            firstTop = top;
            first = field;
        }
    }
    if (!first)
        return;
    const QPointer<QWidget> guard(first);
    scrollIntoView(first, [guard] {
        if (!guard)
            return;
        // The interface pointer is looked up again after the scroll, since the guard tracks only
        // the widget.
        auto* target = dynamic_cast<ValidationTarget*>(guard.data());
        if (target && target->focusesOnError()) {
            const KeyboardFocusHelper::ErrorFocusScope showingError;
            target->requestFocus();
        }
    });
}

void FormValidationUX::reset() {
    // No widget is passed in, so the application object serves as context; without one the flag is
    // cleared at once.
    QObject* context = QCoreApplication::instance();
    if (!context) {
        submitAttempted().set(false);
        return;
    }
    platform::async::afterNextFrame(context, [] { submitAttempted().set(false); });
}

} // namespace corvane
