// The preferences store kept in a JSON file, by default "preferences.json" in the app's data
// folder. Each value is written with its kind, integers in full 64 bits and decimals in their
// shortest exact form. Every change rewrites the file atomically (a reader or a crash never
// sees half a file) and only the user may read it. The file is read on first use, not at
// construction.
#pragma once

#include "platform/services/preferences.h"

#include <QMap>

namespace platform::services {

class JsonFilePreferences final : public Preferences {
public:
    // An empty path means the default file in the app's data folder.
    explicit JsonFilePreferences(QString filePath = {});

    [[nodiscard]] std::optional<PreferenceValue> value(const QString& key) const override;
    [[nodiscard]] QStringList keys() const override;
    void setValue(const QString& key, const PreferenceValue& value) override;
    void remove(const QString& key) override;
    void clear() override;
    void reload() override;

    [[nodiscard]] QString filePath() const;

    // The file's text for the given values, and back; exposed for tests of the format.
    [[nodiscard]] static QByteArray serialize(const QMap<QString, PreferenceValue>& values);
    [[nodiscard]] static QMap<QString, PreferenceValue> deserialize(const QByteArray& text,
                                                                    bool* ok = nullptr);

private:
    void ensureLoaded() const;
    void commit(QMap<QString, PreferenceValue> next);

    mutable QString filePath_;
    mutable bool loaded_ = false;
    mutable QMap<QString, PreferenceValue> values_;
};

} // namespace platform::services
