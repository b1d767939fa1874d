// One report load at a time, where the newest filter wins: a call with the arguments of the
// running load joins it; a first-page call with other arguments (an employee picked, a search
// typed) runs once after it, the newest of several; a next-page call while a load runs does
// nothing. So the rows shown always match the filters shown.
//
//     LatestLoadQueue<ReportFetchArgs> loads_{[this](ReportFetchArgs a) { return load(a); },
//                                             QStringLiteral("work report load")};
//     auto loading = loads_.request(args, args.isFirstPage());
//     co_await std::move(loading);
#pragma once

#include "platform/async/coalescing_runner.h"
#include "platform/async/completion.h"

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace corvane {

template <typename Args>
class LatestLoadQueue final {
public:
    using Load = std::function<QCoro::Task<>(Args)>;

    // label names the load in the log when it throws.
    LatestLoadQueue(Load load, QString label)
        : runner_([state = state_,
                   load = std::move(load)](Args args) { return run(state, load, std::move(args)); },
                  std::move(label)) {}
    LatestLoadQueue(const LatestLoadQueue&) = delete;
    LatestLoadQueue& operator=(const LatestLoadQueue&) = delete;

    // Completes when the load carrying these arguments (or a newer first page that replaced
    // them in the queue) has ended; at once for a next page dropped while a load runs.
    QCoro::Task<> request(Args args, bool firstPage) {
        const std::shared_ptr<State> state = state_;
        if (state->running) {
            if (*state->running == args) {
                const std::shared_ptr<platform::async::detail::Completion> done = state->done;
                co_await platform::async::detail::Completion::wait(done);
                co_return;
            }
            if (!firstPage)
                co_return;
        }
        auto queued = runner_.request(std::move(args));
        co_await std::move(queued);
    }

    // A load with exactly these arguments runs now (a call with them joins it).
    [[nodiscard]] bool joins(const Args& args) const {
        return state_->running && *state_->running == args;
    }
    [[nodiscard]] bool isRunning() const { return state_->running.has_value(); }

private:
    struct State {
        std::optional<Args> running;
        std::shared_ptr<platform::async::detail::Completion> done;
    };

    static QCoro::Task<> run(std::shared_ptr<State> state, Load load, Args args) {
        auto done = std::make_shared<platform::async::detail::Completion>();
        state->running = args;
        state->done = done;
        std::exception_ptr error;
        try {
            auto loading = load(std::move(args));
            co_await std::move(loading);
        } catch (...) {
            error = std::current_exception();
        }
        state->running.reset();
        state->done.reset();
        done->complete();
        if (error)
            std::rethrow_exception(error);
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
    platform::async::CoalescingRunner<Args> runner_;
};

} // namespace corvane
