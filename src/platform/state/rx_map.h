// RxMap<K, V>: an observable QMap (iterates in key order). Each mutating call notifies once;
// remove() notifies only when the key was there.
#pragma once

#include "platform/state/subscription.h"

#include <QMap>

#include <functional>
#include <utility>

namespace platform::state {

template <typename K, typename V>
class RxMap final {
public:
    using value_type = QMap<K, V>;

    RxMap() = default;
    explicit RxMap(QMap<K, V> initial)
        : map_(std::move(initial)) {}
    RxMap(const RxMap&) = delete;
    RxMap& operator=(const RxMap&) = delete;

    [[nodiscard]] const QMap<K, V>& get() const noexcept { return map_; }
    [[nodiscard]] const QMap<K, V>& operator()() const noexcept { return map_; }
    [[nodiscard]] qsizetype size() const noexcept { return map_.size(); }
    [[nodiscard]] bool isEmpty() const noexcept { return map_.isEmpty(); }
    [[nodiscard]] bool contains(const K& key) const { return map_.contains(key); }
    [[nodiscard]] V value(const K& key, const V& fallback = V()) const {
        return map_.value(key, fallback);
    }

    // Sets the value of key (adding it when new); always notifies once.
    void insert(const K& key, V value) {
        map_.insert(key, std::move(value));
        notify();
    }
    bool remove(const K& key) {
        if (map_.remove(key) == 0)
            return false;
        notify();
        return true;
    }
    // Replaces the whole map; always notifies once.
    void assignAll(QMap<K, V> map) {
        map_ = std::move(map);
        notify();
    }
    // Sets every entry of entries (overwriting equal keys); notifies once.
    void addAll(const QMap<K, V>& entries) {
        map_.insert(entries);
        notify();
    }
    void clear() {
        map_.clear();
        notify();
    }
    // Changes the map in place (mutate receives QMap<K, V>&); always notifies once.
    template <typename F>
    void update(F&& mutate) {
        std::invoke(std::forward<F>(mutate), map_);
        notify();
    }
    void refresh() { notify(); }

    [[nodiscard]] Subscription listen(std::function<void(const QMap<K, V>&)> callback) {
        return listeners_.add([callback = std::move(callback)](const void* value) {
            callback(*static_cast<const QMap<K, V>*>(value));
        });
    }
    [[nodiscard]] int listenerCount() const { return listeners_.size(); }

private:
    void notify() { listeners_.notify(&map_); }

    QMap<K, V> map_;
    detail::ListenerList listeners_;
};

} // namespace platform::state
