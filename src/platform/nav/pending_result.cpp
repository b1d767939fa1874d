/*
 * Stores one closing value and hands it to the coroutines that wait for it, through a queue of
 * handles.
 */
#include "platform/nav/pending_result.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <utility>

namespace platform::nav {

void PendingResult::complete(const QVariant& value) {
    if (m_done) {
        return;
    }
    m_done = true;
    m_value = value;
    std::vector<std::coroutine_handle<>> waiters = std::exchange(m_waiters, {});
    QCoreApplication* app = QCoreApplication::instance();
    for (const std::coroutine_handle<> waiter : waiters) {
        // Without an application object there is no target to queue on, so the waiter resumes
        // right here.
        if (app == nullptr) {
            waiter.resume();
            continue;
        }
        // Keep this object alive until the waiter has read the value.
        QMetaObject::invokeMethod(
            app, [waiter, self = shared_from_this()] { waiter.resume(); }, Qt::QueuedConnection);
    }
}

QCoro::Task<QVariant> PendingResult::wait(std::shared_ptr<PendingResult> result) {
    if (!result) {
        co_return QVariant();
    }
    // The awaiter holds a raw pointer; the by-value parameter in the coroutine frame keeps the
    // result alive.
    co_return co_await Awaiter{result.get()};
}

} // namespace platform::nav
