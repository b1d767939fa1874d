// Collects the app's log lines while it lives, so tests can look at what was written.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <cstring>

namespace testsupport {

class LogCapture final {
public:
    struct Line {
        QtMsgType type;
        QString text;
    };

    LogCapture() {
        current() = this;
        m_previous = qInstallMessageHandler(&LogCapture::handle);
    }
    ~LogCapture() {
        qInstallMessageHandler(m_previous);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    [[nodiscard]] const QList<Line>& lines() const { return m_lines; }
    [[nodiscard]] QStringList texts() const {
        QStringList out;
        for (const Line& line : m_lines)
            out.append(line.text);
        return out;
    }
    [[nodiscard]] QString joined() const { return texts().join(QLatin1Char('\n')); }
    // Lines that start with `start` once the product prefix is taken off.
    [[nodiscard]] QStringList withStart(const QString& start) const {
        QStringList out;
        for (const Line& line : m_lines)
            if (line.text.startsWith(QStringLiteral("[VELKORA] ") + start))
                out.append(line.text);
        return out;
    }
    void clear() { m_lines.clear(); }
    // Whether a capture is alive now: the app's lines go to it.
    [[nodiscard]] static bool capturing() { return current() != nullptr; }

private:
    static LogCapture*& current() {
        static LogCapture* instance = nullptr;
        return instance;
    }
    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text) {
        LogCapture* self = current();
        if (self && context.category && std::strcmp(context.category, "velkora") == 0) {
            self->m_lines.append({type, text});
            // The log-secret test runs suites with every line shown, captured ones included.
            static const bool showAll = qEnvironmentVariableIsSet("VELKORA_LOG_ALL_LINES");
            if (!showAll)
                return;
        }
        if (self && self->m_previous)
            self->m_previous(type, context, text);
    }

    QtMessageHandler m_previous = nullptr;
    QList<Line> m_lines;
};

} // namespace testsupport
