// Lets several callers await one in-flight operation: the first run() starts it, later calls
// while it runs join it and get the same result (or the same exception). The next run() after
// it finished starts a new one.
//
//     platform::async::SharedOperation<QList<Vehicle>> vehicleTypesLoad_;
//     auto types = co_await vehicleTypesLoad_.run([this] { return fetchVehicleTypes(); });
#pragma once

#include "platform/async/completion.h"

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <variant>

namespace platform::async {

// T must be copyable (each awaiter receives its own copy), or void.
template <typename T>
class SharedOperation final {
public:
    using Factory = std::function<QCoro::Task<T>()>;

    SharedOperation() = default;
    SharedOperation(const SharedOperation&) = delete;
    SharedOperation& operator=(const SharedOperation&) = delete;
    // Destroying it while an operation runs is safe: the operation finishes and its awaiters
    // still receive the result.
    ~SharedOperation() = default;

    // Joins the operation in flight, or starts factory() when none is (factory is then unused).
    QCoro::Task<T> run(Factory factory) {
        auto flight = state_->current;
        if (!flight) {
            flight = std::make_shared<Flight>();
            state_->current = flight;
            drive(state_, flight, std::move(factory));
        }
        co_await detail::Completion::wait(flight->done);
        if (flight->error)
            std::rethrow_exception(flight->error);
        // A copy for each awaiter: handed the stored lvalue itself, the task's promise would
        // move it out, and the awaiters resumed after the first would get an emptied value.
        if constexpr (!std::is_void_v<T>)
            co_return T(*flight->value);
    }

    [[nodiscard]] bool isRunning() const { return state_->current != nullptr; }

private:
    using Stored = std::conditional_t<std::is_void_v<T>, std::monostate, T>;
    struct Flight {
        std::shared_ptr<detail::Completion> done = std::make_shared<detail::Completion>();
        std::optional<Stored> value;
        std::exception_ptr error;
    };
    struct State {
        std::shared_ptr<Flight> current;
    };

    static QCoro::Task<> drive(std::shared_ptr<State> state, std::shared_ptr<Flight> flight,
                               Factory factory) {
        try {
            if constexpr (std::is_void_v<T>)
                co_await factory();
            else
                flight->value.emplace(co_await factory());
        } catch (...) {
            flight->error = std::current_exception();
        }
        // Clear first, so an awaiter that runs again on resumption starts a new operation.
        if (state->current == flight)
            state->current.reset();
        flight->done->complete();
    }

    std::shared_ptr<State> state_ = std::make_shared<State>();
};

} // namespace platform::async
