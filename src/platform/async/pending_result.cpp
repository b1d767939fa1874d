#include "platform/async/pending_result.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <utility>

namespace platform::async {

PendingResult::Awaiter::~Awaiter() {
    // Resumed or destroyed while waiting: either way this caller is no longer waiting.
    if (m_waiter) {
        m_waiter->gone = true;
        std::erase(m_result->m_waiters, m_waiter);
    }
}

void PendingResult::Awaiter::await_suspend(std::coroutine_handle<> handle) {
    m_waiter = std::make_shared<Waiter>(Waiter{handle});
    m_result->m_waiters.push_back(m_waiter);
}

void PendingResult::complete(const QVariant& value) {
    if (m_done) {
        return;
    }
    m_done = true;
    m_value = value;
    std::vector<std::shared_ptr<Waiter>> waiters = std::exchange(m_waiters, {});
    QCoreApplication* app = QCoreApplication::instance();
    for (const std::shared_ptr<Waiter>& waiter : waiters) {
        if (app == nullptr) {
            if (!waiter->gone)
                waiter->handle.resume();
            continue;
        }
        // Keep this object alive until the waiter has read the value; a waiter destroyed in
        // the meantime is not resumed.
        QMetaObject::invokeMethod(
            app,
            [waiter, self = shared_from_this()] {
                if (!waiter->gone)
                    waiter->handle.resume();
            },
            Qt::QueuedConnection);
    }
}

QCoro::Task<QVariant> PendingResult::wait(std::shared_ptr<PendingResult> result) {
    if (!result) {
        co_return QVariant();
    }
    co_return co_await *result;
}

} // namespace platform::async
