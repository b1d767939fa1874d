/*
 * Resumes coroutines and runs callbacks from events posted to one shared QObject. post() picks the
 * route: a queued call for the next turn, or a custom low-priority event for after the frame. An
 * awaiter shares a flag with its posted closure; resumption or the awaiter's destruction clears
 * it, whichever comes first, so a closure that arrives late does nothing.
 */
#include "platform/async/next_turn.h"

#include "platform/async/fire_and_forget.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

namespace platform::async {

namespace {

const QEvent::Type kCallbackEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

// Posted below the priority of repaint requests (Qt::LowEventPriority), so it is handled after
// the frame they paint.
constexpr int kAfterFramePriority = Qt::LowEventPriority - 1;

class CallbackEvent final : public QEvent {
public:
    explicit CallbackEvent(std::function<void()> fn)
        : QEvent(kCallbackEvent)
        , fn_(std::move(fn)) {}
    void run() const {
        try {
            fn_();
        } catch (...) {
            reportUnhandled(QStringLiteral("after-frame callback"), std::current_exception());
        }
    }

private:
    std::function<void()> fn_;
};

class CallbackTarget final : public QObject {
public:
    using QObject::QObject;
    bool event(QEvent* event) override {
        if (event->type() == kCallbackEvent) {
            static_cast<CallbackEvent*>(event)->run();
            return true;
        }
        return QObject::event(event);
    }
};

// The target is a child of the application object and is deleted with it; the QPointer then reads
// null, and the next call creates a new target instead of using a dangling one.
QObject* callbackTarget() {
    static QPointer<CallbackTarget> target;
    if (!target)
        target = new CallbackTarget(QCoreApplication::instance());
    return target;
}

void post(EventLoopAwaiter::Moment moment, std::function<void()> fn) {
    if (moment == EventLoopAwaiter::Moment::NextTurn) {
        QMetaObject::invokeMethod(callbackTarget(), std::move(fn), Qt::QueuedConnection);
        return;
    }
    // The event queue takes ownership of the event and deletes it after delivery, so it must come
    // from new.
    QCoreApplication::postEvent(callbackTarget(), new CallbackEvent(std::move(fn)),
                                kAfterFramePriority);
}

} // namespace

EventLoopAwaiter::EventLoopAwaiter(Moment moment)
    : moment_(moment) {}

EventLoopAwaiter::~EventLoopAwaiter() {
    // Null when the awaiter never suspended or was moved from.
    if (waiting_)
        *waiting_ = false;
}

void EventLoopAwaiter::await_suspend(std::coroutine_handle<> handle) {
    waiting_ = std::make_shared<bool>(true);
    post(moment_, [waiting = waiting_, handle] {
        if (!*waiting)
            return;
        *waiting = false;
        handle.resume();
    });
}

EventLoopAwaiter nextTurn() {
    return EventLoopAwaiter(EventLoopAwaiter::Moment::NextTurn);
}

EventLoopAwaiter afterNextFrame() {
    return EventLoopAwaiter(EventLoopAwaiter::Moment::AfterFrame);
}

void afterNextFrame(const QObject* context, std::function<void()> fn) {
    post(EventLoopAwaiter::Moment::AfterFrame,
         [guard = QPointer<const QObject>(context), hasContext = context != nullptr,
          fn = std::move(fn)] {
             // A null guard alone is ambiguous: hasContext separates a context that has died,
             // where fn is skipped, from none given, where fn still runs.
             if (hasContext && !guard)
                 return;
             fn();
         });
}

} // namespace platform::async
