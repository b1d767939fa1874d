// Finds coroutines that take a parameter by const reference. A coroutine keeps its reference
// parameters as references across its suspensions; a caller's temporary (a string literal turned
// into a QString, say) is gone by the time the coroutine resumes, and an optimised build then
// reads freed memory. Such parameters are taken by value in this code base; this scan keeps it so.
#pragma once

#include <QString>
#include <QStringList>

namespace velkora::test {

struct CoroutineReference {
    QString function;  // the name as written at the definition
    QString parameter; // the whole parameter declaration, blanks folded
    int line = 0;      // 1-based line of the return type
};

// Every definition in `source` whose return type is a QCoro::Task, whose body suspends or
// returns through the coroutine (co_await, co_return, co_yield) and that takes a parameter as
// `const T&`. A function that returns a task without being a coroutine itself is not listed.
QList<CoroutineReference> findCoroutineReferences(const QString& source);

} // namespace velkora::test
