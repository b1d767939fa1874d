/*
 * Logs errors through Qt's critical channel, where the fatal flag changes only the leading words.
 */
#include "platform/services/desktop_crash_reporter.h"

#include <QDebug>

namespace platform::services {

void DesktopCrashReporter::recordError(const QString& error, const QString& stackTrace,
                                       bool fatal) {
    const char* kind = fatal ? "Fatal error" : "Error";
    // noquote keeps the line breaks of a trace, which quoting would escape.
    if (stackTrace.isEmpty())
        qCritical().noquote() << kind << error;
    else
        qCritical().noquote() << kind << error << '\n' << stackTrace;
}

} // namespace platform::services
