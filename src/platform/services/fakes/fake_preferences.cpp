/*
 * Keeps the values in a map and calls checkWritable() before touching the count or the map, so a
 * refused write alters neither.
 */
#include "platform/services/fakes/fake_preferences.h"

#include "platform/services/service_errors.h"

namespace platform::services {

std::optional<PreferenceValue> FakePreferences::value(const QString& key) const {
    const auto it = values_.constFind(key);
    if (it == values_.constEnd())
        return std::nullopt;
    return it.value();
}

void FakePreferences::checkWritable() const {
    if (failingWrites_)
        throw PreferencesWriteError(QStringLiteral("Could not write preferences (test)"));
}

void FakePreferences::setValue(const QString& key, const PreferenceValue& value) {
    checkWritable();
    ++writes_;
    values_.insert(key, value);
}

void FakePreferences::remove(const QString& key) {
    // Removing an absent key is no write: it is not counted and does not throw even while writes
    // are failing.
    if (!values_.contains(key))
        return;
    checkWritable();
    ++writes_;
    values_.remove(key);
}

void FakePreferences::clear() {
    checkWritable();
    ++writes_;
    values_.clear();
}

} // namespace platform::services
