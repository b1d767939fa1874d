// The result a page, dialog or sheet is closed with, for the caller that opened it. It
// completes once; an awaiting coroutine is resumed on the next event-loop turn, never from
// inside the close itself.
#pragma once

#include <QVariant>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <memory>
#include <vector>

namespace platform::nav {

class PendingResult final : public std::enable_shared_from_this<PendingResult> {
public:
    [[nodiscard]] bool isDone() const { return m_done; }
    // The value closed with; null until done and when closed without a value.
    [[nodiscard]] QVariant value() const { return m_value; }

    // Completes with `value`; later calls change nothing.
    void complete(const QVariant& value = {});

    // Waits for completion and gives the value. Keeps the result alive while waiting.
    [[nodiscard]] static QCoro::Task<QVariant> wait(std::shared_ptr<PendingResult> result);

private:
    struct Awaiter {
        PendingResult* result;
        [[nodiscard]] bool await_ready() const noexcept { return result->m_done; }
        void await_suspend(std::coroutine_handle<> handle) { result->m_waiters.push_back(handle); }
        [[nodiscard]] QVariant await_resume() const { return result->m_value; }
    };

    bool m_done = false;
    QVariant m_value;
    std::vector<std::coroutine_handle<>> m_waiters;
};

} // namespace platform::nav
