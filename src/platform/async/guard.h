// Tells, after a co_await or in a timer callback, whether the object that started the work may
// still be touched: the object exists and, when it is Closable (a Controller), it has not been
// closed (removed).
//
//     const auto alive = platform::async::Guard(this);
//     const auto answer = co_await api.request(...);
//     if (!alive)
//         co_return;  // the controller or widget went away meanwhile: touch nothing
#pragma once

#include <QObject>
#include <QPointer>

namespace platform::async {

class Closable;

class Guard final {
public:
    explicit Guard(const QObject* object);

    [[nodiscard]] bool isAlive() const;
    explicit operator bool() const { return isAlive(); }

private:
    QPointer<const QObject> object_;
    const Closable* closable_ = nullptr; // read only while object_ is alive
};

} // namespace platform::async
