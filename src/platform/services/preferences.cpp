/*
 * Builds the typed preference reads on the virtual value() lookup, so a concrete store supplies
 * only raw values. Each getter passes its C++ type and the matching kind to typed(), which tells
 * an absent key, a match and a mismatch apart.
 */
#include "platform/services/preferences.h"

#include "platform/services/service_errors.h"

namespace platform::services {

PreferenceKind kindOf(const PreferenceValue& value) {
    // Relies on PreferenceKind and the variant listing their kinds in the same order: a qint64 has
    // index 1, which is PreferenceKind::Int. A new kind must take the same position in both.
    return static_cast<PreferenceKind>(value.index());
}

QString kindName(PreferenceKind kind) {
    switch (kind) {
    case PreferenceKind::Bool:
        return QStringLiteral("bool");
    case PreferenceKind::Int:
        return QStringLiteral("int");
    case PreferenceKind::Double:
        return QStringLiteral("double");
    case PreferenceKind::String:
        return QStringLiteral("string");
    case PreferenceKind::StringList:
        return QStringLiteral("stringList");
    }
    return {};
}

bool Preferences::containsKey(const QString& key) const {
    return value(key).has_value();
}

std::optional<PreferenceKind> Preferences::kindOf(const QString& key) const {
    const std::optional<PreferenceValue> stored = value(key);
    if (!stored)
        return std::nullopt;
    // Qualified because the plain name would find this member, which takes a key, and not the free
    // function.
    return services::kindOf(*stored);
}

template <typename T>
std::optional<T> Preferences::typed(const QString& key, PreferenceKind expected) const {
    const std::optional<PreferenceValue> stored = value(key);
    if (!stored)
        return std::nullopt;
    // Matches the exact alternative without converting: a stored qint64 5 read through getDouble
    // throws, naming "double" as expected and "int" as stored.
    if (const T* v = std::get_if<T>(&*stored))
        return *v;
    throw PreferenceKindError(key, kindName(expected), kindName(services::kindOf(*stored)));
}

std::optional<bool> Preferences::getBool(const QString& key) const {
    return typed<bool>(key, PreferenceKind::Bool);
}

std::optional<qint64> Preferences::getInt(const QString& key) const {
    return typed<qint64>(key, PreferenceKind::Int);
}

std::optional<double> Preferences::getDouble(const QString& key) const {
    return typed<double>(key, PreferenceKind::Double);
}

std::optional<QString> Preferences::getString(const QString& key) const {
    return typed<QString>(key, PreferenceKind::String);
}

std::optional<QStringList> Preferences::getStringList(const QString& key) const {
    return typed<QStringList>(key, PreferenceKind::StringList);
}

} // namespace platform::services
