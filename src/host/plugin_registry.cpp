/*
 * Keeps one registrar for each key, all sharing the locator passed to the registry. A map answers
 * lookups, while a separate list remembers the registration order that the sorted map loses.
 */
#include "plugin_registry.h"

namespace host {

PluginRegistrationError::PluginRegistrationError(const QString& message)
    : std::logic_error(message.toStdString()) {}

PluginRegistrar::PluginRegistrar(QString key, platform::services::Services& services)
    : key_(std::move(key))
    , services_(services) {}

PluginRegistry::PluginRegistry(platform::services::Services& services)
    : services_(services) {}

PluginRegistry::~PluginRegistry() = default;

PluginRegistrar& PluginRegistry::registrarForPlugin(const QString& key) {
    // Both checks come before any change, so a refused key leaves the registry as it was.
    if (key.isEmpty())
        throw PluginRegistrationError(QStringLiteral("A plugin needs a registration key"));
    if (hasPlugin(key))
        throw PluginRegistrationError(
            QStringLiteral("The plugin \"%1\" is already registered").arg(key));
    auto registrar = std::make_unique<PluginRegistrar>(key, services_);
    // Taken before the pointer is moved away. The registrar stays at its heap address, so the
    // reference holds until the registry is destroyed.
    PluginRegistrar& result = *registrar;
    registrars_.emplace(key, std::move(registrar));
    keys_.append(key);
    return result;
}

bool PluginRegistry::hasPlugin(const QString& key) const {
    return registrars_.find(key) != registrars_.end();
}

} // namespace host
