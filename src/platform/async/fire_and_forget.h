// Runs a coroutine detached. No exception may reach the event loop: whatever the task throws is
// caught here and reported through the unhandled-error handler (qWarning until the app installs
// its logger).
#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>

class QObject;

namespace platform::async {

// where: a label of the code that failed (the context's class name, or a caller's label).
using UnhandledErrorHandler = std::function<void(const QString& where, const QString& message)>;

// Replaces the reporter of errors that no caller could take; an empty handler restores the
// default (qWarning "Unhandled error in <where>: <message>").
void setUnhandledErrorHandler(UnhandledErrorHandler handler);
// Reports an error that nothing else will handle; never throws.
void reportUnhandled(const QString& where, std::exception_ptr error) noexcept;

// Lets task run to its end without anyone awaiting it; an exception it throws is logged with
// the context's class name (context may be null or die meanwhile; it only labels the log).
void fireAndForget(QCoro::Task<> task, const QObject* context = nullptr);

namespace detail {
template <typename T>
QCoro::Task<> discardResult(QCoro::Task<T> task) {
    co_await task;
}
} // namespace detail

// The same for a task with a result; the result is dropped.
template <typename T>
void fireAndForget(QCoro::Task<T> task, const QObject* context = nullptr) {
    fireAndForget(detail::discardResult(std::move(task)), context);
}

} // namespace platform::async
