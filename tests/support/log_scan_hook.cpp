// Linked into every test program of the app: each line the app logs while a test runs is read
// for secrets (a bearer credential, a token or one-time-code value, a KYC number, a fixture's
// secret value). The hook sits in the app's logger, which the test library's message handler
// does not replace. A line a test captures (LogCapture) is the test's to judge: a test that logs
// a secret on purpose captures it. The test main reports what was found after each class.
#include "corvane/core/app_log_observer.h"
#include "support/log_capture.h"
#include "support/log_secret_scan.h"
#include "support/test_registry.h"

#include <QMutex>
#include <QTest>

#include <utility>

namespace {

QMutex& findingsLock() {
    static QMutex lock;
    return lock;
}

QStringList& findings() {
    static QStringList list;
    return list;
}

void scanLine(const QString& line) {
    if (testsupport::LogCapture::capturing())
        return;
    const QStringList found = testsupport::LogSecretScan::findings(line);
    if (found.isEmpty())
        return;
    QString where = QString::fromUtf8(QTest::currentTestFunction());
    if (const char* tag = QTest::currentDataTag(); tag && *tag)
        where += QLatin1Char('(') + QString::fromUtf8(tag) + QLatin1Char(')');
    const QMutexLocker locked(&findingsLock());
    findings().append((where.isEmpty() ? QStringLiteral("outside a test function") : where) +
                      QStringLiteral(": ") + found.join(QStringLiteral(", ")) +
                      QStringLiteral(" in: ") + line.left(300));
}

[[maybe_unused]] const bool installed = [] {
    corvane::setAppLogLineObserver(&scanLine);
    testsupport::logFindings() = [] {
        const QMutexLocker locked(&findingsLock());
        return std::exchange(findings(), {});
    };
    return true;
}();

} // namespace
