#include "corvane/core/app_logger.h"

#include "corvane/core/app_log_observer.h"

#include <QLoggingCategory>
#include <QStringList>

#include <atomic>

namespace corvane {

namespace {

// Info and above by default in every build: the debug lines (each request and answer) would
// bury the rest of the console. QT_LOGGING_RULES="velkora.debug=true" shows them.
Q_LOGGING_CATEGORY(velkoraLog, "velkora", QtInfoMsg)

enum class Level { Debug, Info, Warning, Error, Fatal };

#ifdef NDEBUG
constexpr bool kDevelopmentBuild = false;
#else
constexpr bool kDevelopmentBuild = true;
#endif

std::atomic<AppLogLineObserver>& lineObserver() {
    static std::atomic<AppLogLineObserver> observer = nullptr;
    return observer;
}

void observe(const QString& line) {
    if (!kDevelopmentBuild)
        return;
    if (const AppLogLineObserver observer = lineObserver().load())
        observer(line);
}

void write(Level level, const QString& line) {
    if (!kDevelopmentBuild)
        return;
    const QLoggingCategory& cat = velkoraLog();
    const QByteArray text = line.toUtf8();
    // Fatal lines go out at the critical level: the app keeps running after them.
    switch (level) {
    case Level::Debug:
        if (cat.isDebugEnabled())
            QMessageLogger(nullptr, 0, nullptr, cat.categoryName()).debug("%s", text.constData());
        break;
    case Level::Info:
        if (cat.isInfoEnabled())
            QMessageLogger(nullptr, 0, nullptr, cat.categoryName()).info("%s", text.constData());
        break;
    case Level::Warning:
        if (cat.isWarningEnabled())
            QMessageLogger(nullptr, 0, nullptr, cat.categoryName()).warning("%s", text.constData());
        break;
    case Level::Error:
    case Level::Fatal:
        if (cat.isCriticalEnabled())
            QMessageLogger(nullptr, 0, nullptr, cat.categoryName())
                .critical("%s", text.constData());
        break;
    }
}

} // namespace

const QString AppLogger::kPrefix = QStringLiteral("[VELKORA] ");
const QString AppLogger::kContinuedPrefix = QStringLiteral("[VELKORA] [CONTINUED] ");

void AppLogger::d(const QString& message) {
    const QString line = kPrefix + message;
    observe(line);
    write(Level::Debug, line);
}

void AppLogger::dFull(const QString& message) {
    observe(kPrefix + message);
    // Formed in full first so the pieces go out in one uninterrupted run.
    const QStringList lines = chunkedLines(message);
    for (const QString& line : lines)
        write(Level::Debug, line);
}

void AppLogger::i(const QString& message) {
    const QString line = kPrefix + message;
    observe(line);
    write(Level::Info, line);
}

void AppLogger::w(const QString& message) {
    const QString line = kPrefix + message;
    observe(line);
    write(Level::Warning, line);
}

void AppLogger::e(const QString& message, const QString& error) {
    QString line = kPrefix + message;
    if (!error.isEmpty())
        line += QStringLiteral("  ERROR: ") + error;
    observe(line);
    write(Level::Error, line);
}

void AppLogger::f(const QString& message) {
    const QString line = kPrefix + message;
    observe(line);
    write(Level::Fatal, line);
}

QStringList AppLogger::chunkedLines(const QString& message) {
    if (message.size() <= kChunkSize)
        return {kPrefix + message};
    QStringList lines;
    lines.reserve(int((message.size() + kChunkSize - 1) / kChunkSize));
    for (qsizetype start = 0; start < message.size(); start += kChunkSize)
        lines.append((start == 0 ? kPrefix : kContinuedPrefix) + message.mid(start, kChunkSize));
    return lines;
}

bool AppLogger::writesLines() {
    return kDevelopmentBuild;
}

const QLoggingCategory& AppLogger::category() {
    return velkoraLog();
}

void setAppLogLineObserver(AppLogLineObserver observer) {
    lineObserver().store(observer);
}

} // namespace corvane
