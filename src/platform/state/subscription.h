// Listener bookkeeping shared by the observable types (Rx, RxList, RxMap, RxSet).
#pragma once

#include <QtGlobal>

#include <functional>
#include <memory>

namespace platform::state {

namespace detail {
struct ListenerState;
class ListenerList;
} // namespace detail

// RAII handle of one listener: the listener is removed when the handle is destroyed or
// cancel() is called. Move-only. Safe to outlive the observable it listens to.
class Subscription final {
public:
    Subscription() noexcept = default;
    Subscription(Subscription&& other) noexcept;
    Subscription& operator=(Subscription&& other) noexcept;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription();

    void cancel();
    [[nodiscard]] bool isActive() const;

private:
    friend class detail::ListenerList;
    Subscription(std::weak_ptr<detail::ListenerState> state, quint64 id) noexcept;

    std::weak_ptr<detail::ListenerState> state_;
    quint64 id_ = 0;
};

namespace detail {

// Listeners of one observable, called synchronously in registration order. Listeners added
// during a notification are not called by it; listeners removed during it are not called
// after their removal. When the owner is destroyed during a notification, the remaining
// listeners are skipped.
class ListenerList final {
public:
    using Callback = std::function<void(const void* value)>;

    ListenerList();
    ~ListenerList();
    ListenerList(const ListenerList&) = delete;
    ListenerList& operator=(const ListenerList&) = delete;

    [[nodiscard]] Subscription add(Callback callback);
    // value is handed to every callback as is (the owner's current value).
    void notify(const void* value);
    [[nodiscard]] int size() const;

private:
    std::shared_ptr<ListenerState> state_;
};

} // namespace detail

} // namespace platform::state
