// A crash reporter that records every error it is given.
#pragma once

#include "platform/services/crash_reporter.h"

#include <QList>

namespace platform::services {

struct RecordedError {
    QString error;
    QString stackTrace;
    bool fatal = false;
};

class FakeCrashReporter final : public CrashReporter {
public:
    void recordError(const QString& error, const QString& stackTrace, bool fatal) override {
        // Appended in call order with no merging, so reporting the same error twice leaves two
        // entries. Fatal and non-fatal errors share the one list and differ only in the flag.
        errors_.append({error, stackTrace, fatal});
    }
    [[nodiscard]] bool isAvailable() const override { return true; }
    [[nodiscard]] const QList<RecordedError>& errors() const { return errors_; }

private:
    QList<RecordedError> errors_;
};

} // namespace platform::services
