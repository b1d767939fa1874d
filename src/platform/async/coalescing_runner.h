// Runs one operation at a time. A request while a run is in flight keeps only the latest
// arguments and runs once after it (whole-state saves, reloads asked for during a reload).
//
//     platform::async::CoalescingRunner<QString> saveDraft_{
//         [this](QString payload) { return postDraft(std::move(payload)); },
//         QStringLiteral("draft save")};
//     saveDraft_.request(payload);            // fire and forget, or
//     co_await saveDraft_.request(payload);   // wait until a run carrying it (or newer) ended
#pragma once

#include "platform/async/completion.h"
#include "platform/async/fire_and_forget.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <functional>
#include <memory>
#include <optional>
#include <tuple>
#include <type_traits>

namespace platform::async {

template <typename... Args>
class CoalescingRunner final {
public:
    using Operation = std::function<QCoro::Task<>(Args...)>;

    // label names the operation in the log when it throws.
    explicit CoalescingRunner(Operation operation, QString label = {})
        : state_(std::make_shared<State>()) {
        state_->operation = std::move(operation);
        state_->label = std::move(label);
    }
    CoalescingRunner(const CoalescingRunner&) = delete;
    CoalescingRunner& operator=(const CoalescingRunner&) = delete;
    // A run in flight finishes; the queued one is dropped and its waiters are released.
    ~CoalescingRunner() { state_->alive = false; }

    // Runs now when idle; otherwise replaces the queued arguments. The returned task completes
    // when the run carrying these arguments (or the newer ones that replaced them) has ended.
    // Errors of the operation are reported (see reportUnhandled), never thrown here, so the
    // task may be dropped.
    QCoro::Task<> request(Args... args) {
        auto state = state_;
        std::shared_ptr<detail::Completion> done;
        if (state->running) {
            state->pending.emplace(std::move(args)...);
            if (!state->pendingDone)
                state->pendingDone = std::make_shared<detail::Completion>();
            done = state->pendingDone;
        } else {
            done = std::make_shared<detail::Completion>();
            drive(state, Arguments(std::move(args)...), done);
        }
        co_await detail::Completion::wait(done);
    }

    [[nodiscard]] bool isRunning() const { return state_->running; }
    [[nodiscard]] bool hasPending() const { return state_->pending.has_value(); }

private:
    using Arguments = std::tuple<std::decay_t<Args>...>;
    struct State {
        Operation operation;
        QString label;
        bool alive = true;
        bool running = false;
        std::optional<Arguments> pending;
        std::shared_ptr<detail::Completion> pendingDone;
    };

    static QCoro::Task<> drive(std::shared_ptr<State> state, Arguments args,
                               std::shared_ptr<detail::Completion> done) {
        state->running = true;
        for (;;) {
            try {
                co_await std::apply(state->operation, args);
            } catch (...) {
                reportUnhandled(state->label, std::current_exception());
            }
            // Waiters resumed here may queue another request; the loop then runs it.
            done->complete();
            if (!state->alive || !state->pending)
                break;
            args = std::move(*state->pending);
            state->pending.reset();
            done = std::move(state->pendingDone);
        }
        state->running = false;
        state->pending.reset();
        if (auto leftover = std::move(state->pendingDone))
            leftover->complete();
    }

    std::shared_ptr<State> state_;
};

} // namespace platform::async
