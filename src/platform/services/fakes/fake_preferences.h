// An in-memory preferences store with the same kind rules as the real one. Set failing, every
// change throws PreferencesWriteError and leaves the store unchanged, as a store whose file
// cannot be written does.
#pragma once

#include "platform/services/preferences.h"

#include <QMap>

namespace platform::services {

class FakePreferences final : public Preferences {
public:
    [[nodiscard]] std::optional<PreferenceValue> value(const QString& key) const override;
    [[nodiscard]] QStringList keys() const override { return values_.keys(); }
    void setValue(const QString& key, const PreferenceValue& value) override;
    void remove(const QString& key) override;
    void clear() override;
    void reload() override {}

    void setFailingWrites(bool failing) { failingWrites_ = failing; }
    [[nodiscard]] int writeCount() const { return writes_; }

private:
    void checkWritable() const;

    QMap<QString, PreferenceValue> values_;
    bool failingWrites_ = false;
    int writes_ = 0;
};

} // namespace platform::services
