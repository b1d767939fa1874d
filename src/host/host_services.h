// The services the host gives the app besides its plugins: the secure credential store,
// haptics, the app's own host channels and the desktop folders.
#pragma once

namespace platform::services {
class Services;
}

namespace host {

void installHostServices(platform::services::Services& services);

} // namespace host
