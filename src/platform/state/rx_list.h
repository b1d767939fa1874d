// RxList<T>: an observable QList. Each mutating call notifies once (bulk calls too); calls
// that remove by condition notify only when something was removed. Index errors throw
// std::out_of_range.
//
// Two kinds of listeners:
// - listen(cb): cb(list) after each mutating call, with the whole list.
// - listenChanges(cb): cb(change) with the rows each call touches, before and after the list
//   changes (see RxListChange), so a view can insert, remove and update rows instead of
//   rebuilding. add, insert and addAll announce an Insert; removeAt, removeOne, clear and
//   removeWhere a Remove (one per run of adjacent rows, last run first); setAt a Change;
//   refresh a Change of every row; assignAll and update a Reset. A call that changes no row
//   (addAll of nothing, clear of an empty list) announces nothing. Change listeners must not
//   change the list.
#pragma once

#include "platform/state/rx_list_change.h"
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
        Announce reset(*this, RxListChange::Kind::Reset, 0, -1);
        items_ = std::move(items);
        reset.done();
        notify();
    }
    // Appends every item; notifies once.
    void addAll(const QList<T>& items) {
        if (!items.isEmpty()) {
            const qsizetype first = items_.size();
            Announce insert(*this, RxListChange::Kind::Insert, first, first + items.size() - 1);
            items_.append(items);
            insert.done();
        }
        notify();
    }
    // Appends every item, moved out of `items` (a page just read: no copy of each row); an
    // empty list takes over the page's storage. Notifies once.
    void addAll(QList<T>&& items) {
        if (!items.isEmpty()) {
            const qsizetype first = items_.size();
            Announce insert(*this, RxListChange::Kind::Insert, first, first + items.size() - 1);
            if (items_.isEmpty())
                items_ = std::move(items);
            else
                items_.append(std::move(items));
            insert.done();
        }
        notify();
    }
    void add(T item) {
        const qsizetype row = items_.size();
        Announce insert(*this, RxListChange::Kind::Insert, row, row);
        items_.append(std::move(item));
        insert.done();
        notify();
    }
    // index may equal size() (append).
    void insert(qsizetype index, T item) {
        check(index, items_.size(), "insert");
        Announce insert(*this, RxListChange::Kind::Insert, index, index);
        items_.insert(index, std::move(item));
        insert.done();
        notify();
    }
    void setAt(qsizetype index, T item) {
        check(index, items_.size() - 1, "setAt");
        Announce change(*this, RxListChange::Kind::Change, index, index);
        items_[index] = std::move(item);
        change.done();
        notify();
    }
    void removeAt(qsizetype index) {
        check(index, items_.size() - 1, "removeAt");
        removeRows(index, index);
        notify();
    }
    // Removes the items for which pred(item) is true; notifies once when any was removed.
    template <typename Pred>
    qsizetype removeWhere(Pred pred) {
        qsizetype removed = 0;
        if (changeListeners_.size() == 0) {
            removed = items_.removeIf(pred);
        } else {
            // pred runs once per item, before anything changes; the runs then go last first,
            // so the rows of the runs before keep their indices.
            QList<std::pair<qsizetype, qsizetype>> runs;
            for (qsizetype i = 0; i < items_.size(); ++i) {
                if (!pred(items_.at(i)))
                    continue;
                if (!runs.isEmpty() && runs.last().second == i - 1)
                    runs.last().second = i;
                else
                    runs.append({i, i});
                ++removed;
            }
            for (auto run = runs.crbegin(); run != runs.crend(); ++run)
                removeRows(run->first, run->second);
        }
        if (removed > 0)
            notify();
        return removed;
    }
    // Removes the first item equal to item; notifies when one was removed.
    template <typename U = T>
    bool removeOne(const U& item) {
        const qsizetype index = items_.indexOf(item);
        if (index < 0)
            return false;
        removeRows(index, index);
        notify();
        return true;
    }
    // Empties the list; always notifies once.
    void clear() {
        if (!items_.isEmpty())
            removeRows(0, items_.size() - 1);
        notify();
    }
    // Changes the list in place (mutate receives QList<T>&); always notifies once.
    template <typename F>
    void update(F&& mutate) {
        {
            Announce reset(*this, RxListChange::Kind::Reset, 0, -1);
            std::invoke(std::forward<F>(mutate), items_);
        }
        notify();
    }
    // Notifies as if every row had changed.
    void refresh() {
        if (!items_.isEmpty())
            Announce(*this, RxListChange::Kind::Change, 0, items_.size() - 1).done();
        notify();
    }

    [[nodiscard]] Subscription listen(std::function<void(const QList<T>&)> callback) {
        return listeners_.add([callback = std::move(callback)](const void* value) {
            callback(*static_cast<const QList<T>*>(value));
        });
    }
    // Listens to the rows each change touches (see the top of this file).
    [[nodiscard]] Subscription listenChanges(std::function<void(const RxListChange&)> callback) {
        return changeListeners_.add([callback = std::move(callback)](const void* change) {
            callback(*static_cast<const RxListChange*>(change));
        });
    }
    [[nodiscard]] int listenerCount() const { return listeners_.size(); }

private:
    // Announces a change Before at once and After when done() is called or, at the latest, when
    // it goes out of scope (also when the change throws, so a view never stays half-changed).
    class Announce final {
    public:
        Announce(RxList& list, RxListChange::Kind kind, qsizetype first, qsizetype last)
            : list_(list)
            , change_{kind, first, last, RxListChange::Phase::Before} {
            list_.announce(change_);
        }
        Announce(const Announce&) = delete;
        Announce& operator=(const Announce&) = delete;
        ~Announce() { done(); }
        void done() {
            if (finished_)
                return;
            finished_ = true;
            change_.phase = RxListChange::Phase::After;
            list_.announce(change_);
        }

    private:
        RxList& list_;
        RxListChange change_;
        bool finished_ = false;
    };

    static void check(qsizetype index, qsizetype last, const char* what) {
        if (index < 0 || index > last)
            throw std::out_of_range(QStringLiteral("RxList::%1: index %2 outside 0..%3")
                                        .arg(QLatin1String(what))
                                        .arg(index)
                                        .arg(last)
                                        .toStdString());
    }
    void removeRows(qsizetype first, qsizetype last) {
        Announce remove(*this, RxListChange::Kind::Remove, first, last);
        items_.remove(first, last - first + 1);
        remove.done();
    }
    void announce(const RxListChange& change) {
        if (changeListeners_.size() > 0)
            changeListeners_.notify(&change);
    }
    void notify() { listeners_.notify(&items_); }

    QList<T> items_;
    detail::ListenerList listeners_;
    detail::ListenerList changeListeners_;
};

} // namespace platform::state
