// A running subscription to an event source. It ends when cancelled or destroyed; moving it
// hands the subscription on.
#pragma once

#include <functional>

namespace platform::services {

class EventSubscription final {
public:
    EventSubscription() = default;
    // The canceller runs once, on cancel() or destruction.
    explicit EventSubscription(std::function<void()> canceller);
    EventSubscription(EventSubscription&& other) noexcept;
    EventSubscription& operator=(EventSubscription&& other) noexcept;
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription();

    void cancel();
    [[nodiscard]] bool isActive() const { return static_cast<bool>(canceller_); }

private:
    std::function<void()> canceller_;
};

} // namespace platform::services
