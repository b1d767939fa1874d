// Rx<T>: an observable value. Listeners run synchronously, in registration order.
//
// set() skips the notification when the new value equals the current one; that needs
// operator== on T. For a T without operator== every set() notifies. (Beware of types that
// declare == without being able to compare their elements, such as std::vector of such a T:
// use QList or give the element an operator==.)
#pragma once

#include "platform/state/subscription.h"

#include <concepts>
#include <functional>
#include <utility>

namespace platform::state {

template <typename T>
class Rx final {
public:
    using value_type = T;

    Rx() = default;
    explicit Rx(T initial)
        : value_(std::move(initial)) {}
    Rx(const Rx&) = delete;
    Rx& operator=(const Rx&) = delete;

    [[nodiscard]] const T& get() const noexcept { return value_; }
    [[nodiscard]] const T& operator()() const noexcept { return value_; }

    // Stores value and notifies, unless it equals the current value.
    void set(T value) {
        if constexpr (std::equality_comparable<T>) {
            if (value_ == value)
                return;
        }
        value_ = std::move(value);
        notify();
    }

    // Changes the value in place (mutate receives T&) and always notifies once.
    template <typename F>
    void update(F&& mutate) {
        std::invoke(std::forward<F>(mutate), value_);
        notify();
    }

    // Notifies with the current value even though nothing changed.
    void refresh() { notify(); }

    [[nodiscard]] Subscription listen(std::function<void(const T&)> callback) {
        return listeners_.add([callback = std::move(callback)](const void* value) {
            callback(*static_cast<const T*>(value));
        });
    }

    [[nodiscard]] int listenerCount() const { return listeners_.size(); }

private:
    void notify() { listeners_.notify(&value_); }

    T value_{};
    detail::ListenerList listeners_;
};

} // namespace platform::state
