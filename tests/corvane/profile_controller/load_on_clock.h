// Waits that move the fake clock while the event loop runs: a profile load waits on the clock
// while it fills the business pickers (the category load), so a test that runs one to its end
// moves the clock meanwhile.
#pragma once

#include "platform/async/fake_clock.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <qcoro/qcorotask.h>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace hometest {

// Runs a task (a profile load) to its end, moving the fake clock 100 ms at a time while it
// runs: the category load of a business waits on the clock.
template <typename T>
inline T runLoad(platform::async::FakeClock& clock, QCoro::Task<T> task, int timeoutMs = 20000) {
    struct State {
        std::optional<T> result;
        std::exception_ptr error;
        bool done = false;
    };
    auto state = std::make_shared<State>();
    [](QCoro::Task<T> running, std::shared_ptr<State> s) -> QCoro::Task<> {
        try {
            s->result = co_await std::move(running);
        } catch (...) {
            s->error = std::current_exception();
        }
        s->done = true;
    }(std::move(task), state);
    QElapsedTimer timer;
    timer.start();
    // 20 ms of real time for every 100 ms of the clock: an answer on its way comes long before
    // a request's time limit on the clock runs out.
    while (!state->done && timer.elapsed() < timeoutMs) {
        QElapsedTimer waited;
        waited.start();
        while (!state->done && waited.elapsed() < 20)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            10);
        if (!state->done)
            clock.advance(100);
    }
    if (!state->done)
        qFatal("runLoad: the task did not finish in time");
    if (state->error)
        std::rethrow_exception(state->error);
    return std::move(*state->result);
}

// Runs the event loop until `done`, moving the fake clock 100 ms whenever it is not yet.
inline bool spinWithClock(platform::async::FakeClock& clock, const std::function<bool()>& done,
                          int steps = 200) {
    for (int step = 0; step < steps && !done(); ++step) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 20)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents,
                                            10);
        if (!done())
            clock.advance(100);
    }
    return done();
}

} // namespace hometest
