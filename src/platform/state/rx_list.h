// RxList<T>: an observable QList. Each mutating call notifies once (bulk calls too); calls
// that remove by condition notify only when something was removed. Index errors throw
// std::out_of_range.
#pragma once

#include "platform/state/subscription.h"

#include <QList>
#include <QString>

#include <functional>
#include <stdexcept>
#include <utility>

namespace platform::state {

template <typename T>
class RxList final {
public:
    using value_type = QList<T>;

    RxList() = default;
    explicit RxList(QList<T> initial)
        : items_(std::move(initial)) {}
    RxList(const RxList&) = delete;
    RxList& operator=(const RxList&) = delete;

    [[nodiscard]] const QList<T>& get() const noexcept { return items_; }
    [[nodiscard]] const QList<T>& operator()() const noexcept { return items_; }
    [[nodiscard]] qsizetype size() const noexcept { return items_.size(); }
    [[nodiscard]] bool isEmpty() const noexcept { return items_.isEmpty(); }
    [[nodiscard]] const T& at(qsizetype index) const {
        check(index, items_.size() - 1, "at");
        return items_.at(index);
    }
    [[nodiscard]] auto begin() const { return items_.cbegin(); }
    [[nodiscard]] auto end() const { return items_.cend(); }

    // Replaces the whole list; always notifies once.
    void assignAll(QList<T> items) {
        items_ = std::move(items);
        notify();
    }
    // Appends every item; notifies once.
    void addAll(const QList<T>& items) {
        items_.append(items);
        notify();
    }
    void add(T item) {
        items_.append(std::move(item));
        notify();
    }
    // index may equal size() (append).
    void insert(qsizetype index, T item) {
        check(index, items_.size(), "insert");
        items_.insert(index, std::move(item));
        notify();
    }
    void setAt(qsizetype index, T item) {
        check(index, items_.size() - 1, "setAt");
        items_[index] = std::move(item);
        notify();
    }
    void removeAt(qsizetype index) {
        check(index, items_.size() - 1, "removeAt");
        items_.removeAt(index);
        notify();
    }
    // Removes the items for which pred(item) is true; notifies once when any was removed.
    template <typename Pred>
    qsizetype removeWhere(Pred pred) {
        const auto removed = items_.removeIf(pred);
        if (removed > 0)
            notify();
        return removed;
    }
    // Removes the first item equal to item; notifies when one was removed.
    template <typename U = T>
    bool removeOne(const U& item) {
        if (!items_.removeOne(item))
            return false;
        notify();
        return true;
    }
    // Empties the list; always notifies once.
    void clear() {
        items_.clear();
        notify();
    }
    // Changes the list in place (mutate receives QList<T>&); always notifies once.
    template <typename F>
    void update(F&& mutate) {
        std::invoke(std::forward<F>(mutate), items_);
        notify();
    }
    void refresh() { notify(); }

    [[nodiscard]] Subscription listen(std::function<void(const QList<T>&)> callback) {
        return listeners_.add([callback = std::move(callback)](const void* value) {
            callback(*static_cast<const QList<T>*>(value));
        });
    }
    [[nodiscard]] int listenerCount() const { return listeners_.size(); }

private:
    static void check(qsizetype index, qsizetype last, const char* what) {
        if (index < 0 || index > last)
            throw std::out_of_range(QStringLiteral("RxList::%1: index %2 outside 0..%3")
                                        .arg(QLatin1String(what))
                                        .arg(index)
                                        .arg(last)
                                        .toStdString());
    }
    void notify() { listeners_.notify(&items_); }

    QList<T> items_;
    detail::ListenerList listeners_;
};

} // namespace platform::state
