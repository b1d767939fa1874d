// Where errors that escape every screen end up, instead of stopping the app.
#pragma once

#include <QString>

namespace platform::services {

class CrashReporter {
public:
    virtual ~CrashReporter() = default;
    // Records an error with its stack trace (may be empty). Never throws.
    virtual void recordError(const QString& error, const QString& stackTrace, bool fatal) = 0;
    // Whether errors reach a crash-reporting service (rather than only this machine).
    [[nodiscard]] virtual bool isAvailable() const = 0;
};

} // namespace platform::services
