// Awaitables tied to the event loop rather than to time.
//
//     co_await platform::async::nextTurn();        // after the events already posted
//     co_await platform::async::afterNextFrame();  // after the pending repaints have painted
#pragma once

#include <coroutine>
#include <functional>
#include <memory>

class QObject;

namespace platform::async {

class EventLoopAwaiter final {
public:
    enum class Moment { NextTurn, AfterFrame };

    explicit EventLoopAwaiter(Moment moment);
    EventLoopAwaiter(EventLoopAwaiter&&) noexcept = default;
    EventLoopAwaiter(const EventLoopAwaiter&) = delete;
    EventLoopAwaiter& operator=(const EventLoopAwaiter&) = delete;
    // A coroutine destroyed while waiting is not resumed.
    ~EventLoopAwaiter();

    [[nodiscard]] bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle);
    void await_resume() const noexcept {}

private:
    Moment moment_;
    std::shared_ptr<bool> waiting_;
};

// Resumes on the next turn of the event loop, after the events posted so far.
[[nodiscard]] EventLoopAwaiter nextTurn();
// Resumes after the window has painted the frame its pending updates ask for: it runs behind
// the queued repaint requests (which are posted at low priority). Without pending repaints (or
// on the offscreen platform) this is simply a later turn of the loop.
[[nodiscard]] EventLoopAwaiter afterNextFrame();
// Callback form; fn is dropped when context is destroyed first.
void afterNextFrame(const QObject* context, std::function<void()> fn);

} // namespace platform::async
