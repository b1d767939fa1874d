// RxSet<T>: an observable QSet. add() and remove() notify only when they change the set; the
// other mutating calls always notify once.
#pragma once

#include "platform/state/subscription.h"

#include <QSet>

#include <functional>
#include <utility>

namespace platform::state {

template <typename T>
class RxSet final {
public:
    using value_type = QSet<T>;

    RxSet() = default;
    explicit RxSet(QSet<T> initial)
        : set_(std::move(initial)) {}
    RxSet(const RxSet&) = delete;
    RxSet& operator=(const RxSet&) = delete;

    [[nodiscard]] const QSet<T>& get() const noexcept { return set_; }
    [[nodiscard]] const QSet<T>& operator()() const noexcept { return set_; }
    [[nodiscard]] qsizetype size() const noexcept { return set_.size(); }
    [[nodiscard]] bool isEmpty() const noexcept { return set_.isEmpty(); }
    [[nodiscard]] bool contains(const T& item) const { return set_.contains(item); }

    // Returns whether item was new.
    bool add(const T& item) {
        if (set_.contains(item))
            return false;
        set_.insert(item);
        notify();
        return true;
    }
    // Returns whether item was there.
    bool remove(const T& item) {
        if (!set_.remove(item))
            return false;
        notify();
        return true;
    }
    void assignAll(QSet<T> items) {
        set_ = std::move(items);
        notify();
    }
    void addAll(const QSet<T>& items) {
        set_.unite(items);
        notify();
    }
    void clear() {
        set_.clear();
        notify();
    }
    // Changes the set in place (mutate receives QSet<T>&); always notifies once.
    template <typename F>
    void update(F&& mutate) {
        std::invoke(std::forward<F>(mutate), set_);
        notify();
    }
    void refresh() { notify(); }

    [[nodiscard]] Subscription listen(std::function<void(const QSet<T>&)> callback) {
        return listeners_.add([callback = std::move(callback)](const void* value) {
            callback(*static_cast<const QSet<T>*>(value));
        });
    }
    [[nodiscard]] int listenerCount() const { return listeners_.size(); }

private:
    void notify() { listeners_.notify(&set_); }

    QSet<T> set_;
    detail::ListenerList listeners_;
};

} // namespace platform::state
