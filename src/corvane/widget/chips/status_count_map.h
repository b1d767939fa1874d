// The per-status counts shown beside the status filters of a home list: count keys in the
// order the filter sheet lists them, first "all".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace corvane {

class StatusCountMap final {
public:
    using Entry = std::pair<QString, qint64>;

    StatusCountMap() = default;
    StatusCountMap(std::initializer_list<Entry> entries);

    // Adds `key` at the end; a key already held keeps its place and takes the new count.
    void insert(const QString& key, qint64 count);

    [[nodiscard]] qsizetype size() const { return entries_.size(); }
    [[nodiscard]] bool isEmpty() const { return entries_.isEmpty(); }
    [[nodiscard]] bool contains(const QString& key) const;
    // The count under `key` (exactly as spelt); none when it is not held.
    [[nodiscard]] std::optional<qint64> value(const QString& key) const;
    [[nodiscard]] QStringList keys() const;
    [[nodiscard]] const QList<Entry>& entries() const { return entries_; }

    bool operator==(const StatusCountMap&) const = default;

private:
    QList<Entry> entries_;
};

} // namespace corvane
