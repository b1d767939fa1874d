// Runs a service task to its end in a test and keeps either its value or its exception.
// (QCoro::waitFor alone would wait for ever on a task that throws.)
#pragma once

#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <optional>
#include <type_traits>
#include <variant>

namespace testing_services {

// std::optional<void> is not allowed, so a task without a result stores std::monostate as its
// value.
template <typename T>
using ValueOf = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

template <typename T>
struct Outcome {
    // Filled by capture() only when the task ended without throwing; it stays empty when error is
    // set.
    std::optional<ValueOf<T>> value;
    std::exception_ptr error;

    [[nodiscard]] bool succeeded() const { return !error; }

    // The type behind an exception_ptr can only be seen by throwing it again. Catching by
    // reference also matches base classes, so one outcome can answer true for both
    // MissingPluginError and ServiceError.
    template <typename E>
    [[nodiscard]] bool failedWith() const {
        if (!error)
            return false;
        try {
            std::rethrow_exception(error);
        } catch (const E&) {
            return true;
        } catch (...) {
        }
        return false;
    }

    [[nodiscard]] QString errorText() const {
        if (!error)
            return {};
        try {
            std::rethrow_exception(error);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        } catch (...) {
        }
        return QStringLiteral("unknown exception");
    }
};

// Takes the task by value, so the coroutine frame owns it until it ends. Each exception is stored
// here, so the outer task always finishes normally and waitFor() in run() can return.
template <typename T>
QCoro::Task<Outcome<T>> capture(QCoro::Task<T> task) {
    Outcome<T> outcome;
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            outcome.value.emplace();
        } else {
            outcome.value.emplace(co_await std::move(task));
        }
    } catch (...) {
        outcome.error = std::current_exception();
    }
    co_return outcome;
}

template <typename T>
Outcome<T> run(QCoro::Task<T> task) {
    return QCoro::waitFor(capture(std::move(task)));
}

} // namespace testing_services
