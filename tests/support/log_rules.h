// The logging rules of the test programs. The suites look at every line the app writes, its
// debug lines included, so they switch those on with the rule a developer gives in
// QT_LOGGING_RULES; a test that sets rules of its own keeps that one.
#pragma once

#include <QLoggingCategory>
#include <QString>

namespace testsupport {

inline QString appDebugRule() {
    return QStringLiteral("velkora.debug=true");
}

// The app's debug lines on, and the rules in `extra` (one a line) besides.
inline void setLogRules(const QString& extra = {}) {
    QLoggingCategory::setFilterRules(extra.isEmpty() ? appDebugRule()
                                                     : appDebugRule() + QLatin1Char('\n') + extra);
}

} // namespace testsupport
