// Installs a clock as the process-wide one for the life of this object (tests).
#pragma once

namespace platform::async {

class Clock;

class ScopedClock final {
public:
    explicit ScopedClock(Clock& clock);
    ~ScopedClock();
    ScopedClock(const ScopedClock&) = delete;
    ScopedClock& operator=(const ScopedClock&) = delete;

private:
    Clock* previous_;
};

} // namespace platform::async
