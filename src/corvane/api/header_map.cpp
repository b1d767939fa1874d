#include "corvane/api/header_map.h"

#include <QStringList>

namespace corvane {

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

HeaderMap::HeaderMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        set(entry.first, entry.second);
}

void HeaderMap::set(const QString& name, const QString& value) {
    for (Entry& entry : m_entries) {
        if (sameName(entry.first, name)) {
            entry.second = value;
            return;
        }
    }
    m_entries.append({name, value});
}

void HeaderMap::remove(const QString& name) {
    m_entries.removeIf([&](const Entry& entry) { return sameName(entry.first, name); });
}

void HeaderMap::merge(const HeaderMap& other) {
    for (const Entry& entry : other.m_entries)
        set(entry.first, entry.second);
}

bool HeaderMap::contains(const QString& name) const {
    for (const Entry& entry : m_entries)
        if (sameName(entry.first, name))
            return true;
    return false;
}

QString HeaderMap::value(const QString& name) const {
    for (const Entry& entry : m_entries)
        if (sameName(entry.first, name))
            return entry.second;
    return {};
}

QStringList HeaderMap::names() const {
    QStringList out;
    out.reserve(m_entries.size());
    for (const Entry& entry : m_entries)
        out.append(entry.first);
    return out;
}

} // namespace corvane
