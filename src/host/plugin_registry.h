// The host's plugin registry: it hands out one registrar per plugin key, and refuses a key
// that was registered already. A registrar gives its plugin the services locator into which
// the plugin installs its instance.
#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <stdexcept>

namespace platform::services {
class Services;
}

namespace host {

class PluginRegistrationError final : public std::logic_error {
public:
    explicit PluginRegistrationError(const QString& message);
};

class PluginRegistrar final {
public:
    PluginRegistrar(QString key, platform::services::Services& services);
    [[nodiscard]] const QString& key() const { return key_; }
    [[nodiscard]] platform::services::Services& services() const { return services_; }

private:
    QString key_;
    platform::services::Services& services_;
};

class PluginRegistry final {
public:
    explicit PluginRegistry(platform::services::Services& services);
    ~PluginRegistry();
    PluginRegistry(const PluginRegistry&) = delete;
    PluginRegistry& operator=(const PluginRegistry&) = delete;

    // The registrar of the plugin under the key. Throws PluginRegistrationError when the key
    // is empty or was registered before.
    PluginRegistrar& registrarForPlugin(const QString& key);

    [[nodiscard]] bool hasPlugin(const QString& key) const;
    // The keys in the order they were registered.
    [[nodiscard]] const QStringList& registeredKeys() const { return keys_; }

private:
    platform::services::Services& services_;
    QStringList keys_;
    std::map<QString, std::unique_ptr<PluginRegistrar>> registrars_;
};

} // namespace host
