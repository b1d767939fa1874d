/*
 * Keeps the counts in a list searched from the front, so insertion order survives and a lookup
 * costs one pass.
 */
#include "corvane/widget/chips/status_count_map.h"

namespace corvane {

StatusCountMap::StatusCountMap(std::initializer_list<Entry> entries) {
    // Goes through insert, so a repeated key keeps its first place but its last count: {a 1, b 2,
    // a 3} becomes a 3, b 2.
    for (const Entry& entry : entries)
        insert(entry.first, entry.second);
}

void StatusCountMap::insert(const QString& key, qint64 count) {
    for (Entry& entry : entries_) {
        if (entry.first == key) {
            entry.second = count;
            return;
        }
    }
    entries_.append({key, count});
}

bool StatusCountMap::contains(const QString& key) const {
    return value(key).has_value();
}

std::optional<qint64> StatusCountMap::value(const QString& key) const {
    for (const Entry& entry : entries_) {
        if (entry.first == key)
            return entry.second;
    }
    return std::nullopt;
}

QStringList StatusCountMap::keys() const {
    QStringList keys;
    keys.reserve(entries_.size());
    for (const Entry& entry : entries_)
        keys.append(entry.first);
    return keys;
}

} // namespace corvane
