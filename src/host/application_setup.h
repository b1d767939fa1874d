// Settings of the application object that the program makes once, before its window opens:
// name, version, and quitting when the last window closes.
#pragma once

namespace host {

void configureApplication();

} // namespace host
