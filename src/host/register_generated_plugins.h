// Registration of the sixteen native plugins of the host, in their fixed order. Each plugin's
// registration installs its desktop instance into the services locator of the registrar; the
// whole app then uses those instances.
#pragma once

#include <span>

namespace host {

class PluginRegistrar;
class PluginRegistry;

struct GeneratedPlugin {
    const char* key; // the plugin's registration key, named like its class
    void (*registerWith)(PluginRegistrar& registrar);
};

// The plugin table, in registration order.
[[nodiscard]] std::span<const GeneratedPlugin> generatedPlugins();

// Asks the registry for a registrar under each plugin's key, in table order, and passes it to
// that plugin's registration. Throws PluginRegistrationError when a key is registered already;
// the plugins before it stay registered, none after it is touched.
void RegisterGeneratedPlugins(PluginRegistry& registry);

} // namespace host
