// Workers: functions that run when an observable (Rx, RxList, RxMap, RxSet) changes.
//
//     addWorker(ever(selectedCustomer_, [this](const Customer& c) { updateInvoiceType(c); }));
//     addWorker(debounce(searchText_, [this](const QString& q) { search(q); }, 500));
//
// The callback takes the observable's value (const value_type&) or nothing. A Worker is an RAII
// handle: dropping it stops the worker, so hand it to Controller::addWorker, which stops it when
// the controller closes. Timers of debounce and interval run on the given Clock, or on
// Clock::instance() at the moment they are scheduled.
#pragma once

#include "platform/async/clock.h"
#include "platform/async/timer.h"
#include "platform/state/subscription.h"

#include <QtGlobal>

#include <memory>
#include <type_traits>
#include <utility>

namespace platform::state {

namespace detail {
struct WorkerState {
    Subscription subscription;
    async::Timer timer;
    bool active = true;
    bool gateClosed = false; // interval: changes are ignored while true
};
} // namespace detail

class Worker final {
public:
    Worker() = default;
    explicit Worker(std::shared_ptr<detail::WorkerState> state)
        : state_(std::move(state)) {}
    Worker(Worker&&) noexcept = default;
    Worker& operator=(Worker&& other) noexcept;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;
    ~Worker();

    // Stops listening and drops a pending debounce call.
    void cancel();
    // False once cancelled (and for once() after it fired).
    [[nodiscard]] bool isActive() const;

private:
    std::shared_ptr<detail::WorkerState> state_;
};

namespace detail {

template <typename F, typename V>
void invokeWorker(F& callback, const V& value) {
    if constexpr (std::is_invocable_v<F&, const V&>)
        callback(value);
    else
        callback();
}

inline async::Clock& clockOr(async::Clock* clock) {
    return clock ? *clock : async::Clock::instance();
}

} // namespace detail

// Runs callback on every change.
template <typename Source, typename F>
[[nodiscard]] Worker ever(Source& source, F callback) {
    using V = typename Source::value_type;
    auto state = std::make_shared<detail::WorkerState>();
    std::weak_ptr<detail::WorkerState> weak = state;
    state->subscription =
        source.listen([weak, callback = std::move(callback)](const V& value) mutable {
            const auto alive = weak.lock();
            if (alive && alive->active)
                detail::invokeWorker(callback, value);
        });
    return Worker(std::move(state));
}

// Runs callback on the first change only, then stops.
template <typename Source, typename F>
[[nodiscard]] Worker once(Source& source, F callback) {
    using V = typename Source::value_type;
    auto state = std::make_shared<detail::WorkerState>();
    std::weak_ptr<detail::WorkerState> weak = state;
    state->subscription =
        source.listen([weak, callback = std::move(callback)](const V& value) mutable {
            const auto alive = weak.lock();
            if (!alive || !alive->active)
                return;
            alive->active = false;
            alive->subscription.cancel();
            detail::invokeWorker(callback, value);
        });
    return Worker(std::move(state));
}

// Runs callback with the last value once ms have passed without a further change.
template <typename Source, typename F>
[[nodiscard]] Worker debounce(Source& source, F callback, qint64 ms,
                              async::Clock* clock = nullptr) {
    using V = typename Source::value_type;
    auto state = std::make_shared<detail::WorkerState>();
    std::weak_ptr<detail::WorkerState> weak = state;
    auto shared = std::make_shared<F>(std::move(callback));
    state->subscription = source.listen([weak, shared, ms, clock](const V& value) {
        const auto alive = weak.lock();
        if (!alive || !alive->active)
            return;
        alive->timer.cancel();
        alive->timer = detail::clockOr(clock).callAfter(ms, nullptr, [weak, shared, value] {
            const auto still = weak.lock();
            if (still && still->active)
                detail::invokeWorker(*shared, value);
        });
    });
    return Worker(std::move(state));
}

// Runs callback on a change, then ignores further changes for ms.
template <typename Source, typename F>
[[nodiscard]] Worker interval(Source& source, F callback, qint64 ms,
                              async::Clock* clock = nullptr) {
    using V = typename Source::value_type;
    auto state = std::make_shared<detail::WorkerState>();
    std::weak_ptr<detail::WorkerState> weak = state;
    state->subscription =
        source.listen([weak, callback = std::move(callback), ms, clock](const V& value) mutable {
            const auto alive = weak.lock();
            if (!alive || !alive->active || alive->gateClosed)
                return;
            alive->gateClosed = true;
            alive->timer = detail::clockOr(clock).callAfter(ms, nullptr, [weak] {
                if (const auto still = weak.lock())
                    still->gateClosed = false;
            });
            detail::invokeWorker(callback, value);
        });
    return Worker(std::move(state));
}

} // namespace platform::state
