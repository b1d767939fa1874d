// The result a page, dialog or sheet is closed with, for the caller that opened it. It
// completes once; an awaiting coroutine is resumed on the next event-loop turn, never from
// inside the close itself.
#pragma once

#include <QVariant>

#include <qcoro/qcorotask.h>

#include <coroutine>
#include <memory>
#include <vector>

namespace platform::async {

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
    struct Waiter;

public:
    // The awaiter of `co_await result` (the caller keeps the result alive; prefer wait()).
    class Awaiter {
    public:
        explicit Awaiter(PendingResult* result)
            : m_result(result) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter();
        [[nodiscard]] bool await_ready() const noexcept { return m_result->m_done; }
        void await_suspend(std::coroutine_handle<> handle);
        [[nodiscard]] QVariant await_resume() const { return m_result->m_value; }

    private:
        PendingResult* m_result;
        std::shared_ptr<Waiter> m_waiter;
    };
    [[nodiscard]] Awaiter operator co_await() { return Awaiter(this); }

private:
    // One suspended caller. A caller whose coroutine is destroyed before the result comes is
    // marked gone and removed, so completion never resumes a destroyed coroutine.
    struct Waiter {
        std::coroutine_handle<> handle;
        bool gone = false;
    };
    bool m_done = false;
    QVariant m_value;
    std::vector<std::shared_ptr<Waiter>> m_waiters;
};

} // namespace platform::async
