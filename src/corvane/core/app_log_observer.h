// Sees every line AppLogger forms in a development build, whole (a chunked text before it is cut
// into pieces), whatever the category's rules and whoever handles the messages: the test
// programs read each line for secrets there, since the test library replaces the message
// handler. Null removes it.
#pragma once

#include <QString>

namespace corvane {

using AppLogLineObserver = void (*)(const QString& line);
void setAppLogLineObserver(AppLogLineObserver observer);

} // namespace corvane
