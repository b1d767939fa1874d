// A one-time event that coroutines can co_await: they resume, in arrival order, when complete()
// is called (immediately when it already was). Building block of SharedOperation and
// CoalescingRunner.
#pragma once

#include <algorithm>
#include <coroutine>
#include <memory>
#include <utility>
#include <vector>

namespace platform::async::detail {

class Completion final {
public:
    class Awaiter final {
    public:
        explicit Awaiter(std::shared_ptr<Completion> completion)
            : completion_(std::move(completion)) {}
        Awaiter(Awaiter&& other) noexcept
            : completion_(std::move(other.completion_))
            , handle_(std::exchange(other.handle_, nullptr)) {}
        Awaiter(const Awaiter&) = delete;
        Awaiter& operator=(const Awaiter&) = delete;
        ~Awaiter() {
            // A coroutine destroyed while waiting must not be resumed later.
            if (completion_ && handle_ && !completion_->done_)
                std::erase(completion_->waiters_, handle_);
        }
        [[nodiscard]] bool await_ready() const noexcept { return completion_->done_; }
        void await_suspend(std::coroutine_handle<> handle) {
            handle_ = handle;
            completion_->waiters_.push_back(handle);
        }
        void await_resume() const noexcept {}

    private:
        std::shared_ptr<Completion> completion_;
        std::coroutine_handle<> handle_;
    };

    [[nodiscard]] bool isDone() const { return done_; }

    void complete() {
        done_ = true;
        auto waiters = std::move(waiters_);
        waiters_.clear();
        for (const auto handle : waiters)
            handle.resume();
    }

    [[nodiscard]] static Awaiter wait(std::shared_ptr<Completion> completion) {
        return Awaiter(std::move(completion));
    }

private:
    bool done_ = false;
    std::vector<std::coroutine_handle<>> waiters_;
};

} // namespace platform::async::detail
