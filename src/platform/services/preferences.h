// The key-value preferences store: what the app remembers between runs (session flags, user
// choices, small caches). Every value keeps the kind it was written with, and a read with
// another kind fails with PreferenceKindError, so that absence and a wrong kind stay apart.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <variant>

namespace platform::services {

enum class PreferenceKind {
    Bool,
    Int,
    Double,
    String,
    StringList,
};

// The alternatives in the order of PreferenceKind.
using PreferenceValue = std::variant<bool, qint64, double, QString, QStringList>;

[[nodiscard]] PreferenceKind kindOf(const PreferenceValue& value);
[[nodiscard]] QString kindName(PreferenceKind kind);

class Preferences {
public:
    virtual ~Preferences() = default;

    // The stored value whatever its kind; nothing when the key is absent.
    [[nodiscard]] virtual std::optional<PreferenceValue> value(const QString& key) const = 0;
    [[nodiscard]] virtual QStringList keys() const = 0;
    // Stores the value, replacing any value of any kind. Throws PreferencesWriteError when it
    // cannot be stored; the store is then unchanged.
    virtual void setValue(const QString& key, const PreferenceValue& value) = 0;
    // Removes the key; nothing happens when it is absent. Throws PreferencesWriteError as
    // setValue does.
    virtual void remove(const QString& key) = 0;
    // Removes every key. Throws PreferencesWriteError as setValue does.
    virtual void clear() = 0;
    // Reads the store again from where it is kept (for stores kept outside the process).
    virtual void reload() = 0;

    [[nodiscard]] bool containsKey(const QString& key) const;
    [[nodiscard]] std::optional<PreferenceKind> kindOf(const QString& key) const;

    // Nothing when the key is absent; PreferenceKindError when it holds another kind. An
    // integer is not a double and a double is not an integer.
    [[nodiscard]] std::optional<bool> getBool(const QString& key) const;
    [[nodiscard]] std::optional<qint64> getInt(const QString& key) const;
    [[nodiscard]] std::optional<double> getDouble(const QString& key) const;
    [[nodiscard]] std::optional<QString> getString(const QString& key) const;
    [[nodiscard]] std::optional<QStringList> getStringList(const QString& key) const;

    void setBool(const QString& key, bool value) { setValue(key, PreferenceValue(value)); }
    void setInt(const QString& key, qint64 value) { setValue(key, PreferenceValue(value)); }
    void setDouble(const QString& key, double value) { setValue(key, PreferenceValue(value)); }
    void setString(const QString& key, const QString& value) {
        setValue(key, PreferenceValue(value));
    }
    void setStringList(const QString& key, const QStringList& value) {
        setValue(key, PreferenceValue(value));
    }

private:
    template <typename T>
    std::optional<T> typed(const QString& key, PreferenceKind expected) const;
};

} // namespace platform::services
