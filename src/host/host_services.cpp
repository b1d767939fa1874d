/*
 * Hands the given locator one newly made shared instance for each of four services that have no
 * entry in the plugin table. MainAppWindow calls this while it is being constructed, right after
 * the plugins are registered.
 */
#include "host_services.h"

#include "platform/services/desktop_host_channels.h"
#include "platform/services/keychain_secure_store.h"
#include "platform/services/no_haptics.h"
#include "platform/services/services.h"
#include "platform/services/standard_desktop_paths.h"

namespace host {

void installHostServices(platform::services::Services& services) {
    namespace ps = platform::services;
    services.setSecureStore(std::make_shared<ps::KeychainSecureStore>());
    services.setHaptics(std::make_shared<ps::NoHaptics>());
    services.setHostChannels(std::make_shared<ps::DesktopHostChannels>());
    services.setDesktopPaths(std::make_shared<ps::StandardDesktopPaths>());
}

} // namespace host
