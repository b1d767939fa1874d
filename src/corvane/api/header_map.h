// An ordered map of header names to values. Names keep the order (and the spelling) in which
// they were first set and compare without letter case, as HTTP compares them: "content-type"
// set over "Content-Type" replaces its value, and remove("authorization") removes an
// "Authorization".
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <utility>

namespace corvane {

class HeaderMap final {
public:
    using Entry = std::pair<QString, QString>;

    HeaderMap() = default;
    HeaderMap(std::initializer_list<Entry> entries);

    // Replaces the value of an existing name in place, or appends the entry.
    void set(const QString& name, const QString& value);
    void remove(const QString& name);
    // Lays every entry of `other` over this map: shared names take `other`'s value.
    void merge(const HeaderMap& other);

    [[nodiscard]] bool contains(const QString& name) const;
    [[nodiscard]] QString value(const QString& name) const;
    [[nodiscard]] QStringList names() const;
    [[nodiscard]] const QList<Entry>& entries() const { return m_entries; }
    [[nodiscard]] qsizetype size() const { return m_entries.size(); }
    [[nodiscard]] bool isEmpty() const { return m_entries.isEmpty(); }

    friend bool operator==(const HeaderMap& a, const HeaderMap& b) {
        return a.m_entries == b.m_entries;
    }

private:
    QList<Entry> m_entries;
};

} // namespace corvane
