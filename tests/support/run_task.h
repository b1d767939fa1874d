// Runs a coroutine to its end in a nested event loop and hands back its result, or throws
// what it threw (QCoro::waitFor of this QCoro version never returns from a task that throws).
#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QtGlobal>

#include <qcoro/qcorotask.h>

#include <exception>
#include <optional>
#include <type_traits>

namespace testsupport {

namespace detail {

template <typename T>
QCoro::Task<> driveTask(QCoro::Task<T> task,
                        std::optional<std::conditional_t<std::is_void_v<T>, bool, T>>& result,
                        std::exception_ptr& error, bool& done, QEventLoop& loop) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await std::move(task);
            result.emplace(true);
        } else {
            result.emplace(co_await std::move(task));
        }
    } catch (...) {
        error = std::current_exception();
    }
    done = true;
    loop.quit();
}

} // namespace detail

// A task still running after `timeoutMs` ends the test program: its frame still refers to
// this function's locals, so returning would be unsafe.
template <typename T>
T runTask(QCoro::Task<T> task, int timeoutMs = 20000) {
    QEventLoop loop;
    std::optional<std::conditional_t<std::is_void_v<T>, bool, T>> result;
    std::exception_ptr error;
    bool done = false;
    auto driver = detail::driveTask<T>(std::move(task), result, error, done, loop);
    if (!done) {
        QTimer::singleShot(timeoutMs, &loop, [&loop] { loop.quit(); });
        loop.exec();
    }
    if (!done)
        qFatal("runTask: the task did not finish in time");
    if (error)
        std::rethrow_exception(error);
    if constexpr (!std::is_void_v<T>)
        return std::move(*result);
}

} // namespace testsupport
