// The app's one logging facade. Every line starts with the product prefix so the app's output
// can be picked out of the console; long texts are written in fixed-size pieces so no console
// line gets truncated. A release build forms the lines and writes none of them. The lines go to
// the logging category "velkora", which lets info and above through unless rules say otherwise:
// debug lines need QT_LOGGING_RULES="velkora.debug=true".
#pragma once

#include <QString>

class QLoggingCategory;

namespace corvane {

class AppLogger final {
public:
    AppLogger() = delete;

    // "[VELKORA] ": the start of every line.
    static const QString kPrefix;
    // "[VELKORA] [CONTINUED] ": the start of every piece after the first of a long text.
    static const QString kContinuedPrefix;
    // Length of one piece of a chunked text, in UTF-16 code units.
    static constexpr int kChunkSize = 800;

    static void d(const QString& message);
    // Debug line for long texts: written in pieces of kChunkSize.
    static void dFull(const QString& message);
    static void i(const QString& message);
    static void w(const QString& message);
    // Error line; a non-empty `error` (the caught failure's text) goes out with the line.
    static void e(const QString& message, const QString& error = {});
    static void f(const QString& message);

    // The pieces that a chunked debug line is written as, each with its prefix.
    [[nodiscard]] static QStringList chunkedLines(const QString& message);
    // False in a release build: lines are formed and then discarded.
    [[nodiscard]] static bool writesLines();
    // The logging category the lines go to ("velkora").
    [[nodiscard]] static const QLoggingCategory& category();
};

} // namespace corvane
