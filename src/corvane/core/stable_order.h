// Putting thousands of records in a list's new order cheaply: conversations and inboxes arrive
// mostly in order (runs of messages or contacts the service already sorted), and their records
// are large.
#pragma once

#include <QList>
#include <QTypeInfo>

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <vector>

namespace corvane {

// Sorts `keys` into the order std::stable_sort(keys, before) gives, taking the runs already in
// order as they are: each stretch in order (ties included) stays, each stretch in exactly the
// opposite order (no two that tie) is turned round, and the runs are then merged stably, the
// earlier run first. An answer made of a few ordered runs sorts in a few passes.
template <typename Key, typename Before>
void stableSortRuns(std::vector<Key>& keys, Before before) {
    const std::size_t count = keys.size();
    if (count < 2)
        return;
    std::vector<std::size_t> starts;
    std::size_t start = 0;
    while (start < count) {
        std::size_t end = start + 1;
        if (end < count && before(keys[end], keys[end - 1])) {
            // A run the wrong way round: strictly, so turning it round keeps stability.
            while (end < count && before(keys[end], keys[end - 1]))
                ++end;
            std::reverse(keys.begin() + std::ptrdiff_t(start), keys.begin() + std::ptrdiff_t(end));
        } else {
            while (end < count && !before(keys[end], keys[end - 1]))
                ++end;
        }
        starts.push_back(start);
        start = end;
    }
    // Many short runs gain nothing from being found: the library's own sort takes them.
    if (starts.size() > count / 8 + 1) {
        std::stable_sort(keys.begin(), keys.end(), before);
        return;
    }
    starts.push_back(count);
    while (starts.size() > 2) {
        std::vector<std::size_t> merged;
        merged.reserve(starts.size() / 2 + 2);
        std::size_t i = 0;
        for (; i + 2 < starts.size(); i += 2) {
            std::inplace_merge(keys.begin() + std::ptrdiff_t(starts[i]),
                               keys.begin() + std::ptrdiff_t(starts[i + 1]),
                               keys.begin() + std::ptrdiff_t(starts[i + 2]), before);
            merged.push_back(starts[i]);
        }
        for (; i < starts.size(); ++i)
            merged.push_back(starts[i]);
        starts = std::move(merged);
    }
}

// Puts the list's items in the new order in place: item i becomes the one at `from[i]`, which
// holds every position once. Each item is moved once, along its cycle of the order (no copy of
// the list or of an item); the items are moved as their bytes, which Qt allows for the type.
template <typename T>
void permuteInPlace(QList<T>& list, const std::vector<qsizetype>& from) {
    static_assert(QTypeInfo<T>::isRelocatable);
    std::vector<bool> placed(from.size(), false);
    T* items = list.data(); // a list shared with another one is copied first
    alignas(T) unsigned char held[sizeof(T)];
    const auto relocate = [](void* to, const void* item) { std::memcpy(to, item, sizeof(T)); };
    for (std::size_t begin = 0; begin < from.size(); ++begin) {
        if (placed[begin] || std::size_t(from[begin]) == begin)
            continue;
        relocate(held, items + begin);
        std::size_t at = begin;
        for (;;) {
            placed[at] = true;
            const auto next = std::size_t(from[at]);
            if (next == begin) {
                relocate(items + at, held);
                break;
            }
            relocate(items + at, items + next);
            at = next;
        }
    }
}

} // namespace corvane
