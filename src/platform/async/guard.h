// Tells, after a co_await or in a timer callback, whether the object that started the work may
// still be touched: the object exists and, for a Controller, it has not been closed (removed).
//
//     const auto alive = platform::async::Guard(this);
//     const auto answer = co_await api.request(...);
//     if (!alive)
//         co_return;  // the controller or widget went away meanwhile: touch nothing
#pragma once

#include <QObject>
#include <QPointer>

namespace platform::state {
class Controller;
}

namespace platform::async {

class Guard final {
public:
    explicit Guard(const QObject* object);

    [[nodiscard]] bool isAlive() const;
    explicit operator bool() const { return isAlive(); }

private:
    QPointer<const QObject> object_;
    const state::Controller* controller_ = nullptr; // read only while object_ is alive
};

} // namespace platform::async
